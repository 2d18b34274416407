// The API's tests run without setting the process's locale, as a caller of
// vrk2tov.h may: the API sets its own on the calling thread.

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
