#include <gtest/gtest.h>
#include "common/number_text.h"
TEST(Placeholder, Builds) { SUCCEED(); }
