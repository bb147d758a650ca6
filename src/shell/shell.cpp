/*
 * Brings up the game's shared services, keeps the player's profile on disk and moves between the
 * scenes. The constructor checks the save path and the shipped table; `loadData` later decides
 * whether `saveData` may write at all. Every scene change goes through `showScene`, which hands
 * the director one callback for the music and the new scene. A suspend saves the profile and
 * silences the sounds, and the resume puts the switches back.
 */
#include "shell/shell.h"

#include "shell/elixir.h"
#include "shell/overlays.h"
#include "shell/refresh.h"

#include <fmt/core.h>

namespace shell {
namespace {

Settings completed(Settings settings, const Platform& platform)
{
    for (std::string* url : {&settings.data_url, &settings.content_url})
        if (url->empty())
            *url = platform.localHostUrl;
    return settings;
}

/// Before anything is built, so that a start that ends here leaves nothing behind.
const Options& fitting(const Settings& settings, const Files& files)
{
    checkSaveFits(settings, files.longestName());
    return settings;
}

/// A new profile keeps the gold and the tank that this table gives it, so a damaged one must end the start.
std::string shippedPrms(const Files& files)
{
    const FilePath file = "data/prms.tsv";
    std::string table = files.read(file);
    if (const auto fault = faultInPrms(table))
        throw FileError(file, *fault);
    return table;
}

} // namespace

// The bases are built first and read `givenSettings` and `givenPlatform` while both are whole;
// only then are these moved from. The members follow in the order of their declaration: `settings`
// needs `platform` for the local host, and `adverts` gets a shell whose `login_obj` and `data_obj`
// are not built yet, so its constructor must not read them.
Shell::Shell(Stage& stage, Platform givenPlatform, Settings givenSettings)
    : Screen(stage.size()),
      Options(fitting(givenSettings, givenPlatform.files)),
      stage(stage),
      platform(std::move(givenPlatform)),
      settings(completed(std::move(givenSettings), platform)),
      mainGroup(stage.root().add<Group>()),
      documents(platform.files, platform.console),
      director(stage),
      vorlaSoundsIns(stage, platform, documents),
      adverts(*this),
      data_obj(platform.files)
{
    platform.analytics.init(false, settings.tracking_id, "1.0");
    // This changes the shell's own copy of the options; `settings` keeps the value that was given,
    // so the two can differ.
    if (options_alternative)
        options_vungle = false;
    printScreen();

    print("vorlaMsgs 1.5");
    messages_ = stage.root().add<DebugOverlay>(8 * scaleGraphics);
    print("vorlaSavingIco 1.0");
    // Clear of the map's elixir plate and of a level's banner.
    savingIcon_ = mainGroup.add<SavingIcon>().at(50 * scl, 11 * scl).scaled(scaleGraphics);

    registerSounds(vorlaSoundsIns);
    data_obj.load_prms_str(shippedPrms(platform.files));
    // Needs the table loaded just above: index 0 reads "1_gold_bonus" and index 3 reads
    // "4_gold_bonus".
    for (std::size_t i = 0; i < goldPacks.size(); ++i)
        goldPacks[i] = getCount(fmt::format("{}_gold_bonus", i + 1));
}

/// What is on the stage refers to the shell, so it must not outlive it.
Shell::~Shell()
{
    stage.root().clear();
}

void Shell::printScreen() const
{
    print(fmt::format("scaleGraphics: {}", numberText(scaleGraphics)));
    print(fmt::format("screen\t{}\t{}", numberText(H / W), platform.deviceModel));
    print(fmt::format("Big Tablet : {}", isTablet));
    print(fmt::format("Screens : {}\t{}", small_phone, qphone));
}

void Shell::show_msg(std::string_view text)
{
    if (!options_debug)
        return;
    messages_->toFront();
    messages_->addLine(text);
}

void Shell::loadData()
{
    const bool exists = documents.isFile(options_save_fname);
    const auto loaded = exists ? decodeProfile(documents.readFromFile(options_save_fname)) : std::nullopt;
    // Saving is allowed when there was no file, when it was decoded, or when the damaged one could
    // be set aside. The order matters: `setAside` is reached only for a file that exists and did
    // not decode. If it fails, saving stays off, so the damaged file is not overwritten.
    maySave_ = !exists || loaded || documents.setAside(options_save_fname);
    loaded_ = true;
    if (!loaded) {
        print("Loading: fail!");
        return;
    }
    login_obj = *loaded;
    print("_login_obj:\t0");
    print("Loading: ok!");
}

void Shell::saveData(bool tellOfFailure)
{
    // `maySave_` comes first, so a forbidden save writes nothing and counts as failed. Below,
    // `loaded_` keeps the alert away from saves tried before loading.
    const bool saved = maySave_ && documents.write(encodeProfile(login_obj), options_save_fname);
    print(saved ? "Saving: ok!" : "Saving: fail!");
    if (saved) {
        show_saving_ico();
    } else if (tellOfFailure && loaded_ && !toldOfFailure_) {
        toldOfFailure_ = true;
        platform.dialogs.alert("Your progress is not being saved",
                               "The game cannot write to its folder.\nIt may be full or read-only.\nThe game will "
                               "try again at the next save.",
                               {"OK"});
    }
}

void Shell::show_saving_ico()
{
    savingIcon_->go();
    savingIcon_->toFront();
}

void Shell::add_gold(int amount)
{
    // The sum is made in double, so that it cannot overflow an int before `roundToInt` gets it.
    login_obj.gold = roundToInt(static_cast<double>(login_obj.gold) + amount);
    saveData();
}

int Shell::login_obj_get_item_lvl(const std::string& key) const
{
    const auto found = login_obj.items.find(key);
    return found == login_obj.items.end() ? 0 : found->second;
}

void Shell::login_obj_add_item_lvl(const std::string& key, int step)
{
    if (const auto [counter, isNew] = login_obj.items.try_emplace(key, 1); !isNew)
        counter->second += step;
}

void Shell::set_lvl(int levelNumber)
{
    const HouseId house = login_obj.cur_loc = HouseId::ofLevel(levelNumber);
    show_msg(fmt::format("{} {}", nameOf(house.loc), house.lvl));
    print(fmt::format("LEVEL\t{}\t{}", nameOf(house.loc), house.lvl));
}

void Shell::turnElix()
{
    // The `shell::` is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    shell::turnElix(login_obj, platform.clock.wallSeconds(), {get_prm("elixir_refill_time_min"), levelCost()});
}

void Shell::refundLevel(std::string_view reason, Refund cause)
{
    print(fmt::format("Level {} cannot be started: {}", login_obj.cur_loc.text(), printable(reason)));
    login_obj.addElixir(levelCost(), levelCost());
    const char* why = cause == Refund::picturesMissing
                          ? "The pictures of this location could not be downloaded.\nThey will be fetched again when "
                            "you have a connection."
                          : "Some of its files are missing or damaged.";
    platform.dialogs.alert("This level cannot be started", fmt::format("{}\nYour elixir has been given back.", why),
                           {"OK"});
}

void Shell::show_menu()
{
    showScene(SceneName::screenMenu, "map_music");
}

void Shell::show_map()
{
    showScene(SceneName::screenMap, "map_music");
}

void Shell::show_game()
{
    showScene(SceneName::screenGame, "game_music");
}

void Shell::showScene(SceneName name, const std::string& music)
{
    if (director.leaving())
        return;
    director.prepare(name);
    // The callback holds a copy of `music`, since it may run after this method has returned and
    // the caller's temporary string is gone. The menu and the map share a track, so going between
    // them lets it run on.
    director.show_fade_gfx([this, name, music] {
        vorlaSoundsIns.music_play(music);
        vorlaSoundsIns.releaseEffects();
        director.changeScene(name);
        if (name == SceneName::screenMenu)
            adverts.admob_hide();
    });
}

void Shell::onSystem(Lifecycle event)
{
    const auto setSwitches = [this](SoundSwitches switches) {
        vorlaSoundsIns.setSoundBolTemp(switches.sound);
        vorlaSoundsIns.setMusicBolTemp(switches.music);
    };
    switch (event) {
    case Lifecycle::start: LoadGameData(*this); break;
    case Lifecycle::exit: saveData(false); break;
    case Lifecycle::suspend:
        print("SUSPENDED");
        saveData();
        // Only the first suspend records the switches. A second one before the resume would read
        // the {false, false} set below, and the resume would then leave the game silent.
        if (!suspended_obj_)
            suspended_obj_ = {vorlaSoundsIns.getSoundBol(), vorlaSoundsIns.getMusicBol()};
        setSwitches({false, false});
        break;
    case Lifecycle::resume:
        // A resume with no suspend before it changes nothing. Music that was on is started anew,
        // through `music_continue`.
        if (suspended_obj_)
            setSwitches(*suspended_obj_);
        suspended_obj_.reset();
        break;
    }
}

} // namespace shell
