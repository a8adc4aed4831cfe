#include "platform/scene/SceneLoading.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/SceneStage.h"

namespace ff {

namespace {

// Enough for start-up to menu to the built-in menu; a longer chain is a loop.
constexpr int kMaxFallbacks = 3;
// Pictures a behaviour is given are read ahead only up to this size: the large
// ones are mostly choices of which a scene shows one, such as seasons' backgrounds.
constexpr std::size_t kLargestFieldPicture = 2048u * 1024u;
// Pixels handed to the back end a frame: a texture upload costs about a
// millisecond a million pixels under software drawing.
constexpr std::size_t kPreparedPixelsPerFrame = 1536u * 1024u;

}  // namespace

SceneLoading::SceneLoading(SceneLibrary& library, AssetStore& assets, Log& log, Renderer* renderer,
                           SceneStage& stage)
    : library(library), assets(assets), log(log), renderer(renderer), stage(stage) {}

void SceneLoading::Load(const std::string& name) {
    pendingLoad = loadRedirect ? loadRedirect(name) : name;
}

bool SceneLoading::LoadNow(const std::string& name) {
    pendingLoad.reset();
    return Build(name);
}

void SceneLoading::FinishFrame() {
    if (!pendingLoad || !SceneArrived(*pendingLoad)) return;
    std::string name = *pendingLoad;
    pendingLoad.reset();
    Build(name);
}

void SceneLoading::AddBuiltIn(const std::string& name, nlohmann::json document) {
    library.AddBuiltIn(name, std::move(document));
}

bool SceneLoading::HasScene(const std::string& name) const {
    std::error_code ec;
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('.') == std::string::npos &&
           std::filesystem::exists(assets.ScenePath(name), ec);
}

bool SceneLoading::Build(const std::string& requested, int fallbackDepth) {
    std::string name = requested;
    if (substitution && substitution->first == requested) {
        name = substitution->second;
        substitution.reset();
    }
    std::vector<ObjectRef> fresh;
    try {
        auto def = library.Scene(name);
        fresh = library.BuildScene(*def);
    } catch (const std::exception& e) {
        log.Write(std::string("Cannot load scene \"") + name + "\": " + e.what());
        // A scene asked for in place of another falls back to the one it replaced.
        if (name != requested) return Build(requested, fallbackDepth);
        return FallBack(name, fallbackDepth);
    }
    stage.ClearScene();
    assets.BeginScene();
    sceneName = name;
    stage.StartScene(name, fresh);
    LetGoOfUnusedReadAhead();
    stage.SceneStarted();
    return true;
}

bool SceneLoading::FallBack(const std::string& name, int fallbackDepth) {
    const auto fallback = fallbacks.find(name);
    if (fallback == fallbacks.end() || fallbackDepth >= kMaxFallbacks) return false;
    log.Write("Loading \"" + fallback->second.scene + "\" in place of \"" + name + "\"");
    RunStandIn(name, fallback->second.standIn);
    return Build(fallback->second.scene, fallbackDepth + 1);
}

void SceneLoading::RunStandIn(const std::string& failed, const std::function<void()>& standIn) {
    if (!standIn) return;
    try {
        standIn();
    } catch (const std::exception& e) {
        log.Write("Error in the stand-in for \"" + failed + "\": " + e.what());
    }
}

const std::string& SceneLoading::Resolved(const std::string& requested) const {
    return substitution && substitution->first == requested ? substitution->second : requested;
}

bool SceneLoading::SceneArrived(const std::string& requested) const {
    return FileArrived(assets.ScenePath(Resolved(requested)));
}

void SceneLoading::Preload(const std::string& requested) {
    const std::string& name = Resolved(requested);
    ScenePictures named;
    try {
        named = library.PicturesOf(name);
    } catch (const std::exception&) {
        return;  // its load says what is wrong with it
    }
    assets.Preload(named.parts);
    assets.Preload(named.fields, kLargestFieldPicture);
    assets.PreloadClips(named.sounds);
    assets.PreloadClips(named.fields);
    readAhead.emplace(name, std::move(named.parts));
    startedParts.clear();
}

void SceneLoading::LetGoOfUnusedReadAhead() {
    // Once the scene's behaviours have started, a part's picture they replaced (a
    // background chosen by the season) would hold its pixels and texture for nothing.
    if (!readAhead || readAhead->first != sceneName) return;
    startedParts = {readAhead->second.begin(), readAhead->second.end()};
    assets.LetGoOfUnheld(startedParts);
    // Those still held are drawn now: the scene's first frame would read again any still
    // being read ahead, and those read but not yet collected.
    assets.FinishPreloads(startedParts);
    readAhead.reset();
}

void SceneLoading::PreparePreloaded() {
    for (const Sprite& picture : assets.TakePreloaded(kPreparedPixelsPerFrame)) {
        // Read after its scene had started without showing it: held here and by the store only.
        if (startedParts.count(picture->name) && picture.use_count() <= 2) {
            if (picture->file) picture->file->Release();
            continue;
        }
        if (renderer) renderer->PreparePicture(*picture);
    }
}

}  // namespace ff
