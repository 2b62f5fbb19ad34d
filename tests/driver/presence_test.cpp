// Extraction of the payload's INF files into the private temporary
// directory, and the test whether the system store already holds them.
#include "driver/driver.h"
#include "install/install.h"
#include "platform/platform.h"

#include "tests/driver/driver_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>
#ifndef CORVEXA_TEST_NO_PROGRAMS
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace driver_test;

namespace {

class Presence : public testing::Test {
protected:
    void SetUp() override { reset_inf_list(); }
    void TearDown() override { reset_inf_list(); }
    scratch_store store;
};

}  // namespace

TEST_F(Presence, ExtractCopiesOnlyLowerCaseInfEntriesIntoThePrivateDirectory)
{
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(std::string(inf_list.entries[0].path), store.temp_copy());
    EXPECT_EQ(inf_list.entries[0].installed, 0);
    EXPECT_EQ(read_file(store.temp_copy()), fixture_inf());
    // "UPPER.INF" ends in the same letters in capitals: not taken.
    EXPECT_FALSE(path_exists(store.temp_copy("UPPER.INF")));
    EXPECT_FALSE(path_exists(store.temp_copy("readme.txt")));

#ifndef CORVEXA_TEST_NO_PROGRAMS   // the host's private directory: owner only
    struct stat st;
    ASSERT_EQ(lstat(store.temp_dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
#endif
}

TEST_F(Presence, SecondExtractWritesNothingAndReturnsTheSameCount)
{
    ASSERT_EQ(extract_infs(), 1);
    write_file_making_dirs(store.temp_copy(), "changed by the test");
    EXPECT_EQ(extract_infs(), 1);
    EXPECT_EQ(inf_list.count, 1);
    EXPECT_EQ(read_file(store.temp_copy()), "changed by the test");
}

TEST_F(Presence, FoundUnderAGeneratedOemName)
{
    write_file_making_dirs(store.inf_dir() + "/oem12.inf", fixture_inf());
    write_file_making_dirs(store.inf_dir() + "/other.inf", "[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Net\r\n");
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 0);
    EXPECT_EQ(inf_list.entries[0].installed, 1);
}

struct near_miss {
    const char *name;
    const char *from;
    const char *to;
};

std::ostream &operator<<(std::ostream &os, const near_miss &c)
{
    return os << c.name;
}

class PresenceNearMiss : public Presence, public testing::WithParamInterface<near_miss> {};

// Only the text of [Version] counts: a copy that differs there in any way is
// another INF, while a difference elsewhere does not matter.
TEST_P(PresenceNearMiss, DifferentVersionTextIsNotAMatch)
{
    const near_miss &c = GetParam();
    std::string changed = replace_once(fixture_inf(), c.from, c.to);
    ASSERT_NE(changed, fixture_inf()) << "case " << c.name << ": the fixture lacks \"" << c.from << "\"";
    write_file_making_dirs(store.inf_dir() + "/oem0.inf", changed);
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 1) << "case " << c.name << ": a store copy with \"" << c.to
                                       << "\" in place of \"" << c.from << "\" was taken as ours";
    EXPECT_EQ(inf_list.entries[0].installed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresenceNearMiss,
    testing::Values(near_miss{"driver_date", "DriverVer=01/01/2008", "DriverVer=02/01/2008"},
                    near_miss{"driver_version", "1.0.0.0", "1.0.0.1"},
                    near_miss{"provider_string", "MFGNAME=\"Fixture Boards Ltd\"", "MFGNAME=\"Other Boards\""},
                    near_miss{"provider_reference", "Provider=%MFGNAME%", "Provider=%DEVNAME%"}),
    [](const testing::TestParamInfo<near_miss> &info) { return std::string(info.param.name); });

TEST_F(Presence, DifferenceOutsideVersionStillMatches)
{
    write_file_making_dirs(store.inf_dir() + "/oem0.inf",
               replace_once(fixture_inf(), "DefaultDestDir=12", "DefaultDestDir=11"));
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 0);
}

