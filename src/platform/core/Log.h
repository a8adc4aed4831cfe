// The debug log: plain diagnostic lines, never shown to the child.
// Every line goes to each attached sink (stderr, the trace file, a test's capture).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ff {

class Log {
  public:
    using Sink = std::function<void(const std::string&)>;

    void Write(const std::string& line);
    void AddSink(Sink sink) { sinks.push_back(std::move(sink)); }
    // Keeps every line in memory as well; tests read them back.
    void Capture(bool on) { capture = on; }
    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(const std::string& line) const;

  private:
    std::vector<Sink> sinks;
    std::vector<std::string> lines;
    bool capture = false;
};

}  // namespace ff
