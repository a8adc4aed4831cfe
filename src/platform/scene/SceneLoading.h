// Which scene runs: loads asked for and their redirects, the command line's substitution,
// fallbacks with their stand-ins, built-in scenes, scene files still arriving, and the
// reading ahead of a scene's pictures and letting go of those it did not use.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ff {

class AssetStore;
class Log;
class Renderer;
class SceneLibrary;
class SceneStage;

class SceneLoading {
  public:
    // Scenes come from `library`; `stage` takes down one scene's objects and starts the next.
    SceneLoading(SceneLibrary& library, AssetStore& assets, Log& log, Renderer* renderer,
                 SceneStage& stage);

    // A load takes effect at the end of the current frame (FinishFrame); an unknown or
    // broken scene is reported in the log and the running scene stays.
    void Load(const std::string& name);
    // Loads a scene at once (start-up and tests); false when it cannot be loaded.
    bool LoadNow(const std::string& name);
    // Builds the scene asked for, once its file is here.
    void FinishFrame();
    const std::string& ActiveSceneName() const { return sceneName; }
    // Whether a scene file of that name exists.
    bool HasScene(const std::string& name) const;

    // Asked with each scene a Load call requests: the scene to load in its place
    // (the same name lets it through). None by default.
    void SetRedirect(std::function<std::string(const std::string&)> redirect) {
        loadRedirect = std::move(redirect);
    }
    // The first request to load `name` loads `replacement` instead (the command line's --scene).
    void Substitute(const std::string& name, const std::string& replacement) {
        substitution = {name, replacement};
    }
    // When `name` cannot be loaded, `fallback` is loaded in its place, after `standIn` has
    // done what the scene that failed would have done for the scenes after it.
    void SetFallback(const std::string& name, const std::string& fallback,
                     std::function<void()> standIn = {}) {
        fallbacks[name] = {fallback, std::move(standIn)};
    }
    // A scene given in code, used when no scene file of that name exists.
    void AddBuiltIn(const std::string& name, nlohmann::json document);
    // Whether a file of the asset folder is here yet: the browser's arrive while the game
    // plays. A requested scene whose file is not here waits, the running scene playing on,
    // and is built at the end of the first frame it is. Every file is here by default.
    void SetFileArrived(std::function<bool(const std::filesystem::path&)> arrived) {
        fileArrived = std::move(arrived);
    }
    bool FileArrived(const std::filesystem::path& file) const {
        return !fileArrived || fileArrived(file);
    }

    // Reads the pictures and sounds of a scene that is to come in the background, and has
    // the back end prepare the pictures a few a frame, so the scene starts without reading
    // any. Changes nothing else: a scene that cannot be read is left to its load.
    void Preload(const std::string& requested);
    // Hands the back end the frame's share of the pictures read ahead.
    void PreparePreloaded();

  private:
    struct Fallback {
        std::string scene;
        std::function<void()> standIn;
    };

    bool Build(const std::string& requested, int fallbackDepth = 0);
    bool FallBack(const std::string& name, int fallbackDepth);
    void RunStandIn(const std::string& failed, const std::function<void()>& standIn);
    // The scene a request names once the substitution is applied.
    const std::string& Resolved(const std::string& requested) const;
    // Whether the file of the scene a load asked for (or of the one substituted) is here.
    bool SceneArrived(const std::string& requested) const;
    void LetGoOfUnusedReadAhead();

    SceneLibrary& library;
    AssetStore& assets;
    Log& log;
    Renderer* renderer;
    SceneStage& stage;

    std::string sceneName;
    std::optional<std::string> pendingLoad;
    std::function<std::string(const std::string&)> loadRedirect;
    std::function<bool(const std::filesystem::path&)> fileArrived;
    std::optional<std::pair<std::string, std::string>> substitution;
    std::map<std::string, Fallback> fallbacks;
    // The scene last read ahead and the pictures of its parts.
    std::optional<std::pair<std::string, std::vector<std::string>>> readAhead;
    // The parts' pictures of the read-ahead scene once it has started: one that arrives
    // late and that nothing holds is not prepared.
    std::set<std::string> startedParts;
};

}  // namespace ff
