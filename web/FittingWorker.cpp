// The browser's fitting worker: a program of its own that the page runs as a Web Worker, so a
// parent's recording is sung on its notes while the game's frames go on. The game sends it
// each line (src/catalogue/browser/FittingQueue.cpp) and it answers with the sung line, both
// in the bytes voice/FittingMessage.h lays out.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "voice/FittingMessage.h"
#include "voice/SungLine.h"

namespace {

ff::FittingAnswer Sing(std::span<const std::uint8_t> bytes) {
    std::string error;
    const std::optional<ff::FittingRequest> request = ff::DecodeRequest(bytes, error);
    if (!request) {
        std::fprintf(stderr, "fingerfamily-fit: %s: nothing is sung\n", error.c_str());
        return {0, 0, {}, "the line sent to the worker is unreadable: " + error};
    }
    ff::SungLineResult sung = ff::SingOnNotes(request->samples, request->rate, request->notes);
    return {request->tag, sung.rate, std::move(sung.samples), std::move(sung.error)};
}

}  // namespace

// Called by the worker's message handler with one request; answers once, every time, so the
// game's queue of lines sent stays in step.
extern "C" EMSCRIPTEN_KEEPALIVE void SingLine(char* data, int size) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    ff::MessageBytes answer =
        ff::EncodeAnswer(Sing({bytes, data && size > 0 ? static_cast<std::size_t>(size) : 0}));
    emscripten_worker_respond(reinterpret_cast<char*>(answer.data()),
                              static_cast<int>(answer.size()));
}
