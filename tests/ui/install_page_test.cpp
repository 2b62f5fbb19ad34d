// The install page in the real window: the whole wizard is built as the
// program builds it, shown under Xvfb and walked with real xdotool clicks;
// the install run then goes through the event loop with its timers, and
// the page's widgets are read back.
//
// Failures are made as a user meets them: something in the IDE folder is in
// the way or cannot be written. As root, cases for a user without
// administrator rights run in a copy of this program under user 65534.
//
// The window is built once per process, so every case after the first in a
// process runs in a fresh copy of the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/Fl_Wizard.H>
#include <FL/x.H>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "driver/driver.h"
#include "install/install.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"
#include "ui/ui.h"

#include "tests/support/advice_paragraphs.h"
#include "tests/support/test_support.h"

namespace {

enum obstacle {
    none,             // nothing in the way: the run succeeds
    file_for_cores,   // a plain file where hardware/mirubo/cores belongs
    dir_for_tool,     // a directory where hardware/tools/avr/bin/mirubo.exe belongs
    jar_not_zip,      // lib/pde.jar is not a ZIP archive
    lib_dir_locked,   // lib/ cannot be written (each replace makes a file there)
    link_for_boards,  // hardware/mirubo is a link to a folder outside the IDE folder
    link_for_jar,     // lib/pde.jar is a link to a jar outside the IDE folder
    fifo_for_tool,    // a FIFO at hardware/tools/avr/bin/mirubo.exe
    file_for_tool_dir,  // a plain file where hardware/tools/avr/bin belongs
    link_for_libraries,  // libraries/ is a link to a folder outside the IDE folder
    folder_locked,    // the IDE folder itself cannot be written (all below it can): no undo record
};

// Where the run finds the obstacle: at the entry it fails, or before the
// first write, at its start, with the same message (the bar stays at 0);
// or at its start, because the folder is no longer one it recognises.
enum found_at { at_the_entry, before_the_first_write, not_recognised };

struct page_case {
    const char *name;
    const char *release;
    int admin;
    obstacle what;
    int deep;  // the IDE folder lies so deep that the failing directory's path is 200 characters
    found_at found;
};

// With the anti-virus paragraph, the advice is longest: a tool or the jar.
const page_case page_cases[] = {
    {"Release0021Succeeds", "0021", 1, none, 0, at_the_entry},
    {"AdminCoreBlocked", "0022", 1, file_for_cores, 0, before_the_first_write},
    {"UserCoreBlocked", "0022", 0, file_for_cores, 0, before_the_first_write},
    {"AdminToolBlocked", "0018", 1, dir_for_tool, 0, before_the_first_write},
    {"AdminJarNotZip", "0022", 1, jar_not_zip, 0, not_recognised},
    // lib/ takes no new file: its files cannot be replaced, found before the first write.
    {"UserLibFolderLocked", "0021", 0, lib_dir_locked, 0, before_the_first_write},
    {"AdminBoardsFolderIsALink", "0022", 1, link_for_boards, 0, before_the_first_write},
    {"AdminJarIsALink", "0018", 1, link_for_jar, 0, before_the_first_write},
    {"AdminFifoAtATool", "0022", 1, fifo_for_tool, 0, before_the_first_write},
    {"AdminLibrariesIsALink", "0022", 1, link_for_libraries, 0, before_the_first_write},
    {"AdminDeepCoreDirectoryBlocked", "0018", 1, file_for_cores, 1, before_the_first_write},
    // 0022's own examples need more room below its folder than these deep
    // folders leave: the deep cases use the releases they fit in.
    {"UserDeepToolDirectoryBlocked", "0018", 0, file_for_tool_dir, 1, not_recognised},
    {"AdminDeepToolDirectoryBlocked", "0018", 1, file_for_tool_dir, 1, not_recognised},
    {"UserFolderNotWritableItselfInstalls", "0022", 0, folder_locked, 0, at_the_entry},
};

// The failing directory's path below the IDE folder in the deep cases.
std::string deep_directory(obstacle what)
{
    return what == file_for_cores ? "hardware/mirubo/cores/" : "hardware/tools/avr/bin/";
}

bool wizard_built = false;

using test_support::write_file;

// Runs this one test in a copy of this program, as user 65534 when
// `unprivileged`. Returns the exit status; the output goes to `output`.
int run_in_copy(bool unprivileged, std::string &output)
{
    return test_support::run_test_in_copy("install_page_test", test_support::current_test_name(), unprivileged,
                                          &output);
}

// Called after every turn of the event loop, to watch the page as it runs.
std::function<void()> watcher;

// Lets the event loop run until `done` holds or `seconds` pass.
bool pump_until(const std::function<bool()> &done, double seconds)
{
    return test_support::pump_until(done, seconds, watcher);
}

void pump_for(double seconds)
{
    pump_until([] { return false; }, seconds);
}

// A real click at window-relative x, y: xdotool sends it through the X
// server while this process keeps handling events.
bool click(int x, int y, int count = 1)
{
    bool ok = test_support::click_in_window(main_window, x, y, count, watcher);
    pump_for(0.2);
    return ok;
}

// The middle of a button of the 90x26 row at y = 323.
void press(int left_x) { click(left_x + 45, 336); }

struct scratch_home {
    std::string root, ide;

