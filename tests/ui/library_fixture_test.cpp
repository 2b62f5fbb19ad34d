// The library page over a small payload of its own: a description longer
// than the page shows, one with a zero byte inside, and a library with
// neither picture nor description.
#include "payload/payload.h"
#include "ui/ui.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Browser.H>
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

#include <string>

namespace {

class LibraryFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { build_wizard(); }

    static std::string text_shown() { return library_text_box->label() ? library_text_box->label() : ""; }
    static std::string name_shown() { return library_name_box->label() ? library_name_box->label() : ""; }
};

TEST_F(LibraryFixture, ListsTheFixtureLibraries)
{
    ASSERT_EQ(library_list->nitems(), 3);
    EXPECT_STREQ(library_list->text(1), "Long");
    EXPECT_STREQ(library_list->text(2), "Zeroed");
    EXPECT_STREQ(library_list->text(3), "Bare");
}

struct DescriptionCase {
    const char *library;
    size_t shown; // bytes of the description entry that the page shows
};

class DescriptionCut : public LibraryFixture, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(DescriptionCut, ShowsTheFirstBytesOnly)
{
    const DescriptionCase &c = GetParam();
    int line = library_line(c.library);
    ASSERT_GT(line, 0) << c.library;
    show_library(line - 1);
    std::string entry = test_support::payload_entry_bytes(("libraries/" + std::string(c.library) + ".txt").c_str());
    std::string want = entry.substr(0, c.shown);
    EXPECT_EQ(name_shown(), c.library);
    EXPECT_EQ(text_shown(), want) << c.library << ": entry of " << entry.size() << " bytes, shown "
                                  << text_shown().size() << ", wanted " << want.size();
    EXPECT_EQ(library_text_box->y(), 112) << "no picture: the description starts 12 below 100";
    EXPECT_EQ(library_text_box->h(), 170);
}

const DescriptionCase description_cases[] = {
    {"Long", 1023},  // 1526 bytes in the entry
    {"Zeroed", 26},  // "Shown up to the zero byte."
    {"Bare", 0},     // no description entry
};

INSTANTIATE_TEST_SUITE_P(Fixture, DescriptionCut, ::testing::ValuesIn(description_cases),
                         [](const ::testing::TestParamInfo<DescriptionCase> &info) {
                             return std::string(info.param.library);
                         });

TEST_F(LibraryFixture, LongDescriptionEntryIsLongerThanShown)
{
    // Guards the fixture itself: the cut is only shown by an entry past it.
    EXPECT_GT(test_support::payload_entry_bytes("libraries/Long.txt").size(), 1023u);
}

} // namespace
