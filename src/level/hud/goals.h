/// The goals panel: the elements that the part in play still needs, and how many of each.
#pragma once

#include "level/concern.h"

namespace level {

class GoalIcon : public Placeable<GoalIcon, Group> {
public:
    /// `room` is how far from its centre the icon may reach on either side.
    GoalIcon(Stage& stage, Element element, int need, double scl, double room);

    const Element _type;

    /// Counts down to what is missing, and ticks the goal off at 0.
    void show(int missing);

private:
    void update_goal(int target, double perFrame);

    Text* num_;
    Image* checker_;
    int missing_;
    /// The number on its way down.
    double shown_;
    Handle counting_;
};

class GoalsPanel : Concern {
public:
    explicit GoalsPanel(LevelScene& level);

    Group& goals_grp;

    std::vector<GoalIcon*> goal_elems() const { return icons_->children<GoalIcon>(); }
    /// Drops in the icons of the round in play.
    void rebuild();
    void refresh_goals();
    void clear() { icons_->clear(); }

private:
    void buildBacking();
    void buildFlask();

    Vec centre_;
    /// Half the width of the glass, or of the backing that stands in its place.
    double room_ = 0;
    Group* icons_;
};

} // namespace level
