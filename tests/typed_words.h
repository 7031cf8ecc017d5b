#pragma once

#include <cctype>
#include <string>
#include <string_view>

// Texts read the way the player types what they say.

// In capitals, without apostrophes, which the input line does not let through (the room's
// "King's Guard" is KINGS GUARD).
inline std::string asTyped(std::string_view text) {
    std::string typed;
    for (const char c : text) {
        if (c != '\'') typed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return typed;
}

// Whether `words` stand in `text` as whole words, both read as typed.
inline bool standsIn(std::string_view text, std::string_view words) {
    const std::string typed = asTyped(text);
    const std::string wanted = asTyped(words);
    const auto isLetter = [&](std::size_t at) {
        return std::isalpha(static_cast<unsigned char>(typed[at])) != 0;
    };
    for (std::size_t at = typed.find(wanted); at != std::string::npos;
         at = typed.find(wanted, at + 1)) {
        const std::size_t after = at + wanted.size();
        if ((at == 0 || !isLetter(at - 1)) && (after == typed.size() || !isLetter(after))) {
            return true;
        }
    }
    return false;
}
