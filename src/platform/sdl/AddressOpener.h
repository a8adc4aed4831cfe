// Opens web addresses in the browser through xdg-open, the address as its own
// argument and never through a shell; reaps what it started.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace ff {

// Only http:// and https:// addresses are opened; the programs started are
// collected again so that none is left as a zombie.
class AddressOpener {
  public:
    explicit AddressOpener(std::string program = "xdg-open") : program(std::move(program)) {}
    ~AddressOpener() { Reap(); }
    AddressOpener(const AddressOpener&) = delete;
    AddressOpener& operator=(const AddressOpener&) = delete;

    // Only http:// and https:// addresses are opened.
    static bool IsWebAddress(const std::string& address);

    // Whether the program could be started; false for any other kind of address.
    bool Open(const std::string& address);
    // Collects the programs that have ended, without waiting for the others.
    void Reap();
    // Waits for every program started to end (tests).
    void WaitAll();
    int Running() const { return static_cast<int>(children.size()); }

  private:
    std::string program;
    std::vector<pid_t> children;
};

}  // namespace ff
