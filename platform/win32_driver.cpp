// Windows: which Windows this is, and the driver work of the platform layer
// (putting an INF into the driver store, updating the driver of devices).
//
// On 64-bit Windows a 32-bit process may not install drivers for devices:
// the setup services refuse with ERROR_IN_WOW64, and Microsoft's answer is
// that the 32-bit installer starts a 64-bit program to do it. Ours is built
// from this file and win32_helper.cpp with the x86-64 toolchain and carried
// inside the executable as the resource CORVEXA_DRIVER64. Divided into: the
// system's version, the calls made here, the helper and its reply, and the
// two platform functions that choose between them.
#ifdef _WIN32

#ifndef WINVER
#define WINVER 0x0501
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0501
#endif

#include <windows.h>
#include <sddl.h>
#include <setupapi.h>
#include <newdev.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/platform.h"
#include "platform/win32_driver.h"

// ---- The system ------------------------------------------------------------

void platform_system_describe(platform_system *out)
{
    out->major = 5;
    out->minor = 1;
    out->build = 2600;
    out->wow64 = 0;
    out->bits = sizeof(void *) == 8 ? 64 : 32;

    // RtlGetVersion tells the truth where GetVersionExA answers as the
    // program's manifest lets it (8 for a program that declares no later
    // system); looked up, so that a system without it still starts us.
    typedef LONG(WINAPI * rtl_get_version)(OSVERSIONINFOW *);
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    rtl_get_version get_version = ntdll ? (rtl_get_version)(void *)GetProcAddress(ntdll, "RtlGetVersion") : NULL;
    OSVERSIONINFOW info;
    memset(&info, 0, sizeof info);
    info.dwOSVersionInfoSize = sizeof info;
    OSVERSIONINFOA narrow;
    memset(&narrow, 0, sizeof narrow);
    narrow.dwOSVersionInfoSize = sizeof narrow;
    if (get_version && get_version(&info) == 0) {
        out->major = info.dwMajorVersion;
        out->minor = info.dwMinorVersion;
        out->build = info.dwBuildNumber;
    } else if (GetVersionExA(&narrow)) {
        out->major = narrow.dwMajorVersion;
        out->minor = narrow.dwMinorVersion;
        out->build = narrow.dwBuildNumber;
    }

    // IsWow64Process came with XP SP2.
    typedef BOOL(WINAPI * is_wow64_process)(HANDLE, PBOOL);
    HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
    is_wow64_process is_wow64 = kernel32 ? (is_wow64_process)(void *)GetProcAddress(kernel32, "IsWow64Process") : NULL;
    BOOL wow64 = FALSE;
    if (is_wow64 && is_wow64(GetCurrentProcess(), &wow64) && wow64) {
        out->wow64 = 1;
        out->bits = 64;
    }
}

// ---- The calls made by this process ----------------------------------------

int win32_inf_store_here(const char *path)
{
    return SetupCopyOEMInfA(path, NULL, SPOST_NONE, 0, NULL, 0, NULL, NULL) ? 1 : 0;
}

int win32_driver_update_here(void *window, const char *id, const char *inf_path)
{
    return UpdateDriverForPlugAndPlayDevicesA((HWND)window, id, inf_path, 0, NULL) ? 1 : 0;
}

// ---- The 64-bit helper -----------------------------------------------------

// The helper's last reply: "ok", or "failed" and a code in hexadecimal.
static char helper_reply[64];
static int helper_replied;

const char *platform_helper_reply(void)
{
    return helper_replied ? helper_reply : NULL;
}

// Appends `arg` to `out` as one argument that the C runtime splits back
// into the same text: in quotes, a quote as \", backslashes before a quote
// (or the closing one) doubled. 0 when it does not fit.
int win32_append_argument(char *out, size_t size, const char *arg)
{
    size_t n = strlen(out);
    if (n + 2 >= size)
        return 0;
    out[n++] = ' ';
    out[n++] = '"';
    for (const char *p = arg;; p++) {
        size_t slashes = 0;
        while (p[slashes] == '\\')
            slashes++;
        int before_quote = p[slashes] == '"' || p[slashes] == '\0';
        size_t letters = before_quote ? 2 * slashes : slashes;
        if (n + letters + 3 >= size)
            return 0;
        memset(out + n, '\\', letters);
        n += letters;
        p += slashes;
        if (*p == '\0')
            break;
        if (*p == '"')
            out[n++] = '\\';
        out[n++] = *p;
    }
    out[n++] = '"';
    out[n] = '\0';
    return 1;
}

