// Host stand-in for what the process asks of its system: start-up, the
// window's icon and drawing, names in UTF-8 (the host's own, so copied),
// administrator rights (effective user id 0), the command line, the console,
// and the clock.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

// ---- Start-up --------------------------------------------------------------

// Without TZ, glibc checks /etc/localtime again on every mktime (a stat, and a
// read when it changed); with TZ naming the same zone it reads it once. An
// explicit TZ of the user's is left as it is.
void platform_init(void)
{
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
    // A write past a file-size limit, or to a closed pipe, is then a failed
    // write with its message, not the end of the process.
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
}

// ---- The window ------------------------------------------------------------

int platform_window_icon_wanted(void)
{
    return 1;
}

int platform_window_give_icon(void *)
{
    // The toolkit has given the window its picture already.
    return 0;
}

int platform_window_exists(void *window)
{
    // The X server answers a failed creation with an error event, which the
    // toolkit reports; a window it made has an id.
    return window != nullptr;
}

void platform_drawing_show(void)
{
    // The toolkit's flush has sent the drawing to the X server.
}

// ---- Names -----------------------------------------------------------------

// The host's names are UTF-8 already: copied, or refused whole.
static int copy_path(const char *path, char *buffer, size_t size)
{
    if (!path || !buffer || size == 0) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = strlen(path);
    if (n + 1 > size) {
        buffer[0] = '\0';
        host_set_error(HOST_ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    memcpy(buffer, path, n + 1);
    return 1;
}

int platform_utf8_path(const char *path, char *buffer, size_t size)
{
    return copy_path(path, buffer, size);
}

int platform_narrow_path(const char *utf8, char *buffer, size_t size)
{
    return copy_path(utf8, buffer, size);
}

int platform_entry_name(const char *, const char *utf8_name, char *buffer, size_t size)
{
    // Every name the host lists opens by itself.
    return copy_path(utf8_name, buffer, size);
}

// ---- Rights ----------------------------------------------------------------

int platform_user_is_admin(void)
{
    return geteuid() == 0;
}

// ---- The command line and the console ---------------------------------------

const char *platform_command_line(void)
{
    return nullptr;
}

int platform_console_attach(void)
{
    // A program started here always has its parent's descriptors, unless
    // the parent closed them.
    return fcntl(1, F_GETFD) != -1 ? 1 : 0;
}

void platform_message_show(const char *title, const char *text)
{
    (void)title;
    fputs(text, stderr);
    size_t n = strlen(text);
    if (n == 0 || text[n - 1] != '\n')
        fputc('\n', stderr);
    fflush(stderr);
}

void platform_user_path_separators(char *path)
{
    (void)path;
}

const char *platform_text_line_end(void)
{
    return "\n";
}

unsigned long long platform_milliseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (unsigned long long)now.tv_sec * 1000u + (unsigned long long)now.tv_nsec / 1000000u;
}

