// The state of one run of the game, shared by its scenes: the catalogue of character sets
// and which of them were shown, the parents' choices, the season, and what one scene
// hands the next. A session owns it and lends it to its behaviours as a service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ChildOptions.h"
#include "catalogue/DataTable.h"

namespace ff {

// A row of the catalogue; it keeps the catalogue it belongs to alive, so a scene's drawn set
// outlives a catalogue that sets arriving later replace.
using CatalogueRow = std::shared_ptr<const DataRow>;

struct GameState {
    GameState();

    // The catalogue, made at start-up and never changed: sets that arrive later make a new
    // one. Empty and without columns until start-up.
    std::shared_ptr<const DataTable> data_table;
    // Which sets were shown this run, by ID: the catalogue's DISPLAYED column as filters
    // read it (see DisplayedOverlay).
    std::vector<bool> displayed;

    // The parents' themes, read at start-up and changed in the settings panel, and the
    // category predicate built from them (empty until start-up builds it).
    bool includeCakePop = true;
    bool includeHalloween = false;
    bool includeLollipop = true;
    bool includeIceCream = false;
    bool includeGeneral = true;
    std::string predicate;

    // The parents' controls: music and the other sounds on or off, the tap assist (a tap
    // glides a member onto its shadow for a child who cannot drag yet) and the play-time
    // limit in minutes (0 for none). The play of the day playDay (YYYYMMDD) is playedBefore
    // seconds and the game seconds since playStart; playStoredAt is when it was last saved.
    bool musicOn = true;
    bool soundOn = true;
    bool tapAssist = true;
    // The rhyme's words lit as they are sung.
    bool wordLighting = true;
    // One-switch play: the step in milliseconds at which the offered thing moves on; 0 off.
    std::int32_t switchScanMs = 0;
    // The left-handed layout, calm motion and the three volumes (see ChildOptions), and
    // whether the system asks for calm motion (read at start-up).
    ChildOptions childOptions;
    bool systemCalmMotion = false;
    std::int32_t playMinutes = 0;
    double playStart = 0.0;
    std::int32_t playDay = 0;
    double playedBefore = 0.0;
    double playStoredAt = 0.0;

    // The season, set at start-up from the calendar: Christmas snow, winter snow, and the
    // months in which Halloween is on when no parent has chosen.
    bool christmas = true;
    bool winter = false;
    bool halloweenSeason = false;

    // The members of the matching scene still to be placed: each controller sets it at its
    // start, a member's match counts it down, the controllers and the help read it.
    std::int32_t objCount = 5;
    // Whether the last member let go has been placed: written by the matches and the
    // waving hand, read by the egg scenes to send the next member.
    bool isSnapped = true;
    // Which kind of matching scene runs ("scene2" or "scene3", empty before the first):
    // written by the controllers at their start, read by the draggable members.
    std::string currentScene;
    // The left edge where members wait, written by every matching and rhyme controller at
    // its start and read by its members' flights and the waving hand's exit.
    float leftX = 0.0f;
    // The right edge: written by the rhyme controllers and the baby queue, read by both.
    float rightX = 0.0f;
    // The screen's width over its height, measured once by the first camera that resizes
    // (the menu's); read by the camera fitting, the egg fall and the rhyme scenes.
    float aspect = 0.0f;
    // Set by a Halloween rhyme scene, read by the camera fitting of later scenes.
    bool isHalloweenScene = false;
    // Seconds the waving hand waves, read by the waving hand.
    float WaveTime = 2.0f;

    // The DISPLAYED mark of a row of the catalogue.
    bool IsDisplayed(const DataRow& row) const;
    void SetDisplayed(const DataRow& row, bool shown);
    // Lets filters read DISPLAYED from the marks above.
    ColumnOverlay DisplayedOverlay() const;
    // Puts the catalogue of a start-up in place, with no set shown yet.
    void NewCatalogue(std::unique_ptr<DataTable> built);
    // Puts a catalogue that extends the one in place (the same rows first, with the same
    // IDs) in its place; the marks stay.
    void ExtendCatalogue(std::unique_ptr<DataTable> extended);
    // A row of the catalogue by reference, kept alive with it.
    CatalogueRow Hold(const DataRow* row) const;
};

}  // namespace ff
