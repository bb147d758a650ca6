/*
 * Runs the game in steps, between the player's touches, the host's requests and the moving field.
 * Requests leave their mark in shared state (`removals_`, `replacement_`, `releaseDue_`,
 * `trash_`), and `run` calls `takeNextStep` until it finds nothing it can do. A released chain is
 * scored and put in the trash; emptying the trash refills the model and, once the game has
 * started, shows the new routes. When the field reports back, `settle` either opens the board or
 * sets a shuffle going.
 */
#include "match3/brain.h"

#include "match3/error.h"
#include "stage/stage.h"

#include <utility>

namespace match3 {
namespace {

constexpr stage::Millis shuffleDelay{100};

Params checked(Params params)
{
    if (params.gridWidth <= 0)
        throw Error("M3Brain: params.gridWidth == 0 ");
    if (params.gridHeight <= 0)
        throw Error("M3Brain: params.gridHeight == 0 ");
    if (params.tasks.empty())
        throw Error("M3Brain: no tasks!");
    if (params.maxAvailableMoves <= 0)
        throw Error("M3Brain: wrong params.maxAvailableMoves!");
    // A list of awards may be empty, but one with entries needs at least as many as there are
    // combo items.
    for (const std::size_t entries : {params.awards.value.size(), params.awards.bonus.size()})
        if (entries > 0 && entries < params.comboItems.size())
            throw Error("M3Brain: params.awards leaves out an element!");

    // Made here just to look up the names in the tasks; the results are dropped.
    const Catalog catalog(params);
    for (const Task& task : params.tasks)
        for (const auto& [type, count] : task.items)
            catalog.getItemParams(type);
    return params;
}

std::vector<Scope> scopesOf(const std::vector<SuperType>& supers)
{
    std::vector<Scope> scopes;
    for (const SuperType& super : supers)
        scopes.emplace_back(super.scope);
    return scopes;
}

Kinds kindsOf(const std::vector<Item*>& items)
{
    Kinds kinds;
    for (const Item* item : items)
        kinds.push_back(&item->props());
    return kinds;
}

} // namespace

Brain::Brain(Game& game, stage::Group& parent, stage::Console& console, Params params)
    : game_(game),
      params_(checked(std::move(params))),
      catalog_(params_),
      scopes_(scopesOf(params_.superItems)),
      trace_(console, params_.debugMode),
      dealer_(params_, catalog_, parent.stage().random()),
      ledger_(params_.tasks),
      model_(params_.gridWidth, params_.gridHeight),
      routes_(dealer_.createInitModel(model_)),
      frame_(parent.add<stage::Group>()),
      view_(makeView()),
      selection_(model_, view_, scopes_, trace_, [this](SuperItemEvent::Name name, Item& super, const Items& scope) {
          raise(params_.onSuperItemEvent, {name, game_, super, scope});
      })
{
    trace_.board(model_);
}

Field& Brain::makeView()
{
    const auto onItemTouch = [this](Item& item, Item::TouchPhase phase) { touchItem(item, phase); };
    return frame_->add<Field>(
        params_, model_, trace_,
        Item::Setting{game_, params_.itemSize, params_.cellSize, params_.onItemEvent, onItemTouch},
        Field::Reports{[this] { run([this] { settle(); }); }, [this] { endTouch(); }});
}

// Requests

void Brain::start()
{
    // A second call does nothing. Until the first, changes to the model are not played on the
    // field.
    if (std::exchange(started_, true))
        return;
    frame_->moveTo({params_.xpos, params_.ypos});
    view_.showCells();
    run([this] { showRoutes(); });
}

void Brain::resume()
{
    if (!std::exchange(interrupted_, false))
        return;
    // A chain still held from before the interruption is treated as released.
    releaseDue_ = !selection_.empty();
    run();
}

void Brain::touchItem(Item& item, Item::TouchPhase phase)
{
    if (phase == Item::TouchPhase::ended)
        endTouch();
    else if (takesChain())
        run([&] { selection_.selectItem(item); });
}

void Brain::endTouch()
{
    if (!takesChain())
        return;
    releaseDue_ = true;
    run();
}

void Brain::removeItems(const Items& items, bool earn)
{
    removals_.push_back({items, earn});
    run();
}

void Brain::replaceItem(Item& item, std::string_view name)
{
    // Looked up first, so the name is checked even when the request is then ignored. The request
    // is not queued: a piece in use or an unsettled field drops it.
    const ItemParams& kind = catalog_.getItemParams(name);
    if (settled() && view_.getItemColRow(item) && !isSpokenFor(item))
        run([&] { startReplacement(item, kind); });
}

// The slot is emptied, not erased, because `announceTrash` may be walking the list by index. The
// list keeps its length, so the step that empties the trash and refills the board still comes,
// even if each piece was taken back.
bool Brain::removeFromTrash(Item& item)
{
    if (!inTrash(item))
        return false;
    *std::ranges::find(trash_, &item) = nullptr;
    item.expose(false);
    if (item.props().isSuper)
        item.activate(false);
    return true;
}

// The order of things

/// Takes the given step, and then all that are due; inside another step, that one's `run` sees to the rest.
void Brain::run(const stage::Action& step)
{
    // Puts the flag back on the way out, after an exception too. A call from inside a step finds
    // it set, does its own `step` and leaves the loop to the outermost `run`; so a removal that a
    // host's handler asks for waits until the present step is done.
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } const outer{inStep_, std::exchange(inStep_, true)};

