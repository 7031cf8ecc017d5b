// A seeded fuzz of whole games on the scripted console. A driver answers every wait of the
// game as it comes: at a key wait it presses random keys of every kind, in the input line
// it types a command line (walks to rooms with something to answer, the commands of the
// room, examining and taking items, help, inventory, the quest in some games, garbage),
// with random capitals, noise keys, typing mistakes taken back with Backspace and clock
// jumps of up to hours. Every line must reach the command routine exactly as typed and
// every game must end with status 0; between them the games must show every screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "exits_support.h"
#include "game/session.h"
#include "game_runner.h"
#include "scripted_console.h"
#include "world/characters.h"
#include "world/game_state.h"
#include "world/interaction.h"
#include "world/items.h"
#include "world/objects.h"

namespace {

using console::Key;

constexpr std::uint32_t kSeed = 7031;
constexpr int kGames = 60;
constexpr int kQuestEvery = 15;    // every 15th game follows the quest to the win
constexpr int kLinesPerGame = 60;  // then the player quits

struct Totals {
    int lines = 0;          // lines checked at the command routine
    int cutByGameOver = 0;  // lines the end of the time cut short
    int keyWaits = 0;
    int clockJumps = 0;
    std::set<std::string> screens;
    std::vector<std::string> mismatches;
};

// Keys that add nothing to a command line (nor end it).
const Key kNoise[] = {
    Key::Digit0,       Key::Digit7,     Key::Minus,        Key::Equals,    Key::LeftBracket,
    Key::Comma,        Key::Period,     Key::Slash,        Key::Semicolon, Key::Apostrophe,
    Key::Grave,        Key::Backslash,  Key::Tab,          Key::Escape,    Key::Up,
    Key::Down,         Key::Left,       Key::Right,        Key::Home,      Key::End,
    Key::PageUp,       Key::PageDown,   Key::Insert,       Key::Delete,    Key::F1,
    Key::F10,          Key::F12,        Key::Keypad0,      Key::Keypad5,   Key::Keypad9,
    Key::KeypadPeriod, Key::KeypadPlus, Key::KeypadDivide, Key::Pause,     Key::Menu,
    Key::NumLock,      Key::CapsLock,   Key::ScrollLock,   Key::LeftAlt,   Key::RightCtrl,
};

class FuzzConsole : public console::ScriptedConsole {
  public:
    FuzzConsole(std::uint32_t seed, bool quest, Totals& totals)
        : random_(seed), totals_(totals), quest_(quest) {
        if (quest) {
            // The five quest treasures in turn, then the portal.
            int room = 1;
            for (const auto& item : world::items::itemTable()) {
                if (!item.quest) continue;
                walk(room, item.pickupRoom);
                planned_.push_back("take " + std::string(item.noun));
                room = item.pickupRoom;
            }
            walk(room, 355);
            planned_.push_back("use treasures");
        }
    }

    // The state of the game played on this console, which the checks read.
    void watch(const world::GameState& state) { state_ = &state; }

    void waitForKey() override {
        observe();
        ++totals_.keyWaits;
        classify();
        if (scriptDone()) pressAnyKeys();
        ScriptedConsole::waitForKey();
    }

    // A quiet prompt waits here for the next key; the next line is typed then.
    void waitForKeyEvent(double clock) override {
        observe();
        if (scriptDone() && !expected_) typeLine();
        ScriptedConsole::waitForKeyEvent(clock);
    }

  protected:
    void sleepUntil(double millis) override {
        observe();
        if (scriptDone() && !expected_) typeLine();
        ScriptedConsole::sleepUntil(millis);
    }

  private:
    unsigned pick(std::size_t n) { return static_cast<unsigned>(random_() % n); }
    bool chance(int percent) { return pick(100) < static_cast<unsigned>(percent); }

    void walk(int from, int to) {
        for (char letter : ways::waysFrom(from).routeTo(to)) planned_.push_back({letter});
    }

