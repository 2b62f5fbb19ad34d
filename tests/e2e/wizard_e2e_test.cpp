// Whole runs of the real corvexa-setup under Xvfb, walked through all six
// pages with xdotool clicks (wizard_run.sh), into a sample IDE folder of each
// release; then the folder is checked as a user would: every routed file
// holds its payload bytes, the files written per destination, boards.txt,
// the jar's members (read back, and `unzip -t`), recognition, a second run
// into the same folder, and exit status 0 after Done.
//
// Built with CORVEXA_WINE_SETUP_EXE (the host build that scripts/windows.sh
// makes), the same walks run the Windows corvexa-setup.exe under Wine, each
// in a private Wine prefix whose documents folder holds the sample folder;
// the driver page then installs into the prefix's INF directory.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "detect/detect.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;
using test_support::shell_quote;
using test_support::tree_files;

using test_support::ends_with;
using test_support::starts_with;

// Where each entry goes, worked out here from the name alone.
enum group { skipped, tools, sources, keywords, jar, cores, release_libraries, examples, chosen_libraries, boards };
const char *const group_names[] = {"skipped", "tool executables", "src files", "keywords file", "jar members",
                                   "core files", "release library files", "example files",
                                   "chosen library files", "boards merge"};

struct route {
    group where;
    std::string target;  // below the IDE folder, or the jar member name
};

route route_of(const std::string &n, const std::string &p, const std::set<std::string> &chosen)
{
    const std::string pw = p + "/WINDOWS/";
    if (!n.empty() && n[0] >= '0' && n[0] <= '9' && !starts_with(n, p))
        return {skipped, ""};
    if (ends_with(n, ".inf"))
        return {skipped, ""};
    if (n == p + "/boards.txt")
        return {boards, "hardware/mirubo/boards.txt"};
    for (const char *tool : {"mirubo_reboot", "mirubo_restart", "mirubo_post_compile", "mirubo_gateway", "volsmith"})
        if (starts_with(n, tool))
            return {tools, "hardware/tools/avr/bin/" + n};
    if (n == "mirubo" || n == "mirubo.exe" || starts_with(n, "mirubo.app/"))
        return {tools, "hardware/tools/avr/bin/" + n};
    if (starts_with(n, p + "/") && ends_with(n, ".java"))
        return {sources, "src/" + n.substr(p.size() + 1)};
    if (n == p + "/keywords.txt")
        return {keywords, "lib/keywords.txt"};
    if (starts_with(n, pw))
        return ends_with(n, ".class") ? route{jar, n.substr(pw.size())} : route{skipped, ""};
    if (starts_with(n, "cores/"))
        return {cores, "hardware/mirubo/cores/" + n.substr(6)};
    if (starts_with(n, p + "/libraries/"))
        return {release_libraries, "libraries/" + n.substr(p.size() + 11)};
    if (starts_with(n, "examples/"))
        return {examples, n};
    if (starts_with(n, p + "/examples/"))
        return {examples, n.substr(p.size() + 1)};
    if (starts_with(n, "libraries/")) {
        std::string rest = n.substr(10);
        size_t slash = rest.find('/');
        if (slash == std::string::npos || !chosen.count(rest.substr(0, slash)))
            return {skipped, ""};
        return {chosen_libraries, n};
    }
    return {skipped, ""};
}

// The library list's lines, in first-occurrence order of the payload.
std::vector<std::string> library_lines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < payload_count; i++) {
        std::string n = payload_names[i];
        if (!starts_with(n, "libraries/"))
            continue;
        size_t slash = n.find('/', 10);
        if (slash == std::string::npos)
            continue;
        std::string library = n.substr(10, slash - 10);
        if (std::find(lines.begin(), lines.end(), library) == lines.end())
            lines.push_back(library);
    }
    return lines;
}

// Every member of the jar, read back; a jar that does not read back in full
// fails the test.
std::map<std::string, std::string> jar_members(const std::string &jar)
{
    test_support::zip_contents zip = test_support::read_zip(jar);
    if (!zip.opened)
        ADD_FAILURE() << "cannot open " << jar << " as a ZIP archive";
    if (!zip.problems.empty())
        ADD_FAILURE() << "cannot read " << jar << " in full:\n" << zip.problems;
    return zip.members;
}

