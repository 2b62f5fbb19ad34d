// Recognition over a small payload of the test's own (fixture_payload/):
// releases are tried in payload order, the first that passes names the
// prefix (cut to 63 characters), an empty criteria entry passes every folder,
// and the locations entry is the one named exactly after the prefix.
#include "detect/detect.h"
#include "payload/payload.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct order_case {
    const char *label;
    const char *dirs; // subdirectories made in the folder, space separated
    std::string prefix;
    const char *key_value; // location_value("KEY"); null: none
};

// Shown by the test framework for a failing row.
void PrintTo(const order_case &c, std::ostream *os)
{
    *os << c.label;
}

const std::string long_release(63, 'L');

class FixtureOrder : public ::testing::TestWithParam<order_case> {};

TEST_P(FixtureOrder, FirstPassingReleaseWins)
{
    const order_case &row = GetParam();
    std::string root = test_support::make_scratch_dir("fixture");
    ASSERT_FALSE(root.empty());
    std::string dirs = row.dirs;
    for (size_t at = 0; at < dirs.size();) {
        size_t end = dirs.find(' ', at);
        if (end == std::string::npos)
            end = dirs.size();
        ASSERT_TRUE(test_support::make_dirs(root + "/" + dirs.substr(at, end - at)));
        at = end + 1;
    }
    EXPECT_EQ(recognise_folder((root + "/").c_str()), 1) << "row " << row.label;
    EXPECT_EQ(std::string(version_prefix()), row.prefix) << "row " << row.label << " with \"" << row.dirs << "\"";
    const char *v = location_value("KEY");
    EXPECT_EQ(std::string(v ? v : "(null)"), std::string(row.key_value ? row.key_value : "(null)"))
        << "row " << row.label;
    test_support::remove_tree(root);
}

INSTANTIATE_TEST_SUITE_P(Table, FixtureOrder,
    ::testing::Values(order_case{"first", "alpha", "AAAA", "alpha/"},
                      order_case{"first_of_two", "alpha beta gamma", "AAAA", "alpha/"},
                      order_case{"second", "beta gamma", "BBBB", "beta/"},
                      order_case{"long_name_cut_to_63", "gamma", long_release, nullptr},
                      order_case{"empty_criteria_pass_everything", "", "EMPTY", nullptr}),
    [](const ::testing::TestParamInfo<order_case> &i) { return std::string(i.param.label); });

TEST(FixtureCriteria, IndexOutOfRangeOrNotCriteriaFails)
{
    EXPECT_EQ(folder_meets_criteria("/", -1), 0);
    EXPECT_EQ(folder_meets_criteria("/", payload_count), 0);
    // An entry that is not criteria is still read as criteria text when asked
    // for by index; the readme holds no directive, so it passes.
    EXPECT_EQ(folder_meets_criteria("/nonexistent/", find_payload_entry("readme.txt")), 1);
    EXPECT_EQ(folder_meets_criteria("/nonexistent/", find_payload_entry("AAAA/WINDOWS/directory_criteria.txt")), 0);
}

} // namespace
