// The documents folder on this system, the folder page's default folder,
// the parent-of-a-path rule, and the drives ("[All Drives]") from the
// system's mount table.
#include "platform/host_internal.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "tests/detect/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sets or unsets an environment variable for the life of the object.
class env_setting {
public:
    // The name is kept as a std::string copy because the destructor needs it again, while the
    // value is used only inside the constructor, so a temporary string may be passed for it. A
    // null value removes the variable, which differs from setting it to "".
    env_setting(const char *name, const char *value) : name_(name)
    {
        // The old value must be copied before setenv or unsetenv runs, since either may invalidate
        // the pointer that getenv returned.
        const char *old = getenv(name);
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Runs on every way out of a test body, including the early return of a failed ASSERT, so one
    // row's environment does not leak into the next.
    ~env_setting()
    {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    // Tells a variable that was unset from one that was set to the empty string; old_ is empty in
    // both cases.
    bool had_;
};

const char *const unset = nullptr;

// One row of the table. The path and file columns go through with_root before use, so the scratch
// directory can be named before it exists.
struct documents_case {
    const char *label;
    const char *home;        // "{R}" is the scratch directory; null: unset
    const char *config_home; // XDG_CONFIG_HOME; null: unset
    const char *home_dirs;   // content of $HOME/.config/user-dirs.dirs; null: none
    const char *xdg_dirs;    // content of {R}/cfg/user-dirs.dirs; null: none
    const char *wanted;      // null: failure
    // Null and "" differ here: null creates the wanted folder, while "" creates nothing, which is
    // how a row asks for a folder that does not exist.
    const char *make = nullptr; // directories to create, ';'-separated; null: the wanted one
};

// Shown by the test framework for a failing row.
void PrintTo(const documents_case &c, std::ostream *os)
{
    *os << c.label;
}

std::string with_root(const char *text, const std::string &root)
{
    std::string s = text;
    // Each round searches again from the start of the string, so the replacement must not itself
    // contain "{R}" or the loop would not end.
    for (size_t at; (at = s.find("{R}")) != std::string::npos;)
        s.replace(at, 3, root);
    return s;
}

class DocumentsFolder : public ::testing::TestWithParam<documents_case> {};

// Builds a home and a configuration folder under a fresh scratch directory, writes the
// user-dirs.dirs files the row asks for, creates the row's folders, and only then points HOME and
// XDG_CONFIG_HOME there and asks for the documents folder.
TEST_P(DocumentsFolder, Determined)
{
    const documents_case &row = GetParam();
    std::string root = test_support::make_scratch_dir("docs");
    ASSERT_FALSE(root.empty());
    // Both configuration folders are made for every row, so a row with a null file column meets a
    // missing file, not a missing folder.
    ASSERT_TRUE(test_support::make_dirs(root + "/home/.config") && test_support::make_dirs(root + "/cfg"));
    if (row.home_dirs) {
        ASSERT_TRUE(test_support::write_file(root + "/home/.config/user-dirs.dirs", with_root(row.home_dirs, root)));
    }
    if (row.xdg_dirs) {
        ASSERT_TRUE(test_support::write_file(root + "/cfg/user-dirs.dirs", with_root(row.xdg_dirs, root)));
    }
    std::string make = row.make ? with_root(row.make, root) : (row.wanted ? with_root(row.wanted, root) : "");
    // Cuts the list at each ';'. For "a;b" the first round takes "a" and sets start to 2; the
    // second finds no ';', takes "b" and sets start to 4, past the size of 3, which ends the loop.
    // An empty list creates nothing.
    for (size_t start = 0; start < make.size();) {
        size_t end = make.find(';', start);
        if (end == std::string::npos)
            end = make.size();
        ASSERT_TRUE(test_support::make_dirs(make.substr(start, end - start)));
        start = end + 1;
    }
    std::string home = row.home ? with_root(row.home, root) : "";
    std::string config_home = row.config_home ? with_root(row.config_home, root) : "";
    // An empty home is passed on as "" and a null one as unset; the rows home_empty and home_unset
    // depend on that difference.
    env_setting h("HOME", row.home ? home.c_str() : nullptr);
    env_setting c("XDG_CONFIG_HOME", row.config_home ? config_home.c_str() : nullptr);

    char buffer[260];
    int result = platform_documents_folder(buffer, sizeof buffer);
    // Only a result of 1 counts as success, and the buffer is read only then. The quotes keep a
    // path from being mistaken for the word failure and make blanks at its ends visible.
    std::string got = result == 1 ? "\"" + std::string(buffer) + "\"" : "failure";
    std::string wanted = row.wanted ? "\"" + with_root(row.wanted, root) + "\"" : "failure";
    EXPECT_EQ(got, wanted) << "row " << row.label << ": HOME=" << (row.home ? home : "(unset)")
                           << " XDG_CONFIG_HOME=" << (row.config_home ? config_home : "(unset)");
    test_support::remove_tree(root);
}

// 301 characters with the leading '/', more than the 260-byte buffer of the test can hold.
const std::string long_dir = "/" + std::string(300, 'l');
// Must be defined before documents_cases, which stores its c_str(): objects in one source file are
// initialised in the order of their definitions. It must also stay unchanged, as the row keeps the
// pointer.
const std::string long_dirs = "XDG_DOCUMENTS_DIR=\"" + long_dir + "\"\n";

// With a null last column only the wanted folder is created. So xdg_dir_missing names $HOME/gone
// but finds just {R}/home/Documents on disk, and expects that. In the escapes row the file holds
// $HOME/a\"b \\c, and the folder wanted is named a"b \c.
const documents_case documents_cases[] = {
    {"home_unset", unset, unset, nullptr, nullptr, nullptr},
    {"home_empty", "", unset, "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", nullptr, nullptr},
    {"no_user_dirs", "{R}/home", unset, nullptr, nullptr, "{R}/home/Documents"},
    {"home_relative", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", nullptr, "{R}/home/Dokumente"},
    {"absolute", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"{R}/srv/docs\"\n", nullptr, "{R}/srv/docs"},
    {"home_itself", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"$HOME\"\n", nullptr, "{R}/home"},
    {"home_with_slash", "{R}/home/", unset, nullptr, nullptr, "{R}/home/Documents"},
    {"home_with_slash_relative", "{R}/home/", unset, "XDG_DOCUMENTS_DIR=\"$HOME/D\"\n", nullptr, "{R}/home/D"},
    {"config_home_wins", "{R}/home", "{R}/cfg", "XDG_DOCUMENTS_DIR=\"$HOME/old\"\n",
     "XDG_DOCUMENTS_DIR=\"$HOME/new\"\n", "{R}/home/new"},
    {"config_home_without_file", "{R}/home", "{R}/cfg", "XDG_DOCUMENTS_DIR=\"$HOME/old\"\n", nullptr,
     "{R}/home/Documents"},
    {"config_home_relative_ignored", "{R}/home", "cfg", "XDG_DOCUMENTS_DIR=\"$HOME/old\"\n", nullptr, "{R}/home/old"},
    {"config_home_empty_ignored", "{R}/home", "", "XDG_DOCUMENTS_DIR=\"$HOME/old\"\n", nullptr, "{R}/home/old"},
    {"other_dirs_only", "{R}/home", unset, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
     nullptr, "{R}/home/Documents"},
    {"comments_and_blanks", "{R}/home", unset,
     "# XDG_DOCUMENTS_DIR=\"$HOME/no\"\n\n  XDG_DOCUMENTS_DIR = \"$HOME/yes\"\n", nullptr, "{R}/home/yes"},
    {"last_definition_wins", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n",
     nullptr, "{R}/home/b"},
    {"escapes", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b \\\\c\"\n", nullptr, "{R}/home/a\"b \\c"},
    {"relative_value_ignored", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"Docs\"\n", nullptr, "{R}/home/Documents"},
    {"unterminated_value_ignored", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"$HOME/x\n", nullptr,
     "{R}/home/Documents"},
    {"similar_name_ignored", "{R}/home", unset, "XDG_DOCUMENTS_DIRS=\"$HOME/x\"\n", nullptr, "{R}/home/Documents"},
    {"too_long", "{R}/home", unset, long_dirs.c_str(), nullptr, nullptr},
    // A folder that is not there is no documents folder.
    {"xdg_dir_missing", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"$HOME/gone\"\n", nullptr, "{R}/home/Documents"},
    {"nothing_exists", "{R}/home", unset, nullptr, nullptr, nullptr, ""},
    {"xdg_dir_and_documents_missing", "{R}/home", unset, "XDG_DOCUMENTS_DIR=\"$HOME/gone\"\n", nullptr, nullptr, ""},
};

// The label becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, DocumentsFolder, ::testing::ValuesIn(documents_cases),
    [](const ::testing::TestParamInfo<documents_case> &i) { return std::string(i.param.label); });

// default_folder: the system's separators as '/' (on the host only '/' is
// one), a final '/', and "/" when the documents
// folder is unknown, missing, or leaves no room for the '/'. "{R}" stands for
// the scratch directory; "{N}" pads the path with directory names up to N
// characters in all. Every documents folder named exists unless `missing`.
struct default_case {
    const char *label;
    const char *documents; // XDG_DOCUMENTS_DIR value; null: HOME unset
    const char *wanted;
    // When true the folder is still written to user-dirs.dirs but not created.
    bool missing = false;
};

// Shown by the test framework for a failing row.
void PrintTo(const default_case &c, std::ostream *os)
{
    *os << c.label;
}

// Replaces "{R}" by `root` and "{N}" (N digits) by '/'-separated filler that
// brings the text before it to N characters.
std::string expand(const char *text, const std::string &root)
{
    // "{R}" has to be replaced first: N counts the characters of the scratch path too, and the
    // search for '{' below would otherwise stop at "{R}".
    std::string s = with_root(text, root);
    size_t open = s.find('{');
    if (open == std::string::npos)
        return s;
    size_t close = s.find('}', open);
    // Only the first "{N}" is expanded, and std::stoul throws if the text between the braces does
    // not start with a number.
    size_t n = std::stoul(s.substr(open + 1, close - open - 1));
    std::string head = s.substr(0, open);
    // Adds 'p', or '/' where the length is a multiple of 50 and the text does not already end in
    // '/', so that each filler name stays far below the usual 255-byte limit for one name. Text
    // already N or longer is left as it is, and there must be some text before "{N}" because
    // head.back() needs a character.
    while (head.size() < n)
        head += (head.back() == '/' || head.size() % 50 != 0) ? 'p' : '/';
    return head + s.substr(close + 1);
}

class DefaultFolder : public ::testing::TestWithParam<default_case> {};

// Writes the row's folder into cfg/user-dirs.dirs, makes the scratch directory the home, and
// compares what default_folder returns. No Documents folder is made in that home, so the row named
// missing has no fallback there and expects "/".
TEST_P(DefaultFolder, Starts)
{
    const default_case &row = GetParam();
    std::string root = test_support::make_scratch_dir("default");
    ASSERT_TRUE(test_support::make_dirs(root + "/cfg"));
    std::string documents = row.documents ? expand(row.documents, root) : "";
    if (row.documents && !row.missing) {
        ASSERT_TRUE(test_support::make_dirs(documents)) << documents;
    }
    // Puts a backslash before each backslash and quote, the form the file uses inside a quoted
    // value: me\docs is written as me\\docs and must be read back as me\docs.
    std::string escaped;
    for (char ch : documents) {
        if (ch == '\\' || ch == '"')
            escaped += '\\';
        escaped += ch;
    }
    ASSERT_TRUE(test_support::write_file(root + "/cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + escaped + "\"\n"));
    env_setting h("HOME", row.documents ? root.c_str() : nullptr);
    // The temporary string ends with this statement, which is enough because setenv copies the
    // value.
    env_setting c("XDG_CONFIG_HOME", (root + "/cfg").c_str());
    std::string got = default_folder();
    std::string wanted = expand(row.wanted, root);
    EXPECT_EQ(got, wanted) << "row " << row.label << ": documents \"" << documents << "\" ("
                           << documents.size() << " characters)";
    test_support::remove_tree(root);
}

// The len rows sit around 259 characters, which with the terminating NUL fill 260 bytes. "{257}e"
// is 258 characters and 259 with its '/', so it fits; "{258}e" is 259 and would need 260, so "/"
// is wanted; "{258}/" is 259 with the slash already there and is kept.
INSTANTIATE_TEST_SUITE_P(Table, DefaultFolder,
    ::testing::Values(default_case{"unknown", nullptr, "/"}, default_case{"plain", "{R}/docs", "{R}/docs/"},
                      default_case{"trailing_slash", "{R}/docs/", "{R}/docs/"},
                      // A letter of a name here: turned into '/', it would name another folder.
                      default_case{"backslash_is_a_letter", "{R}/me\\docs", "{R}/me\\docs/"},
                      default_case{"root", "/", "/"},
                      default_case{"missing", "{R}/gone", "/", true},
                      default_case{"len_258", "{R}/{257}e", "{R}/{257}e/"},
                      default_case{"len_259_needs_slash", "{R}/{258}e", "/"},
                      default_case{"len_259_with_slash", "{R}/{258}/", "{R}/{258}/"},
                      default_case{"len_260", "{R}/{259}e", "/"}),
    [](const ::testing::TestParamInfo<default_case> &i) { return std::string(i.param.label); });

struct parent_case {
    const char *path, *wanted;
};

class CutToParent : public ::testing::TestWithParam<parent_case> {};

TEST_P(CutToParent, Cuts)
{
    char buffer[260];
    // cut_to_parent shortens the text in place, so the constant path is first copied into a
    // writable buffer.
    snprintf(buffer, sizeof buffer, "%s", GetParam().path);
    cut_to_parent(buffer);
    EXPECT_STREQ(buffer, GetParam().wanted) << "path \"" << GetParam().path << "\"";
}

// The last character is not considered, and the text is cut after the separator before it:
// "/home/me/" gives "/home/", and "C:/a//" loses just one slash. With no earlier separator the
// result is empty, as for "C:/", "/" and "name". Both '/' and '\' count as separators.
INSTANTIATE_TEST_SUITE_P(Table, CutToParent,
    ::testing::Values(parent_case{"C:/Users/me/", "C:/Users/"}, parent_case{"C:/Users/", "C:/"},
                      parent_case{"C:/", ""}, parent_case{"C:/a//", "C:/a/"}, parent_case{"", ""},
                      parent_case{"/", ""}, parent_case{"/home/me/", "/home/"}, parent_case{"/home/", "/"},
                      parent_case{"/home/me/arduino-0022", "/home/me/"}, parent_case{"C:\\Users\\me\\", "C:\\Users\\"},
                      parent_case{"C:\\", ""}, parent_case{"name", ""}, parent_case{"a b/c_d & e/", "a b/"}));

// ---- The drives: the mount points of real file systems --------------------

struct drive_case {
    const char *label;
    const char *table;   // "{R}" is the scratch directory
    const char *wanted;  // the list, '|'-separated
};

void PrintTo(const drive_case &c, std::ostream *os) { *os << c.label; }

// mountinfo lines: id, parent, device, root, mount point, options, "-", type.
#define MI(point, type) "36 25 8:1 / " point " rw,relatime shared:1 - " type " /dev/x rw\n"

class DriveList : public ::testing::TestWithParam<drive_case> {};

// Writes the row's mount table to a file and has host_mount_points read that instead of the
// system's own, so the outcome depends only on the table and on what exists in the scratch
// directory.
TEST_P(DriveList, RealFileSystemsOnceInOrder)
{
    std::string root = test_support::make_scratch_dir("drives");
    ASSERT_FALSE(root.empty());
    // {R}/not-there is missing from this list on purpose, for the row about a mount point that is
    // gone. {R}/proc-like does exist, so its absence from the wanted list has to come from its
    // autofs type.
    for (const char *dir : {"/data", "/a", "/b", "/with space", "/img", "/proc-like"})
        ASSERT_TRUE(test_support::make_dirs(root + dir));
    ASSERT_TRUE(test_support::write_file(root + "/hosts", "127.0.0.1 localhost\n"));
    std::string table = with_root(GetParam().table, root);
    ASSERT_TRUE(test_support::write_file(root + "/table", table));

    std::vector<std::string> points;
    ASSERT_EQ(host_mount_points((root + "/table").c_str(), &points), 1);
    std::string got;
    for (const std::string &p : points)
        got += (got.empty() ? "" : "|") + p;
    EXPECT_EQ(got, with_root(GetParam().wanted, root));
    test_support::remove_tree(root);
}

// Neighbouring string literals join, so a run of MI(...) makes a table with one line each. Those
// lines all carry the same device, so duplicates can be told only by mount point: b, a, b and "/"
// give "/", a, b. In an escaped mount point \040 is the octal code of a blank.
INSTANTIATE_TEST_SUITE_P(Tables, DriveList,
    ::testing::Values(
        drive_case{"pseudo_file_systems_left_out",
                   MI("/", "ext4") MI("/proc", "proc") MI("/sys", "sysfs") MI("/sys/fs/cgroup", "cgroup2")
                   MI("/sys/fs/cgroup/cpu", "cgroup") MI("/dev", "devtmpfs") MI("/dev/pts", "devpts")
                   MI("/dev/shm", "tmpfs") MI("/dev/mqueue", "mqueue") MI("/run", "tmpfs")
                   MI("/run/user/0", "tmpfs") MI("/sys/kernel/tracing", "tracefs")
                   MI("/proc/sys/fs/binfmt_misc", "binfmt_misc") MI("{R}/proc-like", "autofs")
                   MI("{R}/data", "ext4"),
                   "/|{R}/data/"},
        drive_case{"each_once_sorted", MI("{R}/b", "xfs") MI("{R}/a", "ext4") MI("{R}/b", "xfs") MI("/", "overlay"),
                   "/|{R}/a/|{R}/b/"},
        drive_case{"escaped_blank_in_a_mount_point", MI("{R}/with\\040space", "vfat"), "{R}/with space/"},
        drive_case{"a_file_mounted_over_a_file_is_no_drive", MI("/", "ext4") MI("{R}/hosts", "ext4"), "/"},
        drive_case{"gone_mount_point_left_out", MI("{R}/not-there", "ext4") MI("{R}/img", "squashfs"), "{R}/img/"},
        drive_case{"proc_mounts_format",
                   "/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n/dev/sdb1 {R}/data ext4 rw 0 0\n"
                   "tmpfs /run tmpfs rw 0 0\n",
                   "/|{R}/data/"},
        drive_case{"blank_and_short_lines_skipped", "\n  \nnonsense\n" MI("/", "ext4"), "/"}),
    [](const ::testing::TestParamInfo<drive_case> &i) { return std::string(i.param.label); });

// The drives the folder page lists: the root is always one, also where the
// process's root is no mount point (a chroot, a container) or no mount
// table can be read at all.
struct drives_case {
    const char *label;
    const char *first_table;   // null: no such file; "{R}" is the scratch directory
    const char *second_table;  // read only when the first cannot be
    const char *wanted;
};

void PrintTo(const drives_case &c, std::ostream *os) { *os << c.label; }

class Drives : public ::testing::TestWithParam<drives_case> {};

TEST_P(Drives, TheRootIsAlwaysADrive)
{
    const drives_case &c = GetParam();
    std::string root = test_support::make_scratch_dir("drives");
    ASSERT_FALSE(root.empty());
    ASSERT_TRUE(test_support::make_dirs(root + "/data"));
    std::string first = root + "/first", second = root + "/second";
    // An empty string still creates an empty file, while null leaves the path without a file; the
    // rows empty_table and no_table_at_all rely on this.
    if (c.first_table) {
        ASSERT_TRUE(test_support::write_file(first, with_root(c.first_table, root)));
    }
    if (c.second_table) {
        ASSERT_TRUE(test_support::write_file(second, with_root(c.second_table, root)));
    }
    // Both paths are handed over even when no file was written there, so a missing table is met as
    // a file that cannot be opened.
    const char *tables[] = {first.c_str(), second.c_str()};
    std::string got;
    for (const std::string &p : host_drives(tables, 2))
        got += (got.empty() ? "" : "|") + p;
    EXPECT_EQ(got, with_root(c.wanted, root)) << c.label;
    test_support::remove_tree(root);
}

// Where the table has no line for "/", as in chroot_without_a_root_mount, the root is still
// expected, and in its sorted place ahead of {R}/data/.
INSTANTIATE_TEST_SUITE_P(Tables, Drives,
    ::testing::Values(
        drives_case{"root_mounted", MI("/", "ext4") MI("{R}/data", "ext4"), nullptr, "/|{R}/data/"},
        drives_case{"chroot_without_a_root_mount", MI("/proc", "proc") MI("/dev", "devtmpfs") MI("{R}/data", "ext4"),
                    nullptr, "/|{R}/data/"},
        drives_case{"only_pseudo_file_systems", MI("/proc", "proc") MI("/sys", "sysfs"), nullptr, "/"},
        drives_case{"empty_table", "", nullptr, "/"},
        drives_case{"first_table_missing_second_read", nullptr, "/dev/sdb1 {R}/data ext4 rw 0 0\n", "/|{R}/data/"},
        drives_case{"no_table_at_all", nullptr, nullptr, "/"}),
    [](const ::testing::TestParamInfo<drives_case> &i) { return std::string(i.param.label); });

// A plain TEST, so it belongs to the suite DriveList and not to Tables/DriveList. Test names must
// still differ between the two, because both build their class names from DriveList and the test
// name.
TEST(DriveList, MissingTableIsAFailure)
{
    std::vector<std::string> points;
    EXPECT_EQ(host_mount_points("/nonexistent/mountinfo", &points), 0);
}

// This machine's list, as the folder page gets it: the root among them, each
// once, every one a directory ending in '/', none in the kernel's own views.
TEST(DriveList, ThisMachine)
{
    unsigned needed = 0;
    // The first call passes no buffer and only learns the size; the second fills a buffer of
    // exactly that size. This assumes the machine's mounts do not change in between.
    ASSERT_EQ(platform_drive_list(nullptr, 0, &needed), 1);
    // An empty list would need one byte, its closing NUL, so more than one means at least one
    // drive.
    ASSERT_GT(needed, 1u);
    std::vector<char> buffer(needed);
    ASSERT_EQ(platform_drive_list(buffer.data(), needed, &needed), 1);
    std::vector<std::string> drives;
    // Each entry ends in a NUL and an empty entry ends the list. For "/" and "/data/" that takes 2
    // + 7 + 1 = 10 bytes, and the walk stops at the tenth.
    for (const char *d = buffer.data(); *d; d += strlen(d) + 1)
        drives.push_back(d);
    EXPECT_EQ(buffer[needed - 1], '\0');
    std::string shown;
    for (const std::string &d : drives) {
        shown += d + " ";
        EXPECT_EQ(d.back(), '/') << d;
        EXPECT_TRUE(platform_path_is_directory(d.c_str())) << d;
        // rfind with position 0 returns 0 only when the path starts with the prefix. The added '/'
        // keeps a folder such as /devices/ from being taken for one below /dev.
        for (const char *pseudo : {"/proc", "/sys", "/dev"})
            EXPECT_NE(d.rfind(std::string(pseudo) + "/", 0), 0u) << d;
    }
    printf("[ drives ] %s\n", shown.c_str());
    EXPECT_NE(std::find(drives.begin(), drives.end(), "/"), drives.end()) << shown;
    EXPECT_TRUE(std::is_sorted(drives.begin(), drives.end())) << shown;
    // Looks at neighbours only, which finds every duplicate as long as the list is sorted, as the
    // line above checks.
    EXPECT_EQ(std::adjacent_find(drives.begin(), drives.end()), drives.end()) << shown;
    // One byte less than needed must be refused with 0; the size reported earlier is thus the
    // exact minimum.
    std::vector<char> small(needed - 1);
    EXPECT_EQ(platform_drive_list(small.data(), (unsigned)small.size(), &needed), 0) << "a list that does not fit";
}

} // namespace
