// The navigation buttons of the menu and of every scene's button group: random
// rhyme and play scenes, the quit dialog, the store links. Outside the menu the
// group appears 3 s after the scene starts.
#pragma once

#include <string>
#include <vector>

#include "menu/StoreLinks.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class AudioSource;
class Log;
class Random;
class SceneLoading;

class MenuButtons final : public Behaviour {
  public:
    MenuButtons();
    static constexpr const char* kTypeName = "MenuButtons";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    // Each loads a scene drawn from `random` through `scenes`, noting draws this build lacks.
    static void LoadRandomRhymeScene(SceneLoading& scenes, Random& random, Log& log);
    static void LoadRandomPlayScene(SceneLoading& scenes, Random& random, Log& log);
    // The scene each draw picks: r from 1 to 14 for rhymes, 0 to 14 for play.
    static const char* RhymeSceneFor(int r);
    static const char* PlaySceneFor(int r);
    // The toy box: one of the toy scenes, never the one running, so the chain moves on.
    static void LoadRandomToyScene(SceneLoading& scenes, Random& random, Log& log);
    static const std::vector<std::string>& ToyScenes();

    void LoadRhymeScene();
    void LoadPlayScene();
    void LoadToyScene();
    void LoadScene(const std::string& sceneName);
    void ShowQuitDialog();
    void HideQuitDialog();
    void Quit();
    void OpenPlaystore(const std::string& url);
    void LoadMoreGames();
    void PlaySound();
    void enableMenuButtons();

    // Whether its open buttons are on the left-handed side now (see HandLayout).
    bool buttonsMirrored = false;
    ObjectRef quitCanvas;
    StoreLinks links;

  private:
    AudioSource* audioSource = nullptr;
};

}  // namespace ff
