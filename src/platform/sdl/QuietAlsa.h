// ALSA's own error lines on standard error (eight of them on a machine without a sound
// card) say nothing a parent can act on: the game says once that it has no sound instead.
#pragma once

namespace ff {

// Silences ALSA's messages in this process if ALSA is installed; SDL later opens the
// same library, so its attempts stay quiet.
void QuietAlsa();

}  // namespace ff
