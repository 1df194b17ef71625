#pragma once

#include <gtest/gtest.h>

namespace nTest {

/// Runs `body` in a new process, for what the library does only once in its life. The test runs there from its start.
template <class Body>
void inFreshProcess(Body body)
{
    const auto run = [&body] {
        body();
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result.total_part_count(); ++i) {
            std::cerr << result.GetTestPartResult(i) << std::endl;
        }
        std::_Exit(result.Failed() ? 2 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

} // namespace nTest
