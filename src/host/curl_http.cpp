#include "host/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace host {
namespace {

using namespace stage;
using Steady = std::chrono::steady_clock;

constexpr int statusOk = 200;
constexpr Millis requestIdleLimit = 30s;
constexpr Millis progressInterval = 30ms;

class Transfer {
public:
    /// Takes each piece of the body; false gives up.
    using Sink = std::function<bool(std::string_view)>;

    explicit Transfer(const std::string& url)
    {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 8L);
        set(CURLOPT_NOSIGNAL, 1L);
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

    /// Returns what went wrong, or the empty text.
    std::string run(Millis idleLimit, std::stop_token stop = {}, Sink sink = {})
    {
        constexpr int pollMillis = 20;
        sink_ = [&](std::string_view bytes) { return !stop.stop_requested() && sink(bytes); };
        lastData_ = Steady::now();
        curl_multi_add_handle(multi_, easy_);
        for (int count = 0; curl_multi_perform(multi_, &count) == CURLM_OK;) {
            if (const CURLMsg* message = curl_multi_info_read(multi_, &count))
                return message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result);
            if (stop.stop_requested() || Steady::now() - lastData_ >= idleLimit)
                break;
            curl_multi_poll(multi_, nullptr, 0, pollMillis, nullptr);
        }
        return "No answer";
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
        transfer.lastData_ = Steady::now();
        return transfer.sink_({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    Sink sink_;
    Steady::time_point lastData_;
};

void fetchToFile(const std::string& url, const Path& target, Millis idleLimit, std::stop_token stop,
                 const std::function<void(const DownloadEvent&)>& report)
{
    using enum DownloadEvent::Phase;
    Transfer transfer(url);
    PendingFile file(target);
    std::int64_t received = 0;
    Steady::time_point reported;
    const std::string error = transfer.run(idleLimit, std::move(stop), [&](std::string_view bytes) {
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

void CurlHttp::get(const std::string& url, std::function<void(const HttpReply&)> done)
{
    background_.run([&background = background_, url, done = std::move(done)](std::stop_token stop) {
        Transfer transfer(url);
        HttpReply reply;
        reply.error = transfer.run(requestIdleLimit, std::move(stop),
                                   [&](std::string_view bytes) { return reply.body += bytes, true; });
        reply.status = reply.error.empty() ? transfer.status() : 0;
        background.post([done, reply = std::move(reply)] { done(reply); });
    });
}

void CurlHttp::download(const std::string& url, const std::string& name, Millis idleLimit,
                        std::function<void(const DownloadEvent&)> report)
{
    // One listener for all events, since it may keep state between them.
    const auto listener = std::make_shared<decltype(report)>(std::move(report));
    const Path target = files_.pathOf(document(name));
    background_.run([&background = background_, url, target, idleLimit, listener](std::stop_token stop) {
        fetchToFile(url, target, idleLimit, std::move(stop),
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
