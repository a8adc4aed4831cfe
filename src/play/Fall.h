// A falling play object: it drops at a steady pace and, when touched, turns into
// its splash picture, which pops up and fades away where it was caught.
#pragma once

#include <vector>

#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"

namespace ff {

class Collider2D;
class SpriteRenderer;

class Fall final : public Behaviour {
  public:
    Fall();
    static constexpr const char* kTypeName = "Fall";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;

    // Stills the object, makes it untouchable and shows the splash of its picture,
    // found by the picture's number ("1", "2", ...), then fades it out.
    void SplashMe();

    // The splash for each falling picture, in the order of their numbers.
    std::vector<Sprite> splashSprites;
    SpriteRenderer* spriteRenderer = nullptr;

  private:
    Routine FadeOut();

    Collider2D* polygonCollider2D = nullptr;
};

// The 1-based number a falling picture is named by (the last part of its asset
// name, "fruit/3" is 3); 0 when the name is not a number.
int PictureNumber(const Picture& picture);

}  // namespace ff
