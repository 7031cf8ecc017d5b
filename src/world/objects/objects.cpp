#include "world/objects.h"

#include "objects/object_table.h"
#include "objects/table_checks.h"

namespace world::objects {

namespace {

using tables::CommandForm;

// Each part of the table answers only in the rooms of its own areas.
static_assert(tables::roomsWithin(kVillageCaveTempleObjects, 1, 112));
static_assert(tables::roomsWithin(kCemeteryCastleTowerObjects, 113, 253));
static_assert(tables::roomsWithin(kMazeObjects, 254, 556));

// Commands the player can type and no other group of the command chain answers, titles
// and panels of the right shape, rooms in ascending order.
static_assert(tables::entriesOk(kObjectTable, kObjectTableLines, 556));
// A command shows at most one panel of this table.
static_assert(tables::keysUnique(kObjectTable, {}));

// 134 things in 87 rooms; panels of one to five lines, none of them longer.
static_assert(kVillageCaveTempleObjects.size() == 39);
static_assert(kCemeteryCastleTowerObjects.size() == 44);
static_assert(kMazeObjects.size() == 51);
static_assert(kObjectTable.size() == 134);
static_assert(tables::roomCount(kObjectTable) == 87);
static_assert(tables::panelsOfSize(kObjectTable, 1) == 43);
static_assert(tables::panelsOfSize(kObjectTable, 2) == 71);
static_assert(tables::panelsOfSize(kObjectTable, 3) == 15);
static_assert(tables::panelsOfSize(kObjectTable, 4) == 4);
static_assert(tables::panelsOfSize(kObjectTable, 5) == 1);

// The verbs of the things: mostly looking, a little reading, taking and opening, and five
// bare topics.
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Examine) == 96);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Read) == 8);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Take) == 6);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Open) == 5);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Sleep) == 5);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::SleepInBed) == 1);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Eat) == 2);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Search) == 2);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Pray) == 1);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Observe) == 1);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Touch) == 1);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Use) == 1);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::TalkTo) == 0);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::ListenTo) == 0);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::DrinkFrom) == 0);
static_assert(tables::commandsOfForm(kObjectTable, CommandForm::Bare) == 5);

}  // namespace

std::span<const InteractionEntry> objectTable() {
    return kObjectTable;
}

}  // namespace world::objects
