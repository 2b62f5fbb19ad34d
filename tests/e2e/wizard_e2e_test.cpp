// Whole runs of the real corvexa-setup under Xvfb, walked through all six
// pages with xdotool clicks or the keyboard alone (wizard_run.sh), into a sample IDE folder of each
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
#include <chrono>
#include <string>
#include <vector>

#include "detect/detect.h"
#include "payload/payload.h"
#include "cli/cli.h"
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
    // The documents folder as the folder page meets it (Wine): null, a
    // folder; "traverse-only", its parent folder may be passed through but
    // not listed (so no short name of it can be looked up); "missing", the
    // system names a folder that is not there.
    const char *documents_state;
};

// With every library ticked, the payload splits like this for each release.
const release_case release_cases[] = {
    {"0018", "all", {-1, 6, 9, 1, 93, 66, 1, 21, 121, 1}, "Documents", nullptr, nullptr},
    {"0021", "1,3,10", {-1, 6, 9, 1, 18, 66, 1, 21, -1, 1}, "Documents", nullptr, nullptr},
    {"0022", "all", {-1, 6, 8, 1, 94, 66, 25, 24, 121, 1}, "Documents", nullptr, nullptr},
};

// Letters beyond ASCII (a Western European user's) in the documents folder
// the system names and in the IDE folder's name the user double-clicks. On
// Windows the program holds them in the ANSI code page, which neither
// libzip nor the toolkit reads.
const release_case non_ascii_cases[] = {
    {"0022", "all", {-1, 6, 8, 1, 94, 66, 25, 24, 121, 1}, "Dokumente von J\xc3\xbcrgen M\xc3\xb6ller",
     "arduino-0022 f\xc3\xbcr J\xc3\xb6rg", nullptr},
    // Cyrillic on a Western European system (code page 1252), which holds
    // none of these letters: on Windows both folders are reached through
    // their short names.
    {"0022", "all", {-1, 6, 8, 1, 94, 66, 25, 24, 121, 1},
     "\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b",
     "\xd0\x9f\xd1\x80\xd0\xbe\xd0\xb5\xd0\xba\xd1\x82\xd1\x8b arduino-0022", nullptr},
};

#ifdef CORVEXA_WINE_SETUP_EXE
// Where the folder page starts when the documents folder cannot be used.
const release_case start_cases[] = {
    // Секрет/Проекты: no short name for Проекты can be had.
    {"0022", "all", {-1}, "\xd0\xa1\xd0\xb5\xd0\xba\xd1\x80\xd0\xb5\xd1\x82/\xd0\x9f\xd1\x80\xd0\xbe\xd0\xb5\xd0\xba\xd1\x82\xd1\x8b",
     nullptr, "traverse-only"},
    {"0022", "all", {-1}, "Documents", nullptr, "missing"},
};
#endif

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

// Everything below `dir` as one text: each entry's path, kind, size,
// modification time and (for files) bytes. Empty when `dir` is not there.
std::string tree_state(const std::string &dir)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(dir, error)))
        return "";
    std::ostringstream out;
    std::vector<std::string> lines;
    for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        struct stat st;
        std::string path = it->path().string();
        if (lstat(path.c_str(), &st) != 0)
            continue;
        std::ostringstream line;
        line << path << " mode " << std::oct << st.st_mode << std::dec << " size " << st.st_size << " mtime "
             << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec;
        if (S_ISREG(st.st_mode))
            line << " bytes " << read_file(path);
        lines.push_back(line.str());
    }
    std::sort(lines.begin(), lines.end());
    out << dir << "\n";
    for (const std::string &l : lines)
        out << l << "\n";
    return out.str();
}

