// Criteria evaluation over criteria text of the test's own, against real
// folders and real ZIP archives (made with the zip utility) in a scratch
// directory.
#include "detect/detect.h"
#include "scratch.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>

namespace {

using test_support::shell_quote;

// The scratch folder, shared by every row:
//   a.txt, sub/, good.zip (m/small.txt, m/big.bin, dir/with space.bin),
//   bad.zip (good.zip with a local header that disagrees with the central
//   directory), notzip.zip (text), and "sp ace/" holding the same files.
struct criteria_folder {
    std::string root;
    std::string main;   // ends in '/'
    std::string spaced; // a folder whose path holds spaces, ends in '/'
    std::map<std::string, std::string> values;
};

criteria_folder *folder_data;

bool fill_folder(const std::string &dir)
{
    std::string stage = dir + "/.stage";
    if (!test_support::make_dirs(dir + "/sub") || !test_support::make_dirs(stage + "/m") || !test_support::make_dirs(stage + "/dir"))
        return false;
    if (!test_support::write_file(dir + "/a.txt", "a\n") || !test_support::write_file(dir + "/notzip.zip", "not an archive\n"))
        return false;
    if (!test_support::write_file(stage + "/m/small.txt", "hello\n") ||
        !test_support::write_file(stage + "/m/big.bin", scratch::pseudo_random_bytes(100000, 11)) ||
        !test_support::write_file(stage + "/dir/with space.bin", "spaced member\n"))
        return false;
    if (test_support::run_shell("cd " + shell_quote(stage) + " && zip -q -X -r ../good.zip m dir") != 0)
        return false;
    // bad.zip: the first local header names another member than the
    // central directory does.
    std::string zip = test_support::read_file(dir + "/good.zip");
    if (zip.size() < 40 || zip.compare(0, 4, "PK\x03\x04") != 0)
        return false;
    zip[30] = zip[30] == 'x' ? 'y' : 'x';
    if (!test_support::write_file(dir + "/bad.zip", zip))
        return false;
    return test_support::run_shell("rm -rf " + shell_quote(stage)) == 0;
}

// "<crc> <size>" of a staged file through coreutils cksum, split in two.
void sum_and_size(const std::string &bytes, const char *sum_key, const char *size_key)
{
    std::string dir = test_support::make_scratch_dir("sum");
    test_support::write_file(dir + "/f", bytes);
    std::string out = scratch::coreutils_cksum(dir + "/f");
    test_support::remove_tree(dir);
    size_t space = out.find(' ');
    unsigned long sum = strtoul(out.substr(0, space).c_str(), nullptr, 10);
    unsigned long size = strtoul(out.substr(space + 1).c_str(), nullptr, 10);
    folder_data->values[sum_key] = std::to_string(sum);
    folder_data->values[size_key] = std::to_string(size);
    folder_data->values[std::string(sum_key) + "+1"] = std::to_string((sum + 1) & 0xFFFFFFFFu);
    folder_data->values[std::string(size_key) + "+1"] = std::to_string(size + 1);
}

class CriteriaEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder_data = new criteria_folder;
        folder_data->root = test_support::make_scratch_dir("criteria");
        ASSERT_FALSE(folder_data->root.empty());
        folder_data->main = folder_data->root + "/main/";
        folder_data->spaced = folder_data->root + "/sp ace  dir/";
        ASSERT_TRUE(fill_folder(folder_data->root + "/main"));
        ASSERT_TRUE(fill_folder(folder_data->root + "/sp ace  dir"));
        sum_and_size("hello\n", "S", "Z");
        sum_and_size(scratch::pseudo_random_bytes(100000, 11), "BS", "BZ");
        sum_and_size("spaced member\n", "WS", "WZ");
    }
    void TearDown() override
    {
        test_support::remove_tree(folder_data->root);
        delete folder_data;
        folder_data = nullptr;
    }
};

::testing::Environment *const criteria_environment = ::testing::AddGlobalTestEnvironment(new CriteriaEnvironment);

// {KEY} in `text` replaced by the scratch folder's values.
std::string expand(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            out += text[i];
            continue;
        }
        out += folder_data->values.at(text.substr(i + 1, close - i - 1));
        i = close;
    }
    return out;
}

