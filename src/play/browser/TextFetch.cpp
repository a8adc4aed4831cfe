// In the browser a text is fetched by the browser's own fetch(), which never blocks the
// frame: the answer is read as it streams in, cut off past the size limit, and abandoned
// at the time limit; the frame polls for it as on the desktop.
#include "play/TextFetch.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>

namespace ff {

namespace {

// The page's script writes these same numbers into an entry's state, so both sides must change
// together.
enum FetchState { kRunning = 0, kDone = 1, kFailed = 2 };

// The fetches under way live in the page, by number, until their result is taken. JavaScript,
// which clang-format would take apart.
// clang-format off
EM_JS(int, StartBrowserFetch, (const char* address, double timeoutMs, int maxBytes), {
    const fetches = Module.ffFetches || (Module.ffFetches = {next: 1, byId: {}});
    const id = fetches.next++;
    const entry = {state: 0, text: "", controller: new AbortController()};
    fetches.byId[id] = entry;
    const fail = (text) => {
        entry.state = 2;
        entry.text = text;
    };
    const timer = setTimeout(() => entry.controller.abort(), timeoutMs);
    (async () => {
        const response = await fetch(UTF8ToString(address),
                                     {signal: entry.controller.signal, credentials: "omit"});
        if (!response.ok) return fail("the server answered " + response.status);
        const reader = response.body.getReader();
        const parts = [];
        let length = 0;
        for (;;) {
            const {done, value} = await reader.read();
            if (done) break;
            length += value.length;
            // Counts the bytes that really arrive: under a limit of 65536, a total of 65536 passes
            // and 65537 fails.
            if (length > maxBytes) {
                // Stops the download; the message set next then stands, because the catch below
                // writes only while the state is still 0.
                entry.controller.abort();
                return fail("the answer is longer than " + maxBytes + " bytes");
            }
            parts.push(value);
        }
        const bytes = new Uint8Array(length);
        let at = 0;
        for (const part of parts) {
            // The pieces are joined before decoding, so a UTF-8 character split between two of
            // them comes out whole.
            bytes.set(part, at);
            at += part.length;
        }
        entry.text = new TextDecoder().decode(bytes);
        entry.state = 1;
    })()
        .catch((e) => {
            if (entry.state == 0)
                fail(e.name == "AbortError" ? "no answer in time" : String(e.message || e));
        })
        .finally(() => clearTimeout(timer));
    return id;
});

// A number without an entry counts as failed, so a poll does not wait for a fetch already
// forgotten.
EM_JS(int, BrowserFetchState, (int id), {
    const entry = Module.ffFetches && Module.ffFetches.byId[id];
    return entry ? entry.state : 2;
});

// Counts UTF-8 bytes rather than JavaScript characters, since the C++ buffer is sized by it: an e
// with an acute accent is one character but two bytes.
EM_JS(int, BrowserFetchLength, (int id), {
    const entry = Module.ffFetches && Module.ffFetches.byId[id];
    return entry ? lengthBytesUTF8(entry.text) : 0;
});

// The size leaves out the closing zero, while stringToUTF8 wants the whole room, hence the added
// one; the buffer must hold size + 1 bytes.
EM_JS(void, CopyBrowserFetchText, (int id, char* out, int size), {
    const entry = Module.ffFetches && Module.ffFetches.byId[id];
    stringToUTF8(entry ? entry.text : "", out, size + 1);
});

// The script keeps its own reference to the entry, so an aborted fetch that ends later writes only
// to an entry that can no longer be looked up.
EM_JS(void, ForgetBrowserFetch, (int id), {
    const entry = Module.ffFetches && Module.ffFetches.byId[id];
    if (!entry) return;
    if (entry.state == 0) entry.controller.abort();
    delete Module.ffFetches.byId[id];
});
// clang-format on

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // The size test comes first, so the comparison never runs past the end of a text shorter than
    // the prefix.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string BrowserFetchText(int id) {
    std::string text(static_cast<std::size_t>(BrowserFetchLength(id)), '\0');
    // The closing zero lands on the string's own terminator, just behind its last character, where
    // writing a zero is allowed.
    CopyBrowserFetchText(id, text.data(), static_cast<int>(text.size()));
    return text;
}

}  // namespace

struct TextFetch::Shared {
    // The page counts from 1, which leaves 0 free for this meaning.
    int id = 0;  // the page's number for the fetch, 0 when none was started
    std::optional<FetchResult> result;
};

bool IsWebAddress(const std::string& address) {
    return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

TextFetch::TextFetch(std::string address, FetchLimits limits) : shared(std::make_shared<Shared>()) {
    if (!IsWebAddress(address)) {
        // The number stays 0, so TakeResult skips the page and hands out this stored failure.
        shared->result = FetchResult{false, "", "only http and https addresses are fetched"};
        return;
    }
    const double timeoutMs = std::max(0.001, limits.timeoutSeconds) * 1000.0;
    // The script takes an int, so the limit is capped at 1073741824 before the conversion; the
    // default of 65536 passes unchanged.
    const int maxBytes = static_cast<int>(std::min<std::size_t>(limits.maxBytes, 1 << 30));
    shared->id = StartBrowserFetch(address.c_str(), timeoutMs, maxBytes);
}

TextFetch::~TextFetch() {
    // TakeResult sets the number to 0 once it has collected the text, so only a fetch not yet
    // collected is dropped here, and aborted if it still runs.
    if (shared->id) ForgetBrowserFetch(shared->id);
}

std::optional<FetchResult> TextFetch::TakeResult() {
    if (shared->id) {
        const int state = BrowserFetchState(shared->id);
        if (state == kRunning) return std::nullopt;
        // The page keeps the body and the error message in the same place; the state read above
        // decides which of the two this is.
        const std::string text = BrowserFetchText(shared->id);
        if (state == kDone)
            shared->result = FetchResult{true, text, ""};
        else
            shared->result = FetchResult{false, "", text};
        // Comes after the copy, because the text goes with the entry; clearing the number then
        // keeps later calls away from the page.
        ForgetBrowserFetch(shared->id);
        shared->id = 0;
    }
    std::optional<FetchResult> taken = std::move(shared->result);
    shared->result.reset();
    return taken;
}

}  // namespace ff