#ifdef CORVEXA_WINE_SETUP_EXE
// Directories named `name` anywhere below `dir`.
std::vector<std::string> folders_named(const std::string &dir, const std::string &name)
{
    std::vector<std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::string leaf = it->path().filename().string();
        std::transform(leaf.begin(), leaf.end(), leaf.begin(), ::tolower);
        if (leaf == name)
            found.push_back(it->path().string());
    }
    return found;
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
        if (private_system_preferences())
            fs::create_directories(system_preferences());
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
        // A 32-bit prefix unless the caller asks for another Windows:
        // CORVEXA_WINE_ARCH=win64 (a 64-bit prefix, as on today's PCs) and
        // CORVEXA_WINE_VERSION (winecfg's name of it, win10 say).
        const char *arch = getenv("CORVEXA_WINE_ARCH");
        setenv("WINEARCH", arch && *arch ? arch : "win32", 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);  // no Mono or Gecko dialogs
        // Linux file names in UTF-8, and Windows' Western European code page
        // (1252) as the ANSI one, whatever the caller's locale.
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("CORVEXA_WINE_SETUP_EXE", CORVEXA_WINE_SETUP_EXE, 1);
        test_support::command_result boot = test_support::run_command(wine_user({"wineboot", "-i"}));
        ASSERT_EQ(0, boot.status) << "wineboot -i:\n" << boot.output;
        const char *version = getenv("CORVEXA_WINE_VERSION");
        if (version && *version) {
            test_support::command_result set = test_support::run_command(wine_user({"winecfg", "/v", version}));
            ASSERT_EQ(0, set.status) << "winecfg /v " << version << ":\n" << set.output;
        }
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

    // Where the walk's wizard finds the system's preferences of the toolkit:
    // /etc/fltk, or, when that is there and the test runs as root, an empty
    // folder of the test's own mounted over it for the walk alone (other
    // programs on this machine may write the real one meanwhile).
    std::string system_preferences() const
    {
        return private_system_preferences() ? root + "/etc-fltk" : "/etc/fltk";
    }
    bool private_system_preferences() const
    {
#ifdef CORVEXA_WINE_SETUP_EXE
        return false;
#else
        // Where no mount namespace can be had (a container without the
        // right), the real folder is compared: nothing else writes it there.
        static const bool can_mount =
            test_support::run_command({"unshare", "--mount", "--propagation", "private", "sh", "-c",
                                       "mount --bind / /mnt 2>/dev/null || mount -t tmpfs none /mnt"})
                .status == 0;
        return geteuid() == 0 && fs::is_directory("/etc/fltk") && can_mount;
#endif
    }

    // One walk through the wizard, with clicks or (`keys`) the keyboard
    // alone; the output of the walk goes to `log`.
    int walk(std::string &log, bool keys = false)
    {
#ifdef CORVEXA_WINE_SETUP_EXE
        // What the test made since, the wizard under Wine must be able to change.
        if (as_wine_user.size())
            test_support::run_command({"chown", "-R", "65534:65534", root});
#endif
        std::vector<std::string> argv = as_wine_user;
        if (private_system_preferences()) {
            argv = {"unshare", "--mount", "--propagation", "private", "sh", "-c",
                    "mount --bind \"$0\" /etc/fltk && exec \"$@\"", system_preferences()};
        }
        argv.push_back("bash");
        argv.push_back(CORVEXA_WIZARD_RUN);
        if (keys)
            argv.push_back("--keys");
        for (const char *a : {CORVEXA_SETUP, "2"})
            argv.push_back(a);
        argv.push_back(GetParam().libraries);
        argv.push_back(shots);
        test_support::command_result run = test_support::run_command(argv);
        log.append(run.output);
        return run.status;
    }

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
            if (f.first.rfind(".corvexa/backup/", 0) == 0 || f.first == ".corvexa/install.log")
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

    // The toolkit's preference files (fltk.org/fltk.prefs): neither the
    // user's nor, for root, the system's are created or changed by a walk.
    const std::string system_preferences_before = tree_state(system_preferences());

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
        // AppData\Roaming\fltk.org, ProgramData\fltk.org, or C:\FLTK when
        // the shell has no folder for it.
        std::vector<std::string> toolkit_folders = folders_named(prefix + "/drive_c", "fltk.org");
        for (const std::string &f : folders_named(prefix + "/drive_c", "fltk"))
            toolkit_folders.push_back(f);
        EXPECT_TRUE(toolkit_folders.empty()) << "the toolkit's preferences folder " << toolkit_folders[0];
#else
        EXPECT_EQ("", tree_state(home + "/.fltk")) << "the toolkit's preferences in the home folder";
        EXPECT_EQ(system_preferences_before, tree_state(system_preferences()))
            << "the toolkit's system preferences (/etc/fltk)";
#endif
        if (HasFailure())
            return;
    }
}

