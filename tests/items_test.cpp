/*
 * Tests the item rules: the inventory listing reached through game::commandChain, item panels from
 * examineItem, treasure pickup through takeTreasure, and the win check and win screen. Each
 * fixture test starts in room 1 holding the lantern and sword. command() sets the command text and
 * queues its typed characters the way the shell leaves them. scriptLeavingKey() then scripts Shift
 * and X, so scriptDone and pendingChars can prove that a key wait threw the queued characters away
 * and ended on X, not Shift. The last test checks that each treasure room's hint line is tied to
 * that treasure's flag.
 */
#include "world/items.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/command.h"
#include "game/pages.h"
#include "game_fixture.h"
#include "world/page_lines.h"
#include "world/rooms.h"

namespace {

using console::Key;
using world::items::itemTable;

class ItemsTest : public GameFixture {
  protected:
    // Room 1 with only the lantern and sword is the state that the start-of-game inventory test
    // expects.
    ItemsTest() {
        session.state.room = 1;
        session.state.take(world::Item::Lantern);
        session.state.take(world::Item::Sword);
    }

    // Sets the command as the shell hands it over, with its characters still queued.
    void command(std::string_view text) {
        session.state.command = text;
        // The newline stands for Enter; these characters are queued before any screen appears, so
        // a wait that consumed them would end with no scripted key used.
        console.typeNow(std::string(text) + "\n");
    }

    // The key that leaves a screen: Shift alone first, which must not end the wait.
    void scriptLeavingKey() {
        console.tap(Key::LeftShift);
        console.press(Key::X);
    }

    bool screenBlank() const {
        // Every row must be empty, so a console with no rows at all also counts as blank.
        for (const std::string& row : console.rows()) {
            if (!row.empty()) return false;
        }
        return true;
    }