TEST_F(Presence, CountingTwiceRewritesEveryFlag)
{
    write_file_making_dirs(store.inf_dir() + "/oem0.inf", fixture_inf());
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 0);
    EXPECT_EQ(inf_list.entries[0].installed, 1);

    std::filesystem::remove(store.inf_dir() + "/oem0.inf");
    EXPECT_EQ(count_missing_infs(), 1);
    EXPECT_EQ(inf_list.entries[0].installed, 0);

    inf_list.entries[0].installed = 1;   // as an installation would set it
    EXPECT_EQ(count_missing_infs(), 1);
    EXPECT_EQ(inf_list.entries[0].installed, 0);
}

TEST_F(Presence, EmptyListCountsNothing)
{
    write_file_making_dirs(store.inf_dir() + "/oem0.inf", fixture_inf());
    EXPECT_EQ(inf_list.count, 0);
    EXPECT_EQ(count_missing_infs(), 0);
}

#ifndef CORVEXA_TEST_NO_PROGRAMS   // a system without an INF directory: only the stand-in's
TEST_F(Presence, EmptyOrMissingStoreMeansMissing)
{
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 1);   // no inf/ at all
    std::filesystem::create_directories(store.inf_dir());
    EXPECT_EQ(count_missing_infs(), 1);   // inf/ empty
}
#endif

TEST_F(Presence, LongVersionLineIsLeftOutOnBothSidesSoCopiesStillMatch)
{
    // A field keeps at most 511 characters, so the line is long by its many
    // fields: 17 of 500 characters.
    std::string long_value(500, 'y');
    for (int i = 1; i < 17; i++)
        long_value += "," + std::string(500, 'y');
    std::string with_long = replace_once(fixture_inf(), "Class=Ports\r\n",
                                         "Class=Ports\r\nLong=" + long_value + "\r\n");
    std::string mine = store.root + "/long.inf";
    write_file_making_dirs(mine, with_long);
    write_file_making_dirs(store.inf_dir() + "/oem4.inf", with_long);
    EXPECT_EQ(inf_is_present(mine.c_str()), 1);
    write_file_making_dirs(store.inf_dir() + "/oem4.inf", fixture_inf());   // the same text once the long line is out
    EXPECT_EQ(inf_is_present(mine.c_str()), 1);
}

// A system INF directory holds more than INF files: a directory, a broken
// link, binary junk, an empty or unsigned file. Each matches nothing and the
// scan goes on to the copy that does match.
TEST_F(Presence, OddEntriesInTheStoreAreSkippedAndTheScanGoesOn)
{
    std::filesystem::create_directories(store.inf_dir() + "/aaa.inf");
#ifndef CORVEXA_TEST_NO_PROGRAMS   // a link needs rights a Windows user may lack
    ASSERT_EQ(symlink((store.root + "/nowhere.inf").c_str(), (store.inf_dir() + "/bbb.inf").c_str()), 0);
#endif
    std::string junk(4096, '\0');
    for (size_t i = 0; i < junk.size(); i++)
        junk[i] = (char)((i * 131 + 7) & 0xFF);
    write_file_making_dirs(store.inf_dir() + "/ccc.inf", junk);
    write_file_making_dirs(store.inf_dir() + "/ddd.inf", "");
    write_file_making_dirs(store.inf_dir() + "/eee.inf", "[Version]\r\nClass=Ports\r\n");
    write_file_making_dirs(store.inf_dir() + "/fff.inf", std::string("\xFF\xFE", 2));
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 1) << "an odd entry was taken for the driver";

    write_file_making_dirs(store.inf_dir() + "/oem9.inf", fixture_inf());
    EXPECT_EQ(count_missing_infs(), 0) << "the scan stopped at an odd entry";
}

