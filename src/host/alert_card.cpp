#include "host/alert_card.h"

#include "host/overlay_look.h"

#include <sstream>

namespace host {

using namespace stage;

void showAlertCard(Stage& stage, const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons, std::function<void(int)> chosen)
{
    constexpr double width = 640, margin = 40, buttonStep = 210;
    Group& cover = addCover(stage);
    cover.add<Rect>(layoutHeight, layoutHeight, black(0.6));
    Rect& panel = cover.add<Rect>(width, 0, plum).rounded(28).stroked(brass, 6);
    Group& content = cover.add<Group>().anchored(0.5, 0.5);

    double y = 0;
    const auto addLine = [&](const std::string& words, double size) -> Text& {
        Text& line = content.add<Text>(words, size).at(0, y);
        y += 1.35 * size;
        return line.scaled(std::min(1.0, (width - 2 * margin) / line.width()));
    };
    addLine(title, 52).gradient(cream, gold);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        addLine(line, 34);

    for (int index = 0; index < std::ssize(buttons); ++index) {
        Group& button = content.add<Group>().at((index - (buttons.size() - 1) / 2.0) * buttonStep, y + margin);
        button.add<Rect>(180, 72, brass).rounded(24).stroked(gold, 4);
        button.add<Text>(buttons[index], 42);
        button.onTouch([&cover, chosen, index](const Touch&) {
            cover.remove();
            chosen(index);
            return true;
        });
    }
    panel.size.y = content.height() + 2 * margin;
}

} // namespace host
