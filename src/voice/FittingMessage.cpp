/*
 * Packs requests to sing a line, and the answers to them, into flat byte buffers and reads them
 * back. An encoder works out the exact size, then Writer fills it front to back; a decoder reads
 * the header, compares the size its counts call for with the real one, checks the rate and only
 * then reads the rest. Writer and Reader do not check bounds themselves, so the size formulas and
 * the order of fields must stay the same on both sides. A refused buffer gives no value and a
 * reason in the error string.
 */
#include "voice/FittingMessage.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ff {

namespace {

// Each message: four bytes naming its kind, then little-endian fields, counts before what
// they count.
//   request: kind "FFLQ", tag u32, rate i32, samples u32, notes u32,
//            samples f32 each, notes (start, length, midi) f64 each
//   answer:  kind "FFLA", tag u32, rate i32, samples u32, error bytes u32,
//            samples f32 each, the error's UTF-8 bytes
using Kind = std::array<std::uint8_t, 4>;

// The bits of a float as an integer of its size and back (the browser's library has no
// std::bit_cast).
template <typename To, typename From>
To SameBits(From value) {
    // The copy takes sizeof(To) bytes out of the value, so unequal sizes would read past it or
    // lose bits.
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &value, sizeof(To));
    return to;
}
constexpr Kind kRequestKind{'F', 'F', 'L', 'Q'};
constexpr Kind kAnswerKind{'F', 'F', 'L', 'A'};
// Four bytes of kind and four 4-byte fields: 20 bytes.
constexpr std::uint64_t kHeaderBytes = 4 + 4 * 4;
constexpr std::uint64_t kNoteBytes = 3 * 8;
// Beyond the highest rate a microphone records at.
constexpr int kMaxRate = 192000;

// Fills a buffer made at its whole size once: a line's samples are a million bytes.
class Writer {
  public:
    // The buffer never grows, so the Put calls that follow must add up to exactly this size.
    explicit Writer(std::uint64_t size) : bytes(size) {}
    void Put(const Kind& kind) {
        std::copy(kind.begin(), kind.end(), bytes.begin() + Offset());
        at += kind.size();
    }
    void PutU32(std::uint32_t value) {
        // Shifting sends the lowest byte first whatever the machine's own order: 0x01020304
        // becomes 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8)
            bytes[at++] = static_cast<std::uint8_t>(value >> shift);
    }
    void PutU64(std::uint64_t value) {
        PutU32(static_cast<std::uint32_t>(value));
        PutU32(static_cast<std::uint32_t>(value >> 32));
    }
    void PutI32(int value) { PutU32(static_cast<std::uint32_t>(value)); }
    void PutF32(float value) { PutU32(SameBits<std::uint32_t>(value)); }
    void PutF64(double value) { PutU64(SameBits<std::uint64_t>(value)); }
    void PutText(const std::string& text) {
        std::copy(text.begin(), text.end(), bytes.begin() + Offset());
        at += text.size();
    }
    // Moves the buffer out, so it has to be the last call on a writer.
    MessageBytes Take() { return std::move(bytes); }

  private:
    std::ptrdiff_t Offset() const { return static_cast<std::ptrdiff_t>(at); }

    MessageBytes bytes;
    std::size_t at = 0;
};

// Reads fields the caller has already checked the buffer holds.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    // Checks the length itself, so it may be asked of a buffer of any size. It does not advance;
    // ReadHeader skips the kind afterwards.
    bool Is(const Kind& kind) const {
        return bytes.size() >= kind.size() && std::equal(kind.begin(), kind.end(), bytes.begin());
    }
    void Skip(std::size_t count) { at += count; }
    std::uint32_t U32() {
        std::uint32_t value = 0;
        // Each byte is widened to unsigned 32 bits before the shift; as a plain int, a high byte
        // moved by 24 could run into the sign bit.
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{bytes[at++]} << shift;
        return value;
    }
    std::uint64_t U64() {
        // The low half is read in a statement of its own, since the two operands of one expression
        // could be read in either order.
        const std::uint64_t low = U32();
        return low | (std::uint64_t{U32()} << 32);
    }
    int I32() { return static_cast<int>(U32()); }
    float F32() { return SameBits<float>(U32()); }
    double F64() { return SameBits<double>(U64()); }
    std::string Text(std::size_t count) {
        std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        at += count;
        return text;
    }

  private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// The fixed part of a message of `kind`, once the buffer is known to hold it.
struct Header {
    std::uint32_t tag = 0;
    int rate = 0;
    std::uint32_t samples = 0;
    std::uint32_t extra = 0;  // notes, or the error's bytes
};

