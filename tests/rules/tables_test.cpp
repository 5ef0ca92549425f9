#include <gtest/gtest.h>
#include "tables.h"
TEST(Tables, Builds) { EXPECT_EQ(tavvy::CellOf(2, 1), 6); }
