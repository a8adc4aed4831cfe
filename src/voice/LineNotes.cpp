#include "voice/LineNotes.h"

namespace ff {

LineNotesResult NotesOfLine(const nlohmann::json&, const std::string&, const std::string&,
                            const std::string&) {
    return {{}, "the tune sheet's lines are not read yet"};
}

}  // namespace ff
