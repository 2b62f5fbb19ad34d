// The folder page's status line: why Next is grey, or which release was
// found, and what the folder's undo record says, with the Restore... button
// when there is one. Shown after every test of the candidate.
#include "ui/ui.h"

#include "detect/detect.h"
#include "install/run.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/filename.H>
#include <FL/fl_draw.H>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

Fl_Box *folder_status_box;
Fl_Button *folder_restore_button;

// The releases as a sentence: "0018, 0021 or 0022".
static void releases_sentence(char *out, size_t size)
{
    char list[200];
    bounded_copy(list, sizeof list, supported_versions_text());
    char *last = strrchr(list, ',');
    if (last) {
        *last = '\0';
        snprintf(out, size, "%s or%s", list, last + 1);
    } else {
        bounded_copy(out, size, list);
    }
}

// The first subfolder of `folder` that is an IDE folder this installer knows,
// its name (ending in '/') into `out`; 0 when there is none. Looks at a
// hundred subfolders at most, so a folder of thousands does not stall.
static int ide_one_level_down(const char *folder, char *out, size_t size)
{
    if (!folder[0])
        return 0;
    char utf8[platform_utf8_path_size];
    if (!platform_utf8_path(folder, utf8, sizeof utf8))
        return 0;
    dirent **names = nullptr;
    int n = fl_filename_list(utf8, &names, fl_casenumericsort);
    if (n <= 0)
        return 0;
    int found = 0, looked = 0;
    for (int i = 0; i < n && !found && looked < 100; ++i) {
        const char *name = names[i]->d_name;
        size_t length = strlen(name);
        if (length < 2 || name[length - 1] != '/' || strcmp(name, "../") == 0 || strcmp(name, "./") == 0 ||
            strcmp(name, ".corvexa/") == 0)
            continue;
        ++looked;
        char narrow[path_size], below[path_size];
        if (!platform_entry_name(folder, name, narrow, sizeof narrow))
            continue;
        if (snprintf(below, sizeof below, "%s%s", folder, narrow) >= (int)sizeof below)
            continue;
        char release[release_size];
        // The page's own recognition (its version prefix) stays as it is.
        if (recognise_release(below, release)) {
            bounded_copy(out, size, name);
            found = 1;
        }
    }
    fl_filename_free_list(&names, n);
    return found;
}

// The record line's part: when, which release, how many files.
static void record_words(const char *release, const struct install_record_summary *record, char *out, size_t size)
{
    char when[64] = "";
    if (record->written >= 0) {
        time_t t = (time_t)record->written;
        struct tm *local = localtime(&t);
        if (local)
            strftime(when, sizeof when, " on %Y-%m-%d %H:%M", local);
    }
    if (release[0])
        snprintf(out, size, "Installed here%s for %s, %d files.", when, release, record->files);
    else
        snprintf(out, size, "Installed here%s, %d files.", when, record->files);
}

// The line in the box, at the largest size from 12 down that fits its width.
static void show_status(const char *text)
{
    folder_status_box->copy_label(text);
    int size = 12;
    for (; size > smallest_text_size; --size) {
        fl_font(folder_status_box->labelfont(), size);
        if (fl_width(text) <= folder_status_box->w() - 4)
            break;
    }
    folder_status_box->labelsize(size);
    folder_status_box->redraw();
    // The page's background under the old text too.
    if (folder_status_box->parent())
        folder_status_box->parent()->damage(FL_DAMAGE_ALL);
}

// The line: `text`, and what the candidate's record says when it has one
// (with Restore... shown), in the box.
static void show_with_record(char *text, size_t size, const char *release)
{
    struct install_record_summary record;
    int has_record = arduino_dir[0] && install_record_summary(arduino_dir, &record) == 1;
    if (has_record) {
        char words[512];
        record_words(release, &record, words, sizeof words);
        bounded_append(text, size, " ");
        bounded_append(text, size, words);
        folder_restore_button->show();
        folder_restore_button->activate();
    } else {
        folder_restore_button->hide();
    }
    show_status(text);
}

void show_folder_status(int recognised)
{
    if (!folder_status_box) return;
    char text[1024], release[64];
    bounded_copy(release, sizeof release, recognised ? version_prefix() : "");
    if (recognised) {
        snprintf(text, sizeof text, "Arduino IDE %s found.", release);
    } else {
        char inside[path_size], named[64], releases[256];
        if (ide_one_level_down(arduino_dir, inside, sizeof inside))
            snprintf(text, sizeof text, "An Arduino IDE folder is inside: %s", inside);
        else if (arduino_dir[0] && ide_release_named(arduino_dir, named, sizeof named))
            snprintf(text, sizeof text, "Arduino IDE %s is not one this installer knows", named);
        else {
            releases_sentence(releases, sizeof releases);
            snprintf(text, sizeof text, "Not an Arduino IDE folder of release %s", releases);
        }
    }
    show_with_record(text, sizeof text, release);
}

void show_folder_refused(const char *why)
{
    if (!folder_status_box) return;
    char text[1024];
    bounded_copy(text, sizeof text, why);
    show_with_record(text, sizeof text, "");
}
