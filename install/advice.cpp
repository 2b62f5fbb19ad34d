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

const char *failure_advice(void)
{
    return failure_advice_for(av_hint);
}

const char *failure_advice_for(int hint)
{
    advice_text[0] = '\0';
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

void reset_install_state(void)
{
    av_hint = 0;
    advice_text[0] = '\0';
}
