/*
 * Runs the dragon's visit from alarm to cloud, with at most one dragon at a time. On each frame
 * step() either counts down to a new dragon or aims, flies and perhaps attacks with the present
 * one, and then clears away a dead one. A collected chain comes in through takeChain(), which
 * takes the hit points at once; the pieces then fly to the dragon, and suffer() shows the pain or
 * the death afterwards. The board stays held from the start of that flight until the shade has
 * lifted again.
 */
#include "level/dragons/dragons.h"

#include "level/level_scene.h"

#include <fmt/core.h>

namespace level {
namespace {

std::string angrySound(DragonKind kind, Random& random)
{
    const std::string sound = "angry_" + colourOf(kind) + "_dragon";
    if (kind == DragonKind::red)
        return sound + std::to_string(random.between(1, 3));
    return kind == DragonKind::black && random.chance(0.5) ? sound + "2" : sound;
}

} // namespace

Dragons::Dragons(LevelScene& level) : Concern(level), hit_(level.board, Hold::hit)
{
    // Loading the sheets now spares the load when a dragon of that kind first appears.
    for (const KindWeight& kind : setup_.dragonKinds)
        level.game_art.loadData(kind.id);
}

DragonUnit* Dragons::getNearestDrake(Vec point) const
{
    DragonUnit* dragon = living();
    // The radius is stored squared, so the scale is applied twice.
    return dragon && hit_test(*dragon, dragon->_col_rr * widthScale * widthScale, point) ? dragon : nullptr;
}

void Dragons::step()
{
    if (!dragon_ && !state_.decided())
        waveStep();
    if (DragonUnit* dragon = living())
        dragonStep(*dragon);
    turnDeads();
}

// Coming and going

void Dragons::waveStep()
{
    const Wave* wave = waveForMove(setup_, state_.stats_obj.moves_done);
    // The countdown runs on while no wave is due, so a wave that starts late can send its dragon
    // at once. It stands still while a dragon is there, so the wait for the next begins when the
    // last one has been removed.
    if (!wave || untilSpawn_ >= 0ms) {
        untilSpawn_ -= Stage::frameTime;
        return;
    }
    untilSpawn_ = spawnWait;
    soundAlarm();
    const DragonKind kind = drawKind(setup_.dragonKinds, random_.unit());
    addDrake(*wave, kind, {random_.chance(0.5) ? -14 * scl : W + 14 * scl, random_.unit() * H / 2});
    level_.events.dragonCame();
}

void Dragons::soundAlarm()
{
    constexpr std::string_view alarmText = "Alarm! Dragon!";
    const Vec place{W / 2, H / 2 - 20 * scl};
    Tween& throb = level_.effects.addMiniTxt(place, alarmText, rgb(255, 1, 1), 40 * scl, 80).tween(150ms);
    for (const double size : {0.7, 1.0, 0.7, 1.0})
        throb.then(150ms, Ease::inQuad).delay(10ms).scaleTo(size);
    level_.effects.throwStars(place);
    shell_.sound_play("dragon_alarm3");
}

void Dragons::addDrake(const Wave& wave, DragonKind kind, Vec position)
{
    dragon_ = layers_.unitLayer.add<DragonUnit>(shell_, shell_.stage, level_.game_art, kind, wave);
    // The level's own figures, in place of the kind's.
    dragon_->_hp_max = dragon_->_hp = wave.hp;
    dragon_->_reload_max = dragon_->_reload = 2s;
    // It darts in from beyond the edge, and fly() eases this down to _s_normal.
    dragon_->_s = 8;
    dragon_->_s_normal = 1.5 * scl;
    // The position must be set first, because unitFlyAway() measures its destinations from it.
    dragon_->at(position).scaled(1.3 * widthScale).unitFlyAway();
    gauges_ = layers_.fxLayer.add<DragonGauges>(shell_, *dragon_);
    shell_.sound_play("fly_dragon");
}

void Dragons::dragonStep(DragonUnit& dragon)
{
    // This goes first, because both the flight and the attack read the target flag that it sets.
    aimAt(dragon);
    dragon.fly();
    gauges_->follow();
    awaitAttack(dragon);
}

// The dragon itself stays until its angry sequence has played out; turnDeads() then removes it.
void Dragons::retire()
{
    if (DragonUnit* dragon = living())
        dragon->die();
    gauges_.remove();
    level_.events.dragonGone();
}

void Dragons::turnDeads()
{
    if (!dragon_ || !dragon_->_dead || dragon_->spritePlaying())
        return;
    level_.effects.addGfx(dragon_->position(), "clouds_grey", dragon_->yScale);
    dragon_.remove();
}

// Attacking

void Dragons::awaitAttack(DragonUnit& dragon)
{
    // Once the last task is done the board has stopped, and a burnt part could never be earned again.
    if (dragon.atk_reload > 0 || dragon.target || dragon._damageless() || state_.tasksDone || level_.windows.open())
        return;
    // The wait is filled again at launch, while atk_reload stays at 0 until the fireball lands.
    // With 2 s against a flight of 300 ms, no second fireball starts in between.
    if (dragon._reload < 1ms) {
        DragonAtack(dragon);
        dragon._reload = dragon._reload_max;
    } else if (level_.house.placedCount() > 0) {
        dragon._reload -= Stage::frameTime;
    }
}

void Dragons::DragonAtack(DragonUnit& dragon)
{
    // A robot draws the fire before any part of the house; with neither to hit, the dragon only
    // pulls a face.
    if (Node* robot = level_.boosters.robot())
        spitFire(dragon, *robot, [this] { level_.boosters.destroyRobot(); });
    else if (HousePart* part = level_.house.getNearestItemToBurn(dragon.position()))
        spitFire(dragon, *part, [this, part] { level_.house.burnPart(*part); });
    else
        dragon.setAct(Act::Mimika);
}

void Dragons::spitFire(DragonUnit& dragon, Node& victim, Action strike)
{
    constexpr Millis flight = 300ms;
    const Vec aim = victim.position();
    dragon.face(aim.x - dragon.x);
    dragon.setAct(Act::Atack);
    Sprite& fireball = level_.effects.addGfx(dragon.position(), "explosion").faded(0.5);
    fireball.tween(flight, Ease::outQuad).moveTo(aim).fadeTo(1).thenRemove();

    // The timer belongs to the level, not to the dragon, so the blast lands even if the dragon is
    // beaten during the flight. That is why the attacker is looked up again below.
    level_.after(flight, [this, victim = Ref(victim), strike = std::move(strike)] {
        shell_.sound_play(fmt::format("dragon_attack{}", random_.between(1, 3)));
        // The robot has wandered on meanwhile.
        if (victim)
            level_.effects.addGfx(victim->position() - Vec{0, 10 * widthScale}, "build_crash_small").faded(0.75);
        strike();
        if (DragonUnit* attacker = living()) {
            attacker->atk_reload = attacker->atk_reload_max;
            gauges_->update_reload();
        }
    });
}

// Being hit

/// Read from the board each frame, so it is right however a chain came or went.
void Dragons::aimAt(DragonUnit& dragon) const
{
    const match3::Game& game = level_.board.game;
    const match3::Items chain = game.selection();
    dragon.target = !chain.empty();
    dragon.potential_damage = 0;
    if (chain.empty() || level_.board.held())
        return;
    // One condition covers both groups, so a piece that is exposed and also in the chain counts
    // once.
    for (const auto& piece : game.getAllItems())
        if ((piece->props().exposed && piece->props().isElement()) || std::ranges::count(chain, piece) > 0)
            dragon.potential_damage += hitOn(setup_, dragon._type, piece->props().type);
}

// A dragon must be present, as dragon_ is used unchecked. Each chain brings the attack one move
// nearer while the house has a part, even if the dragon is too fresh to be hurt; in that case the
// result is 0 and the board is not held.
double Dragons::takeChain(const match3::Items& pieces)
{
    DragonUnit& dragon = *dragon_;
    if (dragon.atk_reload > 0 && level_.house.placedCount() > 0) {
        --dragon.atk_reload;
        gauges_->update_reload();
    }
    if (dragon.fresh())
        return 0;

    double damage = 0;
    for (const auto& piece : pieces)
        damage += hitOn(setup_, dragon._type, piece->props().type);
    // The loss counts before the pieces have arrived, so a beaten dragon starts no attack while
    // they fly.
    dragon._hp -= damage;
    DamageDrake(dragon, pieces);
    return damage;
}

void Dragons::DamageDrake(DragonUnit& dragon, const match3::Items& pieces)
{
    hit_.take();
    level_.overlays.Fade_m3(true);
    dragon.damaging = true;

    std::vector<match3::Item*> flying_arr;
    for (const auto& piece : pieces)
        if (piece->props().isElement())
            flying_arr.push_back(piece.get());
    const bool withSuper = std::ranges::any_of(flying_arr, [](const auto* piece) { return piece->props().isSuper; });

    const int count = static_cast<int>(flying_arr.size());
    Millis lastArrival{};
    for (int i = 1; i <= count; ++i) {
        // Pieces at the front of the list leave first. With three, the first waits 200 ms and
        // flies 171, the second about 301 and 180, the third about 445 and 189. The last arrival
        // is thus near 634 ms, and suffer() follows near 1184 ms. With no elements it follows
        // after 550 ms.
        const Millis delay = 200ms + std::max(0, 180 * count - 200 * i) * 0.72ms;
        const Millis time = (800 + 100 * count - 50 * i) * 0.18ms;
        flyPiece(*flying_arr[count - i], dragon.position(), delay, time, withSuper);
        lastArrival = std::max(lastArrival, delay + time);
    }
    level_.after(lastArrival + 550ms, [this] { suffer(); });
}

void Dragons::flyPiece(match3::Item& piece, Vec aim, Millis delay, Millis time, bool withSuper)
{
    // The type must name an element, which the caller's filter ensures.
    const Element element = *named(elements, piece.props().type);
    level_.pieceEffects.setShown(piece, false);
    Group& copy = layers_.fxLayer.add<Group>().at(level_.board.boardToScreen(piece)).scaled(scl * 0.175);
    addEmitter(copy, {}, "over").scaled(scl);
    copy.add<Image>(pictureOf(element));

    // The aim was fixed at the start; it still fits on arrival because a dragon being hit moves at
    // a hundredth of its speed.
    Tween& flight = copy.tween(time, Ease::outQuad).delay(delay).moveTo(aim).onDone([=, this] {
        level_.effects.addGfx(aim, withSuper ? "boomel" : nameOf(element), scl * (withSuper ? 0.35 : 0.175));
        shell_.sound_play("dragon_catch");
    });
    // These 300 ms are not part of lastArrival; the 550 ms added there cover them.
    if (withSuper)
        flight.then(300ms, Ease::outQuad).scaleTo(0.3).fadeTo(0);
    flight.thenRemove();
}

void Dragons::suffer()
{
    // The release is arranged before the check for a dragon, so the board is freed even when none
    // is left to suffer.
    level_.after(500ms, [this] { level_.overlays.Fade_m3(false).onDone([this] { hit_.end(); }); });
    DragonUnit* dragon = living();
    if (!dragon)
        return;
    dragon->setAct(dragon->_painAct);
    shell_.sound_play(angrySound(dragon->_type, random_));
    gauges_->showHit([dragon] { dragon->damaging = false; });
    if (dragon->_damageless()) {
        shell_.sound_play("dragon_disappeared");
        retire();
    }
}

} // namespace level
