#include <gtest/gtest.h>

#include "engine/engine_state.h"
#include "engine/evaluate.h"

TEST(Smoke, Adds) {
  EXPECT_EQ(engine::EvaluateLine("1+2"), "3");
}
