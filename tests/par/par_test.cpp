/*
 * Registers one test, Par.Placeholder, whose empty body passes because it asserts nothing.
 */
#include <gtest/gtest.h>
#include "par.h"
TEST(Par, Placeholder) {}
