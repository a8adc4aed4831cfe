// What scene loading builds on: the world that takes down the running scene's objects
// and puts up and starts those of the next. Scene loading decides which scene that is.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace ff {

class SceneStage {
  public:
    // Takes down the running scene's objects, except those kept across loads.
    virtual void ClearScene() = 0;
    // Puts up the objects of scene `name` and runs their creation and start steps.
    virtual void StartScene(const std::string& name, const std::vector<ObjectRef>& fresh) = 0;
    // The scene has started and its read-ahead is settled.
    virtual void SceneStarted() = 0;

  protected:
    SceneStage() = default;
    ~SceneStage() = default;
    SceneStage(const SceneStage&) = default;
    SceneStage& operator=(const SceneStage&) = default;
};

}  // namespace ff