// The system's list names its *.inf files in any letter case, and nothing
// else: not a folder so named, not a longer extension (which the system's
// wildcard matches through a short name), not another kind of file.
TEST_F(Presence, SystemListNamesItsInfFilesOnly)
{
    write_file_making_dirs(store.inf_dir() + "/lister-a.inf", fixture_inf());
    write_file_making_dirs(store.inf_dir() + "/LISTER-B.INF", "not even an INF");
    write_file_making_dirs(store.inf_dir() + "/lister-c.info", fixture_inf());
    write_file_making_dirs(store.inf_dir() + "/lister-d.txt", fixture_inf());
    std::filesystem::create_directories(store.inf_dir() + "/lister-e.inf");

    unsigned needed = 0;
    ASSERT_EQ(platform_inf_file_list(nullptr, 0, &needed), 1);
    std::vector<char> list(needed + 16, 'x');
    unsigned again = 0;
    // A room one byte short fails and still says what is needed.
    EXPECT_EQ(platform_inf_file_list(list.data(), needed - 1, &again), 0);
    EXPECT_EQ(again, needed);
    ASSERT_EQ(platform_inf_file_list(list.data(), (unsigned)list.size(), &again), 1);
    EXPECT_EQ(again, needed);
    std::vector<std::string> names;
    size_t at = 0;
    while (at < list.size() && list[at]) {
        names.push_back(list.data() + at);
        at += names.back().size() + 1;
    }
    EXPECT_EQ(at + 1, needed) << "the list does not end where its size says";
    auto listed = [&](const char *name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    EXPECT_TRUE(listed("lister-a.inf"));
    EXPECT_TRUE(listed("LISTER-B.INF"));
    EXPECT_FALSE(listed("lister-c.info"));
    EXPECT_FALSE(listed("lister-d.txt"));
    EXPECT_FALSE(listed("lister-e.inf"));
    for (const std::string &n : names)
        EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n << " is listed twice";
}

// A list longer than the room first asked for (64 KB) is fetched whole: the
// copy that matches stands after 6,000 other names. Not under Wine, where
// the system's INF directory is the one the other tests of the prefix read
// at the same time.
#ifndef _WIN32
TEST_F(Presence, FoundAfterALongListOfOtherInfFiles)
{
    for (int i = 0; i < 6000; i++)
        write_file_making_dirs(store.inf_dir() + "/filler-" + std::to_string(10000 + i) + ".inf", "");
    write_file_making_dirs(store.inf_dir() + "/zzzz-oem.inf", fixture_inf());
    unsigned needed = 0;
    ASSERT_EQ(platform_inf_file_list(nullptr, 0, &needed), 1);
    ASSERT_GT(needed, 64u * 1024) << "the list does not outgrow the first room";
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 0);
    int missing = -1, list_unread = -1;
    EXPECT_EQ(check_driver_infs(&missing, &list_unread), 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(list_unread, 0);
}
#endif

// ---- The scan shared out to threads, against reading one file after another --

namespace {

std::string lower_case(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return (char)tolower(c); });
    return s;
}

// The real INF files of the shared corpus, or none (the test says why).
std::vector<std::filesystem::path> corpus_files(void)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto &e : std::filesystem::directory_iterator(CORVEXA_INF_CORPUS, error))
        if (e.is_regular_file() && lower_case(e.path().extension().string()) == ".inf")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

#define NEED_CORPUS(files)                                                                         \
    do {                                                                                           \
        if ((files).empty()) {                                                                     \
            if (getenv("CI"))                                                                      \
                FAIL() << "INF corpus not found at " << CORVEXA_INF_CORPUS;                               \
            GTEST_SKIP() << "INF corpus not found at " << CORVEXA_INF_CORPUS                              \
                         << " (it lives beside the clone, not in it)";                             \
        }                                                                                          \
    } while (0)

// A [Version] of a signature, Class=Ports and one line of `text_length`
// characters (fields of 500 and a shorter last one), ended by `last`.
std::string version_with_long_line(size_t text_length, char last)
{
    std::string line;
    while (line.size() + 501 < text_length)
        line += std::string(500, 'y') + ",";
    line += std::string(text_length - line.size() - 1, 'y') + last;
    return "[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Ports\r\nLong=" + line + "\r\n";
}

const char plain_ports[] = "[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Ports\r\n";
const int version_room = 8192;   // the room of a version text, both sides
const int plain_ports_length = 17;   // "$Windows NT$Ports"

