// The real wizard window in this process, under a private Xvfb: its pages'
// widgets as built, and the shared Next/Back handlers with their timer.
#include <gtest/gtest.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_Wizard.H>
#include <FL/fl_draw.H>

#include "platform/platform.h"
#include "driver/driver.h"
#include "install/install.h"
#include "payload/payload.h"
#include "ui/ui.h"

#include "tests/support/test_support.h"

namespace {

// How each widget stood right after start-up, before any test pressed
// anything (the driver check and the pages' handlers change some of it).
struct widget_state {
    // Positions are as FLTK keeps them, relative to the window and not to the page. Since the
    // pages all stand at 0,0, the two come to the same numbers.
    int x, y, w, h;
    std::string label;
    // Keeps a null label apart from an empty one, which label cannot do since both are stored
    // there as "". The file box on the install page must have an empty label, while rows marked
    // no_label want a null one.
    int has_label;
    int box, align, font, size, active, visible;
    unsigned color;
    Fl_Callback_p callback;
    // Kept as a pointer, so that tests can ask whether two widgets hold the very same image object
    // and not just equal pictures.
    Fl_Image *image;
};

// Filled once in main, after build_wizard() and before the window is shown. Keys are widget
// addresses, so a test finds a widget's first state by looking up the live widget, whatever
// earlier tests have done to it.
std::map<const Fl_Widget *, widget_state> at_start;
Fl_Widget *start_page;

// Records the direct children of a page and does not go down into them, so the inner parts of a
// browser or text display get no entry. The map is keyed by widget, so one call per page adds up
// to a single table.
void snapshot(Fl_Group *group)
{
    for (int i = 0; i < group->children(); ++i) {
        Fl_Widget *w = group->child(i);
        widget_state s;
        s.x = w->x();
        s.y = w->y();
        s.w = w->w();
        s.h = w->h();
        s.has_label = w->label() != nullptr;
        s.label = w->label() ? w->label() : "";
        s.box = w->box();
        s.align = w->align();
        s.font = w->labelfont();
        s.size = w->labelsize();
        // active() and visible() give the widget's own flags, not those of its parents. A button
        // on a page that the wizard is hiding still counts as visible here, which is what the
        // tables expect for pages that are not showing.
        s.active = w->active();
        s.visible = w->visible();
        s.color = w->color();
        s.callback = w->callback();
        s.image = w->image();
        at_start[w] = s;
    }
}

Fl_Group *page_named(const std::string &name)
{
    if (name == "welcome") return welcome_page;
    if (name == "driver") return driver_page;
    if (name == "folder") return folder_page;
    if (name == "library") return library_page;
    if (name == "install") return install_page;
    if (name == "finish") return finish_page;
    if (name == "restore") return restore_page;
    return nullptr;
}

// The widget numbered n (from 1, in creation order) on a page.
Fl_Widget *widget_on(Fl_Group *page, int n) { return page->child(n - 1); }

// These three markers are told apart by address, not by text: a row has to use the constant
// itself, as a literal with the same words would be taken for a label to compare.
const char *const no_label = "(no label)";
const char *const any_label = "(any label)";
// Stands for a text that is fetched with supported_versions_text() when the test runs, not when
// the table is made.
const char *const versions_label = "(supported releases)";
// Marks a number that a row leaves unchecked. It works because no row expects a negative position,
// size, flag or colour.
const int any = -999;
// Chooses how WidgetAsBuilt reads a row's geometry. With fixed, the four numbers are compared as
// written; with the two label kinds, the left edge, width and height are worked out from the font,
// and x is the left edge or the centre.
enum { fixed = 0, label_left = 1, label_centred = 2 };

struct layout_row {
    const char *page;
    int n;
    int x, y, w, h;       // for label boxes: x is the left edge or the centre; w, h measured
    const char *label;
    int box, align, font, size;  // align any: the widget class's own default
    int kind;
    int active, visible;  // any: not checked
    int color;
    Fl_Callback_p callback;
    const char *measured_text;  // label boxes sized for another text
};

// Found by GoogleTest when it prints a failing parameter. Without it the report would show the raw
// bytes of the row instead of, say, "driver #6".
std::ostream &operator<<(std::ostream &o, const layout_row &r) { return o << r.page << " #" << r.n; }

// Compared twice: against the snapshot of the message box, and again in the navigation test before
// the driver check has had a chance to replace it.
const char waiting_text[] =
    "Checking if the USB Serial driver is already installed.\n\nThis may take a few moments....\n\n"
    "Ok, let be honest, on a slow netbook this can take 15+ minutes.  It may seem like this program has "
    "crashed, but Windows will eventually finish scanning its registry.  Please be patient, maybe go get a "
    "cup of coffee... eventually this will finish!";

// A row for a box with no text. The null callback means that the handler is not compared, so these
// rows say nothing about it.
layout_row box_row(const char *page, int n, int x, int y, int w, int h, int box, int color = any)
{
    return layout_row{page, n, x, y, w, h, no_label, box, 0, 0, 14, fixed, 1, 1, color, nullptr, nullptr};
}

// A row for the bottom button strip, where y, width and height are the same on every page. A
// caller gives just the x, so a Cancel at 390 has its right edge at 480 in the 500 wide window.
layout_row button_row(const char *page, int n, int x, const char *label, int active, Fl_Callback_p cb)
{
    return layout_row{page, n, x, 323, 90, 26, label, any, 0, 0, 14, fixed, active, 1, any, cb, nullptr};
}

// Width and height stay open here because they depend on the font found at run time; the test
// works them out. Alignment 0x14 is FLTK's left (4) plus inside (16), the same pair the LabelBox
// test expects by name, and 0 is centred.
layout_row label_row(const char *page, int n, int x, int y, const char *text, int font, int size, int kind)
{
    return layout_row{page, n, x, y, any, any, text, 0, kind == label_left ? 0x14 : 0, font, size, kind, 1, 1, any,
                      nullptr, nullptr};
}

// Describes five widgets in a row, numbered from `first`, so a page's own widgets go on at first +
// 5. Most pages start their header at 1 and have the icon as #4; the finish page has its picture
// box first, starts the header at 2 and has the icon as #5.
void add_header(std::vector<layout_row> &rows, const char *page, int first, const char *title, const char *subtitle)
{
    rows.push_back(box_row(page, first, 0, 0, 400, 60, 1, 255));
    rows.push_back(label_row(page, first + 1, 10, 6, title, 1, 16, label_left));
    rows.push_back(label_row(page, first + 2, 16, 32, subtitle, 0, 16, label_left));
    rows.push_back(box_row(page, first + 3, 400, 0, 100, 60, 1));
    rows.push_back(box_row(page, first + 4, 0, 60, 500, 2, 7));
}

std::vector<layout_row> layout_rows()
{
    std::vector<layout_row> r;
    // Welcome.
    r.push_back(box_row("welcome", 1, 0, 0, 144, 312, 1));
    r.push_back(box_row("welcome", 2, 144, 0, 356, 312, 1, 255));
    r.push_back(box_row("welcome", 3, 4, 312, 492, 2, 7));
    r.push_back(box_row("welcome", 4, 144, 0, 2, 312, 7));
    r.push_back(label_row("welcome", 5, 323, 6, "Corvexa", 1, 30, label_centred));
    r.push_back(label_row("welcome", 6, 323, 48, "Version " CORVEXA_VERSION, 0, 12, label_centred));
    r.push_back(box_row("welcome", 7, 162, 76, 320, 113, 7));
    r.push_back(label_row("welcome", 8, 323, 196, "for Arduino", 0, 12, label_centred));
    r.push_back(label_row("welcome", 9, 323, 212, versions_label, 0, 12, label_centred));
    r.push_back(layout_row{"welcome", 10, 176, 244, 292, 130,
                           "This installer adds files to your Arduino software so you can build and run sketches "
                           "on Mirubo.",
                           0, 0x95, 0, 14, fixed, 1, 1, any, nullptr, nullptr});
    r.push_back(button_row("welcome", 11, 160, "Back", 0, wizard_back));
    r.push_back(button_row("welcome", 12, 260, "Next", 1, wizard_next));
    r.push_back(button_row("welcome", 13, 390, "Cancel", 1, quit_program));
    // Driver.
    add_header(r, "driver", 1, "Virtual Serial Driver", "Install support for USB Serial");
    r.push_back(layout_row{"driver", 6, 32, 92, 436, 152, waiting_text, 7, 0x95, 0, 14, fixed, 1, 1, 255, nullptr,
                           nullptr});
    r.push_back(box_row("driver", 7, 4, 312, 492, 2, 7));
    r.push_back(button_row("driver", 8, 160, "Back", 0, wizard_back));
    r.push_back(button_row("driver", 9, 390, "Cancel", 0, quit_program));
    r.push_back(button_row("driver", 10, 260, "Next", 0, wizard_next));
    r.push_back(layout_row{"driver", 11, 320, 260, 150, 26, "Skip Driver Install", any, 0, 0, 14, fixed, 0, 0, any,
                           skip_driver, nullptr});
    r.push_back(layout_row{"driver", 12, 30, 260, 120, 26, "Update Driver", any, 0, 0, 14, fixed, 0, 0, any,
                           update_driver, nullptr});
    // Hidden until a failure text too long for the message box is shown in its place.
    r.push_back(layout_row{"driver", 13, 32, 92, 436, 152, no_label, 7, any, 0, 14, fixed, 1, 0, any, nullptr, nullptr});
    // Folder.
    add_header(r, "folder", 1, "Select Arduino Folder", "Choose Arduino location to install Corvexa");
    r.push_back(layout_row{"folder", 6, 32, 75, 436, 30, no_label, any, any, 0, 14, fixed, 1, 1, any, nullptr, nullptr});
    r.push_back(layout_row{"folder", 7, 32, 112, 436, 186, no_label, any, any, 0, 14, fixed, 1, 1, any,
                           folder_browser_changed, nullptr});
    r.push_back(box_row("folder", 8, 4, 312, 492, 2, 7));
    r.push_back(button_row("folder", 9, 160, "Back", 1, wizard_back));
    r.push_back(button_row("folder", 10, 390, "Cancel", 1, quit_program));
    r.push_back(button_row("folder", 11, 260, "Next", any, wizard_next));
    // Added in the free strip under the list and left of the button row.
    r.push_back(layout_row{"folder", 12, 32, 298, 436, 14, any_label, 0, any, 0, 12, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"folder", 13, 40, 323, 100, 26, "Restore...", any, any, 0, 14, fixed, 1, 0, any,
                           folder_restore_pressed, nullptr});
    // Library: boxes 9 to 12 are filled and re-placed by the first library shown.
    add_header(r, "library", 1, "Libraries to Install", "Choose additional libraries install");
    r.push_back(layout_row{"library", 6, 16, 100, 200, 180, no_label, any, any, 0, 14, fixed, 1, 1, any,
                           library_list_changed, nullptr});
    r.push_back(layout_row{"library", 7, 36, 74, 70, 16, "All", any, any, 0, 14, fixed, 1, 1, any, library_all_pressed,
                           nullptr});
    r.push_back(layout_row{"library", 8, 120, 74, 90, 16, "None", any, any, 0, 14, fixed, 1, 1, any,
                           library_none_pressed, nullptr});
    r.push_back(layout_row{"library", 9, 236, 72, 244, 20, any_label, 0, 0, 0, 16, fixed, 1, 1, any, nullptr, nullptr});
    r.push_back(layout_row{"library", 10, 236, any, 244, any, any_label, 0, 0, 0, 14, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"library", 11, 236, any, 244, any, any_label, 0, 0, 0, 14, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"library", 12, 236, any, 244, any, any_label, 0, 0x95, 0, 14, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(box_row("library", 13, 4, 312, 492, 2, 7));
    r.push_back(button_row("library", 14, 160, "Back", 1, wizard_back));
    r.push_back(button_row("library", 15, 390, "Cancel", 1, quit_program));
    r.push_back(button_row("library", 16, 260, "Next", 1, wizard_next));
    // Added below the list: the reinstall's note, hidden until then.
    r.push_back(layout_row{"library", 17, 16, 282, 200, 28,
                           "Ticked: installed already. Unticking one does not remove it.", 0, 0x95, 0, 11, fixed, 1,
                           0, any, nullptr, nullptr});
    // Install.
    add_header(r, "install", 1, "Copy Files To Arduino Folder", "Click install to begin");
    r.push_back(box_row("install", 6, 4, 312, 492, 2, 7));
    layout_row status = label_row("install", 7, 64, 80, "Click Install to begin", 0, 16, label_left);
    status.measured_text = "Files to be installed:............";
    r.push_back(status);
    r.push_back(layout_row{"install", 8, 64, 105, 372, 25, no_label, any, any, 0, 14, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"install", 9, 64, 136, 372, 160, "", 0, 0x95, 0, 12, fixed, 1, 1, any, nullptr, nullptr});
    r.push_back(button_row("install", 10, 160, "Back", 1, wizard_back));
    r.push_back(button_row("install", 11, 260, "Install", 1, install_start));
    r.push_back(button_row("install", 12, 390, "Cancel", 1, quit_program));
    // Hidden until failure advice too long for the file box is shown in its place.
    r.push_back(layout_row{"install", 13, 64, 136, 372, 160, no_label, 7, any, 0, 14, fixed, 1, 0, any, nullptr,
                           nullptr});
    // Added left of the button row, hidden until a failure or the restore's question.
    r.push_back(layout_row{"install", 14, 40, 323, 100, 26, "Retry", any, any, 0, 14, fixed, 1, 0, any,
                           install_retry_pressed, nullptr});
    r.push_back(layout_row{"install", 15, 40, 323, 100, 26, "Restore", any, any, 0, 14, fixed, 1, 0, any,
                           install_restore_pressed, nullptr});
    // Finished.
    r.push_back(box_row("finish", 1, 5, 65, 490, 242, 0));
    add_header(r, "finish", 2, "Finished", "All files were installed");
    r.push_back(box_row("finish", 7, 4, 312, 492, 2, 7));
    r.push_back(button_row("finish", 8, 160, "Back", 0, wizard_back));
    r.push_back(button_row("finish", 9, 260, "Next", 0, Fl_Widget::default_callback));
    r.push_back(button_row("finish", 10, 390, "Done", 1, quit_program));
    // Added over the picture's empty strips: what was done, and what next.
    r.push_back(layout_row{"finish", 11, 16, 66, 468, 72, any_label, 0, 0x95, 0, 12, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"finish", 12, 16, 66, 468, 72, no_label, 7, any, 0, 14, fixed, 1, 0, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"finish", 13, 16, 246, 468, 62, any_label, 0, 0x95, 0, 12, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"finish", 14, 16, 246, 468, 62, no_label, 7, any, 0, 14, fixed, 1, 0, any, nullptr,
                           nullptr});
    // The restore's page.
    add_header(r, "restore", 1, "Restore", "What was put back and what was kept");
    r.push_back(layout_row{"restore", 6, 32, 80, 436, 224, any_label, 0, 0x95, 0, 12, fixed, 1, 1, any, nullptr,
                           nullptr});
    r.push_back(layout_row{"restore", 7, 32, 80, 436, 224, no_label, 7, any, 0, 14, fixed, 1, 0, any, nullptr,
                           nullptr});
    r.push_back(box_row("restore", 8, 4, 312, 492, 2, 7));
    r.push_back(button_row("restore", 9, 160, "Back", 0, nullptr));
    r.push_back(button_row("restore", 10, 260, "Next", 0, nullptr));
    r.push_back(button_row("restore", 11, 390, "Done", 1, quit_program));
    return r;
}

class PageLayout : public ::testing::TestWithParam<layout_row> {};

// Compares a row with the state recorded at start-up and not with the live widget, so the result
// does not depend on which tests ran before or what they pressed.
TEST_P(PageLayout, WidgetAsBuilt)
{
    const layout_row &r = GetParam();
    Fl_Group *page = page_named(r.page);
    ASSERT_NE(page, nullptr);
    // Has to come before widget_on(), which indexes the page's children with n - 1 and does no
    // range check of its own.
    ASSERT_LE(r.n, page->children()) << r;
    const widget_state &s = at_start[widget_on(page, r.n)];
    std::string where = std::string(r.page) + " widget #" + std::to_string(r.n);

    // Picks the wanted text by the address of the label. The no_label and any_label markers pass
    // through here as ordinary text, but the branches below keep them from being compared.
    std::string want_label = r.label == versions_label ? supported_versions_text() : r.label ? r.label : "";
    if (r.label == no_label) {
        EXPECT_FALSE(s.has_label) << where << ": has label \"" << s.label << "\", wanted none";
    } else if (r.label != any_label) {
        EXPECT_TRUE(s.has_label) << where << ": no label, wanted \"" << want_label << "\"";
        EXPECT_EQ(s.label, want_label) << where;
    }
    if (r.kind == fixed) {
        if (r.x != any) { EXPECT_EQ(s.x, r.x) << where << " x"; }
        if (r.y != any) { EXPECT_EQ(s.y, r.y) << where << " y"; }
        if (r.w != any) { EXPECT_EQ(s.w, r.w) << where << " w"; }
        if (r.h != any) { EXPECT_EQ(s.h, r.h) << where << " h"; }
    } else {
        // Label boxes: sized by the real font for the text they were made with.
        fl_font(r.font, r.size);
        // fl_width(), fl_height() and fl_descent() all answer for the font last set with
        // fl_font(), so nothing that changes the font may come between that call and the height
        // check below.
        double text_width = fl_width(r.measured_text ? r.measured_text : want_label.c_str());
        float wf = (float)text_width;
        // For a centred label, half the width is rounded up and taken from the centre. With a
        // measured width of 85.3 and a centre of 323, the half is 42.65, rounded up to 43, and the
        // left edge is 280.
        int want_left = r.kind == label_left ? r.x : (int)((float)r.x - ceilf(wf * 0.5f));
        EXPECT_EQ(s.x, want_left) << where << " left edge for text width " << text_width;
        EXPECT_EQ(s.y, r.y) << where << " y";
        // The width is rounded up and given one pixel more: 85.3 becomes 86 and then 87.
        EXPECT_EQ(s.w, (int)(ceilf(wf) + 1.0f)) << where << " w for text width " << text_width;
        EXPECT_EQ(s.h, fl_height() + fl_descent()) << where << " h";
    }
    if (r.box != any) { EXPECT_EQ(s.box, r.box) << where << " box"; }
    if (r.align != any) { EXPECT_EQ(s.align, r.align) << where << " align"; }
    EXPECT_EQ(s.font, r.font) << where << " font";
    EXPECT_EQ(s.size, r.size) << where << " size";
    if (r.active != any) { EXPECT_EQ(s.active, r.active) << where << " active"; }
    EXPECT_EQ(s.visible, r.visible) << where << " visible";
    if (r.color != any) { EXPECT_EQ(s.color, (unsigned)r.color) << where << " colour"; }
    // A null callback in the row skips the check; it does not demand that the widget has no
    // handler.
    if (r.callback) { EXPECT_TRUE(s.callback == r.callback) << where << ": other handler"; }
}

INSTANTIATE_TEST_SUITE_P(Wizard, PageLayout, ::testing::ValuesIn(layout_rows()));

TEST(Window, TitleSizeAndPages)
{
    EXPECT_STREQ(main_window->label(), "Corvexa " CORVEXA_VERSION " Installer");
    EXPECT_EQ(main_window->w(), 500);
    EXPECT_EQ(main_window->h(), 360);
    EXPECT_TRUE(main_window->shown());
    EXPECT_EQ(wizard->x(), 0);
    EXPECT_EQ(wizard->y(), 0);
    EXPECT_EQ(wizard->w(), 500);
    EXPECT_EQ(wizard->h(), 360);
    ASSERT_EQ(wizard->children(), 7);
    Fl_Group *pages[] = {welcome_page, driver_page, folder_page, library_page, install_page, finish_page,
                         restore_page};
    int counts[] = {13, 13, 13, 17, 15, 14, 11};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(wizard->child(i), pages[i]) << "page " << i + 1;
        EXPECT_EQ(pages[i]->x(), 0);
        EXPECT_EQ(pages[i]->y(), 0);
        EXPECT_EQ(pages[i]->w(), 500);
        EXPECT_EQ(pages[i]->h(), 360);
        EXPECT_EQ(pages[i]->box(), FL_NO_BOX);
        EXPECT_EQ(pages[i]->label(), nullptr);
        EXPECT_EQ(pages[i]->children(), counts[i]) << "widgets on page " << i + 1;
    }
    EXPECT_EQ(start_page, welcome_page) << "the wizard starts on the welcome page";
}

TEST(Window, PicturesFillTheirBoxes)
{
    struct { Fl_Group *page; int n, w, h; const char *what; } pictures[] = {
        {welcome_page, 1, 144, 312, "screenshot"},
        {welcome_page, 7, 320, 113, "mirubo_main"},
        {finish_page, 1, 490, 242, "final"},
    };
    for (auto &p : pictures) {
        // The sizes wanted are those of the boxes in layout_rows(), so a picture of another size
        // would be cut off or leave a gap.
        Fl_Image *image = at_start[widget_on(p.page, p.n)].image;
        ASSERT_NE(image, nullptr) << p.what;
        EXPECT_EQ(image->w(), p.w) << p.what;
        EXPECT_EQ(image->h(), p.h) << p.what;
    }
}

TEST(Window, HeaderIconIsOneSharedPicture)
{
    Fl_Image *icon = at_start[widget_on(driver_page, 4)].image;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w(), 100);
    EXPECT_EQ(icon->h(), 60);
    EXPECT_EQ(icon->d(), 4);
    EXPECT_EQ(at_start[widget_on(folder_page, 4)].image, icon);
    EXPECT_EQ(at_start[widget_on(library_page, 4)].image, icon);
    EXPECT_EQ(at_start[widget_on(install_page, 4)].image, icon);
    EXPECT_EQ(at_start[widget_on(finish_page, 5)].image, icon);
    EXPECT_EQ(at_start[widget_on(restore_page, 4)].image, icon);
}

// The window manager is given the header picture as the window's icon
// (_NET_WM_ICON, width x height then ARGB pixels), as a user's task bar
// would show it; xprop reads the property from the X server.
TEST(Window, WindowIconIsTheHeaderPicture)
{
    std::string out;
    int status = test_support::run_while_pumping(
        {"xprop", "-id", test_support::window_id(main_window), "-notype", "_NET_WM_ICON"}, &out);
    ASSERT_EQ(0, status) << out;
    // The property holds a whole picture, so a failure prints just the start of what xprop wrote.
    EXPECT_NE(std::string::npos, out.find("Icon (100 x 60)")) << out.substr(0, 200);
}

TEST(Window, ListsProgressAndBrowserSetUp)
{
    EXPECT_EQ(folder_browser->type(), FL_HOLD_BROWSER);
    EXPECT_EQ(folder_browser->filetype(), Fl_File_Browser::DIRECTORIES);
    // Every change, and also a click that only drops the current line.
    EXPECT_EQ(library_list->when(), FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED);
    EXPECT_EQ(install_progress->minimum(), 0.0f);
    EXPECT_EQ(install_progress->maximum(), 521.0f);
    EXPECT_EQ(install_progress->label(), nullptr);
    // Ties the numbers used in the tables to the globals that the program works with. If the
    // creation order changed, a row could otherwise go on checking a widget other than the one
    // meant.
    EXPECT_EQ(widget_on(install_page, 7), install_status_label);
    EXPECT_EQ(widget_on(install_page, 8), install_progress);
    EXPECT_EQ(widget_on(driver_page, 6), driver_message_box);
    EXPECT_EQ(widget_on(folder_page, 11), folder_next_button);
    EXPECT_EQ(widget_on(library_page, 12), library_text_box);
    EXPECT_STREQ(browse_dir, arduino_dir) << "both start at the default folder";
}

TEST(LabelBox, RealFontSizesTheBoxAndKeepsTheText)
{
    Fl_Group::current(nullptr);
    static const char text[] = "Version " CORVEXA_VERSION;
    Fl_Box *centred = make_label_box(323, 48, FL_HELVETICA, 12, 1, text);
    Fl_Box *left = make_label_box(64, 80, FL_HELVETICA_BOLD, 16, 0, text);
    EXPECT_EQ(centred->label(), text) << "the box refers to the text, no copy";
    EXPECT_EQ(centred->align(), FL_ALIGN_CENTER);
    EXPECT_EQ(left->align(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    EXPECT_EQ(centred->box(), FL_NO_BOX);
    fl_font(FL_HELVETICA, 12);
    double w12 = fl_width(text);
    int h12 = fl_height() + fl_descent();
    fl_font(FL_HELVETICA_BOLD, 16);
    double w16 = fl_width(text);
    EXPECT_EQ(centred->x(), (int)(323.0f - ceilf((float)w12 * 0.5f)));
    EXPECT_EQ(centred->w(), (int)ceilf((float)w12) + 1);
    EXPECT_EQ(centred->h(), h12);
    EXPECT_EQ(left->x(), 64);
    EXPECT_EQ(left->w(), (int)ceilf((float)w16) + 1);
    EXPECT_EQ(left->labelfont(), FL_HELVETICA_BOLD);
    EXPECT_EQ(left->labelsize(), 16);
}

// Lets the event loop run until the driver check timer has fired.
bool wait_for_driver_check(double seconds)
{
    // Each turn counts as 0.01 seconds, so a limit of 5.0 allows about 500 turns. With no timer
    // pending the loop ends at once and the result is true, so a caller must first check that the
    // timer was scheduled.
    for (double waited = 0; Fl::has_timeout(driver_check) && waited < seconds; waited += 0.01) Fl::wait(0.01);
    return !Fl::has_timeout(driver_check);
}

// Runs the handler directly, with no mouse event and no look at whether the button is active. That
// is how the test below can go on from the folder page while its Next is inactive.
void press(Fl_Widget *w) { w->do_callback(); }

// One walk, in order: the driver page's first state can be seen only once.
TEST(Navigation, NextBackAndTheDriverCheckTimer)
{
    ASSERT_EQ(wizard->value(), welcome_page);
    ASSERT_FALSE(Fl::has_timeout(driver_check));

    press(widget_on(welcome_page, 12));  // Next
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_TRUE(Fl::has_timeout(driver_check)) << "Next on the welcome page schedules the driver check";
    Fl_Button *driver_buttons[] = {driver_back_button, driver_next_button, driver_cancel_button, driver_skip_button,
                                   driver_update_button};
    // These checks need to come before the event loop runs again, because the driver check may
    // then change the buttons and the message.
    for (Fl_Button *b : driver_buttons) EXPECT_FALSE(b->active()) << b->label() << " must start inactive";
    EXPECT_FALSE(driver_skip_button->visible());
    EXPECT_FALSE(driver_update_button->visible());
    EXPECT_STREQ(driver_message_box->label(), waiting_text);

    // Read before the wait, as the check itself sets it to 1. Finding 0 relies on no earlier test
    // having let the driver check run; the other tests here press neither Next on the welcome page
    // nor Back on the folder page.
    int checked_before = driver_checked;
    ASSERT_TRUE(wait_for_driver_check(5.0)) << "the driver check never fired";
    EXPECT_EQ(wizard->value(), driver_page) << "the check runs with the driver page current";
    EXPECT_EQ(checked_before, 0);
    EXPECT_EQ(driver_checked, 1) << "the driver check ran";
    EXPECT_FALSE(Fl::has_timeout(driver_check)) << "scheduled once";

    // Back from the folder page: to the driver page, and the check again.
    wizard->value(folder_page);
    press(widget_on(folder_page, 9));
    EXPECT_EQ(wizard->value(), driver_page);
    EXPECT_TRUE(Fl::has_timeout(driver_check)) << "Back on the folder page schedules the driver check";
    ASSERT_TRUE(wait_for_driver_check(5.0));
    EXPECT_EQ(wizard->value(), driver_page);

    // Back on the driver page goes to the welcome page and schedules nothing.
    wizard_back(driver_back_button, nullptr);
    // wizard_back was called directly with the Back button, so this holds whatever state the
    // driver check left that button in.
    EXPECT_EQ(wizard->value(), welcome_page);
    EXPECT_FALSE(Fl::has_timeout(driver_check));

    // Moves between the other pages schedule nothing.
    struct { Fl_Group *from; int button; Fl_Group *to; } moves[] = {
        {library_page, 14, folder_page},   // Back
        {install_page, 10, library_page},  // Back
        {library_page, 16, install_page},  // Next
        {folder_page, 11, library_page},   // Next (its handler, whatever its state)
    };
    // Each move sets its starting page directly, which goes round the handlers, so a timer found
    // afterwards could only come from the button just pressed.
    for (auto &m : moves) {
        wizard->value(m.from);
        press(widget_on(m.from, m.button));
        EXPECT_EQ(wizard->value(), m.to) << widget_on(m.from, m.button)->label() << " on page "
                                         << wizard->find(m.from) + 1;
        EXPECT_FALSE(Fl::has_timeout(driver_check)) << "no driver check from page " << wizard->find(m.from) + 1;
    }
    wizard->value(welcome_page);
}

// The window manager's icon and class: xprop reads them as any window
// manager would.
TEST(Window, IconAndClassNameForTheWindowManager)
{
    std::string out;
    int status = test_support::run_while_pumping(
        {"xprop", "-id", test_support::window_id(main_window), "WM_CLASS", "_NET_WM_ICON"}, &out, 20);
    ASSERT_EQ(status, 0) << out;
    // xprop prints the instance name first and the class name second, and both are checked.
    EXPECT_NE(out.find("WM_CLASS(STRING) = \"corvexa-setup\", \"Corvexa-setup\""), std::string::npos) << out;
    // The payload's header picture, 100x60.
    EXPECT_NE(out.find("_NET_WM_ICON(CARDINAL) ="), std::string::npos) << out;
    EXPECT_NE(out.find("Icon (100 x 60)"), std::string::npos) << out.substr(0, 400);
}

// ---- The keyboard, through the real window --------------------------------------

// Keys go, with no window manager, to the window under the pointer. The
// pointer is put there first, since the window's gaining the keyboard moves
// the focus to its first widget.
void pointer_into_window(void)
{
    // The point is relative to the window, which is 500 by 360, so it lies near the middle.
    test_support::run_while_pumping({"xdotool", "mousemove", "--window", test_support::window_id(main_window), "250",
                                     "200"}, nullptr, 20);
    test_support::pump(0.1);
}

// `names`: one key, or several separated by blanks, typed in turn.
void key(const char *names)
{
    std::string id = test_support::window_id(main_window);
    // Moves the pointer and types in a single xdotool run, so the keys reach this window even if
    // the pointer has been elsewhere since the last call.
    std::vector<std::string> argv{"xdotool", "mousemove", "--window", id, "250", "200", "key", "--delay", "80"};
    std::istringstream words(names);
    // Splits at blanks only: "shift+Tab shift+Tab" becomes two arguments, each a key with its
    // modifier held.
    for (std::string name; words >> name;) argv.push_back(name);
    int status = test_support::run_while_pumping(argv, nullptr, 20);
    const char *name = names;
    EXPECT_EQ(status, 0) << "xdotool key " << name;
    test_support::pump(0.1);
}

std::string focus_name(void)
{
    Fl_Widget *f = Fl::focus();
    if (!f) return "(none)";
    for (Fl_Group *page : {welcome_page, driver_page, folder_page, library_page, install_page, finish_page,
                           restore_page})
        for (int i = 0; i < page->children(); ++i)
            if (page->child(i)->contains(f))
                return page->child(i)->label() ? page->child(i)->label() : "#" + std::to_string(i + 1);
    return "(elsewhere)";
}

// Puts the focus on the last widget of `page` that takes it (Shift+Tab from
// nowhere), so it is not on the forward button of the next page shown.
void cycle_to_last(Fl_Group *page)
{
    // Boxes and inactive buttons refuse the focus, so going backwards the loop stops at the last
    // widget that accepts it. If none does, the focus stays nowhere.
    Fl::focus(nullptr);
    for (int i = page->children() - 1; i >= 0; --i)
        if (page->child(i)->take_focus()) return;
}

struct tab_case {
    const char *page;
    std::vector<std::string> order;  // the widgets that take the focus, first to last
};

std::ostream &operator<<(std::ostream &o, const tab_case &c) { return o << c.page << " page"; }

class TabOrder : public ::testing::TestWithParam<tab_case> {};

// Tab from nowhere goes to the first widget and round past the last one to
// the first again; Shift+Tab goes the other way round.
TEST_P(TabOrder, GoesRoundThePage)
{
    const tab_case &c = GetParam();
    pointer_into_window();
    wizard->value(page_named(c.page));
    test_support::pump(0.1);  // the page gives its focus
    Fl::focus(nullptr);
    size_t n = c.order.size();
    // One Tab more than there are widgets, to see the wrap. For the welcome page with Next and
    // Cancel, the three presses must give Next, Cancel and Next again.
    for (size_t i = 0; i <= n; ++i) {
        key("Tab");
        EXPECT_EQ(focus_name(), c.order[i % n]) << "Tab number " << i + 1;
    }
    // Now on the first: backwards to the last, and on round.
    for (size_t i = 1; i <= n; ++i) {
        key("shift+Tab");
        // Starts from the first widget, where the Tab loop ended. With two widgets, step 1 gives
        // index 1, Cancel, and step 2 gives index 0, Next. With one widget the index is always 0.
        EXPECT_EQ(focus_name(), c.order[(n - i) % n]) << "Shift+Tab number " << i;
    }
    Fl::focus(nullptr);
    wizard->value(welcome_page);
}

// The scratch documents folder is no Arduino folder (Next inactive), the
// finished page has only Done.
const tab_case tab_cases[] = {
    {"welcome", {"Next", "Cancel"}},
    {"folder", {"#6", "#7", "Back", "Cancel"}},
    {"library", {"#6", "All", "None", "Back", "Cancel", "Next"}},
    {"install", {"Back", "Install", "Cancel"}},
    {"finish", {"Done"}},
    {"restore", {"Done"}},
};
INSTANTIATE_TEST_SUITE_P(Pages, TabOrder, ::testing::ValuesIn(tab_cases));

// Each page, when shown, gives the focus to its forward button when that is
// active (the folder page's Next is not here: the scratch documents folder
// is no Arduino folder).
struct shown_focus_case {
    const char *page;
    const char *from;     // the page shown before
    const char *focused;  // the widget with the focus after the move
};

std::ostream &operator<<(std::ostream &o, const shown_focus_case &c) { return o << c.page << " page from " << c.from; }

class FocusWhenShown : public ::testing::TestWithParam<shown_focus_case> {};

TEST_P(FocusWhenShown, IsOnTheForwardButton)
{
    const shown_focus_case &c = GetParam();
    pointer_into_window();
    wizard->value(page_named(c.from));
    test_support::pump(0.1);
    // Comes after the pump, in which the page takes its own focus; done earlier, that would move
    // the focus back to the page's choice.
    cycle_to_last(page_named(c.from));  // the focus elsewhere before the move
    wizard->value(page_named(c.page));
    test_support::pump(0.1);
    EXPECT_EQ(focus_name(), c.focused) << c;
    Fl::focus(nullptr);
    wizard->value(welcome_page);
}

// The forward button is Next, Install or Done, depending on the page. The library page is entered
// from both sides, since it should give the focus to Next when reached by Back as well.
const shown_focus_case shown_focus_cases[] = {
    {"welcome", "driver", "Next"},  {"library", "folder", "Next"}, {"library", "install", "Next"},
    {"install", "library", "Install"}, {"finish", "install", "Done"},
};
INSTANTIATE_TEST_SUITE_P(Pages, FocusWhenShown, ::testing::ValuesIn(shown_focus_cases));

struct enter_case {
    const char *what;
    const char *page;
    // The number decides two steps in the test: 0 clears the focus and leaves it so, a positive
    // number clears it and then gives it to that widget, and -1 touches nothing.
    int focused;        // widget number on the page with the focus, 0: none, -1: as the page gives it
    const char *keys;   // typed before Enter ("" for none)
    const char *after;  // the page shown after Enter
};

std::ostream &operator<<(std::ostream &o, const enter_case &c) { return o << c.what; }

class EnterKey : public ::testing::TestWithParam<enter_case> {};

TEST_P(EnterKey, PressesTheFocusedButtonElseTheForwardOne)
{
    const enter_case &c = GetParam();
    pointer_into_window();
    Fl_Group *page = page_named(c.page);
    wizard->value(page);
    test_support::pump(0.1);
    // The pump above has let the page give its own focus, so clearing now is final. For -1 that
    // focus is what the case is about, and it is kept.
    if (c.focused >= 0) Fl::focus(nullptr);
    if (c.focused > 0) {
        ASSERT_TRUE(widget_on(page, c.focused)->take_focus()) << c;
    }
    if (*c.keys) key(c.keys);
    // Taken just before Enter, so that the case with All focused can tell a press of the forward
    // button from a toggle of All.
    int all_before = library_all_button->value();
    std::map<Fl_Widget *, int> boxes;
    // Remembers each widget's box type, so that a button which is drawn pressed while Enter is
    // handled must be back to its usual look afterwards.
    for (int i = 0; i < page->children(); ++i) boxes[page->child(i)] = page->child(i)->box();
    key("Return");
    EXPECT_EQ(wizard->value(), page_named(c.after)) << c;
    EXPECT_EQ(library_all_button->value(), all_before) << c << ": Enter does not toggle a round button";
    for (auto &b : boxes) EXPECT_EQ(b.first->box(), b.second) << c << ": the buttons look as before";
    Fl::focus(nullptr);
    wizard->value(welcome_page);
}

// The numbers are those of layout_rows(): on the library page 7 is All and 14 is Back, on the
// install page 10 is Back, and on the folder page 7 is the list. The typed keys follow the tab
// order: from Next on the library page, Tab wraps to the list, and Shift+Tab twice passes Cancel
// and stops on Back.
const enter_case enter_cases[] = {
    {"library page, as shown: Next", "library", -1, "", "install"},
    {"library page, no focus: Next", "library", 0, "", "install"},
    {"library page, All focused: Next", "library", 7, "", "install"},
    {"library page, the list focused (Tab from Next): Next", "library", -1, "Tab", "install"},
    {"library page, Back focused: Back", "library", 14, "", "folder"},
    {"library page, Shift+Tab twice from Next to Back: Back", "library", -1, "shift+Tab shift+Tab", "folder"},
    {"install page, Back focused: Back", "install", 10, "", "library"},
    {"install page, Shift+Tab from Install to Back: Back", "install", -1, "shift+Tab", "library"},
    {"folder page, Next inactive: nothing", "folder", 0, "", "folder"},
    {"folder page, the list focused, no line selected, Next inactive: nothing", "folder", 7, "", "folder"},
};
INSTANTIATE_TEST_SUITE_P(Pages, EnterKey, ::testing::ValuesIn(enter_cases));

// ---- Messages laid out to fit ---------------------------------------------------

struct break_case {
    const char *what;
    std::string text;
    // In pixels, measured with Helvetica at size 12, the font the test both breaks and measures
    // with.
    int width;
};

std::ostream &operator<<(std::ostream &o, const break_case &c) { return o << c.what; }

class BreakLines : public ::testing::TestWithParam<break_case> {};

// Every line fits the width, the words are all there, and a long path
// breaks only after a '/' while its parts between them fit.
TEST_P(BreakLines, EveryLineFitsAndNothingIsLost)
{
    const break_case &c = GetParam();
    char out[4096];
    break_lines(c.text.c_str(), FL_HELVETICA, 12, c.width, 1, out, sizeof out);
    fl_font(FL_HELVETICA, 12);
    std::string shown = out;
    // Breaks inside a word with no '/' read as blanks; the characters are all there.
    auto ink = [](std::string t) {
        // With blanks and line breaks gone, it no longer matters where a line was broken; what is
        // left must be the same characters in the same order.
        t.erase(std::remove_if(t.begin(), t.end(), [](char ch) { return ch == ' ' || ch == '\n'; }), t.end());
        // In FLTK labels "@" starts a symbol and "@@" draws a single "@", so a doubled one counts
        // as the same character.
        for (size_t at; (at = t.find("@@")) != std::string::npos;) t.replace(at, 2, "@");
        return t;
    };
    // A name wider than a line and with no '/' has to be broken inside the word, so it is compared
    // by its characters alone. The run of 20 W's is how that case is recognised; the others must
    // also keep their words.
    if (c.text.find(std::string(20, 'W')) != std::string::npos)
        EXPECT_EQ(ink(shown), ink(c.text)) << c << ":\n" << shown;
    else
        EXPECT_EQ(test_support::unbroken(shown), test_support::unbroken(c.text)) << c << ":\n" << shown;
    size_t start = 0;
    // Runs up to and including the end of the text, so an empty line after a final break is
    // visited too. For "a\nb", of size 3, it takes "a" from 0, then "b" from 2, and stops with
    // start at 4.
    while (start <= shown.size()) {
        size_t end = shown.find('\n', start);
        if (end == std::string::npos) end = shown.size();
        std::string line = shown.substr(start, end - start);
        EXPECT_LE(fl_width(line.c_str()), c.width) << c << ": \"" << line << "\"";
        start = end + 1;
    }
    int w = c.width, h = 0;
    // fl_measure() takes w as the width to wrap at and puts the measured width back in it. A
    // larger value on return means that some word would stick out of the box.
    fl_measure(out, w, h, 1);
    EXPECT_LE(w, c.width) << c << ": the toolkit wraps it wider:\n" << shown;
}

// Has to stand above break_cases: both are built at start-up in the order written, and the cases
// join this string into their texts. Its longest part between slashes is "microcontrollers".
const std::string long_path =
    "/home/someone/projects/electronics/workshop-2011/boards/microcontrollers/usb-devices/kits/downloads/"
    "arduino-0022/hardware/tools/avr/bin/";

const break_case break_cases[] = {
    {"sentences at blanks", "The files or directories may have write permissions blocked or may be stored on a "
                            "read-only disc or network drive.  Please try installing on a fresh copy.", 200},
    {"a path of 200 characters in a message", "Unable to create directory \"" + long_path + "\".", 366},
    {"a path in a narrow box", "Unable to write \"" + long_path + "\".", 120},
    {"a name with no '/' wider than a line", "Unable to write \"" + std::string(120, 'W') + "\".", 200},
    {"an @ in a path", "Unable to create directory \"/home/me@host/arduino-0022/\".", 366},
    {"paragraphs and an empty line kept", "First line.\n\nSecond paragraph with words.\n", 366},
};
INSTANTIATE_TEST_SUITE_P(Texts, BreakLines, ::testing::ValuesIn(break_cases));

// Too long even at the smallest size: the scrolling area over the box shows
// all of it; a later text that fits brings the box back.
TEST(FittedText, TooLongForTheBoxScrolls)
{
    std::string text;
    // Sixty lines in a box 160 pixels high leave under 3 pixels a line, so no readable size can
    // make the text fit.
    for (int i = 0; i < 60; i++) text += "Line " + std::to_string(i) + " of a very long message.\n";
    wizard->value(install_page);
    // The result is the font size used, or 0 when the text went to the scrolling area instead.
    int used = show_fitted_text(install_file_box, install_advice_scroller, text.c_str(), 12);
    EXPECT_EQ(used, 0);
    EXPECT_TRUE(install_advice_scroller->visible());
    EXPECT_FALSE(install_file_box->visible());
    EXPECT_EQ(install_advice_scroller->x(), install_file_box->x());
    EXPECT_EQ(install_advice_scroller->y(), install_file_box->y());
    EXPECT_EQ(install_advice_scroller->w(), install_file_box->w());
    EXPECT_EQ(install_advice_scroller->h(), install_file_box->h());
    // text() hands back a copy allocated with malloc, so it is freed below with free().
    char *shown = install_advice_scroller->buffer()->text();
    EXPECT_EQ(test_support::unbroken(shown), test_support::unbroken(text));
    free(shown);

    // The second call has to undo the first: hide the scrolling area, show the box again and use
    // the full size of 12.
    used = show_fitted_text(install_file_box, install_advice_scroller, "Short.", 12);
    EXPECT_EQ(used, 12);
    EXPECT_FALSE(install_advice_scroller->visible());
    EXPECT_TRUE(install_file_box->visible());
    EXPECT_STREQ(install_file_box->label(), "Short.");
    // Puts back the empty label the box has at start-up, so later tests find the page as it was
    // built.
    install_file_box->label("");
    wizard->value(welcome_page);
}

// A scratch home, system store and temporary directory, so nothing real is
// read or touched.
std::string make_scratch(void)
{
    std::string root = test_support::make_scratch_dir("ui-window");
    // With an empty root the paths below would turn into "/home", "/system" and "/temp" on the
    // real system, so the run ends here instead.
    if (root.empty()) abort();
    std::string home = root + "/home";
    // mkdir() makes one level at a time, so the home directory must exist before its Documents
    // folder.
    mkdir(home.c_str(), 0755);
    mkdir((home + "/Documents").c_str(), 0755);
    mkdir((root + "/system").c_str(), 0755);
    mkdir((root + "/temp").c_str(), 0700);
    test_support::use_scratch_home(root, home, home + "/.config");
    return root;
}

}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string scratch = make_scratch();
    build_wizard();
    Fl_Group *pages[] = {welcome_page, driver_page, folder_page, library_page, install_page, finish_page,
                         restore_page};
    for (Fl_Group *page : pages) snapshot(page);
    start_page = wizard->value();
    main_window->show();
    Fl::wait(0.1);
    int status = RUN_ALL_TESTS();
    if (!test_support::remove_tree(scratch)) fprintf(stderr, "could not remove %s\n", scratch.c_str());
    return status;
}

// The program ends instead of spinning when the system made no window: the
// check says so only while the system holds the shown window.
TEST(Window, MadeOnlyWhileTheSystemHoldsIt)
{
    ASSERT_TRUE(main_window->shown());
    EXPECT_EQ(wizard_window_made(), 1);
    EXPECT_EQ(platform_window_exists(nullptr), 0);
    main_window->hide();
    Fl::check();
    EXPECT_EQ(wizard_window_made(), 0) << "a hidden window has no system window";
    main_window->show();
    Fl::check();
    EXPECT_EQ(wizard_window_made(), 1);
}
