/*
 * Reads a house description line by line and paints it onto one canvas. Phrases are filled in
 * first, then the line's first word decides whether it sets something up, starts a part or draws
 * an element. The first part creates the canvas; each later part line, and the end of the
 * description, commits what was drawn since the one before.
 */
#include "bake/houses/workshop/description.h"

#include "bake/houses/workshop/cutting.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::houses {
namespace {

class Reader {
public:
    Reader(const Kit& kit, std::string seed) : kit_(kit), seed_(std::move(seed)) {}

    void read(const Words& line)
    {
        // Lines that define a phrase are filled in too, so phrases are stored flat: redefining one
        // later does not change another that was built from it.
        const Words words = expanded(line);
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
        // No further part line follows the last part, so it is committed here.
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
        // A phrase may be defined with no words, and read() takes the first word without looking.
        if (result.empty())
            throw std::runtime_error("the line says nothing");
        return result;
    }

    void beginPart(const std::string& name)
    {
        // The first part fixes the seed and the crookedness. From then on a "crooked" line is
        // treated as an element.
        if (canvas_)
            canvas_->commit(part_);
        else
            canvas_.emplace(seed_, crookedness_);
        // A known name gives its old number, so a part can be taken up again. With two names so
        // far, a new one gives 2 + 1 = 3, which is past the count, and is added.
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
    // The seed is the bare file name: moving the description to another folder keeps the
    // painting's chance, renaming it does not.
    Reader reader(kit, description.filename().string());
    readLines(description, [&](const Words& line) { reader.read(line); });
    return reader.finish();
}

} // namespace bake::houses
