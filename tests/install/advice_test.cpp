// The failure advice shown on the install page: its paragraphs, their order
// and the rights paragraph chosen by the process's real rights. As root the
// cases of a user without administrator rights run again in a copy of this
// program under an unprivileged user id.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "driver/driver.h"
#include "install/install.h"

#include "tests/support/advice_paragraphs.h"
#include "tests/support/test_support.h"

namespace {

const int longest_message = 511;

struct advice_case {
    const char *name;
    int admin;
    int av_hint;
    const char *message;  // null: a message of the longest length error_text holds
};

const advice_case advice_cases[] = {
    {"AdminCoreFile", 1, 0, "Unable to create directory \"/tmp/ide/hardware/mirubo/cores/\"."},
    {"AdminTool", 1, 1, "Unable to write file \"hardware/tools/avr/bin/mirubo.exe\"."},
    {"AdminNoMessage", 1, 1, ""},
    {"AdminLongest", 1, 1, nullptr},
    {"UserCoreFile", 0, 0, "Unable to create directory \"/tmp/ide/hardware/mirubo/cores/\"."},
    {"UserJar", 0, 1, "Unable to write changes to \"lib/pde.jar\", replacing object \"processing/app/Base.class\"."},
    {"UserNoMessage", 0, 0, ""},
    {"UserLongest", 0, 1, nullptr},
};

std::string message_of(const advice_case &c)
{
    if (c.message)
        return c.message;
    std::string text;
    // A message with a percent sign, so a stray format would show.
    while ((int)text.size() < longest_message)
        text += "Unable to write file \"libraries/ks0108/ks0108_Mirubo++.h\" 100% ";
    text.resize(longest_message);
    return text;
}

std::string expected_advice(const advice_case &c)
{
    std::string text = message_of(c);
    text += c.admin ? admin_paragraph : user_paragraph;
    text += running_paragraph;
    if (c.av_hint)
        text += anti_virus_paragraph;
    return text;
}

// Runs one test of this program as user 65534 from a copy placed where that
// user can reach it; returns the exit status and fills `output`.
int run_unprivileged(const std::string &test_name, std::string &output)
{
    return test_support::run_test_in_copy("install_advice_tests", test_name, true, &output);
}

void PrintTo(const advice_case &c, std::ostream *os) { *os << c.name; }

class FailureAdvice : public ::testing::TestWithParam<advice_case> {};

TEST_P(FailureAdvice, ComposesParagraphsInOrder)
{
    const advice_case &c = GetParam();
    if (c.admin != is_admin()) {
        if (c.admin || geteuid() != 0)
            GTEST_SKIP() << "case " << c.name << " needs administrator rights " << (c.admin ? "" : "absent")
                         << "; this process has " << (is_admin() ? "them" : "none");
        std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                           "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string output;
        int status = run_unprivileged(name, output);
        EXPECT_EQ(0, status) << "as user 65534:\n" << output;
        EXPECT_NE(std::string::npos, output.find("[  PASSED  ] 1 test")) << "as user 65534:\n" << output;
        EXPECT_EQ(std::string::npos, output.find("SKIPPED")) << "as user 65534:\n" << output;
        return;
    }
    std::string message = message_of(c);
    set_error_text("%s", message.c_str());
    ASSERT_EQ(message, error_text) << "set-up: error_text";
    av_hint = c.av_hint;
    std::string wanted = expected_advice(c);
    const char *got = failure_advice();
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(advice_text, got) << "returns advice_text itself";
    EXPECT_EQ(wanted, std::string(got)) << "case " << c.name << ", admin " << c.admin << ", av_hint " << c.av_hint
                                        << ", message \"" << message << "\"";
    EXPECT_LE(strlen(got), 1023u);
    // Composed anew each time, never appended to the last advice.
    EXPECT_EQ(wanted, std::string(failure_advice()));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailureAdvice, ::testing::ValuesIn(advice_cases),
                         [](const ::testing::TestParamInfo<advice_case> &info) { return std::string(info.param.name); });

// The longest message error_text can hold, with all three paragraphs, still
// fits within the advice's 1023 characters: nothing of it is cut.
TEST(FailureAdviceLength, LongestMessageWithAllParagraphsIsWhole)
{
    std::string message(longest_message, 'm');
    set_error_text("%s", message.c_str());
    av_hint = 1;
    size_t rights = is_admin() ? strlen(admin_paragraph) : strlen(user_paragraph);
    size_t want = longest_message + rights + strlen(running_paragraph) + strlen(anti_virus_paragraph);
    EXPECT_EQ(want, strlen(failure_advice()));
    EXPECT_LE(want, 1023u);
    std::string got = advice_text;
    EXPECT_EQ(0u, got.find(message));
    EXPECT_EQ(got.size() - strlen(anti_virus_paragraph), got.rfind(anti_virus_paragraph));
}

}  // namespace
