/*
 * Starts the tests, setting the locale before any of them runs.
 */
#include <gtest/gtest.h>

#include "paramLocale.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  initialiserLocale();
  return RUN_ALL_TESTS();
}