    // Checks the line typed last once the input line has taken its Enter: the command
    // routine has it now, normalised, in the game state.
    void observe() {
        if (!expected_) return;
        if (row(1).find("Game Over") != std::string::npos) {
            ++totals_.cutByGameOver;
            expected_.reset();
            return;
        }
        // The line is the command's once the input line has taken its key events and the
        // next prompt has emptied the queue of what was left.
        if (!scriptDone() || pendingEvents() != 0) return;
        ++totals_.lines;
        if (state_->command != *expected_ && totals_.mismatches.size() < 10) {
            totals_.mismatches.push_back("typed \"" + *expected_ +
                                         "\", the command routine got \"" + state_->command + "\"");
        }
        expected_.reset();
    }

    // What the key wait shows.
    void classify() {
        // The story pages carry the game's title under two blank rows; before them, the
        // title screen.
        if (row(3).starts_with("__Vault Beneath Quarrow's Dusk")) {
            storySeen_ = true;
            return totals_.screens.insert("story page"), void();
        }
        if (!storySeen_) return totals_.screens.insert("title"), void();
        // A panel under a banner line: the win, the end of the time, an item or an
        // interaction.
        const std::string top = row(1);
        const std::size_t last = top.find_last_not_of('_');
        if (top.starts_with("__") && last != std::string::npos) {
            const std::string title = top.substr(2, last - 1);
            if (title == "Game Over" || title == "Congratulations!") {
                return totals_.screens.insert(title), void();
            }
            for (const auto& item : world::items::itemTable()) {
                if (item.panelTitle == title) return totals_.screens.insert("item panel"), void();
            }
            return totals_.screens.insert("interaction panel"), void();
        }
        for (int r = 1; r <= console::kRows; ++r) {
            const std::string text = row(r);
            if (text == "INVENTORY...") return totals_.screens.insert("inventory"), void();
            if (text.find("Basic Controls") != std::string::npos) {
                return totals_.screens.insert("help"), void();
            }
            if (text.find("Thank you for playing") != std::string::npos) {
                return totals_.screens.insert("farewell"), void();
            }
        }
        totals_.screens.insert("other: " + top);
    }

    // A key wait: one random key of any kind (a modifier or lock key alone does not end
    // the wait, and the next wait brings another).
    void pressAnyKeys() {
        const int kind = static_cast<int>(pick(4));
        const Key key = kind == 0   ? console::letterKey(static_cast<char>('a' + pick(26)))
                        : kind == 1 ? kNoise[pick(std::size(kNoise))]
                        : kind == 2 ? Key::Enter
                                    : static_cast<Key>(pick(static_cast<int>(Key::Menu) + 1));
        tap(key);
    }

    // The command of the next line.
    std::string nextCommand() {
        if (!planned_.empty()) {
            std::string c = planned_.front();
            planned_.pop_front();
            return c;
        }
        const int room = state_->room;
        const unsigned kind = pick(100);
        if (kind < 25) {
            // Walk to a room whose objects or beings answer something.
            const auto table =
                pick(2) ? world::objects::objectTable() : world::characters::characterTable();
            const world::InteractionEntry& entry = table[pick(table.size())];
            walk(room, entry.room);
            planned_.push_back(std::string(entry.command));
            return nextCommand();
        }
        if (kind < 45) {
            // Whatever answers in this room.
            std::vector<std::string_view> here;
            for (const auto table :
                 {world::objects::objectTable(), world::characters::characterTable()}) {
                for (const auto& e : table) {
                    if (e.room == room) here.push_back(e.command);
                }
            }
            if (!here.empty()) return std::string(here[pick(here.size())]);
        }
        if (kind < 55) return std::string(1, "NESW"[pick(4)]);
        if (kind < 65) {
            const auto& item = world::items::itemTable()[pick(world::items::itemTable().size())];
            return (pick(2) ? "EXAMINE " : "TAKE ") + std::string(item.noun);
        }
        if (kind < 72) return pick(2) ? "HELP" : "H";
        if (kind < 79) return pick(2) ? "INVENTORY" : "I";
        // Garbage: letters and blanks.
        std::string garbage;
        for (unsigned n = pick(30); n > 0; --n) garbage += chance(15) ? ' ' : char('A' + pick(26));
        return garbage;
    }

