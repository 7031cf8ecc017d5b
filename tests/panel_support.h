#pragma once

// What the tests of the interaction tables share: a console that keeps every panel a
// command shows, the panel as the player must see it, and lookups in both tables.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/scripted_console.h"
#include "world/characters/characters.h"
#include "world/objects/interaction.h"
#include "world/objects/objects.h"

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
inline void walkBothTables() {
    world::answerTable(world::objects::objectTable());
    world::answerTable(world::characters::characterTable());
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

inline std::string lowerCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace panels
