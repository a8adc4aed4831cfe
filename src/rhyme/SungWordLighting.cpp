/*
 * Reads a song's word timings at the start and on each frame tells the label on the same object
 * which word to light. Time counts from Start, so this behaviour has to start together with the
 * song. If the file cannot be read, the list of lines stays empty and the lookup finds no word.
 */
#include "rhyme/SungWordLighting.h"

#include "catalogue/GameState.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Ui.h"

namespace ff {

void SungWordLighting::Fields(FieldBinder& binder) {
    binder.Bind("lyrics", lyrics, FieldBinder::Use::Required);
    binder.Bind("color", color);
    binder.Bind("rise", rise);
}

TextLabel* SungWordLighting::Label() const {
    return Object().Get<TextLabel>();
}

void SungWordLighting::Start() {
    songStart = Time();
    if (TextLabel* label = Label()) {
        label->litColor = {color.x, color.y, color.z, 1.0f};
        label->litRise = rise;
    }
    const auto file = Assets().Root() / "lyrics" / (lyrics + ".json");
    std::string error;
    std::optional<std::string> text = ReadTextFile(file, error);
    std::optional<std::vector<SungLine>> read;
    if (text) read = ParseSungLyrics(*text, error);
    if (!read) {
        GetLog().Write("The sung words of " + lyrics + " cannot be read (" + error +
                       "): the lyrics are shown unlit");
        return;
    }
    lines = std::move(*read);
    // Lights a word that begins at 0 s at once, without waiting for the first Update.
    Light();
}

void SungWordLighting::Update() {
    Light();
}

void SungWordLighting::Light() {
    TextLabel* label = Label();
    if (!label) return;
    int index = -1;
    const SungLine* line = nullptr;
    if (Service<GameState>().wordLighting) line = SungAt(lines, Time() - songStart, index);
    // Sent even when nothing is sung or the switch is off: index -1 and an empty text replace the
    // word lit before.
    label->SetLitWord(index, line ? line->text : std::string());
}

}  // namespace ff
