// The library page in the real window under Xvfb, driven by real mouse clicks
// from xdotool while this process runs the event loop.
#include "payload/payload.h"
#include "ui/ui.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_Wizard.H>
#include <gtest/gtest.h>
// After gtest: fl_draw.H brings in X11, whose None macro clashes with gtest.
#include <FL/fl_draw.H>

#include "tests/support/test_support.h"

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const char window_title[] = "Corvexa " CORVEXA_VERSION " Installer";

using test_support::pump;

// Runs xdotool with `args` while the event loop keeps running; its stdout.
std::string xdotool(const std::vector<std::string> &args)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string out;
    EXPECT_EQ(test_support::run_while_pumping(argv, &out), 0) << "xdotool failed";
    return out;
}

std::string window_id;

void click(int x, int y)
{
    xdotool({"mousemove", "--window", window_id, std::to_string(x), std::to_string(y), "click", "1"});
    pump(0.15); // give the window a moment to handle and redraw
}

class LibraryPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        build_wizard();
        main_window->show();
        wizard->value(library_page);
        pump(0.3);
        std::string id = xdotool({"search", "--sync", "--name", window_title});
        window_id = id.substr(0, id.find('\n'));
        ASSERT_FALSE(window_id.empty()) << "the window was not found";
        pump(0.2);
    }

    // Screen row of a line: the list's text rows are textsize + 2 pixels high
    // and start at the top of its inner area, shifted by the scroll position.
    int line_y(int line)
    {
        int row = library_list->textsize() + 2;
        int top = library_list->y() + Fl::box_dy(library_list->box());
        return top + (line - 1) * row + row / 2 - library_list->position();
    }

    // Scrolls a line into view, then clicks its text.
    void click_line(int line)
    {
        int row = library_list->textsize() + 2;
        int inner = library_list->h() - Fl::box_dh(library_list->box());
        int wanted = (line - 1) * row;
        if (wanted < library_list->position() || wanted + row > library_list->position() + inner - row) {
            library_list->position(wanted);
            pump(0.1);
        }
        click(library_list->x() + 60, line_y(line));
    }

    std::string name_shown() { return library_name_box->label() ? library_name_box->label() : ""; }
    std::string text_shown() { return library_text_box->label() ? library_text_box->label() : ""; }
    int picture_height() { return library_image_box->image() ? library_image_box->image()->h() : 0; }

    static std::string description_of(const std::string &name)
    {
        int index = find_payload_entry(("libraries/" + name + ".txt").c_str());
        if (index < 0) return "";
        std::string text((const char *)payload_data[index], payload_sizes[index]);
        text = text.substr(0, 1023);
        return text.substr(0, strlen(text.c_str()));
    }

    static int picture_height_of(const std::string &name)
    {
        png_image picture(("libraries/" + name + ".png").c_str());
        return picture.h();
    }

    void expect_boxes(int image_y, int image_h, int gap_y, int text_y, int text_h, const std::string &what)
    {
        EXPECT_EQ(library_image_box->y(), image_y) << what;
        EXPECT_EQ(library_image_box->h(), image_h) << what;
        EXPECT_EQ(library_gap_box->y(), gap_y) << what;
        EXPECT_EQ(library_gap_box->h(), 12) << what;
        EXPECT_EQ(library_text_box->y(), text_y) << what;
        EXPECT_EQ(library_text_box->h(), text_h) << what;
        EXPECT_EQ(library_text_box->y() + library_text_box->h(), 282) << what;
        for (Fl_Box *box : {library_image_box, library_gap_box, library_text_box}) {
            EXPECT_EQ(box->x(), 236) << what;
            EXPECT_EQ(box->w(), 244) << what;
        }
    }

    void expect_buttons(int all, int none, const std::string &what)
    {
        EXPECT_EQ(library_all_button->value(), all) << what << ": All";
        EXPECT_EQ(library_none_button->value(), none) << what << ": None";
    }

    void uncheck_everything()
    {
        library_list->check_none();
        library_all_button->value(0);
        library_none_button->value(0);
        pump(0.05);
    }

    int line_of(const char *name) { return library_line(name); }
};