#ifndef _WIN64

// The room of a command line of the helper: its path, the word, a window
// number, an ID of a line text's length and an INF path, each quoted.
enum { helper_command_size = 3 * MAX_PATH + 2 * 8192 + 64 };

// Puts the helper into a folder of its own in the user's temporary
// directory, and returns it held open for reading only, sharing reading
// alone: from then on nobody can write, rename or delete it (nor rename the
// folder above it) until it has run. What is held is read back and
// compared, so a file swapped in between the writing and the holding is
// never started. The folder admits SYSTEM and the Administrators group
// alone: the temporary directory is shared with the user's processes that
// run without elevation, which could otherwise put a DLL beside the helper
// for the elevated helper to load.
static HANDLE helper_put(char *dir, size_t dir_size, char *path, size_t size)
{
    HRSRC resource = FindResourceA(NULL, "CORVEXA_DRIVER64", MAKEINTRESOURCEA(10)); // RT_RCDATA
    HGLOBAL loaded = resource ? LoadResource(NULL, resource) : NULL;
    const unsigned char *bytes = loaded ? (const unsigned char *)LockResource(loaded) : NULL;
    DWORD length = resource ? SizeofResource(NULL, resource) : 0;
    if (!bytes || length == 0) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    char temp[MAX_PATH + 1];
    DWORD temp_length = GetTempPathA(sizeof temp, temp);
    if (temp_length == 0 || temp_length >= sizeof temp)
        return INVALID_HANDLE_VALUE;
    PSECURITY_DESCRIPTOR descriptor = NULL;
    // Protected (no inherited entries): full access for SYSTEM and the
    // Administrators group, to the folder and what is made in it.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;OICI;GA;;;SY)(A;OICI;GA;;;BA)", SDDL_REVISION_1,
                                                              &descriptor, NULL))
        return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES security = {sizeof security, descriptor, FALSE};
    int made = 0;
    for (DWORD attempt = 0; attempt < 100 && !made; attempt++) {
        snprintf(dir, dir_size, "%scorvexa-driver64-%lu-%lu", temp, (unsigned long)GetCurrentProcessId(),
                 (unsigned long)(GetTickCount() + attempt));
        made = CreateDirectoryA(dir, &security) != 0;
        if (!made && GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    DWORD error = GetLastError();
    LocalFree(descriptor);
    if (!made) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    snprintf(path, size, "%s\\corvexa-driver64.exe", dir);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        RemoveDirectoryA(dir);
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes, length, &written, NULL) && written == length;
    error = GetLastError();
    CloseHandle(file);
    HANDLE held =
        ok ? CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL)
           : INVALID_HANDLE_VALUE;
    if (held == INVALID_HANDLE_VALUE) {
        if (ok)
            error = GetLastError();
        DeleteFileA(path);
        RemoveDirectoryA(dir);
        SetLastError(error ? error : ERROR_WRITE_FAULT);
        return INVALID_HANDLE_VALUE;
    }
    unsigned char buffer[4096];
    DWORD at = 0, got = 0;
    int same = GetFileSize(held, NULL) == length;
    while (same && at < length && ReadFile(held, buffer, sizeof buffer, &got, NULL) && got > 0) {
        same = at + got <= length && memcmp(buffer, bytes + at, got) == 0;
        at += got;
    }
    if (!same || at != length) {
        CloseHandle(held);
        SetLastError(ERROR_INVALID_DATA);
        return INVALID_HANDLE_VALUE;
    }
    return held;
}

