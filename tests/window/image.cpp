/*
 * Reads true-colour X window dumps into an Image of packed 0xRRGGBB pixels and writes such images
 * as PNG files. readXwd decodes the big-endian header words into an array indexed by XwdField,
 * skips past the header and colour map, and turns each pixel into 8-bit channels through the
 * header's masks. writePng emits the PNG signature and the IHDR, IDAT and IEND chunks, keeping the
 * pixel rows uncompressed inside a zlib stream of stored blocks. chunk frames each chunk with its
 * length and a CRC-32.
 */
#include "image.h"

#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace wintest {

namespace {

// The fields of an XWD header that the reader needs, in their order in the file.
enum XwdField {
    // Enumerators count up from 0, so each one is the index of its field's 32-bit word in the
    // header.
    kHeaderSize,
    kFileVersion,
    kPixmapFormat,
    kPixmapDepth,
    kPixmapWidth,
    kPixmapHeight,
    kXOffset,
    kByteOrder,
    kBitmapUnit,
    kBitmapBitOrder,
    kBitmapPad,
    kBitsPerPixel,
    kBytesPerLine,
    kVisualClass,
    kRedMask,
    kGreenMask,
    kBlueMask,
    kBitsPerRgb,
    kColormapEntries,
    kColorCount,
    // The number of header words read; those after kColorCount are read but not used.
    kFieldCount = 25,
};

constexpr std::uint32_t kXwdVersion = 7;
// Only Z-format pixmaps, where each pixel's bits lie together, are accepted.
constexpr std::uint32_t kZPixmap = 2;
// Each colour map entry in the file takes 12 bytes; all of them are skipped.
constexpr std::size_t kXwdColorSize = 12;

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// The colour of one mask's bits, as 8 bits.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    // Scales the field to 0 to 255: with mask 0x1F a value of 16 gives 16*255/31 = 131 and 31
    // gives 255, while an 8-bit mask such as 0x00FF0000 returns the byte unchanged.
    return ((pixel & mask) >> shift) * 255 / max;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // The reflected CRC-32 polynomial that PNG uses; the table is built once, on the first
            // call.
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting before and after lets a returned crc be passed back in to continue over more data;
    // 0 starts a new one.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Length of the data alone, then the four-letter type and the data, then the CRC over type and
// data but not the length.
void chunk(std::ofstream& file, const char* type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    std::vector<std::uint8_t> out;
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size(), 0));
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

}  // namespace

Image readXwd(const std::string& bytes) {
    // Checked before any header word is read, so bigEndian32 stays inside the string.
    if (bytes.size() < kFieldCount * 4) throw std::runtime_error("the window dump is cut short");
    std::array<std::uint32_t, kFieldCount> h{};
    for (int i = 0; i < kFieldCount; ++i) h[i] = bigEndian32(bytes, i * 4);
    if (h[kFileVersion] != kXwdVersion || h[kPixmapFormat] != kZPixmap) {
        throw std::runtime_error("not a true-colour X window dump");
    }
    const std::uint32_t bpp = h[kBitsPerPixel];
    if (bpp != 32 && bpp != 24) throw std::runtime_error("unsupported pixel size in the dump");
    Image image;
    image.width = static_cast<int>(h[kPixmapWidth]);
    image.height = static_cast<int>(h[kPixmapHeight]);
    // The header's own size is its first word; the pixels follow it and the colour map.
    const std::size_t start = h[kHeaderSize] + h[kColorCount] * kXwdColorSize;
    const std::size_t line = h[kBytesPerLine];
    // Each row is line bytes long, which may include padding past width times the pixel size.
    if (bytes.size() < start + line * image.height) {
        throw std::runtime_error("the window dump's pixels are cut short");
    }
    const bool msbFirst = h[kByteOrder] != 0;
    const std::size_t step = bpp / 8;
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = start + y * line + x * step;
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < step; ++i) {
                const auto byte = static_cast<std::uint8_t>(bytes[at + i]);
                // Example: bytes 11 22 33 at 24 bits per pixel read 0x112233 with the most
                // significant byte first and 0x332211 otherwise.
                pixel |= msbFirst ? static_cast<std::uint32_t>(byte) << (8 * (step - 1 - i))
                                  : static_cast<std::uint32_t>(byte) << (8 * i);
            }
            image.rgb[static_cast<std::size_t>(y) * image.width + x] =
                channel(pixel, h[kRedMask]) << 16 | channel(pixel, h[kGreenMask]) << 8 |
                channel(pixel, h[kBlueMask]);
        }
    }
    return image;
}

void writePng(const Image& image, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot write " + path);
    file.write("\x89PNG\r\n\x1a\n", 8);

    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    chunk(file, "IHDR", header);

    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter on this row
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            raw.insert(raw.end(),
                       {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                        static_cast<std::uint8_t>(p)});
        }
    }
    // A zlib stream of stored blocks, then the Adler-32 of the raw data.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    for (std::size_t at = 0; at < raw.size();) {
        // A stored block holds at most 65535 bytes, so larger images take several blocks, and only
        // the final one has its first byte set to 1.
        const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + size == raw.size();
        // Block type bits of zero mean stored; LEN and its complement NLEN follow, both
        // little-endian.
        zlib.insert(zlib.end(),
                    {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(size),
                     static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(~size),
                     static_cast<std::uint8_t>(~size >> 8)});
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    // Adler-32: a starts at 1 and b sums the running a, both modulo the prime 65521, with b in the
    // high half.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib, b << 16 | a);
    chunk(file, "IDAT", zlib);
    chunk(file, "IEND", {});
}

}  // namespace wintest
