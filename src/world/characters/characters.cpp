#include "world/characters/characters.h"

#include "world/characters/village_cave_temple_characters.h"
#include "world/objects/table_checks.h"
#include "world/objects/village_cave_temple_objects.h"

namespace world::characters {

namespace {

// The whole character table so far: the village, the cave and the temple.
constexpr std::span<const InteractionEntry> kCharacterTable{kVillageCaveTempleCharacters};

static_assert(tables::entriesOk(kCharacterTable, kVillageCaveTempleCharacterLines, 112));
// A command answers with at most one panel: no key of this table stands twice, nor stands
// in the object table too.
static_assert(tables::keysUnique(objects::kVillageCaveTempleObjects, kCharacterTable));

}  // namespace

std::span<const InteractionEntry> characterTable() {
    return kCharacterTable;
}

}  // namespace world::characters
