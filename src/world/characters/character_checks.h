#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "world/objects/interaction.h"

// Compile-time checks over the whole character table: how many rooms its beings stand in and
// how many of its commands take each verb, so that a lost, doubled or misfiled entry stops
// the build.
namespace world::characters::checks {

// Two tables of the same kind joined in order, the second after the first.
template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> joined(const std::array<T, N>& first,
                                      const std::array<T, M>& second) {
    std::array<T, N + M> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = first[i];
    for (std::size_t i = 0; i < M; ++i) out[N + i] = second[i];
    return out;
}

// The number of different rooms in which the table answers.
constexpr std::size_t roomCount(std::span<const InteractionEntry> table) {
    std::size_t rooms = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        bool seenBefore = false;
        for (std::size_t j = 0; j < i; ++j)
            seenBefore = seenBefore || table[j].room == table[i].room;
        if (!seenBefore) ++rooms;
    }
    return rooms;
}

// The verbs that open the commands of the beings; a command that opens with none of them is a
// bare word or phrase, as the conversation topics are.
inline constexpr std::string_view kVerbs[] = {
    "EXAMINE ", "TALK TO ", "LISTEN TO ", "OPEN ", "TOUCH ", "DRINK FROM ",
};

constexpr bool opensWith(std::string_view command, std::string_view verb) {
    return command.starts_with(verb) && command.size() > verb.size();
}

// The number of commands that open with `verb`; with an empty `verb`, the number of bare
// commands, which open with none of the verbs.
constexpr std::size_t formCount(std::span<const InteractionEntry> table, std::string_view verb) {
    std::size_t count = 0;
    for (const InteractionEntry& e : table) {
        bool hasVerb = false;
        for (std::string_view v : kVerbs) hasVerb = hasVerb || opensWith(e.command, v);
        if (verb.empty() ? !hasVerb : opensWith(e.command, verb)) ++count;
    }
    return count;
}

}  // namespace world::characters::checks
