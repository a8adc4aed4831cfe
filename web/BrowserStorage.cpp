/*
 * Copies a folder between emscripten's in-memory files and IndexedDB. Both directions are
 * asynchronous: the constructor starts the read, Loaded polls its flag, and Save starts a write
 * that ends in a callback. They share one state object on the page's Module, which a new mount
 * replaces.
 */
#include "BrowserStorage.h"

#include <emscripten.h>

namespace ff {

namespace {

// The page keeps the state (Module.ffStorage), which the browser test reads too: how many
// writes have ended. JavaScript, which clang-format would take apart.
// clang-format off
EM_JS(void, MountStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    const storage = {loaded: false, saving: false, again: false, saves: 0};
    Module.ffStorage = storage;
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.warn("no lasting storage for " + path + ": " + e);
        // Counts as loaded even without a mount, or a caller waiting for Loaded() would wait
        // forever.
        storage.loaded = true;
        return;
    }
    FS.syncfs(true, (error) => {
        if (error) console.warn("the saved settings could not be read: " + error);
        storage.loaded = true;
    });
});

EM_JS(int, StorageLoaded, (), { return Module.ffStorage && Module.ffStorage.loaded ? 1 : 0; });

EM_JS(void, SaveStorage, (), {
    const storage = Module.ffStorage;
    if (!storage || !storage.loaded) return;
    if (storage.saving) {
        // Requests during a write merge into one: three of them set the same flag, and a single
        // further write follows with the files as they then are.
        storage.again = true;
        return;
    }
    const done = (error) => {
        if (error) console.warn("the settings could not be stored: " + error);
        storage.saves++;
        storage.saving = storage.again;
        storage.again = false;
        if (storage.saving) FS.syncfs(false, done);
    };
    storage.saving = true;
    FS.syncfs(false, done);
});
// clang-format on

}  // namespace

BrowserStorage::BrowserStorage(std::string folderPath) : folder(std::move(folderPath)) {
    MountStorage(folder.c_str());
}

bool BrowserStorage::Loaded() const {
    return StorageLoaded() != 0;
}

void BrowserStorage::Save() {
    SaveStorage();
}

}  // namespace ff
