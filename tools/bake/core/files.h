/// Whole-file reading and writing, with errors that name the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view content);

/// The files in and below `folder`, sorted; only those with the extension (".svg") when one is given.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = {});

} // namespace bake
