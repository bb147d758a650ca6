/// A download of art packs as the player sees it, on the title scene and on the map: a bar, then the Play button.
#pragma once

#include "shell/progress_bar.h"
#include "ui/buttons.h"

namespace ui {

/// Fetches the packs that are not wholly in place, behind a bar at the screen's centre. `ended` runs once: when there
/// is no connection or the loader has completed, which may be during the call, and the bar is gone by then; or, given
/// `patience`, when that much time has passed first, and then the bar goes too while the loader goes on unseen.
Ref<ProgressBar> downloadPacks(Shell& shell, Group& scene, const std::vector<std::string>& packs, Action ended,
                               std::optional<Millis> patience = {});

void addPlayButton(Shell& shell, Group& parent, ButtonList& buttons, Action play);

} // namespace ui