// Lets go of the helper and removes it and its folder.
static void helper_remove(HANDLE held, const char *dir, const char *path)
{
    CloseHandle(held);
    DeleteFileA(path);
    RemoveDirectoryA(dir);
}

// Starts the helper with `arguments` (already quoted), waits for it and
// takes its reply. 1 when it replied "ok" and ended with 0; else 0 with
// the code it replied, or why it could not be run.
static int helper_run(const char *arguments)
{
    helper_replied = 0;
    char dir[MAX_PATH + 64];
    char exe[MAX_PATH + 96];
    HANDLE held = helper_put(dir, sizeof dir, exe, sizeof exe);
    if (held == INVALID_HANDLE_VALUE)
        return 0;
    static char command[helper_command_size];
    snprintf(command, sizeof command, "\"%s\"%s", exe, arguments);

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, NULL, TRUE};
    HANDLE reading = NULL, writing = NULL;
    if (!CreatePipe(&reading, &writing, &inherit, 0)) {
        DWORD error = GetLastError();
        helper_remove(held, dir, exe);
        SetLastError(error);
        return 0;
    }
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writing;
    startup.hStdError = writing;
    PROCESS_INFORMATION process;
    BOOL started = CreateProcessA(exe, command, NULL, NULL, TRUE, CREATE_NO_WINDOW, NULL, NULL, &startup, &process);
    DWORD start_error = GetLastError();
    CloseHandle(writing);
    if (!started) {
        CloseHandle(reading);
        helper_remove(held, dir, exe);
        SetLastError(start_error);
        return 0;
    }
    CloseHandle(process.hThread);
    // Windows' own dialogs of the helper (the unsigned-driver question) are
    // owned by our window and send it messages: they are answered while we
    // wait, or both programs would wait for each other.
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        MSG message;
        PeekMessageA(&message, NULL, 0, 0, PM_NOREMOVE);
    }
    DWORD exit_code = 1;
    GetExitCodeProcess(process.hProcess, &exit_code);
    CloseHandle(process.hProcess);
    char reply[sizeof helper_reply];
    DWORD got = 0, n = 0;
    while (got < sizeof reply - 1 && ReadFile(reading, reply + got, sizeof reply - 1 - got, &n, NULL) && n > 0)
        got += n;
    reply[got] = '\0';
    CloseHandle(reading);
    helper_remove(held, dir, exe);

    size_t length = strcspn(reply, "\r\n");
    reply[length] = '\0';
    memcpy(helper_reply, reply, length + 1);
    helper_replied = 1;
    if (exit_code == 0 && strcmp(reply, "ok") == 0)
        return 1;
    unsigned long code = 0;
    if (sscanf(reply, "failed %lx", &code) == 1 && code != 0)
        SetLastError((DWORD)code);
    else
        SetLastError(ERROR_PROCESS_ABORTED); // it ended without an answer
    return 0;
}

static int running_under_wow64(void)
{
    platform_system system;
    platform_system_describe(&system);
    return system.wow64;
}

#endif

// ---- The driver calls of the platform interface ----------------------------

int platform_inf_store(const char *path)
{
#ifndef _WIN64
    if (running_under_wow64()) {
        static char arguments[helper_command_size];
        snprintf(arguments, sizeof arguments, " store");
        if (!win32_append_argument(arguments, sizeof arguments, path)) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return 0;
        }
        return helper_run(arguments);
    }
#endif
    helper_replied = 0;
    return win32_inf_store_here(path);
}

int platform_driver_update(void *window, const char *id, const char *inf_path)
{
#ifndef _WIN64
    if (running_under_wow64()) {
        static char arguments[helper_command_size];
        // A window handle's value is the same in a 64-bit process.
        snprintf(arguments, sizeof arguments, " update %lu", (unsigned long)(uintptr_t)window);
        if (!win32_append_argument(arguments, sizeof arguments, id) ||
            !win32_append_argument(arguments, sizeof arguments, inf_path)) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return 0;
        }
        return helper_run(arguments);
    }
#endif
    helper_replied = 0;
    return win32_driver_update_here(window, id, inf_path);
}

#endif