const char *const expected_libraries[] = {"DmxSimple", "DogLcd",  "IRremote",      "ks0108",   "LedControl",
                                          "LedDisplay", "Metro",  "MIDI",          "NewSoftSerial", "OneWire",
                                          "PS2Keyboard", "SoftPWM", "ST7565",      "TinyGPS",  "VirtualWire",
                                          "x10"};

TEST_F(LibraryPage, ListsTheSixteenLibrariesInPayloadOrderAndShowsTheFirst)
{
    ASSERT_EQ(library_list->nitems(), 16);
    for (int line = 1; line <= 16; ++line)
        EXPECT_STREQ(library_list->text(line), expected_libraries[line - 1]) << "line " << line;
    EXPECT_EQ(library_list->nchecked(), 0);
    expect_buttons(0, 0, "at start");
    EXPECT_EQ(name_shown(), "DmxSimple");
    EXPECT_EQ(text_shown(), description_of("DmxSimple"));
    EXPECT_EQ(picture_height(), 0);
    expect_boxes(100, 0, 100, 112, 170, "DmxSimple at start");
    EXPECT_TRUE(library_list->when() & FL_WHEN_CHANGED) << "the handler must run on every change";
}

TEST_F(LibraryPage, ClickingALineWithoutPictureTogglesAndShowsIt)
{
    uncheck_everything();
    for (const char *name : {"Metro", "MIDI"}) {
        ASSERT_EQ(picture_height_of(name), 0) << name << " should have no picture";
        int line = line_of(name);
        click_line(line);
        EXPECT_EQ(library_list->checked(line), 1) << name;
        EXPECT_EQ(library_list->value(), line) << name;
        EXPECT_EQ(name_shown(), name);
        EXPECT_EQ(text_shown(), description_of(name));
        EXPECT_FALSE(text_shown().empty());
        expect_boxes(100, 0, 100, 112, 170, name);
        EXPECT_EQ(library_is_chosen(name), 1);

        click_line(line);
        EXPECT_EQ(library_list->checked(line), 0) << name << ": the second click unchecks";
        EXPECT_EQ(name_shown(), name);
        EXPECT_EQ(library_is_chosen(name), 0);
    }
}

TEST_F(LibraryPage, ClickingALineWithTallestPictureMovesTheDescription)
{
    uncheck_everything();
    std::string tallest;
    for (const char *name : expected_libraries)
        if (picture_height_of(name) == 110) {
            tallest = name;
            break;
        }
    ASSERT_FALSE(tallest.empty()) << "no library has a 110-pixel picture";
    int line = line_of(tallest.c_str());
    click_line(line);
    EXPECT_EQ(name_shown(), tallest);
    EXPECT_EQ(picture_height(), 110);
    EXPECT_EQ(library_list->checked(line), 1);
    expect_boxes(100, 110, 210, 222, 60, tallest);
    EXPECT_EQ(text_shown(), description_of(tallest));

    // Back to a library without a picture: the boxes move up again.
    click_line(line_of("DmxSimple"));
    EXPECT_EQ(picture_height(), 0);
    expect_boxes(100, 0, 100, 112, 170, "DmxSimple after " + tallest);
}

// Every description of the payload fits the box it gets below its picture:
// FLTK draws a label past its box, over the separator and the button row,
// when the wrapped text is taller than the box.
TEST_F(LibraryPage, EveryDescriptionFitsItsBox)
{
    EXPECT_EQ(library_text_box->labelfont(), FL_HELVETICA);
    EXPECT_EQ(library_text_box->labelsize(), 14);
    for (int line = 1; line <= library_list->nitems(); ++line) {
        std::string name = library_list->text(line);
        show_library(line - 1);
        pump(0.02);
        std::string text = text_shown();
        EXPECT_FALSE(text.empty()) << name << " has no description";
        int room = library_text_box->h();
        EXPECT_EQ(room, 170 - picture_height_of(name)) << name;
        // 244 is the box; a left-aligned label is drawn 3 pixels in from
        // each side, so the text really wraps at 238.
        for (int width : {244, 244 - 6}) {
            fl_font(FL_HELVETICA, 14);
            int w = width, h = 0;
            fl_measure(text.c_str(), w, h);
            EXPECT_LE(h, room) << name << ": wrapped at " << width << " its " << text.size()
                               << " bytes are " << h << " pixels high, the box " << room << ":\n"
                               << text;
            EXPECT_LE(w, width) << name;
        }
    }
    show_library(0);
}

