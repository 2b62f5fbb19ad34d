// Support code the tests of every area share: scratch folders and files,
// commands and unprivileged copies of the test program, jars read back, and
// the real window driven with xdotool while the event loop runs.
#ifndef CORVEXA_TESTS_SUPPORT_TEST_SUPPORT_H
#define CORVEXA_TESTS_SUPPORT_TEST_SUPPORT_H

#include <functional>
#include <map>
#include <string>
#include <vector>

class Fl_Window;

namespace test_support {

// ---- Files and folders ---------------------------------------------------

// Every test works in a fresh /tmp/corvexa-<tag>-XXXXXX, mode 0755 so user 65534 can enter it ("" on failure).
std::string make_scratch_dir(const char *tag);

// Tests leave folders read-only, so this makes them writable before removing `path`; false if something is left.
bool remove_tree(const std::string &path);

// Tests compare whole files: the bytes, "" when unreadable (`ok` tells which).
std::string read_file(const std::string &path, bool *ok = nullptr);

// Tests set a file up in one call; false when it could not be written.
bool write_file(const std::string &path, const std::string &bytes);

// Tests put files where the program would make the folders, so the missing folders are made first.
bool write_file_making_dirs(const std::string &path, const std::string &bytes);

// Tests build folder trees; every missing folder of `path` is made.
bool make_dirs(const std::string &path);

// Tests look for links too, so a dangling link exists (lstat).
bool path_exists(const std::string &path);

// Tests compare folder trees: relative path -> bytes of each file ("->target" for a link).
std::map<std::string, std::string> tree_files(const std::string &root);

// The program must touch nothing real: HOME, XDG dirs, <root>/system and <root>/temp in the environment.
void use_scratch_home(const std::string &root, const std::string &home, const std::string &config_home);

// A message as the page lays it out has line breaks at blanks and after a
// '/' where a line ends, and each '@' doubled in a label: both forms read
// the same after this (blank runs to one blank, no break after a '/').
std::string unbroken(const std::string &text);

// Tests sort payload names and lines by how they begin and end.
bool starts_with(const std::string &s, const std::string &prefix);
bool ends_with(const std::string &s, const std::string &suffix);

// ---- Commands --------------------------------------------------------------

// Tests put paths into shell commands; this keeps each one word.
std::string shell_quote(const std::string &s);

// Tests run shell pipelines (zip, unzip, cksum): the exit status, -1 when it did not exit normally.
int run_shell(const std::string &command);

// Tests compare what a shell pipeline prints: its standard output.
std::string shell_output(const std::string &command);

struct command_result {
    int status;         // exit status, or -1 when it did not run or exit normally
    std::string output; // stdout and stderr together
};

// The one place a child is started: `argv` in `work_dir` (if set), stdout (+stderr) into a pipe; pid or -1.
int start_command(const std::vector<std::string> &argv, bool with_stderr, const std::string &work_dir,
                  int *read_fd);

// Collects a child's output: everything left to read from `fd`, which is then closed.
std::string read_to_end(int fd);

// Tests run programs with exact arguments and no shell between, in `work_dir` when it is set.
command_result run_command(const std::vector<std::string> &argv, const std::string &work_dir = "");

// A copy of the test program runs one case again: "Suite.Name" of the running test for --gtest_filter.
std::string current_test_name(void);

// The build tree may be out of user 65534's reach: copies this program into `dir` and runs it there, as 65534 if asked.
command_result run_copy_of_this_program(const std::string &dir, const std::string &name,
                                        const std::vector<std::string> &args, bool unprivileged,
                                        const std::vector<std::string> &env = {});

// A case needing a fresh process or user 65534 runs `test_name` alone in a scratch copy; its status, output appended.
int run_test_in_copy(const char *program, const std::string &test_name, bool unprivileged, std::string *output);

// ---- Payload entries and jars ----------------------------------------------

// Tests compare written files with their entry: the bytes of entry `name`, "" when absent.
std::string payload_entry_bytes(const std::string &name);

struct zip_contents {
    bool opened = false;                         // false: not a readable ZIP archive
    std::vector<std::string> names;              // in archive order
    std::map<std::string, std::string> members;  // name -> bytes
    std::string problems;                        // members that could not be read in full
};

// Tests check jars as written: every member read back with libzip's consistency checks on.
zip_contents read_zip(const std::string &path);

// Builds without a shell (Windows) change jars in-process: `member` set to `bytes`, or removed; true on success.
bool zip_put_member(const std::string &path, const std::string &member, const std::string &bytes);
bool zip_remove_member(const std::string &path, const std::string &member);

// Builds without a shell copy folder trees in-process (`to` must not exist yet); true on success.
bool copy_tree(const std::string &from, const std::string &to);

// ---- The real window under Xvfb ------------------------------------------------

// Lets the window handle events and redraw for `seconds`.
void pump(double seconds);

// Waits for the window to reach a state: runs the event loop until `done` or `seconds` pass, `each_turn` every turn.
bool pump_until(const std::function<bool()> &done, double seconds,
                const std::function<void()> &each_turn = nullptr);

// xdotool must run while the window keeps handling events: exit status (-1 past `give_up` s) and stdout.
int run_while_pumping(const std::vector<std::string> &argv, std::string *output = nullptr,
                      double give_up = 60, const std::function<void()> &each_turn = nullptr);

// xdotool names the window by its X id.
std::string window_id(Fl_Window *window);

// A real pointer click (`count` clicks, 80 ms apart) at window x, y; true when xdotool succeeded.
bool click_in_window(Fl_Window *window, int x, int y, int count = 1,
                     const std::function<void()> &each_turn = nullptr);

} // namespace test_support

#endif
