/// Reads the descriptions in assets/world: one command a line, its words apart by spaces, "//" before a remark.
#pragma once

#include "bake/core/text.h"

namespace bake::world {

/// What follows a command's name, taken from left to right. Asking for what is not there throws.
class Arguments {
public:
    explicit Arguments(Words words) : words_(std::move(words)) {}

    bool done() const { return next_ == words_.size(); }
    std::string word();
    double number() { return parseNumber(word()); }
    Vec point() { return parsePoint(word()); }
    /// The rest of the line: two points or more.
    std::vector<Vec> points();
    Color color() { return Color::parse(word()); }

private:
    Words words_;
    std::size_t next_ = 0;
};

using Commands = Named<std::function<void(Arguments&)>>;

/// Errors name the file and the line.
void runScript(const Path& file, const Commands& commands);

} // namespace bake::world
