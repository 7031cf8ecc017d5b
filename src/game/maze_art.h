#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The byte of the maze glyph in code page 437.
inline constexpr char kMazeGlyph = '\xA6';

// The maze pictures are written with '#' for the maze glyph; this gives the bytes to print.
inline std::string mazeGlyphs(std::string_view picture) {
    std::string bytes(picture);
    for (char& c : bytes) {
        if (c == '#') c = kMazeGlyph;
    }
    return bytes;
}

// The strip of maze with the game's title across the top of every main screen.
inline constexpr std::array<std::string_view, 7> kMazeStrip = {
    "   #  #  #############  ####  ####  #  #  #  ####  #  ####  ####  #  #  ####",
    "   #  #        #  #        #  #     #  #  #  #        #     #     #  #  #  #",
    "   #  #  #  ####  #  #  ##########  ##########  #  #  ####  ####  #  ####  #",
    "   #  #  #        #  #   #   Vault Beneath Quarrow's Dusk   #           #   ",
    "   #  ##########  #  ##########  #  ####  ##########  #############  #######",
    "   #        #     #     #     #  #  #                    #                 #",
    "   ##########  #  #  #  #  ####  #  #  ####  ####  #  #  #  #  #  #######  #",
};

}  // namespace game