using scratch::printable;

TEST(CriteriaFixture, ArchivesAreWhatTheRowsAssume)
{
    // good.zip is sound for another reader; bad.zip is rejected by it and
    // opens without the consistency check, so only that check can refuse it.
    EXPECT_EQ(test_support::run_shell("unzip -tq " + shell_quote(folder_data->main + "good.zip") + " >/dev/null"), 0);
    EXPECT_NE(test_support::run_shell("unzip -tq " + shell_quote(folder_data->main + "bad.zip") + " >/dev/null 2>&1"), 0);
    int error_code = 0;
    zip_t *za = zip_open((folder_data->main + "bad.zip").c_str(), ZIP_RDONLY, &error_code);
    ASSERT_NE(za, nullptr);
    zip_discard(za);
}

enum folder_kind { main_folder, spaced_folder, no_slash_folder, missing_folder };

struct criteria_case {
    const char *label;
    folder_kind folder;
    std::string text;
    int wanted;
};

// Shown by the test framework for a failing row.
void PrintTo(const criteria_case &c, std::ostream *os)
{
    *os << c.label;
}

std::string folder_of(folder_kind kind)
{
    switch (kind) {
    case main_folder: return folder_data->main;
    case spaced_folder: return folder_data->spaced;
    case no_slash_folder: return folder_data->main.substr(0, folder_data->main.size() - 1);
    case missing_folder: return folder_data->root + "/missing/";
    }
    return std::string();
}

class CriteriaText : public ::testing::TestWithParam<criteria_case> {};

TEST_P(CriteriaText, Evaluates)
{
    const criteria_case &row = GetParam();
    std::string folder = folder_of(row.folder);
    std::string text = expand(row.text);
    int got = criteria_text_passes(folder.c_str(), (const unsigned char *)text.data(), (uint32_t)text.size());
    EXPECT_EQ(got, row.wanted) << "row " << row.label << "\n  folder: \"" << folder << "\"\n  criteria: \""
                               << printable(text) << "\"\n  got " << got << ", wanted " << row.wanted;
}

