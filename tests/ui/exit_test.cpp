// The real corvexa-setup executable under Xvfb, driven with xdotool clicks:
// however the window is left (Escape, the window manager's close request,
// Cancel, Done), on whichever page, the program ends with status 0.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// After the test framework: Xlib defines macros such as None and Bool.
#include <X11/Xlib.h>

#include "tests/support/test_support.h"

namespace {

const char title[] = "Corvexa " CORVEXA_VERSION " Installer";
// The INF files of a slow store: enough that its scan lasts far longer than
// the test takes to stop the program in the middle of it.
const int slow_store_files = 3000;

std::string slow_store_file(int n) { return "other" + std::to_string(10000 + n) + ".inf"; }
// The scan reads them in name order.
std::string last_slow_store_file() { return slow_store_file(slow_store_files - 1); }

bool fill_slow_store(const std::string &inf_dir);

using test_support::shell_quote;

// One run of the program with a home, documents folder, system store and
// temporary directory of its own.
struct session {
    std::string root, documents;
    pid_t pid = -1;
    std::string window;
    int status = -1;

    ~session()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!root.empty() && !test_support::remove_tree(root))
            fprintf(stderr, "could not remove %s\n", root.c_str());
    }

    // With `slow_store`, the system store holds many INF files (see
    // fill_slow_store).
    bool start(bool sample_ide_as_documents, bool slow_store = false)
    {
        root = test_support::make_scratch_dir("ui-exit");
        if (root.empty()) return false;
        std::string home = root + "/home";
        documents = home + "/Documents";
        mkdir(home.c_str(), 0755);
        mkdir(documents.c_str(), 0755);
        mkdir((root + "/system").c_str(), 0755);
        mkdir((root + "/temp").c_str(), 0700);
        if (slow_store && !fill_slow_store(root + "/system/inf")) return false;
        if (sample_ide_as_documents) {
            std::string make = shell_quote(MAKE_SAMPLE_IDE_EXE) + " " + shell_quote(documents) + " 0022 >/dev/null";
            if (test_support::run_shell(make) != 0) return false;
        }
        // A wizard that ends before its window appears is started again,
        // twice at most: a server starved of processor time can refuse a new
        // client ("Can't open display"). A wizard that cannot start at all
        // still fails all three times.
        for (int attempt = 0; attempt < 3; attempt++) {
            pid = fork();
            if (pid == 0) {
                test_support::use_scratch_home(root, home, home + "/.config");
                if (chdir(root.c_str()) != 0) _exit(126);
                execl(CORVEXA_SETUP_EXE, CORVEXA_SETUP_EXE, (char *)nullptr);
                _exit(127);
            }
            if (pid < 0) return false;
            for (double waited = 0; waited < 20 && running(); waited += 0.1) {
                std::string found =
                    test_support::shell_output("xdotool search --name " + shell_quote(title) + " 2>/dev/null");
                std::istringstream lines(found);
                std::getline(lines, window);
                if (!window.empty()) return true;
                usleep(100 * 1000);
            }
            if (running()) return false;  // alive, but no window in 20 s
            fprintf(stderr, "the wizard ended before its window appeared (status %d)%s\n", status,
                    attempt < 2 ? "; starting it again" : "");
        }
        return false;
    }

    void click(int x, int y)
    {
        std::string command = "xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                              std::to_string(y) + " click 1";
        if (test_support::run_shell(command) != 0) ADD_FAILURE() << "xdotool failed: " << command;
    }

    // Waits until the window shows `page` (or, with `change`, anything but
    // it); returns what it shows then. A loaded machine may take a while.
    std::string wait_for(const std::string &page, double seconds, bool change = false)
    {
        std::string shown;
        for (double waited = 0;; waited += 0.1) {
            shown = page_shown();
            if ((shown == page) != change || waited >= seconds) return shown;
            usleep(100 * 1000);
        }
    }

    // With no window manager the key goes to the window under the pointer.
    void escape()
    {
        std::string command = "xdotool mousemove --window " + window + " 250 30 key Escape";
        if (test_support::run_shell(command) != 0) ADD_FAILURE() << "xdotool failed: " << command;
    }

    // Keys typed into the window, in turn.
    void keys(const std::string &names)
    {
        std::string command = "xdotool mousemove --window " + window + " 250 30 key --delay 150 " + names;
        if (test_support::run_shell(command) != 0) ADD_FAILURE() << "xdotool failed: " << command;
    }

    // What a window manager sends when the title bar's close box is pressed.
    void close_request()
    {
        Display *display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        Window id = (Window)strtoul(window.c_str(), nullptr, 10);
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = id;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, id, False, NoEventMask, &event);
        XFlush(display);
        XCloseDisplay(display);
    }

    // Which page the window shows, told apart by a few pixels that only
    // one page has: white boxes and lists against the grey background.
    std::string page_shown()
    {
        std::string command = "/usr/bin/import -window " + window + " -depth 8 rgb:- 2>/dev/null";
        FILE *p = popen(command.c_str(), "r");
        if (!p) return "no screenshot";
        std::vector<unsigned char> rgb(500 * 360 * 3);
        size_t got = fread(rgb.data(), 1, rgb.size(), p);
        pclose(p);
        if (got != rgb.size()) return "no screenshot";
        auto at = [&](int x, int y) { return &rgb[((size_t)y * 500 + x) * 3]; };
        auto white = [&](int x, int y) { const unsigned char *c = at(x, y); return c[0] > 245 && c[1] > 245 && c[2] > 245; };
        auto grey = [&](int x, int y) {
            const unsigned char *c = at(x, y);
            return c[0] > 150 && c[0] < 235 && abs(c[0] - c[1]) < 8 && abs(c[1] - c[2]) < 8;
        };
        if (white(490, 150) && white(300, 300)) return "welcome";
        // Right-hand parts of the lists, where no entry name reaches.
        if (white(440, 150) && white(440, 290)) return "folder";
        if (white(185, 105) && white(185, 270)) return "library";
        if (white(100, 150) && grey(490, 150) && grey(185, 270)) return "driver";
        // The install page, whatever its progress bar shows: grey on both
        // sides of the progress bar and the file box.
        if (grey(30, 200) && grey(480, 200) && grey(185, 270)) return "install";
        return "other";
    }

    bool running(void)
    {
        int st;
        if (pid > 0 && waitpid(pid, &st, WNOHANG) == pid) {
            pid = -1;
            status = st;
        }
        return pid > 0;
    }

    // Whether the button whose top left is x, y (90x26 unless given) shows
    // a black, that is active, label.
    bool button_active(int x, int y, int w = 90, int h = 26)
    {
        std::string command = "/usr/bin/import -window " + window + " png:- 2>/dev/null | convert - -crop " +
                              std::to_string(w - 12) + "x" + std::to_string(h - 8) + "+" + std::to_string(x + 6) +
                              "+" + std::to_string(y + 4) +
                              " +repage -colorspace Gray -threshold 20% -format '%[fx:round(w*h*(1-mean))]' info: "
                              "2>/dev/null";
        return atoi(test_support::shell_output(command).c_str()) > 0;
    }

    bool exited_within(double seconds)
    {
        if (pid <= 0) return true;  // already reaped, status kept
        for (double waited = 0; waited < seconds; waited += 0.05) {
            int st;
            if (waitpid(pid, &st, WNOHANG) == pid) {
                pid = -1;
                status = st;
                return true;
            }
            usleep(50 * 1000);
        }
        return false;
    }
};