// The lines a boards.txt merge carries over: every line but those that begin
// with the family name or its comment form. Lines end in CR LF, LF or CR.
std::string carried_lines(const std::string &old)
{
    std::string kept;
    size_t i = 0;
    while (i < old.size()) {
        size_t end = old.find_first_of("\r\n", i);
        if (end == std::string::npos)
            end = old.size();
        else if (old[end] == '\r' && end + 1 < old.size() && old[end + 1] == '\n')
            end += 2;
        else
            end += 1;
        std::string line = old.substr(i, end - i);
        if (!starts_with(line, "mirubo") && !starts_with(line, "#mirubo"))
            kept += line;
        i = end;
    }
    return kept;
}

struct release_case {
    const char *release;
    const char *libraries;  // "all" or library list lines to tick
    int counts[10];         // files per group with every library chosen, -1: not compared
    const char *documents;  // the documents folder's name below the home folder
    const char *folder;     // the IDE folder's name in it; null: arduino-<release>
};

// With every library ticked, the payload splits like this for each release.
const release_case release_cases[] = {
    {"0018", "all", {-1, 6, 9, 1, 93, 66, 1, 21, 121, 1}, "Documents", nullptr},
    {"0021", "1,3,10", {-1, 6, 9, 1, 18, 66, 1, 21, -1, 1}, "Documents", nullptr},
    {"0022", "all", {-1, 6, 8, 1, 94, 66, 25, 24, 121, 1}, "Documents", nullptr},
};

// Letters beyond ASCII (a Western European user's) in the documents folder
// the system names and in the IDE folder's name the user double-clicks. On
// Windows the program holds them in the ANSI code page, which neither
// libzip nor the toolkit reads.
const release_case non_ascii_cases[] = {
    {"0022", "all", {-1, 6, 8, 1, 94, 66, 25, 24, 121, 1}, "Dokumente von J\xc3\xbcrgen M\xc3\xb6ller",
     "arduino-0022 f\xc3\xbcr J\xc3\xb6rg"},
};

void PrintTo(const release_case &c, std::ostream *os)
{
    *os << "release " << c.release << ", libraries " << c.libraries << ", documents " << c.documents;
    if (c.folder)
        *os << ", folder " << c.folder;
}

#ifdef CORVEXA_WINE_SETUP_EXE
// The Wine prefix's user folder (drive_c/users/<name>), the one that is not
// "Public".
std::string wine_user_folder(const std::string &prefix)
{
    std::error_code error;
    for (const auto &e : fs::directory_iterator(prefix + "/drive_c/users", error))
        if (e.path().filename() != "Public")
            return e.path().string();
    return "";
}

// The Windows name of a folder below the prefix's drive_c.
std::string windows_name(const std::string &prefix, const std::string &path)
{
    std::string rest = path.substr((prefix + "/drive_c").size());
    for (char &c : rest)
        if (c == '/')
            c = '\\';
    return "C:" + rest;
}
#endif

class WizardRun : public ::testing::TestWithParam<release_case> {
protected:
    std::string root, home, documents, ide, shots, prefix;
    // Run as root, Wine opens read-only files for writing as root may; the
    // wizard under Wine then runs as user 65534 with this prefix, so that
    // it meets the refusals a Windows user would.
    std::vector<std::string> as_wine_user;

    void SetUp() override
    {
        root = test_support::make_scratch_dir("e2e");
        ASSERT_FALSE(root.empty()) << "mkdtemp failed";
        home = root + "/home";
        documents = home + "/" + GetParam().documents;
        shots = root + "/screens";
        fs::create_directories(home + "/.config");
        fs::create_directories(shots);
        std::ofstream(home + "/.config/user-dirs.dirs")
            << "XDG_DOCUMENTS_DIR=\"$HOME/" << GetParam().documents << "\"\n";
        test_support::use_scratch_home(root, home, home + "/.config");
#ifdef CORVEXA_WINE_SETUP_EXE
        ASSERT_NO_FATAL_FAILURE(make_wine_prefix());
#endif
        ide = documents + "/" +
              (GetParam().folder ? std::string(GetParam().folder) : "arduino-" + std::string(GetParam().release));
        ASSERT_EQ(0, make_sample_ide(ide.c_str(), GetParam().release)) << sample_ide_error();
    }

#ifdef CORVEXA_WINE_SETUP_EXE
    // A private prefix (its own registry, drive C: and INF directory) whose
    // documents folder is a folder of its own, not a link to the home.
    void make_wine_prefix()
    {
        prefix = root + "/prefix";
        if (geteuid() == 0) {
            as_wine_user = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
            test_support::run_command({"chown", "-R", "65534:65534", root});
        }
        setenv("WINEPREFIX", prefix.c_str(), 1);
        setenv("WINEARCH", "win32", 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);  // no Mono or Gecko dialogs
        // Linux file names in UTF-8, and Windows' Western European code page
        // (1252) as the ANSI one, whatever the caller's locale.
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("CORVEXA_WINE_SETUP_EXE", CORVEXA_WINE_SETUP_EXE, 1);
        test_support::command_result boot = test_support::run_command(wine_user({"wineboot", "-i"}));
        ASSERT_EQ(0, boot.status) << "wineboot -i:\n" << boot.output;
        std::string user = wine_user_folder(prefix);
        ASSERT_FALSE(user.empty()) << "no user folder in " << prefix << "/drive_c/users";
        std::error_code error;
        fs::remove(user + "/Documents", error);  // Wine links it to the home folder
        documents = user + "/" + GetParam().documents;
        ASSERT_TRUE(fs::create_directories(documents, error)) << documents << ": " << error.message();
        if (as_wine_user.size())
            test_support::run_command({"chown", "-R", "65534:65534", root});
        const std::string key = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";
        for (const char *folders : {"User Shell Folders", "Shell Folders"}) {
            test_support::command_result reg = test_support::run_command(
                wine_user({"wine", "reg", "add", key + folders, "/v", "Personal", "/t", "REG_SZ", "/d",
                           windows_name(prefix, documents), "/f"}));
            ASSERT_EQ(0, reg.status) << "reg add " << folders << ":\n" << reg.output;
        }
    }

