// Fits a scene's background to the camera's view: measures the screen's ratio
// once per run and stretches the background over the view (or, in a rhyme
// scene showing a Halloween set, scales it to cover the view).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Camera;

class CameraResize final : public Behaviour {
  public:
    CameraResize();
    static constexpr const char* kTypeName = "CameraResize";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    // Puts the scene in the chosen hand's layout once all its objects are there.
    void Start() override;

    void Resize();

    ObjectRef background;

  private:
    ComponentRef<Camera> cam;  // its own, or else the main camera
    float aspect = 0.0f;
};

}  // namespace ff
