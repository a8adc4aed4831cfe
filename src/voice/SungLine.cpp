#include "voice/SungLine.h"

namespace ff {

SungLineResult SingOnNotes(const std::vector<float>&, int rate, const std::vector<LineNote>&) {
    return {{}, rate, "the fitting is not built yet"};
}

}  // namespace ff
