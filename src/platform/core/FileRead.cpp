#include "platform/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace ff {

namespace {

// Closes the descriptor when reading is over, however it ends.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }

  private:
    int fd;
};

// What a file longer than the limit gives: nothing, or its start.
enum class Longer { kRefused, kCut };

std::string TooLarge(std::size_t limit) {
    return "is larger than " + std::to_string(limit) + " bytes";
}

std::optional<std::string> Read(const std::filesystem::path& file, std::string& error,
                                std::size_t limit, Longer longer, bool& cut) {
    cut = false;
    // O_NONBLOCK keeps a pipe from holding the open; the descriptor is then
    // checked, so a file swapped after a path check cannot slip through.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = "cannot be opened";
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "is not a regular file";
        return std::nullopt;
    }
    if (longer == Longer::kRefused && static_cast<std::size_t>(info.st_size) > limit) {
        error = TooLarge(limit);
        return std::nullopt;
    }
    std::string text;
    std::array<char, 64 * 1024> buffer{};
    // One byte past the limit tells a file that goes on from one that ends there.
    while (text.size() <= limit) {
        const std::size_t wanted = std::min(buffer.size(), limit + 1 - text.size());
        const ssize_t got = ::read(fd.Get(), buffer.data(), wanted);
        if (got < 0) {
            error = "cannot be read";
            return std::nullopt;
        }
        if (got == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    if (longer == Longer::kRefused) {
        error = TooLarge(limit);
        return std::nullopt;
    }
    cut = true;
    text.resize(limit);
    return text;
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error,
                                        std::size_t limit) {
    bool cut = false;
    return Read(file, error, limit, Longer::kRefused, cut);
}

std::optional<std::string> ReadTextFileStart(const std::filesystem::path& file, std::string& error,
                                             std::size_t limit, bool& cut) {
    return Read(file, error, limit, Longer::kCut, cut);
}

}  // namespace ff
