/*
 * Builds the strip along the top of the map and keeps its elixir timer running. The constructor
 * gives both plates' actions to `buttons`, where the scene looks for taps; `turnElixir` is then
 * called at the start and on each frame.
 */
#include "map/map_hud.h"

#include "shell/elixir.h"
#include "ui/decor.h"

namespace map {

using namespace ui;

MapHud::MapHud(Shell& shell, Action onGold, Action onElixir) : Group(shell.stage), shell_(shell)
{
    const double scl = shell.scl;
    GoldBox& gold = add<GoldBox>(shell);
    gold.at(shell.W - gold.width() / 2, gold.height() / 2);
    gold.add<Image>("image/interface/buttons/plus.png").scaled(scl * 0.12).at(11 * scl, -7 * scl);
    buttons.registerButton(gold, "VIP", std::move(onGold));

    ElixirBox& elixir = add<ElixirBox>(shell);
    buttons.registerButton(*elixir.plate, "VIP", std::move(onElixir));
    elix_back = &elixir.add<Rect>(0, 0, black(0.8)).rounded(3 * scl).at(0, 25 * scl);
    elix_timer = &elixir.add<Text>("00:00", 14 * scl).colored(elixirColor).at(elix_back->position());
    // The backing is made without a size and takes it from the sample text, so later times do not
    // resize it.
    elix_back->size = elix_timer->drawnSize() + Vec{3, -1} * scl;

    stars = &add<Group>().at(shell.W / 2, gold.y);
    stars->add<Rect>(50 * scl, 18 * scl, black(0.8)).rounded(9 * scl);
    stars->add<Image>("image/interface/win/star_on.png").scaled(0.13 * scl).at(-13 * scl, 0);
    // Read once: `turnElixir` does not renew the total.
    stars->add<Text>(std::to_string(shell.login_obj_get_stars_summery()), 17 * scl).at(8 * scl, 0);
}

void MapHud::turnElixir()
{
    shell_.turnElix();
    elix_timer->setText(transformTime(shell_.login_obj.elix_sec));
    elix_timer->alpha = elix_back->alpha = shell_.login_obj.elix_paused ? 0 : 1;
}

} // namespace map
