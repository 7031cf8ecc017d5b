#pragma once

#include <string>
#include <string_view>

namespace shell {

// "__" + title + "_" up to the given width.
std::string bannerLine(std::string_view title, int width = 79);
// A row of underscores.
std::string ruleLine(int width = 79);

// The key wait: throws away the characters already typed, then waits for one key press
// that types something and takes it. Shift, Ctrl, Alt and the lock keys do not end it.
void waitKey();

}  // namespace shell
