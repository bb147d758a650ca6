#include "host/zip_archives.h"

#include <fmt/core.h>
#include <sys/stat.h>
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

/// Entries are first written to a folder of their own, and move to their places when all have come out whole.
class Unpacking {
public:
    Unpacking(const Path& zip, Path documents, const Archives::Limits& limits, std::stop_token stop)
        : archive_(zip_open(zip.c_str(), ZIP_RDONLY, nullptr), zip_discard),
          documents_(std::move(documents)),
          drafts_(zip.string().append(unfinishedEnding)),
          folder_((Path(limits.folder) / "").string()),
          bytesLeft_(limits.maxBytes),
          maxEntries_(limits.maxEntries),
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
            } else {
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
    std::string checkedName(zip_uint64_t index) const
    {
        const char* found = zip_get_name(archive_.get(), index, 0);
        const std::string name = found ? found : "";
        const bool roundabout = std::ranges::any_of(Path(name), [](const Path& p) { return p == ".." || p == "."; });
        if (!name.starts_with(folder_) || roundabout)
            throw FileError(name, "lies outside " + folder_);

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
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                       zip_fclose);
        create_directories((drafts_ / name).parent_path());
        PendingFile file(drafts_ / name);
        char block[1 << 16];
        std::int64_t written = 0;
        while (const zip_int64_t count = entry ? zip_fread(entry.get(), block, sizeof block) : -1) {
            if (count < 0)
                throw FileError(name, "is damaged");
            if ((written += count) > bytesLeft_)
                throw FileError(name, "the archive unpacks to more than is allowed");
            stopIfAsked();
            if (!file.append({block, static_cast<std::size_t>(count)}))
                throw FileError(name, "cannot be written");
        }
        take(blocksOf(written), name);
        if (!file.commit())
            throw FileError(name, "cannot be written");
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
    Path documents_, drafts_;
    std::string folder_;
    std::int64_t bytesLeft_, maxEntries_;
    std::stop_token stop_;
};

} // namespace

void ZipArchives::unpack(const std::string& name, const Limits& limits, std::function<void(const std::string&)> done)
{
    const Path zip = files_.pathOf(document(name)), documents = files_.pathOf(document(""));
    background_.run([&background = background_, zip, documents, limits, done = std::move(done)](std::stop_token stop) {
        std::string error;
        try {
            Unpacking(zip, documents, limits, std::move(stop)).run();
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
        background.post([done, error] { done(error); });
    });
}

} // namespace host
