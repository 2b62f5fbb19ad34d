// The folder page of the real window, driven with real mouse clicks and keys
// (xdotool) under Xvfb.
//
// The program builds the whole wizard with a scratch home whose documents
// folder it controls, shows the folder page, and runs the toolkit's event
// loop while a child process clicks. Each case sets up the documents folder
// it starts with (its scenario) and brings the page back to it:
//   browse    documents folder with a sample 0022 folder, a folder named with
//             '_', '&' and spaces, and a folder of numbered subfolders
//   ide_home  the documents folder is itself a sample 0022 folder
//   no_home   HOME unset: the page starts at "/"
//   deep      a documents folder deep down (a path given by the case), with
//             a sample 0022 folder in it
#include <gtest/gtest.h>

#include "detect/detect.h"
#include "tools/sample_ide.h"
#include "install/run.h"
#include "ui/ui.h"
#include "tests/detect/scratch.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_Wizard.H>
#include <FL/fl_draw.H>
// After the test framework: the X headers define names such as None.
#include <FL/x.H>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using test_support::shell_quote;

std::string root; // scratch directory
std::string docs; // the documents folder, ending in '/'

using test_support::pump;

// Runs shell commands (xdotool) in a child process while the event loop
// keeps running, so that menus, which run a loop of their own, can be driven
// too; then lets the window settle.
void drive(const std::string &commands)
{
    int status = test_support::run_while_pumping({"/bin/sh", "-c", commands}, nullptr, 20);
    pump(0.3);
    ASSERT_EQ(status, 0) << "xdotool failed: " << commands;
}

std::string window_id()
{
    return test_support::window_id(main_window);
}

// Moves the pointer away first, so a click at the spot of the previous one
// is a first click, not the second of a double click.
std::string move_away()
{
    return "xdotool mousemove --window " + window_id() + " 60 340 && ";
}

std::string click_at(int x, int y, int count)
{
    return "xdotool mousemove --window " + window_id() + " " + std::to_string(x) + " " + std::to_string(y) +
           " click --repeat " + std::to_string(count) + " --delay 80 1";
}

// The window y of the middle of list line `n` (1-based) of a listing that
// starts at the top: the lines are the text height plus a 2-pixel selection
// border, below the list's box border.
int line_y(int n)
{
    fl_font(folder_browser->textfont(), folder_browser->textsize());
    int line_height = fl_height() + 2;
    int top = folder_browser->y() + Fl::box_dy(folder_browser->box());
    return top + (int)((n - 0.5) * line_height);
}

int line_of(const std::string &text)
{
    for (int i = 1; i <= folder_browser->size(); i++)
        if (folder_browser->text(i) && text == folder_browser->text(i))
            return i;
    return 0;
}

std::vector<std::string> listing()
{
    std::vector<std::string> out;
    for (int i = 1; i <= folder_browser->size(); i++)
        out.push_back(folder_browser->text(i) ? folder_browser->text(i) : "(null)");
    return out;
}

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += (s.empty() ? "" : " | ") + x;
    return s;
}

const char ellipsis[] = "\xe2\x80\xa6";

// The end of `path` that an item shows after its ellipsis ("" when `text`
// is not such a cut form of it).
std::string shown_end(const std::string &text, const std::string &path)
{
    std::string rest;
    if (test_support::starts_with(text, ellipsis))
        rest = text.substr(strlen(ellipsis));
    else if (test_support::starts_with(text, "..."))
        rest = text.substr(3);
    if (rest.empty() || rest[0] != '/' || !test_support::ends_with(path, rest) || rest.size() >= path.size())
        return "";
    return rest;
}

