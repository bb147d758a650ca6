/*
 * Requests each remote table and, when its reply arrives, checks it before loading it into
 * `data_obj`. A good reply also replaces the offline copy; a bad one makes that copy load instead,
 * after the same content check. The tables are handled independently, so one may come from the
 * host and the other from disk.
 */
#include "shell/refresh.h"

#include "shell/json.h"
#include "shell/shell.h"
#include "stage/console_text.h"

#include <fmt/core.h>

namespace shell {
namespace {

// One row for each table, so the request and reply code is shared. `load` is a pointer to a member
// function and is called on the shell's `data_obj`.
struct RemoteTable {
    const char* name;
    const char* offlineCopy;
    std::optional<std::string> (*faultIn)(std::string_view, const ParamTable&);
    void (ParamTable::*load)(std::string_view);
};

/// "housez" names the offline copy in the player's documents folder; its spelling stays, or the copy would be lost.
constexpr RemoteTable remoteTables[] = {
    {"prms", "prms", [](std::string_view text, const ParamTable& inForce) { return faultInPrms(text, &inForce); },
     &ParamTable::load_prms_str},
    {"houses", "housez", [](std::string_view text, const ParamTable&) { return faultInHouses(text); },
     &ParamTable::load_houses_str},
};

// The size is measured on the JSON text because escaping tabs and line ends makes the stored copy
// longer than the body.
std::optional<std::string> faultIn(const Shell& shell, const HttpReply& reply, const RemoteTable& table)
{
    if (!reply.error.empty())
        return printable(reply.error);
    // Whole-number division: 204 gives 2 and passes, 301 gives 3 and is refused.
    if (reply.status / 100 != 2)
        return fmt::format("status {}", reply.status);
    // Its copy must be read back whole at the next launch.
    if (jsonText(reply.body).size() > tableCopyCeiling)
        return "it is larger than any table of ours";
    return table.faultIn(reply.body, shell.data_obj);
}

void loadOfflineCopy(Shell& shell, const RemoteTable& table)
{
    const auto text = parseJsonText(shell.documents.readIfThere(table.offlineCopy, tableCopyCeiling));
    shell.print(fmt::format("--loading offline {} instead!", table.name));
    // If the copy is missing or faulty, the values already in force stay.
    if (text && !table.faultIn(*text, shell.data_obj))
        (shell.data_obj.*table.load)(*text);
}

void receive(Shell& shell, const RemoteTable& table, const HttpReply& reply)
{
    if (const auto fault = faultIn(shell, reply, table)) {
        shell.print(fmt::format("__error: {}.tsv: {}", table.name, *fault));
        loadOfflineCopy(shell, table);
        return;
    }
    if (shell.options_cheats) {
        const std::string line = fmt::format("loaded:{}.tsv", table.name);
        shell.show_msg(line);
        shell.print(line);
    }
    (shell.data_obj.*table.load)(reply.body);
    // Reached only by a table that passed the checks, so a bad reply cannot overwrite a good copy.
    shell.documents.writeToFile(jsonText(reply.body), table.offlineCopy, tableCopyCeiling);
}

} // namespace

void LoadGameData(Shell& shell)
{
    for (const RemoteTable& table : remoteTables) {
        // The random query gets past caches on the way.
        const int query = shell.random().between(0, 99'999'999);
        // The reply may come after this function has returned. `table` refers to an element of a
        // static array, so the captured reference stays valid.
        shell.platform.http.get(
            fmt::format("{}{}.tsv?{}", shell.settings.data_url, table.name, query), shell.settings.tableTransfer,
            shell.mainGroup.guarded([&shell, &table](const HttpReply& reply) { receive(shell, table, reply); }));
    }
}

} // namespace shell
