/// Reads the command line, and joins the game to the desktop.

#include "app/app.h"
#include "host/desktop.h"
#include "host/window.h"
#include "stage/console_text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

// An empty path means that the option was not given, and `play` puts the default in its place.
struct Options {
    std::string screen = "720x1280";
    host::Path documents, config;
};

// Takes "WxH" and throws with a message for the player on anything else. At a height of 1280 the
// width may be 720 to 960, and at 1000 it may be 562 to 750.
stage::Vec parseScreen(const std::string& text)
{
    constexpr int leastHeight = 320, mostHeight = 4096;
    int width = 0, height = 0;
    char rest = 0;
    // Five digits at most keep the numbers within an int. The last `%c` catches a tail:
    // "720x1280p" reads three values and "720" only one, and both are refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || height < leastHeight ||
        height > mostHeight)
        throw std::runtime_error(fmt::format("--screen takes a size like 720x1280, from {} to {} high, not \"{}\"",
                                             leastHeight, mostHeight, stage::printableName(text)));
    // The width may be rounded either way.
    if (width < height * 9 / 16 || width > (height * 3 + 3) / 4)
        throw std::runtime_error(
            fmt::format("--screen takes a shape from 9:16 to 3:4, which {} is not", stage::printableName(text)));
    return {static_cast<double>(width), static_cast<double>(height)};
}

void play(const Options& options)
{
    // Size and settings are read before the window is made, so a bad option ends the program
    // without one flashing up.
    const stage::Vec size = parseScreen(options.screen);
    const auto settings = shell::parseSettings(
        options.config.empty() ? "{}" : host::readSmallFile(options.config, shell::documentCeiling));
    const host::Path gameData = host::findGameData();

    host::Window window("Skarvel", size, gameData / "resources/icon.png");
    host::Desktop desktop(gameData, options.documents.empty() ? host::defaultDocuments() : options.documents, size);
    // Declared last and so destroyed first, while the stage and the platform it was given still
    // exist.
    app::App game(desktop.stage(), desktop.platform(), settings);
    try {
        window.run(desktop.stage(), [&] { desktop.deliverReplies(); });
    } catch (...) {
        // Saves while the game is still whole, then passes the error on for `main` to print.
        game.saveAfterError();
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The parser writes straight into these fields, so they are declared before it and outlive it.
    Options options;
    CLI::App commandLine("Skarvel: draw chains, rebuild the houses, drive off the dragons.", "skarvel");
    commandLine.set_version_flag("--version", "Skarvel " SKARVEL_VERSION);
    commandLine.add_option("--screen", options.screen, "The content size, from 9:16 to 3:4 (default: 720x1280)")
        ->type_name("WxH");
    commandLine
        .add_option("--documents", options.documents,
                    "Where saves live (default: $XDG_DATA_HOME/skarvel, or ~/.local/share/skarvel)")
        ->type_name("DIR");
    commandLine.add_option("--config", options.config, "Settings, as a JSON object")->type_name("FILE");

    try {
        commandLine.parse(argc, argv);
        play(options);
        // Help and version requests arrive as exceptions too. This handler has to stand before the
        // general one, which would report them as errors with status 1. `exit` prints the text and
        // gives 0.
        return 0;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        // A name in it is already cut short, so that the cut of the line leaves its reason.
        std::fprintf(stderr, "skarvel: %s\n", stage::printable(error.what()).c_str());
        return 1;
    }
}
