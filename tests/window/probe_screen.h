#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

// The picture that the console probe draws, shared by the probe and the tests that read
// its window back: the tests draw the same picture on a scripted console to know what
// every cell of the window must show.
namespace probe {

inline constexpr std::string_view kCaption = "Vault Beneath Quarrow's Dusk - console probe";
inline constexpr int kStatusRow = 27;  // counts of key presses and releases
inline constexpr int kEchoRow = 28;    // the characters typed so far, the last 80

// Title, all 256 glyphs, a strip of maze glyphs, a full 80-character row and a text that
// runs on into the next row, all printed through the console's printing rules.
inline void drawScreen(console::Console& console) {
    console.clear();
    console.print("Console probe: the 256 glyphs of code page 437, 32 to a row");
    console.print("");
    for (int first = 0; first < 256; first += 32) {
        std::string row = " ";
        row += "0123456789ABCDEF"[first / 16];
        row += "0: ";
        for (int ch = first; ch < first + 32; ++ch) row += static_cast<char>(ch);
        console.print(row);
    }
    console.print("");
    const std::string maze = "\xA6\xA6\xA6   \xA6\xA6 \xA6 \xA6\xA6\xA6\xA6   \xA6 \xA6";
    for (int line = 0; line < 3; ++line) {
        std::string strip;
        while (strip.size() < 78) strip += maze.substr(line * 2) + maze.substr(0, line * 2);
        console.print(strip.substr(0, 78));
    }
    console.print("");
    std::string full;
    for (int col = 0; col < 80; ++col) full += static_cast<char>('0' + (col + 1) % 10);
    console.print(full);
    console.print(
        "\xC9\xCD\xCD\xCD\xBB \xB0\xB1\xB2\xDB \x01\x02\x03\x04\x05\x06 \xE0\xE1\xE2\xE3 "
        "\xF8\xF9\xFA\xFB\xFC\xFD \xAE\xAF \x9B\x9C\x9D \xC8\xCD\xCD\xCD\xBC");
    console.print(
        "A line longer than one row of the screen goes on at the start of the next row, "
        "as the console's printing rules say it must.");
}

// The counts of key events and the characters typed so far.
inline void showEcho(console::Console& console, int presses, int releases, std::string_view typed) {
    std::string status =
        "Presses " + std::to_string(presses) + ", releases " + std::to_string(releases) + ".";
    status.resize(80, ' ');
    console.locate(kStatusRow, 1);
    console.print(status, false);
    std::string echo(typed.substr(typed.size() > 80 ? typed.size() - 80 : 0));
    echo.resize(80, ' ');
    console.locate(kEchoRow, 1);
    console.print(echo, false);
}

// The icon: four rows of eight maze and letter glyphs, 64x64 pixels before scaling.
inline std::vector<std::string> iconRows() {
    return {"\xA6\xA6\xA6\xA6\xA6\xA6\xA6\xA6", "\xA6 VAULT\xA6", "\xA6 \xA6  \xA6 \xA6",
            "\xA6\xA6\xA6 \xA6\xA6\xA6\xA6"};
}

}  // namespace probe