    const world::items::ItemRecord& item(std::string_view noun) {
        // Linear search by exact noun; an unknown noun throws and fails the test.
        for (const auto& record : itemTable()) {
            if (record.noun == noun) return record;
        }
        throw std::logic_error("no such item");
    }
};

TEST_F(ItemsTest, InventoryAtTheStartListsLanternAndSword) {
    // The four words are separate commands that all give the same panel; each pass queues its own
    // characters and key again.
    for (std::string_view word : {"INVENTORY", "INV", "ITEMS", "I"}) {
        SCOPED_TRACE(word);
        command(word);
        scriptLeavingKey();
        game::commandChain(session);
        EXPECT_EQ(console.row(1), "INVENTORY...");
        EXPECT_EQ(console.row(2), "");
        EXPECT_EQ(console.row(3), " An old dented tin lantern to vanquish the darkness.");
        EXPECT_EQ(console.row(4), " Crafted out of only the finest steel in the region.");
        EXPECT_EQ(console.row(5), "");
        EXPECT_EQ(console.row(6), "PRESS ANY KEY...");
        EXPECT_EQ(console.row(7), "");
        // The queued command was thrown away and the wait took the X, not the Shift.
        EXPECT_TRUE(console.scriptDone());
        EXPECT_EQ(console.pendingChars(), 0u);
    }
}

TEST_F(ItemsTest, InventoryWithEveryItemFillsRowsThreeToFourteen) {
    for (const auto& record : itemTable()) session.state.take(record.item);
    command("I");
    scriptLeavingKey();
    game::commandChain(session);
    // Inventory lines go on row 3 plus the record's table position, so the rows follow table
    // order.
    for (std::size_t i = 0; i < itemTable().size(); ++i) {
        EXPECT_EQ(console.row(3 + static_cast<int>(i)), itemTable()[i].inventoryLine);
    }
    EXPECT_EQ(console.row(14), " The Gauntlet of Dominion.");
    EXPECT_EQ(console.row(15), "");
    // One blank row and the prompt follow the last line, so the prompt row moves with the item
    // count: row 6 with two items, row 16 with every item.
    EXPECT_EQ(console.row(16), "PRESS ANY KEY...");
    EXPECT_TRUE(console.scriptDone());
}

TEST_F(ItemsTest, InventoryKeepsTableOrderWhateverThePickupOrder) {
    // The treasures are taken in reverse table order (gauntlet, shield, shard), each in its own
    // room, to show that pickup order does not change the listing.
    session.state.room = 710;
    session.state.command = "TAKE GAUNTLET";
    world::items::takeTreasure(session.out, session.state);
    session.state.room = 642;
    session.state.command = "TAKE SHIELD";
    world::items::takeTreasure(session.out, session.state);
    session.state.room = 71;
    session.state.command = "TAKE SHARD";
    world::items::takeTreasure(session.out, session.state);

    command("INVENTORY");
    scriptLeavingKey();
    game::commandChain(session);
    // Table order gives lantern, sword, shard, shield, gauntlet on rows 3 to 7, a blank row 8, and
    // the prompt on row 9.
    EXPECT_EQ(console.row(3), " An old dented tin lantern to vanquish the darkness.");
    EXPECT_EQ(console.row(4), " Crafted out of only the finest steel in the region.");
    EXPECT_EQ(console.row(5), " The Shard of Eternal Light.");
    EXPECT_EQ(console.row(6), " The Shield of Eternity.");
    EXPECT_EQ(console.row(7), " The Gauntlet of Dominion.");
    EXPECT_EQ(console.row(8), "");
    EXPECT_EQ(console.row(9), "PRESS ANY KEY...");
}

TEST_F(ItemsTest, OtherCommandsShowNoInventory) {
    // With nothing scripted, a key wait would throw: these must neither print nor wait.
    for (std::string_view text : {"", "INVENTORY LIST", "I I", "INVENTORYS"}) {
        SCOPED_TRACE(text);
        session.state.command = text;
        // These commands show that the inventory words match only as the whole command: a suffix,
        // a repeat or an extra word shows nothing.
        game::commandChain(session);
        EXPECT_TRUE(screenBlank());
    }
}

TEST_F(ItemsTest, ExamineShowsThePanelOfACarriedItem) {
    for (const auto& record : itemTable()) session.state.take(record.item);
    for (const auto& record : itemTable()) {
        SCOPED_TRACE(record.noun);
        // The panel must replace this stale text: row 1 must hold the banner and the row after the
        // panel must be empty.
        console.print("left over from the turn before");
        command("EXAMINE " + std::string(record.noun));
        scriptLeavingKey();
        world::items::examineItem(session.out, session.state);
        EXPECT_EQ(console.row(1), world::bannerLine(record.panelTitle));
        // The banner pads the title with underscores to 79 characters, as winBanner does.
        EXPECT_EQ(console.row(1).size(), 79u);
        int row = 2;
        for (std::string_view line : record.panelLines) EXPECT_EQ(console.row(row++), line);
        EXPECT_EQ(console.row(row), "");
        EXPECT_TRUE(console.scriptDone());
        EXPECT_EQ(console.pendingChars(), 0u);
    }
}

TEST_F(ItemsTest, LanternAndSwordPanelsEndOnRowsSevenAndEight) {
    command("EXAMINE LANTERN");
    // A single Enter ends the wait here; the sword panel then overwrites the lantern panel.
    console.tap(Key::Enter);
    world::items::examineItem(session.out, session.state);
    // The lantern's lines fill rows 2 to 7 (six lines) and the sword's fill rows 2 to 8 (seven).
    EXPECT_NE(console.row(7), "");
    EXPECT_EQ(console.row(8), "");

    command("EXAMINE SWORD");
    console.tap(Key::Enter);
    world::items::examineItem(session.out, session.state);
    EXPECT_NE(console.row(8), "");
    EXPECT_EQ(console.row(9), "");
}

TEST_F(ItemsTest, ExamineOfAnItemNotCarriedOrMisspeltDoesNothing) {
    // The shard and gauntlet are not carried. The other texts are not exact "EXAMINE <noun>"
    // matches: a double space, a plural, a missing or extra word, or a leading letter.
    for (std::string_view text :
         {"EXAMINE SHARD", "EXAMINE GAUNTLET", "EXAMINE  SWORD", "EXAMINE SWORDS", "EXAMINE",
          "EXAMINE SWORD NOW", "SWORD", "TAKE SWORD", "XEXAMINE SWORD"}) {
        SCOPED_TRACE(text);
        session.state.command = text;
        world::items::examineItem(session.out, session.state);
        world::items::takeTreasure(session.out, session.state);
        EXPECT_TRUE(screenBlank());
    }
    // takeTreasure also ran on every text in room 1 and took nothing.
    EXPECT_EQ(session.state.has(world::Item::Shard), 0);
}

// Every treasure: its take command, its room, and a room next to it where it is not.
struct TakeCase {
    std::string_view command;
    int room;
    // A room beside the treasure's room; for the mirror it is 555, which also shows a mirror hint
    // line, yet the take must fail there.
    int otherRoom;
    world::Item flag;
    // The exact text expected on the cursor's row after a successful take.
    std::string_view message;
};

constexpr std::array<TakeCase, 10> kTakeCases{{
    {"TAKE SHARD", 71, 70, world::Item::Shard, "-You have taken 'The Shard of Eternal Light'."},
    {"TAKE RELIC", 126, 124, world::Item::Relic, "-You have taken 'The Pelmarosse Relic'."},
    {"TAKE CROWN", 186, 185, world::Item::Crown, "-You have taken 'The Zoravantine Crown'."},
    {"TAKE DULK", 248, 249, world::Item::Dulk, "-You have taken 'The Fangspire of Dulk'."},
    {"TAKE TEAR", 298, 297, world::Item::Tear, "-You have taken 'The Ashen Tear'."},
    {"TAKE HEART", 392, 393, world::Item::Heart, "-You have taken 'The Crystal Heart'."},
    {"TAKE CHALICE", 468, 466, world::Item::Chalice, "-You have taken 'The Ember Chalice'."},
    {"TAKE MIRROR", 506, 555, world::Item::Mirror, "-You have taken 'The Obsidian Mirror'."},
    {"TAKE SHIELD", 642, 641, world::Item::Shield, "-You have taken 'The Shield of Eternity'."},
    {"TAKE GAUNTLET", 710, 709, world::Item::Gauntlet,
     "-You have taken 'The Gauntlet of Dominion'."},
}};

TEST_F(ItemsTest, EachTreasureIsTakenOnlyInItsRoomAndOnlyOnce) {
    for (const TakeCase& c : kTakeCases) {
        SCOPED_TRACE(c.command);
        // Resetting to a default state keeps a flag set in an earlier case from carrying over; the
        // two starting items are then given back.
        session.state = {};
        session.state.take(world::Item::Lantern);
        session.state.take(world::Item::Sword);
        session.state.command = c.command;

        // Elsewhere, and with a further word, nothing happens.
        console.clear();
        session.state.room = c.otherRoom;
        world::items::takeTreasure(session.out, session.state);
        session.state.room = c.room;
        // The right room with a trailing word must still fail, because the match is exact.
        session.state.command = std::string(c.command) + " NOW";
        world::items::takeTreasure(session.out, session.state);
        EXPECT_TRUE(screenBlank());
        EXPECT_FALSE(session.state.has(c.flag));

        // In its room: the flag, and the message where the input line left the cursor.
        // ...printed over the main screen, which stays as it is.
        session.state.command = c.command;
        console.locate(4, 1);
        console.print("maze strip");
        console.locate(3, 1);
        // With the cursor parked on row 3, the message lands on row 3 and row 4 stays untouched.
        world::items::takeTreasure(session.out, session.state);
        EXPECT_TRUE(session.state.has(c.flag));
        EXPECT_EQ(console.row(3), c.message);
        EXPECT_EQ(console.row(4), "maze strip");
        // After the message, the cursor sits at the start of the next row.
        EXPECT_EQ(console.cursorRow(), 4);
        EXPECT_EQ(console.cursorCol(), 1);
        for (const auto& record : itemTable()) {
            // Every other record with a pickup room must stay unset: one take command sets exactly
            // one flag.
            if (record.item != c.flag && record.pickupRoom != 0) {
                EXPECT_FALSE(session.state.has(record.item)) << record.noun;
            }
        }

        // A second time: nothing more.
        console.clear();
        console.locate(3, 1);
        // Once the flag is set, the same command in the same room prints nothing and keeps the
        // flag.
        world::items::takeTreasure(session.out, session.state);
        EXPECT_TRUE(screenBlank());
        EXPECT_TRUE(session.state.has(c.flag));
    }
}

TEST_F(ItemsTest, StartingItemsCannotBeTaken) {
    for (std::string_view text : {"TAKE LANTERN", "TAKE SWORD"}) {
        session.state.command = text;
        world::items::takeTreasure(session.out, session.state);
    }
    EXPECT_TRUE(screenBlank());
}

// These five are the quest treasures that the win check needs; the other tests never require the
// remaining treasures.
constexpr std::array<world::Item, 5> kQuestFlags{world::Item::Shard, world::Item::Relic,
                                                 world::Item::Crown, world::Item::Dulk,
                                                 world::Item::Tear};

std::string winBanner() {
    // "__Congratulations!" has 18 characters; 61 underscores bring it to 79.
    return "__Congratulations!" + std::string(61, '_');
}

TEST_F(ItemsTest, BothWinningTextsWinInThePortalRoomWithTheFiveQuestTreasures) {
    for (std::string_view text : {"USE FIVE TREASURES", "USE TREASURES"}) {
        SCOPED_TRACE(text);
        // A fresh console and session keep this pass's queue and screen apart from the fixture's
        // and from the other winning text.
        console::ScriptedConsole fresh;
        game::Session session(fresh);
        session.state.room = 355;
        for (auto flag : kQuestFlags) session.state.take(flag);
        session.state.command = text;
        fresh.typeNow(std::string(text) + "\n");
        // One key more ends the program; the command's own characters satisfy the win
        // screen's wait, so no further key is needed before the prompt.
        fresh.tap(Key::LeftShift);
        fresh.press(Key::Q);
        int status = -1;
        // Winning ends the program by throwing ProgramEnded, so commandChain returning at all is a
        // failure.
        try {
            game::commandChain(session);
            ADD_FAILURE() << "the winning command returned";
        } catch (const console::ProgramEnded& end) {
            status = end.status;
            EXPECT_FALSE(end.closeRequest);
        }
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(fresh.scriptDone());
        EXPECT_EQ(fresh.row(1), winBanner());
        EXPECT_EQ(fresh.row(18), " Thank you for playing. -Vault Beneath Quarrow's Dusk-");
        EXPECT_EQ(fresh.row(30), "Press any key to continue");
    }
}

TEST_F(ItemsTest, WinningCommandDoesNothingWithoutAllFiveQuestTreasures) {
    // Each pass holds every item except one quest flag, including all the non-quest treasures, and
    // must still not win.
    for (std::size_t missing = 0; missing < kQuestFlags.size(); ++missing) {
        world::GameState state;
        for (const auto& record : itemTable()) {
            if (record.item != kQuestFlags[missing]) state.take(record.item);
        }
        state.room = 355;
        for (std::string_view text : {"USE FIVE TREASURES", "USE TREASURES"}) {
            state.command = text;
            EXPECT_FALSE(world::items::wins(state)) << text << ", missing " << missing;
        }
    }
}

TEST_F(ItemsTest, WinningCommandDoesNothingOutsideThePortalRoom) {
    world::GameState state;
    for (const auto& record : itemTable()) state.take(record.item);
    // Rooms 354 and 356 sit beside the portal room; the others are far from it.
    for (int room : {354, 356, 1, 386, 718}) {
        state.room = room;
        for (std::string_view text : {"USE FIVE TREASURES", "USE TREASURES"}) {
            state.command = text;
            EXPECT_FALSE(world::items::wins(state)) << text << " in room " << room;
        }
    }
    state.room = 355;
    // In the right room, near-misses of the text fail: a missing word, a double space, an extra
    // word, a singular.
    for (std::string_view text :
         {"USE", "USE FIVE  TREASURES", "USE TREASURES NOW", "USE TREASURE"}) {
        state.command = text;
        EXPECT_FALSE(world::items::wins(state)) << text;
    }
}

TEST_F(ItemsTest, WinScreenRows) {
    // The queued command satisfies the win screen's first wait and the Enter ends the program, so
    // winScreen throws instead of returning.
    console.typeNow("USE TREASURES\n");
    console.tap(Key::Enter);
    EXPECT_THROW(game::winScreen(session), console::ProgramEnded);

    const std::vector<std::string> rows = console.rows();
    EXPECT_EQ(rows[0], winBanner());
    // Prose blocks of fixed widths, each line with its one leading blank, empty rows
    // between the blocks.
    const std::array<std::size_t, 30> widths{0, 0, 69, 72, 77, 70, 78, 69, 0, 79, 77, 70, 53, 0};
    for (int i : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12}) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows[i].size(), widths[i]);
        EXPECT_EQ(rows[i][0], ' ');
        EXPECT_NE(rows[i][1], ' ');
    }
    for (int i : {1, 8, 13, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28})
        EXPECT_EQ(rows[i], "") << i + 1;
    // The last prose sentence wraps at 79 columns, leaving " Dusk!" alone on the next row.
    EXPECT_TRUE(rows[14].ends_with(" Quarrow's"));
    EXPECT_LE(rows[14].size(), 79u);
    EXPECT_EQ(rows[15], " Dusk!");
    EXPECT_EQ(rows[17], " Thank you for playing. -Vault Beneath Quarrow's Dusk-");
    // The credit line names the makers of the game.
    EXPECT_TRUE(rows[19].starts_with(" ") && rows[19].size() > 1 && rows[19][1] != ' ');
    EXPECT_EQ(rows[29], "Press any key to continue");
}

// Each treasure's room shows its hint line under the treasure's own flag, so that taking
// it there makes the line go; room 555 carries a second line of the mirror.
TEST(TreasureRooms, HintLinesFollowTheirTreasuresFlags) {
    // roomRecord returns a pointer, null for a room number with no record.
    auto find = [](int number) { return world::rooms::roomRecord(number); };
    for (const auto& record : itemTable()) {
        // Items with no pickup room have no treasure room to check.
        if (record.pickupRoom == 0) continue;
        SCOPED_TRACE(record.noun);
        const auto* room = find(record.pickupRoom);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->hintItem, record.item);
        EXPECT_FALSE(room->treasureHint.empty());
    }
    const auto* echo = find(555);
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->hintItem, world::Item::Mirror);
    // Room 555 carries its own mirror line, distinct from the one in the mirror's room, 506.
    EXPECT_NE(echo->treasureHint, find(506)->treasureHint);
}

}  // namespace