// The paths of the menu's items, what choosing each one lists ("[All
// Drives]" for the empty path). Each item shows its path, or when that is
// wider than the menu, an ellipsis and the path's end from a '/'.
std::vector<std::string> menu_items()
{
    std::vector<std::string> out;
    for (int i = 0; i < folder_path_choice->size() - 1; i++) {
        const Fl_Menu_Item &item = folder_path_choice->menu()[i];
        if (!item.text)
            continue;
        const char *data = (const char *)item.user_data();
        if (!data) {
            ADD_FAILURE() << "item \"" << item.text << "\" has no path";
            continue;
        }
        std::string path = data, text = item.text;
        if (path.empty()) {
            EXPECT_EQ(text, "[All Drives]");
            out.push_back("[All Drives]");
            continue;
        }
        if (text != path) {
            EXPECT_NE(shown_end(text, path), "") << "item \"" << text << "\" for " << path;
        }
        out.push_back(path);
    }
    return out;
}

// What the menu must hold for `path`: it and each ancestor, then "[All Drives]".
std::vector<std::string> menu_for(std::string path)
{
    std::vector<std::string> out;
    while (!path.empty()) {
        out.push_back(path);
        cut_to_parent(&path[0]);
        path.resize(strlen(path.c_str()));
    }
    out.push_back("[All Drives]");
    return out;
}

void click_line(const std::string &text, int count)
{
    int line = line_of(text);
    ASSERT_GT(line, 0) << "no line \"" << text << "\" in: " << joined(listing());
    drive(move_away() + click_at(250, line_y(line), count));
}

// Picks menu item `index` with the real menu: a click opens it on the
// current item, the arrow keys move, Return chooses.
void choose_menu_item(int index)
{
    int from = folder_path_choice->value();
    std::string keys;
    for (int i = from; i < index; i++)
        keys += " Down";
    for (int i = index; i < from; i++)
        keys += " Up";
    drive(move_away() + click_at(250, 90, 1) + " && sleep 0.5 && xdotool key --delay 60" + keys +
          " Return && sleep 0.2");
}

bool prepare(const std::string &scenario, const std::string &deep_docs);

// A fresh scratch home for `scenario` (`deep_docs`: the deep scenario's
// documents folder below the home), and the page back at its documents
// folder, as the window sets it up at start-up.
bool enter_scenario(const std::string &scenario, const std::string &deep_docs = "")
{
    if (!root.empty())
        test_support::remove_tree(root);
    if (!prepare(scenario, deep_docs)) {
        ADD_FAILURE() << "could not prepare the scratch home below " << root << ": " << sample_ide_error();
        return false;
    }
    reset_folder_page();
    pump(0.2);
    return true;
}

void screenshot(const char *name)
{
    const char *dir = getenv("CORVEXA_TEST_SCREENSHOTS");
    if (dir && *dir)
        test_support::run_shell("import -window " + window_id() + " " + shell_quote(std::string(dir) + "/" + name + ".png"));
}

// ---- Documents folder with several folders ----------------------------------

class FolderPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enter_scenario("browse"));
    }
};

TEST_F(FolderPage, StartsAtTheDocumentsFolder)
{
    EXPECT_EQ(std::string(browse_dir), docs);
    EXPECT_EQ(std::string(arduino_dir), docs);
    EXPECT_EQ(menu_items(), menu_for(docs));
    EXPECT_EQ(folder_path_choice->value(), 0);
    EXPECT_EQ(listing(), (std::vector<std::string>{"../", "arduino-0022/", "odd_name & more/", "plain/"}));
    EXPECT_EQ(folder_browser->value(), 0);
    EXPECT_FALSE(folder_next_button->active());
    screenshot("folder_start");
}

TEST_F(FolderPage, SingleClickMakesTheEntryTheCandidate)
{
    click_line("arduino-0022/", 1);
    screenshot("folder_single_click");
    EXPECT_EQ(std::string(arduino_dir), docs + "arduino-0022/");
    EXPECT_EQ(std::string(browse_dir), docs);
    EXPECT_EQ(folder_browser->value(), line_of("arduino-0022/"));
    EXPECT_EQ(menu_items(), menu_for(docs));
    EXPECT_TRUE(folder_next_button->active()) << "a sample 0022 folder should be accepted";
    EXPECT_STREQ(version_prefix(), "0022");

    click_line("plain/", 1);
    EXPECT_EQ(std::string(arduino_dir), docs + "plain/");
    EXPECT_FALSE(folder_next_button->active());
    EXPECT_STREQ(version_prefix(), "");
}