// A ZIP archive's bytes with the modification time and date of every member
// (central and local headers) set to zero. The jar's patched members carry
// the time they were written, so two installs a second apart differ there
// and only there; everything else is compared byte for byte. "" when the
// bytes are no archive this can walk.
std::string without_member_times(std::string zip)
{
    auto u16 = [&](size_t at) { return (size_t)(unsigned char)zip[at] | (size_t)(unsigned char)zip[at + 1] << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos || end + 22 > zip.size())
        return "";
    size_t count = u16(end + 10), at = u32(end + 16);
    for (size_t k = 0; k < count; k++) {
        if (at + 46 > zip.size() || zip.compare(at, 4, std::string("PK\x01\x02", 4)) != 0)
            return "";
        size_t local = u32(at + 42);
        if (local + 30 > zip.size() || zip.compare(local, 4, std::string("PK\x03\x04", 4)) != 0)
            return "";
        zip.replace(at + 12, 4, 4, '\0');
        zip.replace(local + 10, 4, 4, '\0');
        at += 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
    }
    return zip;
}

// Paths of two trees that differ: in one only, or with other bytes.
std::string tree_differences(const std::map<std::string, std::string> &a, const std::map<std::string, std::string> &b)
{
    std::string out;
    for (const auto &f : a) {
        auto g = b.find(f.first);
        if (g == b.end())
            out += "  only in the first: " + f.first + "\n";
        else if (g->second != f.second)
            out += "  differs: " + f.first + "\n";
    }
    for (const auto &g : b)
        if (!a.count(g.first))
            out += "  only in the second: " + g.first + "\n";
    return out;
}

// The unattended install of a copy of the same folder, with the libraries
// the walk ticks, gives the wizard's tree byte for byte (jar included);
// the restore then gives back the folder as it was before.
TEST_P(WizardRun, SilentInstallGivesTheWizardsTree)
{
    std::map<std::string, std::string> original = tree_files(ide);
    std::string name = ide.substr(ide.rfind('/') + 1);
    // Outside the documents folder, so the walk's folder list stays as it is.
    std::string silent_root = documents.substr(0, documents.rfind('/')) + "/silent";
    std::string copy = silent_root + "/" + name;
    ASSERT_TRUE(test_support::make_dirs(silent_root));
    ASSERT_TRUE(test_support::copy_tree(ide, copy));
    ASSERT_TRUE(tree_files(copy) == original) << "the copy differs from the sample folder";

    std::string log;
    ASSERT_EQ(0, walk(log)) << "the walk through the wizard:\n" << log;

    std::string libraries;
    if (std::string(GetParam().libraries) == "all") {
        libraries = "all";
    } else {
        for (const std::string &library : chosen())
            libraries += (libraries.empty() ? "" : ",") + library;
    }
    std::string dir = copy, log_file = silent_root + "/install.log";
#ifdef CORVEXA_WINE_SETUP_EXE
    dir = windows_name(prefix, copy);
    log_file = windows_name(prefix, log_file);
    if (as_wine_user.size())
        test_support::run_command({"chown", "-R", "65534:65534", root});
    std::vector<std::string> argv = wine_user({"wine", CORVEXA_WINE_SETUP_EXE});
#else
    std::vector<std::string> argv = {CORVEXA_SETUP};
#endif
    std::vector<std::string> install = argv;
    for (const std::string &a : {std::string("/SILENT"), "/DIR=" + dir, "/LIBRARIES=" + libraries,
                                 std::string("/DRIVER=skip"), "/LOG=" + log_file})
        install.push_back(a);
    test_support::command_result silent = test_support::run_command(install);
    std::string written = read_file(silent_root + "/install.log");
    ASSERT_EQ(0, silent.status) << "the unattended install:\n" << silent.output << "\nits log:\n" << written;
    EXPECT_NE(std::string::npos, written.find("All 521 entries done")) << written;
    std::map<std::string, std::string> wizard_tree = tree_files(ide), silent_tree = tree_files(copy);
    // The wizard keeps its log beside the record, in the command line's
    // format: its entry lines are the unattended install's, line for line.
    auto entry_lines = [](const std::string &text) {
        std::string lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("Entry ", 0) == 0 || line.rfind("Release: ", 0) == 0 || line.rfind("Libraries: ", 0) == 0)
                lines += line + "\n";
        }
        return lines;
    };
    std::string wizard_log = wizard_tree[".corvexa/install.log"];
    EXPECT_NE(std::string::npos, wizard_log.find("All 521 entries done")) << wizard_log;
    EXPECT_EQ(entry_lines(written), entry_lines(wizard_log)) << "the wizard's log and the command line's";
    wizard_tree.erase(".corvexa/install.log");
    for (auto *tree : {&wizard_tree, &silent_tree}) {
        std::string &jar = (*tree)["lib/pde.jar"];
        // The backup's record of the jar names the installed jar's cksum,
        // which takes in those times: it must be this jar's, and is then
        // left out of the comparison.
        std::string &manifest = (*tree)[".corvexa/backup/manifest.txt"];
        std::string jar_file = (tree == &wizard_tree ? ide : copy) + "/lib/pde.jar";
        std::string sum = test_support::shell_output("cksum < " + shell_quote(jar_file) + " | cut -d' ' -f1");
        sum = sum.substr(0, sum.find('\n'));
        size_t line = manifest.find(" lib/pde.jar\n");
        ASSERT_NE(std::string::npos, line) << "the backup records no change of lib/pde.jar:\n" << manifest;
        size_t start = manifest.rfind(' ', line - 1) + 1;
        EXPECT_EQ(sum, manifest.substr(start, line - start)) << "the recorded cksum of the installed jar";
        manifest.replace(start, line - start, "<installed jar's cksum>");
        std::string timeless = without_member_times(jar);
        EXPECT_FALSE(timeless.empty()) << "lib/pde.jar cannot be walked as a ZIP archive";
        jar = timeless;
    }
    EXPECT_TRUE(wizard_tree == silent_tree) << "the wizard's tree and the unattended install's differ (the jar apart from its members' times):\n"
                                            << tree_differences(wizard_tree, silent_tree);
    printf("[ release %s ] unattended install: %zu files, the same as the wizard's: %s\n", GetParam().release,
           silent_tree.size(), wizard_tree == silent_tree ? "yes" : "no");

    std::vector<std::string> restore = argv;
    restore.push_back("/RESTORE");
    restore.push_back("/DIR=" + dir);
    test_support::command_result undone = test_support::run_command(restore);
    ASSERT_EQ(0, undone.status) << "the restore:\n" << undone.output;
    std::map<std::string, std::string> restored = tree_files(copy);
    EXPECT_TRUE(restored == original) << "the restored folder differs from the one before the install:\n"
                                      << tree_differences(original, restored) << "\nthe restore said:\n"
                                      << undone.output;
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

