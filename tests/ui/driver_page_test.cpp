// The driver page in the real window under Xvfb, driven by real clicks.
//
// Each case builds the wizard in this process, shows it, and clicks its
// buttons with xdotool from a child process while the event loop runs here,
// so the page's timer, handlers and redraws all run for real. The User cases
// run a copy of this program under an unprivileged user id.
#include "driver/driver.h"
#include "install/install.h"
#include "ui/ui.h"

#include "tests/driver/driver_test_support.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/Fl_Wizard.H>
#include <FL/x.H>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace driver_test;

namespace {

const char admin_text[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to install it.\n\n\n"
    "The UNSIGNED DRIVER warning is normal.\nClick \"Continue Anyway\" to complete installation.";
const char user_text[] =
    "The USB Serial driver needs to be installed.\n\nYou must run this installer with Administrator "
    "access.  On Windows 7 or Vista, right click on this program and choose \"Run as administrator\".  "
    "On XP, right click and \"Run as...\" and select Administrator.";
const char installed_text[] = "USB Serial driver is installed.";
const char cdc_id[] = "USB\\Class_02&SubClass_02&Prot_01";

// Button centres: the row at y 323 (90x26), Skip and Update above it.
struct point {
    int x, y;
};
const point back_button = {160 + 45, 323 + 13};
const point next_button = {260 + 45, 323 + 13};
const point skip_button = {320 + 75, 260 + 13};
const point update_button = {30 + 60, 260 + 13};

const int top_left_wrapped = FL_ALIGN_TOP | FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP;   // 0x95
const int centred_wrapped = FL_ALIGN_INSIDE | FL_ALIGN_WRAP;                                  // 144

using test_support::pump;

bool pump_until(const std::function<bool()> &done, double timeout = 10)
{
    return test_support::pump_until(done, timeout);
}

// A real pointer click at a point of the window, made by xdotool while the
// event loop keeps running here.
void click(point p)
{
    ASSERT_TRUE(test_support::click_in_window(main_window, p.x, p.y)) << "xdotool failed";
    pump(0.3);
}

// Waits for a page change that a click set off (a loaded machine may be slow).
void wait_for_page(Fl_Group *page)
{
    pump_until([page] { return wizard->value() == page; });
}

std::string message(void)
{
    const char *label = driver_message_box->label();
    return label ? label : "";
}

// The box lays a failure message out in lines of its own: the same words,
// line breaks where lines end.
bool shows(const std::string &text)
{
    return test_support::unbroken(message()) == test_support::unbroken(text);
}

// Drawn at the size shown, the message lies inside the box: no line wider,
// no more lines than it holds.
void expect_message_inside_its_box(void)
{
    int x, y, w, h;
    label_area(driver_message_box, &x, &y, &w, &h);
    ASSERT_TRUE(driver_message_box->visible());
    EXPECT_FALSE(driver_message_scroller->visible());
    fl_font(driver_message_box->labelfont(), driver_message_box->labelsize());
    int drawn_w = w, drawn_h = 0;
    fl_measure(message().c_str(), drawn_w, drawn_h, 1);
    EXPECT_LE(drawn_w, w) << message();
    EXPECT_LE(drawn_h, h) << message();
    EXPECT_GE(driver_message_box->labelsize(), smallest_text_size);
}

void show_window(void)
{
    build_wizard();
    main_window->show();
    ASSERT_TRUE(pump_until([] { return main_window->shown() && main_window->visible(); }));
    pump(0.3);
    ASSERT_EQ(wizard->value(), welcome_page);
}

// From the welcome page to the driver page, until driver_check has run.
void enter_from_welcome(void)
{
    click(next_button);
    wait_for_page(driver_page);
    ASSERT_EQ(wizard->value(), driver_page);
    ASSERT_TRUE(pump_until([] { return driver_checked == 1 && driver_back_button->active(); }))
        << "the driver check did not finish; the page shows: " << message();
    pump(0.2);
}

bool shown(Fl_Widget *w)
{
    return w->visible() != 0;
}

void expect_needs_install_admin(void)
{
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_EQ(message(), admin_text);
    EXPECT_EQ((int)driver_message_box->align(), top_left_wrapped);
    EXPECT_TRUE(driver_next_button->active());
    EXPECT_TRUE(driver_back_button->active());
    EXPECT_TRUE(driver_cancel_button->active());
    EXPECT_TRUE(shown(driver_skip_button));
    EXPECT_TRUE(driver_skip_button->active());
    EXPECT_FALSE(shown(driver_update_button));
    EXPECT_EQ(Fl::focus(), driver_next_button);
    EXPECT_TRUE(driver_next_button->callback() == driver_next_install);
}

void expect_installed(bool update_active)
{
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_EQ(message(), installed_text);
    EXPECT_EQ((int)driver_message_box->align(), centred_wrapped);
    EXPECT_TRUE(driver_next_button->active());
    EXPECT_TRUE(driver_back_button->active());
    EXPECT_TRUE(driver_cancel_button->active());
    EXPECT_FALSE(shown(driver_skip_button));
    EXPECT_TRUE(shown(driver_update_button));
    EXPECT_EQ(driver_update_button->active() != 0, update_active);
    EXPECT_TRUE(driver_next_button->callback() == wizard_next);
    EXPECT_EQ(Fl::focus(), driver_next_button) << "the page gives the focus to Next";
}

bool inner_run(void)
{
    return getenv("CORVEXA_DRIVER_PAGE_INNER") != nullptr;
}

// Runs `body` as a user without administrator rights, with a store and
// temporary directory of that user's below `user_dir` and the variables
// `more_env` ("NAME=value"): as root, in a copy of this program run as user
// 65534 (which runs `body` itself); as anyone else, here, as that user.
void run_as_unprivileged_user(const scratch_store &store, const std::string &user_dir,
                              const std::function<void()> &body, const std::vector<std::string> &more_env = {})
{
    if (geteuid() != 0) {
        // HOME too, as in the copy: the folder page starts in its Documents.
        const char *home = getenv("HOME");
        std::string saved_home = home ? home : "";
        setenv("HOME", user_dir.c_str(), 1);
        setenv("CORVEXA_SYSTEM_DIR", (user_dir + "/system").c_str(), 1);
        setenv("CORVEXA_TEMP_DIR", (user_dir + "/temp").c_str(), 1);
        for (const std::string &v : more_env)
            setenv(v.substr(0, v.find('=')).c_str(), v.substr(v.find('=') + 1).c_str(), 1);
        body();
        for (const std::string &v : more_env)
            unsetenv(v.substr(0, v.find('=')).c_str());
        if (home)
            setenv("HOME", saved_home.c_str(), 1);
        else
            unsetenv("HOME");
        return;
    }
    ASSERT_EQ(test_support::run_shell("chown -R 65534:65534 " + test_support::shell_quote(user_dir)), 0);
    std::vector<std::string> env = {"CORVEXA_DRIVER_PAGE_INNER=1", "HOME=" + user_dir,
                                    "CORVEXA_SYSTEM_DIR=" + user_dir + "/system",
                                    "CORVEXA_TEMP_DIR=" + user_dir + "/temp"};
    env.insert(env.end(), more_env.begin(), more_env.end());
    test_support::command_result run = test_support::run_copy_of_this_program(
        store.root, "driver_page_tests", {"--gtest_filter=" + test_support::current_test_name()}, true, env);
    const std::string &output = run.output;
    EXPECT_TRUE(run.status == 0) << "unprivileged run failed:\n" << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace

// ---- As an administrator (root) --------------------------------------------------

class Admin : public testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "the administrator cases run as root";
    }
    scratch_store store;
};

TEST_F(Admin, MissingDriverInstallsThenShowsInstalledOnReturn)
{
    store.add_device("board", "USB\\VID_2341&PID_0043", cdc_id, 1, "0x00000000");
    show_window();
    enter_from_welcome();
    EXPECT_EQ(driver_done, 0);
    expect_needs_install_admin();

    click(next_button);   // installs
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    EXPECT_EQ(driver_done, 1);
    EXPECT_EQ(read_file(store.inf_dir() + "/oem0.inf"), fixture_inf());
    EXPECT_EQ(store.device_value("board", "driver"), "oem0.inf");

    click(back_button);   // from the folder page
    ASSERT_TRUE(pump_until([] { return message() == installed_text; }));
    expect_installed(true);

    click(update_button);
    pump_until([] { return message() != installed_text; });
    EXPECT_EQ(message(), "USB Serial driver is installed.\n\n1 devices updated");
    EXPECT_EQ((int)driver_message_box->align(), centred_wrapped);

    click(next_button);   // moves on without installing again
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    EXPECT_EQ(store_files(store), 1);
}

// Two connected boards take one accepted update: one device updated. An
// update the system refuses for connected boards is said as such.
TEST_F(Admin, UpdateCountsOneForTwoBoardsAndSaysWhenBoardsWereNotUpdated)
{
    write_file_making_dirs(store.inf_dir() + "/oem5.inf", fixture_inf());
    store.add_device("board1", "USB\\VID_2341&PID_0043", cdc_id, 1, "0x00000000");
    store.add_device("board2", "USB\\VID_2341&PID_0010", cdc_id, 1, "0x00000000");
    show_window();
    enter_from_welcome();
    expect_installed(true);

    click(update_button);
    pump_until([] { return message() != installed_text; });
    EXPECT_EQ(message(), "USB Serial driver is installed.\n\n1 devices updated");

    // The store now refuses the INF (its folder became a link).
    ASSERT_EQ(rename(store.inf_dir().c_str(), (store.inf_dir() + ".real").c_str()), 0);
    ASSERT_EQ(symlink((store.inf_dir() + ".real").c_str(), store.inf_dir().c_str()), 0);
    click(update_button);
    pump_until([] { return message().find("not updated") != std::string::npos; });
    EXPECT_EQ(message().rfind("USB Serial driver is installed.\n\n0 devices updated\n\n2 connected boards were not "
                              "updated",
                              0),
              0u)
        << message();
}

TEST_F(Admin, DriverAlreadyPresentShowsInstalledAndUpdateCounts)
{
    write_file_making_dirs(store.inf_dir() + "/oem5.inf", fixture_inf());
    store.add_device("remembered", "USB\\VID_2341&PID_0043", cdc_id, 0, "0x00000000");
    show_window();
    enter_from_welcome();
    EXPECT_EQ(driver_done, 1);
    expect_installed(true);

    click(update_button);
    pump_until([] { return message() != installed_text; });
    EXPECT_EQ(message(), "USB Serial driver is installed.\n\n1 devices updated");
    EXPECT_EQ(store.device_value("remembered", "config_flags"), "0x00000020");

    click(back_button);
    wait_for_page(welcome_page);
    EXPECT_EQ(wizard->value(), welcome_page);
    click(next_button);
    ASSERT_TRUE(pump_until([] { return message() == installed_text; }));
    expect_installed(true);
    EXPECT_EQ(store_files(store), 1);
}

TEST_F(Admin, FailedInstallShowsMessageAndNextRetries)
{
    // A link where the store's INF directory belongs, to an empty folder
    // elsewhere: the scan reads it and finds nothing, and the installation
    // refuses to put the INF through the link.
    std::string elsewhere = store.root + "/elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(store.system_dir);
    ASSERT_EQ(symlink(elsewhere.c_str(), store.inf_dir().c_str()), 0);
    show_window();
    enter_from_welcome();
    expect_needs_install_admin();

    click(next_button);
    const std::string expected = "Driver Installation Failed.\nAn error occurred while installing an INF file:\n" +
                                 store.temp_dir + "/cdc_acm_class.inf\nWindows error: 00000781 = \"The name of "
                                 "the file cannot be resolved by the system.\"";
    EXPECT_TRUE(pump_until([&] { return shows(expected); })) << "the page shows: " << message();
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_TRUE(shows(expected)) << message();
    expect_message_inside_its_box();
    EXPECT_EQ((int)driver_message_box->align(), top_left_wrapped);
    EXPECT_TRUE(driver_next_button->active());
    EXPECT_TRUE(shown(driver_skip_button));
    EXPECT_EQ(driver_done, 0);

    driver_message_box->label("");   // the retry must show the message again
    click(next_button);     // retried, fails again the same way
    EXPECT_TRUE(pump_until([&] { return shows(expected); }));
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_TRUE(shows(expected)) << message();

    EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "the INF went through the link";
    std::filesystem::remove(store.system_dir + "/inf");
    click(next_button);   // now it installs
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    EXPECT_EQ(driver_done, 1);
    EXPECT_EQ(read_file(store.inf_dir() + "/oem0.inf"), fixture_inf());
}

// A temporary directory deep down: the INF's path in the message is 200
// characters, and the message still lies inside its box, broken after '/'.
TEST_F(Admin, FailedInstallWithALongPathShowsAllOfIt)
{
    std::string deep = store.root + "/";
    const std::string tail = "temp/cdc_acm_class.inf";
    for (int i = 0; deep.size() + tail.size() < 200; i++)
        deep += std::string(std::min<size_t>(15, 200 - deep.size() - tail.size() - 1), "abcdefgh"[i % 8]) + "/";
    ASSERT_EQ(deep.size() + tail.size(), 200u);
    ASSERT_TRUE(test_support::make_dirs(deep));
    store.temp_dir = deep + "temp";
    setenv("CORVEXA_TEMP_DIR", store.temp_dir.c_str(), 1);
    // As above: the installation refuses to put the INF through a link.
    std::string elsewhere = store.root + "/elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(store.system_dir);
    ASSERT_EQ(symlink(elsewhere.c_str(), store.inf_dir().c_str()), 0);
    show_window();
    enter_from_welcome();
    expect_needs_install_admin();

    click(next_button);
    const std::string expected = "Driver Installation Failed.\nAn error occurred while installing an INF file:\n" +
                                 store.temp_dir + "/cdc_acm_class.inf\nWindows error: 00000781 = \"The name of "
                                 "the file cannot be resolved by the system.\"";
    EXPECT_TRUE(pump_until([&] { return shows(expected); })) << "the page shows: " << message();
    expect_message_inside_its_box();
    EXPECT_EQ((int)driver_message_box->align(), top_left_wrapped);
    const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS");
    if (dir && *dir)
        test_support::run_while_pumping(
            {"import", "-window", test_support::window_id(main_window), std::string(dir) + "/driver_long_path.png"});
}

TEST_F(Admin, SkipAndReturnShowsNeedsInstallWithoutNewScan)
{
    show_window();
    enter_from_welcome();
    expect_needs_install_admin();

    click(skip_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    EXPECT_EQ(driver_done, 0);
    EXPECT_EQ(store_files(store), 0);

    // Installed meanwhile by other means: the page does not scan again.
    write_file_making_dirs(store.inf_dir() + "/oem0.inf", fixture_inf());
    click(back_button);
    ASSERT_TRUE(pump_until([] { return message() == admin_text && Fl::focus() == driver_next_button; }));
    expect_needs_install_admin();

    click(back_button);
    wait_for_page(welcome_page);
    EXPECT_EQ(wizard->value(), welcome_page);
    click(next_button);
    pump_until([] { return Fl::focus() == driver_next_button; });
    expect_needs_install_admin();
    EXPECT_EQ(inf_list.entries[0].installed, 0);
}

// The page's reset forgets the check, as at start-up: the next arrival
// scans again and finds the driver installed meanwhile by other means.
TEST_F(Admin, ResetScansAgainAsAtStartUp)
{
    show_window();
    enter_from_welcome();
    expect_needs_install_admin();
    EXPECT_EQ(driver_checked, 1);

    write_file_making_dirs(store.inf_dir() + "/oem0.inf", fixture_inf());
    click(back_button);
    wait_for_page(welcome_page);
    ASSERT_TRUE(pump_until([] { return !driver_work_under_way(); }));
    reset_driver_page();
    EXPECT_EQ(driver_checked, 0);
    EXPECT_EQ(driver_done, 0);
    EXPECT_FALSE(driver_work_under_way());

    click(next_button);
    wait_for_page(driver_page);
    ASSERT_TRUE(pump_until([] { return message() == installed_text; })) << "the page shows: " << message();
    EXPECT_EQ(driver_checked, 1);
    EXPECT_EQ(driver_done, 1);
}

// From the welcome page to the driver page, until a check that could not be
// made has said so (it leaves driver_checked 0, to try again next time).
void enter_expecting_check_failure(void)
{
    click(next_button);
    wait_for_page(driver_page);
    ASSERT_EQ(wizard->value(), driver_page);
    ASSERT_TRUE(pump_until([] { return driver_back_button->active() && driver_skip_button->active(); }))
        << "the driver check did not finish; the page shows: " << message();
    pump(0.2);
}

// What the page shows when the check could not be made: the reason, Skip
// to go on, no Next and no Update Driver.
void expect_check_failed(const std::string &reason)
{
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_TRUE(shows("The USB Serial driver could not be checked.\n\n" + reason +
                      "\n\nClick \"Skip Driver Install\" to go on without it."))
        << message();
    expect_message_inside_its_box();
    EXPECT_EQ(driver_checked, 0);
    EXPECT_EQ(driver_done, 0);
    EXPECT_FALSE(driver_next_button->active());
    EXPECT_TRUE(driver_back_button->active());
    EXPECT_TRUE(driver_cancel_button->active());
    EXPECT_TRUE(shown(driver_skip_button));
    EXPECT_TRUE(driver_skip_button->active());
    EXPECT_FALSE(shown(driver_update_button));
    EXPECT_EQ(Fl::focus(), driver_skip_button);
}

// Nothing could be copied, so nothing was checked: the page says so rather
// than "USB Serial driver is installed.".
TEST_F(Admin, UnwritableTemporaryDirectorySaysTheDriverCouldNotBeChecked)
{
    ASSERT_EQ(mkdir(store.temp_dir.c_str(), 0755), 0);   // not private: refused
    show_window();
    enter_expecting_check_failure();
    const std::string reason =
        "There is no private temporary directory to extract the driver's INF file into. Access is denied.";
    expect_check_failed(reason);
    EXPECT_EQ(inf_list.count, 0);
    EXPECT_FALSE(path_exists(store.temp_copy()));

    click(next_button);   // inactive: nothing happens
    EXPECT_EQ(wizard->value(), driver_page);
    click(skip_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);

    // Made private meanwhile: the next arrival checks again, and succeeds.
    ASSERT_EQ(chmod(store.temp_dir.c_str(), 0700), 0);
    click(back_button);
    ASSERT_TRUE(pump_until([] { return driver_checked == 1 && Fl::focus() == driver_next_button; }))
        << "the page shows: " << message();
    expect_needs_install_admin();
    EXPECT_EQ(read_file(store.temp_copy()), fixture_inf());
}

// A full disk under the temporary directory, made real with a file size
// limit of 0 for this process while the check runs.
TEST_F(Admin, FullTemporaryDirectorySaysTheDriverCouldNotBeChecked)
{
    show_window();
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit none = {0, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    enter_expecting_check_failure();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    expect_check_failed("The driver's INF file could not be extracted into \"" + store.temp_dir +
                        "/\". Error after writing to file \"cdc_acm_class.inf\".");
    printf("driver page text: %s\n", message().c_str());
    EXPECT_EQ(inf_list.count, 0);
    EXPECT_FALSE(path_exists(store.inf_dir() + "/oem0.inf")) << "nothing was installed";

    click(skip_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
}

// The needs-install text with the line that says the system's list could
// not be read, and why, below its first line.
std::string with_unread_list_line(const std::string &text)
{
    const std::string first = "The USB Serial driver needs to be installed.\n";
    return first +
           "The list of the system's INF files cannot be read. The system cannot find the path specified.\n" +
           text.substr(first.size());
}

// Only the system's list could not be read: the INF counts as missing, so
// an administrator may still install it, and the page says why it could
// not look.
TEST_F(Admin, UnreadableInfListShowsNeedsInstallWithTheReasonAndNextInstalls)
{
    write_file_making_dirs(store.inf_dir(), "a file where the INF directory belongs\n");
    show_window();
    enter_expecting_check_failure();   // leaves the check to be made again
    EXPECT_TRUE(shows(with_unread_list_line(admin_text))) << message();
    expect_message_inside_its_box();
    EXPECT_EQ((int)driver_message_box->align(), top_left_wrapped);
    EXPECT_TRUE(driver_next_button->active());
    EXPECT_TRUE(driver_back_button->active());
    EXPECT_TRUE(driver_cancel_button->active());
    EXPECT_TRUE(shown(driver_skip_button));
    EXPECT_TRUE(driver_skip_button->active());
    EXPECT_FALSE(shown(driver_update_button));
    EXPECT_EQ(Fl::focus(), driver_next_button);
    EXPECT_TRUE(driver_next_button->callback() == driver_next_install);
    EXPECT_EQ(driver_done, 0);
    EXPECT_EQ(driver_checked, 0) << "nothing was checked: the next arrival looks again";

    // The list's trouble was passing: Next installs.
    std::filesystem::remove(store.inf_dir());
    click(next_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    EXPECT_EQ(driver_done, 1);
    EXPECT_EQ(read_file(store.inf_dir() + "/oem0.inf"), fixture_inf());
    click(back_button);
    ASSERT_TRUE(pump_until([] { return message() == installed_text; })) << message();
    expect_installed(true);
}

// ---- As a user without administrator rights ----------------------------------------

// Each case sets up its user's folder, then runs its body as that user (see
// run_as_unprivileged_user); the copy run as user 65534 runs the body alone.
class User : public testing::Test {};

static void missing_driver_as_user(void);
static void unreadable_inf_list_as_user(void);
static void present_driver_as_user(void);
static void signed_only_system_as_user(void);
static void ten_as_user(void);

TEST_F(User, MissingDriverTellsToRunAsAdministrator)
{
    if (inner_run())
        return missing_driver_as_user();
    scratch_store store;
    std::string user_dir = store.root + "/user";
    std::filesystem::create_directories(user_dir);
    run_as_unprivileged_user(store, user_dir, missing_driver_as_user);
    EXPECT_FALSE(path_exists(user_dir + "/system/inf"));   // nothing was installed
    EXPECT_TRUE(path_exists(user_dir + "/temp/cdc_acm_class.inf"));
}

static void missing_driver_as_user(void)
{
    ASSERT_EQ(is_admin(), 0);
    show_window();
    enter_from_welcome();
    EXPECT_EQ(message(), user_text);
    EXPECT_EQ((int)driver_message_box->align(), top_left_wrapped);
    EXPECT_FALSE(driver_next_button->active());
    EXPECT_TRUE(driver_back_button->active());
    EXPECT_TRUE(driver_cancel_button->active());
    EXPECT_TRUE(shown(driver_skip_button));
    EXPECT_TRUE(driver_skip_button->active());
    EXPECT_FALSE(shown(driver_update_button));
    EXPECT_EQ(Fl::focus(), driver_skip_button) << "the only way on has the focus";

    click(next_button);   // inactive: nothing happens
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_EQ(message(), user_text);

    click(skip_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    click(back_button);
    ASSERT_TRUE(pump_until([] { return message() == user_text && wizard->value() == driver_page; }));
    pump(0.2);
    EXPECT_FALSE(driver_next_button->active());
    EXPECT_TRUE(driver_skip_button->active());
    EXPECT_EQ(Fl::focus(), driver_skip_button) << "again on a return";
}

// The same for a user without administrator rights: the other-user text,
// with the line, and Next inactive.
TEST_F(User, UnreadableInfListTellsToRunAsAdministratorWithTheReason)
{
    if (inner_run())
        return unreadable_inf_list_as_user();
    scratch_store store;
    std::string user_dir = store.root + "/user";
    write_file_making_dirs(user_dir + "/system/inf", "a file where the INF directory belongs\n");
    run_as_unprivileged_user(store, user_dir, unreadable_inf_list_as_user);
}

static void unreadable_inf_list_as_user(void)
{
    ASSERT_EQ(is_admin(), 0);
    show_window();
    enter_expecting_check_failure();   // leaves the check to be made again
    EXPECT_TRUE(shows(with_unread_list_line(user_text))) << message();
    expect_message_inside_its_box();
    EXPECT_FALSE(driver_next_button->active());
    EXPECT_TRUE(driver_back_button->active());
    EXPECT_TRUE(driver_cancel_button->active());
    EXPECT_TRUE(driver_skip_button->active());
    EXPECT_FALSE(shown(driver_update_button));
    click(skip_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
}

TEST_F(User, PresentDriverShowsUpdateVisibleButInactive)
{
    if (inner_run())
        return present_driver_as_user();
    scratch_store store;
    std::string user_dir = store.root + "/user";
    write_file_making_dirs(user_dir + "/system/inf/oem0.inf", fixture_inf());
    run_as_unprivileged_user(store, user_dir, present_driver_as_user);
    EXPECT_EQ(read_file(user_dir + "/system/inf/oem0.inf"), fixture_inf());   // left as it was
}

static void present_driver_as_user(void)
{
    ASSERT_EQ(is_admin(), 0);
    show_window();
    enter_from_welcome();
    expect_installed(false);

    click(update_button);   // inactive: the text stays
    EXPECT_EQ(message(), installed_text);

    click(next_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
}

// A user of 64-bit Windows 8.1 is not told of XP's "Run as...".
TEST_F(User, SignedOnlySystemTellsToRunAsAdministratorItsOwnWay)
{
    if (inner_run())
        return signed_only_system_as_user();
    scratch_store store;
    std::string user_dir = store.root + "/user";
    std::filesystem::create_directories(user_dir);
    run_as_unprivileged_user(store, user_dir, signed_only_system_as_user, {"CORVEXA_HOST_SYSTEM=8.1-64"});
}

static void signed_only_system_as_user(void)
{
    ASSERT_EQ(is_admin(), 0);
    show_window();
    enter_from_welcome();
    EXPECT_EQ(message(), "The USB Serial driver needs to be installed.\n\nYou must run this installer with "
                         "Administrator access.  Right click on this program and choose \"Run as administrator\".");
    EXPECT_FALSE(driver_next_button->active());
    EXPECT_TRUE(driver_skip_button->active());
}

// Windows 10 needs nothing from a user either: Next goes on, and Update
// Driver is there but, without administrator rights, inactive.
TEST_F(User, TenSaysNothingIsNeeded)
{
    if (inner_run())
        return ten_as_user();
    scratch_store store;
    std::string user_dir = store.root + "/user";
    std::filesystem::create_directories(user_dir);
    run_as_unprivileged_user(store, user_dir, ten_as_user, {"CORVEXA_HOST_SYSTEM=10-64"});
    EXPECT_FALSE(path_exists(user_dir + "/system/inf"));
}

static void ten_as_user(void)
{
    ASSERT_EQ(is_admin(), 0);
    show_window();
    enter_from_welcome();
    EXPECT_EQ(message(), "Windows installs its own USB Serial driver for the board when it is plugged in.\n\n"
                         "Nothing needs to be installed.");
    EXPECT_TRUE(driver_next_button->active());
    EXPECT_FALSE(shown(driver_skip_button));
    EXPECT_TRUE(shown(driver_update_button));
    EXPECT_FALSE(driver_update_button->active());
    click(next_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
}

// ---- Each Windows, as an administrator ---------------------------------------------

const char vista_text[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to install it.\n\n\n"
    "The UNSIGNED DRIVER warning is normal.\nClick \"Install this driver software anyway\" to complete installation.";
const char signed_only_text[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to try to install it.\n\n\n"
    "This driver is not signed, and 64-bit Windows 8 and 8.1 install signed drivers only, so Windows may refuse "
    "it. Then click \"Skip Driver Install\" to go on without it.";
const char not_needed_text[] =
    "Windows installs its own USB Serial driver for the board when it is plugged in.\n\n"
    "Nothing needs to be installed.";

enum system_outcome {
    installs,      // Next installs the INF and moves on
    refused,       // Next fails: the unsigned package is refused, the page says why and what to do
    not_needed     // the page says nothing is needed; Next moves on without installing
};

struct system_case {
    const char *name;
    const char *system;   // CORVEXA_HOST_SYSTEM
    const char *text;     // the page before Next
    system_outcome outcome;
    const char *reply;    // the 64-bit helper's reply to the store, or null: this process stored
};

const system_case system_cases[] = {
    {"xp", "xp", admin_text, installs, nullptr},
    {"vista", "vista", vista_text, installs, nullptr},
    {"seven", "7", vista_text, installs, nullptr},
    {"seven_64", "7-64", vista_text, installs, "ok"},
    {"eight_32", "8", vista_text, installs, nullptr},
    {"eight_one_64", "8.1-64", signed_only_text, refused, "failed E000022F"},
    {"ten_32", "10", not_needed_text, not_needed, nullptr},
    {"ten_64", "10-64", not_needed_text, not_needed, nullptr},
    {"eleven_64", "11-64", not_needed_text, not_needed, nullptr},
};

void PrintTo(const system_case &c, std::ostream *os)
{
    *os << c.name;
}

class EachSystem : public Admin, public testing::WithParamInterface<system_case> {
protected:
    void SetUp() override
    {
        Admin::SetUp();
        setenv("CORVEXA_HOST_SYSTEM", GetParam().system, 1);
    }
    void TearDown() override { unsetenv("CORVEXA_HOST_SYSTEM"); }
};

TEST_P(EachSystem, DriverPageSaysWhatThisSystemDoesAndNextDoesIt)
{
    const system_case &c = GetParam();
    store.add_device("board", "USB\\VID_2341&PID_0043", cdc_id, 1, "0x00000000");
    show_window();
    enter_from_welcome();
    EXPECT_EQ(message(), c.text);
    EXPECT_TRUE(driver_next_button->active());
    EXPECT_EQ(Fl::focus(), driver_next_button);
    if (c.outcome == not_needed) {
        EXPECT_EQ((int)driver_message_box->align(), centred_wrapped);
        EXPECT_FALSE(shown(driver_skip_button));
        EXPECT_TRUE(shown(driver_update_button));
        EXPECT_TRUE(driver_update_button->active()) << "Update Driver still works";
        EXPECT_TRUE(driver_next_button->callback() == wizard_next);
    } else {
        EXPECT_TRUE(shown(driver_skip_button));
        EXPECT_FALSE(shown(driver_update_button));
        EXPECT_TRUE(driver_next_button->callback() == driver_next_install);
    }

    click(next_button);
    if (c.outcome == refused) {
        const std::string expected =
            "Driver Installation Failed.\nAn error occurred while installing an INF file:\n" + store.temp_copy() +
            "\nWindows error: E000022F = \"The driver package is not signed (its INF names no catalog file).\"\n\n"
            "64-bit Windows 8 and 8.1 install signed drivers only and offer no choice: skip the driver. Windows 10 "
            "and later need none.";
        EXPECT_TRUE(pump_until([&] { return shows(expected); })) << "the page shows: " << message();
        expect_message_inside_its_box();
        EXPECT_EQ(wizard->value(), driver_page);
        EXPECT_TRUE(driver_skip_button->active());
        EXPECT_EQ(store_files(store), 0);
        EXPECT_STREQ(driver_store_reply(), c.reply);
        click(skip_button);
        wait_for_page(folder_page);
        EXPECT_EQ(wizard->value(), folder_page);
        return;
    }
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    if (c.outcome == installs) {
        EXPECT_EQ(driver_done, 1);
        EXPECT_EQ(read_file(store.inf_dir() + "/oem0.inf"), fixture_inf());
        EXPECT_EQ(store.device_value("board", "driver"), "oem0.inf");
        if (c.reply)
            EXPECT_STREQ(driver_store_reply(), c.reply);
        else
            EXPECT_EQ(driver_store_reply(), nullptr) << "a 32-bit system's store is this process's own";
        return;
    }
    // Not needed: nothing was installed, and a return says the same again.
    EXPECT_EQ(store_files(store), 0);
    EXPECT_EQ(driver_done, 0);
    click(back_button);
    ASSERT_TRUE(pump_until([] { return wizard->value() == driver_page && message() == not_needed_text; }))
        << message();
    click(update_button);
    pump_until([] { return message() != not_needed_text; });
    EXPECT_EQ(message(), std::string(not_needed_text) + "\n\n0 devices updated");
    EXPECT_EQ(store_files(store), 0);
}

INSTANTIATE_TEST_SUITE_P(Systems, EachSystem, testing::ValuesIn(system_cases),
                         [](const testing::TestParamInfo<system_case> &info) { return std::string(info.param.name); });

// Windows 10 with this driver installed earlier (from an older Windows, say):
// the page tells the truth, installed, and Update Driver refreshes it.
TEST_F(Admin, TenWithTheDriverPresentShowsInstalled)
{
    setenv("CORVEXA_HOST_SYSTEM", "10-64", 1);
    write_file_making_dirs(store.inf_dir() + "/oem3.inf", fixture_inf());
    store.add_device("remembered", "USB\\VID_2341&PID_0043", cdc_id, 0, "0x00000000");
    show_window();
    enter_from_welcome();
    expect_installed(true);
    click(update_button);
    pump_until([] { return message() != installed_text; });
    EXPECT_EQ(message(), "USB Serial driver is installed.\n\n1 devices updated");
    unsetenv("CORVEXA_HOST_SYSTEM");
}

// Windows 10 where nothing could be checked still needs nothing: the page
// does not send the user to skip a step that is not needed.
TEST_F(Admin, TenWithNoTemporaryDirectoryStillNeedsNothing)
{
    setenv("CORVEXA_HOST_SYSTEM", "11-64", 1);
    ASSERT_EQ(mkdir(store.temp_dir.c_str(), 0755), 0);   // not private: refused
    show_window();
    click(next_button);
    wait_for_page(driver_page);
    ASSERT_TRUE(pump_until([] { return message() == not_needed_text; })) << message();
    EXPECT_EQ(driver_checked, 0);
    EXPECT_TRUE(driver_next_button->active());
    click(next_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    unsetenv("CORVEXA_HOST_SYSTEM");
}