    if (step)
        step();
    while (!outer.was && takeNextStep()) {
    }
}

bool Brain::takeNextStep()
{
    if (!running() || !settled())
        return false;
    // One thing for each call, in this order. Removals go on even while interrupted; the rest wait
    // for `resume`. A release goes before the trash is emptied, so one refill serves both.
    if (!removals_.empty())
        removeNext();
    else if (interrupted_)
        return false;
    else if (!replacement_.empty())
        completeReplacements();
    else if (releaseDue_)
        processSelection();
    else if (trash_.empty())
        return false;
    else if (!selection_.empty())
        selection_.giveUp(); // The refill would pull its pieces apart.
    else
        emptyTrash();
    return true;
}

// The release of a chain

void Brain::processSelection()
{
    // A chain that is too short scores nothing and begins no move.
    if (!selection_.longEnough()) {
        selection_.giveUp();
        releaseDue_ = false;
        if (params_.debugMixItems)
            shuffle();
        return;
    }

    collected_ = selection_.items();
    const Kinds chain = kindsOf(collected_);
    ledger_.beginMove();
    ledger_.recordItems(chain, earnPoints(chain, true));
    collectScopes();
    raise(params_.onCollectCombo, {game_, Items(collected_.begin(), collected_.end())});

    const std::size_t firstNew = trash_.size();
    // The damage is dealt while the collected pieces are still in the model. `leaveSuperItem` then
    // gives the last one's cell to a new piece and takes the old one out of `collected_`, so that
    // it is replaced and not trashed.
    damageObstacles();
    leaveSuperItem();
    for (Item* item : std::exchange(collected_, {}))
        if (!inTrash(*item))
            trash_.push_back(item);
    selection_.clear();
    releaseDue_ = false;
    announceTrash(firstNew);
}

void Brain::collectScopes()
{
    for (const Item* item : selection_.items()) {
        if (!item->props().activated)
            continue;
        std::vector<Item*> scope = selection_.scopeOf(*item);
        // Pieces already taken are left out, so where two scopes overlap a piece is scored once,
        // with the first.
        std::erase_if(scope, [this](Item* piece) { return inTrash(*piece) || std::ranges::count(collected_, piece); });
        if (scope.empty())
            continue;
        const Kinds kinds = kindsOf(scope);
        ledger_.updateStats(kinds, earnPoints(kinds, false));
        collected_.insert(collected_.end(), scope.begin(), scope.end());
    }
}

void Brain::damageObstacles()
{
    std::vector<Cell> cells;
    for (const Item* item : collected_)
        cells.push_back(*view_.getItemColRow(*item));

    std::vector<Item*> hit;
    for (const auto& [cell, hits] : obstacleHits(model_, cells)) {
        Item& obstacle = *view_.itemAt(cell);
        if (inTrash(obstacle))
            continue;
        for (int i = 0; i < hits; ++i)
            obstacle.damage();
        trace_.damaged(obstacle);
        if (obstacle.props().damage >= obstacle.props().damageMax)
            trash_.push_back(&obstacle);
        hit.push_back(&obstacle);
    }
    // Told after the loop, when the obstacles that were hit have their full damage.
    for (Item* obstacle : hit)
        obstacle->invokeEvent(ItemEvent::Name::damage);
}

/// A long chain without a super piece turns its last piece into one.
void Brain::leaveSuperItem()
{
    const std::vector<Item*>& chain = selection_.items();
    Item& last = *chain.back();
    const ItemParams* super = catalog_.superOf(last.props().typeId);
    // Pieces taken by scopes do not count: with `comboToSuper` at 5, a chain of four leaves
    // nothing.
    if (!super || std::ssize(chain) < params_.comboToSuper ||
        std::ranges::any_of(chain, [](const Item* item) { return item->props().isSuper; }))
        return;
    std::erase(collected_, &last);
    startReplacement(last, *super);
}

double Brain::earnPoints(const Kinds& pieces, bool asChain) const
{
    const double simple = simplePoints(params_.awards, pieces);
    const double bonus = asChain ? bonusPoints(params_.awards, pieces) : 0;
    trace_.points(simple, bonus);
    return simple + bonus;
}

// Removal

void Brain::removeNext()
{
    const Removal removal = std::move(removals_.front());
    removals_.pop_front();

    const std::size_t firstNew = trash_.size();
    // Skips pieces that are gone, off the board or already in the trash. A piece listed twice is
    // caught by the same test, since its first mention has put it there.
    for (const auto& item : removal.items)
        if (item && view_.getItemColRow(*item) && !inTrash(*item))
            trash_.push_back(item.get());
    const std::vector<Item*> removed(trash_.begin() + firstNew, trash_.end());
    if (removed.empty())
        return;

    for (Item* item : removed)
        selection_.drop(*item);
    const Kinds kinds = kindsOf(removed);
    // Without `earn` the pieces are still recorded, for 0 points. No move is begun.
    ledger_.recordItems(kinds, removal.earn ? earnPoints(kinds, false) : 0);
    announceTrash(firstNew);
}

