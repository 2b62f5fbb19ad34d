// The command-line modes as a user meets them: the real corvexa-setup run
// with a command line and no display at all (no X server), its exit status
// and what it prints; the Windows command-line splitting; which command
// lines are ours and which the toolkit's; a read-only jar; the log file.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"

#include "tests/support/advice_paragraphs.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;
using test_support::run_command;
using test_support::starts_with;

// ---- Splitting the system's command line ------------------------------------

struct split_case {
    const char *line;
    std::vector<std::string> args;
};

const split_case split_cases[] = {
    {"setup.exe", {"setup.exe"}},
    {"  setup.exe   /SILENT  ", {"setup.exe", "/SILENT"}},
    {"\"C:\\Program Files\\setup.exe\" /SILENT", {"C:\\Program Files\\setup.exe", "/SILENT"}},
    {"setup.exe \"/DIR=C:\\My Documents\\arduino-0022\"", {"setup.exe", "/DIR=C:\\My Documents\\arduino-0022"}},
    {"setup.exe /DIR=\"C:\\My Documents\\arduino-0022\" /LOG=x", {"setup.exe", "/DIR=C:\\My Documents\\arduino-0022", "/LOG=x"}},
    {"setup.exe /DIR=C:\\arduino\\", {"setup.exe", "/DIR=C:\\arduino\\"}},
    // A backslash before the closing quote makes it a letter.
    {"setup.exe \"/DIR=C:\\arduino\\\" /SILENT", {"setup.exe", "/DIR=C:\\arduino\" /SILENT"}},
    {"setup.exe \"/DIR=C:\\arduino\\\\\" /SILENT", {"setup.exe", "/DIR=C:\\arduino\\", "/SILENT"}},
    {"setup.exe a\\\\\\\"b", {"setup.exe", "a\\\"b"}},
    {"setup.exe \"a \"\"quoted\"\" word\"", {"setup.exe", "a \"quoted\" word"}},
    {"setup.exe \"\"", {"setup.exe", ""}},
    {"setup.exe\t/SILENT\t/DIR=x", {"setup.exe", "/SILENT", "/DIR=x"}},
    {"C:\\dir\\setup.exe /?", {"C:\\dir\\setup.exe", "/?"}},
    {"setup.exe /DIR=C:\\J\xfcrgen\\arduino", {"setup.exe", "/DIR=C:\\J\xfcrgen\\arduino"}},
};

class CommandLineSplit : public ::testing::TestWithParam<split_case> {};

TEST_P(CommandLineSplit, SplitsAsTheSystemRuntimeDoes)
{
    const split_case &c = GetParam();
    char storage[1024];
    char *argv[16];
    int n = cli_split_command_line(c.line, argv, 16, storage, sizeof storage);
    std::vector<std::string> got(argv, argv + (n > 0 ? n : 0));
    EXPECT_EQ(c.args, got) << "command line: " << c.line;
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineSplit, ::testing::ValuesIn(split_cases));

TEST(CommandLineSplitLimits, TooManyArgumentsOrTooLittleRoomFails)
{
    char storage[16];
    char *argv[2];
    EXPECT_EQ(-1, cli_split_command_line("a b c", argv, 2, storage, sizeof storage));
    EXPECT_EQ(-1, cli_split_command_line("a /DIR=a-long-folder-name", argv, 2, storage, sizeof storage));
    EXPECT_EQ(0, cli_split_command_line("   ", argv, 2, storage, sizeof storage));
}

// ---- Ours or the toolkit's ----------------------------------------------------

// ---- The restore command of the list of installed programs ------------------

// The command is made from the folder's path, which the user typed or
// chose: split as the system splits it, it must be exactly the program, the
// restore and that folder, whatever the folder's name holds; a name that
// quotes cannot hold as it is is refused, never changed.
struct restore_command_case {
    const char *program;
    const char *folder;
    bool accepted;
};

const restore_command_case restore_command_cases[] = {
    {"C:\\Users\\me\\Downloads\\corvexa-setup.exe", "C:/Users/me/arduino-0022/", true},
    {"C:\\Program Files\\corvexa-setup.exe", "C:/My Documents/arduino 0022/", true},
    {"C:\\setup.exe", "C:/a&b|c^d<e>f(g)h/", true},
    {"C:\\setup.exe", "C:/back\\slash\\/", true},
    {"C:\\setup.exe", "C:/ends in two backslashes\\\\/", true},
    {"C:\\setup.exe", "C:/x\" /SILENT \"/DIR=C:/other/", false},
    {"C:\\setup.exe", "C:/100%USERPROFILE%/", false},
    {"C:\\setup.exe", "C:/line\nbreak/", false},
    {"C:\\set\"up.exe", "C:/arduino/", false},
    {"C:\\setup.exe", "C:/no final slash", false},
};

void PrintTo(const restore_command_case &c, std::ostream *os) { *os << "\"" << c.folder << "\""; }

class RestoreCommand : public ::testing::TestWithParam<restore_command_case> {};

TEST_P(RestoreCommand, SplitsIntoTheProgramTheRestoreAndTheFolder)
{
    const restore_command_case &c = GetParam();
    char command[2048];
    int made = cli_restore_command(c.program, c.folder, command, sizeof command);
    ASSERT_EQ(c.accepted ? 0 : -1, made) << c.folder << ": " << command;
    if (!c.accepted) return;
    char storage[4096];
    char *argv[8];
    int argc = cli_split_command_line(command, argv, 7, storage, sizeof storage);
    ASSERT_EQ(3, argc) << command;
    EXPECT_EQ(std::string(c.program), argv[0]);
    EXPECT_EQ(std::string("/RESTORE"), argv[1]);
    EXPECT_EQ(std::string("/DIR=") + c.folder, argv[2]);
}

INSTANTIATE_TEST_SUITE_P(Folders, RestoreCommand, ::testing::ValuesIn(restore_command_cases));

TEST(RestoreCommandKey, OneFolderOneKeyOfPlainLetters)
{
    char a[64], b[64], c[64];
    cli_uninstall_key("C:/Users/me/arduino-0022/", a, sizeof a);
    cli_uninstall_key("C:/Users/me/arduino-0022/", b, sizeof b);
    cli_uninstall_key("C:/Users/me/arduino-0021/", c, sizeof c);
    EXPECT_STREQ(a, b);
    EXPECT_STRNE(a, c);
    EXPECT_EQ(0u, std::string(a).find("Corvexa-"));
    EXPECT_EQ(std::string::npos, std::string(a).find_first_not_of("Corvexa-0123456789abcdef"));
}

