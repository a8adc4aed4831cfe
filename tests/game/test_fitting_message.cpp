// The bytes a line to sing and its sung line travel in to and from the browser's fitting
// worker: each comes back as it went, and a buffer of another kind, cut short, grown or with
// counts beyond its size is refused in so many words, never read past its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "voice/FittingMessage.h"

namespace ff {
namespace {

FittingRequest Request() {
    return {7, 48000, {0.0f, 0.5f, -1.0f, 0.25f}, {{0.0, 0.5, 60.0}, {0.5, 0.25, 64.5}}};
}

FittingAnswer Answer() {
    return {7, 44100, {0.125f, -0.75f, 1.0f}, "too quiet"};
}

// A copy of `bytes` in a buffer of exactly its size, so a read past the end is the sanitizer
// build's error.
std::unique_ptr<std::uint8_t[]> Exact(const MessageBytes& bytes, std::size_t size) {
    auto copy = std::make_unique<std::uint8_t[]>(size);
    std::copy_n(bytes.begin(), std::min(size, bytes.size()), copy.get());
    return copy;
}

TEST(FittingMessage, RequestAndAnswerComeBackAsTheyWent) {
    const FittingRequest sent = Request();
    std::string error;
    const auto request = DecodeRequest(EncodeRequest(sent), error);
    ASSERT_TRUE(request) << error;
    EXPECT_EQ(request->tag, sent.tag);
    EXPECT_EQ(request->rate, sent.rate);
    EXPECT_EQ(request->samples, sent.samples);
    ASSERT_EQ(request->notes.size(), sent.notes.size());
    for (std::size_t i = 0; i < sent.notes.size(); ++i) {
        EXPECT_EQ(request->notes[i].start, sent.notes[i].start);
        EXPECT_EQ(request->notes[i].length, sent.notes[i].length);
        EXPECT_EQ(request->notes[i].midi, sent.notes[i].midi);
    }
    const FittingAnswer answered = Answer();
    const auto answer = DecodeAnswer(EncodeAnswer(answered), error);
    ASSERT_TRUE(answer) << error;
    EXPECT_EQ(answer->tag, answered.tag);
    EXPECT_EQ(answer->rate, answered.rate);
    EXPECT_EQ(answer->samples, answered.samples);
    EXPECT_EQ(answer->error, answered.error);
}

TEST(FittingMessage, AnEmptyAnswerWithItsReasonIsRead) {
    std::string error;
    const auto answer = DecodeAnswer(EncodeAnswer({3, 0, {}, "no voice in it"}), error);
    ASSERT_TRUE(answer) << error;
    EXPECT_TRUE(answer->samples.empty());
    EXPECT_EQ(answer->error, "no voice in it");
}

TEST(FittingMessage, EveryShortOrLongBufferIsRefused) {
    for (const MessageBytes& whole : {EncodeRequest(Request()), EncodeAnswer(Answer())}) {
        for (std::size_t size : {whole.size() + 1, whole.size() + 4}) {
            MessageBytes longer = whole;
            longer.resize(size, 0);
            std::string error;
            EXPECT_FALSE(DecodeRequest(longer, error) || DecodeAnswer(longer, error)) << size;
            EXPECT_NE(error, "") << size;
        }
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const auto cut = Exact(whole, size);
            const std::span<const std::uint8_t> bytes(cut.get(), size);
            std::string requestError, answerError;
            EXPECT_FALSE(DecodeRequest(bytes, requestError)) << size;
            EXPECT_FALSE(DecodeAnswer(bytes, answerError)) << size;
            EXPECT_NE(requestError, "") << size;
            EXPECT_NE(answerError, "") << size;
        }
    }
}

// Byte offsets of the header's fields: kind 0, tag 4, rate 8, samples 12, notes or error 16.
void PutU32(MessageBytes& bytes, std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

TEST(FittingMessage, AWrongKindOrImpossibleFieldsAreRefused) {
    struct Case {
        const char* what;
        bool request;
        std::size_t at;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"an answer's kind on a request", true, 0, 0x41'4C'46'46},
        {"a request's kind on an answer", false, 0, 0x51'4C'46'46},
        {"a request of more samples than it holds", true, 12, 5},
        {"a request of samples beyond any size", true, 12, 0xFFFF'FFFF},
        {"a request of notes beyond any size", true, 16, 0xFFFF'FFFF},
        {"an answer of samples beyond any size", false, 12, 0xFFFF'FFFF},
        {"an answer of an error longer than it holds", false, 16, 10},
        {"a request at no rate", true, 8, 0},
        {"a request at a negative rate", true, 8, 0xFFFF'FFFF},
        {"an answer at a negative rate", false, 8, 0xFFFF'FFFF},
        {"an answer of samples at no rate", false, 8, 0},
    };
    for (const Case& c : cases) {
        MessageBytes bytes = c.request ? EncodeRequest(Request()) : EncodeAnswer(Answer());
        PutU32(bytes, c.at, c.value);
        std::string error;
        const bool read = c.request ? DecodeRequest(bytes, error).has_value()
                                    : DecodeAnswer(bytes, error).has_value();
        EXPECT_FALSE(read) << c.what;
        EXPECT_NE(error, "") << c.what;
    }
}

}  // namespace
}  // namespace ff