    // Types a line, keeps the command that the routine must receive, and ends it with Enter.
    void typeLine() {
        ++lines_;
        if (!quest_ && chance(4)) {
            // Up to three and a half hours pass at once.
            advance(60.0 * (1 + pick(210)));
            ++totals_.clockJumps;
        }
        const bool last = lines_ > (quest_ ? 8 * kLinesPerGame : kLinesPerGame);
        std::string command = last ? "quit" : nextCommand();
        if (!last && !quest_ && chance(1)) command = "end";
        std::string line;  // what the input line holds, key by key
        auto letter = [&](char c, bool withCtrlOrAlt) {
            const bool capital = chance(50);
            const Key modifier =
                withCtrlOrAlt ? (chance(50) ? Key::LeftAlt : Key::LeftCtrl) : Key::LeftShift;
            if (capital || withCtrlOrAlt) press(modifier);
            tap(console::letterKey(c));
            if (capital || withCtrlOrAlt) release(modifier);
            line += static_cast<char>(c & ~0x20);
        };
        for (unsigned n = pick(3); n > 0; --n) tap(Key::Space), line += ' ';
        for (const char c : command) {
            if (chance(5)) tap(kNoise[pick(std::size(kNoise))]);
            if (chance(4)) {
                // A slip of the finger, taken back (Ctrl+J would be Enter).
                const char slip = static_cast<char>('a' + pick(26));
                letter(slip, slip != 'j' && chance(30));
                tap(Key::Backspace);
                line.pop_back();
            }
            if (c == ' ') {
                tap(Key::Space);
                line += ' ';
            } else {
                letter(static_cast<char>(c | 0x20), false);
            }
        }
        for (unsigned n = pick(3); n > 0; --n) tap(Key::Space), line += ' ';
        if (!quest_ && chance(3)) {
            // Backspace on an empty line does nothing.
            for (std::size_t n = line.size() + 2; n > 0; --n) tap(Key::Backspace);
            line.clear();
        }
        press(chance(20) ? Key::KeypadEnter : Key::Enter);
        // The routine gets the line without the blanks at its ends (the letters are
        // capitals already).
        const std::size_t first = line.find_first_not_of(' ');
        expected_ = first == std::string::npos
                        ? std::string()
                        : line.substr(first, line.find_last_not_of(' ') - first + 1);
    }

    std::mt19937 random_;
    Totals& totals_;
    std::deque<std::string> planned_;
    std::optional<std::string> expected_;
    bool quest_;  // the game follows the quest: no clock jumps, no quitting
    const world::GameState* state_ = nullptr;
    bool storySeen_ = false;
    int lines_ = 0;
};

TEST(GameFuzz, EveryLineReachesTheCommandRoutineAndEveryGameEndsWithStatusZero) {
    const auto started = std::chrono::steady_clock::now();
    Totals totals;
    int ended = 0;
    for (int game = 0; game < kGames; ++game) {
        FuzzConsole console(kSeed + static_cast<std::uint32_t>(game), game % kQuestEvery == 0,
                            totals);
        game::Session session(console);
        console.watch(session.state);
        const GameRun run = runScripted(session);
        EXPECT_TRUE(run.ended && run.status == 0 && !run.closeRequest)
            << "game " << game << ": ended " << run.ended << ", status " << run.status;
        ended += run.ended && run.status == 0;
    }
    EXPECT_EQ(ended, kGames);
    EXPECT_TRUE(totals.mismatches.empty()) << totals.mismatches.front();
    const std::set<std::string> everyScreen = {"title",     "story page", "help",
                                               "inventory", "item panel", "interaction panel",
                                               "farewell",  "Game Over",  "Congratulations!"};
    for (const std::string& screen : everyScreen) {
        EXPECT_TRUE(totals.screens.contains(screen)) << "no game showed the " << screen;
    }
    for (const std::string& screen : totals.screens) {
        EXPECT_TRUE(everyScreen.contains(screen)) << "a key wait on an unknown screen: " << screen;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    std::printf(
        "game fuzz: %d games (seed %u), %d lines checked, %d cut short by the end of "
        "the time, %d key waits, %d clock jumps, %lld ms\n",
        kGames, kSeed, totals.lines, totals.cutByGameOver, totals.keyWaits, totals.clockJumps,
        static_cast<long long>(ms));
}

}  // namespace
