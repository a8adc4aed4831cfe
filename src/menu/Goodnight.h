// The goodnight scene that ends the play time: the family asleep under the moon,
// stars twinkling, a soft lullaby. It never moves on by itself; a parent who passes the
// gate chooses there to end play for the day (the game closes) or to give ten more minutes.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Goodnight final : public Behaviour {
  public:
    // Seconds the parents' choice waits for a tap before it closes, so a child who finds
    // it left open cannot choose.
    static constexpr double kChoiceWaits = 30.0;

    Goodnight();
    static constexpr const char* kTypeName = "Goodnight";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    void ShowChoice();
    void HideChoice();
    void TenMoreMinutes();
    void EndForToday();
    void Twinkle();

    std::vector<ObjectRef> stars;
    std::vector<ObjectRef> sleepers;  // breathe slowly
    ObjectRef choice;                 // the parents' choice, shown once the gate is passed
    ObjectRef click;                  // an audio source that answers the choice's buttons

  private:
    void Breathe();
    void Click();

    double choiceShownAt = 0.0;
};

}  // namespace ff