TEST_F(LibraryPage, ButtonsFollowTheCountsWhenCheckingOneByOne)
{
    uncheck_everything();
    for (int line = 1; line <= 16; ++line) {
        click_line(line);
        ASSERT_EQ(library_list->checked(line), 1) << "line " << line;
        ASSERT_EQ(name_shown(), expected_libraries[line - 1]);
        if (line < 16) expect_buttons(0, 0, "after checking line " + std::to_string(line));
    }
    expect_buttons(1, 0, "every line checked");
    click_line(5);
    expect_buttons(0, 0, "one unchecked");
    for (int line = 1; line <= 16; ++line)
        if (line != 5) click_line(line);
    EXPECT_EQ(library_list->nchecked(), 0);
    expect_buttons(0, 1, "every line unchecked");
}

TEST_F(LibraryPage, AllAndNone)
{
    uncheck_everything();
    click_line(line_of("OneWire"));
    std::string shown = name_shown();
    int all_x = library_all_button->x() + 8, all_y = library_all_button->y() + 8;
    int none_x = library_none_button->x() + 8, none_y = library_none_button->y() + 8;

    click(all_x, all_y);
    EXPECT_EQ(library_list->nchecked(), 16);
    expect_buttons(1, 0, "All pressed");
    EXPECT_EQ(name_shown(), shown) << "All changed the shown library";
    for (const char *name : expected_libraries) EXPECT_EQ(library_is_chosen(name), 1) << name;

    click(all_x, all_y);
    expect_buttons(0, 0, "All pressed again");
    EXPECT_EQ(library_list->nchecked(), 16) << "turning All off keeps the marks";

    click(none_x, none_y);
    EXPECT_EQ(library_list->nchecked(), 0);
    expect_buttons(0, 1, "None pressed");
    EXPECT_EQ(name_shown(), shown);

    click(all_x, all_y);
    EXPECT_EQ(library_list->nchecked(), 16);
    expect_buttons(1, 0, "All after None");
    click(none_x, none_y);
    click(none_x, none_y);
    expect_buttons(0, 0, "None pressed again");
    EXPECT_EQ(library_list->nchecked(), 0);
}

TEST_F(LibraryPage, ClickBelowTheLastLineClearsTheDisplay)
{
    uncheck_everything();
    click_line(line_of("IRremote"));
    ASSERT_EQ(name_shown(), "IRremote");
    // Sixteen rows of the page's text size fill the list, so there is no room
    // below the last line; smaller text leaves some, and the click is real.
    // FLTK 1.3's check browser drops the current line on such a click without
    // a change callback; the handler runs only when the list's `when` also
    // holds FL_WHEN_NOT_CHANGED.
    Fl_Fontsize size = library_list->textsize();
    library_list->textsize(8);
    library_list->position(0);
    library_list->redraw();
    pump(0.1);
    int below = library_list->y() + Fl::box_dy(library_list->box()) + 16 * 10 + 8;
    ASSERT_LT(below, library_list->y() + library_list->h() - Fl::box_dh(library_list->box()) + 1);
    click(library_list->x() + 60, below);
    EXPECT_EQ(library_list->value(), 0) << "a line is still current";
    EXPECT_EQ(name_shown(), "");
    EXPECT_EQ(picture_height(), 0);
    EXPECT_EQ(text_shown(), "");
    expect_boxes(100, 0, 100, 112, 170, "nothing shown");
    expect_buttons(0, 0, "after the click below"); // IRremote is still checked: 1 of 16
    EXPECT_EQ(library_list->nchecked(), 1);
    library_list->textsize(size);
    library_list->redraw();
    pump(0.05);
}

