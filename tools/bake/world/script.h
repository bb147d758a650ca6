/// Reads the descriptions in assets/world: one command a line, its words apart by spaces, "//" before a remark.
#pragma once

#include "bake/core/files.h"
#include "bake/core/geometry.h"

#include <functional>
#include <map>

namespace bake::world {

/// What follows a command's name, taken from left to right. Asking for what is not there throws.
class Words {
public:
    explicit Words(const std::string& line);

    bool done() const { return next_ == words_.size(); }
    std::string word();
    double number();
    /// "x,y".
    Vec point();
    /// The rest of the line: two points or more.
    std::vector<Vec> points();
    Color color() { return Color::parse(word()); }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

using Commands = std::map<std::string, std::function<void(Words&)>>;

/// Errors name the file and the line.
void runScript(const Path& file, const Commands& commands);

} // namespace bake::world
