// The parents' panel of options for a child with other needs (the hand, calm motion and the
// three volumes), reached from the settings panel behind the gate. Its pictures and words are
// made only when a parent first opens the settings, so a run that never does draws as before.
// Closing it stores the options and puts them into effect at once on the running menu.
#pragma once

#include <string>

#include "catalogue/ChildOptions.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class ChildOptionsPanel final : public Behaviour {
  public:
    ChildOptionsPanel();
    static constexpr const char* kTypeName = "ChildOptionsPanel";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Update() override;

    void OpenOptions();
    void CloseOptions();
    // "0" right hand, "1" left hand.
    void ChooseHand(const std::string& hand);
    // "device" follows the system, "1" calm, "0" lively.
    void ChooseMotion(const std::string& motion);
    // "<music|voice|effects> <step>", the step from 0 (off) to 4.
    void ChooseVolume(const std::string& kindAndStep);

    ObjectRef settingsPanel;  // where the way in goes, made the first time it shows
    Sprite choiceOn, choiceOff;
    ObjectRef audioSource;  // the object whose audio source plays the click

    // What the panel shows as chosen, put into effect when it closes.
    const ChildOptions& Chosen() const { return chosen; }

  private:
    void ShowChoices();
    void Mark(const std::string& name, bool on);
    void Click();
    ObjectRef opener;
    ObjectRef panel;
    ChildOptions chosen;
};

}  // namespace ff
