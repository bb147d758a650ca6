#include "host/system.h"

#include "host/alert_card.h"

#include <SDL.h>
#include <fmt/core.h>

#include <ctime>

namespace host {
namespace {

/// Nothing when the desktop cannot show an alert.
std::optional<int> ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons)
{
    std::vector<SDL_MessageBoxButtonData> row;
    for (const std::string& label : buttons)
        row.push_back({0, static_cast<int>(row.size()), label.c_str()});
    if (row.size() == 1)
        row.front().flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 SDL_GL_GetCurrentWindow(),
                                 title.c_str(),
                                 text.c_str(),
                                 static_cast<int>(row.size()),
                                 row.data()};
    int button = -1;
    if (SDL_ShowMessageBox(&box, &button) != 0)
        return std::nullopt;

    // Clicks on the game while it waited were not meant for what comes next.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
    SDL_FlushEvent(SDL_FINGERDOWN);
    return button;
}

} // namespace

std::int64_t SystemClock::wallSeconds() const
{
    return std::time(nullptr);
}

void Terminal::print(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void NativeDialogs::alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                          std::function<void(int)> chosen)
{
    if (!chosen)
        chosen = [](int) {};
    background_.post([=, this] {
        if (const auto button = ask(title, text, buttons))
            chosen(*button);
        else
            showAlertCard(stage_, title, text, buttons, chosen);
    });
}

void NativeDialogs::openUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        console_.print(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

void PrintedAnalytics::event(const std::string& category, const std::string& action, const std::string& label)
{
    if (testing_)
        console_.print(fmt::format("Analytics: {} / {} / {}", category, action, label));
}

} // namespace host
