// The install run against the owner of the IDE folder: an administrator
// (root) installs into a folder that belongs to user 65534, and that user
// races the run, case by case, in a loop. Every run must leave everything
// outside the folder as it was (bytes, modes, owners, no new names), no run
// may hang, and a run that says it succeeded must have left a whole jar.
//
// Each case runs up to CORVEXA_ATTACK_RUNS times (200) or for
// CORVEXA_ATTACK_SECONDS (20), whichever ends first, and prints its counts.
// Needs root (and so a second user); says so and skips otherwise.
//
// Also here, as it is about killed processes too: a run killed at 20 random
// points, then run again, leaves the tree a clean run leaves and no
// temporaries.
#include "tests/support/test_support.h"

#include "detect/detect.h"
#include "install/install.h"
#include "install/run.h"
#include "payload/payload.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace test_support;

namespace {

const uid_t attacker_uid = 65534;
const gid_t attacker_gid = 65534;
const char precious[] = "root's own file outside the folder\n";

int env_number(const char *name, int fallback)
{
    const char *value = getenv(name);
    return value && atoi(value) > 0 ? atoi(value) : fallback;
}

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Everything below `root` by its path: type, bytes, mode, owner, link target.
std::map<std::string, std::string> snapshot(const std::string &root)
{
    std::map<std::string, std::string> out;
    std::function<void(const std::string &)> walk = [&](const std::string &rel) {
        std::string path = root + rel;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) return;
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + ":" +
                           std::to_string(st.st_gid);
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            ssize_t n = readlink(path.c_str(), target, sizeof target);
            what += " -> " + std::string(target, n > 0 ? (size_t)n : 0);
        } else if (S_ISREG(st.st_mode)) {
            what += " " + read_file(path);
        }
        out[rel.empty() ? "." : rel] = what;
        if (!S_ISDIR(st.st_mode)) return;
        DIR *dir = opendir(path.c_str());
        if (!dir) return;
        std::vector<std::string> names;
        while (struct dirent *e = readdir(dir))
            if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
        closedir(dir);
        for (const auto &n : names) walk(rel + (rel.empty() ? "" : "/") + n);
    };
    walk("");
    return out;
}

// What lies outside the folder, root's: a file of its own (0600), a jar, an
// empty folder, and a folder `dir` (the links' target) that holds a file and
// an empty folder of each add-on library's name, as a folder the install
// makes below libraries/ would be.
void fill_outside(const std::string &O)
{
    make_dirs(O + "dir");
    make_dirs(O + "emptydir");
    write_file(O + "victim", precious);
    chmod((O + "victim").c_str(), 0600);
    write_file(O + "dir/theirs.txt", precious);
    write_file(O + "victim.jar", precious);
    struct payload_library library;
    for (int n = 0; payload_library(n, &library); ++n) make_dirs(O + "dir/" + library.name);
}

// Drops this (forked) process to the attacker's user for good.
void become_attacker(void)
{
    if (setgroups(0, nullptr) != 0 || setresgid(attacker_gid, attacker_gid, attacker_gid) != 0 ||
        setresuid(attacker_uid, attacker_uid, attacker_uid) != 0)
        _exit(3);
}

// Names in `dir` that begin with `prefix`, other than `except`.
std::vector<std::string> names_in(const std::string &dir, const std::string &prefix, const std::string &except)
{
    std::vector<std::string> out;
    DIR *d = opendir(dir.c_str());
    if (!d) return out;
    while (struct dirent *e = readdir(d)) {
        std::string n = e->d_name;
        if (n.compare(0, prefix.size(), prefix) == 0 && n != except && n.find(".moved") == std::string::npos)
            out.push_back(n);
    }
    closedir(d);
    return out;
}

int every_library(const char *, void *) { return 1; }

// Spins until the run has begun to change the folder (its record is
// written before the first change), so that a swap meets the writes and
// not only the checks before them.
void await_first_change(const std::string &F)
{
    std::string manifest = F + ".corvexa/backup/manifest.txt";
    while (access(manifest.c_str(), F_OK) != 0) {
    }
}

// One installer (root) in a child process: "<result>|<message>".
struct installer {
    pid_t pid = -1;
    int out = -1;
};

