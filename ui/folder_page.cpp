// The Arduino folder page: a path menu (the listed directory and its
// ancestors down to "[All Drives]") over a list of subdirectories. A click
// makes an entry the candidate, a double click enters it; every change of the
// candidate is tested at once and Next is active exactly when the last test
// recognised a release.
#include "ui/ui.h"

#include "detect/detect.h"
#include "platform/platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Browser.H>
#include <FL/filename.H>

#include <string.h>

// Paths of at most 259 characters, as everywhere in the installer.
enum { path_max = path_size - 1 };

char browse_dir[path_size];
char arduino_dir[path_size];

static const char all_drives_label[] = "[All Drives]";

const char *default_folder(void)
{
    // The documents folder as the system writes it, then with '/' separators
    // and a final '/'; held for the whole run.
    static char folder[path_size];
    if (!platform_documents_folder(folder, sizeof folder)) {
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
static void load_listing(const char *dir)
{
    char name[platform_utf8_path_size];
    if (!platform_utf8_path(dir, name, sizeof name))
        name[0] = '\0';
    folder_browser->load(name, fl_casenumericsort);
}

void fill_path_choice(void)
{
    // Every byte of the path in UTF-8 may need an escape: twice the
    // longest, plus the terminator.
    char label[2 * platform_utf8_path_size + 1];
    char p[path_size];
    char shown[platform_utf8_path_size];
    folder_path_choice->clear();
    bounded_copy(p, path_size, browse_dir);
    for (;;) {
        if (p[0] == '\0') {
            strcpy(label, all_drives_label);
        } else {
            // The menu reads '/' as a submenu, '_' as a divider, '&' as a
            // shortcut and '\\' as an escape; the escapes keep the item's text
            // the path itself.
            if (!platform_utf8_path(p, shown, sizeof shown))
                bounded_copy(shown, sizeof shown, p);
            size_t n = 0;
            for (const char *c = shown; *c; c++) {
                if (*c == '&' || *c == '/' || *c == '\\' || *c == '_')
                    label[n++] = '\\';
                label[n++] = *c;
            }
            label[n] = '\0';
        }
        folder_path_choice->add(label, 0, path_choice_changed, nullptr, 0);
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

void test_folder(void)
{
    if (!folder_next_button)
        return;
    if (recognise_folder(arduino_dir))
        folder_next_button->activate();
    else
        folder_next_button->deactivate();
}

void path_choice_changed(Fl_Widget *, void *)
{
    const char *text = folder_path_choice->text();
    if (!text)
        return;
    if (strcmp(text, all_drives_label) == 0)
        browse_dir[0] = '\0';
    else if (!platform_narrow_path(text, browse_dir, path_size))
        bounded_copy(browse_dir, path_size, text);
    bounded_copy(arduino_dir, path_size, browse_dir);
    load_listing(browse_dir);
    test_folder();
}

void folder_browser_changed(Fl_Widget *, void *)
{
    int line = folder_browser->value();
    const char *listed = line > 0 ? folder_browser->text(line) : nullptr;
    if (!listed)
        return;
    // A name the code page cannot hold stays as listed: the folder cannot
    // be opened by that name, and is simply not recognised.
    char text[path_size];
    if (!platform_narrow_path(listed, text, sizeof text))
        bounded_copy(text, sizeof text, listed);
    int clicks = Fl::event_clicks();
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
    if (clicks > 0) {
        // A further quick click is then a first click in the new listing.
        Fl::event_clicks(-1);
        bounded_copy(browse_dir, path_size, arduino_dir);
        load_listing(browse_dir);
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
        load_listing(browse_dir);
    if (folder_path_choice)
        fill_path_choice();
    test_folder();
}
