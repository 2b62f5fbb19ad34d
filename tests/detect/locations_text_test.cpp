// The layout lookup over locations text of the test's own, and version_path.
#include "detect/detect.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The locations file as each release ships it in the payload.
const std::string release_locations =
    "# OS_WINDOWS\n"
    "\n"
    "# location to install binary tools\n"
    "TOOL_SUBDIR\t\t\"hardware/tools/avr/bin/\"\n"
    "# location of the libraries\n"
    "LIBRARY_SUBDIR\t\t\"libraries/\"\n"
    "# location of the cores\n"
    "CORES_SUBDIR\t\t\"hardware/mirubo/cores/\"\n"
    "# location of the keywords file\n"
    "KEYWORDS_SUBDIR\t\t\"lib/\"\n"
    "# location of the examples\n"
    "EXAMPLES_SUBDIR\t\t\"examples/\"\n"
    "# location of boards.txt\n"
    "BOARDS_SUBDIR\t\t\"hardware/mirubo/\"\n"
    "# jar file that contains Compiler.class, etc\n"
    "ARDUINO_JAR_FILE\t\"lib/pde.jar\"\n"
    "\n"
    "\n";

// One lookup with its expected result. A null `wanted` means that no value is found, while ""
// means that the key is found with an empty value; the two must not be mixed up.
struct lookup_case {
    const char *label;
    std::string text;
    const char *key;
    const char *wanted; // null: no value
    // When set, it replaces `wanted`, which the rows then leave as "".
    bool wanted_long; // the wanted value is 255 'v's
};

// Shown by the test framework for a failing row.
void PrintTo(const lookup_case &c, std::ostream *os)
{
    *os << c.label;
}

using scratch::printable;

class LocationText : public ::testing::TestWithParam<lookup_case> {};

TEST_P(LocationText, Lookup)
{
    const lookup_case &row = GetParam();
    const char *got = location_value_in((const unsigned char *)row.text.data(), (uint32_t)row.text.size(), row.key);
    // Both sides become text so that null and strings go through one comparison. A found value
    // gets quotes around it, which keeps a value spelled null apart from a missing one.
    std::string shown_got = got ? "\"" + printable(got) + "\"" : "null";
    std::string shown_wanted = row.wanted ? "\"" + printable(row.wanted) + "\"" : "null";
    if (row.wanted_long)
        shown_wanted = "\"" + std::string(255, 'v') + "\"";
    // The null_key row has no key to print, hence the fallback. Only the first 120 characters of
    // the text are shown, since some rows carry values of hundreds of characters.
    EXPECT_EQ(shown_got, shown_wanted) << "row " << row.label << ": key \"" << (row.key ? row.key : "(null)")
                                       << "\" in \"" << printable(row.text.substr(0, 120)) << "\"";
}

// These strings and release_locations must stay above lookup_cases: namespace-scope objects in one
// file are initialised in order, and the rows copy them. 300 characters test the cut, 255 the
// longest value kept whole.
const std::string long_value(300, 'v');
const std::string value_255(255, 'v');

