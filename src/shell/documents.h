/// The small files that the game keeps between runs. Nothing here throws: a failure is a line on the console.
#pragma once

#include "stage/platform.h"

#include <set>

namespace shell {

/// Which art packs are in place.
struct LoaderData {
    std::set<std::string> filesLoaded;
};

class Documents {
public:
    Documents(stage::Files& files, stage::Console& console) : files_(files), console_(console) {}

    bool isFile(const std::string& name) const { return files_.exists(stage::document(name)); }
    /// The empty text when it cannot be read.
    std::string readFromFile(const std::string& name) const;
    /// The same, without a complaint when there is no such file.
    std::string readIfThere(const std::string& name) const { return isFile(name) ? readFromFile(name) : ""; }
    bool writeToFile(std::string_view text, const std::string& name);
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
