// Writes the game's icon as PNG files for installing: the window icon's picture drawn at
// each size asked for, as SIZE.png in the given folder.
//   quarrows-dusk-icons FOLDER SIZE...
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "window/icon.h"

namespace {

// The CRC-32 that PNG stores after each chunk, taken over the bytes from index from to the end.
// This lets chunk start the sum at the type and skip the length field.
std::uint32_t crc32(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    // The 256-entry lookup table is built on the first call and then reused by every later call.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    // The sum starts with all bits set and is inverted at the end, as standard CRC-32 requires.
    return c ^ 0xFFFFFFFFu;
}

// Appends v big-endian, most significant byte first, as PNG lengths, sizes and checksums require.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Appends one PNG chunk: the length of data alone, the four-byte type, the data, then the CRC of
// type and data. type must point at four characters.
void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the bytes from here on, meaning the type and the data but not the length just
    // written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out, start));
}

// An 8-bit greyscale PNG of the icon. The image data goes into the zlib stream in stored
// (uncompressed) blocks: the files are small, and no compression library is needed.
std::vector<std::uint8_t> png(const console::IconPicture& icon) {
    // Raw scanlines: each row is one filter byte followed by one grey byte per column, so raw
    // holds size * (size + 1) bytes. For example, size 16 gives 272 bytes.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < icon.size; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < icon.size; ++x)
            raw.push_back(static_cast<std::uint8_t>(icon.argb[y * icon.size + x] & 0xFF));
    }
    // The two-byte zlib header; stored blocks and an Adler-32 trailer follow it.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // Adler-32 over the raw bytes: a starts at 1 and b at 0, both kept modulo 65521, and the
    // trailer packs b above a.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // Splits raw into stored blocks of at most 65535 bytes, the most a block's 16-bit length can
    // hold. The at == 0 test still emits one empty block if raw is empty.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        // The first block byte is 1 for the final block and 0 otherwise; the stored block type
        // bits are zero either way.
        z.push_back(at + n == raw.size() ? 1 : 0);
        // LEN is written little-endian, then its ones' complement NLEN, which a reader checks
        // against LEN.
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    }
    put32(z, (b << 16) | a);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(icon.size));
    put32(header, static_cast<std::uint32_t>(icon.size));
    // Bit depth 8, colour type 0 for greyscale, then compression, filter method and interlace all
    // 0.
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8 bits, greyscale, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace

// Writes one file per size argument, in order. A bad size stops the run with status 2 and a failed
// write stops it with status 1; files already written stay in place. Running off the end of main
// returns 0.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::string> rows = game::iconRows();
    for (int i = 2; i < argc; ++i) {
        // atoi gives 0 for text that is not a number, so such text is rejected below together with
        // zero and negative sizes.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        const std::vector<std::uint8_t> bytes = png(console::renderIcon(rows, size));
        const std::filesystem::path path = folder / (std::to_string(size) + ".png");
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // The stream is checked only after the write, so a file that could not be opened is also
        // reported here.
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
}