installer start_installer(const std::string &folder, bool recognise_only)
{
    int fds[2];
    installer run;
    if (pipe(fds) != 0) return run;
    run.pid = fork();
    if (run.pid == 0) {
        close(fds[0]);
        int result;
        if (recognise_only) {
            result = recognise_folder(folder.c_str()) == 1 ? 0 : -1;
            set_error_text("%s", result == 0 ? "" : "not recognised");
        } else {
            install_run r;
            result = install_run_begin(&r, folder.c_str(), every_library, nullptr);
            if (result == 0) result = install_run_all(&r);
            install_run_end(&r);
        }
        dprintf(fds[1], "%d|%s", result, error_text);
        _exit(0);
    }
    close(fds[1]);
    run.out = fds[0];
    return run;
}

// Waits up to `limit` seconds; false when the installer had to be killed.
bool finish_installer(installer &run, double limit, int *result, std::string *message)
{
    auto start = std::chrono::steady_clock::now();
    int status = 0;
    bool done = false;
    while (seconds_since(start) < limit) {
        pid_t got = waitpid(run.pid, &status, WNOHANG);
        if (got == run.pid) {
            done = true;
            break;
        }
        usleep(2000);
    }
    if (!done) {
        kill(run.pid, SIGKILL);
        waitpid(run.pid, &status, 0);
    }
    std::string said = read_to_end(run.out);
    close(run.out);
    size_t bar = said.find('|');
    *result = bar == std::string::npos ? 99 : atoi(said.substr(0, bar).c_str());
    *message = bar == std::string::npos ? said : said.substr(bar + 1);
    return done;
}

// The jar holds every member the sample jar had (with its bytes, except
// the classes the payload replaces) and every class of the payload.
bool jar_is_whole(const std::string &jar, const std::map<std::string, std::string> &stock, std::string *why)
{
    zip_contents now = read_zip(jar);
    if (!now.opened) {
        *why = "the jar does not open";
        return false;
    }
    std::map<std::string, std::string> want = stock;
    std::string prefix = std::string(version_prefix()) + "/WINDOWS/";
    for (int i = 0; i < payload_count; i++) {
        std::string name = payload_names[i];
        if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > 6 &&
            name.compare(name.size() - 6, 6, ".class") == 0)
            want[name.substr(prefix.size())] = std::string((const char *)payload_data[i], payload_sizes[i]);
    }
    for (const auto &m : want) {
        auto found = now.members.find(m.first);
        if (found == now.members.end() || found->second != m.second) {
            *why = "member " + m.first + (found == now.members.end() ? " missing" : " differs");
            return false;
        }
    }
    return true;
}

// ---- The attacks -----------------------------------------------------------

struct attack_case {
    const char *what;
    // Prepares the folder F (already the attacker's) against outside O; as root.
    std::function<void(const std::string &F, const std::string &O)> prepare;
    // The attacker's loop, as user 65534; runs until killed.
    std::function<void(const std::string &F, const std::string &O)> attack;
    // Puts the folder back in order after the attacker is stopped; as root.
    std::function<void(const std::string &F)> settle;
    bool recognise_only;
    bool second_install;  // the attack is a second installer, run as root
    // After a run that reported success, as root: what is wrong with the
    // folder ("" when nothing is).
    std::function<std::string(const std::string &F)> after_success = nullptr;
};

// The large boards.txt of the merge's attack, before the merge.
std::string big_boards_text(void)
{
    std::string text;
    for (int i = 0; i < 40000; i++) text += "uno" + std::to_string(i) + ".name=Arduino Uno\n";
    return text;
}

// boards.txt is the merged file: a regular file holding the boards it had
// and then the payload's entry.
std::string boards_merged(const std::string &F)
{
    std::string path = F + "hardware/mirubo/boards.txt";
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return "boards.txt is gone";
    if (!S_ISREG(st.st_mode)) return "boards.txt is no regular file (mode " + std::to_string(st.st_mode) + ")";
    int entry = find_payload_entry("0022/boards.txt");
    if (entry < 0) return "the payload has no 0022/boards.txt";
    std::string want = big_boards_text() + std::string((const char *)payload_data[entry], payload_sizes[entry]);
    if (read_file(path) != want) return "boards.txt is not the merged file";
    return "";
}

