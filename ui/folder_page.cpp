// The Arduino folder page: a path menu (the listed directory and its
// ancestors down to "[All Drives]") over a list of subdirectories. A click
// makes an entry the candidate, a double click enters it; every change of the
// candidate is tested at once and Next is active exactly when the last test
// recognised a release.
#include "ui/ui.h"

#include "detect/detect.h"
#include "install/run.h"
#include "platform/platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Browser.H>
#include <FL/filename.H>
#include <FL/fl_draw.H>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Paths of at most 259 characters, as everywhere in the installer.
enum { path_max = path_size - 1 };

char browse_dir[path_size];
char arduino_dir[path_size];

static const char all_drives_label[] = "[All Drives]";

// A line of the list chosen (its name in the system's code page): it, or
// the parent for "../", becomes the candidate; with `enter`, the listed
// folder too.
static void choose_line(const char *text, int enter);

// 1 when the documents folder's name cannot be used (letters the system's
// code page lacks, and no short name): the page starts at the fallback and
// says why, above the first listing.
static int documents_name_unusable;

// Lines at the top of the list that are a message of the page, not
// folders: clicks on them choose nothing. 0 after every listing.
static int message_lines;

const char *default_folder(void)
{
    // The documents folder as the system writes it, then with '/' separators
    // and a final '/'; held for the whole run.
    static char folder[path_size];
    documents_name_unusable = 0;
    if (!platform_documents_folder(folder, sizeof folder)) {
        documents_name_unusable = platform_last_error() == PLATFORM_ERROR_NAME_NOT_IN_CODE_PAGE;
        bounded_copy(folder, path_size, platform_fallback_folder());
        return folder;
    }
    size_t n = strlen(folder);
    for (size_t i = 0; i < n; i++)
        if (folder[i] == '\\')
            folder[i] = '/';
    if (n == 0 || folder[n - 1] != '/') {
        // A folder of 259 characters has no room for its '/': no path below
        // it could be used either, so the page starts at the fallback.
        if (n + 1 > path_max) {
            bounded_copy(folder, path_size, platform_fallback_folder());
            return folder;
        }
        folder[n++] = '/';
        folder[n] = '\0';
    }
    return folder;
}

void cut_to_parent(char *path)
{
    size_t n = strlen(path);
    if (n == 0)
        return;
    if (path[n - 1] == '/' || path[n - 1] == '\\')
        n--;
    while (n > 0 && path[n - 1] != '/' && path[n - 1] != '\\')
        n--;
    path[n] = '\0';
}

// The toolkit takes and gives names in UTF-8; the paths here are in the
// system's code page (on Windows, ANSI, as the file calls take them).
// The installer's own folder in an installed IDE, which is no folder to
// choose: left out of the list.
static const char own_folder_line[] = ".corvexa/";

static void load_listing(const char *dir)
{
    char name[platform_utf8_path_size];
    if (!platform_utf8_path(dir, name, sizeof name))
        name[0] = '\0';
    message_lines = 0;
    folder_browser->load(name, fl_casenumericsort);
    for (int line = folder_browser->size(); line >= 1; --line)
        if (strcmp(folder_browser->text(line), own_folder_line) == 0)
            folder_browser->remove(line);
}

// `text` as lines of the list from line `at` on (1 = the top), laid out to
// the list's width; they are the page's message, not folders.
static void insert_message(int at, const char *text)
{
    // The text's room: inside the frame, left of the scroll bar, as the list
    // draws a line without an icon.
    int scrollbar = folder_browser->scrollbar_size() ? folder_browser->scrollbar_size() : Fl::scrollbar_size();
    int width = folder_browser->w() - Fl::box_dw(folder_browser->box()) - scrollbar - 8;
    char lines[2048];
    break_lines(text, folder_browser->textfont(), folder_browser->textsize(), width, 1, lines, sizeof lines);
    int line = at;
    for (char *start = lines; *start;) {
        char *end = strchr(start, '\n');
        if (end)
            *end = '\0';
        folder_browser->insert(line++, start);
        message_lines++;
        if (!end)
            break;
        start = end + 1;
    }
    folder_browser->insert(line, "");   // a gap before the folders, if any
    message_lines++;
}

static const char documents_unusable_text[] =
    "Your documents folder cannot be used: its name has letters that are not in this system's "
    "language for non-Unicode programs, and it has no short name to use instead. "
    "Choose the Arduino folder below, or rename the documents folder.";

// In place of the listing of a folder that cannot be entered by its name.
static void show_unusable_folder(const char *listed)
{
    char name[path_size];
    bounded_copy(name, sizeof name, listed);
    size_t n = strlen(name);
    if (n > 0 && name[n - 1] == '/')
        name[n - 1] = '\0';
    char text[1024];
    snprintf(text, sizeof text,
             "The folder \"%s\" cannot be used: its name has letters that are not in this system's "
             "language for non-Unicode programs, and it has no short name to use instead. "
             "Rename it, or choose another folder with the menu above.", name);
    folder_browser->clear();
    message_lines = 0;
    insert_message(1, text);
    folder_browser->redraw();
}

