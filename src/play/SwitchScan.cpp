#include "play/SwitchScan.h"

#include <algorithm>

#include "catalogue/GameState.h"
#include "catalogue/SwitchScanSetting.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/InputRouting.h"
#include "platform/scene/SceneLoading.h"
#include "play/ShadowDrag.h"
#include "play/SwitchRing.h"

namespace ff {

namespace {

constexpr const char* kTickClip = "click";

const SwitchOffer* OfferOf(const std::vector<SwitchOffer>& offers, const ObjectRef& object) {
    const auto at = std::find_if(offers.begin(), offers.end(),
                                 [&object](const SwitchOffer& o) { return o.object == object; });
    return at == offers.end() ? nullptr : &*at;
}

}  // namespace

void SwitchScan::Start() {
    ring = MakeSwitchRing();
    tick = Assets().ClipOrNothing(kTickClip);
    offeredAt = Time();
}

std::vector<SwitchOffer> SwitchScan::Offers() const {
    return SwitchOffers(World(), Touches(), Scenes().ActiveSceneName(), ScreenSize());
}

double SwitchScan::StepSeconds() const {
    const std::int32_t ms = Service<GameState>().switchScanMs;
    return (SwitchScanSetting::IsValue(ms) && ms != SwitchScanSetting::kOff
                ? ms
                : SwitchScanSetting::kSlowest) /
           1000.0;
}

void SwitchScan::Update() {
    // The touch made for the last answer lifts a frame after it came down, as a tap does.
    if (liftAt) Touches().Queue({InputEvent::Kind::Up, Input::kOfferedPointer, *liftAt});
    liftAt.reset();
    const std::vector<SwitchOffer> offers = Offers();
    // A press answers what the child saw in the ring, before it moves on.
    if (GetInput().SwitchPressesThisFrame() > 0)
        if (const SwitchOffer* offer = OfferOf(offers, offered)) Answer(*offer);
    if (!offers.empty() && offers.front().called && offers.front().object != called) {
        // A new call: its answer comes round at once.
        called = offers.front().object;
        offered = called;
        offeredAt = Time();
    } else if (!OfferOf(offers, offered)) {
        // What was offered has gone (popped, carried home), was answered or was never
        // there: the ring starts from the first.
        offered = offers.empty() ? ObjectRef{} : offers.front().object;
        offeredAt = Time();
    } else if (Time() - offeredAt >= StepSeconds() - 1e-9) {
        MoveOn(offers);
    }
}

void SwitchScan::MoveOn(const std::vector<SwitchOffer>& offers) {
    offeredAt = Time();
    const SwitchOffer* now = OfferOf(offers, offered);
    const auto index = static_cast<std::size_t>(now - offers.data());
    const ObjectRef next = offers[(index + 1) % offers.size()].object;
    if (next == offered) return;
    offered = next;
    Tick();
}

void SwitchScan::Answer(const SwitchOffer& offer) {
    ++answered;
    if (offer.glides) {
        if (auto* member = offer.object->Get<ShadowDrag>()) member->GlideOntoShadow(kGlideSeconds);
    } else {
        Touches().Queue({InputEvent::Kind::Down, Input::kOfferedPointer, offer.tapAt});
        liftAt = offer.tapAt;
    }
    // The ring starts the round again once the answer has been given.
    offered.reset();
    offeredAt = Time();
}

void SwitchScan::Tick() {
    if (auto* source = Object().Get<AudioSource>(); source && tick)
        source->PlayOneShot(tick, kTickVolume);
}

void SwitchScan::OnOverlay(std::vector<OverlayDraw>& overlays) {
    if (!offered || !ring) return;
    // Placed after the frame's moves, so the ring stays on a thing that travels.
    const std::vector<SwitchOffer> offers = Offers();
    if (const SwitchOffer* offer = OfferOf(offers, offered))
        overlays.push_back({ring.get(), 1.0f, 0, offer->ring});
}

}  // namespace ff
