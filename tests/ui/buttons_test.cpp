/*
 * Checks how a touch finds its button, how the sound options react to it, and which booster offers
 * the price table yields. The `Buttons` tests ask a bare `ButtonList` directly, while the
 * `SoundOptions` tests send whole touches through the stage and read the sound settings back.
 */
#include "support/shell_rig.h"
#include "ui/booster_strip.h"
#include "ui/options_widget.h"

#include <gmock/gmock.h>

namespace {

using namespace ui;
using testing::ElementsAre;

struct Buttons : testing::Test, support::ShellRig {
    ButtonList list;

    /// A square of 100 whose hit box is twice that.
    ScreenButton& addSquare(const std::string& name, Vec at)
    {
        // The hit box is taken at registration, while the square is at scale 2, and it keeps that
        // size when the scale returns to 1. A square at x 200 is thus seen from 150 to 250 and hit
        // from 100 to 300.
        Rect& square = stage.root().add<Rect>(100, 100).at(at).scaled(2);
        ScreenButton& button = list.registerButton(square, name, {});
        square.setScale(1);
        return button;
    }

    std::string nameAt(Vec point)
    {
        const ScreenButton* button = list.find(point);
        return button ? button->hint_txt : "none";
    }
};

TEST_F(Buttons, APictureComesBeforeANeighboursBoxAndOtherwiseTheLaterWins)
{
    addSquare("first", {200, 200});
    addSquare("second", {320, 200});
    // 240 lies in the first picture (150 to 250) and in the second box (220 to 420): the picture
    // wins. 260 lies in both boxes but in neither picture, so the later button wins. The edge at
    // 100 is already outside.
    EXPECT_EQ(nameAt({240, 200}), "first");
    EXPECT_EQ(nameAt({260, 200}), "second");
    EXPECT_EQ(nameAt({101, 200}), "first");
    EXPECT_EQ(nameAt({100, 200}), "none");
}

TEST_F(Buttons, OneThatIsUnseenOrGoneTakesNoTouch)
{
    const Ref<Node> square = addSquare("only", {200, 200}).node;
    square->alpha = 0;
    EXPECT_EQ(nameAt({200, 200}), "none");
    // An unseen node can still be made to take touches, as a bare touch area needs.
    square->hitTestable = true;
    EXPECT_EQ(nameAt({200, 200}), "only");
    square.remove();
    EXPECT_EQ(nameAt({200, 200}), "none");
}

TEST_F(Buttons, TheHighlightFollowsTheFinger)
{
    const auto light =
        list.newButton(stage.root(), "image/interface/buttons/plus.png", {200, 200}, 1, "plus", {})._over;
    list.hitButtons({200, 200});
    wait(180ms);
    EXPECT_DOUBLE_EQ(light->alpha, 0.3);
    list.hitButtons({400, 200});
    wait(300ms);
    EXPECT_EQ(light->alpha, 0);
}

struct SoundOptions : testing::Test, support::ShellRig {
    // The points below are derived from the widget, so it has to be declared before them.
    OptionsWidget& widget = addSoundOptions(stage.root(), shell).at(100, 100);
    const Vec gear = widget.position(), sound = widget.localToContent({0, 160}),
              music = widget.localToContent({0, 310});

    void toggleColumn()
    {
        tap(gear);
        wait(200ms);
    }
};

TEST_F(SoundOptions, SwitchesActOnlyWhileTheColumnIsOpen)
{
    // The column is still closed, so this touches the place of a switch that is not offered yet.
    tap(sound);
    EXPECT_TRUE(shell.vorlaSoundsIns.getSoundBol());
    EXPECT_FALSE(widget.getOpened());

    toggleColumn();
    EXPECT_TRUE(widget.getOpened());
    tap(sound);
    EXPECT_FALSE(shell.vorlaSoundsIns.getSoundBol());
    EXPECT_TRUE(findImage("sound_off.png") && findImage("music_on.png"));

    toggleColumn();
    EXPECT_FALSE(widget.getOpened());
    tap(music);
    EXPECT_TRUE(shell.vorlaSoundsIns.getMusicBol());
    EXPECT_FALSE(findImage("music_on.png"));
}

TEST_F(SoundOptions, AFingerThatSlidesOffOrARemovedWidgetChangesNothing)
{
    toggleColumn();
    // The press starts on the switch and ends off it, so it must not switch.
    drag({music, {600, 900}});
    widget.remove();
    wait(100ms);
    tap(music);
    EXPECT_TRUE(shell.vorlaSoundsIns.getMusicBol());
}

TEST_F(SoundOptions, ACancelledTouchPressesNothing)
{
    toggleColumn();
    press(gear);
    cancel(gear);
    wait(200ms);
    press(music);
    cancel(music);
    EXPECT_TRUE(shell.vorlaSoundsIns.getMusicBol());
    // The switch answers only in an open column, so this also proves that the cancelled press on
    // the gear did not close it.
    tap(music);
    EXPECT_FALSE(shell.vorlaSoundsIns.getMusicBol()) << "the column closed";
}

TEST(BoosterOffers, AreTheFirstThreePricedAmountsOrAsManyAsThereAre)
{
    support::ShellRig game;
    game.shell.data_obj.load_prms_str("name\tvalue\n0_magnets_cost\t0\n1_magnets_cost\t50\n3_magnets_cost\t120\n"
                                      "5_magnets_cost\t200\n6_magnets_cost\t210\n"
                                      "1_robot_cost\t0\n3_robot_cost\t0\n5_robot_cost\t0\n100_robot_cost\t9\n");
    // The amount 0 costs nothing and is passed over; 1, 3 and 5 fill the three places, so 6 is
    // left out.
    EXPECT_THAT(offersFor(game.shell, Booster::magnet),
                ElementsAre(BoosterOffer{1, 50}, BoosterOffer{3, 120}, BoosterOffer{5, 200}));
    // Three of the four robot amounts have price 0, which leaves a single offer.
    EXPECT_THAT(offersFor(game.shell, Booster::robot), ElementsAre(BoosterOffer{100, 9}));
}

} // namespace
