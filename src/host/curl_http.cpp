/*
 * Fetches replies and files over HTTP, and reads file addresses itself instead of through libcurl.
 * `get` and `download` run as background work and pass plain messages back through `send`, while
 * `probe` holds the calling thread until it connects, fails, runs out of time or is stopped. Both
 * ways of downloading write to a pending file, commit it only after the last byte, and report
 * through the same throttled progress. The byte limit holds for local files as well.
 */
#include "host/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace host {
namespace {

using namespace stage;
using Steady = std::chrono::steady_clock;

constexpr int statusOk = 200;
constexpr const char *replyTooLarge = "the reply is larger than allowed",
                     *fileTooLarge = "the file is larger than allowed";
constexpr Millis progressInterval = 30ms;

// One transfer, driven through a multi handle so that the loop in `run` regains control between
// waits and can check the stop and the deadline. libcurl keeps a pointer to this object for
// `receive`, so it must stay where it is.
class Transfer {
public:
    /// Takes each piece of the body; false gives up.
    using Sink = std::function<bool(std::string_view)>;

    Transfer(const std::string& url, std::int64_t maxBytes = INT64_MAX) : bytesLeft_(maxBytes)
    {
        set(CURLOPT_URL, url.c_str());
        // File addresses are read by the rules of the game's own files, never by libcurl, which waits on a pipe.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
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
        // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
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
        Millis limit, const std::function<bool()>& stopped, Sink sink = [](std::string_view) { return true; })
    {
        constexpr Millis longestPoll = 20ms;
        // The stop is checked with each piece too, so that a steady stream of data cannot put it
        // off. The function refers to the arguments of `run`, so it must not be called after `run`
        // returns.
        sink_ = [&](std::string_view bytes) { return !stopped() && sink(bytes); };
        const auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(limit);
        curl_multi_add_handle(multi_, easy_);
        for (int count = 0; curl_multi_perform(multi_, &count) == CURLM_OK;) {
            // A message here means that the transfer has ended. `tooLarge_` is asked before
            // libcurl's own text, since a piece refused by `receive` would otherwise show only as
            // a write error.
            if (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                announcedTooLarge_ = message->data.result == CURLE_FILESIZE_EXCEEDED;
                return message->data.result == CURLE_OK ? ""
                       : tooLarge_                      ? replyTooLarge
                                                        : curl_easy_strerror(message->data.result);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
            if (stopped() || left.count() <= 0)
                break;
            // Sleeps until there is traffic, but 21 ms at the most, so that a stop is noticed soon
            // even when the server is silent. With 5 ms left it sleeps for up to 6, and the next
            // check of the deadline then ends the loop.
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<Millis>(left, longestPoll).count()) + 1,
                            nullptr);
        }
        return stopped() ? "Stopped" : fmt::format("No whole answer within {:.0f} ms", limit.count());
    }