// The corpus beside the cases at its edges, in a folder of the test's own.
class SharedScan : public Presence {
protected:
    void SetUp() override
    {
        Presence::SetUp();
        files = corpus_files();
        if (files.empty())
            return;
        dir = store.root + "/scan";
        std::filesystem::create_directories(dir);
        int n = 0;
        for (const auto &f : files) {
            // Names of their own: the corpus may hold two of a name in other letter cases.
            // Written, not copied: a copy would keep the corpus's read-only mode.
            std::string to = dir + "/corpus" + std::to_string(n++) + "-" + f.filename().string();
            write_file_making_dirs(to, read_file(f.string()));
            names.push_back(to);
        }
        // The room's edge: a text of 8191 characters fits; one more and
        // its long line is left out, which leaves the text of plain_ports.
        // A text cut short on the last character is another text.
        const size_t long_fits = version_room - 1 - plain_ports_length;
        add("edge-fits-a.inf", version_with_long_line(long_fits, 'y'));
        add("edge-fits-b.inf", version_with_long_line(long_fits, 'y'));
        add("edge-fits-other.inf", version_with_long_line(long_fits, 'z'));
        add("edge-over.inf", version_with_long_line(long_fits + 1, 'y'));
        add("plain-ports.inf", plain_ports);
        // Files that cannot be opened as INF files, and a name that is not there.
        add("no-signature.inf", "[Version]\r\nClass=Ports\r\n");
        add("empty.inf", "");
        std::filesystem::create_directories(dir + "/folder.inf");
        names.push_back(dir + "/folder.inf");
        names.push_back(dir + "/absent.inf");
#ifdef _WIN32
        for (std::string &name : names)
            std::replace(name.begin(), name.end(), '/', '\\');
#endif
        // The plain serial scan's view: each file's version text, read in turn.
        for (const std::string &name : names) {
            std::vector<char> text(version_room);
            int length = read_version_text(name.c_str(), text.data(), version_room);
            texts.push_back(std::string(text.data(), (size_t)length));
        }
    }

    void add(const char *name, const std::string &text)
    {
        write_file_making_dirs(dir + "/" + name, text);
        names.push_back(dir + "/" + name);
    }

    size_t index_of(const char *name) const
    {
        for (size_t i = 0; i < names.size(); i++)
            if (names[i].size() >= strlen(name) && names[i].compare(names[i].size() - strlen(name), strlen(name), name) == 0)
                return i;
        ADD_FAILURE() << "no " << name;
        return 0;
    }

    // What reading each of `list` in turn says of the file `wanted`.
    int serial_answer(size_t wanted, const std::vector<size_t> &list) const
    {
        if (texts[wanted].empty())
            return 0;
        for (size_t i : list)
            if (texts[i] == texts[wanted])
                return 1;
        return 0;
    }

    int shared_answer(size_t wanted, const std::vector<size_t> &list, int threads) const
    {
        std::vector<const char *> list_names;
        for (size_t i : list)
            list_names.push_back(names[i].c_str());
        return inf_present_in(names[wanted].c_str(), list_names.data(), (int)list_names.size(), threads);
    }

    std::vector<std::filesystem::path> files;
    std::string dir;
    std::vector<std::string> names;
    std::vector<std::string> texts;
};

}  // namespace

// The edge cases are what they say, read by the system's INF reader.
TEST_F(SharedScan, EdgeFilesReadAsIntended)
{
    NEED_CORPUS(files);
    EXPECT_EQ(texts[index_of("edge-fits-a.inf")].size(), (size_t)version_room - 1);
    EXPECT_EQ(texts[index_of("edge-fits-other.inf")].size(), (size_t)version_room - 1);
    EXPECT_EQ(texts[index_of("edge-over.inf")], "$Windows NT$Ports");
    EXPECT_EQ(texts[index_of("plain-ports.inf")], "$Windows NT$Ports");
    for (const char *unopenable : {"no-signature.inf", "empty.inf", "folder.inf", "absent.inf"})
        EXPECT_EQ(texts[index_of(unopenable)], "") << unopenable;
    int opened = 0;
    for (size_t i = 0; i < files.size(); i++)
        opened += texts[i].empty() ? 0 : 1;
    EXPECT_GT(opened, (int)files.size() / 2) << "most of the corpus did not open";
}