#ifdef CORVEXA_WINE_SETUP_EXE
// The running IDE's hold on lib/pde.jar, by a program of the test's own that
// opens it as the IDE does (read, sharing reads only): the run stops before
// its first write, says so, and Retry installs once the holder lets go; the
// folder is then what a clean install of a copy gives. The install's entry
// in Apps & features (reg query) then runs the restore, which puts the
// folder back and takes the entry away.
class HeldJar : public WizardRun {};

// Every file below `dir` and its bytes' checksum, one a line, sorted.
std::string file_sums_command(const std::string &dir, const std::string &out)
{
    return "cd " + shell_quote(dir) + " && find . -type f -exec cksum {} + | sort >" + shell_quote(out);
}

std::map<std::string, std::string> comparable(std::map<std::string, std::string> tree)
{
    for (auto it = tree.begin(); it != tree.end();)
        it = it->first.rfind(".corvexa/", 0) == 0 ? tree.erase(it) : std::next(it);
    tree["lib/pde.jar"] = without_member_times(tree["lib/pde.jar"]);
    return tree;
}

TEST_P(HeldJar, StopsBeforeTheFirstWriteRetryInstallsAndTheEntryRestores)
{
    if (!fs::exists(CORVEXA_WINE_HOLD_FILE))
        GTEST_SKIP() << "hold_file.exe is built with the Windows build's tests: bash scripts/windows.sh --test";
    std::map<std::string, std::string> original = tree_files(ide);
    // A clean install of a copy, by the command line, with the walk's libraries.
    std::string clean_root = documents.substr(0, documents.rfind('/')) + "/clean";
    std::string clean = clean_root + "/" + ide.substr(ide.rfind('/') + 1);
    ASSERT_TRUE(test_support::make_dirs(clean_root));
    ASSERT_TRUE(test_support::copy_tree(ide, clean));
    if (as_wine_user.size()) test_support::run_command({"chown", "-R", "65534:65534", root});
    test_support::command_result silent = test_support::run_command(
        wine_user({"wine", CORVEXA_WINE_SETUP_EXE, "/SILENT", "/DIR=" + windows_name(prefix, clean), "/LIBRARIES=all",
                   "/DRIVER=skip"}));
    ASSERT_EQ(0, silent.status) << silent.output;

    // The marker where the holder under Wine can see it, on drive C:.
    std::string marker = clean_root + "/let-go", sums_before = root + "/sums-before", sums_at = root + "/sums-at-failure";
    ASSERT_EQ(0, test_support::run_shell(file_sums_command(ide, sums_before)));
    int out = -1;
    int holder = test_support::start_command(
        wine_user({"wine", CORVEXA_WINE_HOLD_FILE, windows_name(prefix, ide) + "\\lib\\pde.jar",
                   windows_name(prefix, marker)}),
        false, "", &out);
    ASSERT_GT(holder, 0);
    std::string said;
    char c;
    while (said.find("held") == std::string::npos && read(out, &c, 1) == 1) said += c;
    ASSERT_NE(std::string::npos, said.find("held")) << said;

    setenv("WALK_RETRY_MARKER", marker.c_str(), 1);
    setenv("WALK_AT_FAILURE", file_sums_command(ide, sums_at).c_str(), 1);
    std::string log;
    int status = walk(log);
    unsetenv("WALK_RETRY_MARKER");
    unsetenv("WALK_AT_FAILURE");
    int holder_status = 0;
    waitpid(holder, &holder_status, 0);
    close(out);
    const char *version = getenv("CORVEXA_WINE_VERSION");
    printf("[ release %s, lib/pde.jar held, %s prefix, Windows %s ] %s", GetParam().release, getenv("WINEARCH"),
           version && *version ? version : "(Wine's default)", log.c_str());
    ASSERT_EQ(0, status) << log;
    EXPECT_NE(std::string::npos, log.find("retried=1")) << "the first run did not stop at the held jar:\n" << log;
    EXPECT_EQ(read_file(sums_before), read_file(sums_at)) << "the folder changed before the failure was shown";
    if (const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS"))
        test_support::run_shell("cp " + shell_quote(shots) + "/*.png " + shell_quote(dir) + "/ 2>/dev/null");
    EXPECT_TRUE(comparable(tree_files(ide)) == comparable(tree_files(clean)))
        << "the folder differs from a clean install:\n"
        << tree_differences(comparable(tree_files(clean)), comparable(tree_files(ide)));

    // Apps & features: the current user's entry, as reg shows it.
    const std::string list = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    test_support::command_result query = test_support::run_command(wine_user({"wine", "reg", "query", list, "/s"}));
    printf("reg query %s /s:\n%s\n", list.c_str(), query.output.c_str());
    size_t at = query.output.find("UninstallString");
    ASSERT_NE(std::string::npos, at) << query.output;
    size_t key_at = query.output.rfind("\\Corvexa-", at);
    ASSERT_NE(std::string::npos, key_at) << query.output;
    std::string key = query.output.substr(key_at + 1, query.output.find_first_of("\r\n", key_at) - key_at - 1);
    size_t value_at = query.output.find("REG_SZ", at);
    ASSERT_NE(std::string::npos, value_at);
    value_at = query.output.find_first_not_of(" \t", value_at + 6);
    std::string command = query.output.substr(value_at, query.output.find_first_of("\r\n", value_at) - value_at);
    std::string shown_folder = windows_name(prefix, ide) + "/";
    std::replace(shown_folder.begin(), shown_folder.end(), '\\', '/');
    EXPECT_NE(std::string::npos, query.output.find("InstallLocation    REG_SZ    " + shown_folder))
        << "the entry names the folder " << shown_folder;
    char storage[8192];
    char *args[8];
    ASSERT_EQ(3, cli_split_command_line(command.c_str(), args, 7, storage, sizeof storage)) << command;
    EXPECT_STREQ("/RESTORE", args[1]);
    test_support::command_result undone = test_support::run_command(wine_user({"wine", args[0], args[1], args[2]}));
    printf("the entry's restore (%s):\n%s\n", command.c_str(), undone.output.c_str());
    ASSERT_EQ(0, undone.status) << undone.output;
    EXPECT_TRUE(tree_files(ide) == original) << "the restored folder differs:\n"
                                             << tree_differences(original, tree_files(ide));
    test_support::command_result gone =
        test_support::run_command(wine_user({"wine", "reg", "query", list + "\\" + key}));
    EXPECT_NE(0, gone.status) << "the entry is still there:\n" << gone.output;
}
#endif

#ifdef CORVEXA_WINE_SETUP_EXE
// Installed through the wizard, then undone with the keyboard alone from the
// folder page's Restore...: the folder as it was, its entry in Apps &
// features gone with the record.
class RestoreByKeys : public WizardRun {};

TEST_P(RestoreByKeys, KeyboardRestoreUndoesTheWizardsInstall)
{
    std::map<std::string, std::string> original = tree_files(ide);
    std::string log;
    ASSERT_EQ(0, walk(log)) << log;
    const std::string list = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    test_support::command_result query = test_support::run_command(wine_user({"wine", "reg", "query", list, "/s"}));
    ASSERT_NE(std::string::npos, query.output.find("\\Corvexa-")) << "no entry after the install:\n" << query.output;
    // The installed folder is now the documents folder the wizard starts at.
    const std::string key = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";
    for (const char *folders : {"User Shell Folders", "Shell Folders"}) {
        test_support::command_result reg = test_support::run_command(wine_user(
            {"wine", "reg", "add", key + folders, "/v", "Personal", "/t", "REG_SZ", "/d", windows_name(prefix, ide), "/f"}));
        ASSERT_EQ(0, reg.status) << reg.output;
    }
    if (as_wine_user.size()) test_support::run_command({"chown", "-R", "65534:65534", root});
    test_support::command_result run =
        test_support::run_command(wine_user({"bash", CORVEXA_RESTORE_RUN, CORVEXA_SETUP, shots}));
    printf("[ release %s, restore with the keyboard ] %s\n", GetParam().release, run.output.c_str());
    ASSERT_EQ(0, run.status) << run.output;
    EXPECT_TRUE(tree_files(ide) == original) << "the folder is not as it was:\n"
                                             << tree_differences(original, tree_files(ide));
    query = test_support::run_command(wine_user({"wine", "reg", "query", list, "/s"}));
    EXPECT_EQ(std::string::npos, query.output.find("\\Corvexa-")) << "the entry is still there:\n" << query.output;
    if (const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS"))
        test_support::run_shell("cp " + shell_quote(shots) + "/*.png " + shell_quote(dir) + "/ 2>/dev/null");
}
#endif

#ifdef CORVEXA_WINE_SETUP_EXE
// The title bar and the task bar show the executable's icon group, not the
// system's generic application icon: the window's 32x32 picture, as the
// window manager reads it, is the group's own.
class WindowIcon : public WizardRun {};

TEST_P(WindowIcon, IsTheIconGroupsPicture)
{
    test_support::command_result run =
        test_support::run_command(wine_user({"bash", CORVEXA_WINDOW_ICON_RUN, CORVEXA_SETUP, CORVEXA_WINE_ICON}));
    printf("%s", run.output.c_str());
    EXPECT_EQ(0, run.status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("picture 16x16")) << "no small icon:\n" << run.output;
}
#endif

#ifdef CORVEXA_WINE_SETUP_EXE
// A session whose window system cannot be reached (Wine without its display
// driver: CreateWindowExW makes no window) ends the program, saying so,
// instead of spinning for ever in the toolkit's wait for its window.
class NoWindow : public WizardRun {};

TEST_P(NoWindow, AWindowThatCannotBeMadeEndsTheProgram)
{
    auto start = std::chrono::steady_clock::now();
    // Bounded: a wizard that waited for ever would be stopped here.
    test_support::command_result run =
        test_support::run_command(wine_user({"timeout", "-s", "KILL", "120", "env", "-u", "DISPLAY", "-u",
                                             "WAYLAND_DISPLAY", "wine", CORVEXA_WINE_SETUP_EXE}));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(7, run.status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("The window could not be created.")) << run.output;
    EXPECT_LT(seconds, 60.0) << "it took " << seconds << " s";
}
#endif

#ifdef CORVEXA_WINE_SETUP_EXE
// The folder page's start when the documents folder cannot be used: it
// starts at "C:/" (the path menu's text is short); with a documents folder
// whose name has no short name, the list's first line is a message across
// the list, not a folder's short name; where the folder is missing, the
// list starts with C:/'s folders. Next is inactive either way.
class FolderPageStart : public WizardRun {};

TEST_P(FolderPageStart, StartsAtTheDriveAndSaysWhy)
{
    const std::string state = GetParam().documents_state;
    if (state == "traverse-only") {
        std::string parent = documents.substr(0, documents.rfind('/'));
        fs::permissions(parent, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::replace);
    } else {
        test_support::remove_tree(documents);
    }
    test_support::command_result run =
        test_support::run_command(wine_user({"bash", CORVEXA_FOLDER_PAGE_RUN, CORVEXA_SETUP, shots}));
    if (state == "traverse-only") {
        std::string parent = documents.substr(0, documents.rfind('/'));
        fs::permissions(parent, fs::perms::owner_all, fs::perm_options::replace);
    }
    printf("[ %s ] %s", state.c_str(), run.output.c_str());
    ASSERT_EQ(0, run.status) << run.output;
    auto value = [&](const char *key) {
        size_t at = run.output.find(std::string(key) + "=");
        return at == std::string::npos ? -1 : atoi(run.output.c_str() + at + strlen(key) + 1);
    };
    // "C:/" ends within 40 pixels of the menu's left edge at 32.
    EXPECT_GT(value("menu_text_right"), 32);
    EXPECT_LT(value("menu_text_right"), 80) << "the path menu does not show C:/:\n" << run.output;
    if (state == "traverse-only") {
        EXPECT_GT(value("first_line_right"), 300) << "no message across the list:\n" << run.output;
    } else {
        EXPECT_GT(value("first_line_right"), 32);
        EXPECT_LT(value("first_line_right"), 250) << "the list does not start with a folder:\n" << run.output;
    }
    EXPECT_EQ(0, value("next_active"));
}
#endif

#ifdef CORVEXA_WINE_SETUP_EXE
// The driver check blocks the window while it reads every INF file of the
// system (1,500 here, real ones from the shared corpus, repeated): all that
// time the window shows the driver page with its waiting message and
// inactive buttons, not the welcome page it came from. The walk stops the
// wizard at the scan's first file and pictures the window then, so the
// answer does not hang on how fast the scan is.
class DriverCheckDrawnFirst : public WizardRun {};

TEST_P(DriverCheckDrawnFirst, WaitingMessageShowsWhileTheScanRuns)
{
    std::vector<fs::path> corpus;
    std::error_code error;
    for (const auto &e : fs::directory_iterator(CORVEXA_INF_CORPUS, error)) {
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (e.is_regular_file() && ext == ".inf")
            corpus.push_back(e.path());
    }
    if (corpus.empty()) {
        if (getenv("CI"))
            FAIL() << "INF corpus not found at " << CORVEXA_INF_CORPUS;
        GTEST_SKIP() << "INF corpus not found at " << CORVEXA_INF_CORPUS << " (it lives beside the clone, not in it)";
    }
    const std::string inf = prefix + "/drive_c/windows/inf";
    for (int i = 0; i < 1500; i++)
        fs::copy_file(corpus[(size_t)i % corpus.size()], inf + "/store" + std::to_string(i) + ".inf", error);
    if (as_wine_user.size())
        test_support::run_command({"chown", "-R", "65534:65534", inf});
    test_support::command_result run =
        test_support::run_command(wine_user({"bash", CORVEXA_DRIVER_WAIT_RUN, CORVEXA_SETUP, inf, "store*.inf", shots}));
    printf("%s", run.output.c_str());
    ASSERT_EQ(0, run.status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("waiting_seen=1"))
        << "the window did not show the driver page's waiting state while the scan ran:\n" << run.output;
}
#endif

#ifdef CORVEXA_WINE_SETUP_EXE
// A removable drive without its medium (an empty card reader, a CD drive
// with no disc): a CD drive D: that cannot be read. Entered from "[All
// Drives]", it shows as an empty list, Next inactive, and the wizard goes
// on; no system dialog stops it.
class EmptyDrive : public WizardRun {};

TEST_P(EmptyDrive, ShowsAsAnEmptyList)
{
    const std::string medium = root + "/no-medium";
    fs::create_directories(medium);
    fs::permissions(medium, fs::perms::none, fs::perm_options::replace);
    std::error_code error;
    fs::remove(prefix + "/dosdevices/d:", error);
    fs::create_directory_symlink(medium, prefix + "/dosdevices/d:", error);
    ASSERT_FALSE(error) << error.message();
    std::vector<std::vector<std::string>> settings = {
        {"wine", "reg", "add", "HKLM\\Software\\Wine\\Drives", "/v", "d:", "/d", "cdrom", "/f"}};
    // The documents folder is C:\, so that the path menu holds "C:/" and
    // "[All Drives]", and the drives list C:/, D:/, Z:/.
    for (const char *folders : {"User Shell Folders", "Shell Folders"})
        settings.push_back({"wine", "reg", "add",
                            std::string("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\") + folders,
                            "/v", "Personal", "/t", "REG_SZ", "/d", "C:\\", "/f"});
    for (const auto &command : settings) {
        test_support::command_result reg = test_support::run_command(wine_user(command));
        ASSERT_EQ(0, reg.status) << reg.output;
    }
    if (as_wine_user.size())
        test_support::run_command({"chown", "-h", "65534:65534", prefix + "/dosdevices/d:"});
    test_support::command_result run =
        test_support::run_command(wine_user({"bash", CORVEXA_FOLDER_PAGE_RUN, CORVEXA_SETUP, shots, "2"}));
    fs::permissions(medium, fs::perms::owner_all, fs::perm_options::replace, error);
    printf("%s", run.output.c_str());
    ASSERT_EQ(0, run.status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("\nentered_first_line_right=0\n")) << "the list is not empty:\n"
                                                                                  << run.output;
    EXPECT_NE(std::string::npos, run.output.find("\nentered_next_active=0\n")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("entered_menu_text_right=0\n")) << "no path in the menu:\n"
                                                                                << run.output;
}
#endif

#ifndef CORVEXA_WINE_SETUP_EXE
// All six pages with Tab, Shift+Tab, Enter, Space (and Down in the folder
// list), into the sample folder, installing every library.
class KeyboardWalk : public WizardRun {};

TEST_P(KeyboardWalk, KeyboardAloneInstalls)
{
    std::map<std::string, std::string> before = tree_files(ide);
    std::map<std::string, std::string> jar_before = jar_members(ide + "/lib/pde.jar");
    std::string boards_before = read_file(ide + "/hardware/mirubo/boards.txt");
    std::string log;
    int status = walk(log, true);
    ASSERT_EQ(0, status) << "the keyboard walk (exit status of corvexa-setup after Enter on Done):\n" << log;
    check_installed(before, jar_before, boards_before);
    if (const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS"))
        test_support::run_shell("cp " + shell_quote(shots) + "/*.png " + shell_quote(dir) + "/ 2>/dev/null");
}
#endif

std::string case_name(const ::testing::TestParamInfo<release_case> &info)
{
    if (info.param.documents_state)
        return info.param.documents_state[0] == 't' ? "DocumentsWithoutShortName" : "DocumentsMissing";
    if ((unsigned char)info.param.documents[0] >= 0xd0)
        return std::string("Release") + info.param.release + "Cyrillic";
    return std::string("Release") + info.param.release;
}

INSTANTIATE_TEST_SUITE_P(Releases, WizardRun, ::testing::ValuesIn(release_cases), case_name);
INSTANTIATE_TEST_SUITE_P(NonAsciiDocuments, WizardRun, ::testing::ValuesIn(non_ascii_cases), case_name);
#ifndef CORVEXA_WINE_SETUP_EXE
// Every library ticked: the walk uses All.
INSTANTIATE_TEST_SUITE_P(Keyboard, KeyboardWalk, ::testing::Values(release_cases[2]), case_name);
#endif
#ifdef CORVEXA_WINE_SETUP_EXE
INSTANTIATE_TEST_SUITE_P(Release0022, ReadOnlyJar, ::testing::Values(release_cases[2]), case_name);
INSTANTIATE_TEST_SUITE_P(Release0022, HeldJar, ::testing::Values(release_cases[2]), case_name);
INSTANTIATE_TEST_SUITE_P(Release0018, RestoreByKeys, ::testing::Values(release_cases[0]), case_name);
INSTANTIATE_TEST_SUITE_P(Release0022, WindowIcon, ::testing::Values(release_cases[2]), case_name);
INSTANTIATE_TEST_SUITE_P(Release0022, NoWindow, ::testing::Values(release_cases[2]), case_name);
INSTANTIATE_TEST_SUITE_P(Folders, FolderPageStart, ::testing::ValuesIn(start_cases), case_name);
INSTANTIATE_TEST_SUITE_P(Release0022, DriverCheckDrawnFirst, ::testing::Values(release_cases[2]), case_name);
INSTANTIATE_TEST_SUITE_P(Release0022, EmptyDrive, ::testing::Values(release_cases[2]), case_name);
#endif

}  // namespace
