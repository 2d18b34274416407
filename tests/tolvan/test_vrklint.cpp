// Test vrklint.cpp, the checker as its users run it.
#include <gtest/gtest.h>
