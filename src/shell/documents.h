/// The small files that the game keeps between runs. Nothing here throws: a failure is a line on the console.
#pragma once

#include "stage/platform.h"

#include <array>
#include <set>

namespace shell {

/// No document of ours comes near these sizes, so a larger one is damaged.
inline constexpr std::size_t documentCeiling = 1 << 20;
inline constexpr std::size_t tableCopyCeiling = 4 << 20;

/// What the game keeps in the documents folder besides the save file, whose name must be none of these.
inline constexpr std::array<std::string_view, 5> ownDocuments{"settings", "loader_data", "prms", "housez", "houses"};
/// Endings of the names that the game gives: what is still being written, what was set aside (".damaged2" too), and
/// the packs. The save file's name holds none of them anywhere.
inline constexpr std::array<std::string_view, 3> ownEndings{".unfinished", ".damaged", ".zip"};
/// The most that the game adds to a name of its own: a damaged document is kept with ".damaged" added, or with
/// ".damaged2" and on when that is taken, up to ".damaged99".
inline constexpr std::size_t longestOwnEnding = std::string_view(".damaged99").size();

/// Which art packs are in place.
struct LoaderData {
    std::set<std::string> filesLoaded;
};

class Documents {
public:
    Documents(stage::Files& files, stage::Console& console) : files_(files), console_(console) {}

    bool isFile(const std::string& name) const { return files_.exists(stage::document(name)); }
    /// The empty text when it cannot be read, or is not a plain file of at most `ceiling` bytes.
    std::string readFromFile(const std::string& name, std::size_t ceiling = documentCeiling) const;
    /// The same, without a complaint when there is no such file.
    std::string readIfThere(const std::string& name, std::size_t ceiling = documentCeiling) const
    {
        return isFile(name) ? readFromFile(name, ceiling) : "";
    }
    /// Replaces the file whole, but never by a text that a read of `ceiling` would refuse: then the file stays.
    bool write(std::string_view text, const std::string& name, std::size_t ceiling = documentCeiling);
    /// The same, on the console.
    bool writeToFile(std::string_view text, const std::string& name, std::size_t ceiling = documentCeiling);
    /// Gives a file a name that nothing will overwrite.
    bool setAside(const std::string& name);

    /// Reads the loader data, or creates it. Missing or damaged data counts as empty.
    LoaderData initLoaderData();
    void saveLoaderData(const LoaderData& loader);

private:
    stage::Files& files_;
    stage::Console& console_;
};

} // namespace shell
