/// An empty folder on the disk that goes with the test. Its name needs quoting and escaping wherever it is used.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>

namespace support {

class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(path); }

    /// The files at any depth, by their paths from here.
    std::set<std::string> files() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (!entry.is_directory())
                found.insert(entry.path().lexically_relative(path));
        return found;
    }

    const std::filesystem::path path = [] {
        std::string name = std::filesystem::temp_directory_path() / "skarvel é #1 50%? XXXXXX";
        return std::filesystem::path(mkdtemp(name.data()));
    }();
};

} // namespace support
