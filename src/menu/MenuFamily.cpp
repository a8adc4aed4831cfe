#include "menu/MenuFamily.h"

#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "platform/core/Input.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

MenuFamily::MenuFamily() {
    DefineOperation("Greet", [this] { Greet(); });
}

void MenuFamily::Fields(FieldBinder& binder) {
    binder.Bind("members", members);
}

namespace {
// Distance of each member from its screen edge (dad and mom on the left, the
// children on the right), so that every screen shape shows the whole family.
constexpr float kEdgeOffset[5] = {1.35f, 2.95f, 3.35f, 2.05f, 0.85f};
}  // namespace

void MenuFamily::Start() {
    if (auto* camera = World().MainCamera()) {
        float w = camera->HalfWidth();
        for (size_t i = 0; i < members.size() && i < 5; ++i) {
            glm::vec3 p = members[i]->LocalPosition();
            p.x = i < 2 ? -w + kEdgeOffset[i] : w - kEdgeOffset[i];
            members[i]->SetLocalPosition(p);
        }
    }
    Dress();
    Invoke("Greet", 1.5);
}

// The parents may change the themes while the menu shows: the family follows.
void MenuFamily::Update() {
    const GameState& state = Service<GameState>();
    if (state.predicate != dressedFor) Dress();
}

std::string MenuFamily::Filter(const GameState& state) {
    return AttributeName(kCategoryColumn) + " IN (" + state.predicate + ")";
}

// A set of the themes the parents allow, shown or not; with none to be had (no
// catalogue yet) the family keeps the pictures the scene gives it.
void MenuFamily::Dress() {
    const GameState& state = Service<GameState>();
    dressedFor = state.predicate;
    if (state.predicate.empty()) return;
    CatalogueRow row = DAL::getSingleDataRow(state, Filter(state), GetRandom());
    if (!row) {
        GetLog().Write("The menu's family found no set matching " + Filter(state));
        return;
    }
    for (size_t i = 0; i < members.size() && i < 5; ++i) {
        auto* sprite = members[i]->Get<SpriteRenderer>();
        Sprite picture = row->GetSprite(kFirstSpriteColumn + 2 * i);
        if (sprite && picture) sprite->sprite = picture;
    }
}

void MenuFamily::Greet() {
    if (!members.empty()) {
        auto& member =
            members[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(members.size())))];
        if (auto* hopper = member->Get<MenuMember>()) hopper->Hop();
    }
    Invoke("Greet", GetRandom().Range(3.0f, 5.0f));
}

MenuMember::MenuMember() {
    DefineOperation("Hop", [this] { Hop(); });
}

void MenuMember::Fields(FieldBinder& binder) {
    binder.Bind("sound", sound, FieldBinder::Use::Optional);
    binder.Bind("sparkle", sparkle, FieldBinder::Use::Optional);
}

void MenuMember::Start() {
    home = Object().LocalPosition();
}

void MenuMember::OnTouchDown() {
    if (auto* source = Object().Get<AudioSource>(); source && sound) source->PlayOneShot(sound);
    // A second hop would start from the first one's height.
    if (Tweens().Count(Object()) > 0)
        BurstAt(World(), sparkle, AnsweredTouchPlace(GetInput(), Object()));
    else
        Hop();
}

void MenuMember::Hop() {
    if (Tweens().Count(Object()) > 0) return;
    StartRoutine("HopRoutine", HopRoutine());
}

Routine MenuMember::HopRoutine() {
    auto self = Object().Ref();
    auto& tweens = Tweens();
    glm::vec3 scale = Object().LocalScale();
    tweens.MoveTo(self, home + glm::vec3(0, 0.7f, 0),
                  {.time = 0.25f, .ease = "easeOutQuad", .local = true});
    tweens.ScaleTo(self, scale * glm::vec3(0.92f, 1.1f, 1.0f),
                   {.time = 0.25f, .ease = "easeOutQuad"});
    co_await WaitForSeconds{0.25};
    tweens.MoveTo(self, home, {.time = 0.35f, .ease = "easeOutBack", .local = true});
    tweens.ScaleTo(self, scale, {.time = 0.35f, .ease = "easeOutBack"});
}

}  // namespace ff
