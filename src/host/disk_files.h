/// The resource and documents folders on the disk.
#pragma once

#include "stage/platform.h"

#include <filesystem>

namespace host {

using Path = std::filesystem::path;

/// Ends the name of whatever is still being written. What a crash leaves of it is swept away at the next start.
inline constexpr std::string_view unfinishedEnding = ".unfinished";

/// A file that takes its name only once it is whole and on the disk. Unless committed, it leaves no trace.
class PendingFile {
public:
    explicit PendingFile(Path target);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    /// After one failure, everything fails.
    bool append(std::string_view bytes);
    bool commit();

private:
    Path target_;
    std::string draft_;
    int descriptor_;
    bool sound_;
};

/// Replaces `to`, and waits until the disk knows.
bool renameDurably(const Path& from, const Path& to);

class DiskFiles : public stage::Files {
public:
    /// Makes the documents folder when it is missing; throws when it can't.
    DiskFiles(Path resources, Path documents);

    Path pathOf(const stage::FilePath& file) const;

    bool exists(const stage::FilePath& file) const override;
    std::string read(const stage::FilePath& file, std::size_t limit = SIZE_MAX) const override;
    bool write(const std::string& name, std::string_view content) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;

private:
    Path resources_, documents_;
};

/// At most the first `limit` bytes of a plain file; anything else, such as a pipe or a device, throws `FileError`.
/// Never waits for a writer.
std::string readFile(const Path& file, std::size_t limit = SIZE_MAX);
/// The whole file, which throws `FileError` when it is larger than the ceiling.
std::string readSmallFile(const Path& file, std::size_t ceiling);

} // namespace host
