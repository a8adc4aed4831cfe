/*
 * Start launches one endless routine that tilts, bobs and slides the object with tweens and spaces
 * the moves with waits. Along the way it asks the catalogue for a new row and puts one of that
 * row's pictures on babyGO. The field pos is the anchor for the bobs and slides, so it is read
 * again at the top of each half, after the slide before it.
 */
#include "play/HideNSeek.h"

#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"

namespace ff {

namespace {

constexpr float kTiltOut = 55.0f;
constexpr float kTiltOther = -45.0f;
const glm::vec3 kBob{0.0f, 1.0f, 0.0f};
const glm::vec3 kHighBob{0.0f, 1.5f, 0.0f};
const glm::vec3 kSlide{5.5f, 0.0f, 0.0f};

}  // namespace

void HideNSeek::Fields(FieldBinder& binder) {
    binder.Bind("babyGO", babyGO);
}

void HideNSeek::Start() {
    StartRoutine("HideAndSeek", HideAndSeek());
    pos = Object().Position();
}

void HideNSeek::GetBaby() {
    const GameState& state = Service<GameState>();
    // Limits the draw to rows whose displayed column is still False.
    const std::string filter = AttributeName(kDisplayedColumn) + "=False";
    try {
        currentRowSet = DAL::getThemedSingleRow(state, filter, GetRandom(), GetLog());
    } catch (const std::exception& e) {
        GetLog().Write(std::string("HideNSeek: cannot draw a baby: ") + e.what());
        // A failed draw ends as an empty row, so the routine carries on with the old picture
        // instead of being ended by the exception.
        currentRowSet = nullptr;
    }
}

void HideNSeek::ShowNewBaby() {
    // Counted before the draw, so a request that finds nothing counts as well.
    ++babiesShown;
    GetBaby();
    // With every set marked as shown nothing is drawn, and the last baby stays.
    if (!currentRowSet || !babyGO) return;
    auto* sprite = babyGO->Get<SpriteRenderer>();
    // MatchingSceneController reads member i's picture at the first sprite column + 2 * i, so + 8
    // is the picture of the member at index 4.
    const Sprite picture = currentRowSet->GetSprite(kFirstSpriteColumn + 8);
    if (sprite && picture) sprite->sprite = picture;
}

void HideNSeek::RotateTo(float degrees) {
    Tweens().RotateTo(Object().Ref(), {0.0f, 0.0f, degrees});
}

void HideNSeek::MoveTo(glm::vec3 target) {
    Tweens().MoveTo(Object().Ref(), target);
}

// The waits add up to 10 s in the first half and 8.5 s in the second, which is the 18.5 of
// kCycleSeconds; change them together. One turn asks for seven babies.
Routine HideNSeek::HideAndSeek() {
    for (;;) {
        ShowNewBaby();
        pos = Object().Position();
        RotateTo(kTiltOut);
        co_await WaitForSeconds{2};
        RotateTo(0);
        co_await WaitForSeconds{0.5};
        ShowNewBaby();
        RotateTo(kTiltOther);
        co_await WaitForSeconds{2};
        MoveTo(pos + kBob);
        co_await WaitForSeconds{2};
        MoveTo(pos);
        co_await WaitForSeconds{2};
        RotateTo(0);
        co_await WaitForSeconds{0.5};
        ShowNewBaby();
        MoveTo(pos - kSlide);
        co_await WaitForSeconds{1};

        ShowNewBaby();
        // Reads the place the slide left it in: from x = 0 the slide goes to -5.5, and pos +
        // kSlide at the end of this half leads back to 0. Read before the slide had ended, pos
        // would make the toy drift from turn to turn.
        pos = Object().Position();
        RotateTo(kTiltOut);
        co_await WaitForSeconds{2};
        RotateTo(0);
        co_await WaitForSeconds{0.5};
        ShowNewBaby();
        RotateTo(kTiltOther);
        co_await WaitForSeconds{2};
        RotateTo(0);
        co_await WaitForSeconds{0.5};
        ShowNewBaby();
        MoveTo(pos + kHighBob);
        co_await WaitForSeconds{2};
        MoveTo(pos);
        co_await WaitForSeconds{0.5};
        ShowNewBaby();
        MoveTo(pos + kSlide);
        co_await WaitForSeconds{1};
    }
}

}  // namespace ff
