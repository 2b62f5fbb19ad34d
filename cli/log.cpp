// The log of the command-line modes: plain text lines, each flushed as soon
// as it is written, so that a crash or a killed process leaves every line
// before it on disk.
#include "cli/cli.h"

#include "platform/platform.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

static FILE *log_file;
static int log_console;
// /QUIET: the console gets the outcome only, the log file every line.
static int log_console_quiet;
// The first lines logged, for a message box when nobody else sees them.
static char log_text[4096];

int cli_log_open(const char *path)
{
    cli_log_close();
    // Never written through a link, at any level of its path, nor into a
    // read-only file.
    log_file = platform_file_open_for_writing(path);
    if (!log_file) {
        if (platform_last_error_is(PLATFORM_FAILURE_LINK))
            set_error_text("The log file \"%s\" cannot be written: a folder on its way, or the file itself, is a "
                           "link",
                           path);
        else
            set_error_text("The log file \"%s\" cannot be written", path);
        return -1;
    }
    return 0;
}

void cli_log_use(FILE *file)
{
    cli_log_close();
    log_file = file;
}

void cli_log_forget(void)
{
    log_text[0] = '\0';
}

void cli_log_to_console(int on)
{
    log_console = on;
    // Lines are flushed one by one (put_line); in between, stdout buffers,
    // whatever it is connected to.
    if (on)
        setvbuf(stdout, nullptr, _IOFBF, 4096);
}

void cli_log_quiet(int on)
{
    log_console_quiet = on;
}

static void put_line(const char *line, int detail)
{
    bounded_append(log_text, sizeof log_text, line);
    bounded_append(log_text, sizeof log_text, "\n");
    if (log_file) {
        fputs(line, log_file);
        fputs(platform_text_line_end(), log_file);
        fflush(log_file);
    }
    if (log_console && !(detail && log_console_quiet)) {
        // One write per line: a console (or a device) that the runtime
        // leaves unbuffered would otherwise get the line a piece at a time.
        fputs(line, stdout);
        fputc('\n', stdout);
        fflush(stdout);
    }
}

void cli_log(const char *format, ...)
{
    // One line of the log: a message and a path or two fit with room.
    char line[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    put_line(line, 0);
}

void cli_log_detail(const char *format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    put_line(line, 1);
}

void cli_log_block(const char *text, int indent)
{
    char line[2048];
    if (indent < 0)
        indent = 0;
    if (indent > 16)
        indent = 16;
    const char *p = text;
    while (*p) {
        const char *end = strchr(p, '\n');
        size_t n = end ? (size_t)(end - p) : strlen(p);
        if (n > sizeof line - 1 - (size_t)indent)
            n = sizeof line - 1 - (size_t)indent;
        memset(line, ' ', (size_t)indent);
        memcpy(line + indent, p, n);
        line[indent + n] = '\0';
        put_line(n ? line : "", 0);
        if (!end)
            break;
        p = end + 1;
    }
}

const char *cli_log_text(void)
{
    return log_text;
}

void cli_log_close(void)
{
    if (log_file)
        fclose(log_file);
    log_file = nullptr;
}
