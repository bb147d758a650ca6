/*
 * Opens the level, elixir and gold windows on a rig and checks what taps on them do to the
 * player's profile. `Opener` sets prices and elixir, opens one window and waits for it to stand; a
 * test then adjusts the profile and taps buttons by name. What a window hands over when it closes
 * lands in `result`, so it can be read after the window is gone.
 */
#include "stage/utf8.h"
#include "support/shell_rig.h"
#include "windows/elixir_window.h"
#include "windows/enter_level_window.h"
#include "windows/gold_window.h"

#include <gmock/gmock.h>

namespace {

using namespace windows;

constexpr HouseId house{Location::village, 3};

enum class Kind { unlock, play, elixir, gold };

struct Opener : support::ShellRig {
    explicit Opener(Kind kind, const Settings& settings = {}, Vec size = {720, 1280}) : ShellRig(settings, size)
    {
        // Prices are in place before the window is built, so it can show and charge them from the
        // start. The 3 elixir set below are exactly the cost of one play.
        shell.data_obj.price = 70;
        shell.data_obj.load_prms_str("name\tvalue\nelixir_cost_to_play\t3\n3_elixir_cost\t90\n2_elixir_cost\t50\n"
                                     "elixir_video_bonus\t2\n1_magnets_cost\t40\n5_gold_bonus_rate\t25\n");
        profile.elix = 3;
        window = build(kind);
        // The result is copied out in the callback, because the window is removed after it closes.
        // The callback holds `this`, so an `Opener` has to stay where it was made.
        window->open([this] { result = *window, ++closings; }, {});
        // Lets the window finish its way in before the first tap.
        wait(450ms);
    }

    Window& build(Kind kind)
    {
        const Vec unit{shell.W / 1234, 0};
        // Unlock and play are the same window class, told apart by the last two arguments.
        switch (kind) {
        case Kind::unlock: return stage.root().add<EnterLevelWindow>(shell, unit, house, 0, 12);
        case Kind::play: return stage.root().add<EnterLevelWindow>(shell, unit, house, std::nullopt, 0);
        case Kind::elixir: return stage.root().add<ElixirWindow>(shell);
        default: return stage.root().add<GoldWindow>(shell);
        }
    }

    /// Taps the `nth` button of that name, from 0.
    void choose(const std::string& name, int nth = 0)
    {
        // `nth` counts down only on buttons whose name matches. With `nth` 3 the first three
        // matches are passed over and the fourth is tapped. The loop is left right after the tap,
        // which may change the list it runs over.
        for (const ScreenButton* button : window->buttons.active())
            if (button->hint_txt == name && nth-- == 0)
                return tap(button->centre());
        // Fails the test but leaves only this method; the caller goes on.
        FAIL() << "no button " << name;
    }

    // Turns false once the window has been removed, which tests use to see that it is gone.
    Ref<Window> window;
    WindowResult result;
    int closings = 0;
};

Settings edition(bool alternative)
{
    Settings settings;
    settings.options_alternative = alternative;
    return settings;
}

TEST(Windows, EachPurchaseWorksWithExactlyEnoughGoldAndHandsOverWhenOneShort)
{
    struct Purchase {
        Kind kind;
        bool alternative;
        std::vector<std::pair<std::string, int>> taps;
        int price;
        std::function<bool(const PlayerProfile&)> received;
    };
    // Each entry gives the taps, their total price and what the profile must then hold. Starting
    // from 3 elixir, the first offer fills up to 10 and the second adds 5 to make 8.
    const Purchase purchases[] = {
        {Kind::unlock,
         true,
         {{"unlock", 0}},
         70,
         [](auto& p) {
             // An unlock is booked as a count of -1.
             return p.items == ItemCounters{{"v3_star_lock", -1}};
         }},
        {Kind::play,
         true,
         {{"buy_all", 0}},
         100,
         [](auto& p) {
             return p.consumes == BoosterCounts{{1, 1, 1}};
         }},
        {Kind::play,
         false,
         {{"stuff", 0}, {"stuff", 3}},
         40,
         [](auto& p) {
             // In this edition a purchase takes two taps: one on a slot, then one on the fourth
             // `stuff` button active after it.
             return p.consumes == BoosterCounts{{1, 0, 0}};
         }},
        {Kind::elixir, true, {{"elix", 0}}, 90, [](auto& p) { return p.elix == 10; }},
        {Kind::elixir, true, {{"elix", 1}}, 50, [](auto& p) { return p.elix == 8; }},
    };
    for (const Purchase& purchase : purchases)
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(testing::Message() << "price " << purchase.price << ", enough " << enough);
            Opener game(purchase.kind, edition(purchase.alternative));
            // `!enough` counts as 1, so a price of 70 is tried with 70 and with 69 gold.
            game.profile.gold = purchase.price - !enough;
            for (const auto& [name, nth] : purchase.taps)
                game.choose(name, nth);
            EXPECT_EQ(game.profile.gold, enough ? 0 : purchase.price - 1);
            // One gold short, nothing may be received and the 69 must stay untouched; the window
            // asks for the gold window through `showGold` instead.
            EXPECT_EQ(purchase.received(game.profile), enough);
            EXPECT_EQ(game.result.showGold, !enough);
        }
}

