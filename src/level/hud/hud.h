/// What frames the play: the backdrops, the tube above the board, the moves, the score, the goals and two buttons.
#pragma once

#include "level/hud/goals.h"
#include "level/hud/score_bar.h"

namespace level {

class Hud : Concern {
public:
    explicit Hud(LevelScene& level);

    /// Parts the house's half of the screen from the board's.
    Image& center_tube;
    /// The location's picture, from the top of the screen down to the tube.
    Image& top_bg;
    ScoreBar score;
    GoalsPanel goals;

    /// These are places on the screen.
    Vec movesPosition() const { return moves_text_->position(); }
    Vec movesLabelPosition() const { return moves_label_->position(); }
    Vec bagPosition() const { return bag_btn_->position(); }

    void showMoves(int moves) { moves_text_->setNumber(moves); }
    /// For the win and the defeat window.
    void slideAway();

private:
    Image& addTube();
    Image& addBackdrops();
    void buildMoves();
    void buildButtons();
    Node& addButton(Group& group, const std::string& picture, std::string name, Action act);
    void addHolder(Group& group, Vec position);
    void bag_act();

    Group& moves_grp_;
    Group& pause_grp_;
    Group& bag_grp_;
    Image* moves_label_ = nullptr;
    Text* moves_text_ = nullptr;
    Node* bag_btn_ = nullptr;
};

} // namespace level
