#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// Line metrics of a font at one size, in the units the size was given in. The ascender is above the baseline and the
/// descender below it, both positive.
struct FontMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

/// A rasterised glyph: a picture and where it sits against the pen on the baseline, in pixels (y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the bitmap's left edge, and from the baseline up to its top edge.
    int left = 0;
    int top = 0;
    /// Coverage in one byte a pixel for outline fonts, straight RGBA for colour fonts; rows from the top.
    std::vector<std::uint8_t> pixels;
    bool color = false;
};

/// A font file, usable at any size. Outline fonts are rasterised at the pixel size they are shown at, so text stays
/// sharp at every window size. A colour bitmap font (the emoji) has one fixed size; its pictures are resampled to the
/// size asked for.
class Font {
public:
    /// Throws, naming the file, when it cannot be read as a font.
    explicit Font(const std::filesystem::path& file);
    Font(const Font&) = delete;
    ~Font();

    /// Loads each file once for the run.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);

    /// A font that draws each code of `codes` as the glyphs its characters make in `file`, joined as the file joins
    /// them (half forms, conjuncts), and any other character as the file does: text written for a font of another
    /// layout, shown with a font of the distribution. A code whose characters stay several glyphs draws them side by
    /// side as one.
    static std::shared_ptr<Font> Remapped(const std::filesystem::path& file,
                                          const std::vector<std::pair<char32_t, std::u32string>>& codes);

    const std::filesystem::path& File() const { return _file; }
    bool IsColor() const;

    /// 0 when the font has no glyph for the character.
    std::uint32_t GlyphIndex(char32_t character) const;

    FontMetrics Metrics(float size) const;
    /// How tall a capital stands, as a share of the size: what a fallback font is scaled by to match the text's own.
    /// 0 for a font without Latin capitals.
    float CapHeight() const;
    /// How far the pen moves after the glyph at that size.
    float Advance(std::uint32_t glyph, float size) const;
    /// The bottom and the top of the glyph's outline, up from the baseline, at that size.
    std::pair<float, float> Extent(std::uint32_t glyph, float size) const;
    /// The adjustment between two glyphs at that size; usually 0 or negative.
    float Kerning(std::uint32_t left, std::uint32_t right, float size) const;

    /// Replaces a run of glyphs by the font's ligature for it where it has one (flags and joined emoji); returns the
    /// ligature and how many glyphs it stands for, or {0, 0}.
    std::pair<std::uint32_t, int> Ligature(std::span<const std::uint32_t> glyphs) const;
    /// The glyphs the characters become once every ligature of the font has been applied, lookup by lookup in the
    /// font's order; 0 for a character the font lacks.
    std::vector<std::uint32_t> Join(std::u32string_view characters) const;

    /// Draws the glyph at `pixelSize`. With `outlinePixels` above 0 it draws the glyph thickened by that much instead,
    /// to put behind the glyph as its outline.
    GlyphBitmap Rasterise(std::uint32_t glyph, int pixelSize, float outlinePixels = 0) const;

private:
    struct Face;

    std::filesystem::path _file;
    std::unique_ptr<Face> _face;
};
