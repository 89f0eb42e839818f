#include "engine/text/font_fallback.h"

#include <array>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/font.h"

namespace {

struct Range {
    char32_t first, last;
};

/// A font file and the blocks it is asked for; one with no blocks is asked for any character the others lack.
struct Fallback {
    const char* file;
    std::vector<Range> blocks;
};

const std::array<Fallback, 5>& Fallbacks() {
    static const std::array<Fallback, 5> fallbacks{{
        {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
         {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
        {"/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}}},
        {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}}},
        {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", {{0x0E00, 0x0E7F}}},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", {}},
    }};
    return fallbacks;
}

/// Opens the font once; a file that cannot be read is said once and then left out.
std::shared_ptr<Font> Open(std::size_t index) {
    static std::array<std::shared_ptr<Font>, 5> opened;
    static std::array<bool, 5> tried{};
    if (!tried[index]) {
        tried[index] = true;
        try {
            opened[index] = Font::Load(Fallbacks()[index].file);
        } catch (const std::exception& error) {
            Log::Warning("A fallback font is missing, so some text cannot be drawn: {}", error.what());
        }
    }
    return opened[index];
}

}  // namespace

std::shared_ptr<Font> FontFallback::For(char32_t character) {
    const auto& fallbacks = Fallbacks();
    for (std::size_t i = 0; i < fallbacks.size(); i++) {
        bool mine = fallbacks[i].blocks.empty();
        for (const Range& block : fallbacks[i].blocks)
            mine = mine || (character >= block.first && character <= block.last);
        if (!mine) continue;
        std::shared_ptr<Font> font = Open(i);
        if (font && font->GlyphIndex(character) != 0) return font;
    }
    return nullptr;
}
