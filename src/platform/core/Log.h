// The log, never shown to the child: notes for whoever runs the program (a problem, a
// fallback, how the game draws or sounds) and diagnostics only a developer reads (the
// catalogue's counts, the theme filter, a behaviour's positions). Every line goes to each
// attached sink that takes its kind (stderr, the trace file, a test's capture).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ff {

class Log {
  public:
    using Sink = std::function<void(const std::string&)>;
    enum class Lines { kAll, kNotesOnly };

    // A note: a line a parent or a packager can act on.
    void Write(const std::string& line);
    // A diagnostic line for developers.
    void Debug(const std::string& line);
    void AddSink(Sink sink, Lines lines = Lines::kAll) {
        sinks.push_back({std::move(sink), lines});
    }
    // Keeps every line of both kinds in memory as well; tests read them back.
    void Capture(bool on) { capture = on; }
    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(const std::string& line) const;

  private:
    struct Attached {
        Sink sink;
        enum Lines lines;
    };
    void Send(const std::string& line, bool debug);

    std::vector<Attached> sinks;
    std::vector<std::string> lines;
    bool capture = false;
};

}  // namespace ff
