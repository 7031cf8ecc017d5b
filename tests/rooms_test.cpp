// The room table as the turn loop shows it: each kind of record laid out on the main
// screen with its banner, text, rule and hint.

#include "world/rooms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/turn_loop.h"
#include "game_fixture.h"
#include "world/game_state.h"

namespace {

using world::Item;
using world::rooms::RoomRecord;
using world::rooms::roomRecord;

class RoomOnScreen : public GameFixture {};

// Where each kind of record lands on the main screen from row 19: the banner of its area,
// its text lines, the rule line right after them, the treasure's hint line only while that
// treasure has not been taken, and the row where the prompt follows.
TEST_F(RoomOnScreen, BannerTextRuleHintAndPromptRows) {
    struct Case {
        int room;
        std::optional<Item> taken;  // carried before the room is shown
        std::size_t bannerWidth;
        std::size_t ruleWidth;
        const char* hintWords;  // what the hint line names, or nullptr when none shows
    };
    const Case cases[] = {
        // The village: full-width banner, and a full-width rule in its first ten rooms.
        {1, {}, 80, 80, nullptr},
        {6, {}, 80, 80, nullptr},
        {10, {}, 80, 80, nullptr},
        {11, {}, 80, 79, nullptr},
        // The cave and the temple, the Shard's room before and after it is taken.
        {47, {}, 80, 79, nullptr},
        {71, {}, 80, 79, "Shard"},
        {71, Item::Shard, 80, 79, nullptr},
        {89, {}, 80, 79, nullptr},
        {112, {}, 80, 79, nullptr},
        // The cemetery and the Relic.
        {113, {}, 79, 79, nullptr},
        {142, {}, 79, 79, nullptr},
        {158, {}, 79, 79, nullptr},
        {126, {}, 79, 79, "Pelmarosse Relic"},
        {126, Item::Relic, 79, 79, nullptr},
        // The castle and the tower, with the Crown and the Fangspire.
        {176, {}, 79, 79, nullptr},
        {186, {}, 79, 79, "King's Crown"},
        {186, Item::Crown, 79, 79, nullptr},
        {243, {}, 79, 79, nullptr},
        {248, {}, 79, 79, "Fangspire of Dulk"},
        {248, Item::Dulk, 79, 79, nullptr},
        // Maze level one: the Tear, and the portal room, which has no hint of its own.
        {293, {}, 79, 79, nullptr},
        {298, {}, 79, 79, "Ashen Tear"},
        {298, Item::Tear, 79, 79, nullptr},
        {355, {}, 79, 79, nullptr},
        {355, Item::Tear, 79, 79, nullptr},
        {360, {}, 79, 79, nullptr},
        // Level two: another treasure leaves the Heart's hint in place.
        {386, {}, 79, 79, nullptr},
        {392, {}, 79, 79, "Crystal Heart"},
        {392, Item::Chalice, 79, 79, "Crystal Heart"},
        {392, Item::Heart, 79, 79, nullptr},
        {468, {}, 79, 79, "Ember Chalice"},
        {468, Item::Chalice, 79, 79, nullptr},
        {485, {}, 79, 79, nullptr},
        // Levels three to five: room 555 echoes the Mirror of room 506.
        {496, {}, 79, 79, nullptr},
        {506, {}, 79, 79, "Obsidian Mirror"},
        {506, Item::Mirror, 79, 79, nullptr},
        {555, {}, 79, 79, "Obsidian Mirror"},
        {555, Item::Shield, 79, 79, "Obsidian Mirror"},
        {555, Item::Mirror, 79, 79, nullptr},
        {642, {}, 79, 79, "Shield of Eternity"},
        {642, Item::Shield, 79, 79, nullptr},
        {710, {}, 79, 79, "Gauntlet of Dominion"},
        {710, Item::Gauntlet, 79, 79, nullptr},
        {718, {}, 79, 79, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << (c.taken ? ", taken" : ""));
        session.state = {};
        session.state.room = c.room;
        if (c.taken) session.state.take(*c.taken);
        console.clear();
        console.locate(19, 1);
        game::showRoom(session);

        const RoomRecord& record = *roomRecord(c.room);
        const int ruleRow = 20 + static_cast<int>(record.lineCount());
        EXPECT_EQ(console.row(18), "");
        EXPECT_EQ(console.row(19).size(), c.bannerWidth);
        EXPECT_TRUE(console.row(19).starts_with("__"));
        for (int row = 20; row < ruleRow; ++row) {
            EXPECT_EQ(console.row(row), record.lines[static_cast<std::size_t>(row - 20)]);
        }
        EXPECT_EQ(console.row(ruleRow), std::string(c.ruleWidth, '_'));
        const int promptRow = ruleRow + (c.hintWords != nullptr ? 2 : 1);
        if (c.hintWords != nullptr) {
            EXPECT_EQ(console.row(ruleRow + 1), record.treasureHint);
            EXPECT_EQ(console.row(ruleRow + 1)[0], '-');
            EXPECT_NE(console.row(ruleRow + 1).find(c.hintWords), std::string::npos);
        }
        EXPECT_EQ(console.row(promptRow), "");
        EXPECT_EQ(console.cursorRow(), promptRow);
        EXPECT_EQ(console.cursorCol(), 1);
    }
}

TEST_F(RoomOnScreen, BannerTitlesByArea) {
    struct Case {
        int room;
        const char* title;
    };
    const Case cases[] = {
        {1, "Village of Kelvorin"},
        {46, "Village of Kelvorin"},
        {47, "Cazzamek Cave"},
        {112, "Temple of Solace"},
        {113, "The Cemetery"},
        {221, "The King's Castle"},
        {253, "The Tower"},
        {385, "The Quindrelt"},
        {386, "The Quindrelt_: Level Two"},
        {556, "The Quindrelt_: Level Three"},
        {557, "The Quindrelt_: Level Four"},
        {718, "The Quindrelt_: Level Five"},
    };
    for (const Case& c : cases) {
        console.clear();
        session.state.room = c.room;
        game::showRoom(session);
        const std::string prefix = std::string("__") + c.title + "_";
        EXPECT_EQ(console.row(1).substr(0, prefix.size()), prefix) << c.room;
        EXPECT_EQ(console.row(1).find_first_not_of('_', prefix.size()), std::string::npos)
            << c.room;
    }
}

// Level four's corridors all look alike: once the Shield is taken, its room shows exactly
// what every other room of the level shows.
TEST_F(RoomOnScreen, LevelFourRoomsAreIndistinguishable) {
    auto shown = [this](int room, std::optional<Item> taken = {}) {
        session.state = {};
        session.state.room = room;
        if (taken) session.state.take(*taken);
        console.clear();
        console.locate(19, 1);
        game::showRoom(session);
        std::vector<std::string> rows;
        for (int r = 19; r <= 29; ++r) rows.push_back(console.row(r));
        return rows;
    };
    const std::vector<std::string> first = shown(557);
    for (int room = 558; room <= 684; ++room) {
        EXPECT_EQ(shown(room, Item::Shield), first) << room;
    }
    EXPECT_NE(shown(556), first);
    EXPECT_NE(shown(685), first);
}

}  // namespace
