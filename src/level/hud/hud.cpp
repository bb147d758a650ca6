/*
 * Builds the pictures and buttons around the play and sends them off the screen at the end. The
 * tube is placed by the board's field, then the backdrops, score bar and buttons take their height
 * from the tube, so `center_tube` must stay declared before them. Moves, pause and bag have a
 * group each, which lets `slideAway` move a plate together with its holder and text.
 */
#include "level/hud/hud.h"

#include "level/level_scene.h"

namespace level {

Hud::Hud(LevelScene& level)
    : Concern(level),
      center_tube(addTube()),
      top_bg(addBackdrops()),
      score(level, center_tube.y),
      goals(level),
      moves_grp_(layers_.panels.add<Group>()),
      pause_grp_(layers_.unitLayer.add<Group>()),
      bag_grp_(layers_.unitLayer.add<Group>())
{
    buildMoves();
    buildButtons();
}

Image& Hud::addTube()
{
    const Group& field = level_.board.game.field;
    const double height = field.drawnHeight();
    const double y = isTablet ? field.y - height / 2 + 23 * scl : field.y - height / 2.5 + 4 * scl;
    Image& tube = layers_.unitLayer.add<Image>("image/interface/top_colba/center_tube.png").at(W / 2, y);
    return tube.scaled(W / tube.width(), scl * 0.305);
}

Image& Hud::addBackdrops()
{
    const double seam = center_tube.y;
    const std::string bottom = isTablet ? "bottom_ipad.jpg" : "bottom_iphone.jpg";
    // The backdrops meet at the tube: with H = 1000 and seam = 400, this one is 600 high around
    // 700 and covers 400 to 1000, the other 0 to 400.
    layers_.backdrop.add<Image>("image/interface/bg_elements/" + bottom).sized(W, H - seam).at(W / 2, (H + seam) / 2);
    return layers_.backdrop.add<Image>("image/" + nameOf(setup_.house.loc) + ".jpg").sized(W, seam).at(W / 2, seam / 2);
}

void Hud::buildMoves()
{
    Image& label = moves_grp_.add<Image>("image/interface/texts/moves.png").scaled(scl * 0.2);
    Image& moves_plate = moves_grp_.add<Image>("image/interface/buttons/moves.png").scaled(scl * 0.23);
    const double top = shell_.options_alternative ? 0 : label.drawnHeight();
    moves_plate.at(W - moves_plate.drawnWidth() / 2, top + 1.8 * moves_plate.drawnHeight());
    // The caption stays by its plate in both editions: at the top corner it would stand apart, and the windows' gold
    // counter would cover it.
    label.at(W - label.drawnWidth() / 2, moves_plate.y - 22 * scl);
    addHolder(moves_grp_, {W, moves_plate.y});

    moves_label_ = &label;
    moves_text_ = &moves_grp_.add<Text>("", 18 * scaleGraphics, Font::systemBold).at(moves_plate.position());
    moves_text_->gradient(white(), rgb(100, 242, 250)).embossed(black(), black());
    showMoves(state_.stats_obj.moves);
}

void Hud::buildButtons()
{
    const double y = isTablet ? center_tube.y : center_tube.y - 12 * scl;
    // The scene builds `windows` and `boosters` after the HUD, so these actions may reach them
    // when pressed, but nothing here may.
    Node& pause = addButton(pause_grp_, "pause_btn", "pause", [this] { level_.windows.pauseSwitch(); });
    Node& bag = addButton(bag_grp_, "bag", "bag", [this] { bag_act(); });
    pause.moveTo({pause.drawnWidth() / 2, y});
    // A divisor below 2 leaves a gap at the edge: a bag 70 wide has its centre 40 from it on
    // tablets, 35 on phones.
    bag.moveTo({W - bag.drawnWidth() / (isTablet ? 1.75 : 2), y});
    bag_btn_ = &bag;
    if (isTablet) {
        addHolder(pause_grp_, {0, y});
        addHolder(bag_grp_, {W, y});
    }
}

Node& Hud::addButton(Group& group, const std::string& picture, std::string name, Action act)
{
    const std::string file = "image/interface/buttons/" + picture + ".png";
    Node& button = *level_.buttons.newButton(group, file, {}, scl * 0.24, std::move(name), std::move(act)).node;
    button.setScale(scl * 0.23);
    return button;
}

void Hud::addHolder(Group& group, Vec position)
{
    // The plate or button is already in the group, and the holder would cover it if it did not go
    // to the back.
    group.add<Image>("image/interface/bg_elements/tube.png").at(position).scaled(scl * 0.2, scl * 0.25).toBack();
}

void Hud::bag_act()
{
    Boosters& boosters = level_.boosters;
    if (level_.house.part())
        return;
    // A booster that is out counts like an open bar, so the press then hides.
    if (boosters.barShown() || boosters.anyOut())
        boosters.hideBar();
    else
        boosters.showBar();
}

void Hud::slideAway()
{
    const auto leave = [this](Group& group) {
        const Box box = group.contentBounds();
        // Just enough to clear the nearer edge: with W = 320, a group from 10 to 50 moves by -50,
        // one from 250 to 310 by 70.
        const double way = box.centre().x < W / 2 ? -box.right : W - box.left;
        group.tween(500ms, Ease::outInElastic).moveBy({way, 0}).onDone([&group] { group.visible = false; });
    };
    for (Group* group : {&moves_grp_, &pause_grp_, &bag_grp_, &goals.goals_grp})
        leave(*group);
    if (isTablet)
        leave(score.score_grp);
}

} // namespace level