/// By index, since the host takes pieces back while it hears of others.
void Brain::announceTrash(std::size_t first)
{
    trace_.trash(trash_);
    for (std::size_t i = first; i < trash_.size(); ++i)
        if (trash_[i])
            trash_[i]->invokeEvent(ItemEvent::Name::remove);
}

void Brain::emptyTrash()
{
    for (Item* item : std::exchange(trash_, {}))
        if (item) {
            // The cell is found before the model lets go of the piece. Its route goes too, because
            // before the start `routes_` still holds those of the first deal.
            const Cell cell = *view_.getItemColRow(*item);
            model_.clear(cell);
            routes_.erase(cell);
            view_.dispose(*item);
        }
    dealer_.refill(model_, routes_);
    // Before the start no routes are shown that could lead to `settle`, so the check for chains is
    // made at once.
    if (started_)
        showRoutes();
    else if (!dealer_.offersEnough(model_))
        shuffle();
    report();
}

void Brain::report()
{
    if (over_ || !ledger_.hasTask())
        return;
    raise(params_.onScoreChange, {game_, ledger_.moves(), ledger_.movePoints(), ledger_.comboType(), ledger_.score(),
                                  ledger_.currentTask(), ledger_.taskProgress()});
    if (const auto id = ledger_.completeTask())
        raise(params_.onCompleteTask, {game_, *id});
    // Tested apart from the tasks: a last move that also finishes the last task raises both ends,
    // `movesOver` first. After either, the test at the top stops later reports.
    over_ = ledger_.moves() >= params_.maxAvailableMoves;
    if (over_)
        raise(params_.onGameEnd, {GameEndEvent::Name::movesOver, game_});
    if (!ledger_.hasTask())
        raise(params_.onGameEnd, {GameEndEvent::Name::tasksPerformed, game_});
}

// Replacement

bool Brain::isSpokenFor(const Item& item) const
{
    return item.props().exposed || selection_.contains(item) || std::ranges::count(collected_, &item) ||
           inTrash(item) ||
           std::ranges::any_of(replacement_, [&](const Replacement& pair) { return pair.fresh.get() == &item; });
}

void Brain::startReplacement(Item& old, const ItemParams& kind)
{
    // Found before `create` gives the cell to the new piece. The old one stays in the view until
    // `completeReplacements`.
    const Cell cell = *view_.getItemColRow(old);
    model_.create(cell, kind);
    Item& fresh = *view_.itemAt(cell);
    replacement_.push_back({&old, &fresh});
    if (started_)
        view_.update({{cell, {cell, {}}}});
    old.invokeEvent(ItemEvent::Name::replaced);
    fresh.invokeEvent(ItemEvent::Name::inserted);
}

void Brain::completeReplacements()
{
    for (const auto& [old, fresh] : std::exchange(replacement_, {})) {
        // The new piece may itself have been removed meanwhile; then the old one is just disposed
        // of.
        if (const auto cell = fresh ? view_.getItemColRow(*fresh) : std::nullopt;
            started_ && cell && fresh->position() != view_.getCellPosition(*cell))
            throw Error("M3Brain: the game field does not match with model!");
        view_.dispose(*old);
    }
}

// Motion

void Brain::showRoutes()
{
    // The board stays closed until `settle` finds enough chains. The routes are taken out of the
    // member, so they are not shown twice.
    gfield_is_ready_ = false;
    view_.update(std::exchange(routes_, {}));
}

void Brain::settle()
{
    trace_.combos(model_);
    // A shuffle still waiting is called off, as the board is judged anew.
    shuffleTimer_.cancel();
    if (dealer_.offersEnough(model_))
        gfield_is_ready_ = true;
    else
        shuffleTimer_ = view_.after(shuffleDelay, [this] { run([this] { shuffle(); }); });
}

void Brain::shuffle()
{
    // A refill on its way changes the board anyway, and is followed by a check of its own.
    if (view_.moving() || !trash_.empty())
        return;
    shuffleTimer_.cancel();
    gfield_is_ready_ = false;
    selection_.giveUp();

    std::optional<Routes> glides = dealer_.mixModel(model_);
    // Without a result the game ends, and the exchange keeps a later failure from raising that
    // event again.
    if (!glides) {
        if (!std::exchange(over_, true) && !stopped_)
            raise(params_.onGameEnd, {GameEndEvent::Name::noCombos, game_});
        return;
    }
    disposeDealtAway();
    if (started_)
        view_.update(*glides);
    raise(params_.onMixItems, {game_});
}

/// A new deal takes pieces out of the model without a removal.
void Brain::disposeDealtAway()
{
    // The old halves of pending replacements have no cell either, but `completeReplacements`
    // disposes of those.
    for (Item* item : view_.children<Item>())
        if (!view_.getItemColRow(*item) && !std::ranges::count(replacement_, item, &Replacement::old))
            view_.dispose(*item);
}

} // namespace match3