// The listed folder's subdirectories, or the drives for the empty path.
static void list_browse_dir(void)
{
    message_lines = 0;
    if (browse_dir[0] != '\0') {
        load_listing(browse_dir);
        return;
    }
    folder_browser->clear();
    unsigned needed = 0;
    if (!platform_drive_list(nullptr, 0, &needed) || needed == 0)
        return;
    char *drives = (char *)malloc(needed);
    char name[platform_utf8_path_size];
    if (drives && platform_drive_list(drives, needed, &needed))
        for (const char *d = drives; *d; d += strlen(d) + 1)
            if (platform_utf8_path(d, name, sizeof name))
                folder_browser->add(name);
    free(drives);
}

// The paths of the menu's items, which the items' user data point at: the
// listed folder and each ancestor (one per '/', at most) and the empty path.
static char menu_paths[path_size / 2 + 2][path_size];

// The ellipsis character where the font has it, else three dots.
static const char *ellipsis(void)
{
    static const char *chosen;
    if (!chosen) {
        fl_font(folder_path_choice->textfont(), folder_path_choice->textsize());
        double one = fl_width("\xe2\x80\xa6"), dots = fl_width("...");
        // A font without the character draws nothing or a box for it.
        chosen = one > 0.0 && one < dots * 1.5 ? "\xe2\x80\xa6" : "...";
    }
    return chosen;
}

// The labels of the items made so far by one fill_path_choice (UTF-8).
static char menu_labels[sizeof menu_paths / sizeof menu_paths[0]][platform_utf8_path_size];
static int menu_label_count;

static int label_taken(const char *text)
{
    for (int i = 0; i < menu_label_count; i++)
        if (strcmp(menu_labels[i], text) == 0)
            return 1;
    return 0;
}

// The text shown for `path` (UTF-8): the path itself when it fits the menu,
// else its end from a '/', after an ellipsis, so the folder's own name shows.
// An end that an earlier item already shows (an ancestor of the same name)
// is made longer, from an earlier '/', until it is the path's own: the menu
// replaces an item whose label it already holds.
static void shown_path(const char *path, char *out, size_t size)
{
    // The text's room, as the menu draws its chosen item: inside its frame,
    // left of the 20-pixel arrow, 3 pixels in from each side.
    int room = folder_path_choice->w() - 2 * Fl::box_dx(FL_DOWN_BOX) - 20 - 6;
    fl_font(folder_path_choice->textfont(), folder_path_choice->textsize());
    bounded_copy(out, size, path);
    if (fl_width(path) <= room)
        return;
    const char *dots = ellipsis();
    double dots_width = fl_width(dots);
    size_t n = strlen(path);
    // The longest end that starts at a '/' and fits after the ellipsis; the
    // last folder's name alone when not even that fits.
    const char *end = nullptr;
    for (size_t i = n - 1; i-- > 0;) {
        if (path[i] != '/')
            continue;
        if (dots_width + fl_width(path + i) > room && end)
            break;
        end = path + i;
    }
    if (!end)
        return;
    bounded_copy(out, size, dots);
    bounded_append(out, size, end);
    while (label_taken(out)) {
        const char *longer = end;
        while (longer > path && *--longer != '/') {
        }
        if (longer == end || longer == path) {
            bounded_copy(out, size, path);
            return;
        }
        end = longer;
        bounded_copy(out, size, dots);
        bounded_append(out, size, end);
    }
}

void fill_path_choice(void)
{
    // Every byte of the path in UTF-8 may need an escape: twice the
    // longest, plus the terminator.
    char label[2 * platform_utf8_path_size + 1];
    char p[path_size];
    char utf8[platform_utf8_path_size];
    char shown[platform_utf8_path_size];
    folder_path_choice->clear();
    menu_label_count = 0;
    bounded_copy(p, path_size, browse_dir);
    for (int item = 0; item < (int)(sizeof menu_paths / sizeof menu_paths[0]); item++) {
        bounded_copy(menu_paths[item], path_size, p);
        if (p[0] == '\0') {
            strcpy(label, all_drives_label);
        } else {
            // The menu reads '/' as a submenu, '_' as a divider, '&' as a
            // shortcut and '\\' as an escape; the escapes keep the item's text
            // the text shown.
            if (!platform_utf8_path(p, utf8, sizeof utf8))
                bounded_copy(utf8, sizeof utf8, p);
            shown_path(utf8, shown, sizeof shown);
            bounded_copy(menu_labels[menu_label_count++], sizeof menu_labels[0], shown);
            size_t n = 0;
            for (const char *c = shown; *c; c++) {
                if (*c == '&' || *c == '/' || *c == '\\' || *c == '_')
                    label[n++] = '\\';
                label[n++] = *c;
            }
            label[n] = '\0';
        }
        folder_path_choice->add(label, 0, path_choice_changed, menu_paths[item], 0);
        if (p[0] == '\0')
            break;
        cut_to_parent(p);
    }
    folder_path_choice->value(0);
    // Selecting an item clears the menu's changed flag, after which the
    // toolkit would skip the handler when the user chooses the item already
    // shown; choosing a path must always list it and make it the candidate.
    folder_path_choice->when(FL_WHEN_RELEASE_ALWAYS);
}

