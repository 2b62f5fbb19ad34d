// The window helpers: kept apart so programs that never open a window do
// not pull in the toolkit.
#include "tests/support/test_support.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace test_support {

// Timeouts are measured on a clock that never jumps.
static double seconds_now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

void pump(double seconds)
{
    double end = seconds_now() + seconds;
    while (seconds_now() < end)
        Fl::wait(0.01);
}

bool pump_until(const std::function<bool()> &done, double seconds, const std::function<void()> &each_turn)
{
    double end = seconds_now() + seconds;
    for (;;) {
        if (each_turn)
            each_turn();
        if (done())
            return true;
        if (seconds_now() > end)
            return false;
        Fl::wait(0.01);
    }
}

int run_while_pumping(const std::vector<std::string> &argv, std::string *output, double give_up,
                      const std::function<void()> &each_turn)
{
    int fd = -1;
    pid_t pid = start_command(argv, false, "", &fd);
    if (pid < 0)
        return -1;
    int status = 0;
    double end = seconds_now() + give_up;
    bool exited = false;
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            exited = true;
            break;
        }
        if (r < 0 || seconds_now() > end)
            break;
        Fl::wait(0.01);
        if (each_turn)
            each_turn();
    }
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    std::string out = read_to_end(fd);
    if (output)
        *output = out;
    return exited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string window_id(Fl_Window *window)
{
    return std::to_string((unsigned long)fl_xid(window));
}

bool click_in_window(Fl_Window *window, int x, int y, int count, const std::function<void()> &each_turn)
{
    return run_while_pumping({"xdotool", "mousemove", "--window", window_id(window), std::to_string(x),
                              std::to_string(y), "click", "--repeat", std::to_string(count), "--delay", "80",
                              "1"},
                             nullptr, 60, each_turn) == 0;
}

} // namespace test_support