    std::vector<std::string> wine_user(std::vector<std::string> command)
    {
        command.insert(command.begin(), as_wine_user.begin(), as_wine_user.end());
        return command;
    }

    // The copies of the payload's INF in the prefix's INF directory.
    int stored_inf_copies()
    {
        std::string inf = test_support::payload_entry_bytes("cdc_acm_class.inf");
        int copies = 0;
        std::error_code error;
        for (const auto &e : fs::directory_iterator(prefix + "/drive_c/windows/inf", error))
            if (e.is_regular_file(error) && read_file(e.path().string()) == inf)
                copies++;
        return copies;
    }
#endif

    void TearDown() override
    {
        if (!root.empty() && !HasFailure())
            test_support::remove_tree(root);
        else if (!root.empty())
            fprintf(stderr, "kept for inspection: %s (screens in %s)\n", root.c_str(), shots.c_str());
    }

    // One walk through the wizard; the output of the walk goes to `log`.
    int walk(std::string &log)
    {
#ifdef CORVEXA_WINE_SETUP_EXE
        // What the test made since, the wizard under Wine must be able to change.
        if (as_wine_user.size())
            test_support::run_command({"chown", "-R", "65534:65534", root});
#endif
        std::vector<std::string> argv = as_wine_user;
        for (const char *a : {"bash", CORVEXA_WIZARD_RUN, CORVEXA_SETUP, "2"})
            argv.push_back(a);
        argv.push_back(GetParam().libraries);
        argv.push_back(shots);
        test_support::command_result run = test_support::run_command(argv);
        log.append(run.output);
        return run.status;
    }

#ifdef CORVEXA_KEYBOARD_RUN
    // The same with the keyboard alone (every library ticked with All).
    int walk_with_keys(std::string &log)
    {
        test_support::command_result run =
            test_support::run_command({"bash", CORVEXA_KEYBOARD_RUN, CORVEXA_SETUP, shots});
        log.append(run.output);
        return run.status;
    }
#endif

    std::set<std::string> chosen() const
    {
        std::set<std::string> names;
        std::vector<std::string> lines = library_lines();
        std::string ticks = GetParam().libraries;
        if (ticks == "all")
            return std::set<std::string>(lines.begin(), lines.end());
        std::stringstream list(ticks);
        std::string item;
        while (std::getline(list, item, ','))
            names.insert(lines.at(std::stoi(item) - 1));
        return names;
    }

