/*
 * Spawns babies one at a time beyond the right edge of the view and keeps them pacing to and fro
 * as a group. Start stores the view's half width in the shared GameState and draws the picture
 * rows, then GenerateBabies makes the babies and hands over to LastBabyPosition. That routine
 * polls one deciding baby and, once it is past the edge, has ReverseVelocity flip the whole line.
 */
#include "play/BabyQueue.h"

#include <string>

#include "behaviours/Walk.h"
#include "behaviours/Waving.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

namespace {

constexpr float kEntryBeyondEdge = 2.0f;
constexpr float kWalkY = -3.2f;
constexpr float kBabyScale = 0.6f;
constexpr float kTurnBeyondEdge = 1.0f;
constexpr double kCheckEvery = 0.5;
constexpr int kDecider = 14;  // the fifteenth baby decides the turn on the left

}  // namespace

BabyQueue::BabyQueue() {
    DefineOperation("ReverseVelocity", [this] { ReverseVelocity(); });
}

void BabyQueue::Fields(FieldBinder& binder) {
    binder.Bind("babyTemplate", babyTemplate);
}

void BabyQueue::Start() {
    GameState& state = Service<GameState>();
    // The spawn point and both turning points come from rightX; without a main camera it keeps the
    // value already in GameState.
    if (const Camera* camera = World().MainCamera()) state.rightX = camera->HalfWidth();
    try {
        currentRows = DAL::getThemedRandomRows(state, "", kBabies, GetRandom(), GetLog());
    } catch (const std::exception& e) {
        GetLog().Write(std::string("BabyQueue: cannot draw the babies: ") + e.what());
    }
    if (currentRows.size() < static_cast<std::size_t>(kBabies))
        GetLog().Write("BabyQueue: only " + std::to_string(currentRows.size()) +
                       " sets to draw from; some babies repeat");
    StartRoutine("GenerateBabies", GenerateBabies());
}

Routine BabyQueue::GenerateBabies() {
    co_await WaitForSeconds{kFirstAfter};
    for (i = 0; i < kBabies; ++i) {
        MakeBaby(i);
        co_await WaitForSeconds{kBetween};
    }
    // The watch starts after the last wait, 2.0 + 16 * 0.7 = 13.2 seconds in, while the decider
    // was due at 11.8. If the decider could not be made, LastBabyPosition keeps polling but does
    // not turn the line.
    lastBaby = baby[kDecider];
    StartRoutine("LastBabyPosition", LastBabyPosition());
}

void BabyQueue::MakeBaby(int index) {
    const GameState& state = Service<GameState>();
    ObjectRef made = World().Instantiate(babyTemplate.name);
    baby[static_cast<std::size_t>(index)] = made;
    if (!made) return;
    made->SetPosition({state.rightX + kEntryBeyondEdge, kWalkY, 0.0f});
    made->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made->SetName(std::to_string(index));
    made->SetLocalScale(glm::vec3(kBabyScale));

    babyHead = made->FindChild("main");
    if (babyHead && !currentRows.empty()) {
        // Fewer rows than babies wrap round: with 10 rows, baby 12 takes row 2. The check for an
        // empty list above also keeps this from dividing by zero.
        const CatalogueRow& row = currentRows[static_cast<std::size_t>(index) % currentRows.size()];
        if (auto* sprite = babyHead->Get<SpriteRenderer>())
            if (Sprite picture = row->GetSprite(kFirstSpriteColumn)) sprite->sprite = picture;
    }

    ff::Random& random = GetRandom();
    const int n = random.Range(1, 11);
    if (n >= 4) {
        if (auto* waving = made->Get<Waving>()) {
            waving->speed = static_cast<float>(random.Range(7, 11));
            waving->angle = static_cast<float>(random.Range(15, 20));
            waving->StartWave();
        }
    } else if (babyHead) {
        TweenArgs bob;
        bob.time = 0.3f;
        bob.ease = "easeInOutSine";
        bob.loop = LoopType::PingPong;
        // Local, so the bob moves along with the walking baby; a world target would pull the head
        // to one fixed place.
        bob.local = true;
        Tweens().MoveTo(babyHead, {0.0f, 1.5f, 0.0f}, bob);
    }
}

Routine BabyQueue::LastBabyPosition() {
    const GameState& state = Service<GameState>();
    for (;;) {
        if (lastBaby) {
            const float x = lastBaby->Position().x;
            // With rightX at 9, the line turns once the decider is left of -10. On the way back
            // baby 0, the first to have entered, decides instead, and the turn comes beyond 10.
            if (right2Left && x < -kTurnBeyondEdge - state.rightX) {
                ReverseVelocity();
                lastBaby = baby[0];
            } else if (!right2Left && x > state.rightX + kTurnBeyondEdge) {
                ReverseVelocity();
                lastBaby = baby[kDecider];
            }
        }
        co_await WaitForSeconds{kCheckEvery};
    }
}

void BabyQueue::ReverseVelocity() {
    for (auto& one : baby)
        if (one)
            if (auto* walk = one->Get<Walk>()) walk->ToggleVelocity();
    right2Left = !right2Left;
}

}  // namespace ff
