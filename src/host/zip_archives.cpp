#include "host/zip_archives.h"

#include "stage/utf8.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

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

/// The little-endian number of `width` bytes at `at`.
std::uint64_t number(std::string_view bytes, std::size_t at, int width)
{
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

/// Up to `size` bytes of the file from `at`; fewer where it ends.
std::string piece(int descriptor, std::uint64_t at, std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t read = 0;
    while (read < size) {
        const ssize_t count = pread(descriptor, bytes.data() + read, size - read, static_cast<off_t>(at + read));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        read += static_cast<std::size_t>(count);
    }
    bytes.resize(read);
    return bytes;
}

/// What an end record states of the archive's directory.
struct StatedDirectory {
    std::uint64_t entries = 0, size = 0, at = 0;
};

/// The directories that the end records in the archive's tail state, with the figures of a zip64 record where one is
/// named. libzip weighs every end record that it finds in the same tail, so each of them is looked at.
std::vector<StatedDirectory> statedDirectories(int descriptor, std::uint64_t fileSize)
{
    constexpr std::string_view endMark("PK\5\6", 4), locatorMark("PK\6\7", 4), zip64Mark("PK\6\6", 4);
    constexpr std::size_t endSize = 22, locatorSize = 20, zip64Size = 56, longestComment = 0xffff;
    constexpr std::uint64_t most16 = 0xffff, most32 = 0xffffffff;
    const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, locatorSize + endSize + longestComment);
    const std::string tail = piece(descriptor, fileSize - tailSize, tailSize);
    std::vector<StatedDirectory> stated;
    for (std::size_t end = tail.find(endMark); end != tail.npos && end + endSize <= tail.size();
         end = tail.find(endMark, end + 1)) {
        StatedDirectory directory{std::max(number(tail, end + 8, 2), number(tail, end + 10, 2)),
                                  number(tail, end + 12, 4), number(tail, end + 16, 4)};
        const std::string zip64 = end >= locatorSize && tail.compare(end - locatorSize, 4, locatorMark) == 0
                                      ? piece(descriptor, number(tail, end - locatorSize + 8, 8), zip64Size)
                                      : "";
        // A figure that the end record leaves to the zip64 record is marked with its highest value; where both
        // state one, the larger counts.
        if (zip64.size() == zip64Size && zip64.starts_with(zip64Mark)) {
            const std::uint64_t entries = std::max(number(zip64, 24, 8), number(zip64, 32, 8));
            directory.entries = directory.entries == most16 ? entries : std::max(directory.entries, entries);
            directory.size =
                directory.size == most32 ? number(zip64, 40, 8) : std::max(directory.size, number(zip64, 40, 8));
            directory.at = directory.at == most32 ? number(zip64, 48, 8) : directory.at;
        }
        stated.push_back(directory);
    }
    return stated;
}

/// Refuses the archive from what its end records state, before libzip reads a directory that would take far more
/// memory and time than the pack may hold. The size holds too when the count lies, as libzip reads on past it.
void refuseOverLarge(const std::vector<StatedDirectory>& stated, std::int64_t maxEntries)
{
    // Room enough for a name, its extra fields and a comment; ours take a tenth of it.
    constexpr std::uint64_t entryBytes = 1024;
    const auto most = static_cast<std::uint64_t>(std::max<std::int64_t>(0, maxEntries));
    const std::uint64_t mostBytes = most > UINT64_MAX / entryBytes ? UINT64_MAX : most * entryBytes;
    for (const StatedDirectory& directory : stated) {
        if (directory.entries > most)
            throw std::runtime_error(
                fmt::format("the archive holds {} entries, more than the {} allowed", directory.entries, most));
        if (directory.size > mostBytes)
            throw std::runtime_error(
                fmt::format("the archive's directory takes {} bytes, more than {} entries need", directory.size, most));
    }
}

FileError cannotUnpack(const std::string& name, int method)
{
    return {name, fmt::format("is packed by method {}, which cannot be unpacked", method)};
}

bool isUtf8(std::string_view text)
{
    for (Utf8Piece piece; !text.empty(); text.remove_prefix(piece.length))
        if (!(piece = utf8Piece(text)).valid)
            return false;
    return true;
}

