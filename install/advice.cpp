// The failure advice of the install run: the failure message followed by
// the paragraphs on its usual causes.
#include "install/install_internal.h"

#include "platform/platform.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

// The composed advice: the failure message (at most 511 characters) and at
// most three paragraphs, cut at 1023 characters plus the terminator.
char advice_text[1024];

int failure_kind;
char failure_path[path_size];

void set_failure(int kind, const char *path)
{
    failure_kind = kind;
    bounded_copy(failure_path, sizeof failure_path, path ? path : "");
}

// What the user can do about the problems they can mend themselves; the
// rights paragraphs would send them the wrong way there.
static const char locked_paragraph[] = "%s\n\nWait until the other installation has finished, then %s.\n";
static const char read_only_paragraph[] =
    "%s\n\n\"%s\" is read-only. Make it writable (on Windows: right click it, Properties, clear "
    "\"Read-only\"), then %s.\n";

static const char rights_paragraph_user[] =
    "%s\n\nYou may need to run this installer with administrator access to install all files.  "
    "Please right click on this program and select \"Run as Administrator\"\n";
static const char rights_paragraph_admin[] =
    "%s\n\nThe files or directories may have write permissions blocked or may be stored on a "
    "read-only disc or network drive.  Please try installing on a fresh copy of Arduino in your "
    "directory.\n";
static const char running_ide_paragraph[] =
    "\nPlease make sure you do not have a copy of Arduino running, as this can block writing to "
    "certain files.\n";
static const char anti_virus_paragraph[] =
    "\nAnti-virus software can sometimes falsely interfere with writing this type of file.  If you "
    "are running an anti-virus program, you may need to temporarily disable it.\n";

// Formats behind the text already in advice_text; whatever does not fit in
// its 1023 characters is dropped.
static void advice_append(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

static void advice_append(const char *format, ...)
{
    size_t used = strlen(advice_text);
    if (used + 1 >= sizeof advice_text)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(advice_text + used, sizeof advice_text - used, format, args);
    va_end(args);
}

// The advice for a failure of `failure_kind`, with `hint` (a tool or a jar
// class) and `retry` as the user's way on.
static const char *advice_with(int hint, const char *retry)
{
    advice_text[0] = '\0';
    if (failure_kind == failure_in_use) {
        advice_append("Close the Arduino IDE (it holds \"%s\"), then %s.\n", failure_path, retry);
        return advice_text;
    }
    if (failure_kind == failure_locked) {
        advice_append(locked_paragraph, error_text, retry);
        return advice_text;
    }
    if (failure_kind == failure_read_only) {
        advice_append(read_only_paragraph, error_text, failure_path, retry);
        if (hint) advice_append("%s", anti_virus_paragraph);
        return advice_text;
    }
    // The same question as the driver's is_admin, asked of the system here
    // so the engine needs nothing of the driver.
    if (platform_user_is_admin())
        advice_append(rights_paragraph_admin, error_text);
    else
        advice_append(rights_paragraph_user, error_text);
    advice_append("%s", running_ide_paragraph);
    if (hint)
        advice_append("%s", anti_virus_paragraph);
    return advice_text;
}

const char *failure_advice_for(int hint)
{
    return advice_with(hint, "try again");
}

const char *failure_advice(void)
{
    return failure_advice_for(av_hint);
}

const char *install_run_advice_for(const struct install_run *run, const char *retry)
{
    // The flag follows the run's hint for whoever reads it next.
    av_hint = run->av_hint;
    int kind = failure_kind;
    char path[path_size];
    bounded_copy(path, sizeof path, failure_path);
    set_failure(run->failure_kind, run->failure_path);
    advice_with(run->av_hint, retry ? retry : "try again");
    set_failure(kind, path);
    return advice_text;
}

void reset_install_state(void)
{
    av_hint = 0;
    set_failure(failure_other, "");
    advice_text[0] = '\0';
}
