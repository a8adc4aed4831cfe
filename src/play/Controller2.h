// The shadow-matching scene "scene2": the five members of a freshly drawn set
// stand on their sticks and wave, their heads fly to shuffled slots near the
// left edge, the big hand shows their shadows, and the child drags each head
// onto its shadow. Eighteen seconds after the fifth match the next play scene
// starts.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "play/MatchingSceneController.h"

namespace ff {

class Controller2 final : public MatchingSceneController {
  public:
    static constexpr double kStagingDelay = 0.3;
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kFlightAfterWave = 1.3f;  // the flight waits the wave plus this
    static constexpr double kSticksAfterWave = 2.2;  // the sticks go the wave plus this after
    static constexpr double kHandAfterSticks = 1.5;

    Controller2();
    static constexpr const char* kTypeName = "Controller2";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Editor fields (the shared ones are in MatchingSceneController).
    std::vector<ObjectRef> iceCreamFamilyHeads;
    std::vector<ObjectRef> lolliPopFamilyHeads;
    std::vector<ObjectRef> iceCreamsticks;
    std::vector<ObjectRef> lolliPopsticks;
    std::vector<ClipRef> fingerNamesAudio;

    // Working state, read by tests.
    const std::vector<ObjectRef>& FamilyHeads() const { return familyHeads; }
    const std::vector<glm::vec3>& InitialPositions() const { return initialPositions; }

  private:
    Routine InstantiateOverTime();
    void PlaceHolder(std::size_t i);
    void DressHead(std::size_t i);
    void WaveHolder(std::size_t i);
    void FlyToSlot(std::size_t i);
    void disableSticks();
    void EnableHand();
    void enableDraggableScript();
    void BuildInitialPositions();

    std::vector<ObjectRef> familyHeads;
    std::vector<ObjectRef> sticks;
    std::vector<ObjectRef> familyObjects;
    std::vector<std::string> characterNames;
    std::vector<glm::vec3> initialPositions;
    std::vector<glm::vec3> alignPositions;
    int x = 0;
    float fingerWavingTime = 3.2f;
};

}  // namespace ff
