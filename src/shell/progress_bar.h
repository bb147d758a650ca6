/// The bar on which a download of art packs is shown.
#pragma once

#include "stage/stage.h"

namespace shell {

class ProgressBar : public stage::Placeable<ProgressBar, stage::Group> {
public:
    ProgressBar(stage::Stage& stage, double scl);

    /// The line under the bar.
    stage::Text* label;
    /// The dark plate behind the whole bar, which a light scene may hide.
    stage::Rect* back;

    /// Sets the fraction; it does not add to it.
    void increase(double fraction);

protected:
    void draw(const stage::Canvas& canvas) override;

private:
    void move();

    stage::Image* bar_;
    double fullWidth_, startX_;
    double wanted_ = 0, shown_ = 0;
    bool moving_ = false;
};

} // namespace shell