    // Checks the folder after a run against the tree and jar before it.
    void check_installed(const std::map<std::string, std::string> &before,
                         const std::map<std::string, std::string> &jar_before, const std::string &boards_before)
    {
        const release_case &c = GetParam();
        std::set<std::string> libs = chosen();
        std::map<std::string, std::string> after = tree_files(ide);
        std::map<std::string, std::string> jar_after = jar_members(ide + "/lib/pde.jar");
        std::set<std::string> targets = {"hardware/mirubo/boards.txt", "lib/pde.jar"};
        int written[10] = {0}, expected[10] = {0}, replaced = 0, added = 0;
        std::string boards_entry;

        for (int i = 0; i < payload_count; i++) {
            std::string name = payload_names[i];
            route r = route_of(name, c.release, libs);
            expected[r.where]++;
            if (r.where == skipped)
                continue;
            bool ok = false;
            std::string bytes = read_file(std::string(CORVEXA_PAYLOAD_FILES) + "/" + name, &ok);
            ASSERT_TRUE(ok) << "payload file " << name;
            if (r.where == boards) {
                boards_entry = bytes;
                continue;
            }
            if (r.where == jar) {
                auto m = jar_after.find(r.target);
                if (m == jar_after.end()) {
                    ADD_FAILURE() << "entry " << i << " " << name << ": jar member " << r.target << " missing";
                    continue;
                }
                EXPECT_TRUE(m->second == bytes) << "entry " << i << " " << name << ": jar member " << r.target
                                                << " differs from the payload (" << m->second.size() << " bytes, wanted "
                                                << bytes.size() << ")";
                if (m->second == bytes)
                    written[jar]++;
                (jar_before.count(r.target) ? replaced : added)++;
                continue;
            }
            targets.insert(r.target);
            auto f = after.find(r.target);
            if (f == after.end()) {
                ADD_FAILURE() << "entry " << i << " " << name << ": " << r.target << " not written";
                continue;
            }
            EXPECT_TRUE(f->second == bytes) << "entry " << i << " " << name << ": " << r.target << " holds "
                                            << f->second.size() << " bytes, not the payload's " << bytes.size();
            if (f->second == bytes)
                written[r.where]++;
        }

        // Files written per destination, from the tree, against the routing
        // and (every library chosen) the payload's fixed split.
        for (int g = 1; g < 10; g++) {
            if (g == boards)
                continue;
            EXPECT_EQ(expected[g], written[g]) << group_names[g] << " for " << c.release;
            if (c.counts[g] >= 0) {
                EXPECT_EQ(c.counts[g], expected[g]) << group_names[g] << " for " << c.release << " by the routing";
            }
        }
        EXPECT_EQ(1, expected[boards]);

        // Nothing else in the folder changed or appeared, but the run's
        // record of what it changed, with the originals it replaced.
        EXPECT_TRUE(after.count(".corvexa/backup/manifest.txt")) << "the run left no record";
        for (const auto &f : after) {
            if (f.first.rfind(".corvexa/backup/", 0) == 0)
                continue;
            auto b = before.find(f.first);
            bool changed = b == before.end() || b->second != f.second;
            if (changed && !targets.count(f.first))
                ADD_FAILURE() << f.first << " was " << (b == before.end() ? "created" : "changed")
                              << " although no entry goes there";
        }
        for (const auto &b : before)
            EXPECT_TRUE(after.count(b.first)) << b.first << " vanished";

        // boards.txt: the carried-over lines, then the entry.
        EXPECT_TRUE(after["hardware/mirubo/boards.txt"] == carried_lines(boards_before) + boards_entry)
            << "hardware/mirubo/boards.txt is not the carried-over lines followed by the entry";

        // The jar: payload members replaced or added, every other member as it was.
        for (const auto &m : jar_before) {
            auto a = jar_after.find(m.first);
            if (a == jar_after.end())
                ADD_FAILURE() << "jar member " << m.first << " vanished";
        }
        EXPECT_EQ(jar_before.size() + added, jar_after.size()) << "members: " << replaced << " replaced, " << added
                                                               << " added";
        std::string test = "unzip -tqq " + shell_quote(ide + "/lib/pde.jar") + " >/dev/null 2>&1";
        EXPECT_EQ(0, system(test.c_str())) << "unzip -t rejects lib/pde.jar";

        // Still a folder of the same release.
        EXPECT_NE(0, recognise_folder((ide + "/").c_str())) << "the folder is no longer recognised";
        EXPECT_STREQ(c.release, version_prefix());
        printf("[ release %s ] %d files written, jar: %d replaced, %d added, libraries: %zu\n", c.release,
               written[tools] + written[sources] + written[keywords] + written[cores] + written[release_libraries] +
                   written[examples] + written[chosen_libraries],
               replaced, added, libs.size());
    }
};

