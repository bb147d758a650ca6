/// Unpacks zips through libzip, off the game's thread. Nothing of an archive that is refused or damaged gets in place.
#pragma once

#include "host/background.h"
#include "host/disk_files.h"

namespace host {

class ZipArchives : public stage::Archives {
public:
    ZipArchives(Background& background, const DiskFiles& files) : background_(background), files_(files) {}

    void unpack(const std::string& name, const Limits& limits,
                std::function<void(const std::string& error)> done) override;

private:
    Background& background_;
    const DiskFiles& files_;
};

} // namespace host
