// Runs a program with arguments (no shell) and collects what it prints.
#ifndef CORVEXA_TESTS_PAYLOAD_RUN_COMMAND_H
#define CORVEXA_TESTS_PAYLOAD_RUN_COMMAND_H

#include <string>
#include <vector>

struct CommandResult {
    int status;         // exit status, or -1 when it did not exit normally
    std::string output; // stdout and stderr together
};

CommandResult run_command(const std::vector<std::string> &argv);

// Whole file as bytes; empty when it cannot be read (`ok` says which).
std::string read_file(const std::string &path, bool *ok = nullptr);

// A fresh directory below /tmp, removed by remove_tree.
std::string make_temp_dir(const char *tag);
void remove_tree(const std::string &path);

#endif
