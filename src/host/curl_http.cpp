#include "host/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace host {
namespace {

using namespace stage;
using Steady = std::chrono::steady_clock;

constexpr int statusOk = 200;
constexpr Millis progressInterval = 30ms;

class Transfer {
public:
    /// Takes each piece of the body; false gives up.
    using Sink = std::function<bool(std::string_view)>;

    Transfer(const std::string& url, std::int64_t maxBytes = INT64_MAX) : bytesLeft_(maxBytes)
    {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 8L);
        set(CURLOPT_NOSIGNAL, 1L);
        // A reply that announces more than we take is refused before its body.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        // Without this, giving up waits for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy_, option, value);
    }

    /// Returns what went wrong, or the empty text. `limit` is for the whole transfer, however the bytes trickle in.
    std::string run(
        Millis limit, std::stop_token stop = {}, Sink sink = [](std::string_view) { return true; })
    {
        constexpr Millis longestPoll = 20ms;
        sink_ = [&](std::string_view bytes) { return !stop.stop_requested() && sink(bytes); };
        const auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(limit);
        curl_multi_add_handle(multi_, easy_);
        for (int count = 0; curl_multi_perform(multi_, &count) == CURLM_OK;) {
            if (const CURLMsg* message = curl_multi_info_read(multi_, &count))
                return message->data.result == CURLE_OK ? ""
                       : tooLarge_                      ? "the reply is larger than allowed"
                                                        : curl_easy_strerror(message->data.result);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
            if (stop.stop_requested() || left.count() <= 0)
                break;
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<Millis>(left, longestPoll).count()) + 1,
                            nullptr);
        }
        return stop.stop_requested() ? "Stopped" : fmt::format("No whole answer within {:.0f} ms", limit.count());
    }

    /// A file address has no status of its own.
    int status() const
    {
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        return code == 0 ? statusOk : static_cast<int>(code);
    }

    std::int64_t announcedSize() const
    {
        curl_off_t size = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Counted here as well, since a reply need not announce its size.
        if ((transfer.bytesLeft_ -= static_cast<std::int64_t>(count)) < 0) {
            transfer.tooLarge_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        return transfer.sink_({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    Sink sink_;
    std::int64_t bytesLeft_;
    bool tooLarge_ = false;
};

void fetchToFile(const std::string& url, const Path& target, const TransferLimits& limits, std::stop_token stop,
                 const std::function<void(const DownloadEvent&)>& report)
{
    using enum DownloadEvent::Phase;
    Transfer transfer(url, limits.bytes);
    PendingFile file(target);
    std::int64_t received = 0;
    Steady::time_point reported;
    const std::string error = transfer.run(limits.time, std::move(stop), [&](std::string_view bytes) {
        if (transfer.status() != statusOk)
            return false;
        if (received == 0)
            report({began, 0, transfer.announcedSize()});
        received += std::ssize(bytes);
        if (Steady::now() - reported >= progressInterval) {
            reported = Steady::now();
            report({progress, received, transfer.announcedSize()});
        }
        return file.append(bytes);
    });
    const bool whole = error.empty() && transfer.status() == statusOk && file.commit();
    report({whole ? ended : failed, received, transfer.announcedSize()});
}

} // namespace

std::string folderUrl(const Path& folder)
{
    std::string url = "file://";
    for (const unsigned char letter : (absolute(folder) / "").string()) {
        const bool plain = letter < 128 && (std::isalnum(letter) || std::string_view("/-._~").find(letter) != url.npos);
        url += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

void CurlHttp::get(const std::string& url, const TransferLimits& limits, std::function<void(const HttpReply&)> done)
{
    background_.run([&background = background_, url, limits, done = std::move(done)](std::stop_token stop) {
        Transfer transfer(url, limits.bytes);
        HttpReply reply;
        reply.error = transfer.run(limits.time, std::move(stop),
                                   [&](std::string_view bytes) { return reply.body += bytes, true; });
        if (!reply.error.empty())
            reply.body = {};
        reply.status = reply.error.empty() ? transfer.status() : 0;
        background.post([done, reply = std::move(reply)] { done(reply); });
    });
}

void CurlHttp::download(const std::string& url, const std::string& name, const TransferLimits& limits,
                        std::function<void(const DownloadEvent&)> report)
{
    // One listener for all events, since it may keep state between them.
    const auto listener = std::make_shared<decltype(report)>(std::move(report));
    const Path target = files_.pathOf(document(name));
    background_.run([&background = background_, url, target, limits, listener](std::stop_token stop) {
        fetchToFile(url, target, limits, std::move(stop),
                    [&](const DownloadEvent& event) { background.post([listener, event] { (*listener)(event); }); });
    });
}

bool CurlHttp::probe(const std::string& host, int port, Millis limit)
{
    const bool needsBrackets = host.find(':') != host.npos && !host.starts_with('[');
    Transfer transfer(fmt::format("http://{}:{}", needsBrackets ? "[" + host + "]" : host, port));
    transfer.set(CURLOPT_CONNECT_ONLY, 1L);
    transfer.set(CURLOPT_PROXY, "");
    return transfer.run(limit).empty();
}

} // namespace host