TEST_F(FolderPage, DoubleClickEntersAndRebuildsTheMenu)
{
    click_line("arduino-0022/", 2);
    screenshot("folder_double_click");
    std::string sample = docs + "arduino-0022/";
    EXPECT_EQ(std::string(browse_dir), sample);
    EXPECT_EQ(std::string(arduino_dir), sample);
    EXPECT_EQ(menu_items(), menu_for(sample));
    EXPECT_EQ(folder_path_choice->value(), 0);
    EXPECT_GT(line_of("lib/"), 0) << joined(listing());
    EXPECT_GT(line_of("hardware/"), 0) << joined(listing());
    EXPECT_EQ(folder_browser->value(), 0);
    EXPECT_TRUE(folder_next_button->active());

    // A subfolder of it is no Arduino folder.
    click_line("lib/", 1);
    EXPECT_EQ(std::string(arduino_dir), sample + "lib/");
    EXPECT_FALSE(folder_next_button->active());
}

TEST_F(FolderPage, ClickQuicklyAfterDoubleClickIsASingleClick)
{
    int line = line_of("plain/");
    ASSERT_EQ(line, 4);
    // Three quick clicks at one spot: the first two enter plain/, the third
    // picks the line at that spot in the new listing.
    drive(move_away() + click_at(250, line_y(line), 3));
    EXPECT_EQ(listing(), (std::vector<std::string>{"../", "sub1/", "sub2/", "Sub10/"}));
    EXPECT_EQ(std::string(browse_dir), docs + "plain/");
    EXPECT_EQ(std::string(arduino_dir), docs + "plain/Sub10/");
    EXPECT_EQ(menu_items(), menu_for(docs + "plain/"));
}

TEST_F(FolderPage, ParentEntry)
{
    std::string parent = docs;
    cut_to_parent(&parent[0]);
    parent.resize(strlen(parent.c_str()));

    click_line("../", 1);
    EXPECT_EQ(std::string(arduino_dir), parent);
    EXPECT_EQ(std::string(browse_dir), docs);
    EXPECT_EQ(menu_items(), menu_for(docs));

    click_line("../", 2);
    EXPECT_EQ(std::string(browse_dir), parent);
    EXPECT_EQ(std::string(arduino_dir), parent);
    EXPECT_EQ(menu_items(), menu_for(parent));
    EXPECT_GT(line_of("docs/"), 0) << joined(listing());
    EXPECT_FALSE(folder_next_button->active());
}

TEST_F(FolderPage, AllDrivesListsTheDrives)
{
    std::vector<std::string> items = menu_items();
    choose_menu_item((int)items.size() - 1);
    screenshot("folder_all_drives");
    EXPECT_EQ(std::string(browse_dir), "");
    EXPECT_EQ(std::string(arduino_dir), "");
    EXPECT_EQ(menu_items(), items) << "choosing a path keeps the menu";
    EXPECT_EQ(folder_path_choice->value(), (int)items.size() - 1);
    EXPECT_GT(line_of("/"), 0) << "the root should be among the drives: " << joined(listing());
    EXPECT_EQ(line_of("../"), 0) << joined(listing());
    EXPECT_FALSE(folder_next_button->active());

    // Entering the root from the drives.
    click_line("/", 2);
    EXPECT_EQ(std::string(browse_dir), "/");
    EXPECT_EQ(menu_items(), (std::vector<std::string>{"/", "[All Drives]"}));
    EXPECT_GT(line_of("tmp/"), 0) << joined(listing());
}

