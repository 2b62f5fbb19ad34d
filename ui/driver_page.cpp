// What the driver page says and what its buttons do: it asks the driver
// subsystem to scan, extract and install, and shows what comes back.
#include "ui/ui.h"

#include "driver/driver.h"
#include "platform/platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Wizard.H>

#include <stdio.h>

// The page's state, one owner, reset as at start-up by reset_driver_page.
// The scan, an installation and a refresh block the event loop; a close
// box or Escape pressed meanwhile arrives only after they return. The work
// counts as under way (work_running, then the settle timer) until a moment
// after it ended, so that those events find it so, as the inactive Cancel
// did.
static struct {
    int checked;       // the first check has found the driver or not
    int done;          // the driver is there (found or installed)
    int installed_here;  // this page installed it
    int work_running;
    int not_needed_shown;   // the page says that nothing needs installing
} page;

int &driver_checked = page.checked;
int &driver_done = page.done;

static const double work_settle_delay = 0.25;

static void work_settled(void *);

void reset_driver_page(void)
{
    page.checked = 0;
    page.done = 0;
    page.installed_here = 0;
    page.work_running = 0;
    page.not_needed_shown = 0;
    Fl::remove_timeout(work_settled);
}

static void work_settled(void *)
{
}

static void begin_work(void)
{
    page.work_running = 1;
}

static void end_work(void)
{
    page.work_running = 0;
    Fl::remove_timeout(work_settled);
    Fl::add_timeout(work_settle_delay, work_settled);
}

int driver_work_under_way(void)
{
    return page.work_running || Fl::has_timeout(work_settled) || (!driver_checked && Fl::has_timeout(driver_check));
}

// The message box's size for every text of the page.
static const int message_text_size = 14;

static void show_message(const char *text)
{
    show_plain_text(driver_message_box, driver_message_scroller, text, message_text_size);
}

