#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace console {

// The PSF1 bytes of the 8x16 code page 437 font, embedded at build time.
extern const std::uint8_t kFontPsf[];
extern const std::size_t kFontPsfSize;

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

// One glyph: 16 rows of 8 pixels, the leftmost pixel in the highest bit.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The 256 glyphs of code page 437 in 8x16 cells.
class Font {
  public:
    // Reads a PSF1 font of 8x16 glyphs (a Unicode table after the glyphs is allowed and
    // ignored). Throws std::runtime_error when the data is not such a font.
    static Font parse(std::span<const std::uint8_t> psf);
    // The font built into the game.
    static const Font& builtIn();

    const Glyph& glyph(std::uint8_t ch) const { return glyphs_[ch]; }
    bool pixel(std::uint8_t ch, int x, int y) const {
        return (glyphs_[ch][y] >> (kGlyphWidth - 1 - x)) & 1;
    }

  private:
    std::array<Glyph, 256> glyphs_{};
};

}  // namespace console
