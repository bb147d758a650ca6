/// Everything that the whole game shares, passed by reference to whoever needs it.
#pragma once

#include "shell/adverts.h"
#include "shell/director.h"
#include "shell/helpers.h"
#include "shell/params.h"
#include "shell/profile.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace shell {

class DebugOverlay;
class SavingIcon;

/// What one scene leaves for the next. It is never saved.
struct RunFlags {
    /// The house just won, which the map rebuilds.
    std::optional<HouseId> unlocked_house;
    /// A replay lacked elixir, so the map opens the elixir window.
    bool elixShop = false;
    std::optional<double> map_y;
    /// The level window is laid out by the scale that its last opening set.
    std::optional<double> levelWindowScl;
};

class Shell : public Screen, public Options {
public:
    /// Builds the services and loads the shipped parameters; the profile is a fresh one until `loadData`. Throws
    /// `FileError`.
    Shell(Stage& stage, Platform platform, Settings settings);
    ~Shell();

    Stage& stage;
    const Platform platform;
    /// With the addresses filled in.
    const Settings settings;
    /// Above the scenes, below the fades.
    Group& mainGroup;
    Documents documents;
    Director director;
    SoundRegistry vorlaSoundsIns;
    RunFlags temp_obj;
    Adverts adverts;
    PlayerProfile login_obj;
    ParamTable data_obj;
    /// What the gold packs 1 to 4 give, as shipped: a refresh does not change it.
    std::array<int, 4> goldPacks{};

    void print(std::string_view line) const { platform.console.print(line); }
    /// A line on the screen, only with `options_debug`.
    void show_msg(std::string_view text);
    Random& random() const { return stage.random(); }
    void sound_play(const std::string& id) { vorlaSoundsIns.sound_play(id); }

    /// A save file that cannot be read is set aside, and play starts fresh.
    void loadData();
    /// Does nothing before `loadData`, so that a failed start never overwrites a save. The saving icon blinks for a
    /// save that was written; the first that fails in a run tells the player, unless the game is ending.
    void saveData(bool tellOfFailure = true);
    void add_gold(int amount);
    void saveLoaderData() { documents.saveLoaderData(data_obj.loader); }

    /// 0 when absent.
    int login_obj_get_item_lvl(const std::string& key) const;
    /// An absent counter becomes 1, whatever the step.
    void login_obj_add_item_lvl(const std::string& key, int step = 1);
    /// "stars_summery" is the save file's key for the star total: its spelling stays, or old saves would lose it.
    int login_obj_get_stars_summery() const { return login_obj_get_item_lvl("stars_summery"); }

    double get_prm(const std::string& name) const { return data_obj.get_prm(name); }
    /// A parameter that counts something, such as gold or moves: whole, and never below 0.
    int getCount(const std::string& name) const { return std::max(0, roundToInt(get_prm(name))); }
    int levelCost() const { return getCount("elixir_cost_to_play"); }
    void load_house_stats(HouseId house) { data_obj.load_house_stats(house); }

    int get_lvl() const { return login_obj.cur_loc.levelNumber(); }
    void set_lvl(int levelNumber);
    void turnElix();
    /// Why a paid level cannot be played; the player is told each in its own words.
    enum class Refund { brokenFiles, picturesMissing };
    /// For a paid level that cannot be played: prints why, tells the player and gives the elixir back.
    void refundLevel(std::string_view reason, Refund cause);

    /// Each fades to the scene and starts its music. A second call during the fade does nothing.
    void show_menu();
    void show_map();
    void show_game();

    /// The listener of the application's events.
    void onSystem(Lifecycle event);

private:
    struct SoundSwitches {
        bool sound, music;
    };

    void printScreen() const;
    void show_saving_ico();
    void showScene(SceneName name, const std::string& music);

    Ref<DebugOverlay> messages_;
    Ref<SavingIcon> savingIcon_;
    bool maySave_ = false, loaded_ = false, toldOfFailure_ = false;
    std::optional<SoundSwitches> suspended_obj_;
};

} // namespace shell
