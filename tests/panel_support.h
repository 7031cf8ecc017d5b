#pragma once

// What the tests of the interaction tables share: a console that keeps every panel a
// command shows, the panel as the player must see it, and lookups in both tables by room and
// command.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scripted_console.h"
#include "typed_words.h"
#include "world/areas.h"
#include "world/characters.h"
#include "world/command_words.h"
#include "world/interaction.h"
#include "world/objects.h"

namespace panels {

using Screen = std::vector<std::string>;

inline const Screen kBlankScreen(30, "");

// A scripted console that keeps a copy of the screen each time a wait for a key ends with
// a typed character, so that a test sees every panel of a command, not only the last one,
// and each panel once however many key events (releases, Shift) it sat through.
class RecordingConsole : public console::ScriptedConsole {
  public:
    void waitForKey() override {
        Screen shown = rows();
        ScriptedConsole::waitForKey();
        if (pendingChars() > 0) waits.push_back(std::move(shown));
    }
    std::vector<Screen> waits;
};

// The panel as the player must see it: the banner of the title on row 1, 79 wide, the
// lines from row 2, nothing else.
inline Screen panelScreen(const world::InteractionEntry& entry) {
    Screen s(30, "");
    s[0] = "__" + std::string(entry.title);
    s[0].append(79 - s[0].size(), '_');
    std::size_t row = 1;
    for (std::string_view line : entry.lines) s[row++] = std::string(line);
    return s;
}

// Both table walks of the command chain, objects first, for the command of the turn.
inline void walkBothTables(console::Console& out, const world::GameState& state) {
    world::answerTable(world::objects::objectTable(), out, state);
    world::answerTable(world::characters::characterTable(), out, state);
}

// Both table walks for `command` in `room`, as the command chain runs them right after the
// player typed it (in small letters, with Enter): those characters still wait in the
// character queue; Shift then goes down and up, and `key` is pressed. A panel's key wait
// drops the typed characters and ignores Shift, so only `key` can end it.
inline void answerJustTyped(console::ScriptedConsole& con, world::GameState& state, int room,
                            std::string_view command, console::Key key) {
    std::string typed(command);
    std::transform(typed.begin(), typed.end(), typed.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    con.typeNow(typed + "\n");
    ASSERT_GT(con.pendingChars(), 0u);
    con.press(console::Key::LeftShift);
    con.release(console::Key::LeftShift);
    con.press(key);
    state.room = room;
    state.command = command;
    walkBothTables(con, state);
}

// The entries of both tables with this key, objects first.
inline std::vector<const world::InteractionEntry*> entriesFor(int room, std::string_view cmd) {
    std::vector<const world::InteractionEntry*> found;
    for (auto table : {world::objects::objectTable(), world::characters::characterTable()}) {
        for (const world::InteractionEntry& e : table) {
            if (e.room == room && e.command == cmd) found.push_back(&e);
        }
    }
    return found;
}

// The entry of `table` with this key, or none.
inline const world::InteractionEntry* entryIn(std::span<const world::InteractionEntry> table,
                                              int room, std::string_view cmd) {
    for (const world::InteractionEntry& e : table) {
        if (e.room == room && e.command == cmd) return &e;
    }
    return nullptr;
}

// The entry of the object or the character table with this key; a test that names a key the
// table lacks stops with the key.
inline const world::InteractionEntry& entryOf(std::span<const world::InteractionEntry> table,
                                              int room, std::string_view cmd) {
    const world::InteractionEntry* e = entryIn(table, room, cmd);
    if (e == nullptr) {
        throw std::out_of_range("no entry for " + std::string(cmd) + " in room " +
                                std::to_string(room));
    }
    return *e;
}
inline const world::InteractionEntry& objectEntry(int room, std::string_view cmd) {
    return entryOf(world::objects::objectTable(), room, cmd);
}
inline const world::InteractionEntry& characterEntry(int room, std::string_view cmd) {
    return entryOf(world::characters::characterTable(), room, cmd);
}

// The entries of a table from the cemetery on: those of the cemetery, the castle, the tower
// and the maze. The tables stand in room order.
inline std::span<const world::InteractionEntry> entriesFromTheCemetery(
    std::span<const world::InteractionEntry> table) {
    const auto area = std::find_if(world::kAreas.begin(), world::kAreas.end(),
                                   [](const world::Area& a) { return a.title == "The Cemetery"; });
    if (area == world::kAreas.end()) throw std::logic_error("the world has no cemetery");
    const int cemetery = area->firstRoom;
    const auto first =
        std::find_if(table.begin(), table.end(),
                     [&](const world::InteractionEntry& e) { return e.room >= cemetery; });
    return table.subspan(static_cast<std::size_t>(first - table.begin()));
}

// Whether the command is a conversation topic: a bare word or phrase, neither one of the verbs
// that the things and beings answer with what it acts on, nor a verb alone.
inline bool isTopic(std::string_view cmd) {
    return world::words::nameActedOn(cmd).empty() &&
           !world::words::isOneOf(cmd, world::words::kVerbsAlone);
}

// Whether one line of the entry's panel holds `words` as whole words, in any case.
inline bool namesWords(const world::InteractionEntry& entry, std::string_view words) {
    for (std::string_view line : entry.lines) {
        if (standsIn(line, words)) return true;
    }
    return false;
}

// One link of a conversation: the reply to `reply` in `room` names the topic `topic` in
// `words`, so that the player can read it and type it there.
struct ChainLink {
    int room;
    std::string_view reply;  // the command whose panel names the topic
    std::string_view topic;  // the topic's command
    std::string_view words;  // how the reply names it, in small letters
};

// The reply stands once, names the topic's words on one of its lines, and the topic
// answers in the same room.
inline void expectLinkHolds(const ChainLink& link) {
    SCOPED_TRACE(std::string(link.reply) + " -> " + std::string(link.topic));
    const auto replies = entriesFor(link.room, link.reply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(namesWords(*replies[0], link.words));
    EXPECT_EQ(entriesFor(link.room, link.topic).size(), 1u);
}

}  // namespace panels
