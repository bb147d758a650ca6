/*
 * Replaces files so that their old content stays until the new is complete, and reads plain files
 * in blocks. A write fills a draft beside its target, syncs it, and then renames it over the
 * target; drafts left behind go when the next `DiskFiles` opens the folder. Reads may come from
 * either folder, while writes, renames and removals touch only the documents. A failed read throws
 * `FileError`, and a failed write returns false.
 */
#include "host/disk_files.h"

#include <climits>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

using namespace stage;

namespace {

/// What a file is called while it is being written: its name, a dot, six random letters and the ending.
constexpr std::string_view draftMark = ".XXXXXX";

} // namespace

// The members initialise in the order they are declared, which this needs: `mkostemps` writes its
// random letters into `draft_` and keeps the ending whose length it is given. A target "save"
// might get the draft "save.a1B2c3.unfinished". It lies in the target's folder, so the rename
// never crosses file systems.
PendingFile::PendingFile(Path target)
    : target_(std::move(target)),
      draft_(fmt::format("{}{}{}", target_.string(), draftMark, unfinishedEnding)),
      descriptor_(mkostemps(draft_.data(), unfinishedEnding.size(), O_CLOEXEC)),
      sound_(descriptor_ >= 0)
{
    if (!sound_)
        failed();
}

PendingFile::~PendingFile()
{
    // After a commit the draft's name is gone, so the unlink finds nothing to delete.
    if (descriptor_ >= 0) {
        close(descriptor_);
        unlink(draft_.c_str());
    }
}

bool PendingFile::append(std::string_view bytes)
{
    // A write may take fewer bytes than it was given, so the rest goes round again; an interrupted
    // one is repeated unchanged.
    while (sound_ && !bytes.empty()) {
        if (const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size()); written > 0)
            bytes.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            sound_ = failed();
    }
    return sound_;
}

// The sync must come before the rename, or a crash could leave the target's name on content that
// never reached the disk.
bool PendingFile::commit()
{
    // A disk that fills may say so only when the file is synced.
    return sound_ && (fsync(descriptor_) == 0 || failed()) && renameDurably(draft_, target_);
}

// Reads `errno`, so it must follow the failing call directly. It returns false so that callers can
// use it as their own result.
bool PendingFile::failed()
{
    outOfRoom_ = errno == ENOSPC || errno == EDQUOT;
    return false;
}

bool renameDurably(const Path& from, const Path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // Some file systems can't sync a folder; the file has its name all the same.
    if (const int folder = open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

PlainFile::PlainFile(const Path& file)
    : path_(file), descriptor_{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)}
{
    struct stat status {};
    // If this throws, `descriptor_` is already built, so its destructor still closes the file.
    if (descriptor_.number < 0 || fstat(descriptor_.number, &status) != 0)
        throw lastError();
    if (!S_ISREG(status.st_mode))
        throw FileError(path_.string(), "is not a plain file");
    size_ = status.st_size;
}

PlainFile::Descriptor::~Descriptor()
{
    if (number >= 0)
        close(number);
}

std::size_t PlainFile::read(char* into, std::size_t room)
{
    for (;;) {
        if (const ssize_t count = ::read(descriptor_.number, into, room); count >= 0)
            return count;
        if (errno != EINTR)
            throw lastError();
    }
}

FileError PlainFile::lastError() const
{
    return {path_.string(), std::generic_category().message(errno)};
}

std::string readFile(const Path& file, std::size_t limit)
{
    PlainFile opened(file);
    std::string content;
    char block[1 << 16];
    while (content.size() < limit) {
        // Never asks past the limit: with 100000, a full first block of 65536 leaves 34464 to ask
        // for.
        const std::size_t count = opened.read(block, std::min(sizeof block, limit - content.size()));
        if (count == 0)
            break;
        content.append(block, count);
    }
    return content;
}

std::string readSmallFile(const Path& file, std::size_t ceiling)
{
    // The extra byte tells a file of exactly the ceiling from a larger one, without reading the
    // rest.
    std::string content = readFile(file, ceiling + 1);
    if (content.size() > ceiling)
        throw FileError(file.string(), fmt::format("is larger than {} bytes", ceiling));
    return content;
}

DiskFiles::DiskFiles(Path resources, Path documents) : resources_(std::move(resources)), documents_(absolute(documents))
{
    std::error_code error;
    create_directories(documents_, error);
    if (error)
        throw FileError(documents_.string(), "cannot keep the saved game there: " + error.message());
    // Must run before any draft is begun here, as it would delete that too.
    for (const auto& entry : std::filesystem::directory_iterator(documents_, error))
        if (entry.path().extension() == unfinishedEnding)
            remove_all(entry.path(), error);
}

Path DiskFiles::pathOf(const FilePath& file) const
{
    return (file.folder == Folder::resources ? resources_ : documents_) / file.name;
}

bool DiskFiles::exists(const FilePath& file) const
{
    std::error_code error;
    return std::filesystem::exists(pathOf(file), error);
}

std::string DiskFiles::read(const FilePath& file, std::size_t limit) const
{
    return readFile(pathOf(file), limit);
}

bool DiskFiles::write(const std::string& name, std::string_view content)
{
    PendingFile file(documents_ / name);
    return file.append(content) && file.commit();
}

bool DiskFiles::rename(const std::string& from, const std::string& to)
{
    return renameDurably(documents_ / from, documents_ / to);
}

bool DiskFiles::remove(const std::string& name)
{
    return unlink((documents_ / name).c_str()) == 0;
}

std::size_t DiskFiles::longestName() const
{
    // A folder without a limit of its own takes what the system's calls take; one that cannot say is like most.
    errno = 0;
    // Returns -1 both for no limit and for an error; only an error sets `errno`, hence the reset
    // before it.
    const long folderLimit = pathconf(documents_.c_str(), _PC_NAME_MAX);
    const std::size_t longest = folderLimit > 0 ? folderLimit : errno == 0 ? PATH_MAX : NAME_MAX;
    // Leaves room for the 18 characters a draft adds: 255 gives 237. The `min` keeps a limit below
    // 18 from wrapping round, and gives 0.
    return longest - std::min(longest, draftMark.size() + unfinishedEnding.size());
}

} // namespace host
