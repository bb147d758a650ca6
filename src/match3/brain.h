/// The board logic: joins the rules to the view, and decides what happens when.
///
/// The host calls back in from its callbacks, so a request only notes what is wanted. `run` then works off whatever is
/// due, one whole step at a time. Only pausing, replacing a piece and taking one back act in the middle of a step.
#pragma once

#include "match3/chain.h"
#include "match3/dealer.h"
#include "match3/ledger.h"
#include "match3/trace.h"

namespace match3 {

class Brain {
public:
    Brain(Game& game, stage::Group& parent, stage::Console& console, Params params);
    ~Brain() { frame_.remove(); }

    /// What the host places; the view is centred in it.
    stage::Group& frame() const { return *frame_; }
    Field& view() const { return view_; }
    const Board& board() const { return model_; }
    const Chain& chain() const { return selection_; }
    Ledger& ledger() { return ledger_; }
    /// Neither stopped nor taken off the stage.
    bool running() const { return !stopped_ && frame_; }
    bool takesChain() const { return gfield_is_ready_ && !interrupted_; }

    void start();
    void interrupt() { interrupted_ = true; }
    void resume();
    void stop() { interrupted_ = stopped_ = true; }
    void removeItems(const Items& items, bool earn);
    void replaceItem(Item& item, std::string_view name);
    bool removeFromTrash(Item& item);

private:
    struct Removal {
        Items items;
        bool earn;
    };
    struct Replacement {
        Item* old;
        /// A new deal may take it away before the replacement is complete.
        stage::Ref<Item> fresh;
    };

    Field& makeView();
    void run(const stage::Action& step = {});
    bool takeNextStep();
    /// Pieces are where the model has them, and no shuffle holds the board.
    bool settled() const { return gfield_is_ready_ || !started_; }
    void touchItem(Item& item, Item::TouchPhase phase);
    void endTouch();

    void processSelection();
    void collectScopes();
    void damageObstacles();
    void leaveSuperItem();
    double earnPoints(const Kinds& pieces, bool asChain) const;

    void removeNext();
    bool inTrash(const Item& item) const { return std::ranges::count(trash_, &item) > 0; }
    void announceTrash(std::size_t first);
    void emptyTrash();
    void report();

    bool isSpokenFor(const Item& item) const;
    void startReplacement(Item& old, const ItemParams& kind);
    void completeReplacements();

    void showRoutes();
    void settle();
    void shuffle();
    void disposeDealtAway();

    template <class Event>
    void raise(const std::function<void(const Event&)>& callback, const Event& event) const
    {
        if (callback && frame_)
            callback(event);
    }

    Game& game_;
    const Params params_;
    const Catalog catalog_;
    const std::vector<Scope> scopes_;
    const Trace trace_;
    Dealer dealer_;
    Ledger ledger_;
    Board model_;
    /// The moves that the view has not been handed yet.
    Routes routes_;
    stage::Ref<stage::Group> frame_;
    Field& view_;
    Chain selection_;

    /// During a release: the chain, then its scopes.
    std::vector<Item*> collected_;
    /// A piece that is taken back leaves a null in its place.
    std::vector<Item*> trash_;
    std::deque<Removal> removals_;
    std::vector<Replacement> replacement_;
    stage::Handle shuffleTimer_;

    bool started_ = false, gfield_is_ready_ = false, interrupted_ = false, stopped_ = false;
    bool inStep_ = false, releaseDue_ = false;
    /// The moves or the board gave out. Running out of tasks is not final, since one may be queued again.
    bool over_ = false;
};

} // namespace match3
