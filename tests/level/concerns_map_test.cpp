/// The table of the level's concerns in docs/architecture.md names, for each concern, those that make it act. These
/// tests hold that column to the code: every use of a concern through `level_` (or, in a constructor, `level`) that
/// calls a function which is not `const`, or writes a field, makes it act; a read does not. What a concern is handed
/// (a piece, a dragon, a part) it acts on through its owner, so that such calls are seen here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path root = SKARVEL_SOURCE_DIR;

/// Which concern each file of src/level is part of, by the start of its path; the rest is the scene's own.
const std::vector<std::pair<std::string, std::string>> concernOfFile = {
    {"board/board", "Board"},
    {"board/overlays", "Overlays"},
    {"board/piece_effects", "PieceEffects"},
    {"boosters/", "Boosters"},
    {"dragons/dragon_hint", "DragonHint"},
    {"dragons/", "Dragons"},
    {"effects", "Effects"},
    {"house/", "House"},
    {"hud/", "Hud"},
    {"touch_router", "TouchRouter"},
    {"tutorials", "Tutorials"},
    {"win/", "Victory"},
    {"windows/", "Interruptions"},
};
const std::set<std::string> scenesOwnFiles = {"concern", "events", "layers", "level_scene", "rules", "setup", "state"};

std::string readFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The code without its comments, and with its texts emptied, so that neither reads as code. A quote after a digit, as
/// in 10'000, only groups the digits.
std::string codeOf(const std::string& text)
{
    std::string code;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i) - 1;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i) + 1;
        } else if (text[i] == '"' || (text[i] == '\'' && (i == 0 || !isWordChar(text[i - 1])))) {
            const char quote = text[i];
            code += quote;
            while (text[++i] != quote)
                i += text[i] == '\\';
            code += quote;
        } else {
            code += text[i];
        }
    }
    return code;
}

std::size_t skipSpace(const std::string& code, std::size_t at)
{
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])))
        ++at;
    return at;
}

/// Just past the bracket that closes the one at `at`.
std::size_t pastBrackets(const std::string& code, std::size_t at, char open, char close)
{
    for (int depth = 0; at < code.size(); ++at) {
        depth += (code[at] == open) - (code[at] == close);
        if (depth == 0)
            return at + 1;
    }
    return at;
}

std::string wordBefore(const std::string& code, std::size_t end)
{
    std::size_t start = end;
    while (start > 0 && isWordChar(code[start - 1]))
        --start;
    return code.substr(start, end - start);
}

std::string concernOf(const fs::path& path)
{
    const std::string file = fs::relative(path, root / "src/level").replace_extension().generic_string();
    for (const auto& [start, concern] : concernOfFile)
        if (file.starts_with(start))
            return concern;
    return {};
}

/// For each function that the headers under src/ declare, or only those of one concern: true when every declaration
/// of it is `const`.
std::map<std::string, bool> readsOnly(const std::string& concern = {})
{
    static const std::set<std::string> notDeclarations = {
        "return",   "else",     "case",   "throw",    "new",      "delete",   "if",
        "for",      "while",    "switch", "sizeof",   "decltype", "alignof",  "static_assert",
        "noexcept", "requires", "catch",  "operator", "explicit", "co_return"};
    std::map<std::string, bool> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (entry.path().extension() != ".h" || (!concern.empty() && concernOf(entry.path()) != concern))
            continue;
        const std::string code = codeOf(readFile(entry.path()));
        static const std::regex call(R"(([A-Za-z_]\w*)\s*\()");
        for (auto match = std::sregex_iterator(code.begin(), code.end(), call); match != std::sregex_iterator();
             ++match) {
            const std::string name = (*match)[1];
            const auto start = static_cast<std::size_t>(match->position(1));
            // A declaration has its type before it: `Vec centre() const`, `Group& addEmitter(...)`.
            std::size_t before = start;
            while (before > 0 && (code[before - 1] == '&' || code[before - 1] == '*' ||
                                  std::isspace(static_cast<unsigned char>(code[before - 1]))))
                --before;
            if (before == start || before == 0 || notDeclarations.contains(name))
                continue;
            if (code[before - 1] != '>' &&
                (!isWordChar(code[before - 1]) || notDeclarations.contains(wordBefore(code, before))))
                continue;
            const std::size_t after = skipSpace(code, pastBrackets(code, code.find('(', start), '(', ')'));
            const bool isConst = code.compare(after, 5, "const") == 0 && !isWordChar(code[after + 5]);
            const auto [it, isNew] = found.try_emplace(name, isConst);
            it->second = it->second && isConst;
        }
    }
    return found;
}

/// The scene's concerns, member name to class, as `LevelScene` builds them.
std::map<std::string, std::string> concernMembers()
{
    const std::string code = codeOf(readFile(root / "src/level/level_scene.h"));
    static const std::regex member(R"(\n\s+(\w+) (\w+)\{\*this\};)");
    std::map<std::string, std::string> members;
    for (auto match = std::sregex_iterator(code.begin(), code.end(), member); match != std::sregex_iterator(); ++match)
        members[(*match)[2]] = (*match)[1];
    return members;
}

struct Use {
    std::string caller, callee;
    auto operator<=>(const Use&) const = default;
};

