/*
 * Draws a row of booster slots and raises the player's counts, which live in the shell's login_obj
 * and not here. A tap on a slot leads either to offerVideo or to toggleOffers, depending on
 * options_alternative. Videos, single offers and the buy-all button all end in grant(), which
 * changes the count and then has showCount redraw the slot. The offers and the buy-all button are
 * added to the strip's parent, so the strip must have been placed in one before they are made.
 */
#include "ui/booster_strip.h"

#include "ui/decor.h"

#include <fmt/core.h>

namespace ui {
namespace {

constexpr int buyAllPrice = 100;
constexpr int largestOffer = 100;
constexpr std::size_t offersShown = 3;
constexpr Vec countPlace{5, 5};

} // namespace

std::string boosterPicture(Booster booster)
{
    constexpr PerBooster<const char*> names{{"magnit", "posoh", "robot"}};
    return fmt::format("image/interface/consumables/{}.png", names[booster]);
}

// Tries each amount from 0 to largestOffer in rising order and keeps those whose cost is above
// zero. If the key 5_magnets_cost holds 50, the magnet gets the offer {5, 50}.
std::vector<BoosterOffer> offersFor(const Shell& shell, Booster booster)
{
    // These words belong to the price keys and are not the ones boosterPicture uses for its files.
    constexpr PerBooster<const char*> names{{"magnets", "staffs", "robot"}};
    std::vector<BoosterOffer> offers;
    for (int num = 0; num <= largestOffer && offers.size() < offersShown; ++num)
        if (const int cost = shell.getCount(fmt::format("{}_{}_cost", num, names[booster])); cost > 0)
            offers.push_back({num, cost});
    return offers;
}

BoosterStrip::BoosterStrip(Shell& shell, ButtonList& buttons, Setup setup)
    : Placeable(shell.stage), shell_(shell), buttons_(buttons), setup_(std::move(setup))
{
    setScale(setup_.u);
    for (const Booster booster : boosters)
        addSlot(booster);
}

void BoosterStrip::addSlot(Booster booster)
{
    const double u = setup_.u;
    // Subtracting 1 centres the row on the strip: the values 0, 1 and 2 land at -20, 0 and 20.
    Group& group = add<Group>().at(slotSide * (static_cast<int>(booster) - 1), 0);
    Slot& slot = stuff_arr[booster];
    slot.group = &group;
    group.add<Rect>(18, 18, black(0.5)).rounded(2);
    Image& item = group.add<Image>(boosterPicture(booster)).scaled(booster == Booster::magnet ? 0.11 : 0.1);
    slot.plate = &group.add<Rect>(0, 0, black()).rounded(1.5).at(countPlace);
    // The strip's scale u and the 1 / u here cancel out, so the text is made at its final size.
    // With u at 4 that is size 20 at a combined scale of 1.
    slot.txt = &group.add<Text>("", 5 * u).colored(goldColor).scaled(1 / u).at(countPlace);
    if (shell_.options_alternative) {
        // The count is made invisible but kept, since showCount still sizes the plate by it.
        slot.txt->alpha = 0;
        transitionUpDownEx(item, 300ms, -0.2 * setup_.scl,
                           [this, booster] { return shell_.login_obj.consumes[booster] > 0; });
    } else {
        group.add<Image>("image/interface/buttons/plus.png").scaled(0.08).at(7, -7);
    }
    // Added after the slot's pictures so that it can dim them, and also used as the button's node.
    slot.top_rect = &group.add<Rect>(slotSide, slotSide, black()).rounded(2).faded(0);
    showCount(booster);

    const auto act = [this, booster] { shell_.options_alternative ? offerVideo(booster) : toggleOffers(booster); };
    ScreenButton& button = buttons_.registerButton(*slot.top_rect, "stuff", act, true);
    button.node->hitTestable = true;
    // The strip is scaled by u, but hit boxes are in screen units. With u at 4 the slot measures
    // 80 by 80 and its box 64 by 68.
    button.w = slotSide * u * 0.8;
    button.h = slotSide * u * 0.85;
}

void BoosterStrip::showCount(Booster booster)
{
    Slot& slot = stuff_arr[booster];
    const int count = shell_.login_obj.consumes[booster];
    slot.txt->setText(fmt::format("x{}", count));
    slot.plate->size = slot.txt->drawnSize() + Vec{2, 0};
    if (!shell_.options_alternative)
        return;
    // The old mark has to go first, or every grant would leave one more picture on the slot.
    slot.icon.remove();
    const char* mark = count < 1 ? "image/interface/pause/play.png" : "image/interface/texts/check.png";
    slot.icon = slot.group->add<Image>(mark).scaled(0.06).at(countPlace);
}

// Static, with a Ref to the strip, because a video's reward may come after the strip is gone. The
// count still rises then, and only the redrawing is skipped.
void BoosterStrip::grant(Shell& shell, const Ref<BoosterStrip>& strip, Booster booster, int amount)
{
    shell.login_obj.consumes[booster] += amount;
    shell.sound_play("collected_bonus");
    if (strip)
        strip->showCount(booster);
}

void BoosterStrip::offerVideo(Booster booster)
{
    // A video is offered only to a player who has none of this booster left.
    if (shell_.login_obj.consumes[booster] > 0)
        return;
    if (setup_.reportsVideos)
        shell_.platform.analytics.event("video", "consumables", nameOf(booster));
    if (shell_.adverts.videoReady())
        shell_.adverts.admob_hide();
    shell_.adverts.offerVideo(Reward::boosters, [&shell = shell_, strip = Ref(*this), booster] {
        grant(shell, strip, booster, 1);
        shell.adverts.slot(Reward::boosters).get = false;
    });
}

void BoosterStrip::addBuyAll(Vec position, double priceOffset)
{
    const double u = setup_.u;
    const auto act = [this] {
        // One payment covers the whole set, so when buy answers false no booster is granted.
        if (setup_.buy(buyAllPrice))
            for (const Booster booster : boosters)
                grant(shell_, *this, booster, 1);
    };
    Group& owner = *parent();
    Image& plate = owner.add<Image>("image/interface/pause/greeny.png").scaled(u * 0.05, u * 0.045).at(position);
    buttons_.registerButton(plate, "buy_all", act, true);
    owner.add<Text>("buy all", u * 5.6).at(position - Vec{0, 0.3 * u});

    const Text& price =
        addPlatedText(owner, std::to_string(buyAllPrice), 5 * u, position + Vec{priceOffset, 0}, {2 * u, 0}, 0.8)
            .colored(goldColor);
    owner.add<Image>("image/coins.png").scaled(u * 0.11).at(price.x + price.width() / 2 + 4.5 * u, price.y);
}

void BoosterStrip::toggleOffers(Booster booster)
{
    // Removing the old group also takes its cards' buttons out of the owner's list, as a button
    // goes with its node.
    mc.remove();
    // A tap on the open slot closes it, and a tap on another slot switches straight to that one's
    // offers.
    open_ = open_ == booster ? std::nullopt : std::optional(booster);
    for (const Booster other : boosters)
        stuff_arr[other].top_rect->alpha = open_ && other != booster ? 0.6 : 0;
    if (!open_)
        return;

    // This comes to 20.5 * u. The panel is 20 * u high, so its near edge lies 10.5 * u from the
    // strip's centre, just clear of the slots, which reach 10 * u.
    const double u = setup_.u, away = slotSide * u * 0.85 / 2 + 12 * u;
    mc = parent()->add<Group>().at(x, y + (setup_.offersBelow ? away : -away));
    mc->add<Rect>(60 * u, 20 * u, black()).rounded(2 * u);
    // The cards fill the places at -20, 0 and 20 times u from the left, so with fewer than three
    // offers the right side stays empty.
    double atX = -20 * u;
    for (const BoosterOffer offer : offersFor(shell_, booster)) {
        addOffer(booster, offer, atX);
        atX += 20 * u;
    }
}

void BoosterStrip::addOffer(Booster booster, BoosterOffer offer, double atX)
{
    const double u = setup_.u;
    Group& card = mc->add<Group>().at(atX, 0);
    card.add<Rect>(18 * u, 18 * u, white(0.3)).rounded(1.5 * u);
    card.add<Image>(boosterPicture(booster)).scaled(u * 0.07).at(-3 * u, -3 * u);
    addPlatedText(card, fmt::format("x{}", offer.num), 5 * u, {4 * u, -2 * u}, {2 * setup_.scl, 0}, 1);
    const Image& coins = card.add<Image>("image/coins.png").scaled(u * 0.12).at(-5 * u, 5 * u);
    card.add<Text>(std::to_string(offer.cost), 5.5 * u)
        .colored(goldColor)
        .anchored(0, 0.5)
        .at(coins.x + coins.drawnWidth() / 2 + 0.5 * u, 5 * u);

    // A purchase does not close the panel here, so the same offer can be tapped again.
    const auto act = [this, booster, offer] {
        if (setup_.buy(offer.cost))
            grant(shell_, *this, booster, offer.num);
    };
    buttons_.registerButton(card, "stuff", act, true);
}

} // namespace ui