TEST_F(FolderPage, NameWithUnderscoreAmpersandAndSpacesIsOneMenuItem)
{
    std::string odd = docs + "odd_name & more/";
    click_line("odd_name & more/", 2);
    EXPECT_EQ(std::string(browse_dir), odd);
    EXPECT_EQ(menu_items(), menu_for(odd)) << "one item per path, no submenu";
    for (int i = 0; i < folder_path_choice->size() - 1; i++) {
        const Fl_Menu_Item &item = folder_path_choice->menu()[i];
        EXPECT_EQ(item.flags & (FL_MENU_DIVIDER | FL_SUBMENU | FL_SUBMENU_POINTER), 0) << item.text;
        EXPECT_EQ(item.callback(), path_choice_changed);
    }
    click_line("inner/", 2);
    EXPECT_EQ(std::string(browse_dir), odd + "inner/");
    screenshot("folder_odd_name");

    // Choosing the odd folder's item lists it again.
    choose_menu_item(1);
    EXPECT_EQ(std::string(browse_dir), odd);
    EXPECT_EQ(std::string(arduino_dir), odd);
    EXPECT_EQ(listing(), (std::vector<std::string>{"../", "inner/"}));
    EXPECT_EQ(folder_path_choice->value(), 1);
}

// Choosing the path that the menu already shows (its first item, the listed
// directory) after clicking an entry makes that directory the candidate again.
TEST_F(FolderPage, ChoosingTheShownPathMakesItTheCandidate)
{
    click_line("arduino-0022/", 1);
    ASSERT_TRUE(folder_next_button->active());
    ASSERT_EQ(folder_path_choice->value(), 0);
    choose_menu_item(0);
    EXPECT_EQ(std::string(browse_dir), docs);
    EXPECT_EQ(std::string(arduino_dir), docs) << "the chosen path should be the candidate";
    EXPECT_EQ(folder_browser->value(), 0) << "the list should be reloaded";
    EXPECT_FALSE(folder_next_button->active());

    // The same after entering the sample folder and picking a subfolder of it.
    std::string sample = docs + "arduino-0022/";
    click_line("arduino-0022/", 2);
    click_line("lib/", 1);
    ASSERT_EQ(std::string(arduino_dir), sample + "lib/");
    ASSERT_FALSE(folder_next_button->active());
    choose_menu_item(0);
    EXPECT_EQ(std::string(browse_dir), sample);
    EXPECT_EQ(std::string(arduino_dir), sample) << "the chosen path should be the candidate";
    EXPECT_EQ(folder_browser->value(), 0) << "the list should be reloaded";
    EXPECT_TRUE(folder_next_button->active()) << "the sample folder should be accepted again";
    EXPECT_STREQ(version_prefix(), "0022");
}

TEST_F(FolderPage, ClickBelowTheLastLineChangesNothing)
{
    click_line("arduino-0022/", 1);
    ASSERT_TRUE(folder_next_button->active());
    std::string candidate = arduino_dir;
    int below = line_y(folder_browser->size() + 2);
    ASSERT_LT(below, folder_browser->y() + folder_browser->h() - 4);
    drive(move_away() + click_at(250, below, 1));
    EXPECT_EQ(folder_browser->value(), 0) << "the click should clear the selection";
    EXPECT_EQ(std::string(arduino_dir), candidate);
    EXPECT_EQ(std::string(browse_dir), docs);
    EXPECT_EQ(menu_items(), menu_for(docs));
    EXPECT_TRUE(folder_next_button->active());
    EXPECT_STREQ(version_prefix(), "0022");
}

TEST_F(FolderPage, FolderGoneBeforeEnteringShowsAnEmptyList)
{
    click_line("plain/", 2);
    ASSERT_EQ(std::string(browse_dir), docs + "plain/");
    std::string gone = docs + "plain/sub2";
    ASSERT_EQ(rename(gone.c_str(), (gone + ".away").c_str()), 0);
    click_line("sub2/", 2);
    int rc = rename((gone + ".away").c_str(), gone.c_str());
    EXPECT_EQ(std::string(browse_dir), docs + "plain/sub2/");
    EXPECT_EQ(std::string(arduino_dir), docs + "plain/sub2/");
    EXPECT_EQ(folder_browser->size(), 0) << joined(listing());
    EXPECT_EQ(menu_items(), menu_for(docs + "plain/sub2/"));
    EXPECT_FALSE(folder_next_button->active());
    EXPECT_EQ(rc, 0);
}

// ---- The documents folder is itself an Arduino folder -----------------------

class IdeHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(enter_scenario("ide_home"));
    }
};

