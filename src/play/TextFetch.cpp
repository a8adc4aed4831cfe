/*
 * Runs one transfer through libcurl's multi interface on a worker thread. The constructor either
 * stores a failure at once or starts Work, which drives the transfer until it ends or is
 * cancelled; unless cancelled, it leaves one result in Shared. TakeResult moves that result out
 * under the same mutex. The destructor cancels, wakes and joins the worker before it cleans up the
 * multi handle, because the worker uses that handle until it returns.
 */
#include "play/TextFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

namespace ff {

namespace {

constexpr int kPollMilliseconds = 200;
constexpr long kMaxRedirects = 3;

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, and a plain char may be
               // negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool tooLong = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the text never outgrows the limit: with 65000 of 65536 bytes
    // held, a piece of 536 still fits and one of 537 is refused.
    if (body.text.size() + bytes > body.limit) {
        body.tooLong = true;
        return 0;  // ends the transfer
    }
    body.text.append(data, bytes);
    return bytes;
}

struct EasyFree {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

}  // namespace

struct TextFetch::Shared {
    std::mutex mutex;
    std::optional<FetchResult> result;
    std::atomic<bool> cancelled{false};
    CURLM* multi = nullptr;

    void Finish(FetchResult r) {
        std::lock_guard lock(mutex);
        result = std::move(r);
    }
};

bool IsWebAddress(const std::string& address) {
    return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

TextFetch::TextFetch(std::string address, FetchLimits limits) : shared(std::make_shared<Shared>()) {
    if (!IsWebAddress(address)) {
        shared->Finish({false, "", "only http and https addresses are fetched"});
        return;
    }
    // A non-null multi also tells the destructor that the global start succeeded and has to be
    // undone.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(shared->multi = curl_multi_init())) {
        shared->Finish({false, "", "the HTTP client could not start"});
        return;
    }
    worker = std::thread(Work, shared, std::move(address), limits);
}

TextFetch::~TextFetch() {
    if (worker.joinable()) {
        shared->cancelled = true;
        // Cuts short the worker's poll, which could otherwise hold up the join for as long as 200
        // ms.
        curl_multi_wakeup(shared->multi);
        worker.join();
    }
    if (shared->multi) {
        curl_multi_cleanup(shared->multi);
        curl_global_cleanup();
    }
}

std::optional<FetchResult> TextFetch::TakeResult() {
    std::lock_guard lock(shared->mutex);
    std::optional<FetchResult> taken = std::move(shared->result);
    // A moved-from optional still counts as filled, so without the reset the next call would hand
    // out an emptied result.
    shared->result.reset();
    return taken;
}

void TextFetch::Work(const std::shared_ptr<Shared>& shared, const std::string& address,
                     FetchLimits limits) {
    std::unique_ptr<CURL, EasyFree> easy(curl_easy_init());
    if (!easy) {
        shared->Finish({false, "", "the HTTP client could not start"});
        return;
    }
    Body body;
    body.limit = limits.maxBytes;
    // At least 1 ms, because libcurl takes a timeout of 0 to mean no such limit; 5.0 s becomes
    // 5000.
    const long timeout = static_cast<long>(std::max(0.001, limits.timeoutSeconds) * 1000.0);
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // Keeps libcurl from using signals for its time limits, which does not work well with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Turns an HTTP status of 400 or above into an error instead of a body to hand out.
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    // Stops early when the server announces too great a length; Collect catches an answer whose
    // length is not known beforehand.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "fingerfamily");

    CURLM* multi = shared->multi;
    curl_multi_add_handle(multi, e);
    int running = 1;
    CURLcode code = CURLE_OK;
    while (!shared->cancelled) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            // The transfer's own outcome comes only through these messages; the return value of
            // curl_multi_perform tells about the multi handle alone.
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) code = message->data.result;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // The easy handle must leave the multi handle before it is freed at the return.
    curl_multi_remove_handle(multi, e);
    if (shared->cancelled) return;
    // The length is tested first, since a transfer stopped by Collect ends in a write error whose
    // text would hide the real reason.
    if (body.tooLong || code == CURLE_FILESIZE_EXCEEDED)
        shared->Finish(
            {false, "", "the answer is longer than " + std::to_string(limits.maxBytes) + " bytes"});
    else if (code != CURLE_OK)
        shared->Finish({false, "", curl_easy_strerror(code)});
    else
        shared->Finish({true, std::move(body.text), ""});
}

}  // namespace ff
