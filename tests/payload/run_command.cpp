/*
 * Runs child processes with both output streams on one pipe, and supplies the file and scratch
 * directory helpers that go with them.
 */
#include "tests/payload/run_command.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

CommandResult run_command(const std::vector<std::string> &argv)
{
    CommandResult result{-1, ""};
    int fds[2];
    if (pipe(fds) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        std::vector<char *> args;
        for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        // execv does not search PATH, so argv[0] must be a path; a failed start is reported as
        // status 127.
        execv(args[0], args.data());
        _exit(127);
    }
    // The parent's write end must go first, or read would never see the end of the output.
    close(fds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) result.output.append(buf, (size_t)n);
    close(fds[0]);
    int status = 0;
    // Waiting comes after draining the pipe, because a child with much output would otherwise
    // block on a full pipe and never exit.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

std::string read_file(const std::string &path, bool *ok)
{
    std::ifstream in(path, std::ios::binary);
    if (ok) *ok = (bool)in;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string make_temp_dir(const char *tag)
{
    std::string templ = std::string("/tmp/corvexa-") + tag + "-XXXXXX";
    char *made = mkdtemp(&templ[0]);
    return made ? std::string(made) : std::string();
}

void remove_tree(const std::string &path)
{
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}