// The stand-in's list of installed programs: an entry written, read back
// value by value, rewritten whole, removed; a key that could name a path,
// or a value with a line break that would make a second value, is refused.
TEST(InstalledProgramsList, EntryWrittenReadAndRemoved)
{
    std::string root = test_support::make_scratch_dir("entries");
    ASSERT_FALSE(root.empty());
    setenv("CORVEXA_SYSTEM_DIR", (root + "/system").c_str(), 1);
    char value[512];
    ASSERT_TRUE(platform_uninstall_entry_write("Corvexa-1", "Name", "1", "Us", "/x/", "\"p\" /RESTORE \"/DIR=/x/\""));
    ASSERT_TRUE(platform_uninstall_entry_read("Corvexa-1", "UninstallString", value, sizeof value));
    EXPECT_STREQ("\"p\" /RESTORE \"/DIR=/x/\"", value);
    ASSERT_TRUE(platform_uninstall_entry_write("Corvexa-1", "Name", "1", "Us", "/y/", "other"));
    ASSERT_TRUE(platform_uninstall_entry_read("Corvexa-1", "InstallLocation", value, sizeof value));
    EXPECT_STREQ("/y/", value);
    for (const char *bad : {"", "..", "../outside", "a/b", "a\\b"})
        EXPECT_FALSE(platform_uninstall_entry_write(bad, "N", "1", "Us", "/x/", "c")) << bad;
    EXPECT_FALSE(platform_uninstall_entry_write("Corvexa-2", "N", "1", "Us", "/x/", "c\nUninstallString=evil"));
    EXPECT_FALSE(test_support::path_exists(root + "/system/uninstall/Corvexa-2"));
    EXPECT_FALSE(test_support::path_exists(root + "/outside"));
    EXPECT_TRUE(platform_uninstall_entry_remove("Corvexa-1"));
    EXPECT_FALSE(platform_uninstall_entry_read("Corvexa-1", "InstallLocation", value, sizeof value));
    EXPECT_TRUE(platform_uninstall_entry_remove("Corvexa-1")) << "none there is no failure";
    unsetenv("CORVEXA_SYSTEM_DIR");
    test_support::remove_tree(root);
}

struct wanted_case {
    std::vector<std::string> args;  // after the program's name
    int wanted;
};

const wanted_case wanted_cases[] = {
    {{}, 0},
    {{"-geometry", "500x360+0+0"}, 0},
    {{"-scheme", "gtk+", "-iconic"}, 0},
    {{"-title", "/SILENT"}, 0},          // the title's value, not an option
    {{"-iconic", "/SILENT"}, 1},         // -iconic takes no value
    {{"/SILENT"}, 1},
    {{"/silent"}, 1},
    {{"--silent"}, 1},
    {{"/?"}, 1},
    {{"/HELP"}, 1},
    {{"--help"}, 1},
    {{"/DIR=C:/x"}, 1},
    {{"/FOO"}, 1},                       // ours, and unknown
    {{"/usr/share/x"}, 0},               // a path, not an option
    {{"-"}, 0},
};

class WantedOrNot : public ::testing::TestWithParam<wanted_case> {};

TEST_P(WantedOrNot, OurOptionsOrTheToolkits)
{
    std::vector<std::string> words = {"corvexa-setup"};
    words.insert(words.end(), GetParam().args.begin(), GetParam().args.end());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    std::string shown;
    for (const std::string &w : GetParam().args)
        shown += " " + w;
    EXPECT_EQ(GetParam().wanted, cli_wanted((int)words.size(), argv.data())) << "arguments:" << shown;
}

INSTANTIATE_TEST_SUITE_P(Lines, WantedOrNot, ::testing::ValuesIn(wanted_cases));

// ---- The real program ----------------------------------------------------------

// Placeholders in the arguments: {ide} an 0022 sample folder, {spaces} one
// whose path holds blanks, {accents} one whose path holds letters beyond
// ASCII, {scratch} the scratch folder.
struct run_case {
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *first_line;   // the output's first line begins with this
    const char *contains;     // and the output holds this ("" nothing more)
    int as_user;              // 1: run as user 65534 when the test runs as root
    int needs_root;           // 1: only as root (an administrator)
    int under_wine;           // 1: a main row, run with corvexa-setup.exe under Wine too
};

