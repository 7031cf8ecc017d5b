/*
 * Rounds a number to an integer and right-aligns it in width columns; text wider than width comes
 * back whole, prefixed with '%'.
 */
#include "console/number_field.h"

#include <cmath>

namespace console {

std::string numberField(double value, int width) {
    const double whole = std::round(std::fabs(value));
    std::string text = std::to_string(static_cast<long long>(whole));
    if (value < 0) text.insert(text.begin(), '-');
    if (static_cast<int>(text.size()) > width) return "%" + text;
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace console
