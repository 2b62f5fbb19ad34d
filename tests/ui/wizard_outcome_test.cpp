// What the wizard tells its user and the way back, in the real window under
// Xvfb: the folder page's status line for each kind of folder, the finished
// page's lines with the run's log and the folder's entry in the list of
// installed programs, a reinstall's library page, the restore walked with
// the keyboard alone, and a jar held by another program, found before the
// first write, with Retry after it lets go.
//
// Each case runs in a process of its own (the window is built once).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_Wizard.H>
#include <FL/x.H>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "driver/driver.h"
#include "install/install.h"
#include "install/run.h"
#include "payload/payload.h"
#include "platform/platform.h"
#include "tools/sample_ide.h"
#include "ui/ui.h"

#include "tests/support/test_support.h"

namespace {

using test_support::pump_until;
using test_support::read_file;
using test_support::write_file;

struct scratch {
    std::string root, home, docs;
    ~scratch()
    {
        if (!root.empty())
            test_support::remove_tree(root);
    }
    // A home whose documents folder is `docs_below` (below the home).
    bool make(const std::string &docs_below)
    {
        root = test_support::make_scratch_dir("outcome");
        if (root.empty())
            return false;
        home = root + "/home";
        docs = home + "/" + docs_below;
        if (!test_support::make_dirs(docs))
            return false;
        std::string config = home + "/.config";
        test_support::make_dirs(config);
        write_file(config + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/" + docs_below + "\"\n");
        test_support::use_scratch_home(root, home, config);
        return true;
    }
};

bool ide(const std::string &dir, const char *release)
{
    if (make_sample_ide(dir.c_str(), release) != 0) {
        ADD_FAILURE() << "make_sample_ide: " << sample_ide_error();
        return false;
    }
    return true;
}

const char *const chosen_before[] = {"OneWire", "TinyGPS"};
int chosen_earlier(const char *name, void *)
{
    for (const char *c : chosen_before)
        if (strcmp(c, name) == 0)
            return 1;
    return 0;
}

// An install made earlier (by the command line, say) with two libraries.
bool install_earlier(const std::string &folder)
{
    install_run run;
    int result = install_run_begin(&run, folder.c_str(), chosen_earlier, nullptr);
    if (result == 0)
        result = install_run_all(&run);
    install_run_end(&run);
    if (result != 0)
        ADD_FAILURE() << "install: " << error_text;
    return result == 0;
}

void screenshot(const char *name)
{
    const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS");
    if (!dir || !*dir)
        return;
    std::string file = std::string(dir) + "/outcome_" + name + ".png";
    test_support::run_while_pumping({"import", "-window", test_support::window_id(main_window), file});
}

void show_window()
{
    build_wizard();
    main_window->show();
    ASSERT_TRUE(pump_until([] { return main_window->visible() && fl_xid(main_window); }, 10));
    test_support::pump(0.3);
}

void key(const char *name)
{
    int status =
        test_support::run_while_pumping({"xdotool", "key", "--window", test_support::window_id(main_window), name});
    EXPECT_EQ(0, status) << name;
    test_support::pump(0.15);
}

void click(int x, int y)
{
    test_support::click_in_window(main_window, x, y);
    test_support::pump(0.2);
}

// Welcome, then the driver page once its check is over (skipped, or the
// stand-in's driver installed for an administrator), to the folder page.
void to_folder_page_by_keys()
{
    key("Return");
    ASSERT_EQ(driver_page, wizard->value());
    ASSERT_TRUE(pump_until([] { return driver_cancel_button->active(); }, 30)) << "driver check did not end";
    test_support::pump(0.3);
    key("Return");
    ASSERT_TRUE(pump_until([] { return wizard->value() == folder_page; }, 30));
}

std::map<std::string, std::string> without_own(std::map<std::string, std::string> tree)
{
    for (auto it = tree.begin(); it != tree.end();)
        it = it->first.rfind(".corvexa/", 0) == 0 ? tree.erase(it) : std::next(it);
    return tree;
}

// ---- The folder page's status line ------------------------------------------------

struct status_case {
    const char *name;
    std::function<bool(const std::string &docs)> make; // fills the documents folder
    const char *line; // what the line starts with
    bool next_active, restore_shown;
};

void PrintTo(const status_case &c, std::ostream *os)
{
    *os << c.name;
}

const status_case status_cases[] = {
    {"Recognised", [](const std::string &d) { return ide(d, "0022"); }, "Arduino IDE 0022 found.", true, false},
    {"Sketchbook",
     [](const std::string &d) {
         return test_support::write_file_making_dirs(d + "/Blink/Blink.pde", "void setup(){}\n");
     },
     "Not an Arduino IDE folder of release 0018, 0021 or 0022", false, false},
    {"OneLevelDown",
     [](const std::string &d) { return ide(d + "/arduino-0022", "0022") && test_support::make_dirs(d + "/aaa"); },
     "An Arduino IDE folder is inside: arduino-0022/", false, false},
    {"UnknownRelease",
     [](const std::string &d) {
         return ide(d, "0022") && write_file(d + "/lib/pde.jar", "not an archive of a known release\n") &&
                write_file(d + "/revisions.txt", "ARDUINO 0023 - 2011.11.08\n");
     },
     "Arduino IDE 0023 is not one this installer knows", false, false},
    {"Recorded", [](const std::string &d) { return ide(d, "0021") && install_earlier(d + "/"); },
     "Arduino IDE 0021 found. Installed here on ", true, true},
};

class FolderStatus : public ::testing::TestWithParam<status_case> {};

TEST_P(FolderStatus, SaysWhyNextIsGreyOrWhatWasFound)
{
    const status_case &c = GetParam();
    scratch s;
    ASSERT_TRUE(s.make("Documents"));
    ASSERT_TRUE(c.make(s.docs));
    show_window();
    wizard->value(folder_page);
    test_support::pump(0.3);
    ASSERT_NE(nullptr, folder_status_box->label());
    std::string line = folder_status_box->label();
    EXPECT_EQ(0u, line.find(c.line)) << line;
    EXPECT_EQ(c.next_active, (bool)folder_next_button->active()) << line;
    EXPECT_EQ(c.restore_shown, (bool)folder_restore_button->visible()) << line;
    // The whole line inside its box, at a readable size.
    fl_font(folder_status_box->labelfont(), folder_status_box->labelsize());
    EXPECT_LE(fl_width(line.c_str()), folder_status_box->w()) << line;
    EXPECT_GE(folder_status_box->labelsize(), smallest_text_size);
    if (c.restore_shown) {
        // How many files: as many as the record's lines name.
        std::string manifest = read_file(s.docs + "/.corvexa/backup/manifest.txt");
        int files = 0;
        for (const char *word : {"\ncreated ", "\nreplaced ", "\ndeleted ", "\npatched "})
            for (size_t at = manifest.find(word); at != std::string::npos; at = manifest.find(word, at + 1))
                ++files;
        EXPECT_NE(std::string::npos, line.find(" for 0021, " + std::to_string(files) + " files.")) << line;
    }
    screenshot(c.name);
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderStatus, ::testing::ValuesIn(status_cases),
                         [](const ::testing::TestParamInfo<status_case> &i) { return std::string(i.param.name); });

// ---- A reinstall, the finished page, the log and the list's entry -----------------------

TEST(Reinstall, TicksTheInstalledLibrariesAndSaysWhatWasDone)
{
    scratch s;
    ASSERT_TRUE(s.make("arduino-0022"));
    ASSERT_TRUE(ide(s.docs, "0022"));
    std::string folder = s.docs + "/";
    ASSERT_TRUE(install_earlier(folder));
    show_window();
    click(305, 336); // welcome: Next
    ASSERT_TRUE(pump_until([] { return driver_cancel_button->active(); }, 30));
    test_support::pump(0.2);
    if (driver_skip_button->visible() && driver_skip_button->active())
        click(395, 273);
    else
        click(305, 336);
    ASSERT_EQ(folder_page, wizard->value());
    click(305, 336);
    ASSERT_EQ(library_page, wizard->value());
    for (int line = 1; line <= library_list->nitems(); ++line) {
        bool earlier = chosen_earlier(library_list->text(line), nullptr);
        EXPECT_EQ(earlier, (bool)library_list->checked(line)) << library_list->text(line);
    }
    EXPECT_TRUE(library_note_box->visible());
    screenshot("reinstall_libraries");
    click(305, 336);
    ASSERT_EQ(install_page, wizard->value());
    click(305, 336); // Install
    ASSERT_TRUE(pump_until([] { return wizard->value() == finish_page; }, 240)) << install_file_box->label();
    test_support::pump(0.3);
    std::string summary =
        finish_summary_box->visible() ? finish_summary_box->label() : finish_summary_scroller->buffer()->text();
    EXPECT_NE(std::string::npos, test_support::unbroken(summary).find("Folder: " + folder)) << summary;
    EXPECT_NE(std::string::npos, summary.find("Arduino IDE release: 0022")) << summary;
    EXPECT_NE(std::string::npos, summary.find("Libraries installed: OneWire, TinyGPS")) << summary;
    EXPECT_NE(std::string::npos, summary.find("USB serial driver: ")) << summary;
    std::string next = test_support::unbroken(finish_next_box->visible() ? finish_next_box->label()
                                                                         : finish_next_scroller->buffer()->text());
    EXPECT_NE(std::string::npos, next.find("Tools > Board")) << next;
    EXPECT_NE(std::string::npos, next.find(folder + ".corvexa/install.log")) << next;
    screenshot("finished");

    // The log, in the command line's words, one line for every entry.
    std::string log = read_file(folder + ".corvexa/install.log");
    EXPECT_NE(std::string::npos, log.find("Release: 0022\n")) << log.substr(0, 400);
    EXPECT_NE(std::string::npos, log.find("Libraries: OneWire, TinyGPS\n"));
    EXPECT_NE(std::string::npos, log.find("Entry 1/" + std::to_string(payload_count) + " \""));
    EXPECT_NE(std::string::npos, log.find("Entry " + std::to_string(payload_count) + "/"));
    EXPECT_NE(std::string::npos, log.find("All " + std::to_string(payload_count) + " entries done in "));

    // The folder's entry: its command, split as the system splits it, is
    // this program's restore of exactly this folder.
    char entry_key[64], command[4096];
    cli_uninstall_key(folder.c_str(), entry_key, sizeof entry_key);
    ASSERT_TRUE(platform_uninstall_entry_read(entry_key, "UninstallString", command, sizeof command));
    char storage[8192];
    char *argv[8];
    ASSERT_EQ(3, cli_split_command_line(command, argv, 7, storage, sizeof storage)) << command;
    EXPECT_EQ(std::string("/RESTORE"), argv[1]);
    EXPECT_EQ("/DIR=" + folder, std::string(argv[2]));
    char location[4096];
    ASSERT_TRUE(platform_uninstall_entry_read(entry_key, "InstallLocation", location, sizeof location));
    EXPECT_EQ(folder, std::string(location));
}

// ---- A failure at an entry, after changes ---------------------------------------------

// Something in the way that appears while the run goes on (after its checks):
// the run stops at that entry with the entries before it installed, and the
// page offers Restore, which puts the rest of the folder back (the user's
// own file that stood in the way is kept, and named).
TEST(FailureAtAnEntry, OffersRestoreWhichPutsTheRestBack)
{
    scratch s;
    ASSERT_TRUE(s.make("arduino-0022"));
    ASSERT_TRUE(ide(s.docs, "0022"));
    std::string folder = s.docs + "/";
    auto before = test_support::tree_files(s.docs);
    int examples = -1;
    for (int i = 0; i < payload_count && examples < 0; ++i)
        if (strncmp(payload_names[i], "examples/Mirubo/", 16) == 0) examples = i;
    ASSERT_GT(examples, 10);
    ASSERT_FALSE(test_support::path_exists(folder + "examples/Mirubo")) << "the run makes this folder";
    show_window();
    click(305, 336);
    ASSERT_TRUE(pump_until([] { return driver_cancel_button->active(); }, 30));
    test_support::pump(0.2);
    if (driver_skip_button->visible() && driver_skip_button->active())
        click(395, 273);
    else
        click(305, 336);
    click(305, 336);
    click(305, 336);
    ASSERT_EQ(install_page, wizard->value());
    bool planted = false;
    auto plant = [&] {
        if (!planted && current_entry > 0 && current_entry < examples) {
            planted = write_file(folder + "examples/Mirubo", "the user's own file\n");
        }
    };
    click(305, 336);  // Install
    ASSERT_TRUE(pump_until([] { return strcmp(install_status_label->label(), "ERROR !!!") == 0 ||
                                       wizard->value() == finish_page; },
                           240, plant));
    ASSERT_TRUE(planted);
    ASSERT_STREQ("ERROR !!!", install_status_label->label());
    test_support::pump(0.3);
    std::string shown = test_support::unbroken(install_file_box->visible() ? install_file_box->label()
                                                                          : install_advice_scroller->buffer()->text());
    EXPECT_NE(std::string::npos,
              shown.find("The entries before it were installed; Restore puts the folder back as it was."))
        << shown;
    EXPECT_FALSE(install_retry_button->visible()) << "no Retry once something was changed";
    ASSERT_TRUE(install_restore_button->visible() && install_restore_button->active());
    EXPECT_EQ(install_restore_button, Fl::focus());
    screenshot("failed_at_an_entry");
    key("Return");  // Restore
    ASSERT_TRUE(pump_until([] { return wizard->value() == restore_page; }, 60));
    test_support::pump(0.2);
    std::string report = restore_report_box->visible() ? restore_report_box->label()
                                                       : restore_report_scroller->buffer()->text();
    // The user's file stands where the run had noted a folder of its own:
    // the restore names it kept (and keeps the record for it); everything
    // else is as it was.
    EXPECT_NE(std::string::npos, report.find("examples/Mirubo/")) << report;
    auto after = without_own(test_support::tree_files(s.docs));
    EXPECT_EQ("the user's own file\n", after["examples/Mirubo"]);
    after.erase("examples/Mirubo");
    EXPECT_TRUE(before == after) << "the folder is not as it was; the report:\n" << report;
}

// ---- The finished page's driver line, per system ------------------------------------

struct driver_line_case {
    const char *system; // the Windows the host stand-in is
    const char *words; // what the finished page says of the driver
};

void PrintTo(const driver_line_case &c, std::ostream *os)
{
    *os << "Windows " << c.system;
}

class DriverLine : public ::testing::TestWithParam<driver_line_case> {};

// Skipped where the page offers it; on Windows 10 and later nothing is needed.
TEST_P(DriverLine, FinishedPageSaysWhatBecameOfTheDriver)
{
    const driver_line_case &c = GetParam();
    scratch s;
    ASSERT_TRUE(s.make("arduino-0021"));
    ASSERT_TRUE(ide(s.docs, "0021"));
    setenv("CORVEXA_HOST_SYSTEM", c.system, 1);
    show_window();
    click(305, 336);
    ASSERT_TRUE(pump_until([] { return driver_cancel_button->active(); }, 30));
    test_support::pump(0.2);
    if (driver_skip_button->visible() && driver_skip_button->active())
        click(395, 273);
    else
        click(305, 336);
    ASSERT_EQ(folder_page, wizard->value());
    click(305, 336);
    click(305, 336);
    ASSERT_EQ(install_page, wizard->value());
    click(305, 336);
    ASSERT_TRUE(pump_until([] { return wizard->value() == finish_page; }, 240));
    std::string summary =
        finish_summary_box->visible() ? finish_summary_box->label() : finish_summary_scroller->buffer()->text();
    EXPECT_NE(std::string::npos, summary.find(std::string("USB serial driver: ") + c.words)) << summary;
    std::string log = read_file(s.docs + "/.corvexa/install.log");
    EXPECT_NE(std::string::npos, log.find(std::string("USB serial driver: ") + c.words)) << log;
    unsetenv("CORVEXA_HOST_SYSTEM");
}

INSTANTIATE_TEST_SUITE_P(Systems, DriverLine,
                         ::testing::Values(driver_line_case{"7-64", "skipped"},
                                           driver_line_case{"10-64", "not needed"}),
                         [](const ::testing::TestParamInfo<driver_line_case> &i) {
                             return std::string(i.param.system[0] == '7' ? "Windows7" : "Windows10");
                         });

// ---- The restore, with the keyboard alone ----------------------------------------------

// The restore walked with the keyboard; with `changed_after` a file the
// installation wrote is changed by the user first, which the restore keeps
// (and with it the record, its log and the folder's entry).
void restore_walk(bool changed_after)
{
    scratch s;
    ASSERT_TRUE(s.make("arduino-0018"));
    ASSERT_TRUE(ide(s.docs, "0018"));
    std::string folder = s.docs + "/";
    auto pristine = test_support::tree_files(s.docs);
    ASSERT_TRUE(install_earlier(folder));
    // What the wizard's own install leaves beside the record.
    ASSERT_TRUE(write_file(folder + ".corvexa/install.log", "Release: 0018\n"));
    ASSERT_EQ(0, cli_uninstall_entry_add(folder.c_str())) << error_text;
    const std::string users = "hardware/mirubo/cores/mirubo/main.cpp";
    if (changed_after) {
        ASSERT_TRUE(test_support::path_exists(folder + users)) << "the installation wrote " << users;
        ASSERT_TRUE(write_file(folder + users, "// the user's own change\n"));
    }
    char entry_key[64], command[4096];
    cli_uninstall_key(folder.c_str(), entry_key, sizeof entry_key);
    ASSERT_TRUE(platform_uninstall_entry_read(entry_key, "UninstallString", command, sizeof command));
    show_window();
    to_folder_page_by_keys();
    ASSERT_TRUE(folder_restore_button->visible());
    if (!changed_after)
        screenshot("folder_with_record");
    for (int i = 0; i < 8 && Fl::focus() != folder_restore_button; ++i)
        key("Tab");
    ASSERT_EQ(folder_restore_button, Fl::focus()) << "Tab reaches Restore...";
    key("Return");
    ASSERT_EQ(install_page, wizard->value());
    EXPECT_STREQ("Restore this folder?", install_status_label->label());
    EXPECT_FALSE(install_button->active()) << "the question is no install";
    EXPECT_EQ(install_restore_button, Fl::focus());
    if (!changed_after)
        screenshot("restore_question");
    key("Return");
    ASSERT_TRUE(pump_until([] { return wizard->value() == restore_page; }, 60));
    test_support::pump(0.2);
    std::string report = test_support::unbroken(
        restore_report_box->visible() ? restore_report_box->label() : restore_report_scroller->buffer()->text());
    screenshot(changed_after ? "restored_keeping" : "restored");
    bool entry_left = platform_uninstall_entry_read(entry_key, "UninstallString", command, sizeof command);
    if (!changed_after) {
        EXPECT_NE(std::string::npos, report.find("as it was")) << report;
        EXPECT_EQ(pristine, test_support::tree_files(s.docs)) << "the folder is as it was before the installation";
        EXPECT_FALSE(test_support::path_exists(folder + ".corvexa")) << "the log went with the record";
        EXPECT_FALSE(entry_left) << "the entry goes with the record";
    } else {
        EXPECT_NE(std::string::npos, report.find(users)) << "the kept file is named: " << report;
        EXPECT_EQ("// the user's own change\n", read_file(folder + users));
        EXPECT_TRUE(test_support::path_exists(folder + ".corvexa/backup/manifest.txt")) << "the record stays";
        EXPECT_TRUE(test_support::path_exists(folder + ".corvexa/install.log")) << "and its log";
        EXPECT_TRUE(entry_left) << "and the folder's entry";
    }
}

TEST(Restore, KeyboardWalkPutsTheFolderBackAndForgetsTheEntry)
{
    restore_walk(false);
}

TEST(Restore, KeyboardWalkKeepsAFileChangedSinceAndTheEntry)
{
    restore_walk(true);
}

// Question asked, then Back: nothing is restored, the folder page again.
TEST(Restore, BackFromTheQuestionChangesNothing)
{
    scratch s;
    ASSERT_TRUE(s.make("arduino-0022"));
    ASSERT_TRUE(ide(s.docs, "0022"));
    std::string folder = s.docs + "/";
    ASSERT_TRUE(install_earlier(folder));
    auto installed = test_support::tree_files(s.docs);
    show_window();
    to_folder_page_by_keys();
    for (int i = 0; i < 8 && Fl::focus() != folder_restore_button; ++i)
        key("Tab");
    key("Return");
    ASSERT_EQ(install_page, wizard->value());
    for (int i = 0; i < 4 && Fl::focus() != install_back_button; ++i)
        key("shift+Tab");
    ASSERT_EQ(install_back_button, Fl::focus());
    key("Return");
    EXPECT_EQ(folder_page, wizard->value());
    EXPECT_EQ(installed, test_support::tree_files(s.docs));
    EXPECT_TRUE(install_button->active()) << "the install page is itself again";
}

// ---- A jar held by another program -------------------------------------------------------

// With `reinstall`, the folder holds an earlier install's record: the run
// that stops at its checks still changed nothing, and says so (Retry, no
// Restore).
void held_jar_walk(bool reinstall)
{
    scratch s;
    ASSERT_TRUE(s.make("arduino-0022"));
    ASSERT_TRUE(ide(s.docs, "0022"));
    std::string folder = s.docs + "/";
    // What a clean install of the same folder gives (the same libraries;
    // for a reinstall, installed twice).
    std::string clean = s.root + "/clean/arduino-0022/";
    ASSERT_TRUE(ide(clean.substr(0, clean.size() - 1), "0022"));
    if (reinstall)
        ASSERT_TRUE(install_earlier(clean));
    {
        install_run run;
        ASSERT_EQ(0, install_run_begin(&run, clean.c_str(), reinstall ? chosen_earlier : nullptr, nullptr))
            << error_text;
        ASSERT_EQ(0, install_run_all(&run)) << error_text;
        install_run_end(&run);
    }
    if (reinstall)
        ASSERT_TRUE(install_earlier(folder));
    auto before = test_support::tree_files(s.docs);
    std::string marker = s.root + "/let-go";
    int out = -1;
    int holder = test_support::start_command({HOLD_FILE_EXE, folder + "lib/pde.jar", marker}, true, "", &out);
    ASSERT_GT(holder, 0);
    char said[16] = {0};
    ASSERT_GT(read(out, said, 5), 0);
    ASSERT_EQ(std::string("held\n"), std::string(said, 5));

    show_window();
    click(305, 336);
    ASSERT_TRUE(pump_until([] { return driver_cancel_button->active(); }, 30));
    test_support::pump(0.2);
    if (driver_skip_button->visible() && driver_skip_button->active())
        click(395, 273);
    else
        click(305, 336);
    click(305, 336); // folder: Next
    click(305, 336); // libraries: Next
    ASSERT_EQ(install_page, wizard->value());
    click(305, 336); // Install
    ASSERT_TRUE(pump_until([] { return strcmp(install_status_label->label(), "ERROR !!!") == 0; }, 60));
    test_support::pump(0.3);
    std::string shown =
        install_file_box->visible() ? install_file_box->label() : install_advice_scroller->buffer()->text();
    EXPECT_EQ(test_support::unbroken("Close the Arduino IDE (it holds \"lib/pde.jar\"), then press Retry.\n"
                                     "Nothing was changed."),
              test_support::unbroken(shown));
    EXPECT_EQ(0, (int)install_progress->value()) << "stopped before the first entry";
    EXPECT_EQ(before, test_support::tree_files(s.docs)) << "nothing was written";
    EXPECT_TRUE(install_retry_button->visible() && install_retry_button->active());
    EXPECT_FALSE(install_restore_button->visible());
    if (!reinstall)
        screenshot("jar_in_use");

    // The IDE closes; Retry runs the check again and installs.
    ASSERT_TRUE(write_file(marker, "go\n"));
    int status = 0;
    ASSERT_EQ(holder, waitpid(holder, &status, 0));
    close(out);
    EXPECT_EQ(install_retry_button, Fl::focus()) << "Retry has the focus";
    key("Return"); // Retry, from the keyboard
    ASSERT_TRUE(pump_until([] { return wizard->value() == finish_page; }, 240)) << install_file_box->label();
    auto want = without_own(test_support::tree_files(clean.substr(0, clean.size() - 1)));
    auto got = without_own(test_support::tree_files(s.docs));
    // The jar's members carry the time they were written: compared by members.
    EXPECT_EQ(test_support::read_zip(clean + "lib/pde.jar").members,
              test_support::read_zip(folder + "lib/pde.jar").members);
    want.erase("lib/pde.jar");
    got.erase("lib/pde.jar");
    std::string differ;
    for (auto &w : want)
        if (!got.count(w.first) || got[w.first] != w.second)
            differ += w.first + "\n";
    for (auto &g : got)
        if (!want.count(g.first))
            differ += g.first + " (more)\n";
    EXPECT_EQ("", differ) << "the folder is as a clean install leaves it";
}

TEST(InUse, HeldJarStopsBeforeTheFirstWriteAndRetryInstalls)
{
    held_jar_walk(false);
}

TEST(InUse, HeldJarOnAReinstallChangesNothingEither)
{
    held_jar_walk(true);
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