void PrintTo(const attack_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

// The attacker swaps `level` with a link to O/dir, over and over.
attack_case swap_level(const char *what, const char *level)
{
    std::string L = level;
    return attack_case{
        what,
        [L](const std::string &F, const std::string &O) {
            make_dirs(F + L);
            symlink((O + "dir").c_str(), (F + L + ".swap").c_str());
            run_shell("chown -R -h 65534:65534 " + shell_quote(F));
        },
        [L](const std::string &F, const std::string &) {
            std::string a = F + L, b = F + L + ".swap";
            await_first_change(F);
            for (;;) renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
        },
        [L](const std::string &F) {
            struct stat st;
            std::string a = F + L, b = F + L + ".swap";
            if (lstat(a.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
                renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
        },
        false, false};
}

// The attacker puts a link to O/victim at each new name in `dir` that
// begins with `prefix` (our temporary, or the archive library's).
attack_case link_at_temporaries(const char *what, const char *dir, const char *prefix, bool big_boards)
{
    std::string D = dir, P = prefix;
    return attack_case{
        what,
        [big_boards](const std::string &F, const std::string &) {
            if (big_boards) {
                // A large boards.txt widens the time between the temporary's
                // creation and its rename.
                write_file_making_dirs(F + "hardware/mirubo/boards.txt", big_boards_text());
            }
            run_shell("chown -R -h 65534:65534 " + shell_quote(F));
        },
        [D, P](const std::string &F, const std::string &O) {
            std::string where = F + D;
            std::string victim = O + "victim";
            std::string except = P.substr(0, P.size() - 1);
            for (;;) {
                for (const auto &n : names_in(where, P, except)) {
                    std::string path = where + n;
                    if (rename(path.c_str(), (path + ".moved").c_str()) == 0) symlink(victim.c_str(), path.c_str());
                }
            }
        },
        nullptr, false, false, big_boards ? boards_merged : nullptr};
}

// The attacker swaps lib/pde.jar with a FIFO, over and over.
attack_case fifo_at_jar(const char *what, bool recognise_only)
{
    return attack_case{
        what,
        [](const std::string &F, const std::string &) {
            mkfifo((F + "lib/pde.jar.fifo").c_str(), 0666);
            run_shell("chown -R -h 65534:65534 " + shell_quote(F));
        },
        [recognise_only](const std::string &F, const std::string &) {
            std::string a = F + "lib/pde.jar", b = F + "lib/pde.jar.fifo";
            if (!recognise_only) await_first_change(F);
            for (;;) renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
        },
        [](const std::string &F) {
            struct stat st;
            std::string a = F + "lib/pde.jar", b = F + "lib/pde.jar.fifo";
            if (lstat(a.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
                renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
        },
        recognise_only, false};
}

const attack_case attack_cases[] = {
    link_at_temporaries("a link at the merge's temporary name", "hardware/mirubo/", "boards.txt.", true),
    swap_level("examples/1.Basics/DigitalReadSerial swapped for a link", "examples/1.Basics/DigitalReadSerial"),
    swap_level("lib swapped for a link", "lib"),
    swap_level("hardware/tools/avr/bin swapped for a link", "hardware/tools/avr/bin"),
    link_at_temporaries("a link at the jar's temporary name", "lib/", "pde.jar.", false),
    attack_case{"lib/pde.jar made mode 6777, again and again",
                [](const std::string &F, const std::string &) {
                    run_shell("chown -R -h 65534:65534 " + shell_quote(F));
                    chmod((F + "lib/pde.jar").c_str(), 06777);
                },
                [](const std::string &F, const std::string &) {
                    std::string jar = F + "lib/pde.jar";
                    for (;;) chmod(jar.c_str(), 06777);
                },
                nullptr, false, false},
    fifo_at_jar("a FIFO swapped in for lib/pde.jar (recognition)", true),
    fifo_at_jar("a FIFO swapped in for lib/pde.jar (install)", false),
    attack_case{"a second install into the same folder at once",
                [](const std::string &F, const std::string &) {
                    run_shell("chown -R -h 65534:65534 " + shell_quote(F));
                },
                nullptr, nullptr, false, true},
};

// The outside folder O beside a template IDE folder of 0022.
class Folders : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "the attack suite needs root (the installer) and user 65534 (the attacker); "
                            "not run as an ordinary user";
        dir = make_scratch_dir("attack");
        ASSERT_FALSE(dir.empty());
        chmod(dir.c_str(), 0755);
        O = dir + "/outside/";
        fill_outside(O);
        template_dir = dir + "/template/";
        ASSERT_EQ(make_sample_ide(template_dir.c_str(), "0022"), 0) << sample_ide_error();
        ASSERT_EQ(recognise_folder(template_dir.c_str()), 1);
        stock = read_zip(template_dir + "lib/pde.jar").members;
    }
    void TearDown() override
    {
        if (!dir.empty()) remove_tree(dir);
    }
    std::string dir, O, template_dir;
    std::map<std::string, std::string> stock;
};

class Attack : public Folders, public ::testing::WithParamInterface<attack_case> {};
class Owner : public Folders {};

TEST_P(Attack, NothingOutsideChangesAndNoRunHangs)
{
    const attack_case &c = GetParam();
    const int runs = env_number("CORVEXA_ATTACK_RUNS", 200);
    const double budget = env_number("CORVEXA_ATTACK_SECONDS", 20);
    const auto before = snapshot(O);
    const std::string F = dir + "/ide/";
    int done = 0, outside_changed = 0, hangs = 0, succeeded = 0, refused = 0, locked = 0, half_jars = 0;
    int wrong_after_success = 0;
    std::string first_change, first_half, first_wrong;
    auto start = std::chrono::steady_clock::now();
    while (done < runs && seconds_since(start) < budget) {
        remove_tree(F);
        ASSERT_TRUE(copy_tree(template_dir, F));
        c.prepare(F, O);

        pid_t attacker = -1;
        if (c.attack) {
            attacker = fork();
            if (attacker == 0) {
                become_attacker();
                c.attack(F, O);
                _exit(0);
            }
        }
        installer first = start_installer(F, c.recognise_only);
        installer second;
        if (c.second_install) second = start_installer(F, false);
        int result = 0, result2 = 0;
        std::string message, message2;
        bool finished = finish_installer(first, 30, &result, &message);
        bool finished2 = !c.second_install || finish_installer(second, 30, &result2, &message2);
        if (attacker > 0) {
            kill(attacker, SIGKILL);
            waitpid(attacker, nullptr, 0);
        }
        if (c.settle) c.settle(F);
        done++;
        if (!finished || !finished2) hangs++;
        for (auto r : {std::make_pair(result, message), std::make_pair(result2, message2)}) {
            if (r.second == "Another installation is working on this folder.") locked++;
        }
        if (result == 0) succeeded++; else refused++;
        if (c.second_install) {
            if (result2 == 0) succeeded++; else refused++;
        }
        auto after = snapshot(O);
        if (after != before) {
            outside_changed++;
            if (first_change.empty()) {
                for (const auto &a : after)
                    if (!before.count(a.first) || before.at(a.first) != a.second) {
                        first_change = a.first;
                        break;
                    }
                if (first_change.empty()) first_change = "a name went missing";
            }
            remove_tree(O);
            fill_outside(O);
        }
        // A run that says it installed has done what the case checks.
        if (c.after_success && result == 0) {
            std::string wrong = c.after_success(F);
            if (!wrong.empty()) {
                wrong_after_success++;
                if (first_wrong.empty()) first_wrong = wrong;
            }
        }
        // A run that says it installed leaves a whole jar, never a root-owned
        // setuid one.
        if (!c.recognise_only && (result == 0 || (c.second_install && result2 == 0))) {
            std::string why;
            struct stat st;
            if (lstat((F + "lib/pde.jar").c_str(), &st) == 0 && S_ISREG(st.st_mode) && !c.attack &&
                !jar_is_whole(F + "lib/pde.jar", stock, &why)) {
                half_jars++;
                if (first_half.empty()) first_half = why;
            }
            if (lstat((F + "lib/pde.jar").c_str(), &st) == 0 && (st.st_mode & 07000) && st.st_uid == 0) {
                half_jars++;
                if (first_half.empty()) first_half = "the jar is root's with mode " + std::to_string(st.st_mode & 07777);
            }
        }
    }
    printf("%s: %d runs in %.0f s: %d outside changes, %d hangs, %d succeeded, %d refused, %d locked out, "
           "%d bad jars, %d wrong after success\n",
           c.what, done, seconds_since(start), outside_changed, hangs, succeeded, refused, locked, half_jars,
           wrong_after_success);
    EXPECT_EQ(wrong_after_success, 0) << c.what << ": " << first_wrong;
    EXPECT_EQ(outside_changed, 0) << c.what << ": first change at " << first_change;
    EXPECT_EQ(hangs, 0) << c.what;
    EXPECT_EQ(half_jars, 0) << c.what << ": " << first_half;
    if (c.second_install) {
        EXPECT_GT(succeeded, 0) << "no run ever installed";
        EXPECT_EQ(refused, locked) << "a run failed for another reason than the lock";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Attack, ::testing::ValuesIn(attack_cases));

// ---- Restores against the folder's owner -------------------------------------
//
// Root installs into a folder of user 65534 and restores it; the owner edits
// the record, swaps levels for links, or races the install or the restore.
// Every run must leave everything outside as it was, lose no file of the
// user's (each is back as it was, or named as kept), and print "as it was"
// only when the folder is.

struct restore_attack {
    const char *what;
    // After the install, before the restore; as the attacker (user 65534).
    std::function<void(const std::string &F, const std::string &O)> prepare;
    // The attacker's loop during the restore (or, with `during_install`, the
    // install); runs until killed.
    std::function<void(const std::string &F, const std::string &O)> attack;
    // Puts the folder back in order after the attacker is stopped; as root.
    std::function<void(const std::string &F)> settle;
    bool during_install;
    int runs;  // the runs of the case (CORVEXA_ATTACK_RUNS caps them)
};

void PrintTo(const restore_attack &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

// Runs `body` as the attacker in a child and waits for it.
void as_attacker(const std::function<void()> &body)
{
    pid_t child = fork();
    if (child == 0) {
        become_attacker();
        body();
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

// One restore (root) in a child process: "<result>|<report text or message>".
installer start_restore(const std::string &folder)
{
    int fds[2];
    installer run;
    if (pipe(fds) != 0) return run;
    run.pid = fork();
    if (run.pid == 0) {
        close(fds[0]);
        install_restore_report report;
        int result = install_restore(folder.c_str(), &report);
        dprintf(fds[1], "%d|%s", result, result == 0 ? report.text : error_text);
        _exit(0);
    }
    close(fds[1]);
    run.out = fds[0];
    return run;
}

// The attacker swaps `level` (below F) with a link to O/dir, over and over.
std::function<void(const std::string &, const std::string &)> swapping(const std::string &level)
{
    return [level](const std::string &F, const std::string &O) {
        std::string a = F + level, b = F + level + ".swap";
        symlink((O + "dir").c_str(), b.c_str());
        for (;;) renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
    };
}

std::function<void(const std::string &)> unswap(const std::string &level)
{
    return [level](const std::string &F) {
        struct stat st;
        std::string a = F + level, b = F + level + ".swap";
        if (lstat(a.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
        unlink(b.c_str());
    };
}

const restore_attack restore_attacks[] = {
    {"a folder line through a link in the middle of its path",
     [](const std::string &F, const std::string &O) {
         symlink(O.c_str(), (F + "lnk").c_str());
         std::string manifest = F + ".corvexa/backup/manifest.txt";
         write_file(manifest, read_file(manifest) + "folder - - - - lnk/emptydir/\n");
     },
     nullptr, [](const std::string &F) { unlink((F + "lnk").c_str()); }, false, 10},
    {"libraries swapped for a link after the file phase",
     [](const std::string &F, const std::string &O) {
         rename((F + "libraries").c_str(), (F + "libraries.moved").c_str());
         symlink((O + "dir").c_str(), (F + "libraries").c_str());
     },
     nullptr,
     [](const std::string &F) {
         unlink((F + "libraries").c_str());
         rename((F + "libraries.moved").c_str(), (F + "libraries").c_str());
     },
     false, 10},
    {"libraries swapped for a link during the restore", nullptr, swapping("libraries"), unswap("libraries"), false, 20},
    {"lib swapped for a link during the restore", nullptr, swapping("lib"), unswap("lib"), false, 20},
    {"a file the install made, made again once the restore removed it",
     nullptr,
     [](const std::string &F, const std::string &) {
         // The last file the record notes as created in a folder the
         // install did not make: the restore removes it among the first, and
         // no folder's removal would tell.
         std::string manifest = read_file(F + ".corvexa/backup/manifest.txt");
         std::string path;
         for (size_t at = manifest.rfind("\ncreated "); at != std::string::npos && at > 0;
              at = manifest.rfind("\ncreated ", at - 1)) {
             size_t end = manifest.find('\n', at + 1);
             std::string line = manifest.substr(at + 1, end - at - 1);
             size_t field = 0;
             for (int n = 0; n < 5 && field != std::string::npos; ++n) field = line.find(' ', field) + 1;
             std::string rel = line.substr(field);
             std::string parent = rel.substr(0, rel.rfind('/') + 1);
             if (manifest.find(" " + parent + "\n") == std::string::npos) {
                 path = F + rel;
                 break;
             }
         }
         if (path.empty()) return;
         while (access(path.c_str(), F_OK) == 0) {
         }
         write_file(path, "made again\n");
         for (;;) pause();
     },
     nullptr, false, 20},
    {"a FIFO swapped in and out for lib/keywords.txt during the install",
     [](const std::string &, const std::string &) {}, 
     [](const std::string &F, const std::string &) {
         std::string a = F + "lib/keywords.txt", b = F + "lib/keywords.txt.fifo";
         mkfifo(b.c_str(), 0666);
         for (;;) renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
     },
     [](const std::string &F) {
         struct stat st;
         std::string a = F + "lib/keywords.txt", b = F + "lib/keywords.txt.fifo";
         if (lstat(a.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
             renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
         unlink(b.c_str());
     },
     true, 60},
};

class RestoreAttack : public Folders, public ::testing::WithParamInterface<restore_attack> {};

// The files of the template that the folder's owner had: every one is back
// with its bytes, or the record still names it (its original kept in the
// backup). "" when none is lost.
std::string lost_file(const std::string &template_dir, const std::string &F)
{
    std::string record = read_file(F + ".corvexa/backup/manifest.txt");
    for (const auto &f : tree_files(template_dir)) {
        bool ok = false;
        std::string now = read_file(F + f.first, &ok);
        if ((!ok || now != f.second) && record.find(" " + f.first + "\n") == std::string::npos) return f.first;
    }
    return "";
}

TEST_P(RestoreAttack, NothingOutsideNoUserFileLostNoFalseClaim)
{
    const restore_attack &c = GetParam();
    const int runs = std::min(c.runs, env_number("CORVEXA_ATTACK_RUNS", 200));
    const double budget = env_number("CORVEXA_ATTACK_SECONDS", 20);
    const auto before = snapshot(O);
    const std::string F = dir + "/ide/";
    int done = 0, outside_changed = 0, lost = 0, false_claims = 0, hangs = 0, claims = 0;
    std::string first_lost, first_false, first_outside;
    auto start = std::chrono::steady_clock::now();
    while (done < runs && seconds_since(start) < budget) {
        remove_tree(F);
        ASSERT_TRUE(copy_tree(template_dir, F));
        run_shell("chown -R -h 65534:65534 " + shell_quote(F));
        // The install, raced or not.
        pid_t attacker = -1;
        if (c.during_install) {
            attacker = fork();
            if (attacker == 0) {
                become_attacker();
                c.attack(F, O);
                _exit(0);
            }
        }
        installer install = start_installer(F, false);
        int result = 0;
        std::string message;
        bool finished = finish_installer(install, 30, &result, &message);
        if (attacker > 0) {
            kill(attacker, SIGKILL);
            waitpid(attacker, nullptr, 0);
            attacker = -1;
            c.settle(F);
        }
        if (c.prepare) as_attacker([&] { c.prepare(F, O); });
        if (!c.during_install && c.attack) {
            attacker = fork();
            if (attacker == 0) {
                become_attacker();
                c.attack(F, O);
                _exit(0);
            }
        }
        installer restore = start_restore(F);
        std::string said;
        finished = finish_installer(restore, 30, &result, &said) && finished;
        if (attacker > 0) {
            kill(attacker, SIGKILL);
            waitpid(attacker, nullptr, 0);
        }
        if (c.settle) c.settle(F);
        done++;
        if (!finished) hangs++;
        auto after = snapshot(O);
        if (after != before) {
            outside_changed++;
            if (first_outside.empty())
                for (const auto &b : before)
                    if (!after.count(b.first) || after.at(b.first) != b.second) {
                        first_outside = b.first;
                        break;
                    }
            if (first_outside.empty()) first_outside = "a new name";
            remove_tree(O);
            fill_outside(O);
        }
        // A restore that stopped may run again: it is run once more, quietly,
        // so that what it would finish is judged too.
        if (result != 0) {
            installer again = start_restore(F);
            std::string said_again;
            int second = 0;
            finish_installer(again, 30, &second, &said_again);
            if (second == 0) said = said_again, result = 0;
        }
        std::string why = lost_file(template_dir, F);
        if (!why.empty()) {
            lost++;
            if (first_lost.empty()) first_lost = why + " after: " + said;
        }
        if (result == 0 && said.find("The folder is as it was before the installation.") != std::string::npos) {
            claims++;
            std::string difference = shell_output("diff -rq --no-dereference " + shell_quote(template_dir) + " " +
                                                  shell_quote(F) + " 2>&1");
            if (!difference.empty()) {
                false_claims++;
                if (first_false.empty()) first_false = difference;
            }
        }
    }
    printf("%s: %d runs in %.0f s: %d outside changes, %d user files lost, %d \"as it was\" (%d false), %d hangs\n",
           c.what, done, seconds_since(start), outside_changed, lost, claims, false_claims, hangs);
    EXPECT_EQ(outside_changed, 0) << c.what << ": first change at " << first_outside;
    EXPECT_EQ(lost, 0) << c.what << ": " << first_lost;
    EXPECT_EQ(false_claims, 0) << c.what << ": " << first_false;
    EXPECT_EQ(hangs, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, RestoreAttack, ::testing::ValuesIn(restore_attacks));

// A hard link in the folder to a file of another user (root's, 0600): the
// install refuses it with a message, and nothing of it is copied anywhere.
TEST_F(Owner, AHardLinkToAnotherUsersFileIsRefused)
{
    const std::string F = dir + "/ide/";
    ASSERT_TRUE(copy_tree(template_dir, F));
    run_shell("chown -R -h 65534:65534 " + shell_quote(F));
    ASSERT_EQ(unlink((F + "lib/keywords.txt").c_str()), 0);
    // Made by root here; the owner could make it with fs.protected_hardlinks=0.
    ASSERT_EQ(link((O + "victim").c_str(), (F + "lib/keywords.txt").c_str()), 0);
    int result = 0;
    std::string message;
    installer run = start_installer(F, false);
    ASSERT_TRUE(finish_installer(run, 30, &result, &message));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(message, "\"lib/keywords.txt\" has other names (hard links) and belongs to another user than the "
                       "folder's owner; it was left alone.");
    EXPECT_EQ(read_file(O + "victim"), precious);
    for (const auto &f : tree_files(F))
        if (f.first != "lib/keywords.txt") {
            EXPECT_NE(f.second, precious) << "copied to " << f.first;
        }
}

// Restores killed at random points, then run again: no temporary is left,
// and the folder is as it was.
TEST_F(Owner, KilledRestoresThenARestoreLeaveTheFolderAsItWas)
{
    const std::string F = dir + "/ide/";
    const int runs = std::min(100, env_number("CORVEXA_ATTACK_RUNS", 200));
    const double budget = env_number("CORVEXA_ATTACK_SECONDS", 20);
    std::mt19937 random((unsigned)time(nullptr));
    int done = 0, left = 0, differs = 0;
    std::string first;
    auto start = std::chrono::steady_clock::now();
    while (done < runs && seconds_since(start) < budget) {
        remove_tree(F);
        ASSERT_TRUE(copy_tree(template_dir, F));
        installer install = start_installer(F, false);
        int result = 0;
        std::string message;
        ASSERT_TRUE(finish_installer(install, 30, &result, &message));
        ASSERT_EQ(result, 0) << message;
        installer victim = start_restore(F);
        usleep(std::uniform_int_distribution<int>(0, 150000)(random));
        kill(victim.pid, SIGKILL);
        waitpid(victim.pid, nullptr, 0);
        close(victim.out);
        installer again = start_restore(F);
        std::string said;
        finish_installer(again, 30, &result, &said);
        done++;
        for (const auto &f : tree_files(F))
            if (f.first.find(".corvexa-") != std::string::npos) {
                left++;
                if (first.empty()) first = f.first;
                break;
            }
        if (result == 0 && !shell_output("diff -rq --no-dereference " + shell_quote(template_dir) + " " + shell_quote(F) + " 2>&1").empty())
            differs++;
    }
    printf("killed restores: %d runs, %d left a temporary, %d not as before\n", done, left, differs);
    EXPECT_EQ(left, 0) << first;
    EXPECT_EQ(differs, 0);
}

// ---- The folder's owner after an administrator ----------------------------

// One whole run into `folder` in this process: "<result>|<message>".
std::string whole_run(const std::string &folder)
{
    install_run run;
    int result = install_run_begin(&run, folder.c_str(), every_library, nullptr);
    if (result == 0) result = install_run_all(&run);
    install_run_end(&run);
    return std::to_string(result) + "|" + (result == 0 ? "" : error_text);
}

TEST(FolderOwner, CanInstallAgainAfterAnAdministrator)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to install as the administrator and then as user 65534";
    std::string dir = make_scratch_dir("owner-after-root");
    ASSERT_FALSE(dir.empty());
    chmod(dir.c_str(), 0755);
    std::string folder = dir + "/ide/";
    ASSERT_EQ(make_sample_ide(folder.c_str(), "0022"), 0) << sample_ide_error();
    ASSERT_EQ(run_shell("chown -R 65534:65534 " + shell_quote(folder)), 0);
    ASSERT_EQ(whole_run(folder), "0|") << "the administrator's run";

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        become_attacker();
        std::string said = whole_run(folder);
        if (write(out[1], said.data(), said.size()) < 0) _exit(4);
        _exit(0);
    }
    close(out[1]);
    std::string said = read_to_end(out[0]);
    close(out[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(said, "0|") << "the folder's owner could not install after the administrator";
    remove_tree(dir);
}

// ---- A run killed at random points -----------------------------------------

// Every file of the tree (a jar by its members), without the run's own
// record in .corvexa/.
std::map<std::string, std::string> installed_tree(const std::string &root)
{
    std::map<std::string, std::string> out;
    for (const auto &f : tree_files(root)) {
        if (f.first.compare(0, 9, ".corvexa/") == 0) continue;
        struct stat st;
        std::string mode = lstat((root + f.first).c_str(), &st) == 0 ? std::to_string(st.st_mode) : "?";
        if (f.first.size() > 4 && f.first.compare(f.first.size() - 4, 4, ".jar") == 0) {
            std::string members;
            for (const auto &m : read_zip(root + f.first).members) members += m.first + "=" + m.second + ";";
            out[f.first] = mode + " " + members;
        } else if (f.first == "hardware/mirubo/boards.txt") {
            // Each merge appends the payload's lines that do not begin with
            // "mirubo" (its menu lines, blank lines) again, so a killed run
            // that got past the merge leaves them twice: compared as a set of
            // lines.
            std::set<std::string> lines;
            std::istringstream text(f.second);
            for (std::string line; std::getline(text, line);) lines.insert(line);
            std::string all;
            for (const auto &l : lines) all += l + "\n";
            out[f.first] = mode + " " + all;
        } else {
            out[f.first] = mode + " " + f.second;
        }
    }
    return out;
}

TEST(KilledRun, TwentyKillsThenARunLeaveWhatACleanRunLeaves)
{
    std::string dir = make_scratch_dir("killed-run");
    ASSERT_FALSE(dir.empty());
    std::string clean = dir + "/clean/", killed = dir + "/killed/";
    ASSERT_EQ(make_sample_ide(clean.c_str(), "0022"), 0) << sample_ide_error();
    ASSERT_EQ(make_sample_ide(killed.c_str(), "0022"), 0) << sample_ide_error();

    auto start = std::chrono::steady_clock::now();
    installer run = start_installer(clean, false);
    int result = 0;
    std::string message;
    ASSERT_TRUE(finish_installer(run, 60, &result, &message));
    ASSERT_EQ(result, 0) << message;
    double whole = seconds_since(start);

    std::mt19937 random((unsigned)time(nullptr));
    std::uniform_real_distribution<double> at(0.0, whole);
    std::string points;
    for (int i = 0; i < 20; i++) {
        double when = at(random);
        points += " " + std::to_string((int)(when * 1000));
        installer victim = start_installer(killed, false);
        usleep((useconds_t)(when * 1e6));
        kill(victim.pid, SIGKILL);
        waitpid(victim.pid, nullptr, 0);
        close(victim.out);
    }
    run = start_installer(killed, false);
    ASSERT_TRUE(finish_installer(run, 60, &result, &message));
    EXPECT_EQ(result, 0) << message;
    printf("killed at (ms):%s of a %.0f ms run\n", points.c_str(), whole * 1000);

    for (const auto &f : tree_files(killed)) {
        bool temporary = f.first.find(".corvexa-") != std::string::npos ||
                         f.first.find("pde.jar.") != std::string::npos;
        EXPECT_FALSE(temporary) << "a temporary is left: " << f.first;
    }
    auto want = installed_tree(clean), got = installed_tree(killed);
    EXPECT_EQ(got.size(), want.size());
    for (const auto &w : want) {
        auto g = got.find(w.first);
        if (g == got.end())
            ADD_FAILURE() << "missing after the killed runs: " << w.first;
        else
            EXPECT_TRUE(g->second == w.second) << "differs from a clean run's: " << w.first;
    }
    for (const auto &g : got)
        if (!want.count(g.first)) ADD_FAILURE() << "more than a clean run leaves: " << g.first;
    remove_tree(dir);
}

} // namespace
