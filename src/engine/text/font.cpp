/*
 * Reads a font through FreeType and answers for glyph numbers, measurements, ligatures and
 * rasterised pictures. Font methods work on one Face, which owns the FreeType handle, the selected
 * size and the caches. Text goes from characters to glyph numbers by GlyphIndex or Join, and those
 * numbers then go to Advance, Extent, Kerning and Rasterise. Numbers from the face's glyph count
 * upwards stand for composites, runs of glyphs that a remapped font treats as one. Loading a glyph
 * overwrites FreeType's single glyph slot, so its values are read out before the next load.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <climits>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/exceptions.h"

namespace {

// One library serves all faces and is not shut down here, because fonts held by the static cache
// in Load still release their faces while the program exits. If the start fails, the exception
// leaves the static unset and the next call tries again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw Exception("The font library could not start");
        return made;
    }();
    return library;
}

/// Big-endian reads into a font table, refusing to run past its end.
struct TableReader {
    std::span<const std::uint8_t> bytes;

    std::uint16_t U16(std::size_t at) const {
        // Offsets come from the font file itself, so they are checked on each read;
        // EnsureLigatures catches the exception.
        if (at + 2 > bytes.size()) throw FormatException("A font table ends early");
        return std::uint16_t(bytes[at] << 8 | bytes[at + 1]);
    }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t(U16(at)) << 16 | U16(at + 2); }
};

/// Premultiplied resampling of an RGBA picture, so that transparent edges do not bleed dark.
std::vector<std::uint8_t> Resample(const std::vector<float>& source, int width, int height, int toWidth, int toHeight) {
    std::vector<std::uint8_t> result(std::size_t(toWidth) * toHeight * 4);
    // Source pixels per target pixel: above 1 the picture shrinks along that axis, below 1 it
    // grows. From 3 to 2 pixels it is 1.5, so target pixel 0 covers source 0 to 1.5 and weighs the
    // first two pixels 1 and 0.5.
    float sx = float(width) / float(toWidth), sy = float(height) / float(toHeight);
    for (int y = 0; y < toHeight; y++)
        for (int x = 0; x < toWidth; x++) {
            float sum[4] = {0, 0, 0, 0};
            float weight = 0;
            // A box filter over the pixel's footprint when shrinking; bilinear when growing.
            float x0 = float(x) * sx, x1 = float(x + 1) * sx, y0 = float(y) * sy, y1 = float(y + 1) * sy;
            // A growing axis collapses to one sample point, which x0 == x1 marks for the branch
            // below. The halves line up pixel centres: from 2 to 4 pixels, target pixel 1 samples
            // at 1.5 * 0.5 - 0.5 = 0.25, which is three quarters of source pixel 0 and one quarter
            // of pixel 1.
            if (sx < 1) x0 = x1 = (float(x) + 0.5f) * sx - 0.5f;
            if (sy < 1) y0 = y1 = (float(y) + 0.5f) * sy - 0.5f;
            auto add = [&](int px, int py, float w) {
                // Samples beyond the border repeat the edge pixel, as when growing puts the first
                // sample at -0.25 and so asks for pixel -1.
                px = std::clamp(px, 0, width - 1);
                py = std::clamp(py, 0, height - 1);
                const float* p = &source[(std::size_t(py) * width + px) * 4];
                for (int c = 0; c < 4; c++) sum[c] += p[c] * w;
                weight += w;
            };
            if (x0 == x1 || y0 == y1) {
                // If just one axis grows, the other is sampled at the middle of its footprint, so
                // that both can be interpolated alike.
                float fx = x0 == x1 ? x0 : (x0 + x1) / 2 - 0.5f, fy = y0 == y1 ? y0 : (y0 + y1) / 2 - 0.5f;
                int ix = int(std::floor(fx)), iy = int(std::floor(fy));
                float tx = fx - float(ix), ty = fy - float(iy);
                add(ix, iy, (1 - tx) * (1 - ty));
                add(ix + 1, iy, tx * (1 - ty));
                add(ix, iy + 1, (1 - tx) * ty);
                add(ix + 1, iy + 1, tx * ty);
            } else {
                for (int py = int(std::floor(y0)); float(py) < y1; py++)
                    for (int px = int(std::floor(x0)); float(px) < x1; px++) {
                        // The weight is the area of the source pixel that lies inside the
                        // footprint, so partly covered border pixels count in part.
                        float w = (std::min(x1, float(px + 1)) - std::max(x0, float(px))) *
                                  (std::min(y1, float(py + 1)) - std::max(y0, float(py)));
                        if (w > 0) add(px, py, w);
                    }
            }
            std::uint8_t* out = &result[(std::size_t(y) * toWidth + x) * 4];
            // Back to straight alpha: colour over coverage, both in 0..255.
            float alpha = weight > 0 ? sum[3] / weight : 0;
            // A half covered pure red is stored as 128 with alpha 128, and 128 * 255 / 128 gives
            // back 255. At zero alpha there is no colour to recover and the division is skipped.
            // The clamp catches rounding that would overflow the byte.
            for (int c = 0; c < 3; c++)
                out[c] =
                    std::uint8_t(std::lround(alpha > 0 ? std::clamp(sum[c] / weight * 255 / alpha, 0.f, 255.f) : 0));
            out[3] = std::uint8_t(std::lround(std::clamp(alpha, 0.f, 255.f)));
        }
    return result;
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    // True only for a colour font without outlines. It decides whether measurements are in strike
    // pixels or design units, and which path Rasterise takes.
    bool color = false;
    /// The size of a bitmap font's one strike, in pixels per em.
    float strikeSize = 0;
    int currentPixelSize = 0;
    // Advances in the font's own units, not scaled, so one entry serves every size.
    mutable std::unordered_map<std::uint32_t, float> advances;
    /// First glyph of a ligature to its remaining glyphs and the ligature, longest first.
    using Ligatures = std::map<std::uint32_t, std::vector<std::pair<std::vector<std::uint32_t>, std::uint32_t>>>;
    /// Every ligature of the font, and the same lookup by lookup in the font's order; read when first asked for,
    /// since only the emoji and remapped fonts join glyphs and a script font's tables are large.
    Ligatures ligatures;
    // Kept apart for Join, which has to apply the lookups one after another; lookups without
    // ligatures leave no entry.
    std::vector<Ligatures> lookups;
    bool ligaturesRead = false;
    /// A remapped font's codes, and the runs of glyphs that stand for one code, numbered on from the font's own.
    std::unordered_map<char32_t, std::uint32_t> remap;
    // Entry i answers to glyph number num_glyphs + i, so entries must not be removed or reordered
    // once numbers have been given out.
    std::vector<std::vector<std::uint32_t>> composites;

    ~Face() {
        // The constructor can throw before a face is open, and then there is nothing to release.
        if (face) FT_Done_Face(face);
    }

    void SelectPixelSize(int pixelSize) {
        // A colour font keeps the strike chosen in the constructor. For the others the size is
        // remembered only after FreeType took it, so a refused size is tried again next time.
        if (color || currentPixelSize == pixelSize) return;
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) throw Exception("A font size was refused");
        currentPixelSize = pixelSize;
    }

    /// What a size in the caller's units is in the font's own units (design units, or strike pixels).
    float Scale(float size) const { return color ? size / strikeSize : size / float(face->units_per_EM); }

    void EnsureLigatures() {
        if (ligaturesRead) return;
        // Set before reading, so that a damaged table is parsed once and not on each call.
        ligaturesRead = true;
        try {
            ReadLigatures();
        } catch (const FormatException&) {
            // Reading may have stopped halfway; clearing both makes the font act as one without
            // ligatures, and it can still draw.
            ligatures.clear();
            lookups.clear();
        }
    }

    // Null for the font's own glyphs and for numbers past the last composite. With 500 glyphs in
    // the font, 499 gives null and 502 gives the third composite.
    const std::vector<std::uint32_t>* Composite(std::uint32_t glyph) const {
        if (glyph < std::uint32_t(face->num_glyphs)) return nullptr;
        std::size_t index = glyph - std::uint32_t(face->num_glyphs);
        return index < composites.size() ? &composites[index] : nullptr;
    }

    // Collects the ligature substitutions of the GSUB table. Scripts and features are not
    // consulted, so a ligature counts whichever feature it belongs to. The offsets are relative to
    // the structure that holds them, hence the sums of base and offset.
    void ReadLigatures() {
        FT_ULong length = 0;
        // With no buffer this call only reports the table's length; a font without the table
        // simply ends up with no ligatures.
        if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG('G', 'S', 'U', 'B'), 0, nullptr, &length) != 0 || length == 0) return;
        std::vector<std::uint8_t> bytes(length);
        if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG('G', 'S', 'U', 'B'), 0, bytes.data(), &length) != 0) return;
        TableReader table{bytes};
        std::size_t lookupList = table.U16(8);
        int lookupCount = table.U16(lookupList);
        for (int l = 0; l < lookupCount; l++) {
            std::size_t lookup = lookupList + table.U16(lookupList + 2 + 2 * l);
            int type = table.U16(lookup);
            int subtables = table.U16(lookup + 4);
            Ligatures own;
            for (int s = 0; s < subtables; s++) {
                std::size_t subtable = lookup + table.U16(lookup + 6 + 2 * s);
                int subtableType = type;
                // An extension subtable only wraps another one: it names the real type and a
                // 32-bit offset, counted from its own start, for data out of reach of 16 bits.
                if (type == 7) {
                    subtableType = table.U16(subtable + 2);
                    subtable += table.U32(subtable + 4);
                }
                if (subtableType == 4) ReadLigatureSubtable(table, subtable, own);
            }
            if (own.empty()) continue;
            // Copied and not moved, since `own` itself goes into `lookups` right after.
            for (const auto& [first, list] : own)
                ligatures[first].insert(ligatures[first].end(), list.begin(), list.end());
            lookups.push_back(std::move(own));
        }
        // Longest returns the first match it meets, so it relies on this order. The sort is
        // stable, so ligatures of equal length keep the font's own precedence. The merged map
        // needs its own sort, as it strings together the lists of several lookups.
        auto longestFirst = [](Ligatures& map) {
            for (auto& [first, list] : map)
                std::stable_sort(list.begin(), list.end(),
                                 [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        };
        longestFirst(ligatures);
        for (Ligatures& lookup : lookups) longestFirst(lookup);
    }

    /// The longest ligature of `map` that starts at `glyphs`' front, and how many glyphs it stands for, or {0, 0}.
    static std::pair<std::uint32_t, int> Longest(const Ligatures& map, std::span<const std::uint32_t> glyphs) {
        if (glyphs.empty()) return {0, 0};
        auto found = map.find(glyphs[0]);
        if (found == map.end()) return {0, 0};
        // The strict comparison leaves room for the first glyph, so the match cannot run past the
        // end. For glyphs f, f, i, a list holding (f, i) and then (f) gives the three-glyph
        // ligature with count 3; for f, f alone the first entry is too long and the second gives
        // count 2.
        for (const auto& [rest, ligature] : found->second)
            if (rest.size() < glyphs.size() && std::equal(rest.begin(), rest.end(), glyphs.begin() + 1))
                return {ligature, int(rest.size()) + 1};
        return {0, 0};
    }

    void ReadLigatureSubtable(const TableReader& table, std::size_t subtable, Ligatures& into) {
        if (table.U16(subtable) != 1) return;
        // The coverage names the first glyphs: its entry i belongs to ligature set i, so its order
        // has to be kept.
        std::vector<std::uint32_t> covered = Coverage(table, subtable + table.U16(subtable + 2));
        int setCount = table.U16(subtable + 4);
        // The two counts are stored separately in the font and may disagree; a set without a
        // covered glyph is ignored.
        for (int i = 0; i < setCount && i < int(covered.size()); i++) {
            std::size_t set = subtable + table.U16(subtable + 6 + 2 * i);
            int count = table.U16(set);
            for (int k = 0; k < count; k++) {
                std::size_t ligature = set + table.U16(set + 2 + 2 * k);
                std::uint32_t glyph = table.U16(ligature);
                int components = table.U16(ligature + 2);
                std::vector<std::uint32_t> rest;
                // The component count includes the first glyph, which is known from the coverage.
                // With 3 components, two more glyphs are read, at offsets 4 and 6.
                for (int c = 1; c < components; c++) rest.push_back(table.U16(ligature + 2 + 2 * c));
                into[covered[std::size_t(i)]].emplace_back(std::move(rest), glyph);
            }
        }
    }

    // Lists the covered glyphs in coverage order, from a plain list (format 1) or from ranges with
    // both ends included (format 2). An unknown format gives an empty list, and with it no
    // ligatures.
    static std::vector<std::uint32_t> Coverage(const TableReader& table, std::size_t at) {
        std::vector<std::uint32_t> glyphs;
        int format = table.U16(at), count = table.U16(at + 2);
        for (int i = 0; i < count; i++) {
            if (format == 1) {
                glyphs.push_back(table.U16(at + 4 + 2 * i));
            } else if (format == 2) {
                std::size_t range = at + 4 + 6 * std::size_t(i);
                // The counter is wider than the 16-bit glyph numbers, because a range that ends at
                // 65535 would otherwise wrap to 0 and never finish.
                for (std::uint32_t g = table.U16(range); g <= table.U16(range + 2); g++) glyphs.push_back(g);
            }
        }
        return glyphs;
    }
};

// An exception after the face is open does not leak it: `_face` is already built, and its
// destructor releases the handle.
Font::Font(const std::filesystem::path& file) : _file(file), _face(std::make_unique<Face>()) {
    if (FT_New_Face(Library(), file.c_str(), 0, &_face->face) != 0)
        throw Exception(fmt::format("The font {} could not be read", file.string()));
    FT_Face face = _face->face;
    _face->color = FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face);
    if (!FT_IS_SCALABLE(face)) {
        if (face->num_fixed_sizes < 1) throw Exception(fmt::format("The font {} has no sizes", file.string()));
        // Only the first strike is used, whatever size is asked for later; results are scaled from
        // it.
        FT_Select_Size(face, 0);
        // The strike size is 26.6 fixed point, so 6976 means 109 pixels per em.
        _face->strikeSize = float(face->available_sizes[0].y_ppem) / 64;
    }
}

Font::~Font() = default;

// The cache shares ownership, so a font stays loaded until the program ends. The key is the path
// as written, and two spellings of one file load it twice. If the constructor throws, an empty
// entry remains and the next call tries again.
std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::shared_ptr<Font>> loaded;
    auto& font = loaded[file];
    if (!font) font = std::make_shared<Font>(file);
    return font;
}

std::shared_ptr<Font> Font::Remapped(const std::filesystem::path& file,
                                     const std::vector<std::pair<char32_t, std::u32string>>& codes) {
    // Made anew and not taken from Load, so the remapping does not reach other users of the same
    // file.
    auto font = std::make_shared<Font>(file);
    Face& face = *font->_face;
    for (const auto& [code, characters] : codes) {
        std::vector<std::uint32_t> glyphs = font->Join(characters);
        // A code the file cannot draw stays missing, as it would be in the font it was written for.
        if (glyphs.empty() || std::ranges::find(glyphs, 0u) != glyphs.end()) continue;
        if (glyphs.size() == 1) {
            face.remap[code] = glyphs.front();
        } else {
            // Taken before the push, when the size equals the index of the entry to come: with 500
            // glyphs the first run becomes 500 and the next 501.
            face.remap[code] = std::uint32_t(face.face->num_glyphs) + std::uint32_t(face.composites.size());
            face.composites.push_back(std::move(glyphs));
        }
    }
    return font;
}

bool Font::IsColor() const {
    return _face->color;
}

// A remapped code wins over the font's own character map and may give a composite's number.
// Characters unknown to both give 0.
std::uint32_t Font::GlyphIndex(char32_t character) const {
    if (auto found = _face->remap.find(character); found != _face->remap.end()) return found->second;
    return FT_Get_Char_Index(_face->face, FT_ULong(character));
}

FontMetrics Font::Metrics(float size) const {
    FT_Face face = _face->face;
    float scale = _face->Scale(size);
    if (_face->color) {
        const FT_Size_Metrics& metrics = face->size->metrics;
        // These values are 26.6 fixed point pixels of the strike. The descender points down as a
        // negative number, so its sign is turned in both branches.
        return {float(metrics.ascender) / 64 * scale, float(-metrics.descender) / 64 * scale,
                float(metrics.height) / 64 * scale};
    }
    return {float(face->ascender) * scale, float(-face->descender) * scale, float(face->height) * scale};
}

// The height of a capital H as a share of the em, to be multiplied by the size: 700 of 1000 units
// gives 0.7. It is 0 when it cannot be measured, as in a bitmap colour font or one without an H.
float Font::CapHeight() const {
    FT_Face face = _face->face;
    if (_face->color || face->units_per_EM == 0) return 0;
    // Measured rather than read from the font's tables, where a script without capitals writes what it likes.
    FT_UInt capital = FT_Get_Char_Index(face, 'H');
    if (capital == 0 || FT_Load_Glyph(face, capital, FT_LOAD_NO_SCALE) != 0) return 0;
    return float(face->glyph->metrics.horiBearingY) / float(face->units_per_EM);
}

float Font::Advance(std::uint32_t glyph, float size) const {
    if (const auto* parts = _face->Composite(glyph)) {
        float sum = 0;
        // Each part is already scaled to `size`, and composites themselves are not cached.
        for (std::uint32_t part : *parts) sum += Advance(part, size);
        return sum;
    }
    auto found = _face->advances.find(glyph);
    if (found == _face->advances.end()) {
        FT_Fixed advance = 0;
        FT_Int32 flags = _face->color ? FT_LOAD_COLOR : FT_LOAD_NO_SCALE;
        // A failure is cached as 0 too, so such a glyph takes no room and is not asked for again.
        if (FT_Get_Advance(_face->face, glyph, flags, &advance) != 0) advance = 0;
        // Bitmap strikes report 16.16 pixels; outline fonts design units.
        float units = _face->color ? float(advance) / 65536 : float(advance);
        found = _face->advances.emplace(glyph, units).first;
    }
    // An advance of 500 in a font of 1000 units per em gives 12 at size 24.
    return found->second * _face->Scale(size);
}

// Lowest and highest edge relative to the baseline, up being positive. A top bearing of 700 and a
// height of 900, at 1000 units per em and size 10, give -2 and 7.
std::pair<float, float> Font::Extent(std::uint32_t glyph, float size) const {
    if (const auto* parts = _face->Composite(glyph)) {
        // Starting at zero keeps the baseline inside the extent of a composite, even if its parts
        // all lie above it.
        std::pair<float, float> extent{0, 0};
        for (std::uint32_t part : *parts) {
            auto [bottom, top] = Extent(part, size);
            extent = {std::min(extent.first, bottom), std::max(extent.second, top)};
        }
        return extent;
    }
    FT_Face face = _face->face;
    // Without outline metrics the glyph is taken to fill the em above the baseline.
    if (_face->color || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {0, size};
    float scale = _face->Scale(size);
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    return {float(metrics.horiBearingY - metrics.height) * scale, float(metrics.horiBearingY) * scale};
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, float size) const {
    // Composite numbers lie beyond the font's glyphs and mean nothing to FreeType, so pairs with
    // one get no kerning.
    if (_face->color || !FT_HAS_KERNING(_face->face) || _face->Composite(left) || _face->Composite(right)) return 0;
    FT_Vector kerning{};
    if (FT_Get_Kerning(_face->face, left, right, FT_KERNING_UNSCALED, &kerning) != 0) return 0;
    return float(kerning.x) * _face->Scale(size);
}

// Searches all lookups merged, for one match at the front of `glyphs`, and leaves replacing to the
// caller. Join goes lookup by lookup instead and rewrites a whole run.
std::pair<std::uint32_t, int> Font::Ligature(std::span<const std::uint32_t> glyphs) const {
    _face->EnsureLigatures();
    return Face::Longest(_face->ligatures, glyphs);
}

std::vector<std::uint32_t> Font::Join(std::u32string_view characters) const {
    std::vector<std::uint32_t> glyphs;
    // Asks the font directly and not through GlyphIndex, so codes that are already remapped have
    // no effect on the runs being built.
    for (char32_t character : characters) glyphs.push_back(FT_Get_Char_Index(_face->face, FT_ULong(character)));
    _face->EnsureLigatures();
    // As a shaper applies them: each lookup over the whole run before the next, so that a half form made by one can
    // join a conjunct in a later one.
    for (const Face::Ligatures& lookup : _face->lookups)
        for (std::size_t k = 0; k < glyphs.size(); k++) {
            auto [ligature, count] = Face::Longest(lookup, std::span(glyphs).subspan(k));
            if (count < 2) continue;
            // The ligature takes the place of its first glyph and the others go: A, B, C with a
            // match of 2 at the front becomes L, C. The loop then moves on to C, so L can start
            // another ligature only in a later lookup.
            glyphs[k] = ligature;
            glyphs.erase(glyphs.begin() + std::ptrdiff_t(k) + 1, glyphs.begin() + std::ptrdiff_t(k) + count);
        }
    return glyphs;
}

// Gives an empty picture when the glyph cannot be loaded or has nothing to draw. Plain glyphs
// yield one coverage byte per pixel; colour glyphs yield four, with `color` set, and take no
// outline. `left` and `top` place the picture relative to the pen and the baseline.
GlyphBitmap Font::Rasterise(std::uint32_t glyph, int pixelSize, float outlinePixels) const {
    FT_Face face = _face->face;
    GlyphBitmap result;
    if (const auto* parts = _face->Composite(glyph)) {
        // The parts side by side, each at its pen, in one picture of their joint bounds.
        std::vector<std::pair<GlyphBitmap, int>> drawn;
        float pen = 0;
        int left = INT_MAX, right = INT_MIN, top = INT_MIN, bottom = INT_MAX;
        for (std::uint32_t part : *parts) {
            GlyphBitmap bitmap = Rasterise(part, pixelSize, outlinePixels);
            int x = int(std::lround(pen)) + bitmap.left;
            // The pen moves before empty parts are skipped, so that a blank still keeps its width.
            pen += Advance(part, float(pixelSize));
            if (bitmap.width == 0 || bitmap.height == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + bitmap.width);
            top = std::max(top, bitmap.top);
            // Rows run down while `top` counts up from the baseline. Parts with top 10, height 12
            // and top 7, height 7 span 10 to -2, so the joint picture has 12 rows and the second
            // part starts at row 3.
            bottom = std::min(bottom, bitmap.top - bitmap.height);
            drawn.emplace_back(std::move(bitmap), x);
        }
        if (drawn.empty()) return result;
        result.width = right - left;
        result.height = top - bottom;
        result.left = left;
        result.top = top;
        result.pixels.assign(std::size_t(result.width) * std::size_t(result.height), 0);
        for (const auto& [bitmap, x] : drawn)
            for (int y = 0; y < bitmap.height; y++)
                for (int column = 0; column < bitmap.width; column++) {
                    std::uint8_t& out = result.pixels[std::size_t(top - bitmap.top + y) * std::size_t(result.width) +
                                                      std::size_t(x - left + column)];
                    // Neighbouring parts can overlap, above all with an outline; the larger value
                    // keeps one from erasing the other and cannot overflow as a sum could.
                    out =
                        std::max(out, bitmap.pixels[std::size_t(y) * std::size_t(bitmap.width) + std::size_t(column)]);
                }
        return result;
    }
    if (_face->color) {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return result;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // The copy below reads four bytes per pixel, so other pixel formats are turned away here.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0) return result;
        int width = int(bitmap.width), height = int(bitmap.rows);
        std::vector<float> premultiplied(std::size_t(width) * height * 4);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                // Rows are stepped by the pitch, which need not equal the width in bytes.
                const std::uint8_t* p = bitmap.buffer + y * bitmap.pitch + x * 4;
                float* q = &premultiplied[(std::size_t(y) * width + x) * 4];
                // FreeType stores blue first and premultiplied; the order becomes red, green,
                // blue, alpha, and Resample undoes the premultiplying.
                q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = p[3];
            }
        float scale = _face->Scale(float(pixelSize));
        // At least one pixel, since a tiny size could round to 0 and Resample divides by the
        // target size.
        result.width = std::max(1, int(std::lround(float(width) * scale)));
        result.height = std::max(1, int(std::lround(float(height) * scale)));
        result.left = int(std::lround(float(face->glyph->bitmap_left) * scale));
        result.top = int(std::lround(float(face->glyph->bitmap_top) * scale));
        result.pixels = Resample(premultiplied, width, height, result.width, result.height);
        result.color = true;
        return result;
    }

    // Must come before the load, which hints and scales the outline for the size selected on the
    // face.
    _face->SelectPixelSize(pixelSize);
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return result;
    FT_Glyph image = nullptr;
    // Takes a copy out of the glyph slot, which from here on has to be released by this method.
    if (FT_Get_Glyph(face->glyph, &image) != 0) return result;
    if (outlinePixels > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(Library(), &stroker);
        // The radius is 26.6 fixed point: 2 pixels become 128.
        FT_Stroker_Set(stroker, FT_Fixed(outlinePixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, so the result is the whole glyph grown by the radius and
        // not a hollow ring. The call replaces `image` and frees the glyph it held.
        FT_Glyph_StrokeBorder(&image, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    // On success `image` becomes the bitmap glyph and the outline is freed; on failure it stays
    // the outline. Either way it holds one glyph, which the last call releases.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        result.width = int(bitmap.width);
        result.height = int(bitmap.rows);
        result.left = bitmapGlyph->left;
        result.top = bitmapGlyph->top;
        result.pixels.resize(std::size_t(result.width) * result.height);
        // Copied row by row, as FreeType's rows may be padded while the result's are packed.
        for (int y = 0; y < result.height; y++)
            std::copy_n(bitmap.buffer + y * bitmap.pitch, result.width, &result.pixels[std::size_t(y) * result.width]);
    }
    FT_Done_Glyph(image);
    return result;
}
