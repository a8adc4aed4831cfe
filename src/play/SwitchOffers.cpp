/*
 * Builds the ordered list of things one switch can act on, afresh at each call. SwitchOffers
 * gathers the active objects once, then tries the matching members or eggs; if that yields nothing
 * it falls back to the menu choices followed by whatever a touch would reach. World objects and
 * menu buttons are checked against the input routing, so a covered centre gives no offer. Order
 * matters to the caller: SwitchScan starts from the front and steps through the list, and a called
 * offer at the front pulls the ring to it.
 */
#include "play/SwitchOffers.h"

#include <algorithm>
#include <array>

#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/InputRouting.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"
#include "play/EggBreakController.h"
#include "play/EggBreakGameController.h"
#include "play/ShadowDrag.h"

namespace ff {

namespace {

// The menu's choices of what to play; its other buttons open the parents' doors.
constexpr std::array<const char*, 3> kMenuChoices = {"RhymeButton", "PlayButton", "ToyButton"};
constexpr float kRingMargin = 1.15f;    // the ring a little larger than the thing it goes round
constexpr float kSmallestRing = 64.0f;  // screen pixels

// An inactive or destroyed object cuts off its whole subtree. Parents come before their children,
// and the stable sort keeps that order for offers at the same point.
void CollectActive(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    out.push_back(&object);
    for (auto* child : object.Children()) CollectActive(*child, out);
}

std::vector<SceneObject*> ActiveObjects(const ObjectWorld& world) {
    std::vector<SceneObject*> active;
    for (auto* root : world.Roots()) CollectActive(*root, active);
    return active;
}

// The longer side decides the square. A 100 x 40 thing centred at (200, 100) gets a side of 115
// from (142.5, 42.5); a 30 x 30 one would get 34.5 and is raised to 64.
glm::vec4 RingAround(glm::vec2 centre, glm::vec2 size) {
    const float side = std::max({size.x * kRingMargin, size.y * kRingMargin, kSmallestRing});
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

// The ring round a world object: its picture's size as it is drawn, about its centre.
glm::vec4 RingOfObject(const SceneObject& object, const Camera& camera, glm::vec2 centre) {
    // Without a picture the object counts as one world unit square before scaling.
    glm::vec2 size{1.0f};
    if (const auto* sprite = object.Get<SpriteRenderer>(); sprite && sprite->sprite)
        size = {sprite->sprite->WorldWidth(), sprite->sprite->WorldHeight()};
    const glm::vec3 scale = object.LossyScale();
    // Turns world units into pixels: at 0.01 units per pixel, a picture 2 units wide at scale 0.5
    // is 100 pixels wide. The scale is taken as an absolute value below because a mirrored object
    // has a negative one.
    const float perUnit = 1.0f / camera.UnitsPerPixel();
    return RingAround(centre, glm::abs(glm::vec2(scale)) * size * perUnit);
}

bool Touchable(const SceneObject& object) {
    // One collider that is both enabled and touchable is enough, even beside others that are off.
    const auto colliders = object.GetAll<Collider2D>();
    return std::any_of(colliders.begin(), colliders.end(),
                       [](const Collider2D* c) { return c->touchable && c->enabled; });
}

bool OnScreen(glm::vec2 point, glm::vec2 screen) {
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

// An object a touch at its centre would reach, as an offer; none when another thing
// or an interface picture stands over that centre.
std::optional<SwitchOffer> WorldOffer(SceneObject& object, const InputRouting& routing,
                                      const Camera& camera, glm::vec2 screen) {
    const glm::vec2 centre = camera.WorldToScreen(object.Position());
    // The routing must answer with this very object; a hit on its child or parent does not count.
    if (!OnScreen(centre, screen) || routing.WorldObjectAt(centre).get() != &object)
        return std::nullopt;
    return SwitchOffer{object.Ref(), centre, RingOfObject(object, camera, centre), false};
}

void LeftToRight(std::vector<SwitchOffer>& offers) {
    // Equal x falls back to y, and equal points keep their incoming order, so the round does not
    // shuffle between frames.
    std::stable_sort(offers.begin(), offers.end(), [](const SwitchOffer& a, const SwitchOffer& b) {
        if (a.tapAt.x != b.tapAt.x) return a.tapAt.x < b.tapAt.x;
        return a.tapAt.y < b.tapAt.y;
    });
}

// Members already snapped are kept: they still mark the scene as a matching one, which lets
// MatchingOffers look for eggs when no member is left to carry.
std::vector<ShadowDrag*> MatchingMembers(const std::vector<SceneObject*>& active) {
    std::vector<ShadowDrag*> members;
    for (auto* object : active)
        for (auto* drag : object->GetAll<ShadowDrag>())
            if (drag->IsActiveAndEnabled() && drag->IsStarted() && drag->Target())
                members.push_back(drag);
    return members;
}

// The members waiting to be carried, or with none out the eggs that hold them.
std::vector<SwitchOffer> MatchingOffers(const std::vector<SceneObject*>& active,
                                        const std::vector<ShadowDrag*>& members,
                                        const InputRouting& routing, const Camera& camera,
                                        glm::vec2 screen) {
    std::vector<SwitchOffer> offers;
    for (auto* member : members) {
        if (member->IsSnapped() || !member->CanBePickedUp()) continue;
        SceneObject& object = member->Object();
        const glm::vec2 centre = camera.WorldToScreen(object.Position());
        // No routing check here, unlike the eggs: SwitchScan glides a member directly instead of
        // queueing a touch, so something standing over its centre does not matter.
        if (!OnScreen(centre, screen)) continue;
        offers.push_back({object.Ref(), centre, RingOfObject(object, camera, centre), true});
    }
    if (offers.empty())
        for (auto* object : active)
            if (const auto* egg = object->Get<EggBreakController>();
                egg && egg->IsActiveAndEnabled() && !egg->IsBroken())
                if (auto offer = WorldOffer(*object, routing, camera, screen))
                    offers.push_back(*offer);
    LeftToRight(offers);
    return offers;
}

std::vector<SwitchOffer> MenuChoices(const ObjectWorld& world, const InputRouting& routing) {
    std::vector<SwitchOffer> offers;
    // The offers keep the order of this list and are not sorted by position.
    for (const char* name : kMenuChoices) {
        const ObjectRef button = world.Find(std::string("Canvas/") + name);
        if (!button || !button->ActiveInHierarchy()) continue;
        const auto* ui = button->Get<UiElement>();
        if (!ui) continue;
        const ScreenRect r = ui->Rect();
        const glm::vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        // Under a panel (the settings, the quit dialogue) it is not for the child.
        if (routing.ControlUnder(centre) != button) continue;
        offers.push_back({button, centre, RingAround(centre, {r.w, r.h}), false});
    }
    return offers;
}

// The called member's egg goes first: it is the answer the scene waits for.
void CalledFirst(const std::vector<SceneObject*>& active, std::vector<SwitchOffer>& offers) {
    for (auto* object : active) {
        const auto* game = object->Get<EggBreakGameController>();
        if (!game || !game->IsActiveAndEnabled() || !game->AwaitingAnswer()) continue;
        // A negative index would become huge in this cast and fail the bounds check below.
        const auto called = static_cast<std::size_t>(game->CalledMember());
        if (called >= game->fingerTips.size() || !game->fingerTips[called]) continue;
        const SceneObject* tip = game->fingerTips[called].get();
        const auto rest =
            std::stable_partition(offers.begin(), offers.end(), [tip](const SwitchOffer& offer) {
                // Walks up from the offered object, so an egg that is the finger tip itself or
                // lies anywhere beneath it matches.
                for (const SceneObject* o = offer.object.get(); o; o = o->Parent())
                    if (o == tip) return true;
                return false;
            });
        // The partition is stable: from A, B, C with C called comes C, A, B. Only the offers moved
        // to the front are marked, and SwitchScan reads that mark on the first one.
        for (auto it = offers.begin(); it != rest; ++it) it->called = true;
    }
}

}  // namespace

std::vector<SwitchOffer> SwitchOffers(const ObjectWorld& world, const InputRouting& routing,
                                      const std::string& scene, glm::vec2 screen) {
    const Camera* camera = world.MainCamera();
    // Without a camera no world position can be turned into a screen point, so nothing is offered.
    if (!camera) return {};
    const std::vector<SceneObject*> active = ActiveObjects(world);
    // Between members, while one walks in or the last glides home, the rest of the scene
    // still answers.
    if (const auto members = MatchingMembers(active); !members.empty())
        if (auto matching = MatchingOffers(active, members, routing, *camera, screen);
            !matching.empty())
            return matching;
    std::vector<SwitchOffer> offers =
        scene == "menu" ? MenuChoices(world, routing) : std::vector<SwitchOffer>{};
    // Kept apart from the menu choices so that sorting and the called egg's move cannot disturb
    // their fixed order.
    std::vector<SwitchOffer> touchable;
    for (auto* object : active)
        if (Touchable(*object))
            if (auto offer = WorldOffer(*object, routing, *camera, screen))
                touchable.push_back(*offer);
    LeftToRight(touchable);
    CalledFirst(active, touchable);
    // Appended last, so in the menu the ring passes the choices before the other touchable things.
    offers.insert(offers.end(), touchable.begin(), touchable.end());
    return offers;
}

}  // namespace ff