// Button centres on every page's row, and the driver page's Skip.
const int left_x = 205, middle_x = 305, right_x = 435, row_y = 336;
const int skip_x = 395, skip_y = 273;

// INF files of other devices, each with a long strings section, named so
// that their order is the order of their numbers.
bool fill_slow_store(const std::string &inf_dir)
{
    if (!test_support::make_dirs(inf_dir)) return false;
    std::string strings = "[Strings]\n";
    for (int i = 0; i < 150; i++)
        strings += "Device" + std::to_string(i) + "Desc = \"Some other device, model " + std::to_string(i) + "\"\n";
    for (int n = 0; n < slow_store_files; n++) {
        std::string inf = "[Version]\nSignature=\"$Windows NT$\"\nClass=Ports\n"
                          "ClassGuid={4D36E978-E325-11CE-BFC1-08002BE10318}\nProvider=%Maker" +
                          std::to_string(n) + "%\nDriverVer=01/01/2010,1.0." + std::to_string(n) + "\n\n" + strings +
                          "Maker" + std::to_string(n) + " = \"Maker " + std::to_string(n) + "\"\n";
        if (!test_support::write_file(inf_dir + "/" + slow_store_file(n), inf)) return false;
    }
    return true;
}

// The driver page's buttons are active once its check has run (Skip when the
// driver is missing, Next when it is there), and the close box and Escape
// end the program again a moment later.
bool driver_check_done(session &s)
{
    for (double waited = 0; waited < 100 && s.running(); waited += 0.2) {
        if (s.button_active(390, 323)) {
            usleep(600 * 1000);
            return true;
        }
        usleep(200 * 1000);
    }
    return false;
}

