// The egg-fall scene "eggFallGame": five eggs drop one after another into a
// zig-zag column at the left, the big hand slides in with the shadows of a
// freshly drawn set, an egg shakes now and then until the child breaks one, and
// each member that steps out of its egg is carried onto its shadow. Eighteen
// seconds after the fifth match the next play scene starts.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "play/MatchingSceneController.h"

namespace ff {

class EggFallGameController final : public MatchingSceneController {
  public:
    static constexpr double kEggInterval = 0.4;
    static constexpr double kFallingClipAfter = 0.1;
    static constexpr float kFallSeconds = 0.6f;
    static constexpr float kFallHeight = 10.0f;
    static constexpr double kHandAfterEggs = 0.1;
    static constexpr float kHandSlide = 5.0f;
    static constexpr float kHandSlideSeconds = 0.8f;
    static constexpr double kFingersAfterHand = 0.5;
    static constexpr double kFingerInterval = 0.2;
    static constexpr double kFirstHint = 3.0;
    static constexpr double kHintInterval = 3.5;

    EggFallGameController();
    static constexpr const char* kTypeName = "EggFallGameController";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The screen correction of the landing slots for an aspect ratio.
    static float CorrectionFor(float aspect);

    // Editor fields (the shared ones are in MatchingSceneController).
    std::vector<ObjectRef> familyObjects;
    ClipRef effFallingClip;
    std::vector<ClipRef> fingerNamesAudio;
    std::vector<Sprite> chocolateEggPieces;
    Sprite chocolateEgg;
    bool anyEggBreak = false;

    // Working state, read by tests.
    bool ChocolateEggs() const { return chocolate; }
    const std::vector<glm::vec3>& InitialPositions() const { return initialPositions; }
    const std::vector<ObjectRef>& ShuffledEggs() const { return shuffled; }

  private:
    void ChangeToChocolate();
    void BuildInitialPositions();
    Routine EggsFallingRoutine();
    Routine EnableAndMoveMemberRoutine();
    Routine EnableHandRoutine();
    Routine EggBreakHint();
    void FillEggs();
    void ShuffleEggs();
    void DropEgg(std::size_t i);

    std::vector<std::string> sprites;
    std::vector<glm::vec3> initialPositions;
    std::vector<ObjectRef> shuffled;
    float correction = 0.0f;
    bool chocolate = false;
};

}  // namespace ff
