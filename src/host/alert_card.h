/// An alert drawn over the game, for desktops that have no means to show one of their own.
#pragma once

#include "stage/stage.h"

namespace host {

/// It takes every touch until a button is pressed. The text may have several lines.
void showAlertCard(stage::Stage& stage, const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons, std::function<void(int button)> chosen);

} // namespace host
