/// Sells boosters for gold in the defeat window of the edition without `options_alternative`.
#pragma once

#include "ui/window.h"

namespace level {

class OfferPanel : public ui::Panel {
public:
    /// `shop_func` runs when gold is short; the panel stays as it is.
    OfferPanel(shell::Shell& shell, stage::Action shop_func);
};

} // namespace level
