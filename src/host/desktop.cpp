/*
 * Finds the folders of the game and its saves, and joins one stage with the services that a
 * `Platform` is made of.
 */
#include "host/desktop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <random>

namespace host {

using namespace stage;

Path findGameData()
{
    // The folder above the program's own, so `/usr/bin/game` gives `/usr`. The shared folder of an
    // installed game is tried before the prefix itself, and one known file stands for the whole
    // set.
    const Path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const Path& folder : {prefix / "share/skarvel", prefix})
        if (exists(folder / "resources/data/prms.tsv"))
            return folder;
    throw std::runtime_error(
        fmt::format("the game's resources are missing from {}; ./run makes them", prefix.string()));
}

Path defaultDocuments()
{
    // SDL allocates this text, so it must go back through `SDL_free`; the returned `Path` is a
    // copy.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "skarvel"), SDL_free);
    if (!folder)
        throw std::runtime_error(fmt::format("no folder for the saved game ({}); try --documents", SDL_GetError()));
    return folder.get();
}

bool Desktop::endAsked()
{
    // This only peeks, so the quit event stays in SDL's queue for whoever polls it.
    return SDL_QuitRequested();
}

Desktop::Desktop(const Path& gameData, const Path& documents, Vec contentSize)
    : localHostUrl_(folderUrl(gameData / "host")),
      files_(gameData / "resources", documents),
      stage_(files_, contentSize, std::random_device()())
{
}

Platform Desktop::platform()
{
    return {files_,  clock_,        console_, mixer_,     http_,     archives_,    dialogs_,
            videos_, secondVideos_, banners_, analytics_, "desktop", localHostUrl_};
}

} // namespace host