const criteria_case criteria_cases[] = {
    // Empty criteria pass every folder, even one that does not exist.
    {"empty", missing_folder, "", 1},
    {"empty_lines_only", missing_folder, "\n\n\n", 1},
    {"file", main_folder, "file:a.txt\n", 1},
    {"file_missing", main_folder, "file:nope.txt\n", 0},
    {"file_is_directory", main_folder, "file:sub\n", 0},
    {"file_empty_argument", main_folder, "file:\n", 0},
    {"dir", main_folder, "dir:sub\n", 1},
    {"dir_slash", main_folder, "dir:sub/\n", 1},
    {"dir_empty_argument_is_the_folder", main_folder, "dir:\n", 1},
    {"dir_is_file", main_folder, "dir:a.txt\n", 0},
    {"dir_missing", main_folder, "dir:nope\n", 0},
    {"all_kinds", main_folder, "file:a.txt\ndir:sub\nzipfile:good.zip\nzipcksum:good.zip {S} {Z} 1 1 m/small.txt\n", 1},
    {"one_failing_among_many", main_folder, "file:a.txt\ndir:sub\nfile:nope\nzipfile:good.zip\n", 0},
    {"empty_lines_between", main_folder, "\n\nfile:a.txt\n\n\ndir:sub\n\n", 1},
    // A CR is part of the line: every path argument then names nothing.
    {"crlf_file", main_folder, "file:a.txt\r\n", 0},
    {"crlf_dir", main_folder, "dir:sub\r\n", 0},
    {"crlf_zipfile", main_folder, "zipfile:good.zip\r\n", 0},
    {"crlf_zipcksum", main_folder, "zipcksum:good.zip {S} {Z} 1 1 m/small.txt\r\n", 0},
    {"crlf_only_lines_are_ignored", main_folder, "\r\n\r\n", 1},
    // Lines that do not begin with a directive in exactly this case are ignored.
    {"leading_space", main_folder, " file:nope.txt\n", 1},
    {"leading_tab", main_folder, "\tdir:nope\n", 1},
    {"upper_case_file", main_folder, "FILE:nope.txt\n", 1},
    {"capital_dir", main_folder, "Dir:nope\n", 1},
    {"upper_case_zipfile", main_folder, "ZIPFILE:nope.zip\n", 1},
    {"mixed_case_zipcksum", main_folder, "zipCksum:nope.zip 1 1 1 1 m\n", 1},
    {"comment", main_folder, "# file:nope.txt\n", 1},
    {"directive_without_colon", main_folder, "file nope.txt\n", 1},
    {"shorter_than_directive", main_folder, "fil\nzipcks\n", 1},
    // The last line needs no line feed.
    {"last_line_unterminated_fails", main_folder, "file:a.txt\nfile:nope.txt", 0},
    {"last_line_unterminated_passes", main_folder, "dir:sub\nfile:a.txt", 1},
    {"only_line_unterminated", main_folder, "dir:nope", 0},
    // Paths are joined to the folder as they stand.
    {"folder_without_slash", no_slash_folder, "file:a.txt\n", 0},
    {"folder_with_spaces", spaced_folder, "file:a.txt\ndir:sub\nzipfile:good.zip\n", 1},
    {"missing_folder", missing_folder, "dir:sub\n", 0},
    // zipfile: opens with the consistency check.
    {"zipfile_good", main_folder, "zipfile:good.zip\n", 1},
    {"zipfile_inconsistent", main_folder, "zipfile:bad.zip\n", 0},
    {"zipfile_not_a_zip", main_folder, "zipfile:notzip.zip\n", 0},
    {"zipfile_missing", main_folder, "zipfile:nope.zip\n", 0},
    {"zipfile_directory", main_folder, "zipfile:sub\n", 0},
    // zipcksum: size and checksum each match either pair.
    {"pair_1", main_folder, "zipcksum:good.zip {S} {Z} 1 1 m/small.txt\n", 1},
    {"pair_2", main_folder, "zipcksum:good.zip 1 1 {S} {Z} m/small.txt\n", 1},
    {"size_1_checksum_2", main_folder, "zipcksum:good.zip 1 {Z} {S} 2 m/small.txt\n", 1},
    {"checksum_1_size_2", main_folder, "zipcksum:good.zip {S} 2 1 {Z} m/small.txt\n", 1},
    {"right_size_other_checksum", main_folder, "zipcksum:good.zip {S+1} {Z} {S+1} {Z} m/small.txt\n", 0},
    {"right_checksum_other_size", main_folder, "zipcksum:good.zip {S} {Z+1} {S} {Z+1} m/small.txt\n", 0},
    {"member_larger_than_buffer", main_folder, "zipcksum:good.zip {BS} {BZ} 1 1 m/big.bin\n", 1},
    {"member_larger_than_buffer_other_sum", main_folder, "zipcksum:good.zip {BS+1} {BZ} 1 {BZ} m/big.bin\n", 0},
    {"member_name_with_space", main_folder, "zipcksum:good.zip {WS} {WZ} 1 1 dir/with space.bin\n", 1},
    {"member_missing", main_folder, "zipcksum:good.zip {S} {Z} 1 1 m/none.txt\n", 0},
    {"member_other_case", main_folder, "zipcksum:good.zip {S} {Z} 1 1 M/small.txt\n", 0},
    {"member_trailing_space", main_folder, "zipcksum:good.zip {S} {Z} 1 1 m/small.txt \n", 0},
    {"runs_of_spaces", main_folder, "zipcksum:good.zip   {S}  {Z}    1 1     m/small.txt\n", 1},
    {"unterminated_zipcksum", main_folder, "zipcksum:good.zip {S} {Z} 1 1 m/small.txt", 1},
    {"tab_is_no_separator", main_folder, "zipcksum:good.zip\t{S} {Z} 1 1 m/small.txt\n", 0},
    {"number_missing", main_folder, "zipcksum:good.zip {S} {Z} 1 m/small.txt\n", 0},
    {"member_name_missing", main_folder, "zipcksum:good.zip {S} {Z} 1 1\n", 0},
    {"member_name_missing_after_space", main_folder, "zipcksum:good.zip {S} {Z} 1 1 \n", 0},
    {"no_space_at_all", main_folder, "zipcksum:good.zip\n", 0},
    {"number_not_decimal", main_folder, "zipcksum:good.zip x{S} {Z} 1 1 m/small.txt\n", 0},
    {"number_negative", main_folder, "zipcksum:good.zip -1 {Z} {S} {Z} m/small.txt\n", 0},
    // A number beyond 32 bits makes the line malformed, even if the other
    // checksum would match.
    {"number_above_32_bits", main_folder, "zipcksum:good.zip 4294967296 {Z} {S} {Z} m/small.txt\n", 0},
    {"number_far_above_32_bits", main_folder, "zipcksum:good.zip 99999999999999999999 {Z} {S} {Z} m/small.txt\n", 0},
    {"zipcksum_inconsistent", main_folder, "zipcksum:bad.zip {S} {Z} 1 1 m/small.txt\n", 0},
    {"zipcksum_not_a_zip", main_folder, "zipcksum:notzip.zip {S} {Z} 1 1 m/small.txt\n", 0},
    {"zipcksum_jar_missing", main_folder, "zipcksum:nope.zip {S} {Z} 1 1 m/small.txt\n", 0},
    {"zipcksum_folder_with_spaces", spaced_folder, "zipcksum:good.zip {S} {Z} 1 1 m/small.txt\n", 1},
};

