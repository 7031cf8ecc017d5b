#include "font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using console::Font;
using console::Glyph;

TEST(Font, BuiltInFontHoldsTheCodePage437Glyphs) {
    const Font& font = Font::builtIn();
    // The maze glyph, byte 0xA6: the small underlined a of code page 437.
    EXPECT_EQ(font.glyph(0xA6),
              (Glyph{0x00, 0x3C, 0x6C, 0x6C, 0x3E, 0x00, 0x7E, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(font.glyph('A'), (Glyph{0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6,
                                      0xC6, 0xC6, 0, 0, 0, 0}));
    EXPECT_EQ(font.glyph(' '), Glyph{});
    // The full block fills its whole cell.
    Glyph full;
    full.fill(0xFF);
    EXPECT_EQ(font.glyph(0xDB), full);
    EXPECT_TRUE(font.pixel(0xA6, 2, 1));
    EXPECT_FALSE(font.pixel(0xA6, 1, 1));
}

std::vector<std::uint8_t> psf(std::uint8_t mode, std::uint8_t charSize, std::size_t glyphBytes) {
    std::vector<std::uint8_t> bytes{0x36, 0x04, mode, charSize};
    for (std::size_t i = 0; i < glyphBytes; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

TEST(Font, ReadsGlyphsInOrderAndRejectsDamagedFonts) {
    // 256 glyphs followed by a Unicode table, and a font of 512 glyphs: both readable.
    for (const auto& good : {psf(0x02, 16, 256 * 16 + 10), psf(0x01, 16, 512 * 16)}) {
        const Font font = Font::parse(good);
        EXPECT_EQ(font.glyph(1)[0], 16);
        EXPECT_EQ(font.glyph(255)[15], static_cast<std::uint8_t>(255 * 16 + 15));
    }
    std::vector<std::uint8_t> badMagic = psf(0, 16, 256 * 16);
    badMagic[1] = 0x05;
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},                        // nothing at all
        {0x36, 0x04, 0},           // a header cut short
        badMagic,                  // not a PSF1 font
        psf(0, 8, 256 * 8),        // 8x8 glyphs
        psf(0, 16, 256 * 16 - 1),  // the last glyph cut short
        psf(0x01, 16, 256 * 16),   // 512 glyphs announced, 256 given
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_THROW(Font::parse(bad[i]), std::runtime_error) << "case " << i;
    }
}

}  // namespace
