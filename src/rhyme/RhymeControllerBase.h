// The staging shared by the three rhyme scenes: draw an unseen character set,
// dress the scene for it, show the title, call the five members one by one while
// the big hand zooms in on each finger, then wave goodbye and load the next rhyme.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "catalogue/GameState.h"
#include "catalogue/VoiceLines.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/SceneObject.h"
#include "rhyme/RhymePace.h"

namespace ff {

class AudioSource;
class TextLabel;

class RhymeControllerBase : public Behaviour {
  public:
    // Found by Get<RhymeControllerBase> on every rhyme's controller.
    using LookupSelf = RhymeControllerBase;
    using LookupAbove = Behaviour::LookupSelf;

    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loads a random rhyme scene; for a scene control.
    void LoadNextScene();

    // Set in the scene file.
    std::vector<ObjectRef> fingersOnHand;
    std::vector<ObjectRef> iceCreamSets;
    std::vector<ObjectRef> lolliPopSets;
    std::vector<ObjectRef> fingerSets;  // whichever of the two above the set calls for
    ObjectRef hand;
    ObjectRef RotateHand;
    ObjectRef trigger;
    ObjectRef fingerSet;  // the holder of the member being called
    ClipRef fingerFamilySong;
    ClipRef instrumentalClip;
    ClipRef bandClip;  // the song without its voice, under a parent's recorded lines
    ObjectRef lyricsGo;
    ObjectRef bg;
    std::vector<Sprite> christmasBgImage;
    std::vector<Sprite> halloweenBgImage;
    std::vector<Sprite> handImage;
    ObjectRef home, game, next;
    Sprite homeSprite, gameSprite, nextSprite;
    ObjectRef snowFlakes;

    // Working state of the scene, readable for tests.
    ComponentRef<AudioSource> bgAudioSource;  // on the main camera
    std::vector<glm::vec3> zoomPositions;
    std::vector<glm::vec3> rotateAngle;  // relative turns about the view axis, 1 = 360 degrees
    std::vector<glm::vec3> alignPositions;
    glm::vec3 handInitialPosition{0.0f};
    int fingerIndex = 0;
    float correction = 0.0f;
    std::vector<Sprite> characterSprites;
    CatalogueRow currentRowSet;
    ObjectRef currentFingerOnHand;
    // A parent's sung lines, the five questions and then the answer after each, when the song
    // sings them; empty for the baked voice.
    std::vector<ClipRef> recordedLines;

    static constexpr const char* kTitle = "FINGER FAMILY";
    static constexpr const char* kAnswer = "HERE I AM, HERE I AM, HOW DO YOU DO?";
    static constexpr int kTitleFontSize = 40;
    static constexpr int kLyricFontSize = 29;
    static constexpr int kMemberCount = 5;

  protected:
    explicit RhymeControllerBase(const RhymePace& pace);

    // What the variants add at fixed points of the shared staging.
    virtual void OnHalloweenFlagSet() {}
    virtual void OnSetDrawn(const std::string& lowerCategory) { (void)lowerCategory; }
    virtual void OnCharactersReady() {}
    virtual void BreakEggOnZoomedFinger() {}

    void PopulateCharacterSprites();
    void EnableHand();

    // The master sequence.
    Routine PlaySong();
    Routine MasterController();
    Routine EnableFingerSetsPlay();
    void PlayCharacter();
    void SetLyrics(int first);
    void HandSlowRotation();
    void MoveHandToLeft();
    void StartWavingHand();
    void ActivateTrigger();
    // Takes the parent's sung lines for this song when all are there and switched on.
    void ChooseRecordedLines();
    // Sings the question or the answer of `member`'s verse (0 to 4) as the lyric shows it.
    void SingRecordedLine(VoiceLine line, int member);

    // One member's answer.
    Routine HereIamAnimation();
    void SetFingerZoomAnimation();
    Routine RotateCharacterRoutine();
    Routine JumpAnimation(float jumpTime);

    const RhymePace pace;

  private:
    void ChooseBackgroundAndHand(const std::string& lowerCategory);
    void DressButtons();
    void ShowTitle();
    void ClearLabel();
    void ZoomIn();
    void ZoomOut();
    void StartFingerAnimation();
    TextLabel* Label() const;
    float ViewHalfWidth() const;
};

}  // namespace ff
