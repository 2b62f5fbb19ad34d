/* Times a program's start-up to the mapping of its first window, without
 * polling: it listens on the root window for MapNotify before it starts the
 * program, so the event is the moment the X server mapped the window.
 *
 *   map_timer [--out FILE] -- command [args...]
 *       starts the command, waits (up to 30 s) for its first top-level window
 *       to be mapped, then ends it; prints "map_ms=<ms> max_rss_kb=<kB>" (the
 *       child's peak resident size up to then)
 *   map_timer --wait [--out FILE] -- command [args...]
 *       starts the command and waits for it to end; prints
 *       "max_rss_kb=<kB> status=<exit status>" and exits with that status
 *
 * The window must be the first one mapped on the display, so run it on a
 * display of its own (tests/with_xvfb.sh). FILE, when given, receives the
 * line instead of stdout. */
#define _GNU_SOURCE
#include <X11/Xlib.h>

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static pid_t start_child(char **argv)
{
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        fprintf(stderr, "map_timer: cannot run %s: %s\n", argv[0], strerror(errno));
        _exit(127);
    }
    return pid;
}

static void put_line(const char *out, const char *line)
{
    FILE *f = out ? fopen(out, "w") : stdout;
    if (!f) {
        fprintf(stderr, "map_timer: cannot write %s\n", out);
        return;
    }
    fprintf(f, "%s\n", line);
    if (out)
        fclose(f);
    else
        fflush(stdout);
}

static volatile pid_t child_pid;

/* A TERM for us (a walk that gives up) is meant for the program. */
static void pass_on(int sig)
{
    if (child_pid > 0)
        kill(child_pid, sig);
}

static int wait_mode(char **argv, const char *out)
{
    signal(SIGTERM, pass_on);
    pid_t pid = start_child(argv);
    child_pid = pid;
    if (pid < 0)
        return 125;
    int status = 0;
    struct rusage usage;
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            return 125;
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    char line[128];
    snprintf(line, sizeof line, "max_rss_kb=%ld status=%d", usage.ru_maxrss, code);
    put_line(out, line);
    return code;
}

static int map_mode(char **argv, const char *out)
{
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "map_timer: cannot open the display\n");
        return 2;
    }
    int fd = ConnectionNumber(display);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    double start = now_ms();
    pid_t pid = start_child(argv);
    if (pid < 0)
        return 2;
    double mapped = -1;
    while (mapped < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = now_ms();
                break;
            }
        }
        if (mapped >= 0)
            break;
        if (now_ms() - start > 30000 || waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "map_timer: %s mapped no window\n", argv[0]);
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            return 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval step = {0, 50000};
        select(fd + 1, &readable, NULL, NULL, &step);
    }
    kill(pid, SIGTERM);
    struct rusage usage;
    int status;
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    XCloseDisplay(display);
    char line[128];
    snprintf(line, sizeof line, "map_ms=%.2f max_rss_kb=%ld", mapped - start, usage.ru_maxrss);
    put_line(out, line);
    return 0;
}

int main(int argc, char **argv)
{
    int wait = 0;
    const char *out = NULL;
    int i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; i++) {
        if (strcmp(argv[i], "--wait") == 0)
            wait = 1;
        else if (strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else
            break;
    }
    if (i >= argc - 1 || strcmp(argv[i], "--") != 0) {
        fprintf(stderr, "usage: map_timer [--wait] [--out FILE] -- command [args...]\n");
        return 2;
    }
    char **command = argv + i + 1;
    return wait ? wait_mode(command, out) : map_mode(command, out);
}