// Every file of the corpus and of the edge cases, looked for in the others
// and then placed first, in the middle and last among them: the answer of
// the scan shared out to 1 to 8 threads is that of reading them in turn.
TEST_F(SharedScan, AnswersAsReadingInTurnDoes)
{
    NEED_CORPUS(files);
    const int thread_counts[] = {1, 2, 3, 4, 8};
    int found = 0, not_found = 0;
    for (size_t wanted = 0; wanted < names.size(); wanted++) {
        std::vector<size_t> others;
        for (size_t i = 0; i < names.size(); i++)
            if (i != wanted)
                others.push_back(i);
        int threads = thread_counts[wanted % 5];
        int expected = serial_answer(wanted, others);
        (expected ? found : not_found)++;
        EXPECT_EQ(shared_answer(wanted, others, threads), expected)
            << names[wanted] << " among the others, " << threads << " threads";
        for (size_t at : {(size_t)0, others.size() / 2, others.size()}) {
            std::vector<size_t> with = others;
            with.insert(with.begin() + (long)at, wanted);
            int threads_here = thread_counts[(wanted + at) % 5];
            EXPECT_EQ(shared_answer(wanted, with, threads_here), serial_answer(wanted, with))
                << names[wanted] << " at " << at << " of " << with.size() << ", " << threads_here << " threads";
        }
    }
    // Both answers were met: files with a twin elsewhere and files without.
    EXPECT_GT(found, 0);
    EXPECT_GT(not_found, 0);
    // The room's edge decides, on both sides: 8191 characters match their
    // twin and not a text that differs in the last one; a line that no
    // longer fits is left out, so the text is plain_ports's.
    EXPECT_EQ(serial_answer(index_of("edge-fits-a.inf"), {index_of("edge-fits-other.inf"), index_of("plain-ports.inf")}), 0);
    EXPECT_EQ(shared_answer(index_of("edge-fits-a.inf"), {index_of("edge-fits-other.inf"), index_of("plain-ports.inf")}, 2), 0);
    EXPECT_EQ(shared_answer(index_of("edge-fits-a.inf"), {index_of("edge-fits-other.inf"), index_of("edge-fits-b.inf")}, 2), 1);
    EXPECT_EQ(shared_answer(index_of("edge-over.inf"), {index_of("edge-fits-a.inf"), index_of("plain-ports.inf")}, 2), 1);
    // A file that cannot be opened is found nowhere, not even beside itself.
    EXPECT_EQ(shared_answer(index_of("no-signature.inf"), {index_of("no-signature.inf")}, 2), 0);
    EXPECT_EQ(shared_answer(index_of("absent.inf"), {index_of("absent.inf"), index_of("plain-ports.inf")}, 2), 0);
}

// Through the system INF directory, as the driver page asks: our INF among
// copies of the corpus, under a generated name, a name listed first, one
// listed last, or not there; the count is the same however the scan is
// shared out here.
TEST_F(SharedScan, SystemDirectoryFindsOursWhereverItLies)
{
    NEED_CORPUS(files);
    std::filesystem::create_directories(store.inf_dir());
    int n = 0;
    for (const auto &f : files)
        write_file_making_dirs(store.inf_dir() + "/scan-" + std::to_string(n++) + ".inf", read_file(f.string()));
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(count_missing_infs(), 1) << "a corpus file was taken for ours";
    for (const char *name : {"oem7.inf", "0000-first.inf", "zzzz-last.inf", "OEM31.INF"}) {
        std::string ours = store.inf_dir() + "/" + name;
        write_file_making_dirs(ours, fixture_inf());
        EXPECT_EQ(count_missing_infs(), 0) << "ours as " << name << " was not found";
        EXPECT_EQ(inf_list.entries[0].installed, 1) << name;
        std::filesystem::remove(ours);
    }
    EXPECT_EQ(count_missing_infs(), 1);
    EXPECT_GE(inf_scan_threads(), 1);
}

TEST_F(Presence, UnopenableCopyIsMissing)
{
    std::string mine = store.root + "/nosig.inf";
    write_file_making_dirs(mine, "[Version]\r\nClass=Ports\r\n");
    write_file_making_dirs(store.inf_dir() + "/oem0.inf", "[Version]\r\nClass=Ports\r\n");
    EXPECT_EQ(inf_is_present(mine.c_str()), 0);
}

// ---- The private temporary directory -------------------------------------------

// The host's own rules for its stand-in of the temporary directory, and
// its users and links; Windows names the user's own directory.
#ifndef CORVEXA_TEST_NO_PROGRAMS

TEST_F(Presence, PreExistingDirectoryOpenToOthersIsRefusedAndNothingIsWritten)
{
    for (mode_t mode : {0755, 0777, 0750, 0701}) {
        std::filesystem::remove_all(store.temp_dir);
        ASSERT_EQ(mkdir(store.temp_dir.c_str(), 0700), 0);
        chmod(store.temp_dir.c_str(), mode);
        char path[1024];
        EXPECT_EQ(platform_temp_path(path, sizeof path), 0u) << "mode " << std::oct << mode;
        EXPECT_EQ(platform_last_error(), 5ul);
        reset_inf_list();
        EXPECT_EQ(extract_infs(), 0) << "mode " << std::oct << mode;
        EXPECT_FALSE(path_exists(store.temp_copy())) << "mode " << std::oct << mode;
    }
}

