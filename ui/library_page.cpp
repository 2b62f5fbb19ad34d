// The library page: the add-on libraries of the payload with check marks, the
// name, picture and description of the library last clicked, and All/None.
// The installation asks library_is_chosen for every library entry it meets.
#include "ui/ui.h"

#include "detect/detect.h"
#include "install/install.h"
#include "payload/payload.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>

#include <stdio.h>
#include <string.h>

// The description shows at most 1023 bytes of its entry and a terminator.
enum { description_size = 1024 };

// The page's state, one owner: the line found last (the list's own copy of
// its text and its number), and the picture shown now, released when the
// next library is shown.
static struct {
    const char *remembered_text;
    int remembered_line;
    png_image *shown_image;
} page;

void fill_library_list(void)
{
    struct payload_library library;
    for (int n = 0; payload_library(n, &library); ++n)
        if (library_line(library.name) == 0) library_list->add(library.name, 0);
}

int library_line(const char *name)
{
    if (!name || !library_list) return 0;
    if (page.remembered_text && strcmp(page.remembered_text, name) == 0) return page.remembered_line;
    int lines = library_list->nitems();
    for (int line = 1; line <= lines; ++line) {
        const char *text = library_list->text(line);
        if (text && strcmp(text, name) == 0) {
            page.remembered_text = text;
            page.remembered_line = line;
            return line;
        }
    }
    return 0;
}

int library_is_chosen(const char *name)
{
    int line = library_line(name);
    if (line == 0) return 0;
    return library_list->checked(line) ? 1 : 0;
}

int library_is_chosen_in(Fl_Check_Browser *list, const char *name)
{
    for (int line = 1; line <= list->nitems(); ++line) {
        const char *text = list->text(line);
        if (text && strcmp(text, name) == 0) return list->checked(line) ? 1 : 0;
    }
    return 0;
}

void show_library(int index)
{
    const char *name = nullptr;
    if (index >= 0 && index < library_list->nitems()) name = library_list->text(index + 1);

    int picture = -1, description = -1;
    struct payload_library library;
    for (int n = 0; name && payload_library(n, &library); ++n)
        if (strcmp(library.name, name) == 0) {
            picture = library.picture;
            description = library.description;
            break;
        }

    library_name_box->label(name);

    png_image *image = new png_image(picture);
    library_image_box->image(image);
    delete page.shown_image;
    page.shown_image = image;
    int h = image->h();

    library_image_box->resize(236, 100, 244, h);
    library_gap_box->resize(236, 100 + h, 244, 12);
    library_text_box->resize(236, 112 + h, 244, 170 - h);
    library_page->redraw();

    char text[description_size];
    text[0] = '\0';
    if (description >= 0) {
        size_t size = payload_sizes[description];
        if (size > sizeof text - 1) size = sizeof text - 1;
        // A zero byte inside ends the text early, as the label stops there.
        memcpy(text, payload_data[description], size);
        text[size] = '\0';
    }
    // copy_label keeps its own copy and releases the one it held before.
    library_text_box->copy_label(text);
}

void library_list_changed(Fl_Widget *, void *)
{
    int checked = library_list->nchecked();
    int lines = library_list->nitems();
    int current = library_list->value();
    if (checked == 0) {
        library_none_button->value(1);
        library_all_button->value(0);
    } else if (checked == lines) {
        library_none_button->value(0);
        library_all_button->value(1);
    } else {
        library_none_button->value(0);
        library_all_button->value(0);
    }
    show_library(current - 1);
}

void library_all_pressed(Fl_Widget *, void *)
{
    if (!library_all_button->value()) return;
    library_none_button->value(0);
    library_list->check_all();
    library_list->redraw();
}

void library_none_pressed(Fl_Widget *, void *)
{
    if (!library_none_button->value()) return;
    library_all_button->value(0);
    library_list->check_none();
    library_list->redraw();
}

// ---- A reinstall ---------------------------------------------------------------

Fl_Box *library_note_box;

// The folder whose installed libraries were ticked last: coming back from
// the folder page to the same folder keeps the user's own ticks.
static char marked_folder[path_size];

void library_mark_installed(const char *folder)
{
    if (!library_list || strcmp(folder, marked_folder) == 0) return;
    bounded_copy(marked_folder, sizeof marked_folder, folder);
    // The release the folder page recognised for this folder.
    char release[64];
    bounded_copy(release, sizeof release, version_prefix());
    int lines = library_list->nitems();
    int installed = 0;
    char *recorded = new char[lines + 1]();
    for (int line = 1; line <= lines; ++line) {
        const char *name = library_list->text(line);
        recorded[line] = name && install_library_recorded(folder, release, name);
        installed += recorded[line];
    }
    // A folder without any keeps the user's own ticks, unless the ticks
    // are those of another folder's installed libraries.
    static int ticked_by_record;
    if (installed > 0 || ticked_by_record) {
        for (int line = 1; line <= lines; ++line) library_list->checked(line, recorded[line]);
        library_none_button->value(0);
        library_all_button->value(lines > 0 && installed == lines);
    }
    delete[] recorded;
    ticked_by_record = installed > 0;
    if (installed > 0)
        library_note_box->show();
    else
        library_note_box->hide();
    library_list->redraw();
    library_page->redraw();
}
