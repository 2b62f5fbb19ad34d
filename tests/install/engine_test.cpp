// The installation engine against the small fixture payload in
// fixture_payload/: string helpers, the entry writer and its messages, and
// real write failures. The boards.txt merge, jar patching and routing have
// files of their own in this program (boards_merge_test.cpp,
// jar_patch_test.cpp, routing_test.cpp).
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "payload/payload.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

using namespace test_support;

namespace {

// ---------------------------------------------------------------- strings

struct PrefixCase {
    const char *s, *prefix;
    // A pointer into s, compared by position as well as by text; an empty string here means s
    // equals the prefix, which differs from null.
    const char *rest; // null: no match
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failing row would be shown as raw bytes.
void PrintTo(const PrefixCase &c, std::ostream *os) { *os << "\"" << c.s << "\""; }

class HasPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(HasPrefix, GivesTheRestOrNull)
{
    const PrefixCase &c = GetParam();
    const char *got = has_prefix(c.s, c.prefix);
    if (!c.rest) {
        EXPECT_EQ(got, nullptr) << "has_prefix(\"" << c.s << "\", \"" << c.prefix << "\") gave \""
                                << (got ? got : "") << "\", wanted null";
    } else {
        ASSERT_NE(got, nullptr) << "has_prefix(\"" << c.s << "\", \"" << c.prefix
                                << "\") gave null, wanted \"" << c.rest << "\"";
        EXPECT_STREQ(got, c.rest);
        // Equal text in a copy would pass the check above but not this one. For
        // "cores/usb_serial/usb.c" the rest has 16 of the 22 characters, so the result must be s +
        // 6.
        EXPECT_EQ(got, c.s + strlen(c.s) - strlen(c.rest)) << "not a position inside s";
    }
}

// The rows fix the edges: an s equal to the prefix gives an empty rest and not null, an s shorter
// than the prefix gives null, letter case counts, and an empty prefix matches with all of s as the
// rest.
INSTANTIATE_TEST_SUITE_P(Table, HasPrefix,
                         ::testing::Values(PrefixCase{"cores/usb_serial/usb.c", "cores/", "usb_serial/usb.c"},
                                           PrefixCase{"cores", "cores/", nullptr},
                                           PrefixCase{"cores/", "cores/", ""},
                                           PrefixCase{"Cores/x.c", "cores/", nullptr},
                                           PrefixCase{"core", "cores/", nullptr},
                                           PrefixCase{"anything", "", "anything"}));

struct SuffixCase {
    const char *s, *suffix;
    int want;
};

void PrintTo(const SuffixCase &c, std::ostream *os) { *os << "\"" << c.s << "\""; }

class HasSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(HasSuffix, ComparesTheLastCharacters)
{
    const SuffixCase &c = GetParam();
    // Compares with exactly 1 or 0, so another non-zero value for a match would fail here.
    EXPECT_EQ(has_suffix(c.s, c.suffix), c.want)
        << "has_suffix(\"" << c.s << "\", \"" << c.suffix << "\")";
}

// "inf" and "" are shorter than ".inf" and must give 0, where comparing from the end without a
// length check would start before the string. An empty suffix matches.
INSTANTIATE_TEST_SUITE_P(Table, HasSuffix,
                         ::testing::Values(SuffixCase{"cdc_acm_class.inf", ".inf", 1},
                                           SuffixCase{".inf", ".inf", 1}, SuffixCase{"inf", ".inf", 0},
                                           SuffixCase{"a.INF", ".inf", 0}, SuffixCase{"a.inf.txt", ".inf", 0},
                                           SuffixCase{"", ".inf", 0}, SuffixCase{"abc", "", 1}));

struct BoundedCase {
    const char *what;
    // The size told to the function, which may be less than the 16 bytes really there; it counts
    // the terminator.
    size_t size;
    const char *start; // dst before (append) or null (copy)
    const char *src;
    const char *want;
    // Read only in the copy rows; the append rows put 0 here as a filler.
    size_t want_end; // bounded_copy: offset of the returned position
};

void PrintTo(const BoundedCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class Bounded : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(Bounded, StaysInsideTheBuffer)
{
    const BoundedCase &c = GetParam();
    char buffer[16];
    // A known fill makes a write past the stated size visible, and shows that a zero-size buffer
    // stayed untouched.
    memset(buffer, 'Z', sizeof buffer);
    if (c.start) {
        strcpy(buffer, c.start);
        // The size is that of the whole buffer, not of the room left: with size 6 and "abc" in
        // place, "defgh" adds only "de", and the sixth byte holds the terminator.
        bounded_append(buffer, c.size, c.src);
    } else {
        // The returned position is that of the terminator, so a further copy could go on from
        // there: "hello" into 4 bytes gives "hel" and offset 3. With size 0 it is the start of the
        // buffer.
        char *end = bounded_copy(buffer, c.size, c.src);
        EXPECT_EQ((size_t)(end - buffer), c.want_end) << c.what;
    }
    // With size 0 no terminator may be written, so the buffer holds 16 'Z' and is no string;
    // EXPECT_STREQ would read beyond its end.
    if (c.size > 0) {
        EXPECT_STREQ(buffer, c.want) << c.what << ": size " << c.size << ", src \"" << (c.src ? c.src : "(null)") << "\"";
    } else {
        EXPECT_EQ(buffer[0], c.start ? c.start[0] : 'Z') << c.what << ": a zero-size buffer was written";
    }
    // Runs for the copy rows only. For "copy is cut" it checks bytes 4 to 15, for size 0 all 16.
    for (size_t i = c.size; i < sizeof buffer && !c.start; ++i)
        EXPECT_EQ(buffer[i], 'Z') << c.what << ": byte " << i << " past the buffer was written";
}

// A null source is allowed for append and changes nothing. "abc" with its terminator fills a size
// of 4, so appending "d" there must leave the text as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, Bounded,
    ::testing::Values(BoundedCase{"append fits", 16, "abc", "def", "abcdef", 0},
                      BoundedCase{"append is cut", 6, "abc", "defgh", "abcde", 0},
                      BoundedCase{"append into a full buffer", 4, "abc", "d", "abc", 0},
                      BoundedCase{"append null source", 16, "abc", nullptr, "abc", 0},
                      BoundedCase{"copy fits", 16, nullptr, "hello", "hello", 5},
                      BoundedCase{"copy is cut", 4, nullptr, "hello", "hel", 3},
                      BoundedCase{"copy into one byte", 1, nullptr, "hello", "", 0},
                      BoundedCase{"copy into no room", 0, nullptr, "hello", "", 0},
                      BoundedCase{"copy empty", 8, nullptr, "", "", 0}));

TEST(ErrorText, LongMessageIsCutTo511Characters)
{
    std::string long_text(600, 'x');
    // Different letters on both sides of the cut show an error of one character: index 510 is the
    // last one kept, index 511 the first one dropped.
    long_text[510] = 'L';
    long_text[511] = 'M';
    set_error_text("%s", long_text.c_str());
    EXPECT_EQ(strlen(error_text), 511u);
    EXPECT_EQ(std::string(error_text), long_text.substr(0, 511));
    set_error_text("short %d", 7);
    EXPECT_STREQ(error_text, "short 7") << "each message replaces the whole text";
}

// ----------------------------------------------------------------- writer

// One row: what to prepare below the scratch directory S, the call, and what
// must come out. In texts, {S} stands for the scratch directory.
struct WriterCase {
    const char *what;
    // May be empty when nothing has to exist beforehand; the test checks for that, since calling
    // an empty std::function throws.
    std::function<void(const std::string &S)> prepare;
    // The path written is base, subdir and rel joined as they stand, so base and a non-empty
    // subdir end in '/'. The entry is a payload name and need not resemble rel.
    const char *base, *subdir, *rel, *entry; // base relative to S
    int want_result;
    const char *want_message;  // null: error_text must stay as it was
    const char *want_file;     // relative to S; gets the entry's bytes
    // Checked after failures and successes alike; null skips the check.
    const char *must_not_exist; // relative to S
};

void PrintTo(const WriterCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

// Takes WithParamInterface and not TestWithParam, because Scratch is already a GoogleTest fixture
// and a second Test base would make the class ambiguous.
class WriterMessages : public Scratch, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(WriterMessages, Table)
{
    const WriterCase &c = GetParam();
    const std::string S = dir;
    if (c.prepare) c.prepare(S);
    // A marker text: a successful call must leave it alone, so a row without want_message also
    // proves that no message was set on the way.
    set_error_text("untouched");
    std::string base = S + "/" + c.base;
    int result = write_payload_file(base.c_str(), c.subdir, c.rel, payload_index(c.entry));
    // The scratch directory is known only at run time, so the table carries {S} and the real path
    // is put in here.
    std::string want = c.want_message ? replace_all(c.want_message, "{S}", S) : "untouched";
    EXPECT_EQ(result, c.want_result) << c.what << "\n  call: write_payload_file(\"" << base << "\", \""
                                     << c.subdir << "\", \"" << c.rel << "\", " << c.entry << ")"
                                     << "\n  message: " << error_text;
    EXPECT_EQ(std::string(error_text), want) << c.what;
    if (c.want_file) {
        EXPECT_EQ(read_file(S + "/" + c.want_file), payload_bytes(c.entry)) << c.what << ": " << c.want_file;
    }
    if (c.must_not_exist) {
        EXPECT_FALSE(path_exists(S + "/" + c.must_not_exist)) << c.what;
    }
}

#ifdef CORVEXA_TEST_NO_PROGRAMS
const bool backslash_is_a_letter = false;   // the Windows build
#else
// Decides whether the row with a backslash in its base expects "ide" to be absent: here "ide\base"
// is one directory name, so a directory "ide" would mean the writer had split it.
const bool backslash_is_a_letter = true;
#endif

// With any scratch directory, base + "deep/" + this exceeds 259 characters.
const std::string long_rel = std::string(250, 'n') + "/x.h";
// The message gives subdir and rel without the base. These are 5 + 254 = 259 characters, so
// whatever base comes before them breaks the limit. The 250-letter name itself stays below the
// usual limit of 255 for one name, which leaves the total length as the cause. Both strings live
// at namespace scope because the table row keeps only their c_str() pointers.
const std::string long_rel_message =
    "Path of file \"deep/" + long_rel + "\" is too long (more than 259 characters).";

// Directory errors quote the full path of the level that failed, while file errors quote only
// subdir and rel. The row with the long path also requires that "deep" was not made, so the length
// must be checked before any directory is created.
INSTANTIATE_TEST_SUITE_P(
    Table, WriterMessages,
    ::testing::Values(
        WriterCase{"a file where a directory belongs",
                   [](const std::string &S) {
                       // The plain file takes the place of the first level, so the message must
                       // name "hardware/" and not the deeper "hardware/mirubo/" that was asked
                       // for.
                       make_dirs(S + "/ide");
                       write_file(S + "/ide/hardware", "a plain file\n");
                   },
                   "ide/", "hardware/mirubo/", "boards.txt", "0022/boards.txt", -1,
                   "Unable to create directory \"{S}/ide/hardware/\".", nullptr, "ide/hardware/mirubo"},
        WriterCase{"a file where a directory of the relative name belongs",
                   [](const std::string &S) {
                       // Here subdir exists and the blocked level comes from rel, which shows that
                       // directories inside the relative name are made, and reported, in the same
                       // way.
                       make_dirs(S + "/ide/cores");
                       write_file(S + "/ide/cores/usb_serial", "a plain file\n");
                   },
                   "ide/", "cores/", "usb_serial/usb.c", "cores/usb_serial/usb.c", -1,
                   "Unable to create directory \"{S}/ide/cores/usb_serial/\".", nullptr, nullptr},
        WriterCase{"a base that does not exist", nullptr, "gone/", "libraries/", "x/y.h",
                   "libraries/OneWire/OneWire.cpp", -1, "Directory \"{S}/gone/\" does not exist!", nullptr,
                   "gone"},
        // On the host '\\' is a letter of the name; on Windows a separator,
        // so there "ide" is the folder the name goes through.
        WriterCase{"a base written with \\ separators",
                   [](const std::string &S) { make_dirs(S + "/ide\\base"); }, "ide\\base/", "sub/",
                   "deeper/file.h", "libraries/OneWire/OneWire.cpp", 0, nullptr,
                   "ide\\base/sub/deeper/file.h", backslash_is_a_letter ? "ide" : nullptr},
        WriterCase{"empty subdirectory, plain name: straight into the base",
                   [](const std::string &S) { make_dirs(S + "/tmp"); }, "tmp/", "", "cdc_acm_class.inf",
                   "cdc_acm_class.inf", 0, nullptr, "tmp/cdc_acm_class.inf", nullptr},
        WriterCase{"a zero-byte entry gives an empty file", [](const std::string &S) { make_dirs(S + "/ide"); },
                   "ide/", "c/", "empty.h", "cores/usb_serial/empty.h", 0, nullptr, "ide/c/empty.h", nullptr},
        WriterCase{"an existing file is replaced",
                   [](const std::string &S) {
                       make_dirs(S + "/ide/lib");
                       // A long old text, so that anything left of it after the new contents would
                       // show in the byte comparison.
                       write_file(S + "/ide/lib/keywords.txt", std::string(5000, 'o'));
                   },
                   "ide/", "lib/", "keywords.txt", "0022/keywords.txt", 0, nullptr, "ide/lib/keywords.txt",
                   nullptr},
        WriterCase{"a directory where the file belongs",
                   [](const std::string &S) { make_dirs(S + "/ide/lib/keywords.txt"); }, "ide/", "lib/",
                   "keywords.txt", "0022/keywords.txt", -1, "Unable to write file \"lib/keywords.txt\".",
                   nullptr, nullptr},
        WriterCase{"a destination longer than 259 characters",
                   [](const std::string &S) { make_dirs(S + "/ide"); }, "ide/", "deep/", long_rel.c_str(),
                   "0022/keywords.txt", -1, long_rel_message.c_str(), nullptr, "ide/deep"}));

struct DirsCase {
    const char *what;
    std::function<void(const std::string &S)> prepare;
    const char *path, *base; // relative to S
    int want_result;
    const char *want_message;
    // Checked whatever the result is, since a failing call may still have made the upper levels.
    const char *want_dir;
};

void PrintTo(const DirsCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class MakeDirsWithin : public Scratch, public ::testing::WithParamInterface<DirsCase> {};

TEST_P(MakeDirsWithin, Table)
{
    const DirsCase &c = GetParam();
    const std::string S = dir;
    if (c.prepare) c.prepare(S);
    // The same marker as in the writer test: success must not touch error_text.
    set_error_text("untouched");
    std::string path = S + "/" + c.path, base = S + "/" + c.base;
    EXPECT_EQ(make_dirs_within(path.c_str(), base.c_str()), c.want_result) << c.what << ": " << error_text;
    EXPECT_EQ(std::string(error_text), c.want_message ? replace_all(c.want_message, "{S}", S) : "untouched")
        << c.what;
    if (c.want_dir) {
        EXPECT_TRUE(dir_exists((S + "/" + c.want_dir).c_str())) << c.what;
    }
}

// The first row names a base that does not exist and does not contain the path, yet succeeds: an
// existing directory is accepted before the base is looked at. In the last row only levels ended
// by '/' are made, so "a/x" appears, "last" does not, and the call fails with "a/x" left in place.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeDirsWithin,
    ::testing::Values(
        DirsCase{"an existing directory succeeds at once", [](const std::string &S) { make_dirs(S + "/a/b"); },
                 "a/b", "missing/", 0, nullptr, "a/b"},
        DirsCase{"levels below the base are made", [](const std::string &S) { make_dirs(S + "/a"); },
                 "a/x/y/z/", "a/", 0, nullptr, "a/x/y/z"},
        DirsCase{"outside the base", [](const std::string &S) {
                     // Both directories exist, so the refusal comes from the path lying outside
                     // the base and not from a missing parent.
                     make_dirs(S + "/a");
                     make_dirs(S + "/b");
                 },
                 "b/x/", "a/", -1, "Trying to create directory \"{S}/b/x/\", but not within \"{S}/a/\"", nullptr},
        DirsCase{"a last component without / is not made", [](const std::string &S) { make_dirs(S + "/a"); },
                 "a/x/last", "a/", -1, "Could not create directory \"{S}/a/x/last\"!", "a/x"}));

TEST(DirExists, FilesAndEmptyPathsAreNoDirectories)
{
    std::string S = make_scratch_dir("install-test");
    // Must stop the test: with an empty S the paths below would start at the root directory, and
    // so would the file written next.
    ASSERT_FALSE(S.empty()) << "mkdtemp failed";
    write_file(S + "/plain", "x");
    EXPECT_EQ(dir_exists(S.c_str()), 1);
    // A directory counts with and without the closing '/', as callers pass both forms.
    EXPECT_EQ(dir_exists((S + "/").c_str()), 1);
    EXPECT_EQ(dir_exists((S + "/plain").c_str()), 0);
    EXPECT_EQ(dir_exists((S + "/none").c_str()), 0);
    EXPECT_EQ(dir_exists(""), 0);
    remove_tree(S);
}

TEST_F(Scratch, WritingTheSameEntryTwiceLeavesOneFile)
{
    std::string base = dir + "/";
    int index = payload_index("0022/Base.java");
    ASSERT_EQ(write_payload_file(base.c_str(), "src/", "Base.java", index), 0);
    ASSERT_EQ(write_payload_file(base.c_str(), "src/", "Base.java", index), 0);
    auto files = tree_files(dir);
    // Counts everything below the scratch directory, so a temporary or backup file left by the
    // second write would fail here.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["src/Base.java"], payload_bytes("0022/Base.java"));
}

// --------------------------------------------------- real write failures

// Another user and a file size limit are the host's: the Windows build of
// the tests (under Wine, one user, no limits) leaves these two out.
#ifndef CORVEXA_TEST_NO_PROGRAMS
TEST_F(Scratch, ReadOnlyDirectoryRefusesAnUnprivilegedUser)
{
    // The directories belong to root (or to us, made read-only when we are
    // not root), so the child may enter them but not create anything.
    std::string base = dir + "/ide/";
    // Made while the base is still writable; the modes are then taken away from the inside out.
    make_dirs(base + "ro");
    chmod((base + "ro").c_str(), 0555);
    chmod(base.c_str(), 0555);

    // The child gets the writer's arguments as words and hands back result and message as text,
    // because its error_text lives in another process.
    ChildResult dir_case = parse_child(run_unprivileged_child(
        dir, {"write", base, "hardware/mirubo/", "boards.txt", "0022/boards.txt"}));
    EXPECT_EQ(dir_case.result, -1);
    // The refusal comes at the first missing level, "hardware/", so "mirubo/" is never reached.
    EXPECT_EQ(dir_case.message, "Unable to create directory \"" + base + "hardware/\".");

    // "ro/" exists already, so the directory step passes and the refusal comes from creating the
    // file, with the message for files.
    ChildResult file_case =
        parse_child(run_unprivileged_child(dir, {"write", base, "ro/", "keywords.txt", "0022/keywords.txt"}));
    EXPECT_EQ(file_case.result, -1);
    EXPECT_EQ(file_case.message, "Unable to write file \"ro/keywords.txt\".");
    EXPECT_FALSE(path_exists(base + "hardware"));
    EXPECT_FALSE(path_exists(base + "ro/keywords.txt"));
}

// A full disk, made with a file size limit of 0 (the writer refuses to write
// through the link to /dev/full that once stood for it).
TEST_F(Scratch, FullDiskFailsTheWriteOrTheFlush)
{
    std::string base = dir + "/";
    // Larger than the stream buffer: the write request itself fails.
    EXPECT_EQ(with_file_size_limit(0, [&] {
                  // The limit of 0 still lets the empty file be created, so the failure comes from
                  // writing and not from opening. The empty subdir keeps directory making out of
                  // the case. The expected string is the result, a '|' and the message.
                  return write_payload_file(base.c_str(), "", "full.bin", payload_index("mirubo.exe"));
              }),
              "-1|Error while writing to file \"full.bin\".");
    // Small enough to sit in the buffer: the flush reports the full disk.
    EXPECT_EQ(with_file_size_limit(0, [&] {
                  // Only "after" in place of "while" tells the two failures apart, so the entry
                  // must stay smaller than the stream buffer for this case to reach the flush.
                  return write_payload_file(base.c_str(), "", "full.bin", payload_index("0022/keywords.txt"));
              }),
              "-1|Error after writing to file \"full.bin\".");
}
#endif

} // namespace

int main(int argc, char **argv)
{
    // Comes before GoogleTest reads the arguments: a result of zero or more is the exit status of
    // a child run and ends the process without running tests, a negative one means an ordinary
    // test run.
    int child = child_main(argc, argv);
    if (child >= 0) return child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