TEST_P(WizardRun, InstallsTwiceThroughAllPages)
{
    const std::string boards_path = ide + "/hardware/mirubo/boards.txt";
    // A board list from an earlier add-on: other boards' lines (CR LF and
    // lone CR ends), old family lines and comments, and lines that merely
    // look like them.
    fs::create_directories(ide + "/hardware/mirubo");
    std::ofstream(boards_path, std::ios::binary)
        << "other.name=Other Board\r\nother.upload.speed=19200\r\nmirubo2.name=Mirubo 2.0 (old)\r\n"
        << "#mirubo boards of an earlier installation\n  mirubo.indented=kept\nMirubo.case=kept\n#mirub\n"
        << "mirubo_old.build.mcu=at90usb162\rlast.line=kept\n";

    for (int run = 1; run <= 2; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::map<std::string, std::string> before = tree_files(ide);
        std::map<std::string, std::string> jar_before = jar_members(ide + "/lib/pde.jar");
        std::string boards_before = read_file(boards_path);
        std::string log;
        int status = walk(log);
        ASSERT_EQ(0, status) << "the walk through the wizard (exit status of corvexa-setup after Done):\n" << log;
        printf("[ release %s, run %d ] %s", GetParam().release, run, log.c_str());
        check_installed(before, jar_before, boards_before);
#ifdef CORVEXA_WINE_SETUP_EXE
        // The driver page: missing at first, installed with Next into the
        // prefix's INF directory, and found present on the second run.
        EXPECT_NE(std::string::npos, log.find(run == 1 ? "driver_page=needs_install" : "driver_page=installed"))
            << log;
        EXPECT_EQ(1, stored_inf_copies()) << "copies of the payload's INF in the prefix's INF directory";
#endif
        if (HasFailure())
            return;
    }
}

// A jar the user cannot write: the run stops at it and the page shows the
// failure; the jar is left as it was. (Under Wine only: the Linux build's
// tests run as root, who may write it; the install page tests show the
// message on Linux.)
#ifdef CORVEXA_WINE_SETUP_EXE
class ReadOnlyJar : public WizardRun {};

TEST_P(ReadOnlyJar, StopsTheRunAndKeepsTheJar)
{
    const std::string jar = ide + "/lib/pde.jar";
    std::string jar_before = read_file(jar);
    std::error_code error;
    fs::permissions(jar, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace, error);
    ASSERT_FALSE(error) << error.message();
    std::string log;
    int status = walk(log);
    printf("[ release %s, read-only jar ] %s", GetParam().release, log.c_str());
    EXPECT_EQ(2, status) << log;
    EXPECT_NE(std::string::npos, log.find("install failed")) << log;
    EXPECT_TRUE(fs::exists(shots + "/failure.png")) << "the failed page's screenshot";
    EXPECT_TRUE(read_file(jar) == jar_before) << "the read-only jar was changed";
    // The screen of the failed page, for whoever reads the log.
    const char *keep = getenv("CORVEXA_E2E_KEEP_FAILURE_SCREEN");
    if (keep && *keep)
        fs::copy_file(shots + "/failure.png", keep, fs::copy_options::overwrite_existing, error);
}
#endif

#ifdef CORVEXA_KEYBOARD_RUN
// All six pages with Tab, Shift+Tab, Enter, Space (and Down in the folder
// list), into the sample folder, installing every library.
class KeyboardWalk : public WizardRun {};

TEST_P(KeyboardWalk, KeyboardAloneInstalls)
{
    std::map<std::string, std::string> before = tree_files(ide);
    std::map<std::string, std::string> jar_before = jar_members(ide + "/lib/pde.jar");
    std::string boards_before = read_file(ide + "/hardware/mirubo/boards.txt");
    std::string log;
    int status = walk_with_keys(log);
    ASSERT_EQ(0, status) << "the keyboard walk (exit status of corvexa-setup after Enter on Done):\n" << log;
    check_installed(before, jar_before, boards_before);
    if (const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS"))
        test_support::run_shell("cp " + shell_quote(shots) + "/*.png " + shell_quote(dir) + "/ 2>/dev/null");
}
#endif

std::string case_name(const ::testing::TestParamInfo<release_case> &info)
{
    return std::string("Release") + info.param.release;
}

INSTANTIATE_TEST_SUITE_P(Releases, WizardRun, ::testing::ValuesIn(release_cases), case_name);
INSTANTIATE_TEST_SUITE_P(NonAsciiDocuments, WizardRun, ::testing::ValuesIn(non_ascii_cases), case_name);
#ifdef CORVEXA_KEYBOARD_RUN
// Every library ticked: the walk uses All.
INSTANTIATE_TEST_SUITE_P(Keyboard, KeyboardWalk, ::testing::Values(release_cases[2]), case_name);
#endif
#ifdef CORVEXA_WINE_SETUP_EXE
INSTANTIATE_TEST_SUITE_P(Release0022, ReadOnlyJar, ::testing::Values(release_cases[2]), case_name);
#endif

}  // namespace
