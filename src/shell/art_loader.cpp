#include "shell/art_loader.h"

#include "shell/shell.h"

#include <fmt/core.h>

#include <atomic>

namespace shell {
namespace {

constexpr int retriesPerPack = 2;
/// The probe holds the game's only thread.
constexpr Millis probeLimit = 3s;
/// A few times what the largest pack and the largest picture that we make take on the disk, so that what a pack
/// leaves stays near what ours do.
constexpr std::int64_t packBytes = std::int64_t{64} << 20, pictureBytes = std::int64_t{4} << 20;
constexpr int packEntries = 1000;

/// The pictures that the game reads from the pack's place in the documents folder.
std::set<std::string> picturesOf(const std::string& pack)
{
    std::set<std::string> pictures;
    const auto add = [&](const FilePath& picture) {
        if (picture.folder == Folder::documents)
            pictures.insert(picture.name);
    };
    for (const HouseId house : allHouses()) {
        if (pack == miniaturesPack)
            add(house.miniature());
        else if (pack == packOf(house.loc))
            for (const char* name : {"house.png", "setka.png", "aparts.png"})
                add(house.picture(name));
    }
    return pictures;
}

/// What an unpack took and what it skipped, counted on the unpacking thread.
struct Tally {
    std::atomic<int> taken = 0, skipped = 0;
};

/// Unpacks the pack's own pictures, and counts the other files, which no house would use.
Archives::Limits packLimits(const std::string& pack, const std::shared_ptr<Tally>& tally)
{
    return {.folder = "houses/",
            .maxBytes = packBytes,
            .maxEntries = packEntries,
            .maxFileBytes = pictureBytes,
            .takes = [pictures = picturesOf(pack), tally](const std::string& name) {
                const bool used = pictures.contains(name);
                ++(used ? tally->taken : tally->skipped);
                return used;
            }};
}

bool connected(Shell& shell)
{
    const auto contentHost = endpointOf(shell.settings.content_url);
    if (!contentHost)
        return true;
    const Endpoint probe = shell.settings.probe.value_or(*contentHost);
    return shell.platform.http.probe(probe.host, probe.port, probeLimit);
}

/// One call of the loader. The replies that it waits for keep it alive.
class Loading : public std::enable_shared_from_this<Loading> {
public:
    Loading(Shell& shell, std::vector<std::string> parts, std::function<void(const LoaderEvent&)> report)
        : shell_(shell), parts_(std::move(parts)), report_(std::move(report))
    {
    }

    void download(int retries = retriesPerPack)
    {
        if (recorded() || shell_.documents.isFile(part()))
            return downloadEnded();
        const std::string url = shell_.settings.content_url + part();
        shell_.print(printable(url));
        shell_.platform.http.download(url, part(), shell_.settings.packTransfer,
                                      shell_.mainGroup.guarded([self = shared_from_this(), retries](const auto& event) {
                                          self->onDownload(event, retries);
                                      }));
    }

private:
    const std::string& part() const { return parts_[current_]; }
    bool atLast() const { return current_ + 1 == parts_.size(); }
    bool recorded() const { return shell_.data_obj.loader.filesLoaded.contains(part()); }
    double fraction(double beyondCurrent) const { return (current_ + beyondCurrent) / parts_.size(); }

    void onDownload(const DownloadEvent& event, int retries)
    {
        switch (event.phase) {
        case DownloadEvent::Phase::began:
            shell_.print(event.estimated > 0 ? fmt::format("Download starting, estimated size: {}", event.estimated)
                                             : "Download starting, size unknown");
            break;
        case DownloadEvent::Phase::progress:
            if (event.estimated > 0)
                report_({.progress = fraction(static_cast<double>(event.transferred) / event.estimated)});
            break;
        case DownloadEvent::Phase::ended:
            shell_.print("Download ended: " + part());
            downloadEnded();
            break;
        case DownloadEvent::Phase::failed:
            // Another try would only fail the same way, and might fill the disk again.
            if (!event.lastingFault.empty()) {
                shell_.print(fmt::format("Download of {} failed: {}", part(), printable(event.lastingFault)));
                retries = 0;
            } else {
                shell_.print("Network error - download failed: " + part());
            }
            retries > 0 ? download(retries - 1) : downloadEnded();
            break;
        }
    }

    void downloadEnded()
    {
        if (atLast()) {
            current_ = 0;
            return unpack();
        }
        report_({.progress = fraction(1), .text = part(), .subText = "Loading " + parts_[current_ + 1] + " ..."});
        ++current_;
        download();
    }

    /// A pack that did not arrive has nothing to unpack; its download has told why.
    void unpack()
    {
        if (recorded() || !shell_.documents.isFile(part()))
            return unpackEnded();
        shell_.print(part());
        const auto tally = std::make_shared<Tally>();
        shell_.platform.archives.unpack(
            part(), packLimits(part(), tally),
            shell_.mainGroup.guarded(
                [self = shared_from_this(), tally](const std::string& error) { self->onUnpacked(error, *tally); }));
    }

    /// A pack that brings none of its pictures is not recorded, so that the next call fetches it again.
    void onUnpacked(const std::string& error, const Tally& tally)
    {
        if (!error.empty()) {
            shell_.print("ZIP Error! " + printable(error));
        } else if (tally.taken == 0) {
            shell_.print(fmt::format("{} holds none of the pictures that it should", part()));
        } else {
            if (tally.skipped > 0)
                shell_.print(fmt::format("Skipped {} {} of {} that no house uses", tally.skipped.load(),
                                         tally.skipped == 1 ? "file" : "files", part()));
            shell_.data_obj.loader.filesLoaded.insert(part());
            shell_.saveLoaderData();
        }
        unpackEnded();
    }

    /// The zip goes either way: one that failed must be fetched anew.
    void unpackEnded()
    {
        shell_.platform.files.remove(part());
        if (atLast()) {
            report_({.progress = 1, .text = part(), .subText = "Uncompressing ..."});
            return report_({.completed = true});
        }
        report_({.progress = fraction(2),
                 .text = part(),
                 .subText = "Uncompressing " + parts_[current_ + 1] + " ...",
                 .isUncompression = true});
        ++current_;
        unpack();
    }

    Shell& shell_;
    std::vector<std::string> parts_;
    std::function<void(const LoaderEvent&)> report_;
    std::size_t current_ = 0;
};

} // namespace

void ArtLoader(Shell& shell, std::vector<std::string> parts, std::function<void(const LoaderEvent&)> callback)
{
    if (!connected(shell))
        callback({.noConnection = true});
    else if (parts.empty())
        callback({.completed = true});
    else
        std::make_shared<Loading>(shell, std::move(parts), std::move(callback))->download();
}

std::string packOf(Location location)
{
    return fmt::format("part{}.zip", static_cast<int>(location) + 2);
}

bool hasPictures(Shell& shell, HouseId house)
{
    return std::ranges::all_of(std::array{"house.png", "setka.png", "aparts.png"},
                               [&](const char* name) { return shell.stage.pictures().available(house.picture(name)); });
}

void forgetIfIncomplete(Shell& shell, const std::string& pack)
{
    const auto there = [&](const std::string& picture) { return shell.stage.pictures().available(document(picture)); };
    auto& recorded = shell.data_obj.loader.filesLoaded;
    if (recorded.contains(pack) && !std::ranges::all_of(picturesOf(pack), there)) {
        recorded.erase(pack);
        shell.saveLoaderData();
    }
}

} // namespace shell