    // A home whose documents folder is the IDE folder itself, a private
    // stand-in system store and temporary directory. With `path_length`, the
    // IDE folder lies so deep that it and `below` make a path of that length.
    bool make(const char *release, size_t path_length = 0, const std::string &below = "")
    {
        root = test_support::make_scratch_dir("home");
        if (root.empty())
            return false;
        std::string home = root + "/home";
        std::string name = std::string("arduino-") + release;
        std::string deep;
        if (path_length > 0) {
            // Folders of a dozen characters or so, as people name them.
            static const char *const words[] = {"projects", "electronics", "workshop-2011", "boards",
                                                "microcontrollers", "usb-devices", "kits", "downloads"};
            size_t fixed = home.size() + 1 + name.size() + 1 + below.size();
            for (int i = 0; fixed + deep.size() < path_length; i++) {
                std::string word = words[i % 8];
                size_t left = path_length - fixed - deep.size();
                if (word.size() + 1 > left)
                    word = std::string(left - 1, 'x');
                deep += word + "/";
            }
        }
        ide = home + "/" + deep + name;
        if (make_sample_ide(ide.c_str(), release) != 0) {
            ADD_FAILURE() << "make_sample_ide: " << sample_ide_error();
            return false;
        }
        std::string config = home + "/.config";
        mkdir(config.c_str(), 0755);
        write_file(config + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/" + deep + name + "\"\n");
        test_support::use_scratch_home(root, home, config);
        return true;
    }