INSTANTIATE_TEST_SUITE_P(Table, CriteriaText, ::testing::ValuesIn(criteria_cases),
    [](const ::testing::TestParamInfo<criteria_case> &i) { return std::string(i.param.label); });

// A path of exactly `length` characters below `root`, ending in '/', made of
// real nested directories.
std::string make_long_folder(const std::string &root, size_t length)
{
    std::string path = root + "/";
    while (path.size() < length) {
        size_t room = length - path.size();
        // Components of up to 200 characters plus '/'; never leave a bare '/'.
        size_t n = room > 201 ? 200 : room - 1;
        if (room > 201 && room - 201 < 2)
            n = 150;
        path += std::string(n, 'd') + "/";
    }
    return test_support::make_dirs(path) ? path : std::string();
}

// The folder part keeps at most 731 characters: a longer folder is cut, and
// the argument continues from there.
TEST(CriteriaBuffer, FolderPartIsCutAt731)
{
    std::string root = test_support::make_scratch_dir("long");
    std::string folder = make_long_folder(root, 731);
    ASSERT_EQ(folder.size(), 731u);
    ASSERT_TRUE(test_support::write_file(folder + "x.txt", "x"));
    std::string deeper = folder + "e/";
    ASSERT_TRUE(test_support::make_dirs(deeper));
    std::string text = "file:x.txt\n";
    // From the deeper folder only its first 731 characters count, which
    // name the folder that holds x.txt.
    EXPECT_EQ(criteria_text_passes(deeper.c_str(), (const unsigned char *)text.data(), (uint32_t)text.size()), 1);
    EXPECT_EQ(criteria_text_passes(folder.c_str(), (const unsigned char *)text.data(), (uint32_t)text.size()), 1);
    test_support::remove_tree(root);
}

// The whole path holds at most 770 characters: what is beyond is cut from
// the argument.
TEST(CriteriaBuffer, PathIsCutAt770)
{
    std::string root = test_support::make_scratch_dir("long");
    std::string folder = make_long_folder(root, 700);
    ASSERT_EQ(folder.size(), 700u);
    std::string name(70, 'n');
    ASSERT_TRUE(test_support::write_file(folder + name, "n"));
    std::string longer = "file:" + name + std::string(300, 'z') + "\n";
    std::string exact = "file:" + name + "\n";
    std::string shorter = "file:" + name.substr(1) + "\n";
    auto passes = [&](const std::string &t) {
        return criteria_text_passes(folder.c_str(), (const unsigned char *)t.data(), (uint32_t)t.size());
    };
    EXPECT_EQ(passes(longer), 1) << "the argument past 770 characters should be cut";
    EXPECT_EQ(passes(exact), 1);
    EXPECT_EQ(passes(shorter), 0);
    // A zipcksum line cut inside its numbers is malformed.
    std::string cut_zip = "zipcksum:" + std::string(65, 'j') + " 1 1 1 1 m\n";
    EXPECT_EQ(passes(cut_zip), 0);
    test_support::remove_tree(root);
}

} // namespace
