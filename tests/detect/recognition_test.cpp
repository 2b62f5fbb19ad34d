// Release recognition and layout lookups on sample IDE folders of all three
// releases, against the product payload's criteria and locations entries.
#include "detect/detect.h"
#include "base/base.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#endif

#include <chrono>

#include <map>
#include <string>
#include <vector>

namespace {

using test_support::shell_quote;

// Runs folder recognition against generated IDE folders and checks both its answer and the version
// prefix it leaves behind. SampleEnvironment builds one folder per entry of `releases` before the
// first test and publishes them through `samples`. Many rows are derived from the payload's own
// criteria lines, so a new line there brings new tests with it. The prefix is state shared by the
// whole process, which is why the location and prefix tests call recognise_folder first.
// MissingItem and SpecialItem alter the shared folders and put them back, while tests that edit
// jars or modes work on copies.
const char *const releases[] = {"0018", "0021", "0022"};

std::string criteria_name(const std::string &release)
{
    return release + "/WINDOWS/directory_criteria.txt";
}

// The lines of a release's criteria entry.
std::vector<std::string> criteria_lines(const std::string &release)
{
    // Stays empty when the payload has no such entry, so callers get no lines rather than an
    // error.
    std::vector<std::string> lines;
    int i = find_payload_entry(criteria_name(release).c_str());
    if (i < 0)
        return lines;
    std::string text((const char *)payload_data[i], payload_sizes[i]);
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        // A last line without a newline still counts. Blank lines are kept as empty strings:
        // "a\n\nb" gives "a", "" and "b", while a final newline adds no extra line.
        if (eol == std::string::npos)
            eol = text.size();
        lines.push_back(text.substr(at, eol - at));
        at = eol + 1;
    }
    return lines;
}

// One untouched sample folder per release, made once; rows that change a
// folder work on a copy.
struct samples_t {
    std::string root;
    std::map<std::string, std::string> folder; // release -> path ending in '/'
};
// Null until SampleEnvironment::SetUp has run and again after TearDown, so code that builds
// parameter rows must not touch it.
samples_t *samples;

class SampleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        samples = new samples_t;
        samples->root = test_support::make_scratch_dir("recognise");
        // A fatal failure here or below makes gtest skip the tests, so none of them runs with a
        // half-filled map.
        ASSERT_FALSE(samples->root.empty());
        for (const char *rel : releases) {
            // The trailing slash is part of the stored path, because the tests append relative
            // names such as "lib/pde.jar" directly to it.
            std::string dir = samples->root + "/stock/arduino-" + rel + "/";
            ASSERT_EQ(make_sample_ide(dir.c_str(), rel), 0) << sample_ide_error();
            samples->folder[rel] = dir;
        }
    }
    void TearDown() override
    {
        test_support::remove_tree(samples->root);
        delete samples;
        samples = nullptr;
    }
};

::testing::Environment *const sample_environment = ::testing::AddGlobalTestEnvironment(new SampleEnvironment);

// A fresh copy of a release's sample folder at `path` (ending in '/').
bool copy_sample(const std::string &release, const std::string &path)
{
    // Without its last slash the path's final '/' separates parent from name: "/r/damaged/x/"
    // becomes "/r/damaged/x", whose parent "/r/damaged" is the directory to create first.
    std::string to = path.substr(0, path.size() - 1);
#ifdef CORVEXA_TEST_NO_PROGRAMS
    return test_support::make_dirs(to.substr(0, to.rfind('/'))) && test_support::remove_tree(to) &&
           test_support::copy_tree(samples->folder[release], to);
#else
    // The old tree has to go first, since cp -a into an existing directory would place the sample
    // inside it as a subfolder instead of replacing it.
    return test_support::make_dirs(to.substr(0, to.rfind('/'))) &&
           test_support::run_shell("rm -rf " + shell_quote(to) + " && cp -a " + shell_quote(samples->folder[release]) + " " +
                        shell_quote(to)) == 0;
#endif
}

// A member's bytes as unzip -p gives them (read in-process where there is
// no unzip to run).
std::string unzip_member(const std::string &jar, const std::string &member)
{
#ifdef CORVEXA_TEST_NO_PROGRAMS
    return test_support::read_zip(jar).members[member];
#else
    return test_support::shell_output("unzip -p " + shell_quote(jar) + " " + member);
#endif
}

// Puts `bytes` into `jar` as member `member`, with the zip utility (with
// libzip where there is none to run).
bool replace_member(const std::string &jar, const std::string &member, const std::string &bytes)
{
#ifdef CORVEXA_TEST_NO_PROGRAMS
    return test_support::zip_put_member(jar, member, bytes);
#endif
    std::string stage = test_support::make_scratch_dir("stage");
    // The staged file repeats the member's directories, because zip stores the path exactly as it
    // is given relative to the current directory.
    std::string file = stage + "/" + member;
    // Since the command changes into the stage first, `jar` must be an absolute path. zip
    // overwrites an entry of the same name and leaves the other members in place.
    bool ok = test_support::make_dirs(file.substr(0, file.rfind('/'))) && test_support::write_file(file, bytes) &&
              test_support::run_shell("cd " + shell_quote(stage) + " && zip -q " + shell_quote(jar) + " " + shell_quote(member)) == 0;
    test_support::remove_tree(stage);
    return ok;
}

