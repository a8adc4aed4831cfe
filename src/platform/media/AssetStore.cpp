/*
 * Hands out shared pictures and clips by asset name, reading each file on first request and
 * answering from a map afterwards. Preload passes pictures to the background reader, and those it
 * finishes queue in `preloaded` until TakePreloaded gives them out; sounds read ahead wait as
 * futures until GetClip claims them. A scene counter shared with the pictures decides in
 * BeginScene whose pixels are dropped. The maps and queue have no lock, so calls belong on one
 * thread.
 */
#include "platform/media/AssetStore.h"

#include "platform/core/Log.h"
#include "platform/media/MediaFiles.h"

namespace ff {

namespace {

// Compares whole path parts, so "a/../b" is refused while "a..b" passes.
bool SafeAssetName(const std::string& name) {
    // Asset names come from scene files: keep them inside the asset directory.
    if (name.empty() || name.front() == '/') return false;
    for (auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// The file of an asset shipped in the smaller of two formats: the first where it is there,
// else the second where that is, else (neither there) the first, which the game mostly
// looks for and a missing asset is reported by.
std::filesystem::path EitherFile(const std::filesystem::path& base, const char* usual,
                                 const char* other) {
    // With an error code, exists() reports trouble as "not there" instead of throwing. The suffix
    // is appended, not swapped in, so a name with a dot in it keeps its full text.
    std::error_code ec;
    auto first = std::filesystem::path(base).concat(usual);
    auto second = std::filesystem::path(base).concat(other);
    if (!std::filesystem::exists(first, ec) && std::filesystem::exists(second, ec)) return second;
    return first;
}

}  // namespace

// The failure callback captures `this`, which is why the store cannot be copied and why pictures
// get only a weak reference to it: once the store is gone, a late failure finds nothing to call.
AssetStore::AssetStore(std::filesystem::path root, Log& log,
                       std::shared_ptr<const MediaDecoder> decoder)
    : root(std::move(root)),
      log(log),
      decoder(std::move(decoder)),
      lateFailure(std::make_shared<std::function<void(const std::string&)>>(
          [this](const std::string& error) { ReportOnce("pixels:" + error, error); })) {}

// A failure is not remembered: the maps hold only what loaded, so asking again tries the file
// again. Names in the map have already passed the name check, so a hit can skip it.
Sprite AssetStore::GetPicture(const std::string& name, std::string& error) {
    if (auto it = pictures.find(name); it != pictures.end()) {
        it->second->MarkUsed();
        return it->second;
    }
    if (!SafeAssetName(name)) {
        error = "bad picture name \"" + name + "\"";
        return nullptr;
    }
    auto file = PicturePath(name);
    if (!decoder) {
        error = "cannot load picture " + file.string() + ": no picture decoder";
        return nullptr;
    }
    auto picture = LoadPicture(decoder, file.string(), name, error);
    if (!picture) return nullptr;
    if (picture->file) {
        std::weak_ptr<std::function<void(const std::string&)>> report = lateFailure;
        picture->file->OnFailure([report](const std::string& failure) {
            if (auto alive = report.lock()) (*alive)(failure);
        });
        // The picture shares the counter itself, not a copy of its value, so later BeginScene
        // calls are seen by every picture without visiting them.
        picture->file->SetClock(scenesLoaded);
    }
    pictures[name] = picture;
    return picture;
}

ClipRef AssetStore::GetClip(const std::string& name, std::string& error) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    if (auto ahead = clipsReadAhead.find(name); ahead != clipsReadAhead.end()) {
        // Blocks while the worker is still decoding. A future gives its result only once, so the
        // entry is erased straight after.
        ClipRef read = ahead->second.get();
        clipsReadAhead.erase(ahead);
        // One that could not be read is read again below, to say why.
        if (read) return clips[name] = read;
    }
    if (!SafeAssetName(name)) {
        error = "bad sound name \"" + name + "\"";
        return nullptr;
    }
    auto file = EitherFile(root / "sounds" / name, ".ogg", ".wav");
    if (!decoder) {
        error = "cannot load sound " + file.string() + ": no sound decoder";
        return nullptr;
    }
    auto clip = LoadClip(*decoder, file.string(), name, error);
    if (!clip) return nullptr;
    clips[name] = clip;
    return clip;
}

void AssetStore::BeginScene() {
    // The count goes up before the comparison. When it reaches 5, a picture last used at 4 stays
    // (5 < 5 is false) and one last used at 3 is dropped (4 < 5). The map entry remains either
    // way, so sprites already handed out stay valid.
    ++*scenesLoaded;
    for (auto& [name, picture] : pictures)
        if (picture && picture->file && picture->file->LastUse() + 1 < *scenesLoaded)
            picture->file->Forget();
}

void AssetStore::Preload(const std::vector<std::string>& names, std::size_t largest) {
    std::vector<Sprite> wanted;
    for (const auto& name : names) {
        if (!SafeAssetName(name)) continue;
        std::error_code ec;
        // Only names not yet loaded need the file check; a known picture goes on, as its pixels
        // may have been dropped since.
        if (!pictures.count(name) && !std::filesystem::is_regular_file(PicturePath(name), ec))
            continue;
        std::string ignored;
        Sprite picture = GetPicture(name, ignored);
        // Widened before multiplying, so the product is not limited to the range of int.
        if (picture && static_cast<std::size_t>(picture->width) * picture->height <= largest)
            wanted.push_back(picture);
    }
    preloader.Request(wanted);
}

void AssetStore::PreloadClips(const std::vector<std::string>& names) {
#ifdef __EMSCRIPTEN__
    (void)names;  // no threads: each sound is read when first asked for
#else
    for (const auto& name : names) {
        if (!decoder || !SafeAssetName(name) || clips.count(name) || clipsReadAhead.count(name))
            continue;
        auto file = root / "sounds" / (name + ".wav");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // The worker gets its own copies of the decoder pointer, path and name and touches nothing
        // in the store; only the calling thread changes the map. A future from std::async waits
        // for its task when destroyed, so destroying the store waits for unfinished sounds.
        clipsReadAhead[name] =
            std::async(std::launch::async, [decoder = decoder, file = file.string(), name] {
                std::string ignored;
                return ClipRef(LoadClip(*decoder, file, name, ignored));
            });
    }
#endif
}

void AssetStore::LetGoOfUnheld(const std::set<std::string>& names) {
    // Cancelled before the counts below are looked at. A use count of 1 is the map's own
    // reference; more means someone else still holds the picture.
    preloader.CancelUnheld(names);
    for (const auto& name : names) {
        const auto it = pictures.find(name);
        if (it == pictures.end() || !it->second || it->second.use_count() > 1) continue;
        if (it->second->file) it->second->file->Forget();
    }
}

std::vector<Sprite> AssetStore::TakePreloaded(std::size_t pixelBudget) {
    // Collected only once the last are handed out, so that the pixels read ahead
    // wait (and the reading waits for them) within the preloader's bound.
    if (preloaded.empty())
        for (Sprite& picture : preloader.Collect()) preloaded.push_back(std::move(picture));
    std::vector<Sprite> taken;
    std::size_t pixels = 0;
    // The budget is checked before each picture, so the last may overshoot it: with 1,000,000
    // allowed and pictures of 600,000 pixels, two are taken. A budget of 0 still yields one, so
    // the queue keeps moving.
    while (!preloaded.empty() && (taken.empty() || pixels < pixelBudget)) {
        Sprite next = std::move(preloaded.front());
        preloaded.pop_front();
        // Dropped again meanwhile (a scene began that does not use it): nothing to prepare.
        if (!next->HoldsPixels()) continue;
        pixels += static_cast<std::size_t>(next->width) * next->height;
        taken.push_back(std::move(next));
    }
    return taken;
}

void AssetStore::WaitForPreloads() {
    preloader.WaitIdle();
}

void AssetStore::FinishPreloads(const std::set<std::string>& names) {
    preloader.WaitFor(names);
    // Unlike TakePreloaded, this collects even while earlier pictures are queued, adding the new
    // ones behind them.
    for (Sprite& picture : preloader.Collect()) preloaded.push_back(std::move(picture));
}

std::size_t AssetStore::PendingPreloads() {
    return preloader.Pending() + preloaded.size();
}

Sprite AssetStore::PictureOrNothing(const std::string& name) {
    std::string error;
    Sprite picture = GetPicture(name, error);
    if (!picture) ReportOnce("picture:" + name, error);
    return picture;
}

ClipRef AssetStore::ClipOrNothing(const std::string& name) {
    std::string error;
    ClipRef clip = GetClip(name, error);
    if (!clip) ReportOnce("sound:" + name, error);
    return clip;
}

void AssetStore::ReportOnce(const std::string& key, const std::string& error) {
    // The prefix in the key keeps a picture and a sound of the same name apart, so each gets its
    // own line in the log.
    if (!reported.insert(key).second) return;
    log.Write("Missing asset, left out: " + error);
}

std::filesystem::path AssetStore::PicturePath(const std::string& name) const {
    return EitherFile(root / "pictures" / name, ".webp", ".png");
}

std::filesystem::path AssetStore::ScenePath(const std::string& scene) const {
    return root / "scenes" / (scene + ".json");
}

std::filesystem::path AssetStore::TemplatePath(const std::string& name) const {
    return root / "templates" / (name + ".json");
}

}  // namespace ff
