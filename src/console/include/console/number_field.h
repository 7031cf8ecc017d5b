#pragma once

#include <string>

namespace console {

// A number in a field of the given width: rounded to a whole number (halves away from
// zero), right-aligned with blanks, "-" directly before the digits of a negative value
// (also when it rounds to 0), and "%" in front of a field that had to grow.
std::string numberField(double value, int width);

}  // namespace console
