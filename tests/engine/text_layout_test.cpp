/*
 * Checks how marked-up text turns into placed glyphs: markup is parsed into characters, LayOutText
 * breaks, sizes and aligns them and picks a font for each, and Font supplies glyph numbers, widths
 * and bitmaps. Several tests first measure a word with the same fonts and then build the box from
 * that width, so those checks need no fixed pixel sizes. Sprites come from a shared registry that
 * must be filled before the layout.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/text/font.h"
#include "engine/text/font_fallback.h"
#include "engine/text/text_markup.h"
#include "engine/text/text_sprites.h"

namespace {

// Far larger than the text laid out here, so nothing wraps and the extent is the text's natural
// size.
constexpr Vec2 Wide{10000, 10000};

TextSettings Plain(float size = 40) {
    TextSettings settings;
    settings.size = size;
    return settings;
}

}  // namespace

TEST(Markup, ReadsSizeColourAndSpriteTagsAndShowsTheRestAsWritten) {
    auto chars = ParseMarkup("a<size=20>b</size><color=#FF0000>c</color><sprite name=\"coin\"><b>", 40);
    // Seven characters: a, b, c, the sprite, and then the unknown bold tag, which counts as three
    // plain ones.
    ASSERT_EQ(chars.size(), 7u);
    EXPECT_EQ(chars[0].sizeFactor, 1);
    // 20 inside text of size 40 is a factor of 0.5, so the tagged part follows when the whole text
    // is resized.
    EXPECT_FLOAT_EQ(chars[1].sizeFactor, 0.5f);
    EXPECT_EQ(chars[2].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(chars[1].color.has_value());
    EXPECT_EQ(chars[3].sprite, "coin");
    EXPECT_EQ(chars[4].character, U'<');

    // Good tags vanish and a sprite leaves no text, while a tag with a bad value stays as written,
    // though its closing tag still goes. A byte that is not UTF-8 becomes the replacement
    // character U+FFFD.
    for (auto [text, plain] : {std::pair{"<size=120%>Big</size> deal", "Big deal"},
                               {"<color=red>Go</color><sprite=key>", "Go"},
                               {"1 < 2 > 0", "1 < 2 > 0"},
                               {"<size=x>no</size>", "<size=x>no"},
                               {"<color=#12>x", "<color=#12>x"},
                               {"caf\xC3\xA9", "caf\xC3\xA9"},
                               {"bad \xFF byte", "bad \xEF\xBF\xBD byte"}})
        EXPECT_EQ(PlainText(text), plain) << text;
}

TEST(TextLayout, WrapsBetweenWordsAndBreaksAWordOnlyWhenItCannotFit) {
    TextSettings settings = Plain();
    float oneWord = LayOutText("Passenger", settings, Wide).extent.x;

    // One and a half words of room hold the first word but not the second. The extent then equals
    // one word, so the space at the break adds no width.
    TextLayout two = LayOutText("Passenger Passenger", settings, {oneWord * 1.5f, 1000});
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_FALSE(two.overflows);
    EXPECT_NEAR(two.extent.x, oneWord, 0.01f);

    TextLayout broken = LayOutText("Passenger", settings, {oneWord / 2, 1000});
    EXPECT_GE(broken.lineCount, 2);
    // Breaking inside a word counts as overflow even though each glyph still starts within the
    // width, so a caller can tell that the box is too narrow.
    EXPECT_TRUE(broken.overflows);
    for (const PlacedGlyph& glyph : broken.glyphs) EXPECT_LE(glyph.origin.x, oneWord / 2);

    settings.wrap = false;
    EXPECT_EQ(LayOutText("Passenger Passenger", settings, {oneWord, 1000}).lineCount, 1);
    // The last newline opens a third, empty line, and newlines count even with wrapping off.
    EXPECT_EQ(LayOutText("one\ntwo\n", settings, Wide).lineCount, 3);
}

TEST(TextLayout, TabularDigitsKeepACountingNumberAtOneWidth) {
    TextSettings settings = Plain();
    EXPECT_GT(LayOutText("8888", settings, Wide).extent.x, LayOutText("1111", settings, Wide).extent.x + 1);
    settings.tabularDigits = true;
    // Both strings have the same shape, one sign, one comma and four digits, so with equal places
    // for the digits their widths must match.
    EXPECT_FLOAT_EQ(LayOutText("$1,111", settings, Wide).extent.x, LayOutText("$8,808", settings, Wide).extent.x);
    // A narrow digit sits in the middle of its place.
    TextLayout one = LayOutText("1", settings, Wide), eight = LayOutText("8", settings, Wide);
    EXPECT_GT(one.glyphs[0].origin.x, eight.glyphs[0].origin.x);
}

TEST(TextLayout, AlignsLinesInsideTheBox) {
    TextSettings settings = Plain();
    Vec2 box{1000, 400};
    float width = LayOutText("Go", settings, Wide).extent.x;
    // For a line of width 200 in the box of 1000 the left edges would be 0, 400 and 800.
    for (auto [align, left] : {std::pair{HorizontalAlign::Left, 0.f},
                               {HorizontalAlign::Center, (box.x - width) / 2},
                               {HorizontalAlign::Right, box.x - width}}) {
        settings.horizontal = align;
        TextLayout layout = LayOutText("Go", settings, box);
        EXPECT_NEAR(layout.glyphs.front().origin.x, left, 0.01f);
    }
    settings.vertical = VerticalAlign::Top;
    float top = LayOutText("Go", settings, box).glyphs.front().origin.y;
    settings.vertical = VerticalAlign::Bottom;
    float bottom = LayOutText("Go", settings, box).glyphs.front().origin.y;
    settings.vertical = VerticalAlign::Middle;
    float middle = LayOutText("Go", settings, box).glyphs.front().origin.y;
    // Larger y is higher up, so a line at the top has the greatest baseline.
    EXPECT_GT(top, middle);
    EXPECT_GT(middle, bottom);
    EXPECT_NEAR(middle, (top + bottom) / 2, 0.01f);
    EXPECT_GT(bottom, 0);
    EXPECT_LT(top, box.y);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFitsAndOverflowsBelowTheMinimum) {
    TextSettings settings = Plain();
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 200;
    settings.wrap = false;
    float widthAt100 = LayOutText("Collect", Plain(100), Wide).extent.x;

    // The box is exactly as wide as the text at size 100, so 100 still fits and a larger size does
    // not.
    TextLayout fitted = LayOutText("Collect", settings, {widthAt100, 1000});
    EXPECT_EQ(fitted.size, 100);
    EXPECT_FALSE(fitted.overflows);

    // There is room for size 1 only: the size stops at the minimum of 10 and the text sticks out.
    TextLayout small = LayOutText("Collect", settings, {widthAt100 / 100, 1000});
    EXPECT_EQ(small.size, 10);
    EXPECT_TRUE(small.overflows);

    // Tagged sizes shrink with the text.
    TextLayout tagged = LayOutText("<size=20>Collect</size>", settings, {widthAt100 / 2, 1000});
    // The tag's 20 is half of the set 40, and the box is half as wide, so the text reaches 100 and
    // the tagged glyphs 50.
    EXPECT_EQ(tagged.size, 100);
    EXPECT_FLOAT_EQ(tagged.glyphs.front().size, 50);
}

TEST(TextLayout, FallsBackToTheEmojiFontForFacesAndJoinsFlags) {
    TextSettings settings = Plain();
    const Font* text = settings.fonts[0].get();
    const Font* emoji = settings.fonts[1].get();

    TextLayout face = LayOutText("Hi \xF0\x9F\x98\x80", settings, Wide);
    ASSERT_EQ(face.glyphs.size(), 3u);
    EXPECT_EQ(face.glyphs[0].font, text);
    EXPECT_EQ(face.glyphs[2].font, emoji);

    // Regional indicators F and R make one flag glyph.
    TextLayout flag = LayOutText("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", settings, Wide);
    ASSERT_EQ(flag.glyphs.size(), 1u);
    EXPECT_EQ(flag.glyphs[0].font, emoji);
    // A layout that left the pair unjoined would give two glyphs, and one that dropped R would
    // give the glyph of F alone.
    EXPECT_NE(flag.glyphs[0].glyph, emoji->GlyphIndex(0x1F1EB));
    EXPECT_GT(emoji->Rasterise(flag.glyphs[0].glyph, 40).width, 0);
}

TEST(TextLayout, PlacesSpritesInlineAndSkipsUnknownOnes) {
    TextSprites::Register("coin", {.aspect = 2});
    TextSettings settings = Plain();
    TextLayout layout = LayOutText("5<sprite=coin>x<sprite=nothing>", settings, Wide);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    const PlacedGlyph& coin = layout.glyphs[1];
    ASSERT_NE(coin.sprite, nullptr);
    Vec2 size = coin.spriteMax - coin.spriteMin;
    EXPECT_NEAR(size.x, 2 * size.y, 0.01f);
    EXPECT_GT(layout.glyphs[2].origin.x, coin.spriteMax.x);
    // The registry outlives the test, so the coin has to go or later tests would find it.
    TextSprites::Clear();
}

TEST(Font, RasterisesSharpGlyphsAtTheAskedSizeAndThickensThemForOutlines) {
    auto font = TextSettings::DefaultFonts()[0];
    std::uint32_t glyph = font->GlyphIndex('H');
    GlyphBitmap small = font->Rasterise(glyph, 20), large = font->Rasterise(glyph, 80);
    EXPECT_NEAR(float(large.height) / float(small.height), 4, 0.5f);
    GlyphBitmap outlined = font->Rasterise(glyph, 80, 4);
    // An outline of 4 grows the shape on both sides, hence 8 more.
    EXPECT_NEAR(outlined.width, large.width + 8, 2);
    EXPECT_FALSE(large.color);

    auto emoji = TextSettings::DefaultFonts()[1];
    GlyphBitmap face = emoji->Rasterise(emoji->GlyphIndex(0x1F600), 40);
    EXPECT_TRUE(face.color);
    EXPECT_NEAR(face.height, 40.f * 128 / 109, 3);
    ASSERT_EQ(face.pixels.size(), std::size_t(face.width * face.height * 4));
    // The middle of the grinning face is yellow: much red and green, little blue.
    const std::uint8_t* middle = &face.pixels[(std::size_t(face.height / 2) * face.width + face.width / 4) * 4];
    // The pixel read here lies in the middle row, a quarter of the way across, and its bytes are
    // red, green, blue and alpha in that order.
    EXPECT_GT(middle[0], 200);
    EXPECT_GT(middle[1], 150);
    EXPECT_LT(middle[2], 100);
    EXPECT_GT(middle[3], 250);
    EXPECT_THROW(Font("/nonexistent/font.ttf"), std::exception);
}

TEST(TextLayout, TakesEachCharacterItsFontsLackFromTheScriptFontsOnTheSameBaselineAndCapitalHeight) {
    TextSettings settings = Plain(40);
    const Font& game = *settings.fonts.front();
    // Latin, Arabic, Hebrew, Devanagari, Thai and Cyrillic letters side by side, each from a font that has it.
    TextLayout layout = LayOutText("Go\uFEB3\u05D0\u0915\u0E01\u0416!", settings, Wide);
    ASSERT_EQ(layout.glyphs.size(), 8u);
    std::set<std::string> files;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Glyph 0 is a font's sign for a missing character, so no letter may end there.
        EXPECT_NE(glyph.glyph, 0u) << glyph.font->File();
        EXPECT_FLOAT_EQ(glyph.origin.y, layout.glyphs[0].origin.y) << glyph.font->File();
        // Sizes are matched by capital height: if the game's capitals were 0.7 of its size and
        // another font's 0.8, that font would be set at 35, as 35 * 0.8 equals 40 * 0.7. A font
        // without a capital height keeps 40.
        if (glyph.font->CapHeight() > 0)
            EXPECT_NEAR(glyph.size * glyph.font->CapHeight(), 40 * game.CapHeight(), 0.05f) << glyph.font->File();
        else
            EXPECT_EQ(glyph.size, 40) << glyph.font->File();
        files.insert(glyph.font->File().filename().string());
    }
    EXPECT_EQ(files.size(), 6u);
    EXPECT_LT(layout.glyphs[6].size, 40) << "the broad font's capitals are taller than the game's";
    // What the game's type has stays with it, after a fallback as before one.
    EXPECT_EQ(layout.glyphs[0].font, &game);
    EXPECT_EQ(layout.glyphs[7].font, &game);
    for (std::size_t k = 1; k < layout.glyphs.size(); k++)
        EXPECT_GT(layout.glyphs[k].origin.x, layout.glyphs[k - 1].origin.x) << "in order, without overlap";
}

TEST(TextLayout, BreaksAThaiLineAtAZeroWidthSpaceAndStacksAToneMarkOnAVowelSign) {
    TextSettings settings = Plain(40);
    // Thai writes no spaces between words: the text marks where a line may break.
    float word = LayOutText("\u0E01\u0E32\u0E23", settings, Wide).extent.x;
    TextLayout two = LayOutText("\u0E01\u0E32\u0E23\u200B\u0E01\u0E32\u0E23", settings, {word * 1.5f, 1000});
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_FALSE(two.overflows);
    EXPECT_EQ(two.glyphs.size(), 6u) << "the break itself draws nothing";
    EXPECT_NEAR(two.extent.x, word, 0.01f);

    // "thii" with a tone mark: the mark stands above the vowel sign rather than inside it.
    TextLayout stacked = LayOutText("\u0E17\u0E35\u0E48", settings, Wide);
    ASSERT_EQ(stacked.glyphs.size(), 3u);
    const PlacedGlyph &vowel = stacked.glyphs[1], &tone = stacked.glyphs[2];
    // Extent gives the lowest and the highest point of a glyph measured from its baseline, so
    // adding origin.y puts both marks on one scale.
    float vowelTop = vowel.origin.y + vowel.font->Extent(vowel.glyph, vowel.size).second;
    float toneBottom = tone.origin.y + tone.font->Extent(tone.glyph, tone.size).first;
    EXPECT_GE(toneBottom, vowelTop);
    EXPECT_EQ(tone.origin.x, vowel.origin.x);
}

TEST(Font, RemappedDrawsEachCodeWithTheJoinedGlyphsOfItsCharacters) {
    auto devanagari = FontFallback::For(U'\u0915');
    ASSERT_TRUE(devanagari);
    auto remapped =
        Font::Remapped(devanagari->File(), {{U'd', U"\u0915"}, {U'D', U"\u0915\u094D"}, {U'x', U"\u0915\u0916"}});
    // Both fonts read the same file, so glyph numbers can be compared between them.
    std::uint32_t ka = devanagari->GlyphIndex(U'\u0915'), kha = devanagari->GlyphIndex(U'\u0916');
    EXPECT_EQ(remapped->GlyphIndex(U'd'), ka);
    // The half form is a glyph of its own, which no character of the font names.
    std::uint32_t half = remapped->GlyphIndex(U'D');
    EXPECT_NE(half, 0u);
    EXPECT_NE(half, ka);
    EXPECT_NE(half, devanagari->GlyphIndex(U'\u094D'));
    EXPECT_LT(remapped->Advance(half, 40), remapped->Advance(ka, 40));
    // Two letters that do not join are drawn side by side as one.
    std::uint32_t pair = remapped->GlyphIndex(U'x');
    EXPECT_NEAR(remapped->Advance(pair, 40), devanagari->Advance(ka, 40) + devanagari->Advance(kha, 40), 0.01f);
    GlyphBitmap both = remapped->Rasterise(pair, 40), one = devanagari->Rasterise(ka, 40);
    EXPECT_GT(both.width, one.width * 3 / 2);
    EXPECT_NEAR(remapped->Rasterise(pair, 40, 2).width, both.width + 4, 2);
    // Every other character is the font's own.
    EXPECT_EQ(remapped->GlyphIndex(U'!'), devanagari->GlyphIndex(U'!'));

    // A vowel sign and the nasal dot, written as codes of their own, take the font's one glyph for both rather than
    // being drawn into each other.
    TextSettings settings = Plain();
    settings.fonts = {
        Font::Remapped(devanagari->File(), {{U's', U"\u0947"}, {U'a', U"\u0902"}, {U'Z', U"\u0930\u094D"}})};
    // The font joins them in its own order: the vowel sign, the reph, the nasal dot.
    for (auto [codes, characters] : {std::pair{"sa", U"\u0947\u0902"}, {"saZ", U"\u0947\u0930\u094D\u0902"}}) {
        // Join gives the glyphs that the font makes of characters in its own order. The codes of
        // the second case come as vowel sign, dot, reph, so the layout has to reorder them before
        // it can reach the same single glyph.
        std::vector<std::uint32_t> signs = devanagari->Join(characters);
        ASSERT_EQ(signs.size(), 1u) << codes;
        TextLayout joined = LayOutText(std::string("\u0915") + codes, settings, Wide);
        ASSERT_EQ(joined.glyphs.size(), 2u) << codes;
        EXPECT_EQ(joined.glyphs[0].glyph, ka);
        EXPECT_EQ(joined.glyphs[1].glyph, signs[0]) << codes;
    }
}
