/*
 * Puts new file content in place through a temporary file and a rename, and clears away
 * temporaries that were left behind. Both ways of replacing a file pass a content writer to one
 * shared routine, which creates the temporary, then writes, syncs, closes and renames in that
 * order; a failure at one of these steps removes the temporary and returns the problem as text.
 * The cleanup recognises temporaries by the name pattern the shared routine gives them, so the two
 * must change together.
 */
#include "platform/core/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <system_error>
#include <utility>

namespace ff {

namespace {

namespace fs = std::filesystem;

// A temporary file lives this long before it counts as left over.
constexpr auto kFreshTemporary = std::chrono::minutes(1);

std::string SystemError(int error) {
    return std::generic_category().message(error);
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    bool Close() {
        // The field is cleared before the close, so the destructor cannot close the same number
        // again after it may have been given to another file. Closing twice counts as success.
        const int old = std::exchange(fd, -1);
        return old < 0 || ::close(old) == 0;
    }

  private:
    int fd;
};

// A write may take only part of the data: if 60 of 100 bytes are taken, the next call offers the
// remaining 40. Interrupted calls are repeated, and a size of 0 succeeds without a call.
bool WriteAll(int fd, const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the new content to an open descriptor; returns the problem.
using ContentWriter = std::function<std::optional<std::string>(int fd, const fs::path& where)>;

// `write` must leave the descriptor open, since the sync and the close follow here.
std::optional<std::string> Replace(const fs::path& target, const ContentWriter& write) {
    std::error_code error;
    const fs::path directory = target.parent_path();
    if (!directory.empty()) fs::create_directories(directory, error);
    if (error) return "cannot create " + directory.string() + ": " + error.message();

    // The temporary sits in the target's own directory because a rename cannot cross file systems.
    // mkstemp fills in the six X's in place, so `pattern` holds the real name afterwards.
    std::string pattern = target.string() + ".tmp.XXXXXX";
    FileDescriptor temp(::mkstemp(pattern.data()));
    if (temp.Get() < 0) return "cannot create a temporary file: " + SystemError(errno);
    const fs::path tempPath = pattern;
    auto fail = [&](const std::string& problem) {
        temp.Close();
        fs::remove(tempPath, error);
        return std::optional<std::string>(problem);
    };
    auto failWithCause = [&](const std::string& what) {
        // The error text is built before fail() runs, as its close and remove could overwrite
        // errno.
        return fail(what + ": " + SystemError(errno));
    };
    if (auto problem = write(temp.Get(), tempPath)) return fail(*problem);
    // The content has to be on disk before the rename, or a power loss could leave the target's
    // name on an incomplete file.
    if (::fsync(temp.Get()) != 0) return failWithCause("cannot sync " + tempPath.string());
    if (!temp.Close()) return failWithCause("cannot close " + tempPath.string());
    if (::rename(tempPath.c_str(), target.c_str()) != 0)
        return failWithCause("cannot rename " + tempPath.string() + " to " + target.string());

    // Makes the rename itself durable; a failure here loses nothing already written.
    FileDescriptor dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return std::nullopt;
}

std::optional<std::string> CopyAll(int from, const fs::path& source, int to,
                                   const fs::path& where) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return "cannot read " + source.string() + ": " + SystemError(errno);
        // Zero bytes mean the end of the source, so an empty source gives an empty target.
        if (got == 0) return std::nullopt;
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(got)))
            return "cannot write " + where.string() + ": " + SystemError(errno);
    }
}

// With now at 12:00:00, a file from 11:59:30 or 12:00:30 stays, while one from 11:58:59 or
// 12:01:01 goes.
bool IsLeftOver(const fs::file_time_type written, const fs::file_time_type now) {
    return written < now - kFreshTemporary || written > now + kFreshTemporary;
}

}  // namespace

std::optional<std::string> ReplaceFile(const fs::path& target, const std::string& text) {
    return Replace(target, [&text](int fd, const fs::path& where) -> std::optional<std::string> {
        if (WriteAll(fd, text.data(), text.size())) return std::nullopt;
        return "cannot write " + where.string() + ": " + SystemError(errno);
    });
}

std::optional<std::string> ReplaceFileWithCopy(const fs::path& target, const fs::path& source) {
    // O_NONBLOCK keeps a pipe put in the file's place from holding the open.
    FileDescriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (from.Get() < 0) return "cannot open " + source.string() + ": " + SystemError(errno);
    struct stat info {};
    // Checks the opened descriptor rather than the path, so the file tested is the one copied. A
    // refused source ends here, before a directory or temporary is created.
    if (::fstat(from.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return source.string() + " is not a regular file";
    return Replace(target, [&](int to, const fs::path& where) {
        return CopyAll(from.Get(), source, to, where);
    });
}

void RemoveLeftoverTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".tmp.";
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& path = it->path();
        // Searching from position 0 only makes this a prefix test: for "a.json", "a.json.tmp.x"
        // matches and "old-a.json.tmp.x" does not.
        if (path.filename().string().rfind(prefix, 0) != 0) continue;
        // Kept apart from `error`, so that trouble with one entry does not end the loop.
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        const auto written = it->last_write_time(ignored);
        // A file whose time cannot be read stays.
        if (!ignored && IsLeftOver(written, now)) fs::remove(path, ignored);
    }
}

}  // namespace ff