TEST(Windows, ATapOnAnyPartOfAButtonFindsThatButton)
{
    for (const Kind kind : {Kind::unlock, Kind::play, Kind::elixir, Kind::gold})
        for (const bool alternative : {true, false})
            for (const double width : {720, 960}) {
                Opener game(kind, edition(alternative), {width, 1280});
                // As in the purchase above, a `stuff` tap comes first in this edition, so the
                // buttons checked are those active after it.
                if (kind == Kind::play && !alternative)
                    game.choose("stuff", 1);
                for (const ScreenButton* button : game.window->buttons.active())
                    for (const Vec corner : {Vec{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                        const Box box = button->node->contentBounds();
                        // 0.42 of the size from the centre is close to a corner but inside it: in
                        // a box 100 wide, 8 from the edge. A neighbour whose hit box reached over
                        // this button would be found here instead.
                        const Vec point = box.centre() + Vec{corner.x * box.width(), corner.y * box.height()} * 0.42;
                        EXPECT_EQ(game.window->buttons.find(point), button)
                            << button->hint_txt << " at width " << width;
                    }
            }
}

TEST(Windows, OneThatIsSlidingAwayTakesNoTapsOrKeys)
{
    Opener game(Kind::play);
    // Enough for two plays, so a second charge would show as 0 instead of 3.
    game.profile.elix = 6;
    // The open window takes the key but stays, since the `play` below still goes through.
    EXPECT_TRUE(game.stage.key({Key::back, false}));
    game.choose("play");
    // The buttons are still listed while the window slides away, so these taps do reach their
    // places; neither may charge or close again.
    game.choose("play");
    game.choose("exit");
    EXPECT_EQ(game.profile.elix, 3);
    EXPECT_EQ(game.closings, 1);
    // The key is no longer taken, which leaves it to whatever lies beneath.
    EXPECT_FALSE(game.stage.key({Key::back, false}));
    game.wait(550ms);
    EXPECT_FALSE(game.window);
}

TEST(EnterLevelWindow, PlayTakesExactlyEnoughElixirAndHandsOverWhenOneShort)
{
    for (const int elixir : {3, 2}) {
        Opener game(Kind::play);
        game.profile.elix = elixir;
        game.choose("play");
        // 3 % 3 is 0, the cost paid; 2 % 3 is 2, nothing taken.
        EXPECT_EQ(game.profile.elix, elixir % 3);
        EXPECT_EQ(game.result.success, elixir == 3);
        EXPECT_EQ(game.result.showElix, elixir == 2);
    }
}

TEST(EnterLevelWindow, ASlotGivesOneBoosterForAVideoAndThenNoMore)
{
    Opener game(Kind::play);
    // The first round earns the robot. The second taps the same slot again, and the single video
    // request shows that it is spent.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.choose("stuff", 2);
        game.wait(1s);
    }
    EXPECT_EQ(game.profile.consumes, (BoosterCounts{{0, 0, 1}}));
    EXPECT_EQ(game.videos.requests, 1);
    EXPECT_TRUE(game.findImage("check.png"));
    EXPECT_THAT(game.analytics.events, testing::ElementsAre("video/consumables/robot"));
}

TEST(Windows, ARewardThatArrivesAfterItsWindowHasGoneIsStillGiven)
{
    for (const Kind kind : {Kind::play, Kind::elixir}) {
        Opener game(kind);
        // Holds the video back until `send`, so the reward can come after the window has closed.
        game.videos.playsAtOnce = false;
        game.choose(kind == Kind::play ? "stuff" : "video");
        game.choose("exit");
        // Longer than the window needs to slide away, so the reward below cannot go through it.
        game.wait(1s);
        game.videos.send(AdEvent::Phase::shown);
        game.wait(100ms);
        EXPECT_EQ(game.profile.consumes[Booster::magnet], kind == Kind::play ? 1 : 0);
        // The elixir video adds its bonus of 2 to the 3 at the start.
        EXPECT_EQ(game.profile.elix, kind == Kind::elixir ? 5 : 3);
    }
}

TEST(ElixirWindow, AFullTankCostsNothingAndAMissingVideoIsExplained)
{
    Opener game(Kind::elixir);
    game.profile.elix = 10;
    // Plenty of gold, so only the full tank can be what stops the purchase.
    game.profile.gold = 500;
    game.choose("elix");
    EXPECT_EQ(game.profile.gold, 500);

    game.shell.adverts.rv_loaded = false;
    game.choose("video");
    EXPECT_EQ(game.dialogs.alerts.at(0).title, "No video :(");
}

TEST(GoldWindow, PacksGiveTheShippedAmountAndSave)
{
    Opener game(Kind::gold);
    // Read before the value is overwritten. Two packs must pay twice this amount and not 7777
    // each, so a changed table cannot raise the payout.
    const int shipped = game.shell.getCount("1_gold_bonus");
    game.shell.data_obj.set("1_gold_bonus", "7777");
    game.choose("tiny_pack");
    game.choose("tiny_pack");
    EXPECT_EQ(game.profile.gold, 2 * shipped);
    EXPECT_EQ(game.console.count("Saving: ok!"), 2);
}

/// A save may hold any caption: each shows whole when short, and is cut after a letter when it would not fit beside
/// its neighbour and within the panel.
TEST(GoldWindow, APriceCaptionFitsUnderItsPack)
{
    // One caption has no space to break at, one is short but holds a sign of several bytes, and
    // one has spaces before a long run of accents.
    const std::string wide(250'000, 'W'), euros = "0,99 \u20ac", sentence = "$0.99 for a very long caption";
    std::string accents;
    // Each accented letter takes two bytes, so a cut at an arbitrary byte could split one.
    for (int i = 0; i < 100'000; ++i)
        accents += "\u00e9";
    for (const Vec size : {Vec{720, 1280}, Vec{800, 1200}, Vec{960, 1280}}) {
        support::ShellRig rig({}, size);
        rig.profile.productPrices = {wide, euros, sentence + accents, "no internet"};
        GoldWindow& window = rig.stage.root().add<GoldWindow>(rig.shell);
        window.open([] {}, {});
        rig.wait(450ms);

        std::vector<const Text*> captions;
        for (const Text* text : window.descendants<Text>())
            if (std::ranges::any_of(rig.profile.productPrices, [&](const std::string& caption) {
                    // A cut caption no longer equals its source, so four leading bytes identify
                    // it: `WWWW`, `0,99`, `$0.9` or `no i`. An empty text would match as well and
                    // break the count of four below.
                    return caption.starts_with(text->text().substr(0, std::min<std::size_t>(text->text().size(), 4)));
                }))
                captions.push_back(text);
        ASSERT_EQ(captions.size(), 4);
        const auto area = [](const Image* image) {
            const Box box = image->contentBounds();
            return box.width() * box.height();
        };
        // The panel is taken to be the largest image in the window.
        const Box panel = std::ranges::max(window.descendants<Image>(), {}, area)->contentBounds();
        for (const Text* caption : captions) {
            const Box box = caption->contentBounds();
            EXPECT_TRUE(box.left > panel.left && box.right < panel.right) << caption->text();
            for (const Text* other : captions)
                EXPECT_TRUE(other == caption || !box.overlaps(other->contentBounds())) << caption->text();
            // Counted in bytes, which keeps a quarter of a million letters from reaching the text
            // node.
            EXPECT_LT(caption->text().size(), 80);
            // Steps through the text one character at a time; a letter cut in half would show up
            // as an invalid piece.
            for (std::string_view rest = caption->text(); !rest.empty(); rest.remove_prefix(utf8Piece(rest).length))
                EXPECT_TRUE(utf8Piece(rest).valid) << caption->text();
        }
        // Captions that fit must appear unchanged, without an ellipsis.
        for (const std::string& whole : {euros, std::string("no internet")})
            EXPECT_EQ(std::ranges::count(captions, whole, &Text::text), 1) << whole;
        for (const Text* caption : captions) {
            const std::string& text = caption->text();
            if (text != euros && text != "no internet") {
                // The ellipsis has to follow a letter directly; a cut at a word's end must drop
                // the space too.
                EXPECT_TRUE(text.ends_with("\u2026") && !text.ends_with(" \u2026")) << text;
            }
        }
    }
}

TEST(GoldWindow, RatingPaysOnceWithOrWithoutAReviewPage)
{
    for (const std::string url : {"", "https://example.org/review"}) {
        Settings settings;
        settings.review_url = url;
        Opener game(Kind::gold, settings);
        // Three questions are open before the first is answered, so several answers can arrive for
        // one rating.
        for (int asked = 0; asked < 3; ++asked)
            game.choose("rate");
        // The first answer declines and pays nothing. Of the two that accept, only the first pays
        // the 25 and opens the page, if there is one.
        game.dialogs.answer(1);
        EXPECT_EQ(game.profile.gold, 0);
        game.dialogs.answer(0);
        game.dialogs.answer(0);
        EXPECT_EQ(game.profile.gold, 25);
        EXPECT_EQ(game.dialogs.openedUrls.size(), url.empty() ? 0 : 1);
        // Asking again after the rating gives a notice and no new question.
        game.choose("rate");
        EXPECT_EQ(game.dialogs.alerts.at(0).text, "You have already rated, thank you :)");
    }
}

} // namespace
