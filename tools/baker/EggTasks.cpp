// Baking the egg-fall scene's painted eggs with their shell pieces, and the
// egg scenes' sounds.
#include <array>
#include <string>

#include "BakeTask.h"
#include "EggSounds.h"
#include "Eggs.h"

namespace ff::baker {

namespace {

// Lists the egg pictures and sounds as named tasks. Building the list draws and synthesises
// nothing; that happens when a task's function is called with an AssetLog, which receives the
// results. The order here decides the file numbers, so moving a look changes which egg a name
// shows.
constexpr std::array<EggLook, 5> kPainted = {EggLook::SkyStripes, EggLook::MintDots,
                                             EggLook::LemonZigzag, EggLook::PeachBands,
                                             EggLook::LilacSpots};

BakeTask PaintedEgg(int n, EggLook look) {
    const std::string name = "play/egg_" + std::to_string(n);
    // Name and look are captured by value because the function outlives this call.
    return {name, [name, look](AssetLog& log) {
                log.SavePicture(EggPicture(look), name);
                for (const EggPiece& piece : EggPieces(look))
                    log.SavePicture(piece.picture, name + "_piece_" + piece.name);
            }};
}

BakeTask Noise(const std::string& name, Sound (*make)()) {
    return {name, [name, make](AssetLog& log) { log.SaveSound(make(), name); }};
}

}  // namespace

TaskList EggTasks() {
    TaskList t;
    // Numbers start at 1: SkyStripes becomes play/egg_1 and LilacSpots play/egg_5.
    for (std::size_t i = 0; i < kPainted.size(); ++i)
        t.push_back(PaintedEgg(static_cast<int>(i) + 1, kPainted[i]));
    t.push_back(Noise("play/egg_crack", EggCrack));
    t.push_back(Noise("play/egg_fall", EggFalling));
    return t;
}

}  // namespace ff::baker
