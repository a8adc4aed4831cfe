// What the two shadow-matching scene controllers share: the editor fields of
// the hand, the music and the celebration; the draw of the character set; the
// shuffle; and the end of the scene, which is the same in every matching scene:
// an appreciation over lowered music, the trigger switched on while the music
// climbs back, the big hand sliding out, then the next play scene.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "catalogue/GameState.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class AudioSource;
class Random;
class audioObjectScript;

class MatchingSceneController : public Behaviour {
  public:
    // Found by Get<MatchingSceneController> on every matching scene's controller.
    using LookupSelf = MatchingSceneController;
    using LookupAbove = Behaviour::LookupSelf;

    static constexpr int kMemberCount = 5;

    void OnDestroy() override;

    // Editor fields shared by both scenes.
    ObjectRef trigger;
    ObjectRef hand;
    std::vector<ObjectRef> fingersOnHand;
    ObjectRef RotateHand;
    ClipRef Instrumental;
    ObjectRef snowFlakes;
    std::vector<ClipRef> familyNamesAudio;

    // A random permutation of 0 .. length - 1 by a forward Fisher-Yates shuffle.
    static std::vector<int> GetRandPosOfArrayList(int length, Random& random);

    // Whether the end of the scene has been scheduled; read by tests.
    bool EndScheduled() const { return wavingStarted; }

    // What the scene drew; read by tests.
    const DataRow* DrawnSet() const { return currentRowSet.get(); }
    const std::vector<int>& ObjectsOrder() const { return objectsOrder; }

  protected:
    // Where the members' slots sit relative to GameState::leftX (two columns at
    // the left of the view), and how far inside the left edge leftX is.
    static constexpr float kLeftInset = 0.6f;
    static constexpr float kFirstColumn = 0.79f;
    static constexpr float kSecondColumn = 3.29f;
    static constexpr float kSlotDepth = -0.5f;

    MatchingSceneController();
    void BindSharedFields(FieldBinder& binder);

    // The main camera's audio source plays the music at 0.4.
    void StartMusic();
    // The unseen draw: a set not shown yet, of an allowed category, marked as shown.
    void DrawCharacterSet();
    void PopulateCharacterSprites();
    void FindAudioScript();
    void ShowSnowAtChristmas();
    // Half the width of the main camera's view.
    float ViewHalfWidth() const;

    // Once every member is on the hand, schedules the end of the scene, once:
    // the appreciation at 1 s, the trigger at 1.4 s, the hand waving out from
    // 2.3 s to 10 s and the next play scene at 18 s.
    void ScheduleEndWhenAllMatched();

    // The end of the scene, run by name.
    void PlayAppreciationSound();
    void ActivateTrigger();
    void MoveHandToLeft();
    void LoadNextScene();
    void StartWavingHand();
    void StopWavingHand();

    std::vector<int> objectsOrder;
    ComponentRef<AudioSource> bgAudioSource;  // on the main camera
    CatalogueRow currentRowSet;
    std::vector<Sprite> characterSprites;
    std::vector<Sprite> characterShadows;
    ComponentRef<audioObjectScript> audioScript;
    bool wavingStarted = false;
};

}  // namespace ff
