/*
 * Matches the runtime to the switch setting on each call: a positive switchScanMs keeps one
 * scanner object alive, and anything else removes it.
 */
#include "game/OneSwitchPlay.h"

#include "catalogue/GameState.h"
#include "menu/ParentsGate.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "play/SwitchScan.h"

namespace ff {

namespace {

bool ParentsAsked(const Runtime& runtime) {
    for (const auto& root : runtime.Roots())
        for (const auto* gate : root->GetInSubtree<ParentsGate>())
            if (gate->Object().ActiveInHierarchy()) return true;
    return false;
}

}  // namespace

void OneSwitchPlay::Follow(Runtime& runtime, const GameState& state) {
    const bool on = state.switchScanMs > 0;
    // Set on every call, before the early returns, because the parents' gate can open or close
    // while the scanner stays.
    runtime.Touches().SetSwitchPlay(on && !ParentsAsked(runtime));
    if (!on) {
        if (scanner) runtime.Destroy(scanner);
        scanner.reset();
        return;
    }
    if (scanner) return;
    scanner = runtime.CreateObject("SwitchScan");
    scanner->Add<AudioSource>();
    scanner->Add<SwitchScan>();
}

}  // namespace ff