TEST_F(IdeHome, NextIsActiveOnFirstArrival)
{
    screenshot("folder_ide_home");
    EXPECT_EQ(std::string(arduino_dir), docs);
    EXPECT_TRUE(folder_next_button->active());
    EXPECT_STREQ(version_prefix(), "0022");

    click_line("lib/", 1);
    EXPECT_EQ(std::string(arduino_dir), docs + "lib/");
    EXPECT_FALSE(folder_next_button->active());
    click_line("lib/", 2);
    EXPECT_EQ(std::string(browse_dir), docs + "lib/");
    EXPECT_FALSE(folder_next_button->active());
    // Back to the documents folder through the menu.
    choose_menu_item(1);
    EXPECT_EQ(std::string(browse_dir), docs);
    EXPECT_EQ(std::string(arduino_dir), docs);
    EXPECT_TRUE(folder_next_button->active());
    EXPECT_STREQ(version_prefix(), "0022");
}

// The installer's own folder in an installed IDE is no folder to choose:
// exactly that name is left out of the list.
TEST_F(IdeHome, TheInstallersOwnFolderIsNotListed)
{
    ASSERT_TRUE(test_support::make_dirs(docs + ".corvexa/backup"));
    ASSERT_TRUE(test_support::make_dirs(docs + ".corvexa-old"));
    ASSERT_TRUE(test_support::make_dirs(docs + "lib/.corvexa"));
    reset_folder_page();
    pump(0.2);
    std::vector<std::string> lines = listing();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), ".corvexa/"), lines.end()) << joined(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), ".corvexa-old/"), lines.end()) << joined(lines);
    EXPECT_TRUE(folder_next_button->active());
    click_line("lib/", 2);
    lines = listing();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), ".corvexa/"), lines.end()) << joined(lines);
}

// A folder too deep for the installation: a click on it leaves Next off;
// entered, the listing says why, once, above its folders; leaving it takes
// the message away.
TEST_F(FolderPage, FolderTooDeepIsNamedAsSuch)
{
    const int most = install_folder_length_max(nullptr, nullptr, nullptr);
    // docs + <deep>/ + arduino-0022/ of most + 1 characters.
    size_t fixed = docs.size() + strlen("arduino-0022/") + 1;
    ASSERT_LT(fixed + 1, (size_t)most);
    std::string deep = std::string((size_t)most + 1 - fixed, 'd');
    std::string folder = docs + deep + "/arduino-0022/";
    ASSERT_EQ(folder.size(), (size_t)most + 1);
    ASSERT_EQ(make_sample_ide(folder.c_str(), "0022"), 0) << sample_ide_error();
    reset_folder_page();
    pump(0.2);
    click_line(deep + "/", 2);
    click_line("arduino-0022/", 1);
    EXPECT_EQ(std::string(arduino_dir), folder);
    EXPECT_FALSE(folder_next_button->active());
    EXPECT_EQ(line_of("arduino-0022/"), 2) << "the lines stay where they were: " << joined(listing());
    click_line("arduino-0022/", 2);
    EXPECT_EQ(std::string(browse_dir), folder);
    EXPECT_FALSE(folder_next_button->active());
    std::string flat;
    for (const std::string &line : listing()) flat += line + " ";
    std::string want = "The folder's path is too long for this installation (" + std::to_string(most + 1) +
                       " characters; at most " + std::to_string(most) + ").";
    EXPECT_EQ(flat.rfind(want, 0), 0u) << joined(listing()) << "\nwanted first: " << want;
    EXPECT_EQ(flat.find(want, 1), std::string::npos) << "said once: " << joined(listing());
    EXPECT_GT(line_of("lib/"), 0) << joined(listing());
    click_line("lib/", 1);
    EXPECT_EQ(flat.find(want, 1), std::string::npos) << "said once: " << joined(listing());
    click_line("../", 2);
    std::string shown = joined(listing());
    EXPECT_EQ(shown.find("too long"), std::string::npos) << "the message stayed: " << shown;
    EXPECT_GT(line_of("arduino-0022/"), 0);
}

// ---- A documents folder deep down ---------------------------------------------

