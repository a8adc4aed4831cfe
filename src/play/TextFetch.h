// Fetches a short text from an http or https address on a worker thread of its
// own, within a time limit and a size limit, and hands the result back to
// whoever polls it: the frame never waits for the network.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace ff {

struct FetchLimits {
    double timeoutSeconds = 5.0;
    std::size_t maxBytes = 64 * 1024;
};

struct FetchResult {
    bool ok = false;
    std::string text;   // the answer's body when ok
    std::string error;  // what went wrong otherwise
};

// Whether the address names a web resource (http or https), the only kinds fetched.
bool IsWebAddress(const std::string& address);

class TextFetch {
  public:
    // Starts the fetch at once; an address that is not http or https fails at once.
    TextFetch(std::string address, FetchLimits limits);
    // Abandons a fetch still running without waiting for the network.
    ~TextFetch();
    TextFetch(const TextFetch&) = delete;
    TextFetch& operator=(const TextFetch&) = delete;

    // The result once the fetch is over, handed out once; nothing before.
    std::optional<FetchResult> TakeResult();

  private:
    struct Shared;
    static void Work(const std::shared_ptr<Shared>& shared, const std::string& address,
                     FetchLimits limits);

    std::shared_ptr<Shared> shared;
    std::thread worker;
};

}  // namespace ff
