#include <gtest/gtest.h>

#include "console/screen.h"

TEST(Screen, StartsBlank) {
    console::Screen s;
    EXPECT_EQ(s.rowTrimmed(1), "");
}