    int status() const
    {
        // Stays 0 until a server has answered, so a connection without a reply never passes for
        // `statusOk`.
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    /// The reply brought, or announced, more than the limit.
    bool tooLarge() const { return tooLarge_ || announcedTooLarge_; }

    std::int64_t announcedSize() const
    {
        // libcurl gives -1 when the server states no length, and that goes on to the listener as
        // the estimate.
        curl_off_t size = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

private:
    // libcurl's element size, the unnamed argument, is always 1, so `count` is the number of
    // bytes.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Counted here as well, since a reply need not announce its size.
        if ((transfer.bytesLeft_ -= static_cast<std::int64_t>(count)) < 0) {
            // With 10 bytes left, a piece of 10 brings the count to 0 and passes; one more byte
            // makes it -1, and that piece is refused before the sink sees it.
            transfer.tooLarge_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        return transfer.sink_({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    Sink sink_;
    std::int64_t bytesLeft_;
    bool tooLarge_ = false, announcedTooLarge_ = false;
};

std::function<bool()> stopWith(const std::stop_token& stop)
{
    // The copied token shares the state of its source, so the function may outlive the argument.
    return [stop] { return stop.stop_requested(); };
}

constexpr std::string_view fileScheme = "file://";
constexpr const char* diskFull = "the disk is full";

/// The file that a file address names, with its escapes undone and without its query.
Path fileOf(std::string_view url)
{
    // The caller must have checked that the address begins with the scheme.
    url.remove_prefix(fileScheme.size());
    // Cut before the escapes are undone, so that a `%3F` or `%23` stays part of the file's name.
    url = url.substr(0, url.find_first_of("?#"));
    // Only the host is dropped and its slash kept: `localhost/tmp/a` becomes `/tmp/a`. With any
    // other host the path lacks its leading slash and is refused below.
    if (url.starts_with("localhost/"))
        url.remove_prefix(std::string_view("localhost").size());
    std::string path;
    for (std::size_t at = 0; at < url.size(); ++at) {
        const auto hex = [&](std::size_t i) {
            return i < url.size() && std::isxdigit(static_cast<unsigned char>(url[i]));
        };
        // `/a%20b` becomes `/a b`, while a percent sign without two hex digits after it, as in
        // `/50%`, stays as it is.
        const bool escape = url[at] == '%' && hex(at + 1) && hex(at + 2);
        path += escape ? static_cast<char>(std::stoi(std::string(url.substr(at + 1, 2)), nullptr, 16)) : url[at];
        at += escape ? 2 : 0;
    }
    // `%00` can bring in a NUL, at which the system's calls would end the path and so open another
    // file than the one named.
    if (!path.starts_with('/') || path.find('\0') != path.npos)
        throw FileError(std::string(url), "is not a file on this machine");
    return path;
}

HttpReply readLocally(const std::string& url, const TransferLimits& limits)
{
    try {
        // One byte more than the limit is enough to tell that a file is too large: with a limit of
        // 100, a body of 101 is refused, however long the file is.
        std::string body = readFile(fileOf(url), static_cast<std::size_t>(limits.bytes) + 1);
        if (std::ssize(body) > limits.bytes)
            return {.error = fileTooLarge};
        return {.status = statusOk, .body = std::move(body)};
    } catch (const FileError& error) {
        return {.error = error.what()};
    }
}

HttpReply fetch(const std::string& url, const TransferLimits& limits, std::stop_token stop)
{
    Transfer transfer(url, limits.bytes);
    HttpReply reply;
    reply.error =
        transfer.run(limits.time, stopWith(stop), [&](std::string_view bytes) { return reply.body += bytes, true; });
    // Part of a body is never handed on: after an error the body is emptied and the status is 0.
    // An answer such as 404 is no error here and keeps its status and body.
    if (!reply.error.empty())
        reply.body = {};
    reply.status = reply.error.empty() ? transfer.status() : 0;
    return reply;
}

/// Tells of progress now and then, not for every piece.
class Progress {
public:
    // Only a reference is kept, so `report` must outlive this; in `download` it is `send`, which
    // lasts as long as the work.
    explicit Progress(const std::function<void(DownloadEvent)>& report) : report_(report) {}

    void began(std::int64_t estimated) { report_({DownloadEvent::Phase::began, 0, estimated}); }
    void received(std::int64_t transferred, std::int64_t estimated)
    {
        // Pieces that come within 30 ms of the last report are not told of; the counts are running
        // totals, so the next report makes up for them.
        if (Steady::now() - reported_ < progressInterval)
            return;
        reported_ = Steady::now();
        report_({DownloadEvent::Phase::progress, transferred, estimated});
    }
    void ended(bool whole, std::int64_t transferred, std::int64_t estimated, const std::string& lastingFault = "")
    {
        using enum DownloadEvent::Phase;
        report_({whole ? ended : failed, transferred, estimated, whole ? "" : lastingFault});
    }

private:
    const std::function<void(DownloadEvent)>& report_;
    Steady::time_point reported_;
};

void fetchToFile(const std::string& url, const Path& target, const TransferLimits& limits, std::stop_token stop,
                 Progress progress)
{
    Transfer transfer(url, limits.bytes);
    PendingFile file(target);
    std::int64_t received = 0;
    const std::string error = transfer.run(limits.time, stopWith(stop), [&](std::string_view bytes) {
        // The page that comes with a 404, say, is refused at its first piece, so none of it gets
        // into the file.
        if (transfer.status() != statusOk)
            return false;
        // Told at the first accepted piece, when the headers with the size are in; a transfer that
        // brings no body reports only its end.
        if (received == 0)
            progress.began(transfer.announcedSize());
        received += std::ssize(bytes);
        progress.received(received, transfer.announcedSize());
        return file.append(bytes);
    });
    // The order matters, as `commit` must not run for a broken transfer or another status. The
    // status is asked again because a reply without a body never reaches the check in the sink.
    const bool whole = error.empty() && transfer.status() == statusOk && file.commit();
    progress.ended(whole, received, transfer.announcedSize(),
                   file.outOfRoom()      ? diskFull
                   : transfer.tooLarge() ? replyTooLarge
                                         : "");
}

/// A copy by the same rules and limits as a download.
void copyToFile(const std::string& url, const Path& target, const TransferLimits& limits, std::stop_token stop,
                Progress progress)
{
    const auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(limits.time);
    // Declared outside the `try`, so that the report of a fault can still say how far the copy
    // came.
    std::int64_t copied = 0, size = 0;
    try {
        PlainFile source(fileOf(url));
        size = source.size();
        // Refused before the pending file is made and before `began` is told.
        if (size > limits.bytes)
            return progress.ended(false, 0, size, fileTooLarge);
        PendingFile file(target);
        progress.began(size);
        char block[1 << 16];
        while (const std::size_t count = source.read(block, sizeof block)) {
            // The size was stated when the file was opened; an endless file, or one that grows, ends at the limit.
            if ((copied += static_cast<std::int64_t>(count)) > limits.bytes)
                return progress.ended(false, copied, size, fileTooLarge);
            // The deadline and the stop are checked once for each block of up to 64 KiB, so a read
            // that has begun is not cut short.
            if (Steady::now() > deadline)
                return progress.ended(false, copied, size, "the copy took longer than allowed");
            if (stop.stop_requested())
                return progress.ended(false, copied, size);
            if (!file.append({block, count}))
                return progress.ended(false, copied, size, file.outOfRoom() ? diskFull : "cannot be written");
            progress.received(copied, size);
        }
        const bool whole = file.commit();
        progress.ended(whole, copied, size, file.outOfRoom() ? diskFull : "cannot be written");
    } catch (const FileError& error) {
        progress.ended(false, copied, size, error.what());
    }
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
    background_.run<HttpReply>(
        [url, limits](std::stop_token stop, const auto& send) {
            send(url.starts_with(fileScheme) ? readLocally(url, limits) : fetch(url, limits, std::move(stop)));
        },
        std::move(done));
}

void CurlHttp::download(const std::string& url, const std::string& name, const TransferLimits& limits,
                        std::function<void(const DownloadEvent&)> report)
{
    // Resolved on the calling thread, so that the work carries a plain path and no reference to
    // `files_`, which it may outlive.
    const Path target = files_.pathOf(document(name));
    background_.run<DownloadEvent>(
        [url, target, limits](std::stop_token stop, const auto& send) {
            (url.starts_with(fileScheme) ? copyToFile : fetchToFile)(url, target, limits, std::move(stop),
                                                                     Progress(send));
        },
        std::move(report));
}

bool CurlHttp::probe(const std::string& host, int port, Millis limit)
{
    const bool needsBrackets = host.find(':') != host.npos && !host.starts_with('[');
    Transfer transfer(fmt::format("http://{}:{}", needsBrackets ? "[" + host + "]" : host, port));
    // The transfer is done as soon as the connection stands, and no request is sent, so success
    // says only that the port accepts connections.
    transfer.set(CURLOPT_CONNECT_ONLY, 1L);
    transfer.set(CURLOPT_PROXY, "");
    return transfer.run(limit, ending_).empty();
}

} // namespace host
