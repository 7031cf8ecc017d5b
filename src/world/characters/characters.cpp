#include "world/characters.h"

#include "characters/cemetery_castle_tower_characters.h"
#include "characters/maze_characters.h"
#include "characters/village_cave_temple_characters.h"
#include "objects/object_table.h"
#include "objects/table_checks.h"

namespace world::characters {

namespace {

// The whole character table: the village, the cave and the temple, then the cemetery, the
// castle and the tower, then the maze down to the witch's throne room.
constexpr auto kCharacterTable =
    tables::joined(kVillageCaveTempleCharacters, kCemeteryCastleTowerCharacters, kMazeCharacters);
constexpr auto kCharacterLines = tables::joined(
    kVillageCaveTempleCharacterLines, kCemeteryCastleTowerCharacterLines, kMazeCharacterLines);

static_assert(tables::entriesOk(kCharacterTable, kCharacterLines, 718));
// A command answers with at most one panel: no key of this table stands twice, nor stands
// in the object table too.
static_assert(tables::keysUnique(objects::kObjectTable, kCharacterTable));

// 174 answers in 79 rooms: the weary adventurer of room 367 has a room to himself.
static_assert(kCharacterTable.size() == 174);
static_assert(tables::roomCount(kCharacterTable) == 79);

// What the beings are asked: 78 looks, 56 talks, 3 listens, two openings, a touch, a drink,
// and 33 bare words, the 32 conversation topics with the lookout window among them.
static_assert(tables::commandsOfForm(kCharacterTable, tables::CommandForm::Examine) == 78);
static_assert(tables::commandsOfForm(kCharacterTable, tables::CommandForm::TalkTo) == 56);
static_assert(tables::commandsOfForm(kCharacterTable, tables::CommandForm::ListenTo) == 3);
static_assert(tables::commandsOfForm(kCharacterTable, tables::CommandForm::Open) == 2);
static_assert(tables::commandsOfForm(kCharacterTable, tables::CommandForm::Touch) == 1);
static_assert(tables::commandsOfForm(kCharacterTable, tables::CommandForm::DrinkFrom) == 1);
static_assert(tables::commandsOfForm(kCharacterTable, tables::CommandForm::Bare) == 33);

}  // namespace

std::span<const InteractionEntry> characterTable() {
    return kCharacterTable;
}

}  // namespace world::characters
