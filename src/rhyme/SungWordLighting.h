// Lights each word of a rhyme's lyric label while it is sung: the song's sung lines (see
// SungLyrics.h) say which word is sung at each moment from the song's start, which is this
// behaviour's start. The parents' switch (GameState::wordLighting) is read every frame, so
// turning it off puts the light out at once.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "rhyme/SungLyrics.h"

namespace ff {

class TextLabel;

class SungWordLighting final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "SungWordLighting";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    // Set in the scene file: the song's lyric file (lyrics/<name>.json), and how a lit word
    // looks.
    std::string lyrics;
    glm::vec3 color{1.0f, 0.8f, 0.2f};
    float rise = 0.12f;  // of the text's size

    // The lines read, for tests; empty when the file could not be read.
    const std::vector<SungLine>& Lines() const { return lines; }

  private:
    void Light();
    TextLabel* Label() const;

    std::vector<SungLine> lines;
    double songStart = 0;
};

}  // namespace ff
