// One walk over every table of the world, checking the shape rules of its texts: the room
// records, the item panels and the interaction entries of objects and beings; and that the
// player can find, in the words the screen shows, every thing and being that answers.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "panel_support.h"
#include "room_text.h"
#include "typed_words.h"
#include "world/areas.h"
#include "world/characters.h"
#include "world/command_words.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "world/rooms.h"
#include "world/text_rules.h"

namespace {

using world::rooms::RoomRecord;

bool levelFour(int room) {
    return room >= 557 && room <= 684;
}

// A command whose thing or being the player has no way to learn the name of.
struct UnfoundName {
    int room;
    std::string_view command;
    std::string_view name;
    bool operator==(const UnfoundName&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UnfoundName& u) {
    return out << "room " << u.room << ": " << u.command << " acts on " << u.name
               << ", which neither the room's text nor a panel found there names";
}

// The player finds what a command with a verb acts on when its name stands as whole words in
// the room's text, or in the panel of another entry of the same room that the player has
// found so: the dresser's panel names the clothes. Topics and verbs alone have no name to
// find; a topic is named by the reply before it in its conversation.
std::vector<UnfoundName> unfoundNames(std::span<const world::InteractionEntry> entries,
                                      const std::function<std::string(int)>& roomText) {
    std::map<int, std::vector<const world::InteractionEntry*>> byRoom;
    for (const world::InteractionEntry& entry : entries) {
        if (!world::words::nameActedOn(entry.command).empty()) byRoom[entry.room].push_back(&entry);
    }
    std::vector<UnfoundName> unfound;
    for (const auto& [room, named] : byRoom) {
        const std::string text = roomText(room);
        std::vector<bool> found(named.size());
        for (bool more = true; more;) {
            more = false;
            for (std::size_t i = 0; i < named.size(); ++i) {
                if (found[i]) continue;
                const std::string_view name = world::words::nameActedOn(named[i]->command);
                bool seen = standsIn(text, name);
                for (std::size_t j = 0; !seen && j < named.size(); ++j) {
                    seen = j != i && found[j] && panels::namesWords(*named[j], name);
                }
                if (seen) found[i] = more = true;
            }
        }
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (!found[i]) {
                unfound.push_back(
                    {room, named[i]->command, world::words::nameActedOn(named[i]->command)});
            }
        }
    }
    return unfound;
}

// A room's description as one text: each line after the first begins with its blank, so the
// lines end to end keep a name that runs over the end of a line whole.
std::string descriptionOf(int room) {
    std::string text;
    if (const RoomRecord* record = world::rooms::roomRecord(room)) {
        for (std::string_view line : record->lines) text += line;
    }
    return text;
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

// The player learns what answers from the words on the screen: every command with a verb
// acts on a thing or being that its room's text, or a panel found there, names as the
// command does.
TEST(WorldData, WhatACommandActsOnIsNamedWhereThePlayerCanReadIt) {
    std::vector<world::InteractionEntry> entries;
    for (const auto table : {world::objects::objectTable(), world::characters::characterTable()})
        entries.insert(entries.end(), table.begin(), table.end());
    for (const UnfoundName& unfound : unfoundNames(entries, descriptionOf)) {
        ADD_FAILURE() << unfound;
    }
}

// The finding rule on a small world of its own: what counts as naming a thing and what does
// not.
TEST(WorldData, FindingANameTakesWholeWordsInTheRoomOrInAPanelFoundThere) {
    const std::map<int, std::string> rooms = {
        {1, "   Cogs scatter as an Automaton Guardian bursts from the litter."},
        {2, "   A King's Guard bars the way."},
        {3, "   Plain beds of straw lie on the floor of the bedroom."},
        {4, "   A plain dresser stands by the wall."},
        {5, "   A heap of rags lies in the corner."},
        {6, "   Webs hang from the ceiling."},
    };
    const world::InteractionEntry entries[] = {
        {1, "EXAMINE AUTOMATION GUARDIAN", "Guardian", {{" A machine."}}},
        {2, "TALK TO KINGS GUARD", "Guard", {{" He says nothing."}}},
        {3, "EXAMINE BED", "Bed", {{" A bed of straw."}}},
        // The clothes lie in the dresser, and the shirt among the clothes: found in turn,
        // whatever the order of the entries.
        {4, "TAKE SHIRT", "Dresser", {{" A plain shirt."}}},
        {4, "OPEN DRESSER", "Dresser", {{" Inside lie clothes, neatly folded."}}},
        {4, "EXAMINE CLOTHES", "Dresser", {{"", " A shirt and a pair of trousers."}}},
        // A panel tells only once its own entry is found, and never of itself.
        {5, "EXAMINE COCOON", "Cocoon", {{" A cocoon, and the husk of a moth."}}},
        {5, "EXAMINE HUSK", "Husk", {{" Dry and light."}}},
        // Topics and verbs alone name nothing to find.
        {6, "HAZIMYRA", "Hermit", {{" The witch."}}},
        {6, "SLEEP", "Webs", {{" Not here."}}},
        {6, "LISTEN TO SPIDER", "Webs", {{" Nothing stirs."}}},
    };
    const auto roomText = [&](int room) { return rooms.at(room); };
    const std::vector<UnfoundName> expected = {
        {1, "EXAMINE AUTOMATION GUARDIAN", "AUTOMATION GUARDIAN"},
        {3, "EXAMINE BED", "BED"},
        {5, "EXAMINE COCOON", "COCOON"},
        {5, "EXAMINE HUSK", "HUSK"},
        {6, "LISTEN TO SPIDER", "SPIDER"},
    };
    EXPECT_EQ(unfoundNames(entries, roomText), expected);
}
