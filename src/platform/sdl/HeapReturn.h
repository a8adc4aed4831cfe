// How the C library's heap treats the buffers of several MiB a window's game
// makes and frees (decoded pictures, their scaled copies): given back at once.
#pragma once

namespace ff {

// glibc raises its threshold for giving a block its own mapping each time such a
// block is freed, so after the first decoded picture the next ones come from the
// heap and stay in the process when freed; a fixed threshold keeps them mapped,
// and their memory goes back to the system when they go. Elsewhere it does nothing.
void ReturnLargeBlocksWhenFreed();

}  // namespace ff
