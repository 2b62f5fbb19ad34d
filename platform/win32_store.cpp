// Windows implementation of the platform interface.
// INF files through the setup services, the list of the system INF
// directory, and the threads the presence scan shares that list out to (the
// driver store itself is in win32_driver.cpp, with the 64-bit helper).
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <process.h>
#include <setupapi.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static_assert(sizeof(INFCONTEXT) <= sizeof(platform_inf_line), "INF context does not fit");

platform_inf *platform_inf_open(const char *path)
{
    HINF inf = SetupOpenInfFileA(path, NULL, INF_STYLE_WIN4, NULL);
    if (inf == INVALID_HANDLE_VALUE)
        return NULL;
    return (platform_inf *)inf;
}

int platform_inf_first_line(platform_inf *inf, const char *section, platform_inf_line *line)
{
    memset(line, 0, sizeof *line);
    return SetupFindFirstLineA((HINF)inf, section, NULL, (PINFCONTEXT)line) ? 1 : 0;
}

int platform_inf_next_line(platform_inf_line *line)
{
    return SetupFindNextLine((PINFCONTEXT)line, (PINFCONTEXT)line) ? 1 : 0;
}

int platform_inf_line_text(const platform_inf_line *line, char *buffer, unsigned size)
{
    // The context is only read; the call's prototype is not const.
    INFCONTEXT context;
    memcpy(&context, line, sizeof context);
    return SetupGetLineTextA(&context, NULL, NULL, NULL, buffer, size, NULL) ? 1 : 0;
}

void platform_inf_close(platform_inf *inf)
{
    SetupCloseInfFile((HINF)inf);
}

// The system INF directory, the system's Windows directory plus "\\inf", into
// `dir`; 0 when the Windows directory cannot be had or the name does not fit.
// A Remote Desktop user's own Windows directory holds no INF files.
static int system_inf_directory(char *dir, unsigned size)
{
    static const char inf[] = "\\inf";
    UINT n = GetSystemWindowsDirectoryA(dir, size);
    if (n == 0 || n >= size)
        return 0;
    if (n > 0 && dir[n - 1] == '\\')
        n--;
    if (n + sizeof inf > size)
        return 0;
    memcpy(dir + n, inf, sizeof inf);
    return 1;
}

// The INF files of the system INF directory, listed with FindFirstFile (the
// pattern "*.inf" also matches a longer extension through its short name,
// "a.info" as A~1.INF, so each name is checked again). A
// file of another style is listed too and then refused by
// platform_inf_open, as SetupGetInfFileListA would have left it out; that
// call reads every file to learn its style, so a scan through it reads
// each file twice (and under Wine, which reports no size for a short
// buffer, more often still).
int platform_inf_file_list(char *buffer, unsigned size, unsigned *needed)
{
    static const char all[] = "\\*.inf";
    char pattern[MAX_PATH + 8];
    if (!buffer && size != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!system_inf_directory(pattern, sizeof pattern - (sizeof all - 1))) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    strcat(pattern, all);
    unsigned used = 0;   // the names' bytes, each with its terminator
    WIN32_FIND_DATAA found;
    HANDLE listing = FindFirstFileA(pattern, &found);
    if (listing == INVALID_HANDLE_VALUE) {
        // No INF file at all is an empty list, not a failure.
        if (GetLastError() != ERROR_FILE_NOT_FOUND)
            return 0;
    } else {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !shared_is_inf_name(found.cFileName))
                continue;
            unsigned n = (unsigned)strlen(found.cFileName) + 1;
            if (buffer && used + n < size)
                memcpy(buffer + used, found.cFileName, n);
            used += n;
        } while (FindNextFileA(listing, &found));
        DWORD error = GetLastError();
        FindClose(listing);
        if (error != ERROR_NO_MORE_FILES) {
            SetLastError(error);
            return 0;
        }
    }
    if (needed)
        *needed = used + 1;
    if (!buffer)
        return 1;
    if (used + 1 > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    buffer[used] = '\0';
    return 1;
}

int platform_processor_count(void)
{
    DWORD_PTR process = 0, system = 0;
    int n = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system))
        for (; process; process &= process - 1)
            n++;
    if (n == 0) {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        n = (int)info.dwNumberOfProcessors;
    }
    return n > 0 ? n : 1;
}

namespace {

struct together {
    void (*work)(void *);
    void *context;
};

// _beginthreadex rather than CreateThread: the work calls the C runtime.
unsigned __stdcall run_work(void *arg)
{
    const together *t = (const together *)arg;
    t->work(t->context);
    return 0;
}

}  // namespace

int platform_run_together(int count, void (*work)(void *context), void *context)
{
    enum { most = 64 };   // WaitForMultipleObjects' limit
    together t = {work, context};
    HANDLE threads[most];
    int started = 0;
    if (count > most)
        count = most;
    for (int i = 1; i < count; i++) {
        uintptr_t h = _beginthreadex(NULL, 0, run_work, &t, 0, NULL);
        if (h == 0)
            break;   // fewer at work; the others take its share
        threads[started++] = (HANDLE)h;
    }
    work(context);
    if (started > 0)
        WaitForMultipleObjects((DWORD)started, threads, TRUE, INFINITE);
    for (int i = 0; i < started; i++)
        CloseHandle(threads[i]);
    return started + 1;
}

#endif
