// The driver page of the Windows build, under Wine: the real window, real
// clicks (the system's own mouse input), the system's own INF directory and
// setup services. Each case runs in a program of its own (tests/wine/).
#include "driver/driver.h"
#include "platform/platform.h"
#include "ui/ui.h"

#include "tests/driver/driver_test_support.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_Wizard.H>

#include <gtest/gtest.h>

#include <stdio.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace driver_test;

namespace {

const char xp_text[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to install it.\n\n\n"
    "The UNSIGNED DRIVER warning is normal.\nClick \"Continue Anyway\" to complete installation.";
const char vista_text[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to install it.\n\n\n"
    "The UNSIGNED DRIVER warning is normal.\nClick \"Install this driver software anyway\" to complete "
    "installation.";
const char signed_only_text[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to try to install it.\n\n\n"
    "This driver is not signed, and 64-bit Windows 8 and 8.1 install signed drivers only, so Windows may "
    "refuse it. Then click \"Skip Driver Install\" to go on without it.";
const char not_needed_text[] = "Windows installs its own USB Serial driver for the board when it is plugged in.\n\n"
                               "Nothing needs to be installed.";

// The needs-install text for an administrator of the Windows that Wine is
// (a prefix is Windows 7 unless told otherwise).
std::string admin_text_of_this_system(void)
{
    int kind = driver_system();
    return kind == driver_system_xp ? xp_text : kind == driver_system_signed_only ? signed_only_text : vista_text;
}
const std::string admin_text = admin_text_of_this_system();
const char installed_text[] = "USB Serial driver is installed.";

struct point {
    int x, y;
};
// Offsets within main_window, each a button's left or top edge plus half its width or height.
// Next, for example, is clicked at 260 + 45 = 305, 323 + 13 = 336. A button moved in the layout
// needs its point moved too.
const point back_button = {160 + 45, 323 + 13};
const point next_button = {260 + 45, 323 + 13};
const point skip_button = {320 + 75, 260 + 13};

bool pump_until(const std::function<bool()> &done, double timeout = 20)
{
    return test_support::pump_until(done, timeout);
}

// A failed ASSERT here returns from click alone: the failure is recorded, but the calling test
// carries on to its own checks.
void click(point p)
{
    ASSERT_TRUE(test_support::click_in_window(main_window, p.x, p.y)) << "the click could not be sent";
    test_support::pump(0.3);
}

// FLTK may hold a null label, from which a std::string must not be built; it reads as empty.
std::string message(void)
{
    const char *label = driver_message_box->label();
    return label ? label : "";
}

// A timeout is not reported here, so callers compare wizard->value() themselves afterwards.
void wait_for_page(Fl_Group *page)
{
    pump_until([page] { return wizard->value() == page; });
}

// The files of the INF directory that hold exactly the payload's INF, under
// whatever name the system gave them.
int copies_of_the_inf(const scratch_store &store)
{
    int n = 0;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty loop, so a count of 0
    // can also mean that there is no directory.
    for (auto &e : std::filesystem::directory_iterator(store.inf_dir(), error))
        n += e.is_regular_file() && read_file(e.path().string()) == fixture_inf() ? 1 : 0;
    return n;
}

// As a member, store is constructed before SetUp builds the wizard and outlives the test body.
class DriverPageUnderWine : public testing::Test {
protected:
    void SetUp() override
    {
        build_wizard();
        main_window->show();
        ASSERT_TRUE(pump_until([] { return main_window->shown() && main_window->visible(); }));
        test_support::pump(0.5);
        ASSERT_EQ(wizard->value(), welcome_page);
        // A skip in SetUp keeps the test body from running.
        if (!is_admin())
            GTEST_SKIP() << "these cases are an administrator's (Wine's user is one)";
    }
    void enter_from_welcome()
    {
        click(next_button);
        wait_for_page(driver_page);
        ASSERT_EQ(wizard->value(), driver_page) << "the click on Next did not reach the window";
        // The page can be in view before its check has finished, so its text and buttons are
        // settled only when both conditions hold.
        ASSERT_TRUE(pump_until([] { return driver_checked == 1 && driver_back_button->active(); }))
            << "the driver check did not finish; the page shows: " << message();
        test_support::pump(0.2);
    }
    void expect_needs_install()
    {
        EXPECT_EQ(message(), admin_text);
        EXPECT_TRUE(driver_next_button->active());
        EXPECT_TRUE(driver_skip_button->visible());
        EXPECT_TRUE(driver_skip_button->active());
        EXPECT_FALSE(driver_update_button->visible());
    }
    void expect_installed()
    {
        EXPECT_EQ(message(), installed_text);
        EXPECT_TRUE(driver_next_button->active());
        EXPECT_FALSE(driver_skip_button->visible());
        EXPECT_TRUE(driver_update_button->visible());
        EXPECT_TRUE(driver_update_button->active());
    }
    scratch_store store;
};

}  // namespace

TEST_F(DriverPageUnderWine, MissingDriverInstallsThenShowsInstalledOnReturn)
{
    // The later count of 1 shows an installation only if the count starts at 0.
    ASSERT_EQ(copies_of_the_inf(store), 0) << "the system already holds the payload's INF";
    enter_from_welcome();
    EXPECT_EQ(driver_done, 0);
    expect_needs_install();

    click(next_button);   // installs through the setup services
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    EXPECT_EQ(driver_done, 1);
    EXPECT_EQ(copies_of_the_inf(store), 1) << "the INF is not in " << store.inf_dir();

    click(back_button);
    ASSERT_TRUE(pump_until([] { return message() == installed_text; })) << message();
    expect_installed();

    click(next_button);   // moves on without installing again
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    // A second copy under another name would make this 2.
    EXPECT_EQ(copies_of_the_inf(store), 1);
}

TEST_F(DriverPageUnderWine, DriverAlreadyPresentUnderAGeneratedNameShowsInstalled)
{
    // Written before the page is entered, because the check runs on entry. driver_done then
    // becomes 1 without an installation.
    write_file_making_dirs(store.inf_dir() + "\\oem5.inf", fixture_inf());
    enter_from_welcome();
    EXPECT_EQ(driver_done, 1);
    expect_installed();
}

TEST_F(DriverPageUnderWine, SkipAndReturnShowsNeedsInstallWithoutNewScan)
{
    enter_from_welcome();
    expect_needs_install();
    click(skip_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    EXPECT_EQ(driver_done, 0);
    EXPECT_EQ(copies_of_the_inf(store), 0);

    // Installed meanwhile by other means: the page does not scan again.
    write_file_making_dirs(store.inf_dir() + "\\oem0.inf", fixture_inf());
    click(back_button);
    // The label may still hold this text from the first visit, so the message alone could match
    // while the folder page is showing.
    ASSERT_TRUE(pump_until([] { return wizard->value() == driver_page && message() == admin_text; }))
        << message();
    expect_needs_install();
}

// The page as the Windows that Wine is told to be (its prefix's version
// setting, 32 or 64 bit) shows it, and what Next then does. Wine stages
// unsigned packages on every system, so where Windows would install, Wine
// does too; on 64-bit Windows the 64-bit helper must be the process that
// stores the INF.
TEST_F(DriverPageUnderWine, SaysWhatThisSystemDoes)
{
    platform_system system;
    platform_system_describe(&system);
    char words[128];
    driver_system_words(words, sizeof words);
    printf("system: %s\n", words);
    int kind = driver_system();
    const std::string wanted = kind == driver_system_own_driver ? not_needed_text : admin_text;

    ASSERT_EQ(copies_of_the_inf(store), 0) << "the system already holds the payload's INF";
    enter_from_welcome();
    printf("driver page: %s\n", message().c_str());
    EXPECT_EQ(message(), wanted);
    EXPECT_TRUE(driver_next_button->active());
    EXPECT_EQ(driver_skip_button->visible() != 0, kind != driver_system_own_driver);
    EXPECT_EQ(driver_update_button->visible() != 0, kind == driver_system_own_driver);

    click(next_button);
    wait_for_page(folder_page);
    EXPECT_EQ(wizard->value(), folder_page);
    if (kind == driver_system_own_driver) {
        EXPECT_EQ(copies_of_the_inf(store), 0) << "nothing is installed where nothing is needed";
        EXPECT_EQ(driver_done, 0);
        printf("after Next: nothing installed\n");
        return;
    }
    EXPECT_EQ(driver_done, 1);
    EXPECT_EQ(copies_of_the_inf(store), 1) << "the INF is not in " << store.inf_dir();
    const char *reply = driver_store_reply();
    printf("after Next: installed, %s\n",
           reply ? (std::string("by the 64-bit helper, which replied \"") + reply + "\"").c_str() : "by this process");
    if (system.wow64)
        EXPECT_STREQ(reply, "ok") << "on 64-bit Windows the helper installs";
    else
        EXPECT_EQ(reply, nullptr) << "on 32-bit Windows this process installs";
}
