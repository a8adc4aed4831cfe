// The runtime's reading ahead of the pictures of a scene to come.
#include "platform/media/AssetStore.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLibrary.h"

namespace ff {

namespace {

// Pictures a behaviour is given are read ahead only up to this size: the large
// ones are mostly choices of which a scene shows one, such as seasons' backgrounds.
constexpr std::size_t kLargestFieldPicture = 2048u * 1024u;
// Pixels handed to the back end a frame: a texture upload costs about a
// millisecond a million pixels under software drawing.
constexpr std::size_t kPreparedPixelsPerFrame = 1536u * 1024u;

}  // namespace

void Runtime::PreloadScene(const std::string& requested) {
    const std::string& name =
        substitution && substitution->first == requested ? substitution->second : requested;
    ScenePictures named;
    try {
        named = scenes->PicturesOf(name);
    } catch (const std::exception&) {
        return;  // its load says what is wrong with it
    }
    assets->Preload(named.parts);
    assets->Preload(named.fields, kLargestFieldPicture);
    readAhead.emplace(name, std::move(named.parts));
    startedParts.clear();
}

void Runtime::LetGoOfUnusedReadAhead() {
    // Once the scene's behaviours have started, a part's picture they replaced (a
    // background chosen by the season) would hold its pixels and texture for nothing.
    if (!readAhead || readAhead->first != sceneName) return;
    startedParts = {readAhead->second.begin(), readAhead->second.end()};
    assets->LetGoOfUnheld(startedParts);
    readAhead.reset();
}

void Runtime::PreparePreloaded() {
    for (const Sprite& picture : assets->TakePreloaded(kPreparedPixelsPerFrame)) {
        // Read after its scene had started without showing it: held here and by the store only.
        if (startedParts.count(picture->name) && picture.use_count() <= 2) {
            if (picture->file) picture->file->Release();
            continue;
        }
        if (renderer) renderer->PreparePicture(*picture);
    }
}

}  // namespace ff
