/*
 * Answers the stage's small requests to the desktop: the time, console lines, alerts, links and
 * analytics events.
 */
#include "host/system.h"

#include "host/alert_card.h"
#include "stage/console_text.h"

#include <SDL.h>
#include <fmt/core.h>

#include <ctime>

namespace host {

std::int64_t SystemClock::wallSeconds() const
{
    return std::time(nullptr);
}

void Terminal::print(std::string_view line)
{
    const std::string shown = stage::printableLine(line);
    std::fwrite(shown.data(), 1, shown.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

void CardDialogs::alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                        std::function<void(int)> chosen)
{
    // Calling an empty function would throw, so a missing one becomes one that does nothing.
    if (!chosen)
        chosen = [](int) {};
    // The arguments are copied, since the job may outlive them; the dialogs themselves must last
    // until it has run.
    background_.post([=, this] { showAlertCard(stage_, title, text, buttons, chosen); });
}

void CardDialogs::openUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        console_.print(fmt::format("Cannot open {}: {}", stage::printable(url), stage::printable(SDL_GetError())));
}

void PrintedAnalytics::event(const std::string& category, const std::string& action, const std::string& label)
{
    if (testing_)
        console_.print(fmt::format("Analytics: {} / {} / {}", category, action, label));
}

} // namespace host
