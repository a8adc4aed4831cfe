// The two start-up behaviours: the first scene's hand-over to "InitializingScene",
// and the initializing scene's one-step preparation of the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/media/Picture.h"
#include "platform/scene/Behaviour.h"

namespace ff {

class PreInitializingScript final : public Behaviour {
  public:
    PreInitializingScript();
    static constexpr const char* kTypeName = "PreInitializingScript";
    const char* TypeName() const override { return kTypeName; }
    void Start() override;
    void LoadNextScene();
};

struct CharacterSetInfo;
struct GameState;

class InitializingScript final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "InitializingScript";
    const char* TypeName() const override { return kTypeName; }
    // One picture list per character set, under the set's field name.
    void Fields(FieldBinder& binder) override;
    void Start() override;

    void ThemeSet();
    void AddAssetsToDataFeed();

  private:
    // The set's list as the scene file gives it.
    std::vector<Sprite> ListedPictures(const CharacterSetInfo& set);

    std::map<std::string, std::vector<Sprite>> pictureLists;
};

// Whether all ten pictures of the set are here (the browser's arrive while the game plays):
// start-up lists only those sets, and the rest once they have come.
bool SetArrived(const AssetStore& assets, const SceneLoading& scenes, const CharacterSetInfo& set);
// Lists the sets that have come since start-up made the catalogue, in a catalogue that
// extends the state's.
void AddArrivedSets(Runtime& runtime, GameState& state);

}  // namespace ff
