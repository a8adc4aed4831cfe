// The parents' choice of one-switch play in the settings: one button that goes round off
// and each pace of the ring, its label saying the choice in force. A choice counts at once,
// in the scene running, and is kept in the preferences. The label is made the first time the
// settings show, so a menu whose settings stay shut shows and reports what it did before.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class SwitchScanChoice final : public Behaviour {
  public:
    SwitchScanChoice();
    static constexpr const char* kTypeName = "SwitchScanChoice";
    const char* TypeName() const override { return kTypeName; }
    void Update() override;

    // The next choice of the round.
    void Next();
    // What the label says of a choice: "One switch: off", "One switch: 2 s".
    static std::string Words(std::int32_t ms);

    const ObjectRef& Label() const { return label; }

  private:
    void MakeLabel();

    ObjectRef label;
};

}  // namespace ff
