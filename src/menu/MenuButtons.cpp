/*
 * Turns the navigation buttons' operations into scene changes, the quit dialog and store pages.
 * The constructor ties operation names to methods, and those that load, quit, or show or open
 * something play the click first. The random loaders are static and take the scene loader, random
 * source and log as arguments, so code without a button group can draw a scene too. Rhyme and play
 * draws repeat until they name a scene this build has, while the toy draw filters its list
 * beforehand.
 */
#include "menu/MenuButtons.h"

#include "menu/FallbackMenu.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneLoading.h"

namespace ff {

MenuButtons::MenuButtons() {
    DefineOperation("LoadRhymeScene", [this] { LoadRhymeScene(); });
    DefineOperation("LoadPlayScene", [this] { LoadPlayScene(); });
    DefineOperation("LoadToyScene", [this] { LoadToyScene(); });
    DefineOperation("LoadScene", [this](const std::string& name) { LoadScene(name); });
    DefineOperation("ShowQuitDialog", [this] { ShowQuitDialog(); });
    DefineOperation("HideQuitDialog", [this] { HideQuitDialog(); });
    DefineOperation("Quit", [this] { Quit(); });
    DefineOperation("OpenPlaystore", [this](const std::string& url) { OpenPlaystore(url); });
    DefineOperation("LoadMoreGames", [this] { LoadMoreGames(); });
    DefineOperation("PlaySound", [this] { PlaySound(); });
    DefineOperation("enableMenuButtons", [this] { enableMenuButtons(); });
}

void MenuButtons::Fields(FieldBinder& binder) {
    binder.Bind("quitCanvas", quitCanvas, FieldBinder::Use::Optional);
    binder.Bind("appDetailsAddress", links.appDetailsAddress);
    binder.Bind("publisherAddress", links.publisherAddress);
    binder.Bind("publisherId", links.publisherId);
}

void MenuButtons::Start() {
    // Fetched before the early return below, so the menu's own buttons click as well.
    audioSource = Object().Get<AudioSource>();
    const std::string& scene = Scenes().ActiveSceneName();
    if (scene == "menu" || scene == kFallbackMenuScene) return;
    Object().SetActive(false);
    // The group has just switched itself off, so this delayed call is what brings it back.
    Invoke("enableMenuButtons", 3.0);
}

// Over the draws 1 to 14 the shares are uneven: 3 in 14 for rhyme, 6 for rhymeFunkey and 5 for
// rhymeEggBreak.
const char* MenuButtons::RhymeSceneFor(int r) {
    if (r <= 3) return "rhyme";
    if (r <= 9) return "rhymeFunkey";
    return "rhymeEggBreak";
}

// Draws 0 to 14 split evenly, five to each scene.
const char* MenuButtons::PlaySceneFor(int r) {
    if (r <= 4) return "scene2";
    if (r <= 9) return "scene3";
    return "eggFallGame";
}

namespace {

// Draws until the drawn scene exists in this build, so a scene that is missing
// from the assets never leaves the child stuck at the end of the current one.
template <class Pick>
void LoadDrawn(SceneLoading& scenes, Log& log, Pick pick) {
    const char* scene = pick();
    // At most 32 redraws, so a build with none of the scenes cannot loop for ever; the last draw
    // is then loaded whether it exists or not.
    for (int tries = 0; tries < 32 && !scenes.HasScene(scene); ++tries) {
        log.Write(std::string("Scene \"") + scene + "\" is not in this build; drawing again");
        scene = pick();
    }
    scenes.Load(scene);
}

}  // namespace

void MenuButtons::LoadRandomRhymeScene(SceneLoading& scenes, Random& random, Log& log) {
    LoadDrawn(scenes, log, [&] { return RhymeSceneFor(random.Range(1, 15)); });
}

void MenuButtons::LoadRandomPlayScene(SceneLoading& scenes, Random& random, Log& log) {
    LoadDrawn(scenes, log, [&] { return PlaySceneFor(random.Range(0, 15)); });
}

const std::vector<std::string>& MenuButtons::ToyScenes() {
    static const std::vector<std::string> scenes = {"popPlay", "peekaboo", "eggBreakGame"};
    return scenes;
}

void MenuButtons::LoadRandomToyScene(SceneLoading& scenes, Random& random, Log& log) {
    // Filtering first makes the remaining toys equally likely: from popPlay, with all three in the
    // build, peekaboo and eggBreakGame each have one chance in two.
    std::vector<std::string> choices;
    for (const std::string& scene : ToyScenes())
        if (scene != scenes.ActiveSceneName() && scenes.HasScene(scene)) choices.push_back(scene);
    if (choices.empty()) {
        log.Write("No other toy scene in this build; back to the menu");
        scenes.Load("menu");
        return;
    }
    // The range's upper end is left out, so r is a valid index; the empty list has already
    // returned above.
    const int r = random.Range(0, static_cast<int>(choices.size()));
    scenes.Load(choices[static_cast<std::size_t>(r)]);
}

void MenuButtons::LoadRhymeScene() {
    PlaySound();
    LoadRandomRhymeScene(Scenes(), GetRandom(), GetLog());
}
void MenuButtons::LoadPlayScene() {
    PlaySound();
    LoadRandomPlayScene(Scenes(), GetRandom(), GetLog());
}
void MenuButtons::LoadToyScene() {
    PlaySound();
    LoadRandomToyScene(Scenes(), GetRandom(), GetLog());
}

void MenuButtons::LoadScene(const std::string& sceneName) {
    PlaySound();
    Scenes().Load(sceneName);
}

void MenuButtons::ShowQuitDialog() {
    PlaySound();
    // The canvas is an optional field; without one the button only clicks.
    if (quitCanvas) quitCanvas->SetActive(true);
}

void MenuButtons::HideQuitDialog() {
    PlaySound();
    if (quitCanvas) quitCanvas->SetActive(false);
}

void MenuButtons::Quit() {
    PlaySound();
    // The qualifier matters: a plain Quit() here would call this method again without end.
    Behaviour::Quit();
}

void MenuButtons::OpenPlaystore(const std::string& url) {
    PlaySound();
    OpenAddress(links.AppDetails(url));
}

void MenuButtons::LoadMoreGames() {
    PlaySound();
    OpenAddress(links.Publisher());
}

void MenuButtons::PlaySound() {
    if (audioSource) audioSource->Play();
}

void MenuButtons::enableMenuButtons() {
    Object().SetActive(true);
}

}  // namespace ff