// `failed`: the install page after a failed run (a file where a folder of
// the installation belongs), where only Cancel is left.
enum page_id { welcome, driver, folder, library, install, finish, failed };
// by_enter_on_cancel: Tab from the forward button the page has given the
// focus to, to Cancel, then Enter, which presses the focused button.
enum leave_how { by_escape, by_close_request, by_cancel, by_done, by_enter_on_cancel };

struct exit_case {
    page_id page;
    leave_how how;
    const char *what;
};

std::ostream &operator<<(std::ostream &o, const exit_case &c) { return o << c.what; }

class ProgramExit : public ::testing::TestWithParam<exit_case> {};

TEST_P(ProgramExit, StatusZero)
{
    const exit_case &c = GetParam();
    session s;
    // From the folder page on, the documents folder is itself a sample IDE,
    // so the folder page's Next is active on arrival.
    ASSERT_TRUE(s.start(c.page >= library)) << c << ": the window did not appear";
    ASSERT_EQ(s.wait_for("welcome", 10), "welcome") << c;
    if (c.page >= driver) {
        s.click(middle_x, row_y);  // Next
        ASSERT_EQ(s.wait_for("driver", 15), "driver") << c;
        ASSERT_TRUE(driver_check_done(s)) << c << ": the driver check did not end";
    }
    if (c.page >= folder) {
        // Skip when the driver is missing; Next when it is there (or when
        // Next installs it, for an administrator). Both stay inactive until
        // the driver check has run, so try again until the page changes.
        for (int i = 0; i < 10 && s.page_shown() == "driver"; ++i) {
            s.click(skip_x, skip_y);
            if (s.wait_for("driver", 2, true) != "driver") break;
            s.click(middle_x, row_y);
            s.wait_for("driver", 2, true);
        }
        ASSERT_EQ(s.wait_for("folder", 5), "folder") << c;
    }
    if (c.page >= library) {
        s.click(middle_x, row_y);
        ASSERT_EQ(s.wait_for("library", 15), "library") << c << " (is the documents folder recognised?)";
    }
    if (c.page >= install) {
        s.click(middle_x, row_y);
        ASSERT_EQ(s.wait_for("install", 15), "install") << c;
    }
    if (c.page == finish) {
        s.click(middle_x, row_y);  // Install
        ASSERT_EQ(s.wait_for("install", 90, true), "other") << c << ": the install page is still shown";
    }
    if (c.page == failed) {
        ASSERT_TRUE(test_support::make_dirs(s.documents + "/hardware/mirubo"));
        ASSERT_TRUE(test_support::write_file(s.documents + "/hardware/mirubo/cores", "not a folder\n"));
        s.click(middle_x, row_y);  // Install
        bool shown = false;
        for (double waited = 0; waited < 90 && !shown; waited += 0.2) {
            usleep(200 * 1000);
            shown = s.button_active(390, 323) && !s.button_active(260, 323);
        }
        ASSERT_TRUE(shown) << c << ": the failure was not shown";
        usleep(300 * 1000);
    }
    ASSERT_FALSE(s.exited_within(0.2)) << c << ": the program ended before it was asked to";

    switch (c.how) {
    case by_escape: s.escape(); break;
    case by_close_request: s.close_request(); break;
    case by_cancel: s.click(right_x, row_y); break;
    case by_done: s.click(right_x, row_y); break;
    case by_enter_on_cancel: s.keys("Tab Return"); break;
    }
    ASSERT_TRUE(s.exited_within(10.0)) << c << ": still running";
    ASSERT_TRUE(WIFEXITED(s.status)) << c << ": ended by signal " << (WIFSIGNALED(s.status) ? WTERMSIG(s.status) : 0);
    EXPECT_EQ(WEXITSTATUS(s.status), 0) << c;
    if (c.page == finish) {
        // The page left was the finished page, not the install page after a
        // failed run: the complete installation merged the boards.
        std::string merged = test_support::shell_output("grep -rl --include=boards.txt mirubo '" + s.documents + "'");
        EXPECT_FALSE(merged.empty()) << c << ": no merged boards.txt below the Arduino folder";
    }
}

