// The system's texts as the wizard shows them: Windows ends each one with
// CR LF and may break lines with CR LF, which the toolkit would draw as
// "^M"; and the names handed to libzip, which the host passes unchanged.
#include "platform/platform.h"
#include "platform/shared.h"

#include <gtest/gtest.h>

#include <string.h>

#include <ostream>
#include <string>

namespace {

struct tidy_case {
    const char *label;
    const char *text;
    const char *shown;
};

const tidy_case tidy_cases[] = {
    {"windows_line_end", "Access is denied.\r\n", "Access is denied."},
    {"inner_line_break", "The data is invalid.\r\nTry again.\r\n", "The data is invalid.\nTry again."},
    {"blank_before_end", "The file exists. \r\n", "The file exists."},
    {"several_line_ends", "Text.\r\n\r\n", "Text."},
    {"lone_cr", "A\rB", "AB"},
    {"no_line_end", "The parameter is incorrect.", "The parameter is incorrect."},
    {"only_line_end", "\r\n", ""},
    {"empty", "", ""},
    {"leading_blank_kept", " indented\r\n", " indented"},
};

void PrintTo(const tidy_case &c, std::ostream *os) { *os << c.label; }

class TidySystemText : public ::testing::TestWithParam<tidy_case> {};

TEST_P(TidySystemText, ShowsWithoutCarriageReturnsOrFinalLineEnd)
{
    char buffer[128];
    strcpy(buffer, GetParam().text);
    size_t n = tidy_system_text(buffer);
    EXPECT_STREQ(GetParam().shown, buffer);
    EXPECT_EQ(strlen(GetParam().shown), n);
}

INSTANTIATE_TEST_SUITE_P(Texts, TidySystemText, ::testing::ValuesIn(tidy_cases),
                         [](const ::testing::TestParamInfo<tidy_case> &info) { return info.param.label; });

TEST(TidySystemText, NullIsNothing)
{
    EXPECT_EQ(0u, tidy_system_text(nullptr));
}

struct zip_path_case {
    const char *label;
    std::string path;
    size_t room;
    int ok;
};

const zip_path_case zip_path_cases[] = {
    {"ascii", "/home/user/arduino-0022/lib/pde.jar", platform_utf8_path_size, 1},
    {"utf8_letters", "/home/J\xc3\xbcrgen/arduino-0022/lib/pde.jar", platform_utf8_path_size, 1},
    {"exactly_fits", std::string(9, 'a'), 10, 1},
    {"one_too_long", std::string(10, 'a'), 10, 0},
};

void PrintTo(const zip_path_case &c, std::ostream *os) { *os << c.label; }

class ZipPath : public ::testing::TestWithParam<zip_path_case> {};

// The host's names are libzip's names: copied as they are, or refused
// whole when they do not fit.
TEST_P(ZipPath, CopiesOnTheHost)
{
    const zip_path_case &c = GetParam();
    char buffer[platform_utf8_path_size];
    memset(buffer, 'x', sizeof buffer);
    ASSERT_LE(c.room, sizeof buffer);
    EXPECT_EQ(c.ok, platform_utf8_path(c.path.c_str(), buffer, c.room));
    EXPECT_EQ(c.ok ? c.path : std::string(), std::string(buffer));
}

INSTANTIATE_TEST_SUITE_P(Paths, ZipPath, ::testing::ValuesIn(zip_path_cases),
                         [](const ::testing::TestParamInfo<zip_path_case> &info) { return info.param.label; });

} // namespace
