// The releases text over lists of names: which names count, the ", "
// separator, the 255-character limit and the 252-character separator rule.
#include "payload/payload.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

// Feeds made-up name lists to releases_text_from_names and compares the text, its terminator and
// the returned length. Names that count are built by crit, which puts this marker after a release;
// other names are written out in the cases. The table covers single rules and the exact lengths
// around the limit, and the last test reaches the same limit through many short releases.
const std::string marker = "/WINDOWS/directory_criteria.txt";

std::string crit(const std::string &release) { return release + marker; }

struct TextCase {
    const char *label;
    std::vector<std::string> names;
    std::string expected;
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.label; }

class ReleasesText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReleasesText, FollowsTheCutRules)
{
    const TextCase &c = GetParam();
    std::vector<const char *> names;
    // These pointers borrow from the case's own strings, which stay alive throughout the call.
    for (const std::string &n : c.names) names.push_back(n.c_str());
    char out[256];
    // With 'Z' everywhere, a terminator that was never written shows up as a 'Z' at out[length].
    memset(out, 'Z', sizeof out);
    int length = releases_text_from_names(names.data(), (int)names.size(), out);
    // Stops the test before out[length] is read; 255 is the last index of the buffer.
    ASSERT_LE(length, 255) << c.label;
    ASSERT_EQ(out[length], '\0') << c.label;
    EXPECT_EQ((size_t)length, strlen(out)) << c.label;
    EXPECT_EQ(std::string(out), c.expected) << "row: " << c.label << "\n  length " << length
                                            << ", wanted " << c.expected.size();
}

std::string a(size_t n) { return std::string(n, 'a'); }
std::string b(size_t n) { return std::string(n, 'b'); }

// The boundary rows follow from 255 characters of room and a separator of 2. After 250 characters
// the separator ends at 252 and 3 characters of the next name fit; after 252 it ends at 254 and 1
// fits. After 253 the separator would fill the text and leave no room for a name, so it is left
// out. In the last row 100 + 2 + 150 + 2 is 254, which leaves room for the "c" of "cd".
const TextCase text_cases[] = {
    {"the payload's three releases among other names",
     {"mirubo.exe", "0018/Base.java", crit("0018"), "0018/WINDOWS/locations.txt", crit("0021"), "0022/keywords.txt",
      crit("0022"), "0022/boards.txt"},
     "0018, 0021, 0022"},
    {"no criteria names", {"mirubo.exe", "0018/WINDOWS/locations.txt", "directory_criteria.txt"}, ""},
    {"empty list", {}, ""},
    {"one release", {crit("0022")}, "0022"},
    {"the marker without its leading slash does not count", {"0018WINDOWS/directory_criteria.txt"}, ""},
    {"letter case of the marker matters", {"0018/windows/directory_criteria.txt"}, ""},
    {"text after the marker is ignored", {"0018/WINDOWS/directory_criteria.txt.old"}, "0018"},
    {"the part before the first marker is the release",
     {"x/0018" + marker + marker}, "x/0018"},
    {"a criteria name with an empty release adds nothing and no separator", {marker, crit("0021")}, "0021"},
    {"a long release name is cut at 255", {crit(a(300))}, a(255)},
    {"a release name of exactly 255 fits", {crit(a(255)), crit("0022")}, a(255)},
    {"after 250 characters the separator fits and the next name is cut", {crit(a(250)), crit(b(10))},
     a(250) + ", " + b(3)},
    {"after 251 characters", {crit(a(251)), crit(b(10))}, a(251) + ", " + b(2)},
    {"after exactly 252 characters a separator still follows", {crit(a(252)), crit(b(10))}, a(252) + ", " + b(1)},
    {"after 253 characters no separator follows", {crit(a(253)), crit(b(10)), crit("c")}, a(253)},
    {"after 254 characters no separator follows", {crit(a(254)), crit(b(10))}, a(254)},
    {"a text cut at 255 takes nothing more", {crit(a(300)), crit(b(4))}, a(255)},
    {"a separator that ends at 254 leaves one character", {crit(a(100)), crit(b(150)), crit("cd")},
     a(100) + ", " + b(150) + ", " + "c"},
};

INSTANTIATE_TEST_SUITE_P(Names, ReleasesText, ::testing::ValuesIn(text_cases));

TEST(ReleasesTextMany, StopsAtTheLimitWithoutSeparator)
{
    // 60 releases of four digits: each adds ", NNNN" until the text would pass 252.
    std::vector<std::string> owned;
    for (int i = 0; i < 60; ++i) {
        char rel[8];
        snprintf(rel, sizeof rel, "%04d", i);
        owned.push_back(crit(rel));
    }
    // Pointers are taken only once owned has stopped growing, since a reallocation could
    // invalidate them.
    std::vector<const char *> names;
    for (const std::string &n : owned) names.push_back(n.c_str());
    char out[256];
    int length = releases_text_from_names(names.data(), (int)names.size(), out);
    // 0000 then ", 0001" ... : 4 + 6k characters; 42 releases give 250, the
    // 43rd separator reaches 252 + its name is cut to 255.
    std::string expected = "0000";
    // Starts at 1 because the first release has no separator before it; 41 rounds of 6 characters
    // bring the 4 to 250.
    for (int i = 1; i < 42; ++i) {
        char rel[8];
        snprintf(rel, sizeof rel, ", %04d", i);
        expected += rel;
    }
    // The separator and the first three digits of 0042 fill the last 5 characters, so 0043 to 0059
    // add nothing.
    expected += ", 004";
    EXPECT_EQ(std::string(out), expected);
    EXPECT_EQ(length, 255);
}

} // namespace
