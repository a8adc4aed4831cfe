/*
 * Start sets up the label and hands the address and limits to a TextFetch; Update polls it each
 * frame until a result comes, then drops the fetch and logs once. The done flag and the fetch
 * pointer gate that polling.
 */
#include "play/ReadText.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Ui.h"
#include "play/TextFetch.h"

namespace ff {

namespace {

constexpr float kLabelSide = 200.0f;

}  // namespace

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // With no comma left, the huge count is clipped to the text's end. "a,,b" gives "a", ""
        // and "b"; an empty text gives one empty piece.
        pieces.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) return pieces;
        from = comma + 1;
    }
}

ReadText::ReadText() = default;
// Defined here because destroying the unique_ptr needs the complete TextFetch, which the header
// only declares.
ReadText::~ReadText() = default;

void ReadText::Fields(FieldBinder& binder) {
    binder.Bind("address", address, FieldBinder::Use::Required);
    binder.Bind("timeoutSeconds", timeoutSeconds);
    binder.Bind("maxBytes", maxBytes);
}

void ReadText::Start() {
    ShowLabel();
    FetchLimits limits;
    limits.timeoutSeconds = timeoutSeconds;
    // Raised to 1 before the cast, since a negative value would become a huge size.
    limits.maxBytes = static_cast<std::size_t>(std::max(1, maxBytes));
    fetch = std::make_unique<TextFetch>(address, limits);
}

void ReadText::ShowLabel() {
    label = Object().Get<TextLabel>();
    if (label) return;
    if (!Object().Get<UiElement>()) {
        auto& ui = Object().Add<UiElement>();
        ui.anchor = {0.0f, 1.0f};
        ui.pivot = {0.0f, 1.0f};
        ui.size = {kLabelSide, kLabelSide};
    }
    label = &Object().Add<TextLabel>();
}

void ReadText::Update() {
    if (done || !fetch) return;
    std::optional<FetchResult> result = fetch->TakeResult();
    if (!result) return;
    done = true;
    fetch.reset();
    Log& log = GetLog();
    if (!result->ok) {
        log.Write("ReadText: could not fetch " + address + ": " + result->error);
        return;
    }
    for (const std::string& piece : SplitAtCommas(result->text)) log.Debug(piece);
}

}  // namespace ff