std::optional<Header> ReadHeader(Reader& in, std::size_t size, const Kind& kind, const char* what,
                                 std::string& error) {
    // Once 20 bytes are known to be there, the four fields below can be read without further
    // checks. The counts are not yet compared with the buffer; that is left to SizeHolds.
    if (size < kHeaderBytes || !in.Is(kind)) {
        error = std::string("a buffer of ") + std::to_string(size) + " bytes is not " + what;
        return std::nullopt;
    }
    in.Skip(kind.size());
    Header header;
    header.tag = in.U32();
    header.rate = in.I32();
    header.samples = in.U32();
    header.extra = in.U32();
    return header;
}

bool SizeHolds(std::size_t size, std::uint64_t wanted, const char* what, std::string& error) {
    // Asks for an exact match, so a buffer with bytes left over is refused just like one cut
    // short.
    if (size == wanted) return true;
    error = std::string(what) + " of " + std::to_string(size) + " bytes should have " +
            std::to_string(wanted) + " by its counts";
    return false;
}

void PutSamples(Writer& out, const std::vector<float>& samples) {
    for (float s : samples) out.PutF32(s);
}

std::vector<float> ReadSamples(Reader& in, std::uint32_t count) {
    // Allocates by a count from the message, so it must come after SizeHolds: a huge count in a
    // short buffer is then refused before any memory is taken.
    std::vector<float> samples(count);
    for (float& s : samples) s = in.F32();
    return samples;
}

}  // namespace

MessageBytes EncodeRequest(const FittingRequest& request) {
    // Two samples and one note, for example, take 20 + 8 + 24 = 52 bytes.
    Writer out(kHeaderBytes + 4 * request.samples.size() + kNoteBytes * request.notes.size());
    out.Put(kRequestKind);
    out.PutU32(request.tag);
    out.PutI32(request.rate);
    out.PutU32(static_cast<std::uint32_t>(request.samples.size()));
    out.PutU32(static_cast<std::uint32_t>(request.notes.size()));
    PutSamples(out, request.samples);
    for (const LineNote& note : request.notes) {
        out.PutF64(note.start);
        out.PutF64(note.length);
        out.PutF64(note.midi);
    }
    return out.Take();
}

MessageBytes EncodeAnswer(const FittingAnswer& answer) {
    // Three samples and a 5-byte error take 20 + 12 + 5 = 37 bytes; a success with an empty error
    // ends at its samples.
    Writer out(kHeaderBytes + 4 * answer.samples.size() + answer.error.size());
    out.Put(kAnswerKind);
    out.PutU32(answer.tag);
    out.PutI32(answer.rate);
    out.PutU32(static_cast<std::uint32_t>(answer.samples.size()));
    out.PutU32(static_cast<std::uint32_t>(answer.error.size()));
    PutSamples(out, answer.samples);
    out.PutText(answer.error);
    return out.Take();
}

std::optional<FittingRequest> DecodeRequest(std::span<const std::uint8_t> bytes,
                                            std::string& error) {
    Reader in(bytes);
    const auto header = ReadHeader(in, bytes.size(), kRequestKind, "a line to sing", error);
    if (!header) return std::nullopt;
    // Computed in 64 bits: in 32, a count of 0x40000000 samples times 4 would wrap to 0 and match
    // a far smaller buffer.
    const std::uint64_t wanted =
        kHeaderBytes + std::uint64_t{4} * header->samples + kNoteBytes * header->extra;
    if (!SizeHolds(bytes.size(), wanted, "A line to sing", error)) return std::nullopt;
    // A request needs a rate above zero even when it holds no samples, unlike an answer.
    if (header->rate <= 0 || header->rate > kMaxRate) {
        error = "a line to sing at " + std::to_string(header->rate) + " samples a second";
        return std::nullopt;
    }
    FittingRequest request{header->tag, header->rate, ReadSamples(in, header->samples), {}};
    request.notes.resize(header->extra);
    // Reads start, length and midi in the order EncodeRequest wrote them; swapping two would still
    // fit the size and go unnoticed.
    for (LineNote& note : request.notes) {
        note.start = in.F64();
        note.length = in.F64();
        note.midi = in.F64();
    }
    return request;
}

std::optional<FittingAnswer> DecodeAnswer(std::span<const std::uint8_t> bytes, std::string& error) {
    Reader in(bytes);
    const auto header = ReadHeader(in, bytes.size(), kAnswerKind, "a sung line", error);
    if (!header) return std::nullopt;
    const std::uint64_t wanted =
        kHeaderBytes + std::uint64_t{4} * header->samples + std::uint64_t{header->extra};
    if (!SizeHolds(bytes.size(), wanted, "A sung line", error)) return std::nullopt;
    // Rate 0 passes only without samples, which lets an answer carry nothing but an error.
    if (header->rate < 0 || header->rate > kMaxRate || (header->samples > 0 && header->rate == 0)) {
        error = "a sung line at " + std::to_string(header->rate) + " samples a second";
        return std::nullopt;
    }
    FittingAnswer answer{header->tag, header->rate, ReadSamples(in, header->samples), {}};
    // Read last, because the text lies behind the samples and the reader only moves forward.
    answer.error = in.Text(header->extra);
    return answer;
}

}  // namespace ff