// The needs-install texts name the button of the system's own warning:
// XP's "Continue Anyway", Vista's and 7's (and 32-bit 8's) "Install this
// driver software anyway"; 64-bit 8 and 8.1 refuse an unsigned driver and
// offer no button, so their text asks for none.
static const char admin_text_xp[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to install it.\n\n\n"
    "The UNSIGNED DRIVER warning is normal.\nClick \"Continue Anyway\" to complete installation.";
static const char admin_text_vista[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to install it.\n\n\n"
    "The UNSIGNED DRIVER warning is normal.\nClick \"Install this driver software anyway\" to complete "
    "installation.";
static const char admin_text_signed_only[] =
    "The USB Serial driver needs to be installed.\n\nJust click \"Next\" to try to install it.\n\n\n"
    "This driver is not signed, and 64-bit Windows 8 and 8.1 install signed drivers only, so Windows may "
    "refuse it. Then click \"Skip Driver Install\" to go on without it.";
static const char user_text_xp_to_7[] =
    "The USB Serial driver needs to be installed.\n\nYou must run this installer with Administrator "
    "access.  On Windows 7 or Vista, right click on this program and choose \"Run as "
    "administrator\".  On XP, right click and \"Run as...\" and select Administrator.";
static const char user_text_signed_only[] =
    "The USB Serial driver needs to be installed.\n\nYou must run this installer with Administrator "
    "access.  Right click on this program and choose \"Run as administrator\".";
static const char installed_text[] = "USB Serial driver is installed.";
static const char not_needed_text[] =
    "Windows installs its own USB Serial driver for the board when it is plugged in.\n\n"
    "Nothing needs to be installed.";

static const char *admin_text(void)
{
    int kind = driver_system();
    return kind == driver_system_xp ? admin_text_xp
           : kind == driver_system_signed_only ? admin_text_signed_only : admin_text_vista;
}

static const char *user_text(void)
{
    return driver_system() == driver_system_signed_only ? user_text_signed_only : user_text_xp_to_7;
}

// The needs-install text, with `note` as a line of its own below the first
// one when it is set (it may be long: the text is then laid out to fit).
static void show_needs_install_text(const char *text, const char *note)
{
    if (!note) {
        show_message(text);
        return;
    }
    static const char first[] = "The USB Serial driver needs to be installed.\n";
    char composed[2048];
    snprintf(composed, sizeof composed, "%s%s\n%s", first, note, text + sizeof first - 1);
    show_fitted_text(driver_message_box, driver_message_scroller, composed, message_text_size);
}

// `note`: null, or why the system's list could not be read.
static void show_needs_install(const char *note)
{
    driver_skip_button->show();
    driver_skip_button->activate();
    if (is_admin()) {
        show_needs_install_text(admin_text(), note);
        driver_next_button->activate();
        driver_back_button->activate();
        driver_cancel_button->activate();
        driver_next_button->callback(driver_next_install);
        driver_next_button->take_focus();
    } else {
        show_needs_install_text(user_text(), note);
        driver_next_button->deactivate();
        driver_back_button->activate();
        driver_cancel_button->activate();
        // The only way on: Enter skips.
        driver_skip_button->take_focus();
    }
    driver_page->redraw();
}

// The installed display, or with `text` the not-needed one: the same
// buttons, Next moves on.
static void show_installed_text(const char *text)
{
    page.not_needed_shown = text == not_needed_text;
    driver_message_box->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    show_message(text);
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
    // Next may have been inactive when the page was shown.
    driver_next_button->take_focus();
    driver_page->redraw();
}

static void show_installed(void)
{
    show_installed_text(installed_text);
}

// Windows 10 and later: Windows' own driver takes the board.
static void show_not_needed(void)
{
    show_installed_text(not_needed_text);
}

// The check could not be made: say why instead of claiming the driver is
// installed. Nothing can be installed from here, so only Skip leads on.
static void show_check_failed(void)
{
    char text[1024];
    snprintf(text, sizeof text, "The USB Serial driver could not be checked.\n\n%s\n\n"
             "Click \"Skip Driver Install\" to go on without it.", error_text);
    // All of it, however long its paths.
    show_fitted_text(driver_message_box, driver_message_scroller, text, message_text_size);
    driver_skip_button->show();
    driver_skip_button->activate();
    driver_next_button->deactivate();
    driver_back_button->activate();
    driver_cancel_button->activate();
    driver_update_button->hide();
    driver_skip_button->take_focus();
    driver_page->redraw();
}

void driver_check(void *)
{
    if (driver_done) {
        show_installed();
        return;
    }
    if (!driver_checked) {
        begin_work();
        // The scan blocks the window: the page with its waiting message is
        // drawn (if it is not yet) and on the screen before it starts, never
        // the page before.
        Fl::flush();
        platform_drawing_show();
        int missing = 0, list_unread = 0;
        int failed = check_driver_infs(&missing, &list_unread) != 0;
        end_work();
        // Where the system brings its own driver, what the check found only
        // tells whether ours is there as well.
        if (driver_not_needed() && (failed || list_unread || missing > 0)) {
            driver_checked = !failed && !list_unread;
            show_not_needed();
            return;
        }
        if (failed) {
            // Not marked checked: the next arrival at the page tries again.
            show_check_failed();
            return;
        }
        if (list_unread) {
            // Nothing was compared, so the INF may be there already; it can
            // still be installed. Not marked checked either.
            show_needs_install(error_text);
            return;
        }
        driver_checked = 1;
        if (missing == 0) {
            driver_done = 1;
            show_installed();
        } else {
            show_needs_install(nullptr);
        }
        return;
    }
    if (driver_not_needed())
        show_not_needed();
    else
        show_needs_install(nullptr);
}

void driver_next_install(Fl_Widget *, void *)
{
    begin_work();
    int failed = install_infs() != 0;
    end_work();
    if (failed) {
        // All of it, however long its paths.
        show_fitted_text(driver_message_box, driver_message_scroller, error_text, message_text_size);
        driver_page->redraw();
        return;
    }
    driver_done = 1;
    page.installed_here = 1;
    wizard->next();
}

const char *driver_page_outcome_text(void)
{
    if (page.installed_here) return "installed";
    // Windows 10 and later bring their own driver for the board.
    if (page.not_needed_shown || driver_not_needed()) return "not needed (Windows installs its own)";
    if (page.done) return "present (it was installed already)";
    return "skipped";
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
    begin_work();
    int updated = refresh_installed_infs();
    end_work();
    int n = snprintf(text, sizeof text, "%s\n\n%d devices updated",
                     page.not_needed_shown ? not_needed_text : installed_text, updated);
    // A connected board that did not take the driver is said as such.
    if (refresh_refused.connected_not_updated > 0 && n > 0 && (size_t)n < sizeof text) {
        char why[256] = "";
        if (refresh_refused.code && platform_error_text(refresh_refused.code, why, sizeof why))
            snprintf(text + n, sizeof text - (size_t)n, "\n\n%d connected board%s not updated: %s",
                     refresh_refused.connected_not_updated, refresh_refused.connected_not_updated == 1 ? " was" : "s were",
                     why);
        else
            snprintf(text + n, sizeof text - (size_t)n, "\n\n%d connected board%s not updated.",
                     refresh_refused.connected_not_updated, refresh_refused.connected_not_updated == 1 ? " was" : "s were");
    }
    show_message("");
    driver_message_box->copy_label(text);
    driver_page->redraw();
}
