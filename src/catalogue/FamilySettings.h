// The parents' settings panel: five theme check boxes, the music, sound, tap assist and
// word lighting switches and the play-time limit. Closing it stores them, rebuilds the
// category predicate of the unseen draw and puts the new mix into effect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Log;
struct GameState;

class FamilySettings final : public Behaviour {
  public:
    FamilySettings();
    static constexpr const char* kTypeName = "FamilySettings";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;

    // Builds the state's predicate from its theme toggles and logs it.
    static void PreparePredicate(GameState& state, Log& log);

    void ShowSettingsCanvas();
    void HideSettingsCanvas();
    void SetCheckBoxes();
    void GetCheckBoxes();
    void PlaySound();
    // Picks the play-time limit shown as chosen; applied when the panel closes.
    void ChoosePlayTime(const std::string& minutes);

    ObjectRef settingsCanvas;
    ObjectRef cakepopUI, halloweenUI, lollipopUI, iceCreamUI, generalUI;
    ObjectRef musicUI, soundUI, tapAssistUI, wordLightingUI;
    // One button per limit of PlayTimeLimit::kChoices, in that order.
    std::vector<ObjectRef> playTimeUI;
    Sprite choiceOn, choiceOff;
    ObjectRef audioSource;  // the object whose audio source plays the click

  private:
    void ShowPlayTime();
    std::int32_t chosenMinutes = 0;
};

}  // namespace ff
