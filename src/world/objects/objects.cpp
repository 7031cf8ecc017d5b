#include "world/objects/objects.h"

#include "world/objects/table_checks.h"
#include "world/objects/village_cave_temple_objects.h"

namespace world::objects {

namespace {

// The whole object table so far: the village, the cave and the temple.
constexpr std::span<const InteractionEntry> kObjectTable{kVillageCaveTempleObjects};

static_assert(tables::entriesOk(kObjectTable, kVillageCaveTempleObjectLines, 112));
static_assert(tables::keysUnique(kObjectTable, {}));

}  // namespace

std::span<const InteractionEntry> objectTable() {
    return kObjectTable;
}

}  // namespace world::objects
