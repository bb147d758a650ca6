/// The small services of the desktop: its clock, its console, its alerts and links, and analytics that go nowhere.
#pragma once

#include "host/background.h"
#include "stage/stage.h"

#include <cstdio>

namespace host {

struct SystemClock : stage::Clock {
    std::int64_t wallSeconds() const override;
};

/// Standard output. When nobody reads it any more, the game goes on. Whatever a line holds, the terminal gets no
/// control byte but the tab, and nothing that is not UTF-8: those show as escapes.
class Terminal : public stage::Console {
public:
    explicit Terminal(std::FILE* out = stdout) : out_(out) {}

    void print(std::string_view line) override;

private:
    std::FILE* out_;
};

/// Alerts are drawn over the game as its own cards, since the desktop's would hold the loop, and with it the saving
/// and the ending that a signal asks for, until they were answered.
class CardDialogs : public stage::Dialogs {
public:
    CardDialogs(stage::Stage& stage, Background& background, stage::Console& console)
        : stage_(stage), background_(background), console_(console)
    {
    }

    void alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
               std::function<void(int button)> chosen) override;
    void openUrl(const std::string& url) override;

private:
    stage::Stage& stage_;
    Background& background_;
    stage::Console& console_;
};

/// Sends nothing; in test mode it prints its events.
class PrintedAnalytics : public stage::Analytics {
public:
    explicit PrintedAnalytics(stage::Console& console) : console_(console) {}

    void init(bool live, const std::string&, const std::string&) override { testing_ = !live; }
    void event(const std::string& category, const std::string& action, const std::string& label) override;

private:
    stage::Console& console_;
    bool testing_ = false;
};

} // namespace host
