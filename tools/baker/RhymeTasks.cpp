// placeholder
#include "BakeTask.h"
namespace ff::baker {
TaskList RhymeTasks() {
    return {};
}
}  // namespace ff::baker
