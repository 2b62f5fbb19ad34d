// Windows implementation of the platform interface.
// Start-up, the window, the administrator check, the clock and the line end
// of the user's text files.
// Compiled only for Windows (see platform/CMakeLists.txt; win32_internal.h
// lists the files of this implementation).
#ifdef _WIN32

#include "platform/win32_internal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Windows keeps its time zone in the process already. What it would do
// unasked is put up a system dialog ("There is no disk in the drive") when
// a drive without its medium is read; the folder page shows such a drive
// as an empty list instead.
void platform_init(void)
{
    SetErrorMode(SEM_FAILCRITICALERRORS);
}

int platform_window_icon_wanted(void)
{
    return 0;
}

// The icon group the executable's resources carry (ui/corvexa.rc), at the
// sizes the system draws a window's big (title bar switcher, task bar) and
// small (title bar) icon. Loaded once each and kept for the whole run, as
// the window holds on to them.
int platform_window_give_icon(void *window)
{
    if (!window)
        return 0;
    HINSTANCE self = GetModuleHandleA(NULL);
    HICON big_icon = (HICON)LoadImageA(self, "CORVEXA", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                  GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR);
    HICON small_icon = (HICON)LoadImageA(self, "CORVEXA", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR);
    if (!big_icon && !small_icon)
        return 0;
    if (big_icon)
        SendMessageA((HWND)window, WM_SETICON, ICON_BIG, (LPARAM)big_icon);
    if (small_icon)
        SendMessageA((HWND)window, WM_SETICON, ICON_SMALL, (LPARAM)small_icon);
    return 1;
}

int platform_window_exists(void *window)
{
    return window && IsWindow((HWND)window) ? 1 : 0;
}

void platform_drawing_show(void)
{
    // The drawing calls batched in this thread, then a wait that returns at
    // once: a window's drawing reaches the screen when its program waits
    // (Wine hands it to the X server then), and the work to come does not.
    GdiFlush();
    MsgWaitForMultipleObjects(0, NULL, FALSE, 0, QS_ALLINPUT);
}

// An access check of the process's own token against a private security
// descriptor that grants access to the built-in Administrators group only.
// A filtered token (an administrator not elevated) holds that group for deny
// only and fails the check.
int platform_user_is_admin(void)
{
    HANDLE token = NULL;
    HANDLE impersonation = NULL;
    PSID admins = NULL;
    PSECURITY_DESCRIPTOR descriptor = NULL;
    PACL acl = NULL;
    SID_IDENTIFIER_AUTHORITY nt_authority = {{0, 0, 0, 0, 0, 5}};
    GENERIC_MAPPING mapping;
    PRIVILEGE_SET privileges;
    DWORD privileges_length = sizeof privileges;
    DWORD granted = 0;
    BOOL status = FALSE;
    DWORD acl_size;
    int result = 0;

    if (!OpenThreadToken(GetCurrentThread(), TOKEN_DUPLICATE | TOKEN_QUERY, TRUE, &token)) {
        token = NULL;
        if (GetLastError() != ERROR_NO_TOKEN)
            goto done;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &token)) {
            token = NULL;
            goto done;
        }
    }
    if (!DuplicateToken(token, SecurityImpersonation, &impersonation)) {
        impersonation = NULL;
        goto done;
    }
    if (!AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                  0, 0, 0, 0, 0, 0, &admins)) {
        admins = NULL;
        goto done;
    }
    descriptor = (PSECURITY_DESCRIPTOR)LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH);
    if (!descriptor)
        goto done;
    if (!InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION))
        goto done;
    acl_size = GetLengthSid(admins) + 16;
    acl = (PACL)LocalAlloc(LPTR, acl_size);
    if (!acl)
        goto done;
    if (!InitializeAcl(acl, acl_size, ACL_REVISION2))
        goto done;
    if (!AddAccessAllowedAce(acl, ACL_REVISION2, 1 | 2, admins))   // read | write
        goto done;
    if (!SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE))
        goto done;
    SetSecurityDescriptorGroup(descriptor, admins, FALSE);
    SetSecurityDescriptorOwner(descriptor, admins, FALSE);
    if (!IsValidSecurityDescriptor(descriptor))
        goto done;
    mapping.GenericRead = 1;
    mapping.GenericWrite = 2;
    mapping.GenericExecute = 0;
    mapping.GenericAll = 3;
    if (AccessCheck(descriptor, impersonation, 1, &mapping, &privileges, &privileges_length, &granted,
                    &status) && status)
        result = 1;

done:
    if (acl)
        LocalFree(acl);
    if (descriptor)
        LocalFree(descriptor);
    if (admins)
        FreeSid(admins);
    if (impersonation)
        CloseHandle(impersonation);
    if (token)
        CloseHandle(token);
    return result;
}

const char *platform_text_line_end(void)
{
    return "\r\n";
}

unsigned long long platform_milliseconds(void)
{
    // GetTickCount64 came after XP; the performance counter is there on all.
    LARGE_INTEGER frequency, now;
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0 || !QueryPerformanceCounter(&now))
        return GetTickCount();
    return (unsigned long long)(now.QuadPart / frequency.QuadPart) * 1000u +
           (unsigned long long)(now.QuadPart % frequency.QuadPart) * 1000u / (unsigned long long)frequency.QuadPart;
}

#endif