const char long_documents[] = "projects-kept-for-a-long-while/electronics-and-microcontrollers/"
                              "boards-from-the-workshop/Documents/";

// The path menu shows the end of a path wider than itself, from a '/', so
// the folder's own name stays in sight; choosing the item lists the path.
TEST(LongPath, MenuShowsTheFolderName)
{
    ASSERT_TRUE(enter_scenario("deep", long_documents));
    std::string sample = docs + "arduino-0022/";
    click_line("arduino-0022/", 2);
    ASSERT_EQ(std::string(browse_dir), sample);
    screenshot("folder_long_path");
    ASSERT_GT(folder_path_choice->size(), 1);
    const Fl_Menu_Item &first = folder_path_choice->menu()[0];
    std::string text = first.text;
    EXPECT_EQ(std::string((const char *)first.user_data()), sample);
    EXPECT_NE(text, sample) << "the whole path is wider than the menu";
    EXPECT_TRUE(test_support::ends_with(text, "/Documents/arduino-0022/")) << text;
    EXPECT_NE(shown_end(text, sample), "") << text;
    // Within the room the menu draws its text in: inside its frame, left of
    // its arrow, 3 pixels in from each side.
    fl_font(folder_path_choice->textfont(), folder_path_choice->textsize());
    int room = folder_path_choice->w() - 2 * Fl::box_dx(FL_DOWN_BOX) - 20 - 6;
    EXPECT_LE(fl_width(text.c_str()), room) << text;
    EXPECT_EQ(menu_items(), menu_for(sample));
    // Next only for a folder the installation's paths fit below.
    const bool fits = sample.size() <= (size_t)install_folder_length_max("0022", nullptr, nullptr);
    EXPECT_EQ(fits, folder_next_button->active() != 0) << sample.size() << " characters";

    // Choosing the shown items lists their real paths.
    choose_menu_item(1);
    EXPECT_EQ(std::string(browse_dir), docs);
    EXPECT_EQ(std::string(arduino_dir), docs);
    EXPECT_GT(line_of("arduino-0022/"), 0) << joined(listing());
    choose_menu_item(0);
    EXPECT_EQ(std::string(browse_dir), sample);
    EXPECT_EQ(std::string(arduino_dir), sample);
    EXPECT_GT(line_of("lib/"), 0) << joined(listing());
    EXPECT_EQ(fits, folder_next_button->active() != 0);
}

// Deep documents folders whose shortened items could read alike: every
// ancestor keeps an item of its own, each label is unique and shows the
// end of its path, the first item is the folder shown, and choosing an
// item lists its path.
struct deep_case {
    const char *name;
    std::string documents;  // below the home, ending in '/'
};

void PrintTo(const deep_case &c, std::ostream *os) { *os << c.name; }

const std::string repeated = "arduino-0022-mirubo-edition-unpacked";

const deep_case deep_cases[] = {
    {"RepeatedLongNames", "Documents/" + repeated + "/" + repeated + "/" + repeated + "/"},
    {"TwoDifferentLongNames", "Documents/" + repeated + "-first-of-two/" + repeated + "-second-of-two/"},
    {"OneVeryLongName", "Documents/" + std::string(150, 'v') + "/"},
    {"RepeatedShortNames", "Documents/a/a/a/a/a/a/"},
};

class DeepDocuments : public ::testing::TestWithParam<deep_case> {};

