// A folder kept in the browser's lasting storage (IndexedDB, through emscripten's IDBFS): read
// in before the game starts, written back after each save, so the parents' choices survive
// a reload and a restart of the browser.
#pragma once

#include <string>

namespace ff {

class BrowserStorage {
  public:
    // Mounts the folder and starts reading it in; the game waits for Loaded().
    explicit BrowserStorage(std::string folder);

    // Whether the read is over; a failed one is logged and leaves the folder empty.
    bool Loaded() const;
    // Writes the folder back; one asked for while another runs follows it.
    void Save();
    const std::string& Folder() const { return folder; }

  private:
    std::string folder;
};

}  // namespace ff