// The rows pin down one rule: the first occurrence of the key anywhere in the text decides, even
// inside a comment, a value or a longer key. After it only whitespace may come before the opening
// quote; anything else gives null and later occurrences are not tried. So SUBDIR hits the end of
// TOOL_SUBDIR and yields that line's value, while BOARDS stops at the '_' of BOARDS_SUBDIR. In
// "KEYS \"x\"\nKEY \"here/\"\n" the S after the first KEY ends the lookup, although the second
// line would fit.
const lookup_case lookup_cases[] = {
    {"tool", release_locations, "TOOL_SUBDIR", "hardware/tools/avr/bin/", false},
    {"library", release_locations, "LIBRARY_SUBDIR", "libraries/", false},
    {"cores", release_locations, "CORES_SUBDIR", "hardware/mirubo/cores/", false},
    {"keywords", release_locations, "KEYWORDS_SUBDIR", "lib/", false},
    {"examples", release_locations, "EXAMPLES_SUBDIR", "examples/", false},
    {"boards", release_locations, "BOARDS_SUBDIR", "hardware/mirubo/", false},
    {"jar", release_locations, "ARDUINO_JAR_FILE", "lib/pde.jar", false},
    {"subdir_hits_tool_subdir", release_locations, "SUBDIR", "hardware/tools/avr/bin/", false},
    {"boards_hits_underscore", release_locations, "BOARDS", nullptr, false},
    {"word_in_comment_first", release_locations, "location", nullptr, false},
    {"comment_then_blank_lines", release_locations, "OS_WINDOWS", nullptr, false},
    {"other_case", release_locations, "cores_subdir", nullptr, false},
    {"absent", release_locations, "NO_SUCH_KEY", nullptr, false},
    {"empty_key", release_locations, "", nullptr, false},
    {"null_key", release_locations, nullptr, nullptr, false},
    {"empty_text", "", "KEY", nullptr, false},
    {"key_in_comment_before_its_line", "# KEY is the place\nKEY\t\"here/\"\n", "KEY", nullptr, false},
    {"key_inside_earlier_value", "OTHER \"a KEY b\"\nKEY \"here/\"\n", "KEY", nullptr, false},
    {"key_inside_longer_key_first", "KEYS \"x\"\nKEY \"here/\"\n", "KEY", nullptr, false},
    {"key_at_very_end", "A \"b\"\nKEY", "KEY", nullptr, false},
    {"key_is_whole_text", "KEY", "KEY", nullptr, false},
    {"one_byte_after_key", "KEY\"", "KEY", "", false},
    {"adjacent_quotes", "KEY \"\"\n", "KEY", "", false},
    {"no_whitespace_before_quote", "KEY\"v/\"\n", "KEY", "v/", false},
    {"every_whitespace_kind", "KEY \t\n\v\f\r\"v/\"", "KEY", "v/", false},
    {"only_whitespace_after_key", "KEY \t\n", "KEY", nullptr, false},
    {"unquoted_value", "KEY v/\n", "KEY", nullptr, false},
    {"no_closing_quote_runs_to_end", "KEY \"v/\nmore", "KEY", "v/\nmore", false},
    {"value_spans_lines", "KEY \"a\nb\"\n", "KEY", "a\nb", false},
    {"value_cut_to_255", "KEY \"" + long_value + "\"\n", "KEY", "", true},
    {"value_of_255", "KEY \"" + value_255 + "\"\n", "KEY", "", true},
};

INSTANTIATE_TEST_SUITE_P(Table, LocationText, ::testing::ValuesIn(lookup_cases),
    [](const ::testing::TestParamInfo<lookup_case> &i) { return std::string(i.param.label); });

// A returned pointer is valid only until the next lookup, because results share one buffer.
// Callers that need two values at once must copy the first.
TEST(LocationText, SecondCallOverwritesTheFirstResult)
{
    const unsigned char *t = (const unsigned char *)release_locations.data();
    uint32_t n = (uint32_t)release_locations.size();
    const char *first = location_value_in(t, n, "CORES_SUBDIR");
    // The copy has to be made before the second call, which replaces the text behind `first`.
    std::string kept = first;
    const char *second = location_value_in(t, n, "KEYWORDS_SUBDIR");
    // On two char pointers this compares addresses, not contents; the text is checked separately
    // below.
    EXPECT_EQ(first, second);
    EXPECT_EQ(kept, "hardware/mirubo/cores/");
    EXPECT_STREQ(first, "lib/");
}

// `suffix` is a bare pointer, so what it points to must outlive the row; literals and the
// namespace-scope long_suffix do.
struct path_case {
    const char *head, *suffix;
    std::string wanted;
};

class VersionPath : public ::testing::TestWithParam<path_case> {};

TEST_P(VersionPath, Joins)
{
    const path_case &row = GetParam();
    // The result is copied into a string so that contents are compared rather than addresses. The
    // message shows at most 40 characters of the suffix to keep the 5000-character row readable.
    EXPECT_EQ(std::string(version_path(row.head, row.suffix)), row.wanted)
        << "head \"" << row.head << "\" suffix \"" << std::string(row.suffix).substr(0, 40) << "\"";
}

const std::string long_suffix(5000, 's');

// Head and suffix are joined as they stand, with no slash added: "0022" and "" stay "0022". The
// joined path is cut at 4095 characters, so in the last row the 4 of the head leave room for 4091
// of the 5000 in the suffix.
INSTANTIATE_TEST_SUITE_P(Table, VersionPath,
    ::testing::Values(path_case{"0021", "/boards.txt", "0021/boards.txt"}, path_case{"0022", "/", "0022/"},
                      path_case{"0018", "/WINDOWS/", "0018/WINDOWS/"}, path_case{"", "/keywords.txt", "/keywords.txt"},
                      path_case{"0022", "", "0022"},
                      path_case{"0022", long_suffix.c_str(), "0022" + long_suffix.substr(0, 4091)}));

} // namespace