TEST_P(DeepDocuments, EveryAncestorKeepsItsOwnItem)
{
    const deep_case &c = GetParam();
    ASSERT_TRUE(enter_scenario("deep", c.documents));
    std::string sample = docs + "arduino-0022/";
    // Next only for a folder the installation's paths fit below.
    const bool fits = sample.size() <= (size_t)install_folder_length_max("0022", nullptr, nullptr);
    click_line("arduino-0022/", 2);
    ASSERT_EQ(std::string(browse_dir), sample);
    screenshot(("folder_deep_" + std::string(c.name)).c_str());
    std::vector<std::string> wanted = menu_for(sample);
    EXPECT_EQ(menu_items(), wanted) << "one item per ancestor";
    ASSERT_EQ(folder_path_choice->size() - 1, (int)wanted.size());
    std::set<std::string> labels;
    for (int i = 0; i < folder_path_choice->size() - 1; i++) {
        const char *text = folder_path_choice->menu()[i].text;
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(labels.insert(text).second) << "two items read \"" << text << "\"";
    }
    EXPECT_EQ(folder_path_choice->value(), 0);
    EXPECT_EQ(std::string((const char *)folder_path_choice->mvalue()->user_data()), sample)
        << "the first item is the folder shown";
    EXPECT_TRUE(test_support::ends_with(folder_path_choice->menu()[0].text, "/arduino-0022/"))
        << folder_path_choice->menu()[0].text;
    EXPECT_EQ(fits, folder_next_button->active() != 0) << sample.size() << " characters";

    // Each ancestor's item lists its own path, up to the Documents folder.
    std::string top = root + "/home/Documents/";
    for (int i = 1; i < (int)wanted.size() && test_support::starts_with(wanted[i], top); i++) {
        choose_menu_item(i);
        EXPECT_EQ(std::string(browse_dir), wanted[i]) << "item " << i;
        EXPECT_EQ(folder_path_choice->value(), i);
        choose_menu_item(0);
        EXPECT_EQ(std::string(browse_dir), sample) << "item 0 after item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, DeepDocuments, ::testing::ValuesIn(deep_cases),
                         [](const ::testing::TestParamInfo<deep_case> &i) { return std::string(i.param.name); });

// ---- No home directory --------------------------------------------------------

TEST(NoHome, StartsAtTheRoot)
{
    ASSERT_TRUE(enter_scenario("no_home"));
    EXPECT_EQ(std::string(browse_dir), "/");
    EXPECT_EQ(std::string(arduino_dir), "/");
    EXPECT_EQ(menu_items(), (std::vector<std::string>{"/", "[All Drives]"}));
    EXPECT_GT(line_of("tmp/"), 0) << joined(listing());
    EXPECT_FALSE(folder_next_button->active());
}

bool prepare(const std::string &scenario, const std::string &deep_docs)
{
    root = test_support::make_scratch_dir("folderpage");
    if (root.empty())
        return false;
    std::string home = root + "/home";
    docs = home + "/docs/";
    if (scenario == "deep")
        docs = home + "/" + deep_docs;
    if (!test_support::make_dirs(home + "/config") || !test_support::make_dirs(root + "/system") ||
        !test_support::make_dirs(root + "/temp") || !test_support::make_dirs(docs))
        return false;
    std::string documents_line = "XDG_DOCUMENTS_DIR=\"$HOME/" + docs.substr(home.size() + 1);
    documents_line.back() = '"';
    if (!test_support::write_file(home + "/config/user-dirs.dirs", documents_line + "\n"))
        return false;
    test_support::use_scratch_home(root, home, home + "/config");
    if (scenario == "no_home") {
        unsetenv("HOME");
        return true;
    }
    if (scenario == "ide_home")
        return make_sample_ide(docs.c_str(), "0022") == 0;
    if (scenario == "deep")
        return make_sample_ide((docs + "arduino-0022").c_str(), "0022") == 0;
    return make_sample_ide((docs + "arduino-0022").c_str(), "0022") == 0 &&
           test_support::make_dirs(docs + "odd_name & more/inner") && test_support::make_dirs(docs + "plain/sub1") &&
           test_support::make_dirs(docs + "plain/sub2") && test_support::make_dirs(docs + "plain/Sub10");
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases (test discovery at build time) needs no window.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // The window starts at a scratch home too; each case sets up its own.
    if (!prepare("browse", "")) {
        fprintf(stderr, "could not prepare the scratch home below %s: %s\n", root.c_str(), sample_ide_error());
        return 1;
    }
    build_wizard();
    wizard->value(folder_page);
    main_window->show();
    while (!main_window->shown())
        Fl::wait(0.05);
    pump(0.5);
    int result = RUN_ALL_TESTS();
    test_support::remove_tree(root);
    return result;
}
