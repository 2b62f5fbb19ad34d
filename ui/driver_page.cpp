// What the driver page says and what its buttons do: it asks the driver
// subsystem to scan, extract and install, and shows what comes back.
#include "ui/ui.h"

#include "driver/driver.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Wizard.H>

#include <stdio.h>

int driver_checked;
int driver_done;

void reset_driver_page(void)
{
    driver_checked = 0;
    driver_done = 0;
}

static const char admin_text[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to install it.\n\n\n"
    "The UNSIGNED DRIVER warning is normal.\nClick \"Continue Anyway\" to complete installation.";
static const char user_text[] =
    "The USB Serial driver needs to be installed.\n\nYou must run this installer with Administrator "
    "access.  On Windows 7 or Vista, right click on this program and choose \"Run as "
    "administrator\".  On XP, right click and \"Run as...\" and select Administrator.";
static const char installed_text[] = "USB Serial driver is installed.";

static void show_needs_install(void)
{
    driver_skip_button->show();
    driver_skip_button->activate();
    if (is_admin()) {
        driver_message_box->label(admin_text);
        driver_next_button->activate();
        driver_back_button->activate();
        driver_cancel_button->activate();
        driver_next_button->callback(driver_next_install);
        driver_next_button->take_focus();
    } else {
        driver_message_box->label(user_text);
        driver_next_button->deactivate();
        driver_back_button->activate();
        driver_cancel_button->activate();
    }
    driver_page->redraw();
}

static void show_installed(void)
{
    driver_message_box->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    driver_message_box->label(installed_text);
    driver_next_button->activate();
    driver_back_button->activate();
    driver_cancel_button->activate();
    driver_skip_button->hide();
    driver_update_button->show();
    if (is_admin())
        driver_update_button->activate();
    else
        driver_update_button->deactivate();
    driver_next_button->callback(wizard_next);
    driver_page->redraw();
}

// The check could not be made: say why instead of claiming the driver is
// installed. Nothing can be installed from here, so only Skip leads on.
static void show_check_failed(void)
{
    char text[1024];
    snprintf(text, sizeof text, "The USB Serial driver could not be checked.\n\n%s\n\n"
             "Click \"Skip Driver Install\" to go on without it.", error_text);
    driver_message_box->copy_label(text);
    driver_skip_button->show();
    driver_skip_button->activate();
    driver_next_button->deactivate();
    driver_back_button->activate();
    driver_cancel_button->activate();
    driver_update_button->hide();
    driver_page->redraw();
}

void driver_check(void *)
{
    if (driver_done) {
        show_installed();
        return;
    }
    if (!driver_checked) {
        int missing = 0;
        if (check_driver_infs(&missing) != 0) {
            // Not marked checked: the next arrival at the page tries again.
            show_check_failed();
            return;
        }
        driver_checked = 1;
        if (missing == 0) {
            driver_done = 1;
            show_installed();
        } else {
            show_needs_install();
        }
        return;
    }
    show_needs_install();
}

void driver_next_install(Fl_Widget *, void *)
{
    if (install_infs() != 0) {
        // The box shows the message in place; it keeps no copy.
        driver_message_box->label(error_text);
        driver_page->redraw();
        return;
    }
    driver_done = 1;
    wizard->next();
}

void skip_driver(Fl_Widget *, void *)
{
    driver_next_button->activate();
    driver_back_button->activate();
    driver_cancel_button->activate();
    driver_next_button->callback(wizard_next);
    wizard->next();
}

void update_driver(Fl_Widget *, void *)
{
    char text[1024];   // the count text, at most 1023 characters
    snprintf(text, sizeof text, "USB Serial driver is installed.\n\n%d devices updated",
             refresh_installed_infs());
    driver_message_box->copy_label(text);
    driver_page->redraw();
}
