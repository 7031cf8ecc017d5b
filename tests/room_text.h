#pragma once

#include <string>

#include "world/room_record.h"

// A room's description as one text, a line to a row, for comparing rooms with each other.
inline std::string descriptionText(const world::rooms::RoomRecord& room) {
    std::string text;
    for (std::size_t i = 0; i < room.lineCount(); ++i) text += std::string(room.lines[i]) + '\n';
    return text;
}
