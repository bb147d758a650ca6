/*
 * Reads the settings from one JSON object and throws, naming the setting, at the first thing that
 * is wrong. parseSettings hands the parsed object to a Reader, which removes each key it takes, so
 * that whatever remains at the end must be unknown. Settings that are not given keep their
 * defaults. checkSaveFits is a separate step, because it needs the longest file name that the
 * folder allows. endpointOf both validates addresses here and gives callers the host and port of a
 * URL.
 */
#include "shell/settings.h"

#include "shell/documents.h"
#include "shell/json.h"
#include "stage/console_text.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace shell {
namespace {

/// From "host:port", or from "host" when there is a usual port.
std::optional<Endpoint> splitEndpoint(std::string_view text, int port = 0)
{
    // A text that ends in "]" is a bracketed IPv6 address without a port, whose colons are part of
    // the host: "[::1]" keeps the usual port, while "[::1]:80" is split at the last colon.
    if (const auto colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
        const char* end = text.data() + text.size();
        // from_chars leaves the port unchanged when it finds no digits or too large a number. From
        // 0, both "host:" and "host:99999999999" fail the range check below instead of taking the
        // usual port.
        port = 0;
        if (std::from_chars(text.data() + colon + 1, end, port).ptr != end)
            return std::nullopt;
        text = text.substr(0, colon);
    }
    if (text.starts_with('[') && text.ends_with(']'))
        text = text.substr(1, text.size() - 2);
    if (text.empty() || port < 1 || port > 65535)
        return std::nullopt;
    return Endpoint{std::string(text), port};
}

/// Names are compared as a folder that ignores case would, so that no two documents can meet on any disk.
std::string lowered(std::string_view name)
{
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

bool isSaveName(std::string_view name)
{
    // Separators are refused so that the name cannot lead to another folder. The game's own
    // endings are refused anywhere in the name, not just at its end.
    const std::string lower = lowered(name);
    const auto marked = [&](std::string_view ending) { return lower.find(ending) != lower.npos; };
    return !name.empty() && name[0] != '.' && name.find('/') == name.npos && name.find('\\') == name.npos &&
           std::ranges::find(ownDocuments, lower) == ownDocuments.end() && std::ranges::none_of(ownEndings, marked);
}

bool hasControlCharacter(std::string_view name)
{
    return stage::printable(name, SIZE_MAX) != name;
}

// Returns the exception for the caller to throw.
std::runtime_error mustBe(std::string_view key, std::string_view what)
{
    return std::runtime_error(fmt::format("the setting \"{}\" must be {}", key, what));
}

/// Of two keys that are the same the reading keeps the last, so they are caught as they are read.
Json parseOnce(const std::string& json)
{
    std::optional<std::string> twice;
    Json object = readJson(json, &twice);
    if (!object.is_object())
        throw std::runtime_error("the settings must be one JSON object");
    if (twice)
        throw std::runtime_error(fmt::format("the setting \"{}\" is given twice", stage::printableName(*twice)));
    return object;
}

/// Takes each key out as it is read, so that what is left is unknown.
class Reader {
public:
    explicit Reader(Json object) : object_(std::move(object)) {}

    template <class T>
    bool take(const char* key, T& value)
    {
        // A missing key leaves `value` at its default and answers false.
        const auto found = object_.find(key);
        if (found == object_.end())
            return false;
        // The current value shows which type is wanted, so the text "true" is refused for a
        // switch.
        if (found->type() != Json(value).type())
            throw mustBe(key, std::is_same_v<T, bool> ? "true or false" : "a text");
        // Must come before the erase, which makes `found` invalid.
        found->get_to(value);
        object_.erase(found);
        return true;
    }

    void takeFolderUrl(const char* key, std::string& url)
    {
        if (!take(key, url))
            return;
        if (!endpointOf(url) && !url.starts_with("file://"))
            throw mustBe(key, "an http, https or file address");
        // Callers append a file name directly, as LoadGameData does with "prms.tsv", so the
        // address has to end in a slash.
        if (!url.ends_with('/'))
            url += '/';
    }

    // Call this after the last take; any key not yet taken would be reported as unknown.
    void refuseTheRest() const
    {
        if (!object_.empty())
            throw std::runtime_error(
                fmt::format("there is no setting \"{}\"", stage::printable(object_.begin().key())));
    }

private:
    Json object_;
};

} // namespace

Settings parseSettings(const std::string& json)
{
    Reader reader(parseOnce(json));
    Settings settings;

    reader.take("options_cheats", settings.options_cheats);
    reader.take("options_debug", settings.options_debug);
    reader.take("options_adrally", settings.options_adrally);
    reader.take("options_vungle", settings.options_vungle);
    reader.take("options_admob", settings.options_admob);
    reader.take("options_alternative", settings.options_alternative);
    reader.take("iaps_id", settings.iaps_id);
    reader.take("review_url", settings.review_url);
    reader.take("adrally_app_key", settings.adrally_app_key);
    reader.take("adZone", settings.adZone);
    reader.take("bannerAppID", settings.bannerAppID);
    reader.take("vungle_app_id", settings.vungle_app_id);
    reader.take("tracking_id", settings.tracking_id);
    reader.takeFolderUrl("data_url", settings.data_url);
    reader.takeFolderUrl("content_url", settings.content_url);

    // `save` refers to the field itself, so the name is already stored when it is checked; only
    // the exception keeps a bad one from being returned.
    if (std::string& save = settings.options_save_fname; reader.take("options_save_fname", save)) {
        if (hasControlCharacter(save))
            throw mustBe("options_save_fname", "a file name without control characters");
        if (!isSaveName(save))
            throw mustBe("options_save_fname", "a plain file name that the game gives no other file");
    }
    // The single "=" is meant: it stores the endpoint and tests whether there is one. There is no
    // usual port here, so "example.org" alone is refused.
    if (std::string probe; reader.take("probe", probe) && !(settings.probe = splitEndpoint(probe)))
        throw mustBe("probe", "like \"example.org:80\"");
    reader.refuseTheRest();
    return settings;
}

void checkSaveFits(const Options& options, std::size_t longestName)
{
    // The save's name must leave room for the longest ending that the game adds. The min keeps the
    // unsigned subtraction from wrapping: if the ending took 10 bytes, a limit of 255 would leave
    // 245 and a limit of 5 would leave 0.
    const std::size_t room = longestName - std::min(longestName, longestOwnEnding);
    if (options.options_save_fname.size() > room)
        throw mustBe("options_save_fname",
                     fmt::format("at most {} bytes long, for the documents folder to hold it, not {}", room,
                                 options.options_save_fname.size()));
}

// Gives nothing for other schemes, file addresses included, or when the host or port is not valid.
std::optional<Endpoint> endpointOf(std::string_view url)
{
    const bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://"))
        return std::nullopt;
    std::string_view server = url.substr(url.find("//") + 2);
    // The host part ends at the first of these characters, or at the end of the text when there is
    // none.
    server = server.substr(0, server.find_first_of("/?#"));
    // Skips a user name before "@". Without one, find gives npos, and adding 1 wraps it to 0, so
    // the whole text is kept.
    return splitEndpoint(server.substr(server.find('@') + 1), secure ? 443 : 80);
}

} // namespace shell
