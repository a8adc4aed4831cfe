// What start-up prepares once for the whole run, from the start-up scene's picture
// lists or, when that scene cannot be read, from the pictures' own names.
#pragma once

#include <functional>
#include <vector>

#include "platform/media/Picture.h"

namespace ff {

class AssetStore;
class Calendar;
class Log;
class Runtime;
class SceneLoading;
struct GameState;
struct CharacterSetInfo;
class DataTable;

// A set's ten pictures in picture-list order (see PictureListNames).
using SetPictures = std::function<std::vector<Sprite>(const CharacterSetInfo&)>;

// The season of the month the calendar shows.
void ApplyTodaysSeason(const Calendar& calendar, Log& log, GameState& state);
// Appends to a catalogue being built every set whose pictures are all here, in table order.
void AddSetsThatArrived(const AssetStore& assets, const SceneLoading& scenes, DataTable& catalogue,
                        const SetPictures& picturesOf);
// The season, the catalogue (made anew, with no set shown yet), the parents' themes and their
// predicate, their controls and the mix these set, and the play time counted and watched
// from now.
void PrepareRun(Runtime& runtime, GameState& state, const SetPictures& picturesOf);
// The same for a start-up whose scene cannot be read: each set's pictures by their names.
void PrepareRunWithoutItsScene(Runtime& runtime, GameState& state);
// A set's pictures by the names the start-up scene lists them under.
std::vector<Sprite> PicturesByName(AssetStore& assets, const CharacterSetInfo& set);

}  // namespace ff