// Turns "0018" into "r0018" for the test's name, which may hold only letters, digits and
// underscores.
std::string release_name(const ::testing::TestParamInfo<const char *> &i)
{
    return std::string("r") + i.param;
}

// ---- Each sample is its own release and no other ---------------------------

class RecognisedAsOwnRelease : public ::testing::TestWithParam<const char *> {};

TEST_P(RecognisedAsOwnRelease, OnlyItsOwnCriteriaPass)
{
    std::string rel = GetParam();
    // Refers to the map's string, which stays valid until TearDown deletes `samples`.
    const std::string &folder = samples->folder[rel];
    EXPECT_EQ(recognise_folder(folder.c_str()), 1) << folder;
    EXPECT_STREQ(version_prefix(), rel.c_str());
    for (const char *other : releases) {
        int index = find_payload_entry(criteria_name(other).c_str());
        ASSERT_GE(index, 0) << "no criteria entry for " << other;
        // Tries each sample against the criteria of all three releases by payload index, so an
        // overlap shows up even where recognise_folder would have stopped at the right release.
        // `rel == other` compares text, not pointers.
        EXPECT_EQ(folder_meets_criteria(folder.c_str(), index), rel == other ? 1 : 0)
            << "sample " << rel << " against the criteria of " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, RecognisedAsOwnRelease, ::testing::ValuesIn(releases), release_name);

// ---- After the installer's classes went into the jar ------------------------

struct replacement_case {
    const char *release;
    // Which of the two classes are swapped for the payload's versions; a false one keeps the stock
    // class.
    bool base, editor;
};

// Shown by the test framework for a failing row.
void PrintTo(const replacement_case &c, std::ostream *os)
{
    *os << c.release;
}

class RecognisedAfterReplacement : public ::testing::TestWithParam<replacement_case> {};

TEST_P(RecognisedAfterReplacement, StillItsOwnRelease)
{
    const replacement_case &row = GetParam();
    std::string rel = row.release;
    // The suffix gives each row its own folder: 0022 becomes "0022be", "0022b" or "0022e"
    // depending on the classes replaced.
    std::string folder = samples->root + "/replaced/" + rel + (row.base ? "b" : "") + (row.editor ? "e" : "") + "/";
    ASSERT_TRUE(copy_sample(rel, folder));
    std::string jar = folder + "lib/pde.jar";
    for (const char *cls : {"Base", "Editor"}) {
        // The first letter is enough to tell the two class names apart.
        if ((cls[0] == 'B' && !row.base) || (cls[0] == 'E' && !row.editor))
            continue;
        std::string member = std::string("processing/app/") + cls + ".class";
        std::string ours = test_support::payload_entry_bytes(rel + "/WINDOWS/" + member);
        ASSERT_FALSE(ours.empty()) << "payload lacks " << rel << "/WINDOWS/" << member;
        // If both were equal, the replacement would change nothing and the recognition below would
        // prove nothing.
        ASSERT_NE(ours, unzip_member(jar, member)) << "the payload's class should differ from the stock one";
        ASSERT_TRUE(replace_member(jar, member, ours));
        // Reads the member back, so a replacement that quietly did nothing cannot pass as a
        // success.
        ASSERT_EQ(ours, unzip_member(jar, member));
    }
#ifdef CORVEXA_TEST_NO_PROGRAMS
    ASSERT_TRUE(test_support::read_zip(jar).problems.empty());
#else
    // unzip -t checks the CRC of each member, which shows that the edited jar is still a sound
    // archive before recognition is judged on it.
    ASSERT_EQ(test_support::run_shell("unzip -tq " + shell_quote(jar) + " >/dev/null"), 0);
#endif
    EXPECT_EQ(recognise_folder(folder.c_str()), 1)
        << "release " << rel << " with Base " << (row.base ? "replaced" : "stock") << ", Editor "
        << (row.editor ? "replaced" : "stock");
    EXPECT_STREQ(version_prefix(), rel.c_str());
    test_support::remove_tree(folder);
}

INSTANTIATE_TEST_SUITE_P(Releases, RecognisedAfterReplacement,
    ::testing::Values(replacement_case{"0018", true, true}, replacement_case{"0021", true, true},
                      replacement_case{"0022", true, true}, replacement_case{"0022", true, false},
                      replacement_case{"0022", false, true}),
    [](const ::testing::TestParamInfo<replacement_case> &i) {
        return std::string("r") + i.param.release + (i.param.base ? "_base" : "") + (i.param.editor ? "_editor" : "");
    });

// ---- Any one listed file or directory missing -------------------------------

struct missing_case {
    std::string release;
    std::string line; // the criteria line whose path is taken away
    std::string path; // relative to the folder
};

// Shown by the test framework for a failing row.
void PrintTo(const missing_case &c, std::ostream *os)
{
    *os << c.release + " " + c.line;
}

// gtest calls this while registering the tests, before SampleEnvironment::SetUp, so it may use the
// payload but not `samples`. A release without a criteria entry adds no rows here;
// OnlyItsOwnCriteriaPass is the test that reports it.
std::vector<missing_case> missing_cases()
{
    std::vector<missing_case> rows;
    for (const char *rel : releases) {
        for (const std::string &line : criteria_lines(rel)) {
            // Lines without a colon name no path and are skipped.
            size_t colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            std::string path = line.substr(colon + 1);
            // A zipcksum line carries more fields after its path, so the path ends at the first
            // blank: "zipcksum:lib/a.jar 1 2 3 4 b.class" gives "lib/a.jar". For other lines
            // everything after the colon is the path.
            if (line.compare(0, 9, "zipcksum:") == 0)
                path = path.substr(0, path.find(' '));
            // Two zipcksum lines for the same jar yield two rows with the same path; the index in
            // the test name keeps them apart.
            rows.push_back({rel, line, path});
        }
    }
    return rows;
}

class MissingItem : public ::testing::TestWithParam<missing_case> {};

// Works on the shared sample itself, so the item must be back in place before anything can leave
// the test early.
TEST_P(MissingItem, IsNotRecognisedAndClearsThePrefix)
{
    const missing_case &row = GetParam();
    const std::string &folder = samples->folder[row.release];
    std::string path = folder + row.path;
    // Directory lines may end in '/'. Left on, "lib/" plus ".away" would be "lib/.away", a name
    // inside the directory being renamed, and the rename would fail.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    ASSERT_TRUE(test_support::path_exists(path)) << path;
    // Sets a non-empty prefix first, so finding it empty afterwards shows that the failed
    // recognition cleared it.
    ASSERT_EQ(recognise_folder(folder.c_str()), 1);
    ASSERT_STREQ(version_prefix(), row.release.c_str());

    ASSERT_EQ(rename(path.c_str(), (path + ".away").c_str()), 0) << path;
    // The answer and the prefix are only stored here. The checks on them wait until the rename
    // back, so a failing row does not damage the folder for later tests.
    int got = recognise_folder(folder.c_str());
    std::string prefix = version_prefix();
    ASSERT_EQ(rename((path + ".away").c_str(), path.c_str()), 0) << path;

    EXPECT_EQ(got, 0) << "release " << row.release << " without " << row.path << " (line \"" << row.line << "\")";
    EXPECT_EQ(prefix, "") << "release " << row.release << " without " << row.path;
}

INSTANTIATE_TEST_SUITE_P(EveryListedItem, MissingItem, ::testing::ValuesIn(missing_cases()),
    [](const ::testing::TestParamInfo<missing_case> &i) {
        // The index keeps names unique when a path repeats, and characters other than letters and
        // digits become '_': "r0022_5_lib/pde.jar" turns into "r0022_5_lib_pde_jar".
        std::string s = "r" + i.param.release + "_" + std::to_string(i.index) + "_" + i.param.path;
        for (char &c : s)
            if (!isalnum((unsigned char)c))
                c = '_';
        return s;
    });

// ---- A FIFO at any listed name fails it at once ------------------------------

#ifndef _WIN32  // Windows has no FIFOs (nor alarm); the Windows build leaves these out

// Ends the program should recognition hang on a FIFO, so a regression fails
// instead of freezing the folder page.
void arm_watchdog(unsigned seconds)
{
    // The handler uses only write and _exit, which are allowed in a signal handler; stdio or exit
    // could deadlock on a lock that the interrupted code holds.
    signal(SIGALRM, [](int) {
        static const char text[] = "\nwatchdog: recognition hung on a FIFO\n";
        ssize_t ignored = write(2, text, sizeof text - 1);
        (void)ignored;
        _exit(3);
    });
    alarm(seconds);
}

class SpecialItem : public ::testing::TestWithParam<missing_case> {};

// Opening a FIFO for reading normally blocks until a writer opens it, and there is no writer here.
// Recognition therefore has to notice the file type or open without blocking.
TEST_P(SpecialItem, FailsWithinASecondWithoutHanging)
{
    const missing_case &row = GetParam();
    const std::string &folder = samples->folder[row.release];
    std::string path = folder + row.path;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // The real item keeps its contents under the ".away" name while the FIFO takes its place in
    // the shared sample.
    ASSERT_EQ(rename(path.c_str(), (path + ".away").c_str()), 0) << path;
    ASSERT_EQ(mkfifo(path.c_str(), 0666), 0) << path;
    // Ten seconds is far above the one-second limit checked below, so a merely slow run is
    // reported as an ordinary failure and only a real hang ends the whole program.
    arm_watchdog(10);
    auto start = std::chrono::steady_clock::now();
    int got = recognise_folder(folder.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Cancels the pending alarm, which would otherwise kill a later test.
    alarm(0);
    std::string prefix = version_prefix();
    // The FIFO has to go first: a directory cannot be renamed over something that is not a
    // directory.
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(rename((path + ".away").c_str(), path.c_str()), 0) << path;

    EXPECT_EQ(got, 0) << "release " << row.release << " with a FIFO at " << row.path;
    EXPECT_EQ(prefix, "");
    EXPECT_LT(seconds, 1.0) << "release " << row.release << " with a FIFO at " << row.path;
}

INSTANTIATE_TEST_SUITE_P(EveryListedItem, SpecialItem, ::testing::ValuesIn(missing_cases()),
    [](const ::testing::TestParamInfo<missing_case> &i) {
        std::string s = "r" + i.param.release + "_" + std::to_string(i.index) + "_" + i.param.path;
        for (char &c : s)
            if (!isalnum((unsigned char)c))
                c = '_';
        return s;
    });

// ---- A listed folder or file that cannot be opened ---------------------------

// recognise_folder run by a user who cannot open what the tests take away
// (user 65534 when the tests run as root): its answer and the prefix, or
// -1 when the child could not run.
int recognise_as_ordinary_user(const std::string &folder, std::string *prefix)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    pid_t child = fork();
    if (child < 0)
        return -1;
    // Recognition runs in a child because dropping the user id cannot be undone, and because the
    // parent's own version prefix then stays as it was. The child leaves through _exit, so it
    // neither flushes copies of the parent's stdio buffers nor runs gtest's exit code.
    if (child == 0) {
        close(fds[0]);
        // Root can open files whatever their mode, so it must become an ordinary user. The groups
        // go before the user id, since after setresuid the process no longer has the right to
        // change them.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
            _exit(2);
        int got = recognise_folder(folder.c_str());
        // Sent as answer, blank, prefix: "1 0022" for a recognised folder, or "0 " when the prefix
        // is empty.
        std::string out = std::to_string(got) + " " + version_prefix();
        ssize_t ignored = write(fds[1], out.data(), out.size());
        (void)ignored;
        _exit(0);
    }
    // The parent's copy of the write end must be closed, or the pipe would never reach end of file
    // after the child exits.
    close(fds[1]);
    // Drains the pipe before waiting, so the child cannot block on a full pipe while the parent
    // waits for it to exit.
    std::string out = test_support::read_to_end(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed, could not drop its rights or sent nothing counts as not run, and
    // `prefix` keeps its former value.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty())
        return -1;
    size_t blank = out.find(' ');
    *prefix = blank == std::string::npos ? "" : out.substr(blank + 1);
    // atoi stops at the blank, so "1 0022" gives 1.
    return atoi(out.c_str());
}

class UnopenableItem : public ::testing::TestWithParam<missing_case> {};

// A folder or file of mode 000 exists but cannot be opened by its user, and
// the installation would fail inside it: recognition fails it. The same
// folder readable again is recognised (so the child itself is sound).
TEST_P(UnopenableItem, IsNotRecognised)
{
    const missing_case &row = GetParam();
    std::string folder = samples->root + "/unopenable/arduino-" + row.release + "/";
    // Rows of one release share this path; copy_sample replaces whatever an earlier row left
    // there.
    ASSERT_TRUE(copy_sample(row.release, folder));
    std::string path = folder + row.path;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    std::string prefix;
    // Shows that the child user can reach and read the whole copy, so a later 0 comes from the
    // mode change and not from a closed parent directory.
    ASSERT_EQ(recognise_as_ordinary_user(folder, &prefix), 1) << "the copy as it is";
    EXPECT_EQ(prefix, row.release);

    struct stat st;
    // Remembers the mode so that the same bits can be put back.
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    ASSERT_EQ(chmod(path.c_str(), 0), 0) << path;
    int got = recognise_as_ordinary_user(folder, &prefix);
    // Restored before the checks, also because remove_tree could not enter a directory of mode 000
    // when the tests do not run as root. The mask drops the file type bits, which chmod does not
    // take.
    ASSERT_EQ(chmod(path.c_str(), st.st_mode & 07777), 0) << path;
    EXPECT_EQ(got, 0) << "release " << row.release << " with " << row.path << " of mode 000 (line \"" << row.line
                      << "\")";
    EXPECT_EQ(prefix, "");
    test_support::remove_tree(folder);
}

// Keeps only the rows whose line begins with "dir:" or "file:"; zipcksum rows are left out.
std::vector<missing_case> dir_and_file_cases()
{
    std::vector<missing_case> rows;
    for (const missing_case &row : missing_cases())
        if (row.line.compare(0, 4, "dir:") == 0 || row.line.compare(0, 5, "file:") == 0)
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryListedFolderAndFile, UnopenableItem, ::testing::ValuesIn(dir_and_file_cases()),
    [](const ::testing::TestParamInfo<missing_case> &i) {
        std::string s = "r" + i.param.release + "_" + std::to_string(i.index) + "_" + i.param.path;
        for (char &c : s)
            if (!isalnum((unsigned char)c))
                c = '_';
        return s;
    });
#endif

// ---- Jar members: size and checksum each match either pair ------------------

struct zip_numbers {
    // `jar` is relative to the IDE folder. Each checksum stands beside its size in the criteria
    // line, so sum1 and size1 form the first pair.
    std::string jar, member;
    unsigned long sum1, size1, sum2, size2;
};

// The release's zipcksum line for `member`, split into its fields.
bool release_numbers(const std::string &release, const std::string &member, zip_numbers *out)
{
    // Every zipcksum line tried overwrites the numbers in `out`, even when its member is a
    // different one, so they mean something only after a return of true.
    for (const std::string &line : criteria_lines(release)) {
        char jar[256], name[256];
        if (line.compare(0, 9, "zipcksum:") != 0)
            continue;
        // The widths of 255 leave room for the terminating zero in the 256-byte buffers. %s stops
        // at a blank, so neither the jar path nor the member name can contain one.
        if (sscanf(line.c_str() + 9, "%255s %lu %lu %lu %lu %255s", jar, &out->sum1, &out->size1, &out->sum2,
                   &out->size2, name) == 6 &&
            member == name) {
            out->jar = jar;
            out->member = name;
            return true;
        }
    }
    return false;
}

struct pair_case {
    const char *release;
    const char *label;
    // Which of the stock member's own checksum and size go where; the other
    // places get numbers that match nothing.
    int sum_at, size_at; // 1, 2, or 0 for neither
    // The expected result of criteria_text_passes: 1 when the line is met, 0 when it is not.
    int wanted;
};

// Shown by the test framework for a failing row.
void PrintTo(const pair_case &c, std::ostream *os)
{
    *os << c.label;
}

class JarMemberPairs : public ::testing::TestWithParam<pair_case> {};

TEST_P(JarMemberPairs, ComparesSizeAndChecksumIndependently)
{
    const pair_case &row = GetParam();
    zip_numbers n;
    ASSERT_TRUE(release_numbers(row.release, "processing/app/Base.class", &n));
    // The stock member really has checksum 1 and size 1.
    std::string jar = samples->folder[row.release] + n.jar;
#ifndef CORVEXA_TEST_NO_PROGRAMS  // cksum is the build machine's; the Linux build checks this
    // cksum prints "<crc> <size>" for piped input, so this ties the first pair to the stock
    // member's real bytes. The rows below rely on that.
    EXPECT_EQ(test_support::shell_output("unzip -p " + shell_quote(jar) + " " + n.member + " | cksum"),
              std::to_string(n.sum1) + " " + std::to_string(n.size1) + "\n");
#endif
    // Picks a number that differs from both listed checksums: with 10 and 50 it is 11, but with 10
    // and 11 it moves on to 12. The size below is chosen in the same way.
    unsigned long no_sum = (n.sum1 + 1) == n.sum2 ? n.sum1 + 2 : n.sum1 + 1;
    unsigned long no_size = n.size1 + 1 == n.size2 ? n.size1 + 2 : n.size1 + 1;
    // Builds the four fields from the row. With sum_at 2 and size_at 1 the line reads no_sum,
    // size1, sum1, no_size: the right values sit in different pairs, yet it must pass.
    unsigned long s1 = row.sum_at == 1 ? n.sum1 : no_sum, s2 = row.sum_at == 2 ? n.sum1 : no_sum;
    unsigned long z1 = row.size_at == 1 ? n.size1 : no_size, z2 = row.size_at == 2 ? n.size1 : no_size;
    std::string text = "zipcksum:" + n.jar + " " + std::to_string(s1) + " " + std::to_string(z1) + " " +
                       std::to_string(s2) + " " + std::to_string(z2) + " " + n.member + "\n";
    // Judges this one line alone, so the release's other criteria cannot influence the answer.
    int got = criteria_text_passes(samples->folder[row.release].c_str(), (const unsigned char *)text.data(),
                                   (uint32_t)text.size());
    EXPECT_EQ(got, row.wanted) << "row " << row.release << " " << row.label << ": \"" << text << "\" got " << got;
}

// The passing rows place the right checksum and size in the same or in different pairs. The last
// two rows have only one of them right and must fail, so neither value is enough alone.
INSTANTIATE_TEST_SUITE_P(Releases, JarMemberPairs,
    ::testing::Values(pair_case{"0018", "size1_checksum2", 2, 1, 1}, pair_case{"0021", "size1_checksum2", 2, 1, 1},
                      pair_case{"0022", "size1_checksum2", 2, 1, 1}, pair_case{"0022", "size2_checksum1", 1, 2, 1},
                      pair_case{"0022", "size2_checksum2", 2, 2, 1}, pair_case{"0022", "size_other_checksum", 0, 1, 0},
                      pair_case{"0022", "checksum_other_size", 1, 0, 0}),
    [](const ::testing::TestParamInfo<pair_case> &i) { return std::string("r") + i.param.release + "_" + i.param.label; });

// ---- Damaged jars -----------------------------------------------------------

struct damage_case {
    const char *release;
    const char *label;
    // Changes the jar; true on success.
    bool (*damage)(const std::string &jar);
};

// Shown by the test framework for a failing row.
void PrintTo(const damage_case &c, std::ostream *os)
{
    *os << c.label;
}

bool same_size_other_bytes(const std::string &jar)
{
    std::string stock = unzip_member(jar, "processing/app/Editor.class");
    // Output this short means the member could not be read, so the row stops instead of editing
    // nothing.
    if (stock.size() < 100)
        return false;
    // Flips bits in one middle byte: the length stays the same while the checksum changes. The jar
    // is then rebuilt as a valid archive, so only the comparison with the criteria can reject it.
    stock[stock.size() / 2] ^= 0x5A;
    return replace_member(jar, "processing/app/Editor.class", stock);
}

bool inconsistent_header(const std::string &jar)
{
    // The first local header's name no longer matches the central directory.
    std::string bytes = test_support::read_file(jar);
    if (bytes.size() < 40 || bytes.compare(0, 4, "PK\x03\x04") != 0)
        return false;
    // A local file header has 30 fixed bytes and then the member's name, so byte 30 is the first
    // letter of that name. The central directory at the end of the jar keeps the old spelling.
    bytes[30] ^= 0x01;
#ifdef CORVEXA_TEST_NO_PROGRAMS
    return test_support::write_file(jar, bytes);
#else
    // unzip has to complain about the jar, which confirms that the edit really made it
    // inconsistent.
    return test_support::write_file(jar, bytes) &&
           test_support::run_shell("unzip -tq " + shell_quote(jar) + " >/dev/null 2>&1") != 0;
#endif
}

bool truncated(const std::string &jar)
{
    std::string bytes = test_support::read_file(jar);
    // A zip's central directory lies at its end, so keeping the first half loses it. The size
    // check makes sure there is a real jar to cut.
    return bytes.size() > 1000 && test_support::write_file(jar, bytes.substr(0, bytes.size() / 2));
}

bool not_a_zip(const std::string &jar)
{
    return test_support::write_file(jar, "this is no archive\n");
}

bool member_missing(const std::string &jar)
{
#ifdef CORVEXA_TEST_NO_PROGRAMS
    return test_support::zip_remove_member(jar, "processing/app/Base.class");
#else
    // Only the one entry goes; the jar remains a readable archive, so the row tests a missing
    // member and not a broken file.
    return test_support::run_shell("zip -q -d " + shell_quote(jar) + " processing/app/Base.class") == 0;
#endif
}

class DamagedJar : public ::testing::TestWithParam<damage_case> {};

TEST_P(DamagedJar, IsNotRecognised)
{
    const damage_case &row = GetParam();
    std::string folder = samples->root + "/damaged/" + row.release + row.label + "/";
    ASSERT_TRUE(copy_sample(row.release, folder));
    // The undamaged copy must pass first; this pins the later failure on the damage and leaves a
    // prefix that has to be cleared.
    ASSERT_EQ(recognise_folder(folder.c_str()), 1);
    ASSERT_TRUE(row.damage(folder + "lib/pde.jar")) << row.label;
    EXPECT_EQ(recognise_folder(folder.c_str()), 0) << "release " << row.release << ", jar " << row.label;
    EXPECT_STREQ(version_prefix(), "");
    test_support::remove_tree(folder);
}

INSTANTIATE_TEST_SUITE_P(Releases, DamagedJar,
    ::testing::Values(damage_case{"0018", "same_size_other_bytes", same_size_other_bytes},
                      damage_case{"0021", "same_size_other_bytes", same_size_other_bytes},
                      damage_case{"0022", "same_size_other_bytes", same_size_other_bytes},
                      damage_case{"0018", "inconsistent_header", inconsistent_header},
                      damage_case{"0022", "inconsistent_header", inconsistent_header},
                      damage_case{"0022", "truncated", truncated}, damage_case{"0022", "not_a_zip", not_a_zip},
                      damage_case{"0022", "member_missing", member_missing}),
    [](const ::testing::TestParamInfo<damage_case> &i) { return std::string("r") + i.param.release + "_" + i.param.label; });

// ---- Where the folder is and how it is written ------------------------------

class FolderWithSpaces : public ::testing::TestWithParam<const char *> {};

TEST_P(FolderWithSpaces, IsRecognised)
{
    std::string rel = GetParam();
    // Blanks occur in both the parent directory and the folder's own name, for example "with
    // spaces/arduino 0018 copy/".
    std::string folder = samples->root + "/with spaces/arduino " + rel + " copy/";
    ASSERT_TRUE(copy_sample(rel, folder));
    EXPECT_EQ(recognise_folder(folder.c_str()), 1) << folder;
    EXPECT_STREQ(version_prefix(), rel.c_str());
    test_support::remove_tree(folder);
}

INSTANTIATE_TEST_SUITE_P(Releases, FolderWithSpaces, ::testing::ValuesIn(releases), release_name);

// The directory exists and is a complete sample, yet without the final slash recognition has to
// answer 0 and clear the prefix.
TEST(RecogniseFolder, NeedsTheTrailingSlash)
{
    std::string folder = samples->folder["0022"];
    folder.pop_back();
    EXPECT_EQ(recognise_folder(folder.c_str()), 0);
    EXPECT_STREQ(version_prefix(), "");
}

// The current directory belongs to the whole process, so results are stored and checked only after
// the old one is restored. The samples' root holds no IDE files directly, so the second call has
// to fail.
TEST(RecogniseFolder, EmptyFolderMeansTheCurrentDirectory)
{
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(samples->folder["0021"].c_str()), 0);
    int in_sample = recognise_folder("");
    std::string prefix = version_prefix();
    ASSERT_EQ(chdir(samples->root.c_str()), 0);
    int elsewhere = recognise_folder("");
    ASSERT_EQ(chdir(here), 0);
    EXPECT_EQ(in_sample, 1);
    EXPECT_EQ(prefix, "0021");
    EXPECT_EQ(elsewhere, 0);
}

TEST(RecogniseFolder, WritesNoMessageAnywhere)
{
    // A marker in the shared error buffer: any message written there would replace it.
    snprintf(error_text, sizeof error_text, "%s", "untouched");
    std::string log = samples->root + "/stderr.txt";
    // Pushes out earlier buffered output, so that it does not end up in the log and look like a
    // message from recognition.
    fflush(stderr);
    int saved = dup(2);
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Checked before descriptor 2 is replaced, so a failed open leaves stderr as it was.
    ASSERT_GE(fd, 0);
    // Redirecting the descriptor itself also catches raw writes and the output of child processes,
    // not just stdio.
    dup2(fd, 2);
    close(fd);
    std::string damaged = samples->root + "/quiet/";
    bool copied = copy_sample("0022", damaged) && inconsistent_header(damaged + "lib/pde.jar");
    // Covers a good sample, a folder without the IDE files, a path that does not exist, a damaged
    // jar and the current directory, so that different failure paths are all checked for silence.
    const std::string folders[] = {samples->folder["0022"], samples->root + "/", "/nonexistent/place/", damaged, ""};
    for (const std::string &f : folders)
        recognise_folder(f.c_str());
    // Anything still buffered must reach the log before the real stderr returns, or it would
    // escape the check below.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    EXPECT_TRUE(copied);
    EXPECT_STREQ(error_text, "untouched");
    EXPECT_EQ(test_support::read_file(log), "");
}

// ---- Layout lookups of the recognised release -------------------------------

struct location_case {
    const char *key;
    const char *wanted; // null: no value
};

// Shown by the test framework for a failing row.
void PrintTo(const location_case &c, std::ostream *os)
{
    *os << (c.key ? c.key : "(null)");
}

class LocationOf0022 : public ::testing::TestWithParam<location_case> {};

TEST_P(LocationOf0022, Lookup)
{
    const location_case &row = GetParam();
    // location_value answers for the release recognised last, so each row sets that state itself
    // and does not depend on test order.
    ASSERT_EQ(recognise_folder(samples->folder["0022"].c_str()), 1);
    ASSERT_STREQ(version_prefix(), "0022");
    const char *got = location_value(row.key);
    if (!row.wanted)
        EXPECT_EQ(got, nullptr) << "key \"" << (row.key ? row.key : "(null)") << "\" gave \"" << got << "\", wanted null";
    else
        EXPECT_STREQ(got, row.wanted) << "key \"" << row.key << "\"";
}

// A key is searched for as plain text and its case matters, so "tool_subdir" finds nothing. An
// empty or null key must also give null instead of the first entry.
INSTANTIATE_TEST_SUITE_P(Keys, LocationOf0022,
    ::testing::Values(location_case{"TOOL_SUBDIR", "hardware/tools/avr/bin/"},
                      location_case{"LIBRARY_SUBDIR", "libraries/"},
                      location_case{"CORES_SUBDIR", "hardware/mirubo/cores/"},
                      location_case{"KEYWORDS_SUBDIR", "lib/"}, location_case{"EXAMPLES_SUBDIR", "examples/"},
                      location_case{"BOARDS_SUBDIR", "hardware/mirubo/"},
                      location_case{"ARDUINO_JAR_FILE", "lib/pde.jar"},
                      // The first occurrence counts: inside TOOL_SUBDIR ...
                      location_case{"SUBDIR", "hardware/tools/avr/bin/"},
                      // ... and inside BOARDS_SUBDIR, where an underscore follows.
                      location_case{"BOARDS", nullptr}, location_case{"tool_subdir", nullptr},
                      location_case{"OS_WINDOWS", nullptr}, location_case{"", nullptr},
                      location_case{nullptr, nullptr}),
    [](const ::testing::TestParamInfo<location_case> &i) {
        // An empty key and a null key have no usable name, so they become "11_none" and "12_none";
        // the index keeps them distinct.
        return std::to_string(i.index) + "_" + (i.param.key && *i.param.key ? i.param.key : "none");
    });

class LocationsEveryRelease : public ::testing::TestWithParam<const char *> {};

TEST_P(LocationsEveryRelease, HasAllSevenKeys)
{
    std::string rel = GetParam();
    ASSERT_EQ(recognise_folder(samples->folder[rel].c_str()), 1);
    for (const char *key : {"TOOL_SUBDIR", "LIBRARY_SUBDIR", "CORES_SUBDIR", "KEYWORDS_SUBDIR", "EXAMPLES_SUBDIR",
                            "BOARDS_SUBDIR", "ARDUINO_JAR_FILE"}) {
        const char *v = location_value(key);
        // Fatal on null, because strlen below would read through the pointer.
        ASSERT_NE(v, nullptr) << rel << " " << key;
        EXPECT_GT(strlen(v), 0u) << rel << " " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, LocationsEveryRelease, ::testing::ValuesIn(releases), release_name);

// The samples' root is no IDE folder, so recognition fails and leaves the prefix empty. With no
// release chosen, even keys found in every release give null.
TEST(Location, EmptyPrefixGivesNullForEveryKey)
{
    ASSERT_EQ(recognise_folder((samples->root + "/").c_str()), 0);
    ASSERT_STREQ(version_prefix(), "");
    for (const char *key : {"TOOL_SUBDIR", "LIBRARY_SUBDIR", "CORES_SUBDIR", "KEYWORDS_SUBDIR", "EXAMPLES_SUBDIR",
                            "BOARDS_SUBDIR", "ARDUINO_JAR_FILE", "SUBDIR", "#"})
        EXPECT_EQ(location_value(key), nullptr) << key;
}

// The second call overwrites what the first one returned, so `first` now reads "lib/pde.jar". A
// caller that needs two values at once has to copy the first.
TEST(Location, ConsecutiveCallsShareOneBuffer)
{
    ASSERT_EQ(recognise_folder(samples->folder["0022"].c_str()), 1);
    const char *first = location_value("CORES_SUBDIR");
    const char *second = location_value("ARDUINO_JAR_FILE");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "lib/pde.jar");
}

// Only as many bytes as the prefix has are compared. With "0021" set, "00210" therefore matches,
// while "002" ends too early and does not. An empty prefix compares no bytes, so after a failed
// recognition every name matches, even the empty one.
TEST(MatchesVersionPrefix, ComparesThePrefixBytes)
{
    ASSERT_EQ(recognise_folder(samples->folder["0021"].c_str()), 1);
    EXPECT_EQ(matches_version_prefix("0021/boards.txt"), 1);
    EXPECT_EQ(matches_version_prefix("0021"), 1);
    EXPECT_EQ(matches_version_prefix("00210"), 1);
    EXPECT_EQ(matches_version_prefix("0022/boards.txt"), 0);
    EXPECT_EQ(matches_version_prefix("002"), 0);
    EXPECT_EQ(matches_version_prefix(""), 0);
    ASSERT_EQ(recognise_folder((samples->root + "/").c_str()), 0);
    EXPECT_EQ(matches_version_prefix("0022/boards.txt"), 1);
    EXPECT_EQ(matches_version_prefix(""), 1);
}

// The run's forms: recognition into a buffer of the caller's, the layout of
// a release named, and the prefix test against a release named; none of
// them touches the version prefix that recognise_folder keeps.
struct own_release_case {
    const char *folder;   // a sample of samples, or "" for no IDE
    const char *release;  // what recognise_release gives
    const char *jar;      // release_location_value(release, "ARDUINO_JAR_FILE")
};

TEST(OwnRelease, LeavesTheVersionPrefixAlone)
{
    const own_release_case cases[] = {{"0018", "0018", "lib/pde.jar"},
                                      {"0021", "0021", "lib/pde.jar"},
                                      {"0022", "0022", "lib/pde.jar"},
                                      {"", "", nullptr}};
    for (const own_release_case &c : cases) {
        ASSERT_EQ(recognise_folder(samples->folder["0021"].c_str()), 1);
        std::string folder = c.folder[0] ? samples->folder[c.folder] : samples->root + "/";
        char release[release_size] = "left over";
        EXPECT_EQ(recognise_release(folder.c_str(), release), c.release[0] ? 1 : 0) << c.folder;
        EXPECT_STREQ(release, c.release);
        EXPECT_STREQ(version_prefix(), "0021") << "recognise_release changed the version prefix";
        const char *jar = release_location_value(release, "ARDUINO_JAR_FILE");
        if (c.jar) {
            ASSERT_NE(jar, nullptr) << c.folder;
            EXPECT_STREQ(jar, c.jar);
        } else {
            EXPECT_EQ(jar, nullptr) << "no release, no layout";
        }
        EXPECT_EQ(release_location_value(release, "NO_SUCH_KEY"), nullptr);
        EXPECT_STREQ(version_prefix(), "0021");
    }
    EXPECT_EQ(release_location_value(nullptr, "ARDUINO_JAR_FILE"), nullptr);
    EXPECT_EQ(release_location_value("0017", "ARDUINO_JAR_FILE"), nullptr) << "a release the payload lacks";
}

TEST(OwnRelease, MatchesComparesTheReleaseBytes)
{
    const struct {
        const char *release, *name;
        int want;
    } cases[] = {{"0021", "0021/boards.txt", 1}, {"0021", "0021", 1},     {"0021", "00210", 1},
                 {"0021", "0022/boards.txt", 0}, {"0021", "002", 0},      {"0021", "", 0},
                 {"", "0022/boards.txt", 1},     {"", "", 1},             {nullptr, "0018/x", 1}};
    ASSERT_EQ(recognise_folder(samples->folder["0022"].c_str()), 1);
    for (const auto &c : cases)
        EXPECT_EQ(release_matches(c.release, c.name), c.want) << (c.release ? c.release : "(null)") << " " << c.name;
    EXPECT_EQ(release_matches("0021", nullptr), 0);
    EXPECT_EQ(release_matches("", nullptr), 1);
    EXPECT_STREQ(version_prefix(), "0022");
}

} // namespace
