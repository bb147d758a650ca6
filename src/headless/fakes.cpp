/*
 * Stands in for files, sound, network, archives, dialogs and adverts, using memory and a few
 * folders on the disk. Replies from the network, the archives and the adverts go through the
 * shared `Mailbox` and reach the game when it delivers, not during the call. A pack takes two
 * steps: `FakeHttp` writes a token as the downloaded document, and `FakeArchives` checks that
 * token before it links the pack's files into the same `MemoryFiles`.
 */
#include "headless/fakes.h"

#include <fstream>
#include <utility>

namespace headless {
namespace {

namespace fs = std::filesystem;

// Gives at most `limit` bytes: a file of 10 with a limit of 4 yields its first 4. If fewer bytes
// arrive than the size promised, the read fails and throws.
std::string readDisk(const fs::path& path, const FilePath& file, std::size_t limit)
{
    std::error_code error;
    const std::size_t size = fs::file_size(path, error);
    if (error)
        throw FileError(file, error.message());
    std::string content(std::min(size, limit), '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw FileError(file, "cannot be read");
    return content;
}

std::string lastName(const std::string& url)
{
    // Whatever follows a question mark is dropped first, so "packs/north.zip?v=2" gives
    // "north.zip".
    return fs::path(url.substr(0, url.find('?'))).filename();
}

} // namespace

void Mailbox::deliver()
{
    // The queue is emptied before the first reply runs. A reply that posts another therefore adds
    // to a fresh queue, which waits for the next delivery, and the loop's own list does not change
    // under it.
    if (!held && !replies_.empty())
        for (const auto& reply : std::exchange(replies_, {}))
            reply();
}

bool MemoryFiles::exists(const FilePath& file) const
{
    if (file.folder == Folder::documents)
        return documents.contains(file.name);
    const auto other = replaced.find(file.name);
    // An entry in `replaced` wins over the disk, even one without content, which hides a baked
    // file.
    return other == replaced.end() ? fs::is_regular_file(resources_ / file.name) : other->second.has_value();
}

std::string MemoryFiles::read(const FilePath& file, std::size_t limit) const
{
    if (!exists(file))
        throw FileError(file, "No such file or directory");
    if (file.folder == Folder::resources) {
        const auto other = replaced.find(file.name);
        // The entry has content here, because `exists` has already turned down one without.
        return other == replaced.end() ? readDisk(resources_ / file.name, file, limit)
                                       : other->second->substr(0, limit);
    }
    const auto& content = documents.at(file.name);
    const auto* text = std::get_if<std::string>(&content);
    return text ? text->substr(0, limit) : readDisk(std::get<fs::path>(content), file, limit);
}

bool MemoryFiles::write(const std::string& name, std::string_view content)
{
    // On a full disk the old content stays as it was.
    if (!diskFull)
        documents[name] = std::string(content);
    return !diskFull;
}

bool MemoryFiles::rename(const std::string& from, const std::string& to)
{
    // A missing source changes nothing and gives false. An existing target is overwritten.
    auto entry = documents.extract(from);
    if (entry)
        documents[to] = std::move(entry.mapped());
    return !entry.empty();
}

int FakeConsole::count(std::string_view text) const
{
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int FakeAudio::count(std::string_view name) const
{
    return std::ranges::count(played, name);
}

std::optional<Audio::Sound> FakeAudio::load(const std::string& resource, bool)
{
    // A sound's number is its place in `loaded_`, so loading the same file twice gives two
    // numbers.
    loaded_.push_back(fs::path(resource).stem());
    return std::ssize(loaded_) - 1;
}

Audio::Channel FakeAudio::play(Sound sound, bool looped)
{
    // The channel is the number of plays before this one, so the third play gets 2. Later loops
    // thus have higher channels, and `music` reports the latest by taking the last key.
    const Channel channel = std::ssize(played);
    played.push_back(loaded_.at(sound));
    if (looped)
        looping_[channel] = played.back();
    return channel;
}

HttpReply FakeHttp::answer(const std::string& url)
{
    const std::string name = lastName(url);
    // Recorded before the checks, so requests made offline count too. After that, an answer set in
    // `replies` goes before the usual pack token or table.
    requests.push_back(name);
    if (!online)
        return {.error = "no connection"};
    if (const auto other = replies.find(name); other != replies.end())
        return other->second;
    if (name.ends_with(".zip"))
        return {.status = 200, .body = FakeArchives::token(name)};
    if (!files_.exists("data/" + name))
        return {.status = 404};
    return {.status = 200, .body = files_.read("data/" + name)};
}

void FakeHttp::get(const std::string& url, const TransferLimits& limits, std::function<void(const HttpReply&)> done)
{
    lastLimits = limits;
    // The answer is settled at the time of the request. Changing `online` or `replies` before the
    // delivery does not alter it.
    mailbox_.post([reply = answer(url), done = std::move(done)] { done(reply); });
}

void FakeHttp::download(const std::string& url, const std::string& name, const TransferLimits& limits,
                        std::function<void(const DownloadEvent&)> report)
{
    lastLimits = limits;
    // The request is recorded but nothing is posted, so the caller gets no report at all, not even
    // a failure.
    if (stalled.contains(lastName(url)))
        return void(requests.push_back(lastName(url)));
    mailbox_.post([this, name, reply = answer(url), report = std::move(report)] {
        using enum DownloadEvent::Phase;
        const std::int64_t size = std::ssize(reply.body);
        if (!reply.error.empty() || reply.status != 200)
            return report({failed});
        // A body of 9 bytes reports 0, 4 and then 9. The file is written before the last report,
        // so a listener told `ended` can already read it. A failed request gives the single report
        // `failed`.
        report({began, 0, size});
        report({progress, size / 2, size});
        const bool written = files_.write(name, reply.body);
        report({written ? ended : failed, size, size, written ? "" : "the disk is full"});
    });
}

bool FakeHttp::probe(const std::string& host, int port, Millis)
{
    probes.push_back(host + ":" + std::to_string(port));
    return online;
}

// Documents are named by their path within the pack's folder and point to the file on the disk
// instead of copying it. A pack without a folder installs nothing, as the error code makes the
// loop end at once.
void FakeArchives::install(const std::string& name, const std::function<bool(const std::string&)>& takes)
{
    const fs::path folder = packs_ / fs::path(name).stem();
    std::error_code noSuchPack;
    for (const auto& entry : fs::recursive_directory_iterator(folder, noSuchPack))
        if (const std::string file = entry.path().lexically_relative(folder); entry.is_regular_file() && takes(file))
            files_.documents[file] = entry.path();
}

void FakeArchives::unpack(const std::string& name, const Limits& limits, std::function<void(const std::string&)> done)
{
    mailbox_.post([this, name, takes = limits.takes, done = std::move(done)] {
        // Checked at delivery, not at the call. `exists` must come before `read`, which throws for
        // a missing file. An empty text passed to `done` means success.
        if (files_.diskFull || !files_.exists(document(name)) || files_.read(document(name)) != token(name))
            return done(name + " cannot be unpacked");
        install(name, takes);
        done("");
    });
}

void FakeDialogs::answer(int button)
{
    // Copied and removed before the callback runs, since that may raise a new alert or answer the
    // next one. With no alert open, `at` throws.
    const Alert oldest = alerts.at(0);
    alerts.pop_front();
    if (oldest.chosen)
        oldest.chosen(button);
}

void FakeAdNetwork::send(AdEvent::Phase phase)
{
    mailbox_.post([this, phase] {
        // The listener is looked up at delivery, so an event sent before `init` still arrives if
        // one is set by then.
        if (listener_)
            listener_({phase});
    });
}

void FakeAdNetwork::init(const std::string&, std::function<void(const AdEvent&)> listener)
{
    listener_ = std::move(listener);
    send(AdEvent::Phase::init);
}

void FakeAdNetwork::load(const std::string&)
{
    // With no stock there is no event at all, not a failure.
    if (stocked)
        send(AdEvent::Phase::loaded);
}

void FakeAdNetwork::show(const std::string& zone)
{
    // Counted even when the video is held back. Otherwise the three events are posted in order,
    // the last one, for the next video, only while stocked.
    ++requests;
    if (!playsAtOnce)
        return;
    send(AdEvent::Phase::shown);
    send(AdEvent::Phase::completed);
    load(zone);
}

} // namespace headless
