/*
 * Builds an alert out of stage nodes: a darkened cover, a card on it, and a content group that is
 * filled from top to bottom while a running height `y` grows. The frame can be sized only when the
 * content has been laid out, so it is added last and then sent behind it. The call returns at
 * once, and the answer comes later, from a button's touch handler through `chosen`.
 */
#include "host/alert_card.h"

#include "host/overlay_look.h"

#include <sstream>

namespace host {

using namespace stage;

namespace {

/// The frame and the button of the game's windows; plain shapes where a game has none.
constexpr const char *framePicture = "image/interface/pause/bg_rect.png",
                     *buttonPicture = "image/interface/pause/greeny.png";
/// The frame's corners, in its picture's pixels, and the share of them that the card shows.
constexpr double frameCorner = 100, frameScale = 0.7;
constexpr Color titleYellow = rgb(253, 254, 15);

/// Behind what the card holds.
void addFrame(Group& card, Vec size)
{
    // The picture is sized in its own pixels and then scaled down: a card 620 wide asks for 620 /
    // 0.7, about 886, and shows corners of 100 * 0.7 = 70.
    Node* frame = nullptr;
    if (card.stage().pictures().available(framePicture))
        frame = &card.add<Image>(framePicture)
                     .sliced(frameCorner)
                     .sized(size.x / frameScale, size.y / frameScale)
                     .scaled(frameScale);
    else
        frame = &card.add<Rect>(size.x, size.y, plum).rounded(28).stroked(brass, 6);
    frame->toBack();
}

Group& addButton(Group& parent, const std::string& label, Vec position, double width)
{
    Group& button = parent.add<Group>().at(position);
    if (parent.stage().pictures().available(buttonPicture)) {
        Image& face = button.add<Image>(buttonPicture);
        face.setScale(width / face.width());
    } else {
        button.add<Rect>(width, 72, brass).rounded(24).stroked(gold, 4);
    }
    button.add<Text>(label, 44);
    return button;
}

} // namespace

void showAlertCard(Stage& stage, const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons, std::function<void(int)> chosen)
{
    constexpr double width = 620, margin = 60, buttonWidth = 230, buttonStep = 260, buttonHeight = 62;
    Group& cover = addCover(stage);
    cover.add<Rect>(stage.size().x / cover.xScale, stage.size().y / cover.yScale, black(0.55));
    Group& card = cover.add<Group>();
    Group& content = card.add<Group>();

    double y = 0;
    // A line wider than 620 - 2 * 60 = 500 is shrunk to fit, so one of 1000 gets the scale 0.5;
    // the step down stays the same.
    const auto addLine = [&](const std::string& words, double size) -> Text& {
        Text& line = content.add<Text>(words, size).at(0, y + size / 2);
        y += 1.3 * size;
        return line.scaled(std::min(1.0, (width - 2 * margin) / line.width()));
    };
    addLine(title, 66).gradient(white(), titleYellow);
    y += 8;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        addLine(line, 38).colored(cream);

    y += margin / 2 + buttonHeight / 2;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // Centres the row: two buttons stand at -130 and 130, three at -260, 0 and 260.
        const double x = (index - (buttons.size() - 1) / 2.0) * buttonStep;
        addButton(content, buttons[index], {x, y}, buttonWidth).onTouch([&cover, chosen, index](const Touch&) {
            // The cover goes first, so that an alert opened by `chosen` does not lie over this
            // one.
            cover.remove();
            chosen(index);
            return true;
        });
    }
    y += buttonHeight / 2;
    // The content was laid out downwards from 0; lifting it by half its height centres it on the
    // card.
    content.y = -y / 2;

    addFrame(card, {width, y + 2 * margin});
}

} // namespace host
