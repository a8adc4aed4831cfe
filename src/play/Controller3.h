// The one-by-one matching scene "scene3": the members of a freshly drawn set are
// called one at a time in random order, shown big in the middle with their
// where-are-you line, then wait near the left edge to be dragged onto their
// shadow on the big hand, which zooms in on the finger each time. Seventeen
// seconds after the fifth match the next play scene starts.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "play/MatchingSceneController.h"

namespace ff {

class Controller3 final : public MatchingSceneController {
  public:
    static constexpr double kEnableHandAfter = 4.8;
    static constexpr double kFirstCallAfter = 1.0;
    static constexpr double kNextCallAfterMatch = 4.0;
    static constexpr double kFlyAfterCall = 1.0;
    static constexpr double kDraggableAfterCall = 4.0;
    static constexpr float kCalledScale = 3.0f;
    // While a called member waits for its shadow, its question comes again this often.
    static constexpr double kAskAgainEvery = 8.0;

    Controller3();
    static constexpr const char* kTypeName = "Controller3";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Editor fields (the shared ones are in MatchingSceneController).
    std::vector<ObjectRef> familyObjects;
    std::vector<ClipRef> fingerWhereRU;

    // Working state, read by tests.
    const ObjectRef& CurrentCharacter() const { return currentCharacter; }
    int FingerIndex() const { return fingerIndex; }
    const std::vector<glm::vec3>& ZoomPositions() const { return zoomPositions; }

  private:
    void ScheduleEnd();
    void CallNextWhenMatched();
    void InstantiateInitialPosition();
    void MoveInitalPosition();
    void enableDraggableScript();
    void AskAgain();
    void EnableHand();
    void ZoomAndMoveHand();
    Routine ZoomOnFinger();
    void StartWavingHand();
    void FitZoomPositions();

    ObjectRef currentCharacter;
    Random rand;
    glm::vec3 centerPosition{0.0f, 0.0f, 0.0f};
    glm::vec3 initialPosition{1.71f, 0.0f, -0.5f};
    std::vector<glm::vec3> zoomPositions;
    std::vector<std::string> sprites;
    glm::vec3 handInitialPosition{0.0f};
    int fingerIndex = 0;
    float FingerObjSize = 1.0f;
};

}  // namespace ff
