/// The outside world for a game without a window: each fake records what it was asked, and answers when told to.
#pragma once

#include "stage/platform.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <variant>

namespace headless {

using namespace stage;

/// Replies that are on their way to the game.
class Mailbox {
public:
    /// While set, nothing arrives.
    bool held = false;

    void post(std::function<void()> reply) { replies_.push_back(std::move(reply)); }
    /// Delivers what was posted before the call.
    void deliver();

private:
    std::deque<std::function<void()>> replies_;
};

/// Resources come from the build folder; documents live in memory.
class MemoryFiles : public Files {
public:
    /// A document is its text, or stands for a file on the disk.
    using Documents = std::map<std::string, std::variant<std::string, std::filesystem::path>>;

    explicit MemoryFiles(std::filesystem::path resources) : resources_(std::move(resources)) {}

    Documents documents;
    /// Resources with other content than the baked one; without content, missing.
    std::map<std::string, std::optional<std::string>> replaced;
    bool diskFull = false;
    /// What a disk's folder takes, less what a write adds while it is under way.
    std::size_t nameLimit = 237;

    bool exists(const FilePath& file) const override;
    std::string read(const FilePath& file, std::size_t limit = SIZE_MAX) const override;
    bool write(const std::string& name, std::string_view content) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override { return documents.erase(name) > 0; }
    std::size_t longestName() const override { return nameLimit; }

private:
    std::filesystem::path resources_;
};

struct FakeClock : Clock {
    Millis sinceEpoch = std::chrono::seconds(1'800'000'000);

    std::int64_t wallSeconds() const override { return std::chrono::floor<std::chrono::seconds>(sinceEpoch).count(); }
};

struct FakeConsole : Console {
    std::vector<std::string> lines;

    void print(std::string_view line) override { lines.emplace_back(line); }
    /// How many lines contain the text.
    int count(std::string_view text) const;
};

/// Sounds are recorded by the file's name without folder and ending.
class FakeAudio : public Audio {
public:
    std::vector<std::string> played;
    int releases = 0;

    int count(std::string_view name) const;
    /// What is looping, or the empty text.
    std::string music() const { return looping_.empty() ? "" : looping_.rbegin()->second; }

    std::optional<Sound> load(const std::string& resource, bool stream) override;
    Channel play(Sound sound, bool looped) override;
    void stop(Channel channel) override { looping_.erase(channel); }
    void release() override { ++releases; }

private:
    std::vector<std::string> loaded_;
    std::map<Channel, std::string> looping_;
};

/// Serves each address by its last name: a table from the "data" resources, a pack as a token that `FakeArchives`
/// understands.
class FakeHttp : public Http {
public:
    FakeHttp(Mailbox& mailbox, MemoryFiles& files) : mailbox_(mailbox), files_(files) {}

    /// While false, every probe, request and download fails.
    bool online = true;
    /// Other answers than the usual ones, by name.
    std::map<std::string, HttpReply> replies;
    std::vector<std::string> requests;
    std::vector<std::string> probes;

    /// Downloads of these names never end, as from a host that has stopped sending.
    std::set<std::string> stalled;
    /// What the last request or download was allowed.
    TransferLimits lastLimits;

    void get(const std::string& url, const TransferLimits& limits, std::function<void(const HttpReply&)> done) override;
    void download(const std::string& url, const std::string& name, const TransferLimits& limits,
                  std::function<void(const DownloadEvent&)> report) override;
    bool probe(const std::string& host, int port, Millis limit) override;

private:
    HttpReply answer(const std::string& url);

    Mailbox& mailbox_;
    MemoryFiles& files_;
};

/// Unpacks a pack's token by linking the baked files of that pack into the documents, which costs next to nothing.
class FakeArchives : public Archives {
public:
    FakeArchives(Mailbox& mailbox, MemoryFiles& files, std::filesystem::path packs)
        : mailbox_(mailbox), files_(files), packs_(std::move(packs))
    {
    }

    static std::string token(const std::string& name) { return "the pack " + name; }
    /// Puts a pack's files in place at once, those that `takes` accepts.
    void install(
        const std::string& name,
        const std::function<bool(const std::string&)>& takes = [](const std::string&) { return true; });

    void unpack(const std::string& name, const Limits& limits, std::function<void(const std::string&)> done) override;

private:
    Mailbox& mailbox_;
    MemoryFiles& files_;
    std::filesystem::path packs_;
};

struct FakeDialogs : Dialogs {
    struct Alert {
        std::string title, text;
        std::vector<std::string> buttons;
        std::function<void(int)> chosen;
    };

    /// Those not yet answered, the oldest first.
    std::deque<Alert> alerts;
    std::vector<std::string> openedUrls;

    /// Presses a button of the oldest alert.
    void answer(int button);

    void alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
               std::function<void(int)> chosen) override
    {
        alerts.push_back({title, text, buttons, std::move(chosen)});
    }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
};

class FakeAdNetwork : public AdNetwork {
public:
    explicit FakeAdNetwork(Mailbox& mailbox) : mailbox_(mailbox) {}

    /// While false, no video gets loaded.
    bool stocked = true;
    /// While false, a video that was asked for is not shown until `send` says so.
    bool playsAtOnce = true;
    int requests = 0;

    void send(AdEvent::Phase phase);

    void init(const std::string& appKey, std::function<void(const AdEvent&)> listener) override;
    void load(const std::string& zone) override;
    void check(const std::string& zone) override { load(zone); }
    void show(const std::string& zone) override;

private:
    Mailbox& mailbox_;
    std::function<void(const AdEvent&)> listener_;
};

struct FakeBanners : BannerNetwork {
    std::optional<Vec> shownAt;

    void init(const std::string&, std::function<void(const std::string&)>) override {}
    void show(Vec position) override { shownAt = position; }
    void hide() override { shownAt.reset(); }
};

struct FakeAnalytics : Analytics {
    /// Each as "category/action/label".
    std::vector<std::string> events;

    void init(bool, const std::string&, const std::string&) override {}
    void event(const std::string& category, const std::string& action, const std::string& label) override
    {
        events.push_back(category + "/" + action + "/" + label);
    }
};

} // namespace headless
