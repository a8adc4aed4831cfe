// The family standing on the menu's hill: five members of a random set of the themes
// the parents allow, that wave now and then and hop with a sound when the child
// touches one. The draw does not mark the set as shown, so the rhyme and play scenes
// still get it fresh.
#pragma once

#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScreenBurst.h"

namespace ff {

struct GameState;

class MenuFamily final : public Behaviour {
  public:
    MenuFamily();
    static constexpr const char* kTypeName = "MenuFamily";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    // The draw's filter: any set, shown or not, of an allowed category.
    static std::string Filter(const GameState& state);

    std::vector<ObjectRef> members;  // dad, mom, brother, sister, baby

  private:
    void Greet();
    void Dress();
    std::string dressedFor;  // the predicate of the set worn now
};

// One member of the menu's family: plays its sound when touched, and hops, or, when a
// hop is already under way, sparkles where the finger came down.
class MenuMember final : public Behaviour {
  public:
    MenuMember();
    static constexpr const char* kTypeName = "MenuMember";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void OnTouchDown() override;

    void Hop();

    ClipRef sound;
    TemplateRef sparkle{kTouchSparkleTemplate};

  private:
    Routine HopRoutine();
    glm::vec3 home{0.0f};
};

}  // namespace ff
