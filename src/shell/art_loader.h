/// The pictures of the later houses come in zip packs, which are downloaded once and unpacked into the documents
/// folder.
#pragma once

#include "shell/vocabulary.h"

namespace shell {

class Shell;

struct LoaderEvent {
    /// The only event of a call whose probe failed.
    bool noConnection = false;
    std::optional<double> progress;
    /// The pack whose step has just ended, and the line to show under the bar.
    std::string text, subText;
    bool isUncompression = false;
    /// The last event of every other call, whether or not the packs arrived.
    bool completed = false;
};

/// Downloads the packs that are not recorded, one after the other, then unpacks them. Events can come during the call.
void ArtLoader(
    Shell& shell, std::vector<std::string> parts,
    std::function<void(const LoaderEvent&)> callback = [](const LoaderEvent&) {});

/// The pack with the miniatures of the map.
inline constexpr const char* miniaturesPack = "part1.zip";
/// The pack with the pictures of a location's later houses.
std::string packOf(Location location);

/// All three pictures that the house's level needs are there.
bool hasPictures(Shell& shell, HouseId house);
/// Takes a pack off the record when any of its files is gone, so that the loader fetches it anew.
void forgetIfIncomplete(Shell& shell, const std::string& pack);

} // namespace shell