const exit_case exit_cases[] = {
    {welcome, by_escape, "welcome page, Escape"},
    {welcome, by_close_request, "welcome page, close request"},
    {welcome, by_cancel, "welcome page, Cancel"},
    {driver, by_escape, "driver page, Escape"},
    {driver, by_close_request, "driver page, close request"},
    {driver, by_cancel, "driver page, Cancel"},
    {folder, by_close_request, "folder page, close request"},
    {folder, by_cancel, "folder page, Cancel"},
    {library, by_escape, "library page, Escape"},
    {library, by_cancel, "library page, Cancel"},
    {install, by_close_request, "install page, close request"},
    {install, by_cancel, "install page, Cancel"},
    {finish, by_done, "finished page, Done"},
    {finish, by_close_request, "finished page, close request"},
    {folder, by_escape, "folder page, Escape"},
    {library, by_close_request, "library page, close request"},
    {install, by_escape, "install page, Escape"},
    {finish, by_escape, "finished page, Escape"},
    {failed, by_escape, "install page after a failed run, Escape"},
    {failed, by_close_request, "install page after a failed run, close request"},
    {failed, by_cancel, "install page after a failed run, Cancel"},
    {welcome, by_enter_on_cancel, "welcome page, Enter with Cancel focused"},
    {install, by_enter_on_cancel, "install page, Enter with Cancel focused"},
};
INSTANTIATE_TEST_SUITE_P(Pages, ProgramExit, ::testing::ValuesIn(exit_cases));

void leave(session &s, leave_how how)
{
    if (how == by_escape)
        s.escape();
    else
        s.close_request();
}

// The IDE folder after a run, as a user would compare it: every file's
// bytes, and for the jar, which records when it was written, its members
// (and in the run's record, the jar's checksum as installed left out).
std::map<std::string, std::string> installed_tree(const std::string &documents)
{
    std::map<std::string, std::string> files = test_support::tree_files(documents);
    for (auto &f : files) {
        if (f.first == ".corvexa/install.log") {
            // The run's log, but for the folder's name (each session has its
            // own) and the time the run took (its last line).
            std::string kept, line;
            std::istringstream in(f.second);
            while (std::getline(in, line)) {
                size_t took = line.find(" entries done in ");
                if (test_support::starts_with(line, "All ") && took != std::string::npos) line.resize(took);
                for (size_t at; (at = line.find(documents)) != std::string::npos;) line.replace(at, documents.size(), "<folder>");
                kept += line + "\n";
            }
            f.second = kept;
            continue;
        }
        if (f.first == ".corvexa/backup/manifest.txt") {
            std::string kept, line;
            for (char ch : f.second) {
                line += ch;
                if (ch != '\n') continue;
                if (test_support::ends_with(line, ".jar\n")) {
                    // action, original, size, cksum, installed, path
                    size_t at = 0;
                    for (int field = 0; field < 4 && at != std::string::npos; ++field) at = line.find(' ', at + 1);
                    size_t end = at == std::string::npos ? at : line.find(' ', at + 1);
                    if (end != std::string::npos) line.replace(at + 1, end - at - 1, "(jar)");
                }
                kept += line;
                line.clear();
            }
            f.second = kept + line;
            continue;
        }
        if (!test_support::ends_with(f.first, ".jar")) continue;
        test_support::zip_contents zip = test_support::read_zip(documents + "/" + f.first);
        std::string members;
        for (const std::string &name : zip.names) members += name + "\n" + zip.members[name] + "\n";
        f.second = zip.opened && zip.problems.empty() ? members : "(unreadable jar)";
    }
    return files;
}

