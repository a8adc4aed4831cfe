// The controller of the scene "rhymeEggBreak": the funky pace, with eggs on the
// big hand's fingers. At each member's zoom the egg on that finger breaks, its
// shell pieces fly off under 2D physics and the member pops out; half of the
// scenes use chocolate eggs.
#pragma once

#include <vector>

#include "rhyme/RhymeControllerBase.h"

namespace ff {

class RhymeControllerEggBreak final : public RhymeControllerBase {
  public:
    RhymeControllerEggBreak() : RhymeControllerBase(kEggBreakRhymePace) {}
    static constexpr const char* kTypeName = "RhymeControllerEggBreak";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;

    std::vector<Sprite> chocolaeEggPieceSprites;  // in the order of the pieces under each egg
    Sprite chocolateEggSprite;

  protected:
    void OnSetDrawn(const std::string& lowerCategory) override;
    void OnCharactersReady() override;
    void BreakEggOnZoomedFinger() override { EggBreaking(); }

  private:
    void ChangeToChocolate();
    void EggBreaking();
    void ThrowPiece(SceneObject& piece);
};

// An object and everything under it that is switched on with all its parents,
// in hierarchy order (the object first); empty when the object itself is not.
std::vector<SceneObject*> ActiveInHierarchyOrder(SceneObject& object);

}  // namespace ff
