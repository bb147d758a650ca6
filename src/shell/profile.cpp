/*
 * Turns the player's progress into the text of the save file and back, and holds the few
 * operations that spend or add gold and elixir. decodeProfile reads each field through a helper
 * that falls back or clamps, so one bad value does not cost the player the rest, and keeps the
 * whole object as text in `stored`. encodeProfile starts from that text, writes the current fields
 * over it, and lets `fitted` drop the spares listed by sparesOf if the result is too large. A
 * member added to the save must therefore be written, read and listed in isOwnMember, or it is
 * among the first to go.
 */
#include "shell/profile.h"

#include "shell/documents.h"
#include "shell/helpers.h"
#include "shell/json.h"

#include <fmt/core.h>

#include <set>

namespace shell {
namespace {

// Fits an int, so a count limited to this can go into the profile's int fields without overflow.
constexpr std::int64_t largestCount = 1'000'000'000;
constexpr std::int64_t latestTime = 1'000'000'000'000;
// Used when a save has no usable tank size; a new profile starts at 0 instead.
constexpr int loadedTankSize = 10;
constexpr int mostStars = 3;

// Indexes count from 0 and the keys from 1, so index 0 gives "product1_price".
std::string priceKey(std::size_t index)
{
    return fmt::format("product{}_price", index + 1);
}

// A missing key, or an `object` that is no object at all, gives a shared null value. Lookups can
// therefore be nested without checks, as for a booster inside "consumes". The result is a
// reference into `object` and must not outlive it.
const Json& member(const Json& object, const std::string& key)
{
    static const Json absent;
    return object.contains(key) ? object[key] : absent;
}

/// A number, or a text that holds one, to the nearest whole number. Nothing for any other value.
std::optional<double> wholeNumber(const Json& value)
{
    // The pointer is null unless the value is a text. JSON true and false are neither number nor
    // text, so they give nothing.
    const std::string* text = value.get_ptr<const std::string*>();
    const auto number = value.is_number() ? std::optional(value.get<double>()) : text ? toNumber(*text) : std::nullopt;
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    // Halves go up: 2.5 gives 3 and -2.5 gives -2. The result stays a double so that callers can
    // check its range before they convert it.
    return std::floor(*number + 0.5);
}

/// Nothing when out of range, for a value that is better absent than wrong.
std::optional<std::int64_t> whole(const Json& value, std::int64_t low = 0, std::int64_t high = largestCount)
{
    const auto number = wholeNumber(value);
    // Compared as doubles, because converting something like 1e300 to an integer first would be
    // undefined.
    if (!number || *number < low || *number > high)
        return std::nullopt;
    return *number;
}

/// Brought into range: what an honest game could not have written is the nearest that it could.
std::optional<std::int64_t> clamped(const Json& value, std::int64_t low = 0, std::int64_t high = largestCount)
{
    const auto number = wholeNumber(value);
    if (!number)
        return std::nullopt;
    // With the default range, -5 gives 0 and 1e300 gives 1,000,000,000. Clamping before the
    // conversion keeps the conversion defined.
    return std::clamp(*number, static_cast<double>(low), static_cast<double>(high));
}

// Set only by 1, as a number or a text. A missing value, 2 or JSON true all read as false, which
// is why encodeProfile writes these flags as int.
bool flag(const Json& value)
{
    return whole(value, 0, 1) == 1;
}

/// The members that the save file has always had and that nothing reads.
Json unusedMembers(const std::array<int, locations.size()>& levels)
{
    Json members{{"products_pricing", 0}, {"bottles", Json::array()}, {"bot_val", 1}};
    for (std::size_t i = 0; i < locations.size(); ++i)
        members["locations"].push_back({{"id", nameOf(locations[i])}, {"lvls", levels[i]}});
    return members;
}

// Gives each of these members its default when it is missing or has the wrong type; a value of the
// right type is left alone. Looking up a missing key adds a null, which then fails the type test
// and is replaced.
void fillUnusedMembers(Json& saved)
{
    const Json defaults = unusedMembers({8, 8, 5, 7});
    for (const auto& [key, value] : defaults.items())
        if (value.is_array() ? !saved[key].is_array() : !saved[key].is_number())
            saved[key] = value;
    // The caption is added only to saves that lack the first price key.
    if (!saved.contains(priceKey(0)))
        saved["new_product"] = "no internet";
}

// The base of a new profile's first save. Its level counts differ from those that a load fills in.
Json freshMembers()
{
    Json members = unusedMembers({20, 20, 20, 20});
    members["new_product"] = "no internet";
    return members;
}

// Both the names and the replacement values of the members that are never read; the values match
// those of fillUnusedMembers.
Json unusedDefaults()
{
    Json members = unusedMembers({8, 8, 5, 7});
    members["new_product"] = "no internet";
    return members;
}

// Taken from the field's type, so that the keys follow if the array in PlayerProfile changes size.
constexpr std::size_t priceCount = std::tuple_size_v<decltype(PlayerProfile::productPrices)>;

/// The members of the save file that the game reads or keeps.
bool isOwnMember(const std::string& key)
{
    static const std::set<std::string> own = [] {
        std::set<std::string> keys{"elix",  "elix_max", "elix_sec",       "last_time",  "elix_paused",
                                   "gold",  "consumes", "start_consumes", "start_gold", "cur_loc",
                                   "items", "no_ads",   "feedbacked"};
        const Json defaults = unusedDefaults();
        for (const auto& [key, value] : defaults.items())
            keys.insert(key);
        for (std::size_t i = 0; i < priceCount; ++i)
            keys.insert(priceKey(i));
        return keys;
    }();
    return own.contains(key);
}

/// The counters that the game itself keeps.
bool isOwnCounter(const std::string& key)
{
    // Built once, at the first call. A counter that is missing here still loads and saves, but is
    // dropped early from a save that is too large.
    static const std::set<std::string> own = [] {
        std::set<std::string> keys{"stars_summery", "3elm_tutor", "part_tutor", "drake_showed"};
        for (const HouseId house : allHouses())
            keys.insert({house.winKey(), house.starsKey(), house.starLockKey()});
        for (const Booster booster : boosters)
            keys.insert(nameOf(booster) + "_showed");
        for (const DragonKind kind : allDragonKinds)
            keys.insert(nameOf(kind) + "_showed");
        return keys;
    }();
    return own.contains(key);
}

/// What a save can do without when it would be too large to be loaded again, in the order in which it goes: first
/// what the game does not know, in any of the records that it writes; then what it keeps but never reads, which
/// gets the value that a load would give it; last the price captions, which are shown but never changed.
std::vector<std::vector<Spare>> sparesOf(Json& saved)
{
    // One list for each turn. The entries point into `saved`, so it must stay in place and keep
    // its records until the spares have been used.
    std::vector<std::vector<Spare>> turns(3);
    const auto unknown = [&](Json& record, bool (*isOwn)(const std::string&)) {
        for (const auto& [member, value] : record.items())
            if (!isOwn(member))
                turns[0].push_back({&record, member});
    };
    // encodeProfile has already made "consumes" and "cur_loc" objects by this point, so these
    // lookups add nothing.
    unknown(saved, isOwnMember);
    unknown(saved["consumes"], [](const std::string& key) { return named(boosters, key).has_value(); });
    unknown(saved["cur_loc"], [](const std::string& key) { return key == "loc" || key == "lvl"; });
    // Without this check the lookup would add a null "items" to the save of a player who has no
    // counters.
    if (saved.contains("items"))
        unknown(saved["items"], isOwnCounter);
    const Json defaults = unusedDefaults();
    for (const auto& [key, value] : defaults.items())
        if (saved.contains(key))
            turns[1].push_back({&saved, key, value});
    for (std::size_t i = 0; i < priceCount; ++i)
        turns[2].push_back({&saved, priceKey(i), "no internet"});
    return turns;
}

// An unknown or missing location gives the village. A level outside 1 to housesPerLocation gives
// 1, not the nearest house.
HouseId decodeHouse(const Json& saved)
{
    const Json& name = member(saved, "loc");
    const auto location = name.is_string() ? named(locations, name.get<std::string>()) : std::nullopt;
    return {location.value_or(Location::village),
            static_cast<int>(whole(member(saved, "lvl"), 1, housesPerLocation).value_or(1))};
}

// A star lock may go down to openedForGold, -1; with the usual lower limit of 0 a house bought
// with gold would lose that mark. A star count of 7 becomes 3.
std::optional<std::int64_t> decodeCounter(std::string_view key, const Json& value)
{
    if (key.ends_with("_star_lock"))
        return clamped(value, openedForGold);
    return key.starts_with("level_") && key.ends_with("_stars") ? clamped(value, 0, mostStars) : clamped(value);
}

// Counters with unknown names are kept, while values that hold no number are left out. Anything
// but an object gives an empty map.
ItemCounters decodeCounters(const Json& saved)
{
    ItemCounters counters;
    if (saved.is_object())
        for (const auto& [key, value] : saved.items())
            if (const auto count = decodeCounter(key, value))
                counters[key] = *count;
    return counters;
}

// A cost equal to the purse is accepted and leaves 0. When the cost is too high the purse is
// untouched. A negative cost succeeds but adds nothing.
bool spend(int& purse, int cost)
{
    if (cost > purse)
        return false;
    purse -= std::max(cost, 0);
    return true;
}

} // namespace

std::string PlayerProfile::elixirText(int least) const
{
    return fmt::format("{}/{}", elix, tank(least));
}

bool PlayerProfile::spendGold(int cost)
{
    return spend(gold, cost);
}

bool PlayerProfile::spendElixir(int cost)
{
    return spend(elix, cost);
}

void PlayerProfile::addElixir(int amount, int least)
{
    // Elixir already above the tank is kept: with a tank of 10, 8 plus 5 gives 10, while 12 plus 3
    // stays 12. A negative amount changes nothing.
    elix = std::max(elix, std::min(elix + amount, tank(least)));
}

std::string encodeProfile(const PlayerProfile& profile)
{
    // Starting from the loaded object is what carries unknown members over to the new save.
    Json saved = profile.stored.empty() ? freshMembers() : parseJson(profile.stored);
    // Erasing matters as much as writing: otherwise an "elix_sec" from the loaded save would
    // return after the profile had cleared it.
    const auto putIf = [&](bool present, const char* key, const Json& value) {
        present ? void(saved[key] = value) : void(saved.erase(key));
    };
    // Makes the member an object if it is not one, and otherwise keeps it, with any members the
    // game does not know.
    const auto record = [&](const char* key) -> Json& {
        return saved[key].is_object() ? saved[key] : saved[key] = Json::object();
    };

    saved["elix"] = profile.elix;
    putIf(profile.elix_max > 0, "elix_max", profile.elix_max);
    putIf(profile.elix_sec.has_value(), "elix_sec", profile.elix_sec.value_or(0));
    putIf(profile.last_time.has_value(), "last_time", profile.last_time.value_or(0));
    putIf(profile.elix_paused, "elix_paused", true);
    putIf(!profile.items.empty(), "items", profile.items);
    saved["gold"] = profile.gold;
    saved["start_gold"] = int{profile.start_gold};
    saved["no_ads"] = int{profile.no_ads};
    saved["feedbacked"] = int{profile.feedbacked};
    record("cur_loc").update({{"loc", nameOf(profile.cur_loc.loc)}, {"lvl", profile.cur_loc.lvl}});
    // Rebuilt from empty, or each save would append to the loaded list. The entries carry no names
    // and decodeProfile finds them by the booster's enum value, so `boosters` must keep the enum's
    // order.
    saved["start_consumes"] = Json::array();
    for (const Booster booster : boosters) {
        record("consumes")[nameOf(booster)] = profile.consumes[booster];
        saved["start_consumes"].push_back(int{profile.start_consumes[booster]});
    }
    for (std::size_t i = 0; i < profile.productPrices.size(); ++i)
        saved[priceKey(i)] = profile.productPrices[i];
    // Must come last, since the spares point at the members as they now stand.
    return fitted(saved, sparesOf(saved), documentCeiling);
}

std::optional<PlayerProfile> decodeProfile(const std::string& text)
{
    Json saved = parseJson(text);
    if (!saved.is_object())
        return std::nullopt;
    fillUnusedMembers(saved);

    PlayerProfile profile;
    profile.elix = clamped(member(saved, "elix"), 0, largestTank).value_or(0);
    // A tank of 0 could never be filled, so it is taken as none.
    const auto tank = clamped(member(saved, "elix_max"), 0, largestTank);
    // "0" and -4 both end as 10, the loaded default, while 500 becomes 300. An empty optional also
    // compares as not above 0.
    profile.elix_max = tank > 0 ? static_cast<int>(*tank) : loadedTankSize;
    // Out of range counts as absent here, since a clamped timer would be a made-up one.
    profile.elix_sec = whole(member(saved, "elix_sec"));
    profile.last_time = whole(member(saved, "last_time"), 0, latestTime);
    profile.elix_paused = member(saved, "elix_paused") == true;
    profile.gold = clamped(member(saved, "gold")).value_or(0);
    profile.start_gold = flag(member(saved, "start_gold"));
    profile.no_ads = flag(member(saved, "no_ads"));
    profile.feedbacked = flag(member(saved, "feedbacked"));
    profile.cur_loc = decodeHouse(member(saved, "cur_loc"));
    profile.items = decodeCounters(member(saved, "items"));
    const Json& gifts = member(saved, "start_consumes");
    for (const Booster booster : boosters) {
        const auto index = static_cast<std::size_t>(booster);
        profile.consumes[booster] = clamped(member(member(saved, "consumes"), nameOf(booster))).value_or(0);
        // A list that is missing or too short leaves the remaining gifts as not given.
        profile.start_consumes[booster] = gifts.is_array() && index < gifts.size() && flag(gifts[index]);
    }
    for (std::size_t i = 0; i < profile.productPrices.size(); ++i)
        if (const Json& price = member(saved, priceKey(i)); price.is_string())
            profile.productPrices[i] = price;
    // Taken after fillUnusedMembers, so the next save starts from an object with those members in
    // place.
    profile.stored = jsonText(saved);
    return profile;
}

} // namespace shell
