/// The console lines of the debug mode. Outside it, nothing is printed.
#pragma once

#include "match3/board.h"
#include "match3/item.h"

namespace match3 {

// Borrows the console by reference, so the console must outlive it. The methods are const, so none
// of them can change the `enabled_` flag given at construction.
class Trace {
public:
    Trace(stage::Console& console, bool enabled) : console_(console), enabled_(enabled) {}

    void board(const Board& board) const;
    void combos(const Board& board) const;
    void columnDone() const;
    void selected(const Item& item) const;
    void activated(const std::vector<Item*>& chain, const Item& super, const std::vector<Item*>& scope) const;
    void points(double simple, double bonus) const;
    void damaged(const Item& item) const;
    void trash(const std::vector<Item*>& items) const;

private:
    // The `auto` parameter pack makes this a template, so a source file that calls it needs its
    // definition in view.
    void print(std::string_view text, const auto&... values) const;
    void list(const std::vector<Item*>& items) const;

    stage::Console& console_;
    bool enabled_;
};

} // namespace match3
