/*
 * Lets a button step through the one-switch scanning times and shows the current one. Next changes
 * the value in GameState and stores it in the preferences; it leaves the label alone. Update
 * compares the label with the state each frame, so a change made elsewhere shows too.
 */
#include "menu/SwitchScanChoice.h"

#include <sstream>

#include "catalogue/GameState.h"
#include "catalogue/SwitchScanSetting.h"
#include "platform/core/Color.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/Ui.h"

namespace ff {

SwitchScanChoice::SwitchScanChoice() {
    DefineOperation("Next", [this] { Next(); });
}

namespace {

constexpr int kLabelSize = 22;
constexpr Color kLabelColor{0.1f, 0.06f, 0.2f, 1.0f};
constexpr Color kLabelOutline{1.0f, 1.0f, 1.0f, 0.7f};

}  // namespace

void SwitchScanChoice::MakeLabel() {
    label = World().CreateObject("SwitchScanChoiceLabel", &Object());
    // Stretched over the parent, so the centred text follows the button's size.
    label->Add<UiElement>().stretch = true;
    auto& text = label->Add<TextLabel>();
    text.SetFontSize(kLabelSize);
    text.SetAlignment(TextAlign::MiddleCenter);
    text.color = kLabelColor;
    text.outline = kLabelOutline;
}

std::string SwitchScanChoice::Words(std::int32_t ms) {
    if (ms == SwitchScanSetting::kOff) return "One switch: off";
    std::ostringstream words;
    // Dividing as a double keeps the fraction: 1500 ms reads "1.5 s", and 2000 ms reads "2 s".
    words << "One switch: " << static_cast<double>(ms) / 1000.0 << " s";
    return words.str();
}

// The label follows the state, which start-up reads before the panel is ever shown.
void SwitchScanChoice::Update() {
    // Made on the first update and kept in label, so later frames reuse it.
    if (!label) MakeLabel();
    auto* text = label->Get<TextLabel>();
    const std::string words = Words(Service<GameState>().switchScanMs);
    if (text && text->Text() != words) text->SetText(words);
}

void SwitchScanChoice::Next() {
    GameState& state = Service<GameState>();
    state.switchScanMs = SwitchScanSetting::Next(state.switchScanMs);
    SwitchScanSetting::Store(state.switchScanMs, Prefs());
}

}  // namespace ff
