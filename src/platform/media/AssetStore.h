// Loads pictures and sounds by asset name from the asset directory and keeps them
// for the whole run, so every sprite of a picture shares one copy. A missing or
// damaged file is reported once and then stands for nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/MediaDecoder.h"
#include "platform/media/Picture.h"
#include "platform/media/PicturePreloader.h"

namespace ff {

class Log;

class AssetStore {
  public:
    // Without a decoder every picture and sound is missing (and says so).
    AssetStore(std::filesystem::path root, Log& log, std::shared_ptr<const MediaDecoder> decoder);
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The picture "name" (pictures/<name>.webp, or .png where that was smaller); empty with
    // `error` set when missing.
    Sprite GetPicture(const std::string& name, std::string& error);
    ClipRef GetClip(const std::string& name, std::string& error);
    // The same, for scenes: a picture or sound that cannot be had is written to
    // the log the first time it is asked for, and the scene goes on without it.
    Sprite PictureOrNothing(const std::string& name);
    ClipRef ClipOrNothing(const std::string& name);
    const std::filesystem::path& Root() const { return root; }
    // A new scene is on: the pixels of pictures that neither it nor the scene
    // before it has used are dropped, so a long run holds only what it shows.
    // Textures go with the pixels, since drawing marks a picture as used.
    void BeginScene();
    // Starts reading the pixels of these pictures in the background, quietly: a
    // name that is no picture is passed over, and a picture that cannot be read
    // is reported when a scene first uses it, as without reading ahead.
    // Pictures of more than `largest` pixels are passed over too.
    void Preload(const std::vector<std::string>& names, std::size_t largest = SIZE_MAX);
    // Starts decoding these sounds on worker threads, quietly, as Preload does pictures:
    // a name that is no sound is passed over, and a sound that cannot be read is reported
    // when a scene first asks for it. A scene asking for one still being read waits for it.
    void PreloadClips(const std::vector<std::string>& names);
    // Of these pictures, those that nothing holds but the store (read ahead for a
    // scene whose behaviours then chose others) are no longer read ahead and drop
    // their pixels and what the back end made of them; a later use reads them again.
    void LetGoOfUnheld(const std::set<std::string>& names);
    // Pictures whose pixels were read ahead since the last call, for the back end
    // to prepare: at least one while any is ready, and more until their pixels
    // reach `pixelBudget`. The rest wait for the next call.
    std::vector<Sprite> TakePreloaded(std::size_t pixelBudget);
    // Blocks until every picture asked for is read (start-up, tests).
    void WaitForPreloads();
    // Finishes reading ahead the pictures of these names, and gives each read its pixels:
    // a scene's first frame draws them without reading them a second time.
    void FinishPreloads(const std::set<std::string>& names);
    // Pictures asked for and not yet taken.
    std::size_t PendingPreloads();
    // The file the picture "name" is read from, or would be were it there.
    std::filesystem::path PicturePath(const std::string& name) const;
    std::filesystem::path ScenePath(const std::string& scene) const;
    std::filesystem::path TemplatePath(const std::string& name) const;

  private:
    void ReportOnce(const std::string& key, const std::string& error);

    std::filesystem::path root;
    Log& log;
    std::shared_ptr<const MediaDecoder> decoder;
    std::set<std::string> reported;
    // Pictures read later, at their first draw, report through this; they may
    // outlive the store, so they hold it weakly.
    std::shared_ptr<std::function<void(const std::string&)>> lateFailure;
    std::shared_ptr<std::uint64_t> scenesLoaded = std::make_shared<std::uint64_t>(0);
    std::map<std::string, Sprite> pictures;
    std::map<std::string, ClipRef> clips;
    std::map<std::string, std::future<ClipRef>> clipsReadAhead;  // being read, or read
    std::deque<Sprite> preloaded;                                // read ahead, not yet taken
    PicturePreloader preloader;
};

}  // namespace ff