/// libzip refuses an archive as a whole when one entry names a method that it does not know, or flags its name as
/// UTF-8 when it is not, and does not say which, so the archive's own directory is read for it. Its size is within
/// the bound by now.
std::optional<FileError> inconsistentEntry(int descriptor, const StatedDirectory& stated)
{
    constexpr std::string_view entryMark("PK\1\2", 4);
    constexpr std::size_t entrySize = 46;
    constexpr std::uint64_t utf8Flag = 1 << 11;
    const std::string directory = piece(descriptor, stated.at, static_cast<std::size_t>(stated.size));
    for (std::size_t at = 0; at + entrySize <= directory.size() && directory.compare(at, 4, entryMark) == 0;) {
        const int method = static_cast<int>(number(directory, at + 10, 2));
        const std::size_t nameSize = number(directory, at + 28, 2);
        const std::string name = directory.substr(at + entrySize, nameSize);
        if (!zip_compression_method_supported(method, 0))
            return cannotUnpack(name, method);
        if (number(directory, at + 8, 2) & utf8Flag && !isUtf8(name))
            return FileError(name, "is marked as UTF-8, which it is not");
        at += entrySize + nameSize + number(directory, at + 30, 2) + number(directory, at + 32, 2);
    }
    return std::nullopt;
}

/// The folder that the file goes in, made where it is missing.
void makeFolderFor(const Path& file, const std::string& name)
{
    std::error_code error;
    create_directories(file.parent_path(), error);
    if (error)
        throw FileError(name, error.message());
}

/// As a document: only a plain file, so that a pipe in its place cannot hold the unpacking up.
zip_t* openZip(const Path& zip, std::int64_t maxEntries)
{
    struct Descriptor {
        int number;
        ~Descriptor()
        {
            if (number >= 0)
                close(number);
        }
    };
    PlainFile file(zip);
    const auto size = static_cast<std::uint64_t>(file.size());
    Descriptor descriptor{file.release()};
    const std::vector<StatedDirectory> stated = statedDirectories(descriptor.number, size);
    refuseOverLarge(stated, maxEntries);
    int error = 0;
    if (zip_t* archive = zip_fdopen(descriptor.number, 0, &error)) {
        // It is libzip's to close now.
        descriptor.number = -1;
        return archive;
    }
    if (error == ZIP_ER_INCONS && !stated.empty())
        if (const auto inconsistent = inconsistentEntry(descriptor.number, stated.back()))
            throw *inconsistent;
    return nullptr;
}

/// Entries are first written to a folder of their own, and move to their places when all have come out whole.
class Unpacking {
public:
    Unpacking(const Path& zip, Path documents, const Archives::Limits& limits, std::stop_token stop)
        : archive_(openZip(zip, limits.maxEntries), zip_discard),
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
        // `takes` hears of every file, so that it can count what is skipped; nothing outside the folder is written,
        // whatever it says.
        for (zip_int64_t index = 0; index < count; ++index) {
            stopIfAsked();
            const std::string name = checkedName(index);
            const bool inside = name.starts_with(folder_);
            if (name.ends_with('/')) {
                if (inside)
                    take(diskBlock, name);
            } else if (takes_(name) && inside) {
                extract(index, name);
                files.insert(name);
            }
        }
        for (const std::string& name : files) {
            stopIfAsked();
            makeFolderFor(documents_ / name, name);
            if (!renameDurably(drafts_ / name, documents_ / name))
                throw FileError(name, "cannot be put in place");
        }
    }

private:
    /// The name made plain, from its own bytes: a "." in it means nothing. A name that climbs with "..", or that starts
    /// at the root, and anything but a file or a folder refuse the archive wherever they lie, since they can only be
    /// meant to reach beyond it.
    std::string checkedName(zip_uint64_t index) const
    {
        const char* found = zip_get_name(archive_.get(), index, ZIP_FL_ENC_RAW);
        const Path raw(found ? found : "");
        if (raw.is_absolute())
            throw FileError(raw.string(), "starts at the root");
        if (std::ranges::any_of(raw, [](const Path& part) { return part == ".."; }))
            throw FileError(raw.string(), "climbs out of its folder");
        const std::string name = raw.lexically_normal();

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
        makeFolderFor(drafts_ / name, name);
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
