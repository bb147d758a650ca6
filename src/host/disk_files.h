/// The resource and documents folders on the disk.
#pragma once

#include "stage/platform.h"

#include <filesystem>
#include <utility>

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
    /// A failure came for want of room on the disk.
    bool outOfRoom() const { return outOfRoom_; }

private:
    bool failed();

    Path target_;
    std::string draft_;
    int descriptor_;
    bool sound_, outOfRoom_ = false;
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
    std::size_t longestName() const override;

private:
    Path resources_, documents_;
};

/// A plain file, open for reading. Anything else, such as a pipe or a device, throws `FileError`, and opening it never
/// waits for a writer, so that nothing in a file's place can hold the game up.
class PlainFile {
public:
    explicit PlainFile(const Path& file);

    /// As it was when opened.
    std::int64_t size() const { return size_; }
    /// Up to `room` bytes; none at the end. Throws `FileError`.
    std::size_t read(char* into, std::size_t room);
    /// Hands the descriptor to one who closes it.
    int release() { return std::exchange(descriptor_.number, -1); }

private:
    struct Descriptor {
        explicit Descriptor(int number) : number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        int number;
    };

    stage::FileError lastError() const;

    Path path_;
    Descriptor descriptor_;
    std::int64_t size_ = 0;
};

/// At most the first `limit` bytes of a plain file (see `PlainFile`).
std::string readFile(const Path& file, std::size_t limit = SIZE_MAX);
/// The whole file, which throws `FileError` when it is larger than the ceiling.
std::string readSmallFile(const Path& file, std::size_t ceiling);

} // namespace host
