// Windows implementation of the platform interface.
// The command line as the program's options read it, the console a GUI
// program writes to, the system's message box, and the separators of a
// folder typed by a user.
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <fcntl.h>
#include <io.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// The system's narrow command line puts a '?' for every letter the code
// page lacks, so a folder named in Cyrillic on a Western system could not be
// given to /DIR. The line is made from the wide one instead: each path
// component the code page holds as it is, one it lacks by its short name
// (which opens the same folder); only a component with neither keeps the
// system's '?'. A path is taken to start after '=' or at the start of an
// argument, which is how the program's options carry them.
static int narrow_command_line(const wchar_t *wide, char *out, int room)
{
    wchar_t path[MAX_PATH + 1];
    int path_length = 0, n = 0, quoted = 0;
    for (int i = 0; wide[i];) {
        wchar_t c = wide[i];
        int ends_path = c == L'=' || (!quoted && (c == L' ' || c == L'\t'));
        if (c == L'"' || c == L'\\' || c == L'/' || ends_path) {
            if (n + 1 >= room)
                return 0;
            out[n++] = (char)c;
            if (c == L'"')
                quoted = !quoted;
            else if (ends_path)
                path_length = 0;
            else if (path_length < MAX_PATH)
                path[path_length++] = c;
            i++;
            continue;
        }
        int end = i;
        while (wide[end] && wide[end] != L'"' && wide[end] != L'\\' && wide[end] != L'/' && wide[end] != L'=' &&
               (quoted || (wide[end] != L' ' && wide[end] != L'\t')))
            end++;
        int written = win32_code_page_text(wide + i, end - i, out + n, room - 1 - n);
        if (written < 0 && path_length + (end - i) <= MAX_PATH) {
            memcpy(path + path_length, wide + i, (end - i) * sizeof(wchar_t));
            path[path_length + (end - i)] = L'\0';
            wchar_t name[MAX_PATH + 1];
            int name_length = win32_short_component(path, name, MAX_PATH + 1);
            if (name_length)
                written = win32_code_page_text(name, name_length, out + n, room - 1 - n);
        }
        if (written < 0) {
            written = WideCharToMultiByte(CP_ACP, 0, wide + i, end - i, out + n, room - 1 - n, NULL, NULL);
            if (written <= 0)
                return 0;
        }
        n += written;
        for (int k = i; k < end && path_length < MAX_PATH; k++)
            path[path_length++] = wide[k];
        i = end;
    }
    out[n] = '\0';
    return 1;
}

const char *platform_command_line(void)
{
    // A command line holds at most 32,767 characters; each may take two
    // bytes in a double-byte code page.
    static char line[65536];
    const wchar_t *wide = GetCommandLineW();
    if (wide && narrow_command_line(wide, line, (int)sizeof line))
        return line;
    return GetCommandLineA();
}

// A handle the parent passed on (a redirection to a file or a pipe).
static int usable_handle(DWORD which)
{
    HANDLE h = GetStdHandle(which);
    return h != NULL && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

int platform_console_attach(void)
{
    if (usable_handle(STD_OUTPUT_HANDLE)) {
        // The runtime set stdout up on the handle already; stderr too, or
        // else it goes where stdout goes.
        if (!usable_handle(STD_ERROR_HANDLE))
            _dup2(_fileno(stdout), _fileno(stderr));
        return 1;
    }
    // AttachConsole is there from Windows XP on; looked up so that the
    // program also starts where it is not.
    typedef BOOL(WINAPI * attach_console_fn)(DWORD);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    attach_console_fn attach = kernel ? (attach_console_fn)(void *)GetProcAddress(kernel, "AttachConsole") : NULL;
    if (!attach || !attach((DWORD)-1))   // ATTACH_PARENT_PROCESS
        return 0;
    if (!freopen("CONOUT$", "w", stdout))
        return 0;
    if (!usable_handle(STD_ERROR_HANDLE) || !freopen("CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), _fileno(stderr));
    // The console's prompt was printed before this program's first line.
    fputs("\n", stdout);
    fflush(stdout);
    return 1;
}

void platform_message_show(const char *title, const char *text)
{
    MessageBoxA(NULL, text, title, MB_OK | MB_ICONINFORMATION);
}

void platform_user_path_separators(char *path)
{
    for (; path && *path; ++path)
        if (*path == '\\')
            *path = '/';
}

#endif