const run_case run_cases[] = {
    {"Question", {"/?"}, 0, "Usage: corvexa-setup", "Exit codes: 0 done", 0, 0, 1},
    {"Help", {"/HELP"}, 0, "Usage: corvexa-setup", "/LIBRARIES=<names>", 0, 0, 1},
    {"HelpLowerCase", {"/help"}, 0, "Usage: corvexa-setup", "", 0, 0, 0},
    {"HelpDashes", {"--HELP"}, 0, "Usage: corvexa-setup", "", 0, 0, 1},
    {"HelpWinsOverTheRest", {"/SILENT", "/?"}, 0, "Usage: corvexa-setup", "", 0, 0, 0},
    {"UnknownOption", {"/SILENT", "/DIR={ide}", "/FOO"}, 1, "corvexa-setup: Unknown option /FOO",
     "corvexa-setup /?", 0, 0, 1},
    {"UnknownDashOption", {"--loud"}, 1, "corvexa-setup: Unknown option --loud", "", 0, 0, 0},
    {"MissingDir", {"/SILENT"}, 1, "corvexa-setup: /SILENT needs /DIR=<folder>, the Arduino folder", "", 0, 0, 1},
    {"RestoreMissingDir", {"/RESTORE"}, 1, "corvexa-setup: /RESTORE needs /DIR=<folder>", "", 0, 0, 0},
    {"DirWithoutSilent", {"/DIR={ide}"}, 1, "corvexa-setup: /DIR needs /SILENT", "", 0, 0, 1},
    {"EmptyDir", {"/SILENT", "/DIR="}, 1, "corvexa-setup: /DIR= is empty", "", 0, 0, 0},
    {"DirWithoutValue", {"/SILENT", "/DIR"}, 1, "corvexa-setup: /DIR needs a value", "", 0, 0, 0},
    {"QuoteInFolder", {"/SILENT", "/DIR=C:\\arduino\""}, 1, "corvexa-setup: /DIR=C:\\arduino\" holds a quote",
     "end a quoted folder without a backslash", 0, 0, 1},
    {"SilentWithValue", {"/SILENT=yes", "/DIR={ide}"}, 1, "corvexa-setup: /SILENT takes no value", "", 0, 0, 0},
    {"StrayArgument", {"/SILENT", "{ide}"}, 1, "corvexa-setup: Unexpected argument", "/DIR=<folder>", 0, 0, 1},
    {"RepeatedOption", {"/SILENT", "/DIR={ide}", "/dir={ide}"}, 1, "corvexa-setup: /DIR is given twice", "", 0, 0, 1},
    {"RepeatedHelp", {"/?", "/HELP"}, 1, "corvexa-setup: /HELP is given twice", "", 0, 0, 0},
    {"UnknownLibrary", {"/SILENT", "/DIR={ide}", "/LIBRARIES=OneWire,Nope"}, 1,
     "corvexa-setup: Unknown library \"Nope\". The libraries are: DmxSimple, DogLcd, IRremote", "x10", 0, 0, 1},
    {"EmptyLibraryName", {"/SILENT", "/DIR={ide}", "/LIBRARIES=OneWire,,Metro"}, 1,
     "corvexa-setup: /LIBRARIES=OneWire,,Metro names an empty library", "", 0, 0, 0},
    {"UnknownDriverChoice", {"/SILENT", "/DIR={ide}", "/DRIVER=maybe"}, 1,
     "corvexa-setup: /DRIVER=maybe: the choices are /DRIVER=install and /DRIVER=skip", "", 0, 0, 1},
    {"RestoreWithLibraries", {"/RESTORE", "/DIR={ide}", "/LIBRARIES=all"}, 1,
     "corvexa-setup: /LIBRARIES has no meaning with /RESTORE", "", 0, 0, 0},
    {"QuietWithoutSilent", {"/QUIET"}, 1, "corvexa-setup: /QUIET needs /SILENT (an unattended install) or /RESTORE",
     "", 0, 0, 0},
    {"QuietWithValue", {"/SILENT", "/DIR={ide}", "/QUIET=yes"}, 1, "corvexa-setup: /QUIET takes no value", "", 0, 0, 0},
    {"QuietGivenTwice", {"/SILENT", "/DIR={ide}", "/QUIET", "--quiet"}, 1, "corvexa-setup: /QUIET is given twice", "",
     0, 0, 0},
    // The outcome alone: the first line is the last one.
    {"QuietInstall", {"/SILENT", "/DIR={ide}", "/DRIVER=skip", "/QUIET"}, 0, "All 521 entries done in ",
     " s. Exit code 0\n", 0, 0, 1},
    {"QuietOneDash", {"-silent", "-dir={ide}", "-driver=skip", "-quiet"}, 0, "All 521 entries done in ",
     " s. Exit code 0\n", 0, 0, 0},
    {"QuietNotAnIde", {"--silent", "--dir={scratch}/empty", "--quiet"}, 2, "The folder \"{scratch}/empty/\"",
     "Exit code 2 after", 0, 0, 0},
    {"LogCannotBeWritten", {"/SILENT", "/DIR={ide}", "/LOG={scratch}/no/such/folder/log.txt"}, 1,
     "corvexa-setup: The log file \"{scratch}/no/such/folder/log.txt\" cannot be written", "", 0, 0, 0},
    // {scratch}/linked is a link to {scratch}/away, {scratch}/linked.log one to a file there.
    {"LogThroughALinkedFolder", {"/SILENT", "/DIR={ide}", "/LOG={scratch}/linked/install.log"}, 1,
     "corvexa-setup: The log file \"{scratch}/linked/install.log\" cannot be written: a folder on its way, or the "
     "file itself, is a link",
     "", 0, 0, 0},
    {"LogAtALink", {"/RESTORE", "/DIR={ide}", "/LOG={scratch}/linked.log"}, 1,
     "corvexa-setup: The log file \"{scratch}/linked.log\" cannot be written: a folder on its way, or the file "
     "itself, is a link",
     "", 0, 0, 0},
    {"NotAnIde", {"/SILENT", "/DIR={scratch}/empty"}, 2,
     "Corvexa " CORVEXA_VERSION ": unattended install into \"{scratch}/empty/\"",
     "Arduino folder of a release this installer knows (0018, 0021, 0022)", 0, 0, 1},
    {"NoSuchFolder", {"/SILENT", "/DIR={scratch}/missing"}, 2, "Corvexa " CORVEXA_VERSION ": unattended install",
     "Arduino folder of a release this installer knows (0018, 0021, 0022)", 0, 0, 0},
    {"Installs", {"/SILENT", "/DIR={ide}", "/DRIVER=skip"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install into \"{ide}/\"", "All 521 entries done", 0, 0, 1},
    {"PathWithSpaces", {"/SILENT", "/DIR={spaces}", "/LIBRARIES=all", "/DRIVER=skip"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install into \"{spaces}/\"", "All 521 entries done", 0, 0, 1},
    {"PathBeyondAscii", {"/SILENT", "/DIR={accents}/", "/DRIVER=skip"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install into \"{accents}/\"", "All 521 entries done", 0, 0, 1},
    {"DashesStyle", {"--silent", "--dir={ide}", "--libraries=all", "--driver=skip"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install", "Libraries: DmxSimple, DogLcd", 0, 0, 1},
    {"CaseInsensitive", {"/Silent", "/dir={ide}", "/LIBRARIES=onewire, DOGLCD", "/driver=SKIP"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install", "Libraries: DogLcd, OneWire\n", 0, 0, 1},
    {"LibrariesNone", {"/SILENT", "/DIR={ide}", "/LIBRARIES=None", "/DRIVER=skip"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install", "Libraries: none\n", 0, 0, 1},
    {"DriverByDefaultAsAdministrator", {"/SILENT", "/DIR={ide}"}, 0, "Corvexa " CORVEXA_VERSION ": unattended install",
     "USB serial driver: installed\n", 0, 1, 0},
    {"DriverByDefaultAsUser", {"/SILENT", "/DIR={ide}"}, 0, "Corvexa " CORVEXA_VERSION ": unattended install",
     "USB serial driver: left alone (not run as an administrator", 1, 0, 0},
    {"DriverNeedsAdministrator", {"/SILENT", "/DIR={ide}", "/DRIVER=install"}, 5,
     "Corvexa " CORVEXA_VERSION ": unattended install",
     "The USB serial driver needs an administrator: /DRIVER=install was given", 1, 0, 0},
    {"DriverCannotBeInstalled", {"/SILENT", "/DIR={ide}", "/DRIVER=install", "/LOG={scratch}/log.txt"}, 4,
     "Corvexa " CORVEXA_VERSION ": unattended install", "USB serial driver: could not be", 0, 1, 0},
    // Our options with one dash, as some scripts write them, are ours; with
    // /SILENT in any form, an unknown option is said on the console, never
    // in a box that waits for a person.
    {"OneDashStyle", {"-silent", "-dir={ide}", "-driver=skip"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install into \"{ide}/\"", "All 521 entries done", 0, 0, 1},
    {"OneDashUpperCase", {"-SILENT", "-Dir={ide}", "-LIBRARIES=none", "-driver=skip"}, 0,
     "Corvexa " CORVEXA_VERSION ": unattended install", "Libraries: none\n", 0, 0, 0},
    {"OneDashUnknownWithSilent", {"-silent", "-dir={ide}", "-geometry", "500x360"}, 1,
     "corvexa-setup: Unknown option -geometry", "corvexa-setup /?", 0, 0, 1},
    {"ToolkitOptionWithSilent", {"/SILENT", "/DIR={ide}", "-scheme", "gtk+"}, 1,
     "corvexa-setup: Unknown option -scheme", "", 0, 0, 0},
    {"OneDashHelp", {"-?"}, 0, "Usage: corvexa-setup", "", 0, 0, 0},
    // The toolkit's own options still reach the wizard, which then needs a
    // display: without one it stops as FLTK does.
    {"WindowOptionsGoToTheWizard", {"-title", "/SILENT"}, 1, "Can't open display", "", 0, 0, 0},
};

std::string replace_all(std::string s, const std::string &from, const std::string &to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

void PrintTo(const run_case &c, std::ostream *os)
{
    *os << c.name << ":";
    for (const std::string &a : c.args)
        *os << " " << a;
}

// Sample folders in a scratch folder, the program copied beside them, and
// runs of it with no display.
#ifdef CORVEXA_WINE_SETUP_EXE
// One private Wine prefix for every case (making one takes a while).
std::string wine_prefix;

class WinePrefix : public ::testing::Environment {
public:
    std::string root;
    void SetUp() override
    {
        root = test_support::make_scratch_dir("cli-wine");
        ASSERT_FALSE(root.empty());
        wine_prefix = root + "/prefix";
        setenv("WINEPREFIX", wine_prefix.c_str(), 1);
        setenv("WINEARCH", "win32", 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);  // no Mono or Gecko dialogs
        // Linux names in UTF-8; Windows' Western European code page as the ANSI one.
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        test_support::command_result boot = test_support::run_command({"wineboot", "-i"});
        ASSERT_EQ(0, boot.status) << "wineboot -i:\n" << boot.output;
    }
    void TearDown() override
    {
        if (!root.empty())
            test_support::remove_tree(root);
    }
};
const ::testing::Environment *const wine_environment = ::testing::AddGlobalTestEnvironment(new WinePrefix);

// A Linux path as the Windows program names it: drive Z: is the root.
std::string windows_path(const std::string &path, char separator)
{
    std::string out = "Z:" + path;
    for (char &c : out)
        if (c == '/')
            c = separator;
    return out;
}

// UTF-8 text in Windows' Western European code page, as the program writes it.
std::string in_ansi_code_page(const std::string &utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size(); i++) {
        unsigned char c = (unsigned char)utf8[i];
        if (c == 0xc3 && i + 1 < utf8.size()) {
            out += (char)(0xc0 | ((unsigned char)utf8[++i] & 0x3f));
        } else {
            out += (char)c;
        }
    }
    return out;
}
#endif

// Sample folders in a scratch folder, the program copied beside them, and
// runs of it with no display.
template <class Base> class ScratchFolders : public Base {
protected:
    std::string root, exe, ide, spaces, accents;
    bool as_root = geteuid() == 0;

    void SetUp() override
    {
        root = test_support::make_scratch_dir("cli");
        ASSERT_FALSE(root.empty());
#ifndef CORVEXA_WINE_SETUP_EXE
        test_support::use_scratch_home(root, root + "/home", root + "/home/.config");
#endif
        // No window system at all.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        ide = root + "/arduino-0022";
        spaces = root + "/My Arduino/arduino 0022";
        accents = root + "/J\xc3\xbcrgen M\xc3\xb6ller/arduino-0022 f\xc3\xbcr Kurs";
        for (const std::string &dir : {ide, spaces, accents})
            ASSERT_EQ(0, make_sample_ide(dir.c_str(), "0022")) << sample_ide_error();
        fs::create_directories(root + "/empty");
        fs::create_directories(root + "/away");
        test_support::write_file(root + "/away/theirs.log", "not to be emptied\n");
        fs::create_directory_symlink(root + "/away", root + "/linked");
        fs::create_symlink(root + "/away/theirs.log", root + "/linked.log");
#ifdef CORVEXA_WINE_SETUP_EXE
        exe = CORVEXA_WINE_SETUP_EXE;
#else
        // The build tree may be out of user 65534's reach: the program runs from here.
        exe = root + "/corvexa-setup";
        fs::copy_file(CORVEXA_SETUP, exe);
        chmod(exe.c_str(), 0755);
#endif
    }

    void TearDown() override
    {
        if (!root.empty())
            test_support::remove_tree(root);
    }

    // The placeholders of a case: in the arguments (`output` false) and in
    // the output the program writes (true).
    std::string expand(const std::string &s, bool output = true) const
    {
        std::string r = ide, sp = spaces, ac = accents, sc = root;
#ifdef CORVEXA_WINE_SETUP_EXE
        char separator = output ? '/' : '\\';
        r = windows_path(r, separator), sp = windows_path(sp, separator), sc = windows_path(sc, separator);
        ac = windows_path(ac, separator);
        if (output)
            ac = in_ansi_code_page(ac);
#else
        (void)output;
#endif
        return replace_all(replace_all(replace_all(replace_all(s, "{ide}", r), "{spaces}", sp), "{accents}", ac),
                           "{scratch}", sc);
    }

    test_support::command_result run(const std::vector<std::string> &args, bool unprivileged)
    {
        std::vector<std::string> argv;
        if (unprivileged && as_root) {
            test_support::run_command({"chown", "-R", "65534:65534", root});
            argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        }
#ifdef CORVEXA_WINE_SETUP_EXE
        argv.push_back("wine");
#endif
        argv.push_back(exe);
        for (const std::string &a : args)
            argv.push_back(expand(a, false));
        test_support::command_result r = run_command(argv, root);
#ifdef CORVEXA_WINE_SETUP_EXE
        // The Windows console's line ends.
        r.output = replace_all(r.output, "\r\n", "\n");
#endif
        return r;
    }

    // As user 65534, the owners of the folders left as the test set them.
    test_support::command_result run_keeping_owners(const std::vector<std::string> &args)
    {
        std::vector<std::string> argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", exe};
        for (const std::string &a : args)
            argv.push_back(expand(a, false));
        return run_command(argv, root);
    }
};

class CommandLine : public ScratchFolders<::testing::TestWithParam<run_case>> {};
#ifndef CORVEXA_WINE_SETUP_EXE
class Unattended : public ScratchFolders<::testing::Test> {};
#endif

TEST_P(CommandLine, ExitStatusAndFirstLine)
{
    const run_case &c = GetParam();
    if (c.needs_root && !as_root)
        GTEST_SKIP() << "needs an administrator (root)";
#ifdef CORVEXA_WINE_SETUP_EXE
    if (!c.under_wine)
        GTEST_SKIP() << "not one of the rows run under Wine";
#endif
    if (std::string(c.name) == "DriverCannotBeInstalled") {
        // The system's INF directory is a link: the driver cannot be checked.
        fs::create_directories(root + "/elsewhere");
        fs::create_directories(root + "/system");
        fs::create_directory_symlink(root + "/elsewhere", root + "/system/inf");
    }
    test_support::command_result r = run(c.args, c.as_user);
    EXPECT_EQ("not to be emptied\n", read_file(root + "/away/theirs.log")) << "written through a link";
    EXPECT_FALSE(test_support::path_exists(root + "/away/install.log")) << "made through a link";
    std::string first = r.output.substr(0, r.output.find('\n'));
    EXPECT_EQ(c.status, r.status) << r.output;
    EXPECT_TRUE(starts_with(first, expand(c.first_line))) << "first line: " << first << "\nwanted: "
                                                           << expand(c.first_line);
    EXPECT_NE(std::string::npos, r.output.find(expand(c.contains))) << "wanted in the output: " << c.contains
                                                                    << "\noutput:\n" << r.output;
    if (c.status == 0 && std::string(c.first_line).find("unattended install") != std::string::npos) {
        // The folder the install went into holds the installed boards and a sound jar.
        std::string dir;
        for (const std::string &a : c.args)
            if (a.rfind("/DIR=", 0) == 0 || a.rfind("/dir=", 0) == 0 || a.rfind("--dir=", 0) == 0 ||
                a.rfind("-dir=", 0) == 0 || a.rfind("-Dir=", 0) == 0)
                dir = a.substr(a.find('=') + 1);
        dir = replace_all(replace_all(replace_all(dir, "{ide}", ide), "{spaces}", spaces), "{accents}", accents);
        ASSERT_FALSE(dir.empty());
        EXPECT_TRUE(test_support::path_exists(dir + "/hardware/mirubo/boards.txt")) << dir;
        EXPECT_EQ(0, test_support::run_shell("unzip -tqq " + test_support::shell_quote(dir + "/lib/pde.jar") +
                                             " >/dev/null 2>&1"));
    }
    if (c.status == 1 && r.output.find("Can't open display") == std::string::npos) {
        // A bad command line changes nothing.
        EXPECT_FALSE(test_support::path_exists(ide + "/hardware/mirubo")) << "the folder was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLine, ::testing::ValuesIn(run_cases),
                         [](const ::testing::TestParamInfo<run_case> &info) { return std::string(info.param.name); });

#ifndef CORVEXA_WINE_SETUP_EXE
// The unattended install on each Windows the host stand-in can be: what the
// driver step does by default and when asked, and the exit code.
struct system_run_case {
    const char *name;
    const char *system;                 // CORVEXA_HOST_SYSTEM
    std::vector<std::string> args;
    int as_user;                        // 1: as user 65534 (no administrator)
    int status;
    std::vector<const char *> lines;    // each in the output
    int inf_installed;                  // the driver store holds the INF afterwards
};

const system_run_case system_run_cases[] = {
    {"XpDefaultInstalls", "xp", {"/SILENT", "/DIR={ide}"}, 0, 0,
     {"System: Windows XP (32-bit, version 5.1.2600)\n", "USB serial driver: installed\n", "All 521 entries done"}, 1},
    {"SevenSixtyFourInstallsThroughTheHelper", "7-64", {"/SILENT", "/DIR={ide}"}, 0, 0,
     {"System: Windows 7 (64-bit, this 32-bit program under WOW64, version 6.1.7601)\n",
      "USB serial driver: installed by the 64-bit helper, which replied \"ok\"\n"}, 1},
    {"EightOneSixtyFourRefusesTheUnsignedDriver", "8.1-64", {"/SILENT", "/DIR={ide}"}, 0, 4,
     {"USB serial driver: could not be installed:\n",
      "Windows error: E000022F = \"The driver package is not signed (its INF names no catalog file).\"",
      "64-bit Windows 8 and 8.1 install signed drivers only and offer no choice: skip the driver.",
      "(the work was done by the 64-bit helper, which replied \"failed E000022F\")",
      "The folder was left as it was. Exit code 4"}, 0},
    {"TenSkipsTheDriverByDefault", "10-64", {"/SILENT", "/DIR={ide}"}, 0, 0,
     {"System: Windows 10 (64-bit, this 32-bit program under WOW64, version 10.0.19045)\n",
      "USB serial driver: not needed, left alone (Windows installs its own USB serial driver, usbser.sys, for the "
      "board when it is plugged in; /DRIVER=install installs this one all the same)\n",
      "All 521 entries done"}, 0},
    {"ElevenSkipsTheDriverByDefault", "11-64", {"/SILENT", "/DIR={ide}"}, 0, 0,
     {"System: Windows 11 (64-bit, this 32-bit program under WOW64, version 10.0.22631)\n",
      "USB serial driver: not needed, left alone", "All 521 entries done"}, 0},
    {"TenAsAUserSaysNotNeeded", "10-64", {"/SILENT", "/DIR={ide}"}, 1, 0,
     {"USB serial driver: not needed, left alone", "All 521 entries done"}, 0},
    {"TenInstallAskedForIsTriedAndRefused", "10-64", {"/SILENT", "/DIR={ide}", "/DRIVER=install"}, 0, 4,
     {"Windows error: E000022F",
      "Windows 10 and later install signed drivers only, and this one is not needed there: Windows' own USB "
      "serial driver takes the board. Skip the driver.",
      "(the work was done by the 64-bit helper, which replied \"failed E000022F\")"}, 0},
    {"TenThirtyTwoInstallAskedForInstalls", "10", {"/SILENT", "/DIR={ide}", "/DRIVER=install"}, 0, 0,
     {"System: Windows 10 (32-bit, version 10.0.19045)\n", "USB serial driver: installed\n"}, 1},
};

void PrintTo(const system_run_case &c, std::ostream *os)
{
    *os << c.name;
}

class EachSystem : public ScratchFolders<::testing::TestWithParam<system_run_case>> {
protected:
    void TearDown() override
    {
        unsetenv("CORVEXA_HOST_SYSTEM");
        ScratchFolders::TearDown();
    }
};

TEST_P(EachSystem, DriverStepAndExitCode)
{
    const system_run_case &c = GetParam();
    if (!as_root)
        GTEST_SKIP() << "needs an administrator (root)";
    setenv("CORVEXA_HOST_SYSTEM", c.system, 1);
    test_support::command_result r = run(c.args, c.as_user);
    EXPECT_EQ(c.status, r.status) << r.output;
    for (const char *line : c.lines)
        EXPECT_NE(std::string::npos, r.output.find(line)) << "wanted in the output: " << line << "\noutput:\n"
                                                          << r.output;
    // The stand-in's store: the scratch folder's system/.
    int stored = 0;
    std::error_code error;
    for (auto &e : fs::directory_iterator(root + "/system/inf", error))
        stored += e.path().filename().string().rfind("oem", 0) == 0 ? 1 : 0;
    EXPECT_EQ(c.inf_installed, stored) << "copies of the INF in the driver store";
    // A refused driver leaves the folder untouched; otherwise it is installed.
    EXPECT_EQ(c.status == 0, test_support::path_exists(ide + "/hardware/mirubo/boards.txt"));
}

INSTANTIATE_TEST_SUITE_P(Systems, EachSystem, ::testing::ValuesIn(system_run_cases),
                         [](const ::testing::TestParamInfo<system_run_case> &info) {
                             return std::string(info.param.name);
                         });

// A jar the user may not write: the install stops with exit status 3, and the
// log holds the entry's message and the advice the wizard's page shows.
TEST_F(Unattended, ReadOnlyJarFailsWithTheMessageAndAdvice)
{
    const std::string jar = ide + "/lib/pde.jar";
    const std::string jar_before = read_file(jar);
    ASSERT_EQ(0, chmod(jar.c_str(), 0444));
    const std::map<std::string, std::string> before = test_support::tree_files(ide);
    test_support::command_result r =
        run({"/SILENT", "/DIR={ide}", "/LIBRARIES=all", "/DRIVER=skip", "/LOG={scratch}/install.log"}, true);
    EXPECT_EQ(3, r.status) << r.output;
    std::string log = read_file(root + "/install.log");
    EXPECT_EQ(r.output, log) << "the console and the log file differ";
    EXPECT_NE(std::string::npos, log.find("Install failed")) << log;
    EXPECT_NE(std::string::npos, log.find("lib/pde.jar")) << log;
    // The advice names the jar as read-only, which no administrator can
    // write either: no rights paragraph; a jar class: the anti-virus one.
    std::string advice = test_support::unbroken(log);
    EXPECT_NE(std::string::npos,
              advice.find(test_support::unbroken("\"lib/pde.jar\" is read-only. Make it writable (on Windows: right "
                                                 "click it, Properties, clear \"Read-only\"), then try again.")))
        << log;
    EXPECT_NE(std::string::npos, advice.find(test_support::unbroken(anti_virus_paragraph))) << log;
    for (const char *paragraph : {user_paragraph, admin_paragraph})
        EXPECT_EQ(std::string::npos, advice.find(test_support::unbroken(paragraph))) << "not this: " << paragraph
                                                                                      << "\nlog:\n" << log;
    EXPECT_TRUE(read_file(jar) == jar_before) << "the read-only jar was changed";
    // Found by the check before the first change: nothing was written.
    EXPECT_NE(std::string::npos, log.find("Install failed before the first change")) << log;
    EXPECT_NE(std::string::npos, log.find("The folder was left as it was.")) << log;
    EXPECT_TRUE(test_support::tree_files(ide) == before) << "the folder changed";
    EXPECT_NE(std::string::npos, log.find("Exit code 3")) << log;
}

// The log file holds what the console shows, line for line, and ends with
// the outcome and the time taken.
TEST_F(Unattended, LogFileHoldsWhatTheConsoleShows)
{
    test_support::command_result r =
        run({"/SILENT", "/DIR={ide}", "/LIBRARIES=Metro", "/DRIVER=skip", "/LOG={scratch}/install.log"}, false);
    ASSERT_EQ(0, r.status) << r.output;
    std::string log = read_file(root + "/install.log");
    EXPECT_EQ(r.output, log);
    for (const char *line : {"Release: 0022\n", "Libraries: Metro\n", "USB serial driver: left alone (/DRIVER=skip)\n",
                             "Entry 1/521 \"mirubo.exe\": written to hardware/tools/avr/bin/mirubo.exe\n",
                             "\": member processing/app/Editor.class written into lib/pde.jar\n",
                             "\"0022/boards.txt\": merged into hardware/mirubo/boards.txt\n",
                             "\"0018/boards.txt\": skipped"})
        EXPECT_NE(std::string::npos, log.find(line)) << "missing: " << line << "\nlog:\n" << log;
    std::string last = log.substr(log.rfind('\n', log.size() - 2) + 1);
    EXPECT_TRUE(starts_with(last, "All 521 entries done in ")) << last;
    EXPECT_NE(std::string::npos, last.find(" s. Exit code 0")) << last;
}

// With /QUIET the console shows the outcome and the log file every line: the
// lines of what was done on the way come first in the log, so the console
// is the log's end: an install's last line; a failure's message, advice and
// exit code; a restore's report.
TEST_F(Unattended, QuietConsoleShowsTheOutcomeTheLogEveryLine)
{
    struct quiet_case {
        const char *name;
        std::function<void()> before;
        std::vector<std::string> args;
        int status;
        const char *console_starts;   // the console's first line begins with this
        size_t console_lines;         // 0: as many as the log holds after its details
    };
    const std::string jar = ide + "/lib/pde.jar";
    const quiet_case cases[] = {
        {"install", [] {}, {"/SILENT", "/DIR={ide}", "/LIBRARIES=all", "/DRIVER=skip"}, 0, "All 521 entries done in ", 1},
        {"restore", [] {}, {"/RESTORE", "/DIR={ide}"}, 0, "Restored ", 0},
        {"install into a read-only jar", [&jar] { ASSERT_EQ(0, chmod(jar.c_str(), 0444)); },
         {"/SILENT", "/DIR={ide}", "/DRIVER=skip"}, 3, "Install failed before the first change, at entry ", 0},
    };
    for (const quiet_case &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        std::vector<std::string> args = c.args;
        args.push_back("/LOG={scratch}/quiet.log");
        args.push_back("/QUIET");
        test_support::command_result r = run(args, true);
        EXPECT_EQ(c.status, r.status) << r.output;
        const std::string log = read_file(root + "/quiet.log");
        ASSERT_GT(log.size(), r.output.size()) << "console:\n" << r.output << "\nlog:\n" << log;
        EXPECT_EQ(r.output, log.substr(log.size() - r.output.size())) << "the console is not the log's end:\n"
                                                                      << r.output << "\nlog:\n" << log;
        EXPECT_TRUE(starts_with(r.output, c.console_starts)) << r.output;
        EXPECT_EQ(std::string::npos, r.output.find("Entry ")) << r.output;
        EXPECT_EQ(std::string::npos, r.output.find("Libraries:")) << r.output;
        EXPECT_NE(std::string::npos, r.output.find("Exit code " + std::to_string(c.status))) << r.output;
        if (c.console_lines) {
            EXPECT_EQ(c.console_lines, (size_t)std::count(r.output.begin(), r.output.end(), '\n')) << r.output;
        }
        if (c.status == 0 && c.args[0] == "/SILENT") {
            EXPECT_NE(std::string::npos, log.find("\nEntry 521/521 ")) << log;
        }
    }
}

// The restore after an unattended install: byte for byte the folder as it
// was; with a file the user changed since, that file is kept as it is and
// named, and the exit status is 6; with no install recorded, 3 and nothing
// changed.
TEST_F(Unattended, RestoreGivesBackTheFolderOrNamesWhatItKept)
{
    const std::map<std::string, std::string> original = test_support::tree_files(ide);
    test_support::command_result install = run({"/SILENT", "/DIR={ide}", "/LIBRARIES=all", "/DRIVER=skip"}, false);
    ASSERT_EQ(0, install.status) << install.output;
    ASSERT_TRUE(test_support::tree_files(ide) != original);
    test_support::command_result restore = run({"/RESTORE", "/DIR={ide}", "/LOG={scratch}/restore.log"}, false);
    EXPECT_EQ(0, restore.status) << restore.output;
    EXPECT_EQ(restore.output, read_file(root + "/restore.log"));
    EXPECT_TRUE(starts_with(restore.output, "Corvexa " CORVEXA_VERSION ": restore of \"" + ide + "/\"\n")) << restore.output;
    EXPECT_TRUE(test_support::tree_files(ide) == original) << "the restored folder differs:\n" << restore.output;

    // Again, with lib/keywords.txt (replaced by the install) edited afterwards.
    install = run({"/SILENT", "/DIR={ide}", "/DRIVER=skip"}, false);
    ASSERT_EQ(0, install.status) << install.output;
    const std::string edited = read_file(ide + "/lib/keywords.txt") + "myKeyword\tKEYWORD1\n";
    ASSERT_TRUE(test_support::write_file(ide + "/lib/keywords.txt", edited));
    restore = run({"/RESTORE", "/DIR={ide}", "/LOG={scratch}/restore.log"}, false);
    EXPECT_EQ(6, restore.status) << restore.output;
    EXPECT_NE(std::string::npos, restore.output.find("lib/keywords.txt")) << restore.output;
    EXPECT_NE(std::string::npos, read_file(root + "/restore.log").find("lib/keywords.txt"));
    EXPECT_EQ(edited, read_file(ide + "/lib/keywords.txt")) << "the edited file was not kept";
    std::map<std::string, std::string> now = test_support::tree_files(ide), wanted = original;
    wanted["lib/keywords.txt"] = edited;
    for (auto it = now.begin(); it != now.end();)
        it = starts_with(it->first, ".corvexa/") ? now.erase(it) : std::next(it);
    EXPECT_TRUE(now == wanted) << "apart from the edited file and the kept backup, the folder is not the original";

    // A folder never installed into.
    const std::map<std::string, std::string> plain = test_support::tree_files(spaces);
    restore = run({"/RESTORE", "/DIR={spaces}"}, false);
    EXPECT_EQ(3, restore.status) << restore.output;
    EXPECT_NE(std::string::npos, restore.output.find("holds no record of an installation")) << restore.output;
    EXPECT_NE(std::string::npos, restore.output.find("Nothing was changed.")) << restore.output;
    EXPECT_TRUE(test_support::tree_files(spaces) == plain);
}

// What the wizard leaves beside the record, its log and the folder's entry
// in the list of installed programs, goes with the record when the
// restore is run from that entry's command line; a restore that keeps a
// changed file keeps all three.
TEST_F(Unattended, RestoreFromTheEntryTakesTheWizardsLogAndTheEntry)
{
    const std::map<std::string, std::string> original = test_support::tree_files(ide);
    std::string folder = ide + "/";
    char key[64], value[4096];
    cli_uninstall_key(folder.c_str(), key, sizeof key);
    for (bool edit : {true, false}) {
        test_support::command_result install = run({"/SILENT", "/DIR={ide}", "/DRIVER=skip"}, false);
        ASSERT_EQ(0, install.status) << install.output;
        ASSERT_TRUE(test_support::write_file(folder + ".corvexa/install.log", "Release: 0022\n"));
        ASSERT_EQ(0, cli_uninstall_entry_add(folder.c_str())) << error_text;
        if (edit) ASSERT_TRUE(test_support::write_file(folder + "lib/keywords.txt", "edited\n"));
        test_support::command_result restore = run({"/RESTORE", "/DIR={ide}"}, false);
        EXPECT_EQ(edit ? 6 : 0, restore.status) << restore.output;
        bool entry = platform_uninstall_entry_read(key, "UninstallString", value, sizeof value);
        EXPECT_EQ(edit, entry) << restore.output;
        EXPECT_EQ(edit, test_support::path_exists(folder + ".corvexa/install.log")) << restore.output;
        if (edit) {
            // The edited file is the original now: the next install keeps it.
            ASSERT_TRUE(test_support::remove_tree(folder + ".corvexa"));
            ASSERT_TRUE(test_support::write_file(folder + "lib/keywords.txt", original.at("lib/keywords.txt")));
        }
    }
    EXPECT_TRUE(test_support::tree_files(ide) == original) << "the folder is not as it was";
}

// The log is written as the run goes: a run killed half-way leaves a log of
// whole lines up to the last entry done, as a crash would.
TEST_F(Unattended, LogOfAKilledRunHoldsEveryLineBeforeTheKill)
{
    const std::string log_path = root + "/install.log";
    for (int attempt = 1; attempt <= 5; attempt++) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        if (attempt > 1) {
            test_support::remove_tree(ide);
            ASSERT_EQ(0, make_sample_ide(ide.c_str(), "0022")) << sample_ide_error();
        }
        int fd = -1;
        pid_t pid = test_support::start_command(
            {exe, "/SILENT", "/DIR=" + ide, "/LIBRARIES=all", "/DRIVER=skip", "/LOG=" + log_path}, true, root, &fd);
        ASSERT_GT(pid, 0);
        // Killed once the log shows the jar's members being written.
        bool seen = false;
        for (int i = 0; i < 20000 && !seen; i++) {
            seen = read_file(log_path).find("written into lib/pde.jar") != std::string::npos;
            if (!seen)
                usleep(200);
        }
        kill(pid, SIGKILL);
        test_support::read_to_end(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        std::string log = read_file(log_path);
        if (!WIFSIGNALED(status) || log.find("All 521 entries done") != std::string::npos)
            continue;  // the run ended before the kill reached it
        ASSERT_TRUE(seen) << log;
        EXPECT_TRUE(starts_with(log, "Corvexa " CORVEXA_VERSION ": unattended install into")) << log;
        EXPECT_NE(std::string::npos, log.find("\nRelease: 0022\n")) << log;
        EXPECT_EQ('\n', log.back()) << "the log ends inside a line";
        size_t last = log.rfind("\nEntry ");
        ASSERT_NE(std::string::npos, last);
        EXPECT_EQ(std::string::npos, log.find("Exit code")) << log;
        return;
    }
    GTEST_SKIP() << "every run ended before it could be killed";
}

// ---- What a user who was fine before meets -----------------------------------

// The folder itself is root's; everything below it is the user's: the
// install goes on without an undo record and says so once; the lock needs
// no write into the folder, and a second run is kept out all the same.
TEST_F(Unattended, FolderNotWritableItselfInstallsWithoutARecord)
{
    if (!as_root) GTEST_SKIP() << "needs root to give the folder to another user";
    // Every destination below it is there (src/, where the sources go, too).
    fs::create_directories(ide + "/src");
    test_support::run_command({"chown", "-R", "65534:65534", root});
    ASSERT_EQ(0, chown(ide.c_str(), 0, 0));
    ASSERT_EQ(0, chmod(ide.c_str(), 0755));
    // A second run holds the folder: this one is kept out, naming no entry.
    int held = open(ide.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(0, flock(held, LOCK_EX));
    test_support::command_result r = run_keeping_owners({"/SILENT", "/DIR={ide}", "/DRIVER=skip"});
    close(held);
    EXPECT_EQ(3, r.status) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("Install failed before the first change:\n  Another installation is "
                                               "working on this folder.")) << r.output;
    EXPECT_EQ(std::string::npos, r.output.find("entry 1/521")) << r.output;

    r = run_keeping_owners({"/SILENT", "/DIR={ide}", "/DRIVER=skip", "/LIBRARIES=all"});
    EXPECT_EQ(0, r.status) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("No undo record can be kept in this folder")) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("All 521 entries done")) << r.output;
    EXPECT_FALSE(test_support::path_exists(ide + "/.corvexa"));
    EXPECT_EQ(0, test_support::run_shell("unzip -tqq " + test_support::shell_quote(ide + "/lib/pde.jar") +
                                         " >/dev/null 2>&1"));
    // Nothing to restore from, and nothing changed by trying.
    const std::map<std::string, std::string> installed = test_support::tree_files(ide);
    r = run_keeping_owners({"/RESTORE", "/DIR={ide}"});
    EXPECT_EQ(3, r.status) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("holds no record of an installation")) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("Nothing was changed.")) << r.output;
    EXPECT_TRUE(test_support::tree_files(ide) == installed);
}

// A folder below the IDE folder that the user may not write (it is root's):
// found by the check before the first change, with the message of the
// entry it stops, and the check claims nothing it did not check.
TEST_F(Unattended, FolderNotWritableBelowIsFoundBeforeTheFirstChange)
{
    if (!as_root) GTEST_SKIP() << "needs root to give the folder to another user";
    struct {
        const char *folder;   // made root's, below the IDE folder
        std::string message;  // with {ide} for the IDE folder
    } cases[] = {
        // A level to make in it: hardware/mirubo/.
        {"hardware", "Unable to create directory \"{ide}/hardware/mirubo/\"."},
        // A new file to put in it.
        {"hardware/tools/avr/bin", "Unable to write file \"hardware/tools/avr/bin/mirubo.exe\"."},
        // A file replaced by a rename in it: every file is, lib/keywords.txt first.
        {"lib", "Unable to write file \"lib/keywords.txt\"."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        test_support::remove_tree(ide);
        ASSERT_EQ(0, make_sample_ide(ide.c_str(), "0022")) << sample_ide_error();
        fs::create_directories(ide + "/src");
        test_support::run_command({"chown", "-R", "65534:65534", root});
        ASSERT_EQ(0, chown((ide + "/" + c.folder).c_str(), 0, 0));
        ASSERT_EQ(0, chmod((ide + "/" + c.folder).c_str(), 0755));
        const std::map<std::string, std::string> before = test_support::tree_files(ide);
        test_support::command_result r = run_keeping_owners({"/SILENT", "/DIR={ide}", "/DRIVER=skip"});
        EXPECT_EQ(3, r.status) << r.output;
        EXPECT_NE(std::string::npos, r.output.find("Install failed before the first change, at entry")) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(replace_all(c.message, "{ide}", ide))) << r.output;
        EXPECT_EQ(std::string::npos, r.output.find("Checked before the first change")) << r.output;
        EXPECT_EQ(std::string::npos, r.output.find("nothing is in the way")) << r.output;
        EXPECT_NE(std::string::npos, r.output.find("The folder was left as it was.")) << r.output;
        EXPECT_TRUE(test_support::tree_files(ide) == before) << "the folder changed";
        EXPECT_FALSE(test_support::path_exists(ide + "/.corvexa"));
    }
}

// A reinstall needs room for what it adds, not for every file it rewrites
// at full size: with 2.6 MB free it goes through; the check says what it
// checked, with the numbers.
TEST_F(Unattended, ReinstallWithLittleRoomLeftInstalls)
{
    if (!as_root) GTEST_SKIP() << "a small volume of its own needs root to mount a tmpfs";
    std::string small = root + "/small";
    fs::create_directories(small);
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=12m") != 0)
        GTEST_SKIP() << "this system lets no tmpfs be mounted here (" << strerror(errno) << ")";
    std::string folder = small + "/arduino-0022";
    ASSERT_EQ(0, make_sample_ide(folder.c_str(), "0022")) << sample_ide_error();
    test_support::command_result r = run({"/SILENT", "/DIR=" + folder, "/DRIVER=skip"}, false);
    ASSERT_EQ(0, r.status) << r.output;
    // Fill the volume to 2662400 bytes free.
    struct statvfs st;
    ASSERT_EQ(0, statvfs(small.c_str(), &st));
    unsigned long long free_bytes = (unsigned long long)st.f_bavail * st.f_frsize;
    ASSERT_GT(free_bytes, 2662400ull);
    ASSERT_TRUE(test_support::write_file(small + "/filler", std::string(free_bytes - 2662400, 'x')));
    ASSERT_EQ(0, statvfs(small.c_str(), &st));
    r = run({"/SILENT", "/DIR=" + folder, "/DRIVER=skip"}, false);
    EXPECT_EQ(0, r.status) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("Checked before the first change: no link or special file on the way, "
                                               "every missing folder can be made and every file replaced by this user, "
                                               "and the drive has room for it (")) << r.output;
    EXPECT_NE(std::string::npos, r.output.find(" free)\n")) << r.output;
    // With hardly any room left, it says so before the first change.
    ASSERT_EQ(0, statvfs(small.c_str(), &st));
    free_bytes = (unsigned long long)st.f_bavail * st.f_frsize;
    ASSERT_TRUE(test_support::write_file(small + "/filler2", std::string(free_bytes - 200 * 1024, 'x')));
    r = run({"/SILENT", "/DIR=" + folder, "/DRIVER=skip"}, false);
    EXPECT_EQ(3, r.status) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("bytes free; the installation needs")) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("The folder was left as it was.")) << r.output;
    umount(small.c_str());
}

// A folder too deep for the payload is named as such, before anything else:
// not an advice about rights or anti-virus, not "not an Arduino folder".
TEST_F(Unattended, FolderTooDeepIsNamedAsSuch)
{
    for (size_t length : {(size_t)215, (size_t)236}) {
        SCOPED_TRACE(std::to_string(length) + " characters");
        std::string folder = root + "/";
        folder += std::string(length - folder.size() - 1, 'd') + "/";
        ASSERT_EQ(0, make_sample_ide(folder.c_str(), "0022")) << sample_ide_error();
        const std::map<std::string, std::string> before = test_support::tree_files(folder);
        test_support::command_result r = run({"/SILENT", "/DIR=" + folder, "/DRIVER=skip"}, false);
        EXPECT_EQ(3, r.status) << r.output;
        std::string second = r.output.substr(r.output.find('\n') + 1);
        EXPECT_TRUE(starts_with(second, "The folder's path is too long for this installation (" +
                                            std::to_string(length) + " characters; at most "))
            << r.output;
        EXPECT_NE(std::string::npos, r.output.find("Move the folder to a place with a shorter path")) << r.output;
        EXPECT_EQ(std::string::npos, r.output.find("administrator")) << r.output;
        EXPECT_EQ(std::string::npos, r.output.find("not (or is no longer) an Arduino folder")) << r.output;
        EXPECT_TRUE(test_support::tree_files(folder) == before);
        test_support::remove_tree(folder);
    }
}

// The version the log names is the VERSION file's, as the window's title.
TEST_F(Unattended, LogNamesTheVersionOfTheVersionFile)
{
    std::string version = read_file(CORVEXA_VERSION_FILE);
    version = version.substr(0, version.find('\n'));
    ASSERT_FALSE(version.empty());
    test_support::command_result r = run({"/SILENT", "/DIR={scratch}/empty"}, false);
    EXPECT_TRUE(starts_with(r.output, "Corvexa " + version + ": unattended install")) << r.output;
    r = run({"/RESTORE", "/DIR={scratch}/empty"}, false);
    EXPECT_TRUE(starts_with(r.output, "Corvexa " + version + ": restore of")) << r.output;
}

// A restore of a folder never installed into changes nothing in it, not
// even for a moment, and needs no write there: a user's restore of a
// folder of root's says there is no record.
TEST_F(Unattended, RestoreOfAFolderWithNoRecordChangesNothing)
{
    if (!as_root) GTEST_SKIP() << "needs root to keep the folder from another user";
    const std::map<std::string, std::string> before = test_support::tree_files(ide);
    test_support::command_result r = run_keeping_owners({"/RESTORE", "/DIR={ide}"});
    EXPECT_EQ(3, r.status) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("holds no record of an installation")) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("Nothing was changed.")) << r.output;
    EXPECT_FALSE(test_support::path_exists(ide + "/.corvexa"));
    EXPECT_TRUE(test_support::tree_files(ide) == before);
}

// Whatever stands at the name an older run locked (a FIFO, a link, a
// folder) stops no run: the lock is the folder's own, and that thing is
// left alone.
TEST_F(Unattended, ThingsAtTheOldLockNameStopNoRun)
{
    struct {
        const char *what;
        std::function<void(const std::string &)> plant;
        fs::file_type kind;
    } cases[] = {
        {"a FIFO", [](const std::string &p) { ASSERT_EQ(0, mkfifo(p.c_str(), 0644)); }, fs::file_type::fifo},
        {"a link", [this](const std::string &p) { fs::create_symlink(root + "/elsewhere", p); }, fs::file_type::symlink},
        {"a folder", [](const std::string &p) { fs::create_directories(p); }, fs::file_type::directory},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string folder = root + "/lock-" + std::string(c.what + 2);
        ASSERT_EQ(0, make_sample_ide(folder.c_str(), "0022")) << sample_ide_error();
        fs::create_directories(folder + "/.corvexa");
        c.plant(folder + "/.corvexa/lock");
        test_support::command_result r = run({"/SILENT", "/DIR=" + folder, "/DRIVER=skip"}, false);
        EXPECT_EQ(0, r.status) << r.output;
        EXPECT_EQ(c.kind, fs::symlink_status(folder + "/.corvexa/lock").type()) << "it was not left alone";
    }
}

// A run whose first change fails (no room for it: a file size limit here;
// its record's first line, written before it, is small) keeps no record:
// it names no restore, and leaves no empty record folder.
TEST_F(Unattended, RecordThatCouldNotBeStartedNamesNoRestore)
{
    std::vector<std::string> argv = {"sh", "-c", "ulimit -f 1; exec \"$0\" \"$@\"", exe, "/SILENT", "/DIR=" + ide,
                                     "/DRIVER=skip"};
    test_support::command_result r = run_command(argv, root);
    EXPECT_EQ(3, r.status) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("Install failed at entry 1/521")) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("no undo record of them could be kept")) << r.output;
    EXPECT_EQ(std::string::npos, r.output.find("/RESTORE")) << r.output;
    EXPECT_FALSE(test_support::path_exists(ide + "/.corvexa"));
}

// A log that would be written through a link is refused, and the link's
// target is left alone.
TEST_F(Unattended, LogThroughALinkIsRefused)
{
    ASSERT_TRUE(test_support::write_file(root + "/precious.txt", "keep me\n"));
    fs::create_symlink(root + "/precious.txt", root + "/install.log");
    test_support::command_result r =
        run({"/SILENT", "/DIR={ide}", "/DRIVER=skip", "/LOG={scratch}/install.log"}, false);
    EXPECT_EQ(1, r.status) << r.output;
    EXPECT_EQ("keep me\n", read_file(root + "/precious.txt"));
    EXPECT_FALSE(test_support::path_exists(ide + "/hardware/mirubo")) << "installed although the log was refused";
}
#endif

}  // namespace
