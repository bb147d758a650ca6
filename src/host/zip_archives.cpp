#include "host/zip_archives.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <set>

namespace host {
namespace {

using namespace stage;

/// What the disk gives a file at the least, and the step in which it grows.
constexpr std::int64_t diskBlock = 4096;

std::int64_t blocksOf(std::int64_t bytes)
{
    return std::max<std::int64_t>(1, (bytes + diskBlock - 1) / diskBlock) * diskBlock;
}

FileError cannotUnpack(const std::string& name, int method)
{
    return {name, fmt::format("is packed by method {}, which cannot be unpacked", method)};
}

/// libzip refuses an archive as a whole when one entry names a method that it does not know, and does not say which,
/// so the archive's own directory is read for it.
std::optional<FileError> unknownMethod(const Path& zip)
{
    constexpr std::string_view endMark("PK\5\6", 4), entryMark("PK\1\2", 4);
    constexpr std::size_t endSize = 22, entrySize = 46, longestDirectory = 64 << 20;
    const auto number = [](const std::string& bytes, std::size_t at, int width) {
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    auto piece = [file = std::ifstream(zip, std::ios::binary)](std::int64_t at, std::size_t size) mutable {
        std::string bytes(size, '\0');
        file.seekg(at).read(bytes.data(), static_cast<std::streamsize>(size));
        return file ? bytes : "";
    };
    std::error_code error;
    const auto size = static_cast<std::int64_t>(file_size(zip, error));
    const auto tailSize = static_cast<std::size_t>(error ? 0 : std::min<std::int64_t>(size, endSize + 0xffff));
    const std::string tail = piece(size - static_cast<std::int64_t>(tailSize), tailSize);
    const std::size_t end = tail.rfind(endMark);
    if (end == tail.npos || end + endSize > tail.size() || number(tail, end + 12, 4) > longestDirectory)
        return std::nullopt;
    const std::string directory = piece(number(tail, end + 16, 4), number(tail, end + 12, 4));
    for (std::size_t at = 0; at + entrySize <= directory.size() && directory.compare(at, 4, entryMark) == 0;) {
        const int method = static_cast<int>(number(directory, at + 10, 2));
        const std::size_t nameSize = number(directory, at + 28, 2);
        if (!zip_compression_method_supported(method, 0))
            return cannotUnpack(directory.substr(at + entrySize, nameSize), method);
        at += entrySize + nameSize + number(directory, at + 30, 2) + number(directory, at + 32, 2);
    }
    return std::nullopt;
}

/// As a document: only a plain file, so that a pipe in its place cannot hold the unpacking up.
zip_t* openZip(const Path& zip)
{
    const int descriptor = PlainFile(zip).release();
    int error = 0;
    zip_t* archive = zip_fdopen(descriptor, 0, &error);
    if (!archive)
        close(descriptor);
    if (!archive && error == ZIP_ER_INCONS)
        if (const auto unknown = unknownMethod(zip))
            throw *unknown;
    return archive;
}

/// Entries are first written to a folder of their own, and move to their places when all have come out whole.
class Unpacking {
public:
    Unpacking(const Path& zip, Path documents, const Archives::Limits& limits, std::stop_token stop)
        : archive_(openZip(zip), zip_discard),
          documents_(std::move(documents)),
          drafts_(zip.string().append(unfinishedEnding)),
          folder_((Path(limits.folder) / "").string()),
          bytesLeft_(limits.maxBytes),
          maxEntries_(limits.maxEntries),
          maxFileBytes_(limits.maxFileBytes),
          takes_(limits.takes),
          stop_(std::move(stop))
    {
    }
    /// On the way out of the game the drafts are left to the sweep at the next start, so that the end is not held up.
    ~Unpacking()
    {
        std::error_code ignored;
        if (!stop_.stop_requested())
            remove_all(drafts_, ignored);
    }

    void run()
    {
        const zip_int64_t count = archive_ ? zip_get_num_entries(archive_.get(), 0) : 0;
        if (count <= 0)
            throw std::runtime_error("not a zip archive, or an empty one");
        if (count > maxEntries_)
            throw std::runtime_error(
                fmt::format("the archive holds {} entries, more than the {} allowed", count, maxEntries_));
        std::set<std::string> files;
        for (zip_int64_t index = 0; index < count; ++index) {
            stopIfAsked();
            if (const std::string name = checkedName(index); name.ends_with('/')) {
                take(diskBlock, name);
            } else if (takes_(name)) {
                extract(index, name);
                files.insert(name);
            }
        }
        for (const std::string& name : files) {
            stopIfAsked();
            create_directories((documents_ / name).parent_path());
            if (!renameDurably(drafts_ / name, documents_ / name))
                throw FileError(name, "cannot be put in place");
        }
    }

private:
    /// The name made plain: a "." in it means nothing, and a ".." is refused.
    std::string checkedName(zip_uint64_t index) const
    {
        const char* found = zip_get_name(archive_.get(), index, 0);
        const std::string name = Path(found ? found : "").lexically_normal();
        const bool climbs = std::ranges::any_of(Path(found ? found : ""), [](const Path& p) { return p == ".."; });
        if (!name.starts_with(folder_) || climbs)
            throw FileError(found ? found : "", "lies outside " + folder_);

        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes);
        const mode_t kind = system == ZIP_OPSYS_UNIX ? attributes >> 16 & S_IFMT : 0;
        if (kind != 0 && kind != S_IFREG && kind != S_IFDIR)
            throw FileError(name, "is not a plain file");
        return name;
    }

    void stopIfAsked() const
    {
        if (stop_.stop_requested())
            throw std::runtime_error("the game is ending");
    }

    void take(std::int64_t diskBytes, const std::string& name)
    {
        if ((bytesLeft_ -= diskBytes) < 0)
            throw FileError(name, "the archive unpacks to more than is allowed");
    }

    /// The sizes that an archive states may be lies, so the limit is on what comes out, in the blocks that it fills.
    void extract(zip_uint64_t index, const std::string& name)
    {
        zip_stat_t stated;
        zip_stat_init(&stated);
        zip_stat_index(archive_.get(), index, 0, &stated);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                       zip_fclose);
        if (!entry && stated.valid & ZIP_STAT_COMP_METHOD &&
            zip_error_code_zip(zip_get_error(archive_.get())) == ZIP_ER_COMPNOTSUPP)
            throw cannotUnpack(name, stated.comp_method);
        create_directories((drafts_ / name).parent_path());
        PendingFile file(drafts_ / name);
        const auto unwritten = [&] {
            return FileError(name, file.outOfRoom() ? "the disk is full" : "cannot be written");
        };
        char block[1 << 16];
        std::int64_t written = 0;
        while (const zip_int64_t count = entry ? zip_fread(entry.get(), block, sizeof block) : -1) {
            if (count < 0)
                throw FileError(name, "is damaged");
            if ((written += count) > bytesLeft_)
                throw FileError(name, "the archive unpacks to more than is allowed");
            if (written > maxFileBytes_)
                throw FileError(name, fmt::format("is larger than {} bytes", maxFileBytes_));
            stopIfAsked();
            if (!file.append({block, static_cast<std::size_t>(count)}))
                throw unwritten();
        }
        take(blocksOf(written), name);
        if (!file.commit())
            throw unwritten();
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
    Path documents_, drafts_;
    std::string folder_;
    std::int64_t bytesLeft_, maxEntries_, maxFileBytes_;
    std::function<bool(const std::string&)> takes_;
    std::stop_token stop_;
};

} // namespace

void ZipArchives::unpack(const std::string& name, const Limits& limits, std::function<void(const std::string&)> done)
{
    const Path zip = files_.pathOf(document(name)), documents = files_.pathOf(document(""));
    background_.run<std::string>(
        [zip, documents, limits](std::stop_token stop, const auto& send) {
            std::string error;
            try {
                Unpacking(zip, documents, limits, std::move(stop)).run();
            } catch (const std::runtime_error& failure) {
                error = failure.what();
            }
            send(error);
        },
        std::move(done));
}

} // namespace host
