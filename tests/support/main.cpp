#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A child starts afresh, as it must on Windows.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
