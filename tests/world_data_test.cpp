// One walk over every table of the world, checking the shape rules of its texts: the room
// records, the item panels and the interaction entries of objects and beings.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "room_text.h"
#include "world/areas.h"
#include "world/characters.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "world/rooms.h"
#include "world/text_rules.h"

namespace {

using world::rooms::RoomRecord;

bool levelFour(int room) {
    return room >= 557 && room <= 684;
}

}  // namespace

TEST(WorldData, EveryRoomHasAWellFormedRecordOfItsOwn) {
    std::map<std::string, int> firstRoomWithText;
    for (int n = 1; n <= world::kRoomCount; ++n) {
        const RoomRecord* room = world::rooms::roomRecord(n);
        ASSERT_NE(room, nullptr) << "room " << n << " has no record";
        SCOPED_TRACE("room " + std::to_string(n));
        EXPECT_EQ(room->number, n);
        EXPECT_TRUE(world::text::descriptionOk(*room));
        const auto [it, fresh] = firstRoomWithText.emplace(descriptionText(*room), n);
        if (!fresh) {
            EXPECT_TRUE(levelFour(n) && levelFour(it->second))
                << "shares its text with room " << it->second;
        }
    }
}

TEST(WorldData, TreasureHintLinesStandInTheElevenTreasureRooms) {
    const std::map<int, world::Item> hints = {
        {71, world::Item::Shard},    {126, world::Item::Relic},    {186, world::Item::Crown},
        {248, world::Item::Dulk},    {298, world::Item::Tear},     {392, world::Item::Heart},
        {468, world::Item::Chalice}, {506, world::Item::Mirror},   {555, world::Item::Mirror},
        {642, world::Item::Shield},  {710, world::Item::Gauntlet},
    };
    for (int n = 1; n <= world::kRoomCount; ++n) {
        const RoomRecord* room = world::rooms::roomRecord(n);
        if (room == nullptr) continue;  // reported by the walk above
        const auto hint = hints.find(n);
        if (hint == hints.end()) {
            EXPECT_TRUE(room->treasureHint.empty()) << n;
            EXPECT_FALSE(room->hintItem) << n;
            continue;
        }
        EXPECT_TRUE(world::text::treasureHintOk(room->treasureHint)) << n;
        EXPECT_EQ(room->hintItem, hint->second) << n;
    }
}

// The build checks each table on its own; here the two are walked together, as the command
// chain walks them.
TEST(WorldData, InteractionEntriesAnswerOnce) {
    const auto objects = world::objects::objectTable();
    const auto characters = world::characters::characterTable();
    std::set<std::pair<std::string_view, int>> keys;
    for (const auto* table : {&objects, &characters}) {
        const bool isObjects = table == &objects;
        for (const world::InteractionEntry& entry : *table) {
            SCOPED_TRACE(std::string(entry.command) + " in room " + std::to_string(entry.room));
            EXPECT_TRUE(keys.emplace(entry.command, entry.room).second) << "the key stands twice";
            // A thing's panel has one to five lines and no empty one; a being's may hold empty
            // lines between its paragraphs.
            if (isObjects) {
                EXPECT_LE(entry.lines.size(), 5u);
                for (std::string_view line : entry.lines) EXPECT_FALSE(line.empty());
            }
        }
    }
}
