/*
 * Each Update gathers the members still to be matched, brings the clocks sinceMatch and lastTouch
 * up to date, and from them decides whether taps may glide, whether the hand shows a drag, or
 * whether it places members itself. The showing and the placing are two routines that move the
 * same pointer, so they must not run together: StartPlacing stops the show first, and Update
 * starts no show while placing is set. Both routines look up members and eggs afresh on each
 * round, since these come and go during the waits.
 */
#include "play/MatchHelp.h"

#include "catalogue/GameState.h"
#include "catalogue/SharedPrefSettings.h"
#include "platform/core/PreferenceStore.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "play/EggBreakController.h"
#include "play/ShadowDrag.h"

namespace ff {

namespace {

constexpr float kAppear = 0.3f;
constexpr float kPress = 0.15f;
constexpr float kCarry = 1.4f;
constexpr double kHoldAtShadow = 0.6;
constexpr double kBetweenShows = 1.6;
constexpr float kReach = 0.6f;  // the hand's move to the next member
constexpr float kPlaceGlide = 1.2f;
constexpr double kBetweenPlaces = 0.8;
constexpr double kLook = 0.2;  // how often it looks for a member to place
constexpr float kPressedScale = 0.85f;
constexpr float kGhostAlpha = 0.55f;

TweenArgs Over(float seconds, const char* ease = "easeInOutSine") {
    TweenArgs args;
    args.time = seconds;
    args.ease = ease;
    return args;
}

}  // namespace

void MatchHelp::Fields(FieldBinder& binder) {
    binder.Bind("pointer", pointer);
    binder.Bind("ghost", ghost, FieldBinder::Use::Optional);
}

void MatchHelp::Start() {
    const GameState& state = Service<GameState>();
    // A preference that was never stored counts as on.
    tapAssist = Prefs().GetInt(SharedPrefSettings::tapAssist, 1) != 0;
    started = sinceMatch = lastTouch = Time();
    // Taken here so that the first Update does not mistake the starting count for a match.
    lastCount = state.objCount;
    HidePointer();
}

// Collects members in the order of the scene's roots and their subtrees, which decides who is
// helped first. Those without a target are left out because ShowDrag and PlaceTheRest use Target()
// without testing it. The raw pointers are meant for use at once, not across a wait.
std::vector<ShadowDrag*> MatchHelp::Members() const {
    std::vector<ShadowDrag*> found;
    for (const auto& root : World().Roots())
        for (auto* drag : root->GetInSubtree<ShadowDrag>())
            if (drag->IsActiveAndEnabled() && drag->IsStarted() && !drag->IsSnapped() &&
                drag->Target())
                found.push_back(drag);
    return found;
}

std::vector<EggBreakController*> MatchHelp::WholeEggs() const {
    std::vector<EggBreakController*> found;
    for (const auto& root : World().Roots())
        for (auto* egg : root->GetInSubtree<EggBreakController>())
            if (egg->IsActiveAndEnabled() && egg->IsStarted() && !egg->IsBroken())
                found.push_back(egg);
    return found;
}

ShadowDrag* MatchHelp::FirstWaiting(const std::vector<ShadowDrag*>& members) const {
    for (auto* member : members)
        if (member->CanBePickedUp()) return member;
    return nullptr;
}

ShadowDrag* MatchHelp::FirstToPlace(const std::vector<ShadowDrag*>& members) const {
    if (ShadowDrag* waiting = FirstWaiting(members)) return waiting;
    // A gliding member is passed over, as it is already on its way.
    for (auto* member : members)
        if (member->IsHeld() && !member->IsGliding()) return member;
    return nullptr;
}

bool MatchHelp::AnythingToDo(const std::vector<ShadowDrag*>& members) const {
    // Eggs count only when no member is left in the list: a member held by the child makes this
    // false even while whole eggs remain.
    return FirstWaiting(members) != nullptr || (members.empty() && !WholeEggs().empty());
}

void MatchHelp::Update() {
    const auto members = Members();
    const bool anythingToDo = AnythingToDo(members);
    // Has to run before PlacementDue and the show test, which both measure from the clocks it
    // sets.
    NoteTouchesAndMatches(members, anythingToDo);
    if (tapAssist) AllowTaps(members);
    const Placement due = PlacementDue(members);
    if (due != Placement::None) {
        StartPlacing(due);
        return;
    }
    if (placing != Placement::None) return;
    bool held = false;
    for (auto* member : members) held = held || member->IsHeld();
    // A held member ends the show, so the hand does not compete with a drag in progress.
    const bool show = anythingToDo && !held && Time() - sinceMatch >= kShowAfter;
    if (show && !showing) StartShowing();
    if (!show && showing) StopShowing();
}

// Placing everything overrides placing one; nothing else interrupts a placement.
MatchHelp::Placement MatchHelp::PlacementDue(const std::vector<ShadowDrag*>& members) const {
    // The order of the tests is the order of strength. With a member waiting from the start, no
    // touch and no match, One is due at 30 s, UntilATouch from 60 s if no placement is running,
    // and All at 120 s even over a running one.
    const double now = Time();
    if (placing == Placement::All) return Placement::None;
    if (now - started >= kPlaceAllAfter) return Placement::All;
    if (placing != Placement::None) return Placement::None;
    if (now - lastTouch >= kPlaceAfterStill) return Placement::UntilATouch;
    const bool somethingToPlace = FirstToPlace(members) || !WholeEggs().empty();
    if (now - sinceMatch >= kPlaceOneAfterNoMatch && somethingToPlace) return Placement::One;
    return Placement::None;
}

void MatchHelp::StartPlacing(Placement what) {
    StopShowing();
    // Ends a placement in progress, as when All takes over from One, so that two copies never
    // steer the hand.
    StopRoutine("PlaceTheRest");
    HidePointer();
    // Set before the routine starts, because the routine reads it to know whether to stop after
    // one member.
    placing = what;
    StartRoutine("PlaceTheRest", PlaceTheRest());
}

// A match, or something coming to be done when nothing was, starts the count
// again; any finger that comes down stops the hand placing the rest of a still
// scene and starts the 60 s again.
void MatchHelp::NoteTouchesAndMatches(const std::vector<ShadowDrag*>& members, bool anythingToDo) {
    const GameState& state = Service<GameState>();
    const double now = Time();
    // Any change of the count is taken as a match. The second test keeps time with nothing to do
    // from counting against the child.
    if (state.objCount != lastCount || (anythingToDo && !somethingBefore)) sinceMatch = now;
    lastCount = state.objCount;
    somethingBefore = anythingToDo;
    bool touched = !GetInput().NewTouches().empty();
    // A held member counts as a touch in each Update, so a long drag does not look like a still
    // scene.
    for (auto* member : members) touched = touched || member->IsHeld();
    if (!touched) return;
    lastTouch = now;
    if (placing == Placement::UntilATouch) {
        StopRoutine("PlaceTheRest");
        // A stopped routine does not reach its own last lines, so the state and the pointer are
        // reset here.
        placing = Placement::None;
        HidePointer();
    }
}

void MatchHelp::AllowTaps(const std::vector<ShadowDrag*>& members) {
    const bool late = Time() - sinceMatch >= kTapAfter;
    // The flag is only ever raised: a later match restarts the clock but takes no tap help away.
    // Lateness gives it to all members in the list, failed drops only to the member that was
    // dropped.
    for (auto* member : members)
        member->tapGlides = member->tapGlides || late || member->FailedDrops() >= kTapAfterDrops;
}

void MatchHelp::StartShowing() {
    showing = true;
    StartRoutine("ShowDrag", ShowDrag());
}

void MatchHelp::StopShowing() {
    if (!showing) return;
    showing = false;
    StopRoutine("ShowDrag");
    // The routine may have been stopped halfway through a carry, with the hand still visible.
    HidePointer();
}

// Over and over: the hand comes onto a waiting member, presses, carries a faint
// copy of it to its shadow and lets go; with no member out, it presses on an egg.
Routine MatchHelp::ShowDrag() {
    while (true) {
        const auto members = Members();
        ShadowDrag* member = FirstWaiting(members);
        const auto eggs = members.empty() ? WholeEggs() : std::vector<EggBreakController*>{};
        if (!member && !eggs.empty()) {
            PointAt(eggs.front()->Object().Position());
            if (ghost) ghost->SetActive(false);
            Tweens().FadeFrom(pointer, 0.0f, Over(kAppear));
            co_await WaitForSeconds{kAppear + 0.2};
            // Two presses of 0.6 s each: 0.3 s down and 0.3 s up, pauses included.
            for (int press = 0; press < 2; ++press) {
                Tweens().ScaleTo(pointer, glm::vec3(kPressedScale), Over(kPress));
                co_await WaitForSeconds{kPress + 0.15};
                Tweens().ScaleTo(pointer, glm::vec3(1.0f), Over(kPress));
                co_await WaitForSeconds{kPress + 0.15};
            }
            HidePointer();
            co_await WaitForSeconds{kBetweenShows};
            continue;
        }
        if (!member) {
            co_await WaitForSeconds{kLook};
            continue;
        }
        // Everything needed from the member is read before the first wait; after it the pointer
        // may be stale and is not used again. One show takes 4.4 s: 0.5 to appear, 0.3 to press,
        // 2.0 to carry and hold, 1.6 of rest.
        const glm::vec3 shadow = member->Target()->Position();
        PointAt(member->Object().Position());
        Dress(member);
        Tweens().FadeFrom(pointer, 0.0f, Over(kAppear));
        co_await WaitForSeconds{kAppear + 0.2};
        Tweens().ScaleTo(pointer, glm::vec3(kPressedScale), Over(kPress));
        co_await WaitForSeconds{kPress + 0.15};
        MovePointer(shadow, kCarry);
        co_await WaitForSeconds{kCarry + kHoldAtShadow};
        HidePointer();
        co_await WaitForSeconds{kBetweenShows};
    }
}

// Member by member, one or all as asked: an egg still whole is broken first; a
// waiting member is glided onto its shadow with the hand carrying it. A member or egg pointed at
// is held by handle over the wait: it may be gone when the hand gets there.
Routine MatchHelp::PlaceTheRest() {
    const GameState& state = Service<GameState>();
    // FinishMatch lowers this count, so matches made by the child meanwhile shorten the work too.
    while (state.objCount > 0) {
        if (ShadowDrag* waiting = FirstToPlace(Members())) {
            const ComponentRef<ShadowDrag> member = waiting;
            const glm::vec3 shadow = waiting->Target()->Position();
            PointAt(waiting->Object().Position());
            co_await WaitForSeconds{kReach};
            if (auto* reached = member.Get()) reached->GlideOntoShadow(kPlaceGlide);
            MovePointer(shadow, kPlaceGlide);
            co_await WaitForSeconds{kPlaceGlide + 0.3};
            HidePointer();
            // Only this branch ends a placement of One. Breaking an egg goes round again, so where
            // just eggs are left the hand breaks one and then goes on to look for a member to
            // place.
            if (placing == Placement::One) break;
            co_await WaitForSeconds{kBetweenPlaces};
            continue;
        }
        const auto eggs = WholeEggs();
        if (!eggs.empty()) {
            const ComponentRef<EggBreakController> egg = eggs.front();
            PointAt(eggs.front()->Object().Position());
            co_await WaitForSeconds{kReach};
            if (auto* reached = egg.Get()) reached->Break();
            co_await WaitForSeconds{kPress + 0.3};
            HidePointer();
            continue;
        }
        // Nothing can be acted on at this moment, for instance while the last members glide, so it
        // looks again in 0.2 s.
        co_await WaitForSeconds{kLook};
    }
    HidePointer();
    placing = Placement::None;
}

void MatchHelp::PointAt(const glm::vec3& world) {
    if (!pointer) return;
    // Tweens left from an interrupted show would go on moving or scaling the hand after it is
    // placed here. The scale is reset for the same reason: a show stopped in mid-press leaves it
    // at 0.85.
    Tweens().Stop(*pointer);
    pointer->SetPosition({world.x, world.y, pointer->Position().z});
    pointer->SetLocalScale(glm::vec3(1.0f));
    pointer->SetActive(true);
}

void MatchHelp::MovePointer(const glm::vec3& world, float seconds) {
    if (!pointer) return;
    Tweens().MoveTo(pointer, {world.x, world.y, pointer->Position().z}, Over(seconds));
}

// The faint copy under the fingertip wears the member's picture at its size;
// a press on an egg hid it.
void MatchHelp::Dress(const ShadowDrag* member) {
    if (!ghost) return;
    ghost->SetActive(true);
    auto* picture = ghost->Get<SpriteRenderer>();
    auto* own = member->Object().Get<SpriteRenderer>();
    if (!picture || !own) return;
    picture->sprite = own->sprite;
    picture->color.a = kGhostAlpha;
    const glm::vec3 size = member->Object().LossyScale();
    const glm::vec3 carrier = pointer ? pointer->LossyScale() : glm::vec3(1.0f);
    // Divides out the pointer's own scale: a member of size 2 under a pointer of scale 0.5 needs a
    // local scale of 4. ShowDrag calls PointAt first, so the pointer is measured unpressed.
    ghost->SetLocalScale(size / carrier);
}

void MatchHelp::HidePointer() {
    if (!pointer) return;
    Tweens().Stop(*pointer);
    pointer->SetActive(false);
}

}  // namespace ff
