// The bytes a line to sing travels in to the browser's fitting worker, and the bytes the sung
// line comes back in: both sides write and read them here alone, so they cannot drift apart.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "voice/SungLine.h"

namespace ff {

using MessageBytes = std::vector<std::uint8_t>;

struct FittingRequest {
    std::uint32_t tag = 0;  // echoed in the answer
    int rate = 0;
    std::vector<float> samples;
    std::vector<LineNote> notes;
};

struct FittingAnswer {
    std::uint32_t tag = 0;
    int rate = 0;
    std::vector<float> samples;
    std::string error;  // why nothing was sung; empty when it was
};

MessageBytes EncodeRequest(const FittingRequest& request);
MessageBytes EncodeAnswer(const FittingAnswer& answer);
// The message, or nothing with `error` saying what is wrong: a buffer of another kind, one
// shorter or longer than its counts say, or counts no recording could have. Nothing past
// the buffer's end is read.
std::optional<FittingRequest> DecodeRequest(std::span<const std::uint8_t> bytes,
                                            std::string& error);
std::optional<FittingAnswer> DecodeAnswer(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace ff
