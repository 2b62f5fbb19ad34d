// The installation engine against the small fixture payload in
// fixture_payload/: string helpers, the entry writer and its messages, real
// write failures, the boards.txt merge, jar patching and the routing of every
// kind of entry.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace test_support;

namespace {

// ---------------------------------------------------------------- helpers

// A scratch directory per test, removed afterwards.
class Scratch : public with_scratch_dir<::testing::Test> {};

// Makes `folder` (ending in '/') an Arduino folder of fixture release
// `release` and recognises it, so the layout lookups answer for it.
void recognise_fixture_folder(const std::string &folder, const char *release)
{
    make_dirs(folder);
    write_file(folder + "fixture-" + release + ".txt", "marker\n");
    ASSERT_EQ(recognise_folder(folder.c_str()), 1) << folder;
    ASSERT_STREQ(version_prefix(), release);
}

// A small jar of our own: the members an IDE jar has that the fixture's
// classes replace, plus others that must survive untouched.
std::map<std::string, std::string> small_jar_members(void)
{
    return {{"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"},
            {"processing/app/Base.class", "\xca\xfe\xba\xbe original Base"},
            {"processing/app/Editor.class", "\xca\xfe\xba\xbe original Editor"},
            {"processing/app/Sketch.class", "\xca\xfe\xba\xbe original Sketch"}};
}

void write_jar(const std::string &path, const std::map<std::string, std::string> &members)
{
    make_dirs(path.substr(0, path.rfind('/')));
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto &member : members) {
        zip_source_t *source = zip_source_buffer(archive, member.second.data(), member.second.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, member.first.c_str(), source, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Result, av_hint and message of a child run ("<result> <av_hint>|<text>").
struct ChildResult {
    int result = 99, hint = 99;
    std::string message;
};

ChildResult parse_child(const std::string &output)
{
    ChildResult r;
    size_t bar = output.find('|');
    if (bar == std::string::npos || sscanf(output.c_str(), "%d %d", &r.result, &r.hint) != 2) {
        ADD_FAILURE() << "unexpected child output: " << output;
        return r;
    }
    r.message = output.substr(bar + 1);
    return r;
}

std::string replace_all(std::string text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// ---------------------------------------------------------------- strings

struct PrefixCase {
    const char *s, *prefix;
    const char *rest; // null: no match
};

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
        EXPECT_EQ(got, c.s + strlen(c.s) - strlen(c.rest)) << "not a position inside s";
    }
}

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
    EXPECT_EQ(has_suffix(c.s, c.suffix), c.want)
        << "has_suffix(\"" << c.s << "\", \"" << c.suffix << "\")";
}

INSTANTIATE_TEST_SUITE_P(Table, HasSuffix,
                         ::testing::Values(SuffixCase{"cdc_acm_class.inf", ".inf", 1},
                                           SuffixCase{".inf", ".inf", 1}, SuffixCase{"inf", ".inf", 0},
                                           SuffixCase{"a.INF", ".inf", 0}, SuffixCase{"a.inf.txt", ".inf", 0},
                                           SuffixCase{"", ".inf", 0}, SuffixCase{"abc", "", 1}));

struct BoundedCase {
    const char *what;
    size_t size;
    const char *start; // dst before (append) or null (copy)
    const char *src;
    const char *want;
    size_t want_end; // bounded_copy: offset of the returned position
};

void PrintTo(const BoundedCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class Bounded : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(Bounded, StaysInsideTheBuffer)
{
    const BoundedCase &c = GetParam();
    char buffer[16];
    memset(buffer, 'Z', sizeof buffer);
    if (c.start) {
        strcpy(buffer, c.start);
        bounded_append(buffer, c.size, c.src);
    } else {
        char *end = bounded_copy(buffer, c.size, c.src);
        EXPECT_EQ((size_t)(end - buffer), c.want_end) << c.what;
    }
    if (c.size > 0) {
        EXPECT_STREQ(buffer, c.want) << c.what << ": size " << c.size << ", src \"" << (c.src ? c.src : "(null)") << "\"";
    } else {
        EXPECT_EQ(buffer[0], c.start ? c.start[0] : 'Z') << c.what << ": a zero-size buffer was written";
    }
    for (size_t i = c.size; i < sizeof buffer && !c.start; ++i)
        EXPECT_EQ(buffer[i], 'Z') << c.what << ": byte " << i << " past the buffer was written";
}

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
    std::function<void(const std::string &S)> prepare;
    const char *base, *subdir, *rel, *entry; // base relative to S
    int want_result;
    const char *want_message;  // null: error_text must stay as it was
    const char *want_file;     // relative to S; gets the entry's bytes
    const char *must_not_exist; // relative to S
};

void PrintTo(const WriterCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class WriterMessages : public Scratch, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(WriterMessages, Table)
{
    const WriterCase &c = GetParam();
    const std::string S = dir;
    if (c.prepare) c.prepare(S);
    set_error_text("untouched");
    std::string base = S + "/" + c.base;
    int result = write_payload_file(base.c_str(), c.subdir, c.rel, payload_index(c.entry));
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

// With any scratch directory, base + "deep/" + this exceeds 259 characters.
const std::string long_rel = std::string(250, 'n') + "/x.h";
const std::string long_rel_message =
    "Path of file \"deep/" + long_rel + "\" is too long (more than 259 characters).";

INSTANTIATE_TEST_SUITE_P(
    Table, WriterMessages,
    ::testing::Values(
        WriterCase{"a file where a directory belongs",
                   [](const std::string &S) {
                       make_dirs(S + "/ide");
                       write_file(S + "/ide/hardware", "a plain file\n");
                   },
                   "ide/", "hardware/mirubo/", "boards.txt", "0022/boards.txt", -1,
                   "Unable to create directory \"{S}/ide/hardware/\".", nullptr, "ide/hardware/mirubo"},
        WriterCase{"a file where a directory of the relative name belongs",
                   [](const std::string &S) {
                       make_dirs(S + "/ide/cores");
                       write_file(S + "/ide/cores/usb_serial", "a plain file\n");
                   },
                   "ide/", "cores/", "usb_serial/usb.c", "cores/usb_serial/usb.c", -1,
                   "Unable to create directory \"{S}/ide/cores/usb_serial/\".", nullptr, nullptr},
        WriterCase{"a base that does not exist", nullptr, "gone/", "libraries/", "x/y.h",
                   "libraries/OneWire/OneWire.cpp", -1, "Directory \"{S}/gone/\" does not exist!", nullptr,
                   "gone"},
        WriterCase{"a base written with \\ separators",
                   [](const std::string &S) { make_dirs(S + "/ide\\base"); }, "ide\\base/", "sub/",
                   "deeper/file.h", "libraries/OneWire/OneWire.cpp", 0, nullptr,
                   "ide\\base/sub/deeper/file.h", "ide"},
        WriterCase{"empty subdirectory, plain name: straight into the base",
                   [](const std::string &S) { make_dirs(S + "/tmp"); }, "tmp/", "", "cdc_acm_class.inf",
                   "cdc_acm_class.inf", 0, nullptr, "tmp/cdc_acm_class.inf", nullptr},
        WriterCase{"a zero-byte entry gives an empty file", [](const std::string &S) { make_dirs(S + "/ide"); },
                   "ide/", "c/", "empty.h", "cores/usb_serial/empty.h", 0, nullptr, "ide/c/empty.h", nullptr},
        WriterCase{"an existing file is replaced",
                   [](const std::string &S) {
                       make_dirs(S + "/ide/lib");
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
    const char *want_dir;
};

void PrintTo(const DirsCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class MakeDirsWithin : public Scratch, public ::testing::WithParamInterface<DirsCase> {};

TEST_P(MakeDirsWithin, Table)
{
    const DirsCase &c = GetParam();
    const std::string S = dir;
    if (c.prepare) c.prepare(S);
    set_error_text("untouched");
    std::string path = S + "/" + c.path, base = S + "/" + c.base;
    EXPECT_EQ(make_dirs_within(path.c_str(), base.c_str()), c.want_result) << c.what << ": " << error_text;
    EXPECT_EQ(std::string(error_text), c.want_message ? replace_all(c.want_message, "{S}", S) : "untouched")
        << c.what;
    if (c.want_dir) {
        EXPECT_TRUE(dir_exists((S + "/" + c.want_dir).c_str())) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MakeDirsWithin,
    ::testing::Values(
        DirsCase{"an existing directory succeeds at once", [](const std::string &S) { make_dirs(S + "/a/b"); },
                 "a/b", "missing/", 0, nullptr, "a/b"},
        DirsCase{"levels below the base are made", [](const std::string &S) { make_dirs(S + "/a"); },
                 "a/x/y/z/", "a/", 0, nullptr, "a/x/y/z"},
        DirsCase{"outside the base", [](const std::string &S) {
                     make_dirs(S + "/a");
                     make_dirs(S + "/b");
                 },
                 "b/x/", "a/", -1, "Trying to create directory \"{S}/b/x/\", but not within \"{S}/a/\"", nullptr},
        DirsCase{"a last component without / is not made", [](const std::string &S) { make_dirs(S + "/a"); },
                 "a/x/last", "a/", -1, "Could not create directory \"{S}/a/x/last\"!", "a/x"}));

TEST(DirExists, FilesAndEmptyPathsAreNoDirectories)
{
    std::string S = make_scratch_dir("install-test");
    ASSERT_FALSE(S.empty()) << "mkdtemp failed";
    write_file(S + "/plain", "x");
    EXPECT_EQ(dir_exists(S.c_str()), 1);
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
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["src/Base.java"], payload_bytes("0022/Base.java"));
}

// --------------------------------------------------- real write failures

TEST_F(Scratch, ReadOnlyDirectoryRefusesAnUnprivilegedUser)
{
    // The directories belong to root (or to us, made read-only when we are
    // not root), so the child may enter them but not create anything.
    std::string base = dir + "/ide/";
    make_dirs(base + "ro");
    chmod((base + "ro").c_str(), 0555);
    chmod(base.c_str(), 0555);

    ChildResult dir_case = parse_child(run_unprivileged_child(
        dir, {"write", base, "hardware/mirubo/", "boards.txt", "0022/boards.txt"}));
    EXPECT_EQ(dir_case.result, -1);
    EXPECT_EQ(dir_case.message, "Unable to create directory \"" + base + "hardware/\".");

    ChildResult file_case =
        parse_child(run_unprivileged_child(dir, {"write", base, "ro/", "keywords.txt", "0022/keywords.txt"}));
    EXPECT_EQ(file_case.result, -1);
    EXPECT_EQ(file_case.message, "Unable to write file \"ro/keywords.txt\".");
    EXPECT_FALSE(path_exists(base + "hardware"));
    EXPECT_FALSE(path_exists(base + "ro/keywords.txt"));
}

// Runs `step` in a child whose file size limit is `limit` bytes, so a write
// beyond it fails for real, as on a full disk; returns "<result>|<error_text>".
std::string with_file_size_limit(rlim_t limit, const std::function<int()> &step)
{
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl = {limit, limit};
        setrlimit(RLIMIT_FSIZE, &rl);
        int result = step();
        dprintf(fds[1], "%d|%s", result, error_text);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buffer[1024];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, (size_t)n);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return out;
}

// A full disk, made with a file size limit of 0 (the writer refuses to write
// through the link to /dev/full that once stood for it).
TEST_F(Scratch, FullDiskFailsTheWriteOrTheFlush)
{
    std::string base = dir + "/";
    // Larger than the stream buffer: the write request itself fails.
    EXPECT_EQ(with_file_size_limit(0, [&] {
                  return write_payload_file(base.c_str(), "", "full.bin", payload_index("mirubo.exe"));
              }),
              "-1|Error while writing to file \"full.bin\".");
    // Small enough to sit in the buffer: the flush reports the full disk.
    EXPECT_EQ(with_file_size_limit(0, [&] {
                  return write_payload_file(base.c_str(), "", "full.bin", payload_index("0022/keywords.txt"));
              }),
              "-1|Error after writing to file \"full.bin\".");
}

// ------------------------------------------------------------ boards merge

const char menu_lines[] = "menu.cpu=Processor\nmenu.speed=CPU Speed\nmenu.keys=Keyboard Layout\n\n\n\n";

struct MergeCase {
    const char *what;
    bool exists;
    std::string old_text;
    std::string want_before_entry; // the result is this + the entry
};

void PrintTo(const MergeCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class BoardsMerge : public Scratch, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(BoardsMerge, Table)
{
    const MergeCase &c = GetParam();
    std::string folder = dir + "/ide/";
    recognise_fixture_folder(folder, "0022");
    std::string target = folder + "hardware/mirubo/boards.txt";
    if (c.exists) {
        make_dirs(folder + "hardware/mirubo");
        write_file(target, c.old_text);
    }
    ASSERT_EQ(merge_boards_txt(folder.c_str(), payload_index("0022/boards.txt")), 0) << error_text;
    std::string want = c.want_before_entry + payload_bytes("0022/boards.txt");
    std::string got = read_file(target);
    EXPECT_EQ(got, want) << c.what << "\n  old:  \"" << testing::PrintToString(c.old_text) << "\"";
    auto files = tree_files(folder + "hardware/mirubo");
    EXPECT_EQ(files.size(), 1u) << c.what << ": something beside boards.txt was left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardsMerge,
    ::testing::Values(
        MergeCase{"no file yet", false, "", ""}, MergeCase{"an empty file", true, "", ""},
        MergeCase{"another board's lines with CR LF", true,
                  "uno.name=Arduino Uno\r\nuno.build.mcu=atmega328p\r\n\r\n",
                  "uno.name=Arduino Uno\r\nuno.build.mcu=atmega328p\r\n\r\n"},
        MergeCase{"a last line without a terminator", true, "uno.name=Uno\nuno.build.f_cpu=16000000L",
                  "uno.name=Uno\nuno.build.f_cpu=16000000L"},
        MergeCase{"LF CR and CR LF pairs", true,
                  "a=1\n\rmirubo1.name=old\r\n\n\r\nmirubo2.name=old\rb=2\r\n\r",
                  "a=1\n\r\n\r\nb=2\r\n\r"},
        MergeCase{"a lone family prefix at the end", true, "a=1\nmirubo", "a=1\n"},
        MergeCase{"comment forms, blanks and letter case", true,
                  "#mirubo2.name=old\n#mirub\n mirubo1.name=kept\nMirubo1.name=kept\nmirub\n#mirubo",
                  "#mirub\n mirubo1.name=kept\nMirubo1.name=kept\nmirub\n"},
        MergeCase{"a file from an earlier installation", true,
                  std::string(menu_lines, sizeof menu_lines - 2) +
                      "mirubo2.name=Mirubo 2.0\nmirubo2.upload.protocol=halfkay\nmirubo2.build.mcu=at90usb1286\n\n"
                      "mirubo1.name=Mirubo 1.0\nmirubo1.build.mcu=atmega32u4\n",
                  std::string(menu_lines)}));

TEST_F(Scratch, MergingTwiceReplacesEveryBoardLine)
{
    std::string folder = dir + "/ide/";
    recognise_fixture_folder(folder, "0022");
    int index = payload_index("0022/boards.txt");
    std::string entry = payload_bytes("0022/boards.txt");
    ASSERT_EQ(merge_boards_txt(folder.c_str(), index), 0);
    EXPECT_EQ(read_file(folder + "hardware/mirubo/boards.txt"), entry);
    ASSERT_EQ(merge_boards_txt(folder.c_str(), index), 0);
    ASSERT_EQ(merge_boards_txt(folder.c_str(), index), 0);
    // The menu and empty lines pile up; each board line is there once.
    EXPECT_EQ(read_file(folder + "hardware/mirubo/boards.txt"),
              std::string(menu_lines) + menu_lines + entry);
}

// An IDE folder of fixture release 0022 below `dir` (`folder`, ending in
// '/') with the folder of its boards.txt (`target`) made.
void boards_txt_folder(const std::string &dir, std::string *folder, std::string *target)
{
    *folder = dir + "/ide/";
    recognise_fixture_folder(*folder, "0022");
    *target = *folder + "hardware/mirubo/boards.txt";
    make_dirs(*folder + "hardware/mirubo");
}

// Installs the boards.txt entry into `folder` from a child run as the
// unprivileged user (when the tests run as root).
ChildResult merge_as_user(const std::string &dir, const std::string &folder)
{
    return parse_child(run_unprivileged_child(dir, {"entry", folder, "0022/boards.txt"}));
}

// Runs the merge in a child whose file size limit is `limit` bytes, so the
// write of the merged result fails for real; returns the child's message.
std::string merge_with_file_size_limit(const std::string &folder, rlim_t limit)
{
    return with_file_size_limit(
        limit, [&] { return merge_boards_txt(folder.c_str(), find_payload_entry("0022/boards.txt")); });
}

TEST_F(Scratch, FailedMergeWriteLeavesTheOldFileByteIdentical)
{
    std::string folder, target;
    boards_txt_folder(dir, &folder, &target);

    // Small result: it sits in the stream buffer until the flush fails.
    std::string small_old = "uno.name=Arduino Uno\r\nmirubo2.name=old\r\nuno.build.mcu=atmega328p\r\n";
    write_file(target, small_old);
    EXPECT_EQ(merge_with_file_size_limit(folder, 40),
              "-1|Error after writing \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), small_old);
    EXPECT_EQ(tree_files(folder + "hardware/mirubo").size(), 1u) << "the temporary file was left behind";

    // Large result: the one write request itself fails.
    std::string large_old;
    for (int i = 0; i < 2000; ++i) large_old += "uno.menu.cpu.line" + std::to_string(i) + "=x\n";
    write_file(target, large_old);
    EXPECT_EQ(merge_with_file_size_limit(folder, 4096),
              "-1|Error while writing \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), large_old);
    EXPECT_EQ(tree_files(folder + "hardware/mirubo").size(), 1u) << "the temporary file was left behind";
}

TEST_F(Scratch, MergeInReadOnlyDirectoryOrUnreadableFileKeepsTheFile)
{
    std::string folder, target;
    boards_txt_folder(dir, &folder, &target);
    std::string old = "uno.name=Arduino Uno\nmirubo1.name=old\n";
    write_file(target, old);
    chmod(target.c_str(), 0666);
    chmod((folder + "hardware/mirubo").c_str(), 0555);
    ChildResult ro = merge_as_user(dir, folder);
    EXPECT_EQ(ro.result, -1);
    EXPECT_EQ(ro.message, "Unable to write \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), old);

    chmod(target.c_str(), 0);
    ChildResult unreadable = merge_as_user(dir, folder);
    EXPECT_EQ(unreadable.result, -1);
    EXPECT_EQ(unreadable.message, "Unable to read \"hardware/mirubo/boards.txt\".");
    chmod(target.c_str(), 0644);
    EXPECT_EQ(read_file(target), old);
}

TEST_F(Scratch, MergeRefusesAReadOnlyFileAndKeepsTheModeOfAWritableOne)
{
    std::string folder, target;
    boards_txt_folder(dir, &folder, &target);
    std::string old = "uno.name=Arduino Uno\nmirubo1.name=old\n";

    // The merged copy replaces the file by a rename, which a read-only file
    // does not stop on its own; the merge refuses it as an in-place write would.
    write_file(target, old);
    chmod(target.c_str(), 0444);
    chmod((folder + "hardware/mirubo").c_str(), 0777);
    ChildResult ro = merge_as_user(dir, folder);
    EXPECT_EQ(ro.result, -1);
    EXPECT_EQ(ro.message, "Unable to write \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), old);
    EXPECT_EQ(tree_files(folder + "hardware/mirubo").size(), 1u) << "the temporary file was left behind";
    chmod((folder + "hardware/mirubo").c_str(), 0755);

    chmod(target.c_str(), 0640);
    ASSERT_EQ(merge_boards_txt(folder.c_str(), payload_index("0022/boards.txt")), 0) << error_text;
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the merged boards.txt lost the file's permissions";
    EXPECT_EQ(read_file(target), "uno.name=Arduino Uno\n" + payload_bytes("0022/boards.txt"));
}

// ------------------------------------------------------------ jar patching

// A sample IDE folder (with its real ~1 MB jar) that the fixture's release
// 0022 recognises.
class SampleJar : public Scratch {
protected:
    void SetUp() override
    {
        Scratch::SetUp();
        folder = dir + "/ide/";
        ASSERT_EQ(make_sample_ide(folder.c_str(), "0022"), 0) << sample_ide_error();
        recognise_fixture_folder(folder, "0022");
        jar = folder + "lib/pde.jar";
    }
    int patch(const char *member)
    {
        std::string entry = std::string("0022/WINDOWS/") + member;
        return patch_jar_member(folder.c_str(), member, payload_index(entry.c_str()));
    }
    std::string folder, jar;
};

void expect_archive_tools_accept(const std::string &jar)
{
    command_result unzip = run_command({"unzip", "-tq", jar});
    EXPECT_EQ(unzip.status, 0) << unzip.output;
    if (run_command({"sh", "-c", "command -v jar"}).status != 0) {
        printf("note: no jar tool on PATH; the jar tf check is skipped\n");
        return;
    }
    command_result list = run_command({"jar", "tf", jar});
    EXPECT_EQ(list.status, 0) << list.output;
}

TEST_F(SampleJar, ReplacingKeepsOneMemberOfThatName)
{
    zip_contents before = read_zip(jar);
    ASSERT_TRUE(before.opened);
    ASSERT_EQ(before.members.count("processing/app/Base.class"), 1u);
    ASSERT_EQ(patch("processing/app/Base.class"), 0) << error_text;
    zip_contents after = read_zip(jar);
    ASSERT_TRUE(after.opened) << "the jar no longer passes the consistency check";
    EXPECT_EQ(std::count(after.names.begin(), after.names.end(), "processing/app/Base.class"), 1);
    EXPECT_EQ(after.members["processing/app/Base.class"], payload_bytes("0022/WINDOWS/processing/app/Base.class"));
    EXPECT_EQ(after.names.size(), before.names.size());
    for (const auto &member : before.members) {
        if (member.first != "processing/app/Base.class") {
            EXPECT_EQ(after.members[member.first], member.second) << member.first << " changed";
        }
    }
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, AddingKeepsThePackagePath)
{
    zip_contents before = read_zip(jar);
    ASSERT_EQ(before.members.count("processing/mirubo/Loader.class"), 0u);
    ASSERT_EQ(patch("processing/mirubo/Loader.class"), 0) << error_text;
    ASSERT_EQ(patch("processing/app/Editor$SerialMenuListener.class"), 0) << error_text;
    zip_contents after = read_zip(jar);
    EXPECT_EQ(after.members["processing/mirubo/Loader.class"],
              payload_bytes("0022/WINDOWS/processing/mirubo/Loader.class"));
    EXPECT_EQ(after.members["processing/app/Editor$SerialMenuListener.class"],
              payload_bytes("0022/WINDOWS/processing/app/Editor$SerialMenuListener.class"));
    EXPECT_EQ(after.names.size(), before.names.size() + (before.members.count("processing/app/Editor$SerialMenuListener.class") ? 1 : 2));
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, NameComparisonIsCaseSensitive)
{
    std::string original = read_zip(jar).members["processing/app/Base.class"];
    ASSERT_EQ(patch("processing/app/base.class"), 0) << error_text;
    zip_contents after = read_zip(jar);
    EXPECT_EQ(after.members["processing/app/base.class"], payload_bytes("0022/WINDOWS/processing/app/base.class"));
    EXPECT_EQ(after.members["processing/app/Base.class"], original) << "the member in other letter case was touched";
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, MissingOrBrokenJarCannotBeOpened)
{
    std::remove(jar.c_str());
    EXPECT_EQ(patch("processing/app/Base.class"), -1);
    EXPECT_STREQ(error_text, "Unable to open file \"lib/pde.jar\".");
    EXPECT_FALSE(path_exists(jar)) << "a missing jar was created";

    write_file(jar, "this is not a zip archive\n");
    EXPECT_EQ(patch("processing/app/Base.class"), -1);
    EXPECT_STREQ(error_text, "Unable to open file \"lib/pde.jar\".");
    EXPECT_EQ(read_file(jar), "this is not a zip archive\n");
}

TEST_F(SampleJar, FailedCommitLeavesTheJarAndEarlierMembers)
{
    ASSERT_EQ(patch("processing/app/Base.class"), 0) << error_text; // committed before
    std::string committed = read_file(jar);
    std::set<std::string> lib_before;
    for (const auto &f : tree_files(folder + "lib")) lib_before.insert(f.first);
    chmod(jar.c_str(), 0666);
    chmod((folder + "lib").c_str(), 0555);

    ChildResult replace = parse_child(
        run_unprivileged_child(dir, {"entry", folder, "0022/WINDOWS/processing/app/Editor.class"}));
    EXPECT_EQ(replace.result, -1);
    EXPECT_EQ(replace.hint, 1) << "a jar class failure brings the anti-virus advice";
    EXPECT_EQ(replace.message,
              "Unable to write changes to \"lib/pde.jar\", replacing object \"processing/app/Editor.class\".");
    ChildResult add = parse_child(
        run_unprivileged_child(dir, {"entry", folder, "0022/WINDOWS/processing/mirubo/Loader.class"}));
    EXPECT_EQ(add.result, -1);
    EXPECT_EQ(add.message,
              "Unable to write changes to \"lib/pde.jar\", adding object \"processing/mirubo/Loader.class\".");

    EXPECT_EQ(read_file(jar), committed) << "the failed commit changed the jar";
    EXPECT_EQ(read_zip(jar).members["processing/app/Base.class"],
              payload_bytes("0022/WINDOWS/processing/app/Base.class"));
    std::set<std::string> after;
    for (const auto &f : tree_files(folder + "lib")) after.insert(f.first);
    EXPECT_EQ(after, lib_before) << "the failed commit left files in lib/";
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, ReadOnlyJarIsNotReplaced)
{
    // The commit renames a new archive over the jar, which the jar's own
    // read-only mode does not stop; the patching must refuse it.
    std::string original = read_file(jar);
    chmod(jar.c_str(), 0444);
    chmod((folder + "lib").c_str(), 0777);
    ChildResult r = parse_child(
        run_unprivileged_child(dir, {"entry", folder, "0022/WINDOWS/processing/app/Editor.class"}));
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.hint, 1);
    EXPECT_EQ(r.message,
              "Unable to write changes to \"lib/pde.jar\", replacing object \"processing/app/Editor.class\".");
    EXPECT_EQ(read_file(jar), original) << "the read-only jar was rewritten";
    struct stat st;
    ASSERT_EQ(stat(jar.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(st.st_uid, 0u) << "the jar was replaced by a file of the installing user";
    EXPECT_EQ(tree_files(folder + "lib").count("pde.jar"), 1u);
    chmod((folder + "lib").c_str(), 0755);
}

// ----------------------------------------------------------------- routing

// One row: the release the folder is recognised as, what to prepare in the
// folder F, the entry, and what must come out. Files listed in `want_files`
// (relative to F) must hold the entry's bytes; apart from them and the
// prepared files, nothing may appear in F.
struct RouteCase {
    const char *what;
    const char *release;
    std::function<void(const std::string &F)> prepare;
    const char *entry;
    int want_result, want_hint;
    const char *want_message; // null: error_text untouched
    std::vector<std::string> want_files;
    const char *want_member = nullptr; // jar member that must hold the entry
    std::vector<std::string> want_gone = {};
};

void PrintTo(const RouteCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

// The libraries the user ticked, as the library page would answer for them.
std::set<std::string> chosen_libraries;

int library_chosen(const char *name) { return chosen_libraries.count(name) ? 1 : 0; }

void set_library_choices(const std::set<std::string> &chosen) { chosen_libraries = chosen; }

class Routing : public Scratch, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, Table)
{
    const RouteCase &c = GetParam();
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, c.release);
    write_jar(F + "lib/pde.jar", small_jar_members());
    set_library_choices({"OneWire"});
    if (c.prepare) c.prepare(F);
    auto before = tree_files(F);

    set_error_text("untouched");
    av_hint = 7;
    int index = payload_index(c.entry);
    int result = install_entry(F.c_str(), index, library_chosen);
    EXPECT_EQ(result, c.want_result) << c.what << ": install_entry(\"" << F << "\", " << c.entry
                                     << ")\n  message: " << error_text;
    EXPECT_EQ(av_hint, c.want_hint) << c.what;
    EXPECT_EQ(std::string(error_text), c.want_message ? replace_all(c.want_message, "{F}", F) : "untouched")
        << c.what;

    auto after = tree_files(F);
    std::string entry = payload_bytes(c.entry);
    for (const std::string &file : c.want_files) {
        EXPECT_EQ(after.count(file), 1u) << c.what << ": " << file << " was not written";
        EXPECT_EQ(after[file], entry) << c.what << ": " << file << " does not hold the entry's bytes";
        after.erase(file);
        before.erase(file);
    }
    for (const std::string &file : c.want_gone) {
        EXPECT_EQ(after.count(file), 0u) << c.what << ": " << file << " was not removed";
        before.erase(file);
    }
    if (c.want_member) {
        zip_contents jar = read_zip(F + "lib/pde.jar");
        EXPECT_EQ(jar.members[c.want_member], entry) << c.what << ": member " << c.want_member;
        after.erase("lib/pde.jar");
        before.erase("lib/pde.jar");
    }
    EXPECT_EQ(after, before) << c.what << ": files other than the destination changed";
}

void installed_core(const std::string &F, const char *name)
{
    make_dirs(F + "hardware/mirubo/cores/usb_serial");
    write_file(F + "hardware/mirubo/cores/usb_serial/" + name, "an installed core file\n");
}

const std::string long_core = "cores/" + std::string(240, 'd') + "/deep.c";
const std::string long_core_message = "Path of file \"hardware/mirubo/cores/" + long_core.substr(6) +
                                      "\" is too long (more than 259 characters).";

INSTANTIATE_TEST_SUITE_P(
    Table, Routing,
    ::testing::Values(
        RouteCase{"another release's entry is skipped", "0022", nullptr, "0018/boards.txt", 0, 0, nullptr, {}},
        RouteCase{"the driver INF is skipped", "0022", nullptr, "cdc_acm_class.inf", 0, 0, nullptr, {}},
        RouteCase{"boards.txt is merged (no file yet)", "0022", nullptr, "0022/boards.txt", 0, 0, nullptr,
                  {"hardware/mirubo/boards.txt"}},
        RouteCase{"mirubo.exe goes to the tools", "0022", nullptr, "mirubo.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/mirubo.exe"}},
        RouteCase{"a leading-text tool name", "0022", nullptr, "mirubo_reboot.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/mirubo_reboot.exe"}},
        RouteCase{"volsmith", "0022", nullptr, "volsmith.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/volsmith.exe"}},
        RouteCase{"a tool that cannot be written keeps the anti-virus hint", "0022",
                  [](const std::string &F) { write_file(F + "hardware", "plain file\n"); }, "mirubo.exe", -1, 1,
                  "Unable to create directory \"{F}hardware/\".", {}},
        RouteCase{"a .java file goes to src/", "0022", nullptr, "0022/Base.java", 0, 0, nullptr, {"src/Base.java"}},
        RouteCase{"a .java file keeps its sub-path", "0022", nullptr, "0022/processing/app/Sketch.java", 0, 0,
                  nullptr, {"src/processing/app/Sketch.java"}},
        RouteCase{"keywords.txt goes to lib/", "0022", nullptr, "0022/keywords.txt", 0, 0, nullptr,
                  {"lib/keywords.txt"}},
        RouteCase{"a class replaces its jar member", "0022", nullptr, "0022/WINDOWS/processing/app/Editor.class", 0,
                  1, nullptr, {}, "processing/app/Editor.class"},
        RouteCase{"a class is added to the jar", "0022", nullptr, "0022/WINDOWS/processing/mirubo/Loader.class", 0,
                  1, nullptr, {}, "processing/mirubo/Loader.class"},
        RouteCase{"a class with no jar keeps the anti-virus hint", "0022",
                  [](const std::string &F) { std::remove((F + "lib/pde.jar").c_str()); },
                  "0022/WINDOWS/processing/app/Base.class", -1, 1, "Unable to open file \"lib/pde.jar\".", {}},
        RouteCase{"locations.txt below WINDOWS is skipped", "0022", nullptr, "0022/WINDOWS/locations.txt", 0, 0,
                  nullptr, {}},
        RouteCase{"the manifest below WINDOWS is skipped", "0022", nullptr, "0022/WINDOWS/META-INF/MANIFEST.MF", 0,
                  0, nullptr, {}},
        RouteCase{"a core file gets its directory", "0022", nullptr, "cores/usb_serial/usb.c", 0, 0, nullptr,
                  {"hardware/mirubo/cores/usb_serial/usb.c"}},
        RouteCase{"an empty core file", "0022", nullptr, "cores/usb_serial/empty.h", 0, 0, nullptr,
                  {"hardware/mirubo/cores/usb_serial/empty.h"}},
        RouteCase{"a retired core file is removed", "0022",
                  [](const std::string &F) { installed_core(F, "retired.c"); }, "cores/usb_serial/retired.c", 0, 0,
                  nullptr, {}, nullptr, {"hardware/mirubo/cores/usb_serial/retired.c"}},
        RouteCase{"a retired core file that is not there", "0022", nullptr, "cores/usb_serial/retired.c", 0, 0,
                  nullptr, {}},
        RouteCase{"the 28th byte of a retired core is not compared", "0022",
                  [](const std::string &F) { installed_core(F, "retired_other.c"); },
                  "cores/usb_serial/retired_other.c", 0, 0, nullptr, {}, nullptr,
                  {"hardware/mirubo/cores/usb_serial/retired_other.c"}},
        RouteCase{"29 bytes of the same text are an ordinary core file", "0022", nullptr,
                  "cores/usb_serial/not_retired.c", 0, 0, nullptr, {"hardware/mirubo/cores/usb_serial/not_retired.c"}},
        RouteCase{"a core file without a core directory", "0022", nullptr, "cores/stray.c", -1, 0,
                  "Core file \"cores/stray.c\" lies in no core directory.", {}},
        RouteCase{"a core directory too long for a path", "0022", nullptr, long_core.c_str(), -1, 0,
                  long_core_message.c_str(), {}},
        RouteCase{"a release library is always written", "0022", nullptr, "0022/libraries/Ethernet/utility/w5100.h",
                  0, 0, nullptr, {"libraries/Ethernet/utility/w5100.h"}},
        RouteCase{"a release example", "0022", nullptr, "0022/examples/1.Basics/Blink/Blink.pde", 0, 0, nullptr,
                  {"examples/1.Basics/Blink/Blink.pde"}},
        RouteCase{"a common example", "0022", nullptr, "examples/Mirubo/Tutorial1/Blink/Blink.pde", 0, 0, nullptr,
                  {"examples/Mirubo/Tutorial1/Blink/Blink.pde"}},
        RouteCase{"a chosen library", "0022", nullptr, "libraries/OneWire/OneWire.cpp", 0, 0, nullptr,
                  {"libraries/OneWire/OneWire.cpp"}},
        RouteCase{"a library that is not chosen", "0022", nullptr, "libraries/DmxSimple/DmxSimple.h", 0, 0, nullptr,
                  {}},
        RouteCase{"a library's picture", "0022", nullptr, "libraries/OneWire.png", 0, 0, nullptr, {}},
        RouteCase{"a library's description", "0022", nullptr, "libraries/OneWire.txt", 0, 0, nullptr, {}},
        RouteCase{"a wizard picture", "0022", nullptr, "mirubo_icon.png", 0, 0, nullptr, {}},
        RouteCase{"a release without a keywords location", "0018", nullptr, "0018/keywords.txt", -1, 0,
                  "The layout of Arduino 0018 names no location \"KEYWORDS_SUBDIR\".", {}},
        RouteCase{"a release without a cores location", "0018", nullptr, "cores/usb_serial/usb.c", -1, 0,
                  "The layout of Arduino 0018 names no location \"CORES_SUBDIR\".", {}},
        RouteCase{"a release without a boards location", "0018", nullptr, "0018/boards.txt", -1, 0,
                  "The layout of Arduino 0018 names no location \"BOARDS_SUBDIR\".", {}},
        RouteCase{"a release without a library location", "0018", nullptr, "libraries/OneWire/OneWire.cpp", -1, 0,
                  "The layout of Arduino 0018 names no location \"LIBRARY_SUBDIR\".", {}},
        RouteCase{"the same release's tool location is there", "0018", nullptr, "mirubo.exe", 0, 1, nullptr,
                  {"hardware/tools/avr/bin/mirubo.exe"}},
        RouteCase{"0022 entries are skipped for 0018", "0018", nullptr, "0022/keywords.txt", 0, 0, nullptr, {}}));

TEST_F(Scratch, IndexPastTheTableFailsWithoutMessage)
{
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, "0022");
    set_error_text("earlier text");
    EXPECT_EQ(install_entry(F.c_str(), payload_count, library_chosen), -1);
    EXPECT_STREQ(error_text, "earlier text");
    EXPECT_EQ(av_hint, 0);
}

TEST_F(Scratch, NothingRecognisedMeansNoLocation)
{
    recognise_folder((dir + "/").c_str()); // no marker: nothing recognised
    ASSERT_STREQ(version_prefix(), "");
    EXPECT_EQ(install_entry((dir + "/").c_str(), payload_index("mirubo.exe"), library_chosen), -1);
    EXPECT_STREQ(error_text, "No Arduino release is recognised, so location \"TOOL_SUBDIR\" is unknown.");
    EXPECT_TRUE(tree_files(dir).empty());
}

TEST_F(Scratch, RetiredCoreThatCannotBeDeleted)
{
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, "0022");
    installed_core(F, "retired.c");
    chmod((F + "hardware/mirubo/cores/usb_serial").c_str(), 0555);
    ChildResult r = parse_child(run_unprivileged_child(dir, {"entry", F, "cores/usb_serial/retired.c"}));
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.message, "Unable to delete \"hardware/mirubo/cores/usb_serial/retired.c\".");
    EXPECT_TRUE(path_exists(F + "hardware/mirubo/cores/usb_serial/retired.c"));
}

TEST_F(Scratch, RetiredCoreLeavesADirectoryOfThatName)
{
    // A folder where the retired file was is no installed file: it is kept,
    // empty or not, and the entry succeeds.
    std::string F = dir + "/ide/";
    recognise_fixture_folder(F, "0022");
    std::string cores = F + "hardware/mirubo/cores/usb_serial/";
    make_dirs(cores + "retired.c");
    make_dirs(cores + "retired_other.c");
    write_file(cores + "retired_other.c/notes.txt", "the user's own\n");
    set_error_text("untouched");
    EXPECT_EQ(install_entry(F.c_str(), payload_index("cores/usb_serial/retired.c"), library_chosen), 0) << error_text;
    EXPECT_EQ(install_entry(F.c_str(), payload_index("cores/usb_serial/retired_other.c"), library_chosen), 0) << error_text;
    EXPECT_STREQ(error_text, "untouched");
    EXPECT_EQ(dir_exists((cores + "retired.c").c_str()), 1) << "an empty folder was removed";
    EXPECT_EQ(read_file(cores + "retired_other.c/notes.txt"), "the user's own\n");
}

} // namespace

int main(int argc, char **argv)
{
    int child = child_main(argc, argv);
    if (child >= 0) return child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