// Keys typed into the window, with the pointer over the list's right-hand
// side (no window manager: keys go to the window under the pointer).
void keys(const std::vector<std::string> &names)
{
    std::vector<std::string> args{"mousemove", "--window", window_id, "200", "290", "key", "--delay", "80"};
    args.insert(args.end(), names.begin(), names.end());
    xdotool(args);
    pump(0.2);
}

// From the keyboard alone: Tab reaches the list, Up and Down move its
// current line (shown on the right), Space ticks and unticks that line.
TEST_F(LibraryPage, SpaceTicksTheCurrentLineFromTheKeyboard)
{
    uncheck_everything();
    library_list->deselect();
    Fl_Widget *next = nullptr;
    for (int i = 0; i < library_page->children(); ++i)
        if (library_page->child(i)->label() && std::string(library_page->child(i)->label()) == "Next")
            next = library_page->child(i);
    ASSERT_NE(next, nullptr);
    Fl::focus(next);
    pump(0.1);
    keys({"Tab"});  // round from Next to the list, the page's first widget
    ASSERT_EQ(Fl::focus(), (Fl_Widget *)library_list);
    EXPECT_EQ(library_list->value(), 0) << "no current line yet";

    keys({"Down"});  // the first line becomes current, nothing ticked
    EXPECT_EQ(library_list->value(), 1);
    EXPECT_EQ(library_list->nchecked(), 0);
    EXPECT_EQ(name_shown(), expected_libraries[0]);

    keys({"space"});
    EXPECT_EQ(library_list->checked(1), 1) << "Space ticks the current line";
    EXPECT_EQ(library_list->nchecked(), 1);
    expect_buttons(0, 0, "one ticked");

    keys({"Down", "Down", "space"});
    EXPECT_EQ(library_list->value(), 3);
    EXPECT_EQ(library_list->checked(3), 1);
    EXPECT_EQ(library_list->checked(2), 0) << "moving over a line leaves it";
    EXPECT_EQ(name_shown(), expected_libraries[2]);

    keys({"Up", "Up", "space"});
    EXPECT_EQ(library_list->value(), 1);
    EXPECT_EQ(library_list->checked(1), 0) << "Space again unticks";
    EXPECT_EQ(library_list->nchecked(), 1);
    EXPECT_EQ(library_is_chosen(expected_libraries[2]), 1);
    EXPECT_EQ(library_is_chosen(expected_libraries[0]), 0);

    // Ticking every line by key sets All, as ticking them by mouse does.
    uncheck_everything();
    keys({"Up"});
    for (int line = 1; line <= library_list->nitems(); ++line) {
        keys({"space"});
        if (line < library_list->nitems()) keys({"Down"});
    }
    EXPECT_EQ(library_list->nchecked(), library_list->nitems());
    expect_buttons(1, 0, "all ticked by key");

    // Enter in the list presses Next, as anywhere else on the page.
    keys({"Return"});
    EXPECT_EQ(wizard->value(), install_page);
    wizard->value(library_page);
    pump(0.2);
    uncheck_everything();
}

TEST_F(LibraryPage, ChoiceIsCaseSensitive)
{
    uncheck_everything();
    library_list->checked(line_of("OneWire"), 1);
    EXPECT_EQ(library_is_chosen("OneWire"), 1);
    EXPECT_EQ(library_is_chosen("onewire"), 0);
    EXPECT_EQ(library_is_chosen("ONEWIRE"), 0);
    EXPECT_EQ(library_is_chosen("DogLcd"), 0) << "listed but unchecked";
    EXPECT_EQ(library_is_chosen("NoSuchLibrary"), 0);
    EXPECT_EQ(library_line("x10"), 16);
    EXPECT_EQ(library_line("X10"), 0);
    EXPECT_EQ(library_line("OneWire"), 10);
    EXPECT_EQ(library_line("OneWire"), 10) << "the remembered line answers again";
}

} // namespace
