/*
 * Starts the program with a web address as its one argument and keeps its process id until it is
 * collected; each attempt to open first drops those that have ended.
 */
#include "platform/sdl/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace ff {

bool AddressOpener::Open(const std::string& address) {
    Reap();
    if (!IsWebAddress(address)) return false;
    std::string programArg = program;
    std::string addressArg = address;
    char* argv[] = {programArg.data(), addressArg.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    children.push_back(child);
    return true;
}

void AddressOpener::Reap() {
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        // Zero means still running; a negative result means no such child is left to wait for.
        return done == child || done < 0;
    });
}

void AddressOpener::WaitAll() {
    for (pid_t child : children) {
        int status = 0;
        // A signal may interrupt the wait, which then starts again.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    children.clear();
}

}  // namespace ff
