// Runs programs from a test, their output thrown away or kept in a file, and returns
// their exit code (-1 when they could not start or did not exit).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace ff::test {

// Runs `args` (its first is the program, looked up on PATH unless it names a file) with
// its standard output into `output` and its errors into `errors`; the exit code, or -1.
inline int RunWithOutput(std::vector<std::string> args, const std::string& output,
                         const std::string& errors = "/dev/null") {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunQuietly(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    return RunWithOutput(std::move(args), "/dev/null");
}

}  // namespace ff::test
