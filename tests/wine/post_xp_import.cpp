// A program that imports a function Windows XP lacks (GetTickCount64, which
// the posix thread model's winpthread brings in): check_imports.sh must
// refuse it.
#define _WIN32_WINNT 0x0600
#include <windows.h>

int main()
{
    return (int)(GetTickCount64() & 1);
}
