/// The three slots in which the player collects boosters for the next attempt. With `options_alternative` a slot gives
/// one for a video; without it, a slot opens three priced offers.
#pragma once

#include "ui/buttons.h"

namespace ui {

std::string boosterPicture(Booster booster);

struct BoosterOffer {
    int num, cost;

    bool operator==(const BoosterOffer&) const = default;
};

/// The first three amounts that have a price, or as many as there are.
std::vector<BoosterOffer> offersFor(const Shell& shell, Booster booster);

class BoosterStrip : public Placeable<BoosterStrip, Group> {
public:
    /// In `u`.
    static constexpr double slotSide = 20;

    struct Setup {
        /// The owner's content unit and scale.
        double u, scl;
        /// Takes the gold and answers true, or does what the owner does when gold runs short.
        std::function<bool(int cost)> buy;
        bool offersBelow = false;
        /// Tells analytics of each video asked for.
        bool reportsVideos = false;
    };

    /// Its buttons, all "god" buttons, join the owner's list.
    BoosterStrip(Shell& shell, ButtonList& buttons, Setup setup);

    /// Adds the button that buys one of each to the strip's parent, with its price `priceOffset` to the right.
    void addBuyAll(Vec position, double priceOffset);

private:
    struct Slot {
        Group* group;
        Rect* plate;
        Text* txt;
        /// A play mark until the player has one, then a check mark.
        Ref<Image> icon;
        /// Dims the slot while another is open.
        Rect* top_rect;
    };

    void addSlot(Booster booster);
    void showCount(Booster booster);
    static void grant(Shell& shell, const Ref<BoosterStrip>& strip, Booster booster, int amount);
    void offerVideo(Booster booster);
    void toggleOffers(Booster booster);
    void addOffer(Booster booster, BoosterOffer offer, double atX);

    Shell& shell_;
    ButtonList& buttons_;
    Setup setup_;
    PerBooster<Slot> stuff_arr{};
    std::optional<Booster> open_;
    /// The open slot's offers.
    Ref<Group> mc;
};

} // namespace ui
