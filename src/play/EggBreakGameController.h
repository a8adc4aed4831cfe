// The egg-break play scene "eggBreakGame": the members of a freshly drawn set are
// called one at a time in random order, shown big in the middle with their
// where-are-you question; the child answers by touching that member's chocolate
// egg on the big hand's fingertips, which bursts to reveal the member while the
// hand zooms onto it. Eighteen seconds after the fifth answer "scene2" or
// "scene3" starts. A waiting child hears the question again, is shown the egg,
// and is never kept waiting long: the egg answers by itself.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "catalogue/GameState.h"
#include "platform/core/Random.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/SceneObject.h"
#include "play/PointAndGlow.h"

namespace ff {

class AudioSource;

class EggBreakGameController final : public Behaviour {
  public:
    static constexpr int kMemberCount = 5;
    static constexpr double kFirstCallAfter = 1.0;
    static constexpr double kNextCallAfter = 4.0;
    static constexpr double kEnableHandAfter = 4.8;
    static constexpr double kGlideAfterCall = 1.0;
    static constexpr float kCalledScale = 3.0f;
    static constexpr float kRevealScale = 1.5f;
    static constexpr float kZoomScale = 2.0f;
    static constexpr double kEndAfterLastCount = 3.5;
    static constexpr double kNextSceneAfterLastCount = 17.0;
    // While a member waits, its egg wobbles this often and the question comes
    // again; from a few seconds after the call the egg glows under the pointing
    // hand. A child who only watches sees the egg answer by itself before the
    // question's third time, so the whole scene is over in under two minutes; a
    // child who touches everything but that egg gets the answer a little later.
    static constexpr double kHintEvery = 4.0;
    static constexpr double kAskAgainEvery = 8.0;
    static constexpr double kShowEggAfter = 5.0;
    static constexpr double kAnswersItselfAfterStill = 14.0;
    static constexpr double kAnswersItselfAfter = 20.0;

    EggBreakGameController();
    static constexpr const char* kTypeName = "EggBreakGameController";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The answer to the member now called, given by touching its fingertip: the
    // egg there bursts, the member shows on it and the hand zooms onto it. Counts
    // once per call and only for the called member's fingertip; anything else
    // changes nothing and returns false, so the caller can answer it otherwise.
    bool DisplayFamilyMember(const ObjectRef& currentFinger);
    // "scene2" for 5 draws in 9, "scene3" for the other 4.
    void LoadNextScene();
    // The scene a draw of 1 to 9 leads to: odd draws "scene2", even "scene3".
    static const char* NextSceneFor(int draw);
    // How far the hand turns, in whole turns, to stand finger k upright.
    static const std::vector<float>& RotateAngles();

    // Editor fields.
    ObjectRef hand;
    ObjectRef RotateHand;
    ObjectRef trigger;
    ObjectRef audioSource;  // the object whose audio source plays the voice clips
    ClipRef Instrumental;
    ObjectRef snowFlakes;
    ObjectRef goMain;
    std::vector<ObjectRef> fingerTips;
    std::vector<ClipRef> whereRUClips;
    ClipRef hereIamClip;
    std::vector<Sprite> chocolateEggPieces;
    Sprite chocolateEgg;
    // The called member's picture; taken from the drawn set at every call, the
    // editor's picture only when no set could be drawn.
    Sprite currentSprite;
    // The pointing hand (its origin at the fingertip) and the glow put on the
    // called egg; made by the scene when its file names none.
    ObjectRef helpHand;
    ObjectRef eggGlow;
    // Set by an answer and cleared when the hand is back from its zoom.
    bool eggClicked = false;

    // Working state, read by tests.
    const std::vector<int>& ObjectsOrder() const { return objectsOrder; }
    int CalledMember() const { return j; }
    // Whether a member has been called and not answered yet.
    bool AwaitingAnswer() const { return callOpen; }
    const ObjectRef& Figure() const { return finger; }
    const std::vector<glm::vec3>& ZoomPositions() const { return zoomPositions; }
    glm::vec3 HandInitialPosition() const { return handInitialPosition; }
    const DataRow* DrawnSet() const { return currentRowSet.get(); }
    bool EndScheduled() const { return endScheduled; }
    bool ShowingTheEgg() const { return help.Showing(); }

  private:
    void StartMusic();
    void DrawCharacterSet();
    void CallNextWhenAnswered();
    void ScheduleEnd();
    void EnableHand();
    void ComputeZoomPositions();
    void InstantiateInitialPosition();
    void MoveInitalPosition();
    void BreakEgg(SceneObject& tip);
    void Reveal(SceneObject& tip);
    Routine OnlcickFingerRoutine();
    Routine ZoomAndMoveHandRoutine();
    void StopFingertipTweens();
    void SettleFingertip(std::size_t k);
    void HelpTheWaitingChild();
    void AskAgainWhenDue(double now);
    void WobbleWhenDue(SceneObject& tip, double now);
    void Jump(SceneObject& tip);
    void MoveHandToLeft();
    void StartWavingHand();
    void ActivateTrigger();

    ComponentRef<AudioSource> voice;          // on the audioSource object
    ComponentRef<AudioSource> bgAudioSource;  // on BackgroundMusic
    std::vector<int> objectsOrder;
    Random rand;
    glm::vec3 centerPosition{0.0f, 0.0f, 0.0f};
    glm::vec3 initialPosition{1.71f, 0.0f, -0.5f};
    std::vector<glm::vec3> zoomPositions;
    std::vector<float> rotateAngle;
    std::vector<std::string> sprites;
    ObjectRef finger;
    glm::vec3 handInitialPosition{0.0f};
    int j = -1;
    float FingerObjSize = 1.0f;
    CatalogueRow currentRowSet;
    std::vector<Sprite> characterSprites;
    // Each fingertip's place on its finger, so a stopped wobble or jump returns there.
    std::vector<glm::vec3> tipRestPositions;
    bool callOpen = false;
    bool endScheduled = false;
    double calledAt = 0.0;
    double waitingSince = 0.0;  // the call, or the last touch since
    double lastHint = 0.0;
    double lastAsked = 0.0;
    PointAndGlow help{{}, {}};
};

}  // namespace ff