TEST_F(Presence, LinkInPlaceOfTheDirectoryIsRefused)
{
    std::string real = store.root + "/real";
    ASSERT_EQ(mkdir(real.c_str(), 0700), 0);
    ASSERT_EQ(symlink(real.c_str(), store.temp_dir.c_str()), 0);
    char path[1024];
    EXPECT_EQ(platform_temp_path(path, sizeof path), 0u);
    EXPECT_EQ(extract_infs(), 0);
    EXPECT_FALSE(path_exists(real + "/cdc_acm_class.inf"));
}

TEST_F(Presence, DirectoryOwnedByAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the directory to another user";
    ASSERT_EQ(mkdir(store.temp_dir.c_str(), 0700), 0);
    ASSERT_EQ(chown(store.temp_dir.c_str(), 65534, 65534), 0);
    char path[1024];
    EXPECT_EQ(platform_temp_path(path, sizeof path), 0u);
    EXPECT_EQ(extract_infs(), 0);
}

// Nobody but its owner can put a name into the directory, so no other user
// can plant a link where the INF copy is written.
TEST_F(Presence, AnotherUserCannotPlantALinkInTheDirectory)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    char path[1024];
    ASSERT_GT(platform_temp_path(path, sizeof path), 0u);
    std::string link = std::string(path) + "cdc_acm_class.inf";
    std::string victim = store.root + "/victim";
    write_file_making_dirs(victim, "precious");
    chmod(victim.c_str(), 0666);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
            setresuid(65534, 65534, 65534) != 0)
            _exit(2);
        _exit(symlink(victim.c_str(), link.c_str()) == 0 ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another user could create a name in the private directory";
    EXPECT_FALSE(path_exists(link));

    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(read_file(victim), "precious");
    EXPECT_EQ(read_file(link), fixture_inf());
}

// A link already standing at the copy's name (planted before the run) is
// replaced by the copy, not followed.
TEST_F(Presence, LinkPlantedAtTheCopysNameIsNotFollowed)
{
    char path[1024];
    ASSERT_GT(platform_temp_path(path, sizeof path), 0u);
    std::string link = std::string(path) + "cdc_acm_class.inf";
    std::string victim = store.root + "/victim";
    write_file_making_dirs(victim, "precious");
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);

    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(read_file(victim), "precious");
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(read_file(link), fixture_inf());
}

TEST_F(Presence, DefaultDirectoryIsPerUserUnderTmpdir)
{
    unsetenv("CORVEXA_TEMP_DIR");
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", store.root.c_str(), 1);
    char path[1024];
    ASSERT_GT(platform_temp_path(path, sizeof path), 0u);
    EXPECT_EQ(std::string(path), store.root + "/corvexa-" + std::to_string(geteuid()) + "/");

    setenv("XDG_RUNTIME_DIR", (store.root + "/run").c_str(), 1);
    mkdir((store.root + "/run").c_str(), 0700);
    ASSERT_GT(platform_temp_path(path, sizeof path), 0u);
    EXPECT_EQ(std::string(path), store.root + "/run/corvexa/");
}

TEST(AdminCheck, AdministratorIsTheSuperUser)
{
    EXPECT_EQ(is_admin(), geteuid() == 0 ? 1 : 0);
}

// Link removal before the copy is written: a link goes, whatever it points
// at stays untouched; a plain file or a missing name is left alone.
TEST(RemoveLink, RemovesOnlyALink)
{
    scratch_store store;
    std::string victim = store.root + "/victim";
    std::string link = store.root + "/link";
    write_file_making_dirs(victim, "precious");
    ASSERT_EQ(symlink(victim.c_str(), link.c_str()), 0);
    EXPECT_EQ(platform_link_remove(link.c_str()), 1);
    struct stat st;
    EXPECT_NE(lstat(link.c_str(), &st), 0);
    EXPECT_EQ(read_file(victim), "precious");

    EXPECT_EQ(platform_link_remove(victim.c_str()), 1);
    EXPECT_EQ(read_file(victim), "precious");
    EXPECT_EQ(platform_link_remove((store.root + "/absent").c_str()), 1);
}
#endif
