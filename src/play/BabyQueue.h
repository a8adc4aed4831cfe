// A line of sixteen babies walking across the bottom of the view, each from a
// different character set, each waving or bobbing its head; when the line has
// walked out past one edge it turns back as one and walks the other way.
#pragma once

#include <array>
#include <vector>

#include "catalogue/GameState.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class BabyQueue final : public Behaviour {
  public:
    BabyQueue();
    static constexpr const char* kTypeName = "BabyQueue";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    static constexpr int kBabies = 16;
    static constexpr double kFirstAfter = 2.0;
    static constexpr double kBetween = 0.7;

    TemplateRef babyTemplate;
    std::array<ObjectRef, kBabies> baby{};
    ObjectRef babyHead;
    ObjectRef lastBaby;
    int i = 0;
    std::vector<CatalogueRow> currentRows;
    bool right2Left = true;

  private:
    Routine GenerateBabies();
    void MakeBaby(int index);
    Routine LastBabyPosition();
    void ReverseVelocity();
};

}  // namespace ff
