// The arguments the program hands its 64-bit helper: each quoted so that
// the C runtime splits the command line back into the same texts, whatever
// quotes, blanks and backslashes they hold (Windows only; the split is the
// runtime's rule as the command line's own splitter implements it).
#include "cli/cli.h"
#include "platform/win32_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct quote_case {
    const char *name;
    const char *arg;
};

class ArgumentQuote : public testing::TestWithParam<quote_case> {};

TEST_P(ArgumentQuote, SplitsBackIntoTheSameText)
{
    const quote_case &c = GetParam();
    char line[256] = "\"C:\\temp\\helper.exe\" store";
    ASSERT_EQ(1, win32_append_argument(line, sizeof line, c.arg));
    ASSERT_EQ(1, win32_append_argument(line, sizeof line, "after"));
    char storage[512];
    char *argv[8];
    ASSERT_EQ(4, cli_split_command_line(line, argv, 8, storage, sizeof storage)) << line;
    EXPECT_STREQ(argv[2], c.arg) << "command line: " << line;
    EXPECT_STREQ(argv[3], "after") << "command line: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ArgumentQuote,
    testing::Values(quote_case{"empty", ""}, quote_case{"plain", "store"},
                    quote_case{"hardware_id", "USB\\Class_02&SubClass_02&Prot_01"},
                    quote_case{"path_with_blanks", "C:\\Documents and Settings\\x y\\cdc_acm_class.inf"},
                    quote_case{"quote_inside", "a\"b"}, quote_case{"backslash_before_quote", "a\\\"b"},
                    quote_case{"two_backslashes_before_quote", "a\\\\\"b"}, quote_case{"ends_in_backslash", "dir\\"},
                    quote_case{"ends_in_two_backslashes", "dir\\\\"}, quote_case{"only_a_quote", "\""}),
    [](const testing::TestParamInfo<quote_case> &info) { return std::string(info.param.name); });

TEST(ArgumentQuoteRoom, TooLittleRoomFails)
{
    char line[16] = "helper";
    EXPECT_EQ(0, win32_append_argument(line, sizeof line, "a much longer argument"));
    char fits[16] = "helper";
    EXPECT_EQ(1, win32_append_argument(fits, sizeof fits, "abc"));
    EXPECT_STREQ(fits, "helper \"abc\"");
}

}  // namespace
