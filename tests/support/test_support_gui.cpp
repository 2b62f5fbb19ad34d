// The window helpers: kept apart so programs that never open a window do
// not pull in the toolkit.
#include "tests/support/test_support.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#ifdef _WIN32
// The Windows build clicks with the system's own input (SendInput), which
// Wine feeds to the window as it would a real mouse's.
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdint>

namespace test_support {

// Timeouts are measured on a clock that never jumps.
static double seconds_now(void)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Each wait lasts about 10 ms at most when nothing happens, so the end time is checked often; a
// slow callback can still overrun it.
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
        // Tested before the time limit, so the condition is checked at least once even with 0
        // seconds, and a state reached during the last wait still counts.
        if (done())
            return true;
        if (seconds_now() > end)
            return false;
        Fl::wait(0.01);
    }
}

#ifdef _WIN32
int run_while_pumping(const std::vector<std::string> &, std::string *output, double,
                      const std::function<void()> &)
{
    if (output)
        *output = "the Windows build of the tests starts no programs";
    return -1;
}

std::string window_id(Fl_Window *window)
{
    // A window handle is a pointer on Windows, so it passes through an integer of pointer size
    // first.
    return std::to_string((unsigned long)(uintptr_t)fl_xid(window));
}

// Sends no position: the event lands wherever the cursor is, so the cursor has to be placed
// beforehand.
static void send_button(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

bool click_in_window(Fl_Window *window, int x, int y, int count, const std::function<void()> &each_turn)
{
    HWND handle = fl_xid(window);
    POINT at = {x, y};
    // x and y count from the window's client area, while SetCursorPos expects screen coordinates.
    if (!handle || !ClientToScreen(handle, &at))
        return false;
    SetForegroundWindow(handle);
    if (!SetCursorPos(at.x, at.y))
        return false;
    // A condition that is never true turns pump_until into a fixed delay that still handles events
    // and calls each_turn.
    pump_until([] { return false; }, 0.1, each_turn);
    for (int i = 0; i < count; i++) {
        send_button(MOUSEEVENTF_LEFTDOWN);
        // Pressing for 0.02 s and pausing for 0.08 s spaces the clicks 0.1 s apart, so two clicks
        // take about 0.2 s.
        pump_until([] { return false; }, 0.02, each_turn);
        send_button(MOUSEEVENTF_LEFTUP);
        pump_until([] { return false; }, 0.08, each_turn);
    }
    return true;
}
#else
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
        // With WNOHANG this returns 0 while the child is still running, so the event loop gets its
        // turn instead of blocking here.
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
        // The second waitpid collects the killed child so that it does not linger as a zombie.
        // exited stays false, which makes the result -1 whatever status holds.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    // Output written before the child ended is still in the pipe. Reading it also closes the
    // descriptor, so this runs even when the caller wants no output.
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
    // One xdotool command moves the pointer and then clicks button 1, so nothing comes between the
    // two. Success means xdotool finished, not that the window has handled the click; callers pump
    // on or wait for the change they expect.
    return run_while_pumping({"xdotool", "mousemove", "--window", window_id(window), std::to_string(x),
                              std::to_string(y), "click", "--repeat", std::to_string(count), "--delay", "80",
                              "1"},
                             nullptr, 60, each_turn) == 0;
}

#endif

} // namespace test_support
