/// Makes the bytes of a zip archive, honest or hostile.
#pragma once

#include "host/disk_files.h"
#include "support/scratch_folder.h"

#include <sys/stat.h>
#include <zip.h>

namespace support {

struct ZipEntry {
    std::string name, content = "paint";
    mode_t kind = S_IFREG;
};

inline std::string zipOf(const std::vector<ZipEntry>& entries)
{
    const ScratchFolder folder;
    zip_t* archive = zip_open((folder.path / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, kind] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index = zip_file_add(archive, name.c_str(), source, 0);
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (kind | 0644) << 16);
    }
    zip_close(archive);
    return host::readFile(folder.path / "zip");
}

} // namespace support
