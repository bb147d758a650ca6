/// What a deployment can set: the option switches, the hosts and the ids of outside services.
#pragma once

#include "stage/platform.h"

#include <optional>
#include <string>

namespace shell {

struct Options {
    /// Every house part needs a single piece.
    bool options_cheats = false;
    /// Shows the debug overlay and the dragons' numbers.
    bool options_debug = false;
    bool options_adrally = true;
    std::string options_save_fname = "raduva_v3";
    bool options_vungle = false;
    bool options_admob = true;
    /// The edition with banners, and with boosters for a video. It has no second video network.
    bool options_alternative = true;
    std::string iaps_id = "skv";
};

struct Endpoint {
    std::string host;
    int port = 0;

    bool operator==(const Endpoint&) const = default;
};

struct Settings : Options {
    /// Folders, ending in a slash. Empty for the tables and packs that came with the game.
    std::string data_url, content_url;
    /// Where to test the connection before a download; without it, at the content host itself.
    std::optional<Endpoint> probe;
    std::string review_url;
    std::string adrally_app_key, adZone, bannerAppID, vungle_app_id, tracking_id;
    /// What one fetch of a table, and one try at a pack, may take in time and bytes: a few seconds and a few MB for
    /// a table; for a pack, the minute that the title waits at most, and a few times the largest pack that we make.
    /// Not in the file; tests shorten them.
    stage::TransferLimits tableTransfer{std::chrono::seconds(5), 4 << 20};
    stage::TransferLimits packTransfer{std::chrono::seconds(60), std::int64_t{128} << 20};
};

/// Reads a JSON object whose keys are the members above. Throws `std::runtime_error`, saying what is wrong.
Settings parseSettings(const std::string& json);

/// Throws, naming the setting, when a folder whose names are at most `longestName` bytes cannot hold the save file,
/// nor the copy that a damaged one is kept as.
void checkSaveFits(const Options& options, std::size_t longestName);

/// The server of an http or https address; nothing for any other.
std::optional<Endpoint> endpointOf(std::string_view url);

} // namespace shell
