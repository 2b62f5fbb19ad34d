// Paths between the system's code page, in which the program holds them,
// and UTF-8, in which libzip and the toolkit take and give them: on Windows
// a real conversion through the system's tables (a listed name comes back
// through platform_entry_name, which may end it in '/' and so needs a byte
// of room for one). The cases are for Western
// European (code page 1252), Wine's and most Western systems' own.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <ostream>
#include <string>

namespace {

struct path_case {
    const char *label;
    std::string from;
    size_t room;
    int ok;
    std::string to;  // "" when refused
};

void PrintTo(const path_case &c, std::ostream *os) { *os << c.label; }

class CodePage1252 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (GetACP() != 1252)
            GTEST_SKIP() << "the system's code page is " << GetACP() << ", these cases are for 1252";
    }
};

const std::string max_path_name(259, 'a');

// Narrow (1252) to UTF-8.
const path_case to_utf8_cases[] = {
    {"ascii", "C:\\Users\\user\\arduino-0022\\lib\\pde.jar", platform_utf8_path_size, 1,
     "C:\\Users\\user\\arduino-0022\\lib\\pde.jar"},
    {"u_umlaut", "C:\\Users\\J\xfcrgen\\arduino-0022", platform_utf8_path_size, 1,
     "C:\\Users\\J\xc3\xbcrgen\\arduino-0022"},
    {"euro_sign_three_bytes", "C:\\\x80", platform_utf8_path_size, 1, "C:\\\xe2\x82\xac"},
    {"exactly_fits", "J\xfcrgen", 8, 1, "J\xc3\xbcrgen"},
    {"one_byte_short", "J\xfcrgen", 7, 0, ""},
    {"longest_path", max_path_name, platform_utf8_path_size, 1, max_path_name},
    {"longer_than_a_path", std::string(261, 'a'), platform_utf8_path_size, 0, ""},
};

// A UTF-8 name as the toolkit lists it, to narrow (1252). None of these
// names exists, so a refused one has no short name to fall back on.
const path_case to_narrow_cases[] = {
    {"ascii", "C:\\Users\\user\\sketchbook", 260, 1, "C:\\Users\\user\\sketchbook"},
    {"u_umlaut", "C:\\Users\\J\xc3\xbcrgen", 260, 1, "C:\\Users\\J\xfcrgen"},
    {"euro_sign", "\xe2\x82\xac", 260, 1, "\x80"},
    // No place in 1252: refused, not turned into '?' or a look-alike that
    // names another folder.
    {"greek_alpha_has_no_place", "C:\\\xce\xb1", 260, 0, ""},
    {"a_macron_not_best_fitted_to_a", "C:\\\xc4\x81", 260, 0, ""},
    {"cyrillic_name", "\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0", 260, 0, ""},
    {"invalid_utf8", "C:\\\xff\xfe", 260, 0, ""},
    {"exactly_fits", "J\xc3\xbcrgen", 8, 1, "J\xfcrgen"},
    {"one_byte_short", "J\xc3\xbcrgen", 7, 0, ""},
};

class ToUtf8 : public CodePage1252, public ::testing::WithParamInterface<path_case> {};
class ToNarrow : public CodePage1252, public ::testing::WithParamInterface<path_case> {};

TEST_P(ToUtf8, ConvertsOrRefusesWhole)
{
    const path_case &c = GetParam();
    char buffer[platform_utf8_path_size];
    memset(buffer, 'x', sizeof buffer);
    ASSERT_LE(c.room, sizeof buffer);
    EXPECT_EQ(c.ok, platform_utf8_path(c.from.c_str(), buffer, c.room));
    EXPECT_EQ(c.to, std::string(buffer));
}

TEST_P(ToNarrow, ConvertsOrRefusesWhole)
{
    const path_case &c = GetParam();
    char buffer[platform_utf8_path_size];
    memset(buffer, 'x', sizeof buffer);
    ASSERT_LE(c.room, sizeof buffer);
    EXPECT_EQ(c.ok, platform_entry_name("", c.from.c_str(), buffer, c.room));
    EXPECT_EQ(c.to, std::string(buffer));
}

INSTANTIATE_TEST_SUITE_P(Paths, ToUtf8, ::testing::ValuesIn(to_utf8_cases),
                         [](const ::testing::TestParamInfo<path_case> &info) { return info.param.label; });
INSTANTIATE_TEST_SUITE_P(Paths, ToNarrow, ::testing::ValuesIn(to_narrow_cases),
                         [](const ::testing::TestParamInfo<path_case> &info) { return info.param.label; });

// A letter with no place in the code page tells why, by name.
TEST_F(CodePage1252, RefusedLetterIsNamedAsOutsideTheCodePage)
{
    char buffer[260];
    SetLastError(0);
    EXPECT_EQ(0, platform_entry_name("", "C:\\\xce\xb1", buffer, sizeof buffer));
    EXPECT_EQ((unsigned long)ERROR_NO_UNICODE_TRANSLATION, platform_last_error());
    EXPECT_EQ(1, platform_last_error_is(PLATFORM_FAILURE_NAME_NOT_IN_CODE_PAGE));
}

// Every letter of the code page goes to UTF-8 and back unchanged.
TEST_F(CodePage1252, EveryLetterRoundTrips)
{
    for (int c = 0x20; c <= 0xff; c++) {
        if (c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d)
            continue;  // unassigned in 1252
        if (c == '\\')
            continue;  // a separator, which a listed name never holds
        char narrow[2] = {(char)c, 0}, utf8[8], back[4];
        ASSERT_EQ(1, platform_utf8_path(narrow, utf8, sizeof utf8)) << "byte " << c;
        ASSERT_EQ(1, platform_entry_name("", utf8, back, sizeof back)) << "byte " << c;
        EXPECT_EQ(std::string(narrow), std::string(back)) << "byte " << c;
    }
}

TEST(CodePagePath, NullAndNoRoomAreRefused)
{
    char buffer[8] = "keep";
    EXPECT_EQ(0, platform_utf8_path(nullptr, buffer, sizeof buffer));
    EXPECT_EQ(0, platform_entry_name("", "a", buffer, 0));
    EXPECT_STREQ("keep", buffer);
}

} // namespace
