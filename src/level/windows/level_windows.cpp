/*
 * Answers with the state's flags alone: no moves or defeat counts as open, a pause does not, and
 * no touch is kept from the scene.
 */
#include "level/windows/level_windows.h"

namespace level {

void LevelWindows::show_no_moves()
{
    state_._moves = true;
}

void LevelWindows::show_defeat()
{
    state_._defeat = true;
}

void LevelWindows::pauseSwitch()
{
    state_._pause = !state_._pause;
}

void LevelWindows::grantVideoMoves() {}

bool LevelWindows::open() const
{
    return state_._moves || state_._defeat;
}

Node* LevelWindows::shop() const
{
    return nullptr;
}

bool LevelWindows::takeTouch(const Touch&)
{
    return false;
}

void LevelWindows::step() {}

} // namespace level
