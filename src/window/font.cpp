/*
 * Parses a PSF1 font into 256 glyphs of 8x16 pixels, and keeps the built-in font as a static that
 * is parsed on first use.
 */
#include "font.h"

#include <algorithm>
#include <stdexcept>

namespace console {

namespace {

constexpr std::uint8_t kPsf1Magic0 = 0x36;
constexpr std::uint8_t kPsf1Magic1 = 0x04;
constexpr std::size_t kPsf1HeaderSize = 4;
constexpr std::uint8_t kPsf1Mode512 = 0x01;

}  // namespace

Font Font::parse(std::span<const std::uint8_t> psf) {
    if (psf.size() < kPsf1HeaderSize || psf[0] != kPsf1Magic0 || psf[1] != kPsf1Magic1) {
        throw std::runtime_error("the font is not a PSF1 font");
    }
    const std::uint8_t mode = psf[2];
    const std::size_t charSize = psf[3];
    if (charSize != kGlyphHeight) throw std::runtime_error("the font's glyphs are not 8x16");
    // In 512-glyph mode only the first 256 glyphs are copied, but the size check below still
    // requires room for all 512.
    const std::size_t glyphCount = (mode & kPsf1Mode512) ? 512 : 256;
    if (psf.size() < kPsf1HeaderSize + glyphCount * charSize) {
        throw std::runtime_error("the font is cut short");
    }
    Font font;
    for (std::size_t ch = 0; ch < 256; ++ch) {
        const auto first = psf.begin() + kPsf1HeaderSize + ch * charSize;
        std::copy(first, first + kGlyphHeight, font.glyphs_[ch].begin());
    }
    return font;
}

const Font& Font::builtIn() {
    // Parsed on the first call only; if the embedded data fails to parse, the exception propagates
    // out of this call.
    static const Font font = parse({kFontPsf, kFontPsfSize});
    return font;
}

}  // namespace console
