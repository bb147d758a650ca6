/// Makes the bytes of a zip archive, honest or hostile.
#pragma once

#include "host/disk_files.h"
#include "support/scratch_folder.h"

#include <sys/stat.h>
#include <zip.h>

#include <tuple>

namespace support {

struct ZipEntry {
    std::string name, content = "paint";
    mode_t kind = S_IFREG;
    /// Flags the name as UTF-8, whatever its bytes.
    bool utf8 = false;
};

inline std::string zipOf(const std::vector<ZipEntry>& entries)
{
    const ScratchFolder folder;
    zip_t* archive = zip_open((folder.path / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, kind, utf8] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index = zip_file_add(archive, name.c_str(), source, 0);
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (kind | 0644) << 16);
    }
    zip_close(archive);
    std::string zip = host::readFile(folder.path / "zip");
    // libzip flags only what is UTF-8, so the flag is set in the headers themselves.
    for (const ZipEntry& entry : entries)
        for (const auto& [mark, flagsAt, nameAt] : {std::tuple{"PK\3\4", 6, 30}, std::tuple{"PK\1\2", 8, 46}})
            for (std::size_t at = 0; entry.utf8 && (at = zip.find(mark, at)) != zip.npos; ++at)
                if (zip.compare(at + nameAt, entry.name.size(), entry.name) == 0)
                    zip[at + flagsAt + 1] |= 0x08;
    return zip;
}

} // namespace support
