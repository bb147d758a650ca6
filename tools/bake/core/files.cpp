/*
 * Reads and writes files as raw bytes and lists folders in a fixed order, throwing when a file
 * cannot be opened or written.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const Path& file, std::string_view content)
{
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a full disk to light; the destructor would swallow the error.
    if (!out.write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    // A missing folder counts as an empty one.
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directory order is unspecified, and fingerprints built from this list must not vary with it.
    std::ranges::sort(files);
    return files;
}

} // namespace bake
