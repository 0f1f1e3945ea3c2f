#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Quandrel::Testing {

/// How many times the running test has run before in this process, for a test that leans on what the game keeps for as long
/// as it runs (the runs that a font has shaped, the models read ahead): its texts and names can then be new to the process
/// however often, and in whatever order, the tests run.
inline int Reruns() {
    static std::map<std::string, int> runs;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return runs[std::string(test.test_suite_name()) + '.' + test.name()]++;
}

} // namespace Quandrel::Testing
