#include "menu/SwitchScanChoice.h"

#include <sstream>

#include "catalogue/GameState.h"
#include "catalogue/SwitchScanSetting.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Ui.h"

namespace ff {

SwitchScanChoice::SwitchScanChoice() {
    DefineOperation("Next", [this] { Next(); });
}

void SwitchScanChoice::Fields(FieldBinder& binder) {
    binder.Bind("label", label);
}

std::string SwitchScanChoice::Words(std::int32_t ms) {
    if (ms == SwitchScanSetting::kOff) return "One switch: off";
    std::ostringstream words;
    words << "One switch: " << static_cast<double>(ms) / 1000.0 << " s";
    return words.str();
}

// The label follows the state, which start-up reads before the panel is ever shown.
void SwitchScanChoice::Update() {
    if (!label) return;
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