// From the welcome page to the install page, into the documents folder,
// which is itself a sample IDE; then Install.
void walk_to_install_and_press_it(session &s)
{
    ASSERT_EQ(s.wait_for("welcome", 10), "welcome");
    s.click(middle_x, row_y);
    ASSERT_EQ(s.wait_for("driver", 15), "driver");
    ASSERT_TRUE(driver_check_done(s));
    for (int i = 0; i < 10 && s.page_shown() == "driver"; ++i) {
        s.click(skip_x, skip_y);
        if (s.wait_for("driver", 2, true) != "driver") break;
        s.click(middle_x, row_y);
        s.wait_for("driver", 2, true);
    }
    ASSERT_EQ(s.wait_for("folder", 5), "folder");
    s.click(middle_x, row_y);
    ASSERT_EQ(s.wait_for("library", 15), "library");
    s.click(middle_x, row_y);
    ASSERT_EQ(s.wait_for("install", 15), "install");
    s.click(middle_x, row_y);  // Install
}

class LeaveDuringInstall : public ::testing::TestWithParam<leave_how> {};

// While the install run goes on, the close box and Escape do nothing (as
// Cancel is inactive): the run completes, and leaves the folder as a run
// nobody tried to stop does. On the finished page they end the program.
TEST_P(LeaveDuringInstall, RunCompletesAsANormalRun)
{
    std::map<std::string, std::string> normal;
    {
        session plain;
        ASSERT_TRUE(plain.start(true));
        walk_to_install_and_press_it(plain);
        if (HasFatalFailure()) return;
        ASSERT_EQ(plain.wait_for("install", 120, true), "other") << "the normal run did not finish";
        normal = installed_tree(plain.documents);
        plain.click(right_x, row_y);  // Done
        ASSERT_TRUE(plain.exited_within(10.0));
    }

    session s;
    ASSERT_TRUE(s.start(true));
    walk_to_install_and_press_it(s);
    if (HasFatalFailure()) return;
    // Again and again while the run goes on, as an impatient user would. The
    // last try may reach the program just after the run ended, on the
    // finished page, where it ends the program: then the folder must be a
    // whole run's, which shows the program did not end before.
    int tries = 0;
    bool ended_after_the_run = false;
    for (double waited = 0; s.page_shown() == "install" && waited < 120; waited += 0.3, tries++) {
        leave(s, GetParam());
        usleep(300 * 1000);
        if (!s.running()) {
            ended_after_the_run = true;
            break;
        }
    }
    EXPECT_GT(tries, 1) << "the run ended before it could be interrupted";
    if (!ended_after_the_run) {
        ASSERT_EQ(s.wait_for("install", 120, true), "other") << "the run did not finish";
        usleep(500 * 1000);
        ASSERT_TRUE(s.running()) << "the program ended on the finished page with no one closing it";
    }
    std::map<std::string, std::string> tree = installed_tree(s.documents);
    EXPECT_EQ(tree.size(), normal.size());
    for (const auto &f : normal) {
        auto t = tree.find(f.first);
        if (t == tree.end())
            ADD_FAILURE() << f.first << " is missing";
        else if (t->second != f.second)
            ADD_FAILURE() << f.first << " differs from a normal run's";
    }
    EXPECT_FALSE(HasFailure()) << (ended_after_the_run ? "the program ended during the install run: "
                                                       : "") << "the tree is not a normal run's";

    if (!ended_after_the_run) leave(s, GetParam());
    ASSERT_TRUE(s.exited_within(10.0)) << "the finished page did not close";
    ASSERT_TRUE(WIFEXITED(s.status));
    EXPECT_EQ(WEXITSTATUS(s.status), 0);
}

class LeaveDuringDriverScan : public ::testing::TestWithParam<leave_how> {};

