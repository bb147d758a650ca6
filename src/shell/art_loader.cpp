#include "shell/art_loader.h"

#include "shell/shell.h"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr int retriesPerPack = 2;
/// The probe holds the game's only thread.
constexpr Millis probeLimit = 3s;
/// A few times the largest pack that we make, on the disk and in entries.
constexpr Archives::Limits packLimits{.folder = "houses/", .maxBytes = std::int64_t{256} << 20, .maxEntries = 1000};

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
            shell_.print("Network error - download failed: " + part());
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

    void unpack()
    {
        if (recorded())
            return unpackEnded();
        shell_.print(part());
        shell_.platform.archives.unpack(part(), packLimits,
                                        shell_.mainGroup.guarded([self = shared_from_this()](const std::string& error) {
                                            self->onUnpacked(error);
                                        }));
    }

    void onUnpacked(const std::string& error)
    {
        if (error.empty()) {
            shell_.data_obj.loader.filesLoaded.insert(part());
            shell_.saveLoaderData();
        } else {
            shell_.print("ZIP Error! " + printable(error));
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
    const auto whole = [&](HouseId house) {
        if (pack == miniaturesPack)
            return shell.stage.pictures().available(house.miniature());
        return pack != packOf(house.loc) || hasPictures(shell, house);
    };
    auto& recorded = shell.data_obj.loader.filesLoaded;
    if (recorded.contains(pack) && !std::ranges::all_of(allHouses(), whole)) {
        recorded.erase(pack);
        shell.saveLoaderData();
    }
}

} // namespace shell
