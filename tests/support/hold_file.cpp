// Holds a file open the way a running Arduino IDE holds its lib/pde.jar,
// until told to let go: on Windows opened for reading with a share mode that
// lets others read but not delete or rename it; on the host, where there
// are no share modes, with a shared flock() lock, which the host stand-in
// counts as held. Prints "held" once it holds the file, and lets go when
// the file named second exists.
//   hold_file <file> <let-go-marker>
#include <stdio.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

static int exists(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: hold_file <file> <let-go-marker>\n");
        return 2;
    }
#ifdef _WIN32
    HANDLE h = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "cannot open %s: %lu\n", argv[1], GetLastError());
        return 1;
    }
#else
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0 || flock(fd, LOCK_SH) != 0) {
        perror(argv[1]);
        return 1;
    }
#endif
    printf("held\n");
    fflush(stdout);
    for (int i = 0; i < 6000 && !exists(argv[2]); ++i) {
#ifdef _WIN32
        Sleep(50);
#else
        usleep(50000);
#endif
    }
#ifdef _WIN32
    CloseHandle(h);
#else
    close(fd);
#endif
    printf("let go\n");
    return 0;
}