// Waits up to `seconds` for an inotify event of `mask` on a file (a named
// event) on `fd`; its name, or "" when none came. The names of the events
// read with it go into `*also`. It returns as the event comes, not at the
// next look: the scan shares its files out to threads and reads thousands
// in a few milliseconds.
std::string wait_for_file_event(int fd, uint32_t mask, double seconds, std::set<std::string> *also)
{
    alignas(struct inotify_event) char buffer[64 * 1024];
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        double left = seconds - (double)(now.tv_sec - start.tv_sec) - (now.tv_nsec - start.tv_nsec) / 1e9;
        if (left <= 0) return "";
        struct pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, (int)(left * 1000) + 1) <= 0) continue;
        ssize_t n = read(fd, buffer, sizeof buffer);
        std::string first;
        for (ssize_t at = 0; n > 0 && at < n;) {
            const struct inotify_event *e = (const struct inotify_event *)(buffer + at);
            if (e->len > 0 && first.empty() && (e->mask & mask)) first = e->name;
            else if (e->len > 0) also->insert(e->name);
            at += sizeof *e + e->len;
        }
        if (!first.empty()) return first;
    }
}

// Every file name an inotify event on `fd` names, of the events queued now.
std::set<std::string> queued_file_events(int fd)
{
    std::set<std::string> names;
    alignas(struct inotify_event) char buffer[64 * 1024];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return names;
        for (ssize_t at = 0; at < n;) {
            const struct inotify_event *e = (const struct inotify_event *)(buffer + at);
            if (e->len > 0) names.insert(e->name);
            at += sizeof *e + e->len;
        }
    }
}

// While the driver page scans (the loop blocked, the events queued) the close
// box and Escape do nothing; after the scan they end the program. The scan
// is held in the middle by construction, whatever the machine's speed: the
// test sees the scan open the store's first INF file, stops the program
// there (from a thread that waits on the watch while the click is sent: the
// scan may end before the click returns), sends the events, and lets it go
// on.
TEST_P(LeaveDuringDriverScan, ScanEndsAndThePageStays)
{
    session s;
    ASSERT_TRUE(s.start(false, true)) << "the window did not appear";
    ASSERT_EQ(s.wait_for("welcome", 10), "welcome");
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, (s.root + "/system/inf").c_str(), IN_OPEN), 0);

    std::string first;
    std::set<std::string> opened;
    int stopped = -1;
    std::thread stopper([&] {
        first = wait_for_file_event(watch, IN_OPEN, 30, &opened);
        if (!first.empty()) stopped = kill(s.pid, SIGSTOP);
    });
    s.click(middle_x, row_y);  // Next: the scan starts 0.02 s later
    stopper.join();
    ASSERT_NE(first, "") << "the scan opened no INF file of the store";
    ASSERT_EQ(stopped, 0);
    int status = 0;
    ASSERT_EQ(waitpid(s.pid, &status, WUNTRACED), s.pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the program ended during the scan";
    std::set<std::string> queued = queued_file_events(watch);
    opened.insert(queued.begin(), queued.end());
    close(watch);
    EXPECT_EQ(opened.count(last_slow_store_file()), 0u)
        << "the scan had reached the last INF file when the program was stopped";
    printf("[ scan ] stopped after %zu of %d INF files\n", opened.size() + 1, slow_store_files);

    // Events that arrive while the scan blocks the loop.
    leave(s, GetParam());
    leave(s, GetParam());
    EXPECT_EQ(s.page_shown(), "driver");
    EXPECT_FALSE(s.button_active(390, 323)) << "Cancel is active during the scan";
    ASSERT_EQ(kill(s.pid, SIGCONT), 0);

    bool done = driver_check_done(s);
    ASSERT_TRUE(s.running()) << "the program ended because of an event sent during the scan";
    ASSERT_TRUE(done) << "the scan did not end";
    EXPECT_EQ(s.page_shown(), "driver");

    leave(s, GetParam());
    ASSERT_TRUE(s.exited_within(10.0)) << "the driver page did not close after the scan";
    ASSERT_TRUE(WIFEXITED(s.status));
    EXPECT_EQ(WEXITSTATUS(s.status), 0);
}

std::string how_name(const ::testing::TestParamInfo<leave_how> &info)
{
    return info.param == by_escape ? "Escape" : "CloseBox";
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveDuringInstall, ::testing::Values(by_escape, by_close_request), how_name);
INSTANTIATE_TEST_SUITE_P(Ways, LeaveDuringDriverScan, ::testing::Values(by_escape, by_close_request), how_name);

}  // namespace
