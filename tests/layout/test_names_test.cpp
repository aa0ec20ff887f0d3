// Every case of a parameterised suite is named by its suite's name generator: a bare index would
// say nothing of what the case checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

TEST(TestNames, EveryParameterisedCaseIsNamedInWords) {
  std::vector<std::string> unnamed;
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(t);
      if (!test.value_param()) continue;
      const std::string name = test.name();
      const std::string suffix = name.substr(name.rfind('/') + 1);
      if (std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isdigit(c); }))
        unnamed.push_back(std::string(suite.name()) + "." + name);
    }
  }
  EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
}

}  // namespace
