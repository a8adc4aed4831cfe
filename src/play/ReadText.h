// A remote text probe: when its object starts it fetches a text from the address
// its scene file gives, off the frame, and writes each comma-separated piece to
// the debug log; a failure is one log line. It also draws an empty 200 x 200 label.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ff {

class TextFetch;
class TextLabel;

class ReadText final : public Behaviour {
  public:
    ReadText();
    ~ReadText() override;
    static constexpr const char* kTypeName = "ReadText";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    std::string address;
    float timeoutSeconds = 5.0f;
    int maxBytes = 64 * 1024;
    TextLabel* label = nullptr;

    // Whether the fetch is over (pieces or failure logged).
    bool Done() const { return done; }

  private:
    void ShowLabel();

    std::unique_ptr<TextFetch> fetch;
    bool done = false;
};

// The pieces of a text between its commas, empty ones included.
std::vector<std::string> SplitAtCommas(const std::string& text);

}  // namespace ff
