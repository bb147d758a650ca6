/// Requests and downloads through libcurl, each on a thread of its own.
#pragma once

#include "host/background.h"
#include "host/disk_files.h"

namespace host {

/// The file address of a folder, ending in a slash.
std::string folderUrl(const Path& folder);

class CurlHttp : public stage::Http {
public:
    /// `ending` tells that the game is to end, which a probe, on the game's thread, does not wait for.
    CurlHttp(
        Background& background, const DiskFiles& files, std::function<bool()> ending = [] { return false; })
        : background_(background), files_(files), ending_(std::move(ending))
    {
    }

    void get(const std::string& url, const stage::TransferLimits& limits,
             std::function<void(const stage::HttpReply&)> done) override;
    void download(const std::string& url, const std::string& name, const stage::TransferLimits& limits,
                  std::function<void(const stage::DownloadEvent&)> report) override;
    /// The limit includes looking up the name.
    bool probe(const std::string& host, int port, stage::Millis limit) override;

private:
    Background& background_;
    const DiskFiles& files_;
    std::function<bool()> ending_;
};

} // namespace host
