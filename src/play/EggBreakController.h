// The breakable egg: a touch cracks it with its sound, three shell pieces fly off
// under physics and the member inside steps out, grown. Half a second later the
// member can be carried onto its shadow; the pieces go five seconds after the break.
#pragma once

#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class AudioSource;

class EggBreakController final : public Behaviour {
  public:
    static constexpr float kMemberScale = 1.33f;
    static constexpr float kGrowFrom = 0.5f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr double kDraggableAfter = 0.5;
    static constexpr double kPiecesLast = 5.0;
    static constexpr std::size_t kPieceCount = 3;

    EggBreakController();
    static constexpr const char* kTypeName = "EggBreakController";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void OnTouchDown() override;

    // Breaks the egg now, as a touch does; false when it was broken already.
    bool Break();
    // Copies the shell pieces where the egg is and throws them apart.
    void EggBreaking();
    bool IsBroken() const { return eggBroken; }
    const std::vector<ObjectRef>& Pieces() const { return eggPieces; }

    // Editor fields.
    std::vector<TemplateRef> eggPieceTemplates;
    ClipRef eggClickClip;
    std::vector<Sprite> eggPieceSprites;
    Sprite character;
    // A scene that answers the touch itself switches these off.
    bool breakOnTouch = true;
    bool attachDraggable = true;

  private:
    void ReportFirstBreak();
    void ShowMember();
    void ThrowPiece(SceneObject& piece);
    void AttachDraggableScript();
    void DestroyPieces();

    std::vector<ObjectRef> eggPieces;
    AudioSource* audioSource = nullptr;
    float speed = 100.0f;
    bool eggBroken = false;
};

}  // namespace ff