    ~scratch_home()
    {
        if (root.empty())
            return;
        if (!test_support::remove_tree(root))
            fprintf(stderr, "could not remove %s\n", root.c_str());
    }
};

int first_entry(const std::function<bool(const std::string &)> &match)
{
    for (int i = 0; i < payload_count; i++)
        if (match(payload_names[i]))
            return i;
    return -1;
}

void PrintTo(const page_case &c, std::ostream *os) { *os << c.name; }

// The page's picture, for a reader to look at, when CORVEXA_TEST_SCREENSHOTS names a folder.
void screenshot(const char *name)
{
    const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS");
    if (!dir || !*dir)
        return;
    std::string file = std::string(dir) + "/install_" + name + (is_admin() ? "_root" : "_uid65534") + ".png";
    test_support::run_while_pumping({"import", "-window", test_support::window_id(main_window), file});
}

// The advice as the page shows it: every word of it, inside the file box's
// area (which ends above the bottom separator at y = 312) as the toolkit
// measures the text at the size shown, no line wider than the area; or, when
// it is too long for that even at the smallest size, in the scrolling text
// area in the same place.
void expect_whole_advice_shown(const std::string &advice)
{
    int x, y, w, h;
    label_area(install_file_box, &x, &y, &w, &h);
    EXPECT_LE(install_file_box->y() + install_file_box->h(), 312) << "the box ends above the separator";
    EXPECT_GE(install_file_box->y(), install_progress->y() + install_progress->h()) << "below the progress bar";
    EXPECT_GE(install_file_box->x(), 0);
    EXPECT_LE(install_file_box->x() + install_file_box->w(), 500) << "inside the window";
    if (install_advice_scroller->visible()) {
        EXPECT_FALSE(install_file_box->visible());
        EXPECT_EQ(install_advice_scroller->y(), install_file_box->y());
        EXPECT_LE(install_advice_scroller->y() + install_advice_scroller->h(), 312);
        std::string shown = install_advice_scroller->buffer()->text();
        EXPECT_EQ(test_support::unbroken(shown), test_support::unbroken(advice)) << "the scrolling area shows:\n"
                                                                             << shown;
        return;
    }
    ASSERT_TRUE(install_file_box->visible());
    const char *label = install_file_box->label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(test_support::unbroken(label), test_support::unbroken(advice)) << "the box shows:\n" << label;
    EXPECT_GE(install_file_box->labelsize(), smallest_text_size);
    EXPECT_LE(install_file_box->labelsize(), 12);
    fl_font(install_file_box->labelfont(), install_file_box->labelsize());
    int drawn_w = w, drawn_h = 0;
    fl_measure(label, drawn_w, drawn_h, 1);
    EXPECT_LE(drawn_w, w) << "a line runs past the right edge at size " << install_file_box->labelsize() << ":\n"
                          << label;
    EXPECT_LE(drawn_h, h) << "the text runs past the bottom at size " << install_file_box->labelsize() << ":\n"
                          << label;
    EXPECT_LE(y + drawn_h, 312) << "drawn over the separator";
}

class InstallPage : public ::testing::TestWithParam<page_case> {};

TEST_P(InstallPage, RunsThroughTheWindow)
{
    const page_case &c = GetParam();
    if (c.admin != is_admin() || wizard_built) {
        if (c.admin && !is_admin())
            GTEST_SKIP() << c.name << " needs administrator rights";
        if (!c.admin && is_admin() && geteuid() != 0)
            GTEST_SKIP() << c.name << " needs a user without administrator rights";
        std::string output;
        bool unprivileged = c.admin != is_admin();
        int status = run_in_copy(unprivileged, output);
        const char *who = unprivileged ? "as user 65534" : "in a fresh process";
        EXPECT_EQ(0, status) << who << ":\n" << output;
        EXPECT_NE(std::string::npos, output.find("[  PASSED  ] 1 test")) << who << ":\n" << output;
        EXPECT_EQ(std::string::npos, output.find("SKIPPED")) << who << ":\n" << output;
        return;
    }

    scratch_home home;
    ASSERT_TRUE(c.deep ? home.make(c.release, 200, deep_directory(c.what)) : home.make(c.release));
    wizard_built = true;
    build_wizard();
    main_window->show();
    ASSERT_TRUE(pump_until([] { return main_window->visible() && fl_xid(main_window); }, 10));
    pump_for(0.3);
    ASSERT_EQ(welcome_page, wizard->value());

    press(260);  // welcome: Next
    ASSERT_EQ(driver_page, wizard->value());
    ASSERT_TRUE(pump_until([] { return driver_cancel_button->active(); }, 30)) << "driver check did not end";
    pump_for(0.1);
    if (driver_skip_button->visible() && driver_skip_button->active())
        click(395, 273);  // Skip Driver Install
    else
        press(260);
    ASSERT_EQ(folder_page, wizard->value());
    std::string arduino_folder = home.ide + "/";
    ASSERT_EQ(arduino_folder, arduino_dir) << "the documents folder is the IDE folder";
    ASSERT_TRUE(folder_next_button->active()) << "the sample folder is recognised";
    press(260);
    ASSERT_EQ(library_page, wizard->value());
    press(260);
    ASSERT_EQ(install_page, wizard->value());
    ASSERT_STREQ("Click Install to begin", install_status_label->label());
    ASSERT_TRUE(install_back_button->active() && install_button->active() && install_cancel_button->active())
        << "Ready: Back, Install and Cancel are active";

    // What the user's folder holds when Install is pressed, and what the
    // page must then say.
    std::string message;
    int failing = -1, av = 0;
    std::string rel = c.release;
    auto is_class = [&](const std::string &n) {
        return n.rfind(rel + "/WINDOWS/", 0) == 0 && n.size() > 6 && n.compare(n.size() - 6, 6, ".class") == 0;
    };
    switch (c.what) {
    case none:
        break;
    case file_for_cores:
        mkdir((home.ide + "/hardware/mirubo").c_str(), 0755);
        ASSERT_TRUE(write_file(home.ide + "/hardware/mirubo/cores", "not a directory\n"));
        message = "Unable to create directory \"" + arduino_folder + "hardware/mirubo/cores/\".";
        failing = first_entry([](const std::string &n) { return n.rfind("cores/", 0) == 0; });
        break;
    case dir_for_tool:
        ASSERT_EQ(0, mkdir((home.ide + "/hardware/tools/avr/bin/mirubo.exe").c_str(), 0755));
        message = "Unable to write file \"hardware/tools/avr/bin/mirubo.exe\".";
        failing = first_entry([](const std::string &n) { return n == "mirubo.exe"; });
        av = 1;
        break;
    case jar_not_zip:
        ASSERT_TRUE(write_file(home.ide + "/lib/pde.jar", "this is not a zip archive\n"));
        message = "Unable to open file \"lib/pde.jar\".";
        failing = first_entry(is_class);
        av = 1;
        break;
    case file_for_tool_dir:
        ASSERT_TRUE(test_support::remove_tree(home.ide + "/hardware/tools/avr/bin"));
        ASSERT_TRUE(write_file(home.ide + "/hardware/tools/avr/bin", "not a directory\n"));
        message = "Unable to create directory \"" + arduino_folder + "hardware/tools/avr/bin/\".";
        failing = first_entry([](const std::string &n) {
            for (const char *tool : {"mirubo", "volsmith"})
                if (n.rfind(tool, 0) == 0)
                    return true;
            return false;
        });
        av = 1;
        break;
    case folder_locked:
        // Every destination below it is there, src/ too.
        ASSERT_EQ(0, mkdir((home.ide + "/src").c_str(), 0755));
        ASSERT_EQ(0, chmod(home.ide.c_str(), 0555));
        break;
    case lib_dir_locked: {
        // Every file is replaced by a new one made beside it, so the first
        // file the run writes in lib/ (its keywords.txt) meets the lock.
        std::string keywords = rel + "/keywords.txt";
        failing = first_entry([&](const std::string &n) { return n == keywords; });
        ASSERT_GE(failing, 0);
        ASSERT_EQ(0, chmod((home.ide + "/lib").c_str(), 0555));
        message = "Unable to write file \"lib/keywords.txt\".";
        av = 0;
        break;
    }
    default:
        break;   // the planted links and the FIFO, below
    }

    // Links point into a folder outside the IDE folder, which must come out
    // byte-identical.
    std::string outside = home.root + "/outside";
    auto outside_files = [&] { return test_support::tree_files(outside); };
    switch (c.what) {
    case link_for_boards:
        ASSERT_TRUE(test_support::write_file_making_dirs(outside + "/boards.txt", "uno.name=theirs\n"));
        ASSERT_EQ(0, symlink(outside.c_str(), (home.ide + "/hardware/mirubo").c_str()));
        message = "\"hardware/mirubo/\" is a link; it was left alone.";
        failing = first_entry([&](const std::string &n) { return n == rel + "/boards.txt" || n.rfind("cores/", 0) == 0; });
        break;
    case link_for_jar:
        ASSERT_TRUE(test_support::make_dirs(outside));
        ASSERT_EQ(0, rename((home.ide + "/lib/pde.jar").c_str(), (outside + "/pde.jar").c_str()));
        ASSERT_EQ(0, symlink((outside + "/pde.jar").c_str(), (home.ide + "/lib/pde.jar").c_str()));
        message = "\"lib/pde.jar\" is a link; it was left alone.";
        failing = first_entry(is_class);
        av = 1;
        break;
    case link_for_libraries:
        ASSERT_TRUE(test_support::make_dirs(outside));
        ASSERT_EQ(0, rename((home.ide + "/libraries").c_str(), (outside + "/libraries").c_str()));
        ASSERT_EQ(0, symlink((outside + "/libraries").c_str(), (home.ide + "/libraries").c_str()));
        message = "\"libraries/\" is a link; it was left alone.";
        failing = first_entry([&](const std::string &n) { return n.rfind(rel + "/libraries/", 0) == 0; });
        break;
    case fifo_for_tool:
        ASSERT_EQ(0, mkfifo((home.ide + "/hardware/tools/avr/bin/mirubo.exe").c_str(), 0666));
        message = "\"hardware/tools/avr/bin/mirubo.exe\" is not a regular file or folder; it was left alone.";
        failing = first_entry([](const std::string &n) { return n == "mirubo.exe"; });
        av = 1;
        break;
    default:
        break;
    }
    std::map<std::string, std::string> outside_before = outside_files();
    if (c.found == not_recognised) {
        // The folder page accepted the folder; what changed since makes it
        // no IDE folder the run knows, and it writes nothing.
        message = "The folder \"" + arduino_folder + "\" is not (or is no longer) an Arduino folder of a release "
                  "this installer knows (" + supported_versions_text() + "); nothing was installed.";
        av = 0;
    }
    // The bar and the run stand where the run found the obstacle.
    int failing_shown = c.found == at_the_entry ? failing : 0;
    std::map<std::string, std::string> tree_before = test_support::tree_files(home.ide);

    // Install, and watch the run through the event loop.
    bool buttons_quiet = true;
    int most_progress = 0;
    std::string seen_status;
    double failing_reached = -1, failure_shown = -1;
    watcher = [&] {
        double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        if (failing >= 0 && failing_reached < 0 && current_entry >= failing) failing_reached = now;
        if (failure_shown < 0 && strcmp(install_status_label->label(), "ERROR !!!") == 0) failure_shown = now;
        if (strcmp(install_status_label->label(), "Files to be installed:") == 0 ||
            strcmp(install_status_label->label(),
                   "Files to be installed (no undo record can be kept in this folder):") == 0) {
            seen_status = install_status_label->label();
            if (install_back_button->active() || install_button->active() || install_cancel_button->active())
                buttons_quiet = false;
        }
        if (install_progress->value() > most_progress)
            most_progress = (int)install_progress->value();
    };
    press(260);
    bool ended = pump_until([&] {
        return wizard->value() == finish_page || strcmp(install_status_label->label(), "ERROR !!!") == 0;
    }, 240);
    watcher = nullptr;
    ASSERT_TRUE(ended) << "the run neither finished nor failed; progress " << install_progress->value();
    // A run without an undo record says so, once, for the whole run.
    EXPECT_EQ(c.what == folder_locked ? "Files to be installed (no undo record can be kept in this folder):"
                                      : "Files to be installed:",
              seen_status);
    EXPECT_TRUE(buttons_quiet) << "Running: no button of the page is active";
    if (c.what == folder_locked) {
        EXPECT_LE(install_status_label->x() + install_status_label->w(), 484) << "the status fits the page";
        fl_font(install_status_label->labelfont(), install_status_label->labelsize());
        EXPECT_LE(fl_width(install_status_label->label()), install_status_label->w()) << "the status fits its box";
        EXPECT_FALSE(test_support::path_exists(home.ide + "/.corvexa"));
        chmod(home.ide.c_str(), 0755);
    }

    if (c.what == none || c.what == folder_locked) {
        EXPECT_EQ(finish_page, wizard->value());
        EXPECT_EQ(payload_count, most_progress) << "the bar showed every entry done once";
        EXPECT_EQ(0.0f, install_progress->value()) << "back at 0 on the finished page";
        EXPECT_EQ(payload_count, current_entry);
        const char *last = strrchr(payload_names[payload_count - 1], '/');
        EXPECT_STREQ(last ? last + 1 : payload_names[payload_count - 1], install_file_box->label());
        pump_for(0.3);
        EXPECT_EQ(finish_page, wizard->value()) << "nothing moves on after the finished page";
        // The finished page names the log only where one was kept.
        std::string next = test_support::unbroken(finish_next_box->visible() ? finish_next_box->label()
                                                                           : finish_next_scroller->buffer()->text());
        if (c.what == folder_locked)
            EXPECT_NE(std::string::npos, next.find("No log or undo record could be kept in this folder.")) << next;
        else
            EXPECT_NE(std::string::npos, next.find(arduino_folder + ".corvexa/install.log")) << next;
        EXPECT_FALSE(Fl::has_timeout(install_step) || Fl::has_timeout(install_finish) ||
                     Fl::has_timeout(install_failed)) << "no timer left once the run is over";

        // One step by hand: a skipped entry (the driver INF) still shows its
        // name, and the step schedules exactly its successor. The run above
        // ended with its finished page; this is a second one, begun (and its
        // first entry handled) by a first step by hand.
        int inf = first_entry([](const std::string &n) { return n.size() > 4 && n.compare(n.size() - 4, 4, ".inf") == 0; });
        ASSERT_GE(inf, 0);
        install_start(nullptr, nullptr);
        Fl::remove_timeout(install_step);
        install_step(nullptr);
        // As many entries as the time its begin took is worth at the page's pace.
        ASSERT_GE(current_entry, 1) << "the second run began and handled its first entries";
        // The page pays back lateness it was owed (the begin above, or a
        // busy machine between two calls) with more than one entry; the
        // case wants one step, so it takes the first try that is owed
        // nothing: each step pays at most two periods and drops the rest.
        for (int attempt = 0; attempt < 10; attempt++) {
            Fl::remove_timeout(install_step);
            current_entry = inf;
            install_step(nullptr);
            if (current_entry == inf + 1) break;
        }
        EXPECT_STREQ(payload_names[inf], install_file_box->label()) << "a skipped entry shows its name";
        EXPECT_EQ(inf + 1, current_entry);
        EXPECT_EQ((float)(inf + 1), install_progress->value());
        EXPECT_TRUE(Fl::has_timeout(install_step));
        EXPECT_FALSE(Fl::has_timeout(install_finish) || Fl::has_timeout(install_failed));

        // The page's reset: its state as at start-up, nothing pending.
        reset_install_page();
        EXPECT_EQ(0, current_entry);
        EXPECT_FALSE(install_run_under_way());
        EXPECT_FALSE(Fl::has_timeout(install_step)) << "the reset leaves no step pending";
        EXPECT_EQ(0, av_hint);
        EXPECT_STREQ("", advice_text);
        return;
    }

    ASSERT_GE(failing, 0);
    EXPECT_EQ(outside_before, outside_files()) << "a file outside the IDE folder changed";
    if (failing_reached >= 0 && failure_shown >= 0) {
        printf("%s: the failure at %s was shown %.3f s after the entry was reached\n", c.name,
               payload_names[failing], failure_shown - failing_reached);
        EXPECT_LT(failure_shown - failing_reached, 1.0) << "the failure took too long to show";
    }
    std::string advice = message + (c.admin ? admin_paragraph : user_paragraph) + running_paragraph +
                         (av ? anti_virus_paragraph : "");
    // The page adds whether the folder changed: a run stopped at its start
    // changed nothing; one stopped at an entry installed the ones before it.
    bool changed = c.found == at_the_entry;
    std::string shown_text = advice + "\n" +
                             (changed ? "The entries before it were installed; Restore puts the folder back as it was."
                                      : "Nothing was changed.");
    if (c.deep) {
        ASSERT_EQ(200u, arduino_folder.size() + deep_directory(c.what).size()) << "the failing directory's path";
    }
    pump_for(0.3);
    EXPECT_EQ(install_page, wizard->value());
    EXPECT_STREQ("ERROR !!!", install_status_label->label());
    EXPECT_EQ(advice, std::string(advice_text));
    expect_whole_advice_shown(shown_text);
    screenshot(c.name);
    EXPECT_EQ(failing_shown, (int)install_progress->value()) << "the bar stands at the failing entry "
                                                              << payload_names[failing];
    EXPECT_EQ(failing_shown, current_entry);
    if (c.found != at_the_entry) {
        EXPECT_TRUE(tree_before == test_support::tree_files(home.ide)) << "the folder changed";
    }
    EXPECT_FALSE(install_back_button->active()) << "Failed: no Back";
    EXPECT_FALSE(install_button->active()) << "Failed: no Install";
    EXPECT_TRUE(install_cancel_button->active()) << "Failed: Cancel is active";
    // Retry only when nothing was changed; Restore only when something was.
    EXPECT_EQ(!changed, install_retry_button->visible() && install_retry_button->active()) << "Retry";
    EXPECT_EQ(changed, install_restore_button->visible() && install_restore_button->active()) << "Restore";
    if (changed) {
        // Restore, from the failure page: the entries before it are undone.
        if (c.what == lib_dir_locked) chmod((home.ide + "/lib").c_str(), 0755);
        press(40);
        ASSERT_TRUE(pump_until([] { return wizard->value() == restore_page; }, 60)) << "no restore page";
        pump_for(0.2);
        std::string report = restore_report_box->visible() ? restore_report_box->label()
                                                           : restore_report_scroller->buffer()->text();
        screenshot((std::string(c.name) + "_restored").c_str());
        EXPECT_NE(std::string::npos, report.find("as it was")) << report;
        EXPECT_TRUE(tree_before == test_support::tree_files(home.ide)) << "the folder is not as it was:\n" << report;
    }
    EXPECT_EQ(av, av_hint);
    EXPECT_FALSE(Fl::has_timeout(install_step) || Fl::has_timeout(install_finish) ||
                 Fl::has_timeout(install_failed)) << "the run stopped at the failure";
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallPage, ::testing::ValuesIn(page_cases),
                         [](const ::testing::TestParamInfo<page_case> &info) { return std::string(info.param.name); });

}  // namespace
