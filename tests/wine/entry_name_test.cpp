// The names the folder page opens a listed folder by, on Windows with the
// Western European code page (1252): a name the code page holds is itself;
// one with letters it lacks is its short name, plain ASCII, which opens the
// same folder.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

struct name_case {
    const char *label;
    const wchar_t *name;   // the folder's name
    const char *utf8;      // as the toolkit lists it
    bool short_name;       // reached through its short name
    const char *narrow;    // else: the name in code page 1252
};

const name_case cases[] = {
    {"ascii", L"arduino-0022", "arduino-0022/", false, "arduino-0022/"},
    {"western", L"J\u00fcrgen M\u00f6ller", "J\xc3\xbcrgen M\xc3\xb6ller/", false, "J\xfcrgen M\xf6ller/"},
    {"cyrillic", L"\u041f\u0440\u043e\u0435\u043a\u0442\u044b", "\xd0\x9f\xd1\x80\xd0\xbe\xd0\xb5\xd0\xba\xd1\x82\xd1\x8b/",
     true, nullptr},
    {"cyrillic_short", L"\u041f\u0440", "\xd0\x9f\xd1\x80/", true, nullptr},
    {"mixed_with_a_dot", L"arduino \u0444\u0430\u0439\u043b.0022", "arduino \xd1\x84\xd0\xb0\xd0\xb9\xd0\xbb.0022/",
     true, nullptr},
};

class EntryName : public testing::TestWithParam<name_case> {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        dir_wide = std::wstring(temp) + L"corvexa-entry-names\\";
        CreateDirectoryW(dir_wide.c_str(), NULL);
        char narrow[MAX_PATH];
        ASSERT_GT(WideCharToMultiByte(CP_ACP, 0, dir_wide.c_str(), -1, narrow, MAX_PATH, NULL, NULL), 0);
        dir = narrow;
        for (char &c : dir)
            if (c == '\\')
                c = '/';
        folder = dir_wide + GetParam().name;
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), NULL) || GetLastError() == ERROR_ALREADY_EXISTS);
        ASSERT_TRUE(CreateDirectoryW((folder + L"\\lib").c_str(), NULL) || GetLastError() == ERROR_ALREADY_EXISTS);
    }
    void TearDown() override
    {
        RemoveDirectoryW((folder + L"\\lib").c_str());
        RemoveDirectoryW(folder.c_str());
        RemoveDirectoryW(dir_wide.c_str());
    }
    std::wstring dir_wide, folder;
    std::string dir;   // narrow, '/' separators, final '/'
};

TEST_P(EntryName, OpensTheListedFolder)
{
    const name_case &c = GetParam();
    if (GetACP() != 1252)
        GTEST_SKIP() << "the code page is " << GetACP() << "; these cases are for 1252 (Wine takes it from the locale)";
    char name[260];
    ASSERT_EQ(1, platform_entry_name(dir.c_str(), c.utf8, name, sizeof name)) << c.label;
    std::string got = name;
    if (c.short_name) {
        for (unsigned char ch : got)
            EXPECT_LT(ch, 0x80) << c.label << ": the short name " << got << " is not plain ASCII";
        EXPECT_NE(std::string::npos, got.find('~')) << c.label << ": " << got;
    } else {
        EXPECT_EQ(c.narrow, got) << c.label;
    }
    ASSERT_FALSE(got.empty());
    EXPECT_EQ('/', got.back()) << c.label << ": the final '/' is kept";
    // The same folder, by that name: its subfolder is there.
    EXPECT_EQ(1, platform_path_is_directory((dir + got + "lib").c_str())) << c.label << ": " << dir + got;
}

INSTANTIATE_TEST_SUITE_P(Names, EntryName, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<name_case> &info) { return std::string(info.param.label); });

// A name that is no UTF-8 at all is refused, not passed on as it came.
TEST(EntryNameRefused, NotUtf8)
{
    char name[260];
    EXPECT_EQ(0, platform_entry_name("C:/", "\xff\xfe/", name, sizeof name));
    EXPECT_STREQ("", name);
}

}  // namespace
