// The end reward as something to play with: while the celebration is on, bubbles
// keep floating up from below the view for the child to pop, until the next
// scene comes.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"

namespace ff {

class BubblePlay final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "BubblePlay";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    // Editor fields.
    TemplateRef bubble;
    int first = 6;          // bubbles at once when the celebration comes on
    float interval = 0.6f;  // seconds between later ones
    int most = 14;          // bubbles afloat at most

    int Afloat() const;

  private:
    Routine KeepBlowing();
    void BlowOne(float height);
};

}  // namespace ff
