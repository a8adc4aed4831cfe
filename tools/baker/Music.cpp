// placeholder
#include "Music.h"
namespace ff::baker {
TaskList MusicTasks() {
    return {};
}
}  // namespace ff::baker