/// Each pair of concerns where the first makes the second act, with the places where it does.
std::map<Use, std::string> actsInCode()
{
    const std::map<std::string, std::string> members = concernMembers();
    // A concern's own functions are looked up in its own headers; what they give is looked up in them all.
    std::map<std::string, std::map<std::string, bool>> readOnly = {{"", readsOnly()}};
    for (const auto& [member, concern] : members)
        readOnly[concern] = readsOnly(concern);
    const auto reads = [&](const std::string& concern, const std::string& name) {
        const std::map<std::string, bool>& names = readOnly.at(readOnly.at(concern).contains(name) ? concern : "");
        const auto it = names.find(name);
        return it != names.end() && it->second;
    };
    std::map<Use, std::string> acts;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src/level")) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = fs::relative(entry.path(), root / "src/level").replace_extension().generic_string();
        const std::string caller = concernOf(entry.path());
        if (caller.empty()) {
            EXPECT_TRUE(scenesOwnFiles.contains(file)) << "src/level/" << file << " belongs to no concern here";
            continue;
        }
        const std::string code = codeOf(readFile(entry.path()));
        static const std::regex use(R"(\blevel_?\.(\w+))");
        for (auto match = std::sregex_iterator(code.begin(), code.end(), use); match != std::sregex_iterator();
             ++match) {
            const auto member = members.find((*match)[1]);
            if (member == members.end() || member->second == caller)
                continue;
            std::size_t at = static_cast<std::size_t>(match->position() + match->length());
            std::string called;
            bool acting = false, chained = false;
            for (;;) {
                std::size_t next = skipSpace(code, at);
                const std::size_t arrow = code.compare(next, 2, "->") == 0 ? 2 : code[next] == '.' ? 1 : 0;
                if (arrow == 0 || !isWordChar(code[next + arrow]))
                    break;
                next += arrow;
                std::size_t end = next;
                while (isWordChar(code[end]))
                    ++end;
                const std::string name = code.substr(next, end - next);
                if (code[end] == '<')
                    end = pastBrackets(code, end, '<', '>');
                if (code[end] == '(') {
                    end = pastBrackets(code, end, '(', ')');
                    if (!acting && !reads(chained ? "" : member->second, name))
                        called = name, acting = true;
                }
                chained = true;
                at = end;
            }
            static const std::regex writes(R"(^(=[^=]|[-+*/|&]=|\+\+|--))");
            if (!acting && std::regex_search(code.substr(skipSpace(code, at), 2), writes)) {
                acting = true;
                called = "a field written";
            }
            if (!chained) {
                // Bound to a name, or handed on: only a `const` reference merely reads.
                const auto from = static_cast<std::size_t>(match->position());
                const std::size_t line = code.rfind('\n', from) + 1;
                static const std::regex constAlias(R"(const [\w:]+& \w+ = $)");
                acting = !std::regex_search(code.substr(line, from - line), constAlias);
                called = "itself";
            }
            if (const std::string where = "src/level/" + file + ": " + called; acting) {
                std::string& places = acts[{caller, member->second}];
                if (places.find(where) == std::string::npos)
                    places += (places.empty() ? "" : "; ") + where;
            }
        }
    }
    return acts;
}

/// For each concern in the table, the concerns that its last column names.
std::map<std::string, std::set<std::string>> calledByInTable(const std::set<std::string>& concerns)
{
    const std::string doc = readFile(root / "docs/architecture.md");
    const std::size_t section = doc.find("\n## The level's concerns\n");
    EXPECT_NE(section, std::string::npos);
    std::map<std::string, std::set<std::string>> table;
    std::istringstream lines(doc.substr(section, doc.find("\n## ", section + 1) - section));
    static const std::regex row(R"(^\| `(\w+)` \|.*\|.*\|(.*)\|$)"), named(R"(`(\w+)`)");
    std::smatch cells;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, cells, row))
            continue;
        if (!concerns.contains(cells[1]))
            continue;
        std::set<std::string>& callers = table[cells[1]];
        const std::string column = cells[2];
        for (auto name = std::sregex_iterator(column.begin(), column.end(), named); name != std::sregex_iterator();
             ++name)
            if (concerns.contains((*name)[1]))
                callers.insert((*name)[1]);
    }
    return table;
}

TEST(ConcernsTable, NamesEveryConcernThatMakesAnotherActAndNoOther)
{
    std::set<std::string> concerns;
    for (const auto& [member, concern] : concernMembers())
        concerns.insert(concern);
    ASSERT_GE(concerns.size(), 13u) << "the concerns are read from level_scene.h";
    const std::map<Use, std::string> acts = actsInCode();
    const std::map<std::string, std::set<std::string>> table = calledByInTable(concerns);

    for (const std::string& concern : concerns)
        EXPECT_TRUE(table.contains(concern)) << "`" << concern << "` has no row";
    for (const auto& [use, where] : acts)
        EXPECT_TRUE(table.contains(use.callee) && table.at(use.callee).contains(use.caller))
            << "`" << use.caller << "` makes `" << use.callee << "` act (" << where
            << "), but that row does not name it";
    for (const auto& [callee, callers] : table)
        for (const std::string& caller : callers)
            EXPECT_TRUE(acts.contains({caller, callee}))
                << "the row of `" << callee << "` names `" << caller << "`, which only reads it";
}

TEST(ConcernsTable, TellsAReadFromAnAct)
{
    const std::map<std::string, bool> readOnly = readsOnly();
    for (const char* read : {"living", "boardToScreen", "placedCount", "selection", "contentBounds"})
        EXPECT_TRUE(readOnly.contains(read) && readOnly.at(read)) << read;
    for (const char* act : {"retire", "setShown", "removeItems", "tween", "addGfx"})
        EXPECT_TRUE(readOnly.contains(act) && !readOnly.at(act)) << act;
}

} // namespace
