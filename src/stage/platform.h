/// Everything outside the game, as interfaces. Callbacks come on the game's thread, between frames, and never from
/// inside the call that asked for them.
#pragma once

#include "stage/console_text.h"
#include "stage/geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace stage {

enum class Folder { resources, documents };

/// A bare name means a file in the resource folder.
struct FilePath {
    FilePath(std::string name, Folder folder = Folder::resources) : name(std::move(name)), folder(folder) {}
    FilePath(const char* name) : name(name) {}

    std::string name;
    Folder folder = Folder::resources;
};

inline FilePath document(std::string name)
{
    return {std::move(name), Folder::documents};
}

/// A file is missing, unreadable or damaged. The text names it, fit for the console and short enough that a line
/// which quotes it keeps the reason.
struct FileError : std::runtime_error {
    FileError(const FilePath& file, const std::string& reason)
        : std::runtime_error(printableName(file.name) + ": " + reason)
    {
    }
};

class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const FilePath& file) const = 0;
    /// At most the first `limit` bytes. Throws `FileError`, also at once for anything but a plain file, such as a pipe.
    /// Several threads may read at once.
    virtual std::string read(const FilePath& file, std::size_t limit = SIZE_MAX) const = 0;

    /// These work in the documents folder and say whether they succeeded. A write replaces the file as a whole or
    /// not at all.
    virtual bool write(const std::string& name, std::string_view content) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& name) = 0;
    /// The longest name, in bytes, that `write` and `rename` can give a file of the documents folder.
    virtual std::size_t longestName() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970, by a clock that the player can set.
    virtual std::int64_t wallSeconds() const = 0;
};

/// A line that quotes text from outside passes it through `printable` first.
class Console {
public:
    virtual ~Console() = default;

    virtual void print(std::string_view line) = 0;
};

class Audio {
public:
    using Sound = int;
    using Channel = int;

    virtual ~Audio() = default;

    /// Nothing when there is no such file. A looped stream is the music: starting another fades it across to that one.
    /// A stream played once plays to its end beside the music.
    virtual std::optional<Sound> load(const std::string& resource, bool stream) = 0;
    virtual Channel play(Sound sound, bool looped) = 0;
    /// Does nothing when that sound has ended.
    virtual void stop(Channel channel) = 0;
    /// Gives back the decoded samples of the sounds that are not playing; they decode again when next played.
    virtual void release() = 0;
};

struct HttpReply {
    /// Empty when the whole reply arrived, whatever its status.
    std::string error;
    /// 200 for a file address that could be read.
    int status = 0;
    std::string body;
};

struct DownloadEvent {
    enum class Phase { began, progress, ended, failed };

    Phase phase = Phase::began;
    std::int64_t transferred = 0;
    /// Not above 0 when unknown.
    std::int64_t estimated = 0;
    /// Why a download failed, when no other try would mend it: the disk is full, the file address names no plain file
    /// that can be read, or the reply is larger than allowed. Empty when it may be the network's fault.
    std::string lastingFault;
};

/// What one transfer may take. A reply that takes longer in all, or that brings or announces more bytes, fails.
struct TransferLimits {
    Millis time{};
    std::int64_t bytes = 0;
};

/// Speaks http, https and file addresses. A file address ignores its query, and is read only when it names a plain
/// file, as documents are.
class Http {
public:
    virtual ~Http() = default;

    virtual void get(const std::string& url, const TransferLimits& limits,
                     std::function<void(const HttpReply&)> done) = 0;
    /// The documents file `name` appears only when the download is complete. An error status, a short body or a limit
    /// end it as failed, and leave no file.
    virtual void download(const std::string& url, const std::string& name, const TransferLimits& limits,
                          std::function<void(const DownloadEvent&)> report) = 0;
    /// Waits for a TCP connection, and closes it again.
    virtual bool probe(const std::string& host, int port, Millis limit) = 0;
};

class Archives {
public:
    /// Only files within `folder` whose names `takes` accepts are unpacked, and the rest is skipped wherever it lies.
    /// An archive is refused whole when one of its names climbs with ".." or starts at the root, when it holds a link
    /// or anything else but files and folders, more than `maxEntries` entries (as its end record states them, before
    /// its directory is read), a file larger than `maxFileBytes`, or more than `maxBytes` on the disk in all (each file
    /// counted by the blocks it fills). `takes` is asked of every file, with the name made plain, on another thread,
    /// and may outlive the game, so it holds only data.
    struct Limits {
        std::string folder;
        std::int64_t maxBytes = 0;
        std::int64_t maxEntries = 0;
        std::int64_t maxFileBytes = INT64_MAX;
        std::function<bool(const std::string& name)> takes = [](const std::string&) { return true; };
    };

    virtual ~Archives() = default;

    /// Unpacks a zip in the documents folder into that folder. The error text is empty on success. An unpack that is
    /// still going when the game ends stops at once and leaves nothing.
    virtual void unpack(const std::string& name, const Limits& limits,
                        std::function<void(const std::string& error)> done) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// `chosen` gets the button's position from 0, or -1 when the alert was dismissed.
    virtual void alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                       std::function<void(int button)> chosen = {}) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

struct AdEvent {
    enum class Phase { init, loaded, shown, completed, error };

    Phase phase = Phase::init;
    std::string response;
};

/// A network of full-screen videos.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void init(const std::string& appKey, std::function<void(const AdEvent&)> listener) = 0;
    virtual void load(const std::string& zone) = 0;
    /// Reports "loaded" when a video is ready.
    virtual void check(const std::string& zone) = 0;
    virtual void show(const std::string& zone) = 0;
};

class BannerNetwork {
public:
    virtual ~BannerNetwork() = default;

    virtual void init(const std::string& unitId, std::function<void(const std::string& response)> listener) = 0;
    /// The banner is kept on the screen, so a large y means the bottom.
    virtual void show(Vec position) = 0;
    virtual void hide() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void init(bool live, const std::string& trackingId, const std::string& appVersion) = 0;
    virtual void event(const std::string& category, const std::string& action, const std::string& label) = 0;
};

/// What a host hands the game beside the stage.
struct Platform {
    Files& files;
    Clock& clock;
    Console& console;
    Audio& audio;
    Http& http;
    Archives& archives;
    Dialogs& dialogs;
    AdNetwork& videos;
    AdNetwork& secondVideos;
    BannerNetwork& banners;
    Analytics& analytics;
    std::string deviceModel;
    /// The file address of the packs and tables that came with the game, ending in a slash.
    std::string localHostUrl;
};

} // namespace stage
