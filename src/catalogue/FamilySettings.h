// The parents' settings panel: five theme check boxes, stored when the panel
// closes and turned into the category predicate of the unseen draw.
#pragma once

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"

namespace ff {

class Log;

class FamilySettings : public Behaviour {
  public:
    FamilySettings();
    const char* TypeName() const override { return "FamilySettings"; }
    void Fields(FieldBinder& binder) override;

    // Builds DataFeed::predicate from the theme toggles and logs it.
    static void PreparePredicate(Log& log);

    void ShowSettingsCanvas();
    void HideSettingsCanvas();
    void SetCheckBoxes();
    void GetCheckBoxes();
    void PlaySound();

    ObjectRef settingsCanvas;
    ObjectRef cakepopUI, halloweenUI, lollipopUI, iceCreamUI, generalUI;
    ObjectRef audioSource;  // the object whose audio source plays the click
};

}  // namespace ff
