/// An alert drawn over the game in the look of its windows. It never holds the game's loop.
#pragma once

#include "stage/stage.h"

namespace host {

/// It takes every touch until a button is pressed. The text may have several lines.
void showAlertCard(stage::Stage& stage, const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons, std::function<void(int button)> chosen);

} // namespace host
