#include "bake/houses/workshop/description.h"

#include "bake/houses/workshop/cutting.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace bake::houses {
namespace {

using Words = std::vector<std::string>;

class Reader {
public:
    Reader(const Kit& kit, std::string seed) : kit_(kit), seed_(std::move(seed)) {}

    void read(std::string_view line)
    {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == line.npos || line[start] == '#')
            return;
        const Words words = expanded(wordsOf(line));
        const std::string& verb = words.front();
        if ((verb == "part" || verb == "let" || verb == "crooked") && words.size() < 2)
            throw std::runtime_error(fmt::format("something must follow \"{}\"", verb));
        if (verb == "part")
            beginPart(fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " ")));
        else if (verb == "let")
            phrases_[words[1]] = {words.begin() + 2, words.end()};
        else if (verb == "crooked" && !canvas_)
            crookedness_ = parseNumber(words[1]);
        else
            draw(words);
    }

    House finish()
    {
        if (!canvas_)
            throw std::runtime_error("the house has no part");
        canvas_->commit(part_);
        House house{canvas_->painting(), names_};
        sweepUp(house.painting);
        return house;
    }

private:
    Words expanded(const Words& words) const
    {
        Words result;
        for (const std::string& word : words) {
            const Words phrase = word[0] == '$' ? lookUp(phrases_, word.substr(1), "phrase") : Words{word};
            result.insert(result.end(), phrase.begin(), phrase.end());
        }
        if (result.empty())
            throw std::runtime_error("the line says nothing");
        return result;
    }

    void beginPart(const std::string& name)
    {
        if (canvas_)
            canvas_->commit(part_);
        else
            canvas_.emplace(seed_, crookedness_);
        part_ = std::ranges::find(names_, name) - names_.begin() + 1;
        if (part_ > std::ssize(names_))
            names_.push_back(name);
    }

    void draw(const Words& words)
    {
        if (!canvas_)
            throw std::runtime_error("an element must follow a \"part\" line");
        // Each line has its own chance, so that editing one leaves the others as they were.
        canvas_->random = Random(fmt::format("{}", fmt::join(words, " ")));
        drawElement(*canvas_, kit_, words);
    }

    const Kit& kit_;
    std::string seed_;
    double crookedness_ = 5;
    Named<Words> phrases_;
    std::optional<Canvas> canvas_;
    Words names_;
    int part_ = 0;
};

} // namespace

House paintHouse(const Path& description, const Kit& kit)
{
    Reader reader(kit, description.filename().string());
    std::istringstream lines(readFile(description));
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            reader.read(line);
        }
        return reader.finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", description.string(), number, error.what()));
    }
}

} // namespace bake::houses
