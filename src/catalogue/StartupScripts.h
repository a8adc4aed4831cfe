// The two start-up behaviours: the first scene's hand-over to "InitializingScene",
// and the initializing scene's one-step preparation of the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"

namespace ff {

class PreInitializingScript : public Behaviour {
  public:
    PreInitializingScript();
    const char* TypeName() const override { return "PreInitializingScript"; }
    void Start() override;
    void LoadNextScene();
};

class InitializingScript : public Behaviour {
  public:
    const char* TypeName() const override { return "InitializingScript"; }
    // One picture list per character set, under the set's field name.
    void Fields(FieldBinder& binder) override;
    void Start() override;

    void ThemeSet();
    void AddAssetsToDataFeed();

  private:
    std::map<std::string, std::vector<Sprite>> pictureLists;
};

}  // namespace ff