// The folder listed, when it is too deep for the installation (for any
// release, or for its own once recognised): the listing says so above its
// folders. Only a new listing is given the message: lines put above a list
// the user is clicking in would move under the pointer.
static void say_if_too_deep(void)
{
    if (!folder_browser || !browse_dir[0])
        return;
    int too_deep = install_folder_fits(browse_dir, nullptr, nullptr, nullptr) != 0;
    if (!too_deep) {
        // Recognised for the listing only: the version prefix stays the chosen folder's.
        char release[release_size];
        too_deep = recognise_release(browse_dir, release) &&
                   install_folder_fits(browse_dir, release, nullptr, nullptr) != 0;
    }
    if (too_deep) {
        insert_message(1, error_text);
        folder_browser->redraw();
    }
}

void test_folder(void)
{
    if (!folder_next_button)
        return;
    // A folder too deep for the installation is refused before it is
    // recognised (which would only fail it), and once it is for its
    // release's own paths.
    if (arduino_dir[0] && install_folder_fits(arduino_dir, nullptr, nullptr, nullptr) != 0) {
        forget_release(); // no release is recognised here
        folder_next_button->deactivate();
        show_folder_refused(error_text);
        return;
    }
    int recognised = recognise_folder(arduino_dir);
    if (recognised && install_folder_fits(arduino_dir, version_prefix(), nullptr, nullptr) != 0) {
        folder_next_button->deactivate();
        show_folder_refused(error_text);
        return;
    }
    if (recognised)
        folder_next_button->activate();
    else
        folder_next_button->deactivate();
    show_folder_status(recognised);
}

void path_choice_changed(Fl_Widget *, void *)
{
    // The item's path, which its text may show only the end of; the empty
    // path is "[All Drives]".
    const Fl_Menu_Item *item = folder_path_choice->mvalue();
    if (!item || !item->user_data())
        return;
    bounded_copy(browse_dir, path_size, (const char *)item->user_data());
    bounded_copy(arduino_dir, path_size, browse_dir);
    list_browse_dir();
    say_if_too_deep();
    test_folder();
}

// The line of the list chosen, as the toolkit lists it (UTF-8): null for
// none, and for a line of the page's message.
static const char *chosen_line(void)
{
    int line = folder_browser->value();
    if (line <= message_lines)
        return nullptr;
    return folder_browser->text(line);
}

// A folder whose name cannot be used: no candidate, Next inactive; entered,
// its place in the list says why instead of showing an empty listing.
static void choose_unusable(const char *listed, int enter)
{
    arduino_dir[0] = '\0';
    if (enter) {
        Fl::event_clicks(-1);
        show_unusable_folder(listed);
    }
    folder_next_button->deactivate();
}

void folder_browser_changed(Fl_Widget *, void *)
{
    const char *listed = chosen_line();
    if (!listed)
        return;
    // Only the mouse makes a double click: the toolkit counts a key pressed
    // twice quickly (Down, Down in the list) as one too.
    int clicks = Fl::event() == FL_RELEASE || Fl::event() == FL_PUSH ? Fl::event_clicks() : 0;
    // The name the folder opens by in the system's code page (on Windows
    // its short name where the code page lacks a letter of it).
    char text[path_size];
    if (!platform_entry_name(browse_dir, listed, text, sizeof text)) {
        choose_unusable(listed, clicks > 0);
        show_folder_status(0);
        return;
    }
    choose_line(text, clicks > 0);
}

int folder_open_selected(void)
{
    const char *listed = chosen_line();
    if (!listed)
        return 0;
    char text[path_size];
    if (!platform_entry_name(browse_dir, listed, text, sizeof text)) {
        choose_unusable(listed, 1);
        return 1;
    }
    choose_line(text, 1);
    return 1;
}

void list_start_folder(void)
{
    list_browse_dir();
    if (documents_name_unusable)
        insert_message(1, documents_unusable_text);
    say_if_too_deep();
}

static void choose_line(const char *text, int enter)
{
    bounded_copy(arduino_dir, path_size, browse_dir);
    if (strcmp(text, "../") == 0) {
        cut_to_parent(arduino_dir);
    } else {
        size_t n = strlen(arduino_dir);
        size_t add = strlen(text);
        if (add > path_max - n)
            add = path_max - n;
        memcpy(arduino_dir + n, text, add);
        arduino_dir[n + add] = '\0';
    }
    if (enter) {
        // A further quick click is then a first click in the new listing.
        Fl::event_clicks(-1);
        bounded_copy(browse_dir, path_size, arduino_dir);
        list_browse_dir();
        say_if_too_deep();
        folder_browser->redraw();
        fill_path_choice();
    }
    test_folder();
}

void reset_folder_page(void)
{
    bounded_copy(browse_dir, path_size, default_folder());
    bounded_copy(arduino_dir, path_size, browse_dir);
    if (folder_browser)
        list_start_folder();
    if (folder_path_choice)
        fill_path_choice();
    test_folder();
}
