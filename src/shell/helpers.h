/// Small things that every screen needs: hit tests, endless motions, and reading texts.
#pragma once

#include "stage/stage.h"

namespace shell {

using namespace stage;

/// Its position plus those of the groups above it; their scales and rotations are left out.
Vec getAbsCords(const Node& node);
/// These two use the node's own position, in its parent's frame. The edge is outside, and a removed node is never hit.
bool hit_test(const Node& node, double squaredRadius, Vec point);
bool hit_test_rec(const Node& node, Vec size, Vec point);
bool hit_test_rec_ex(Vec centre, Vec size, Vec point);
/// `a - b`, the short way round.
double dAngleRadian(double a, double b);

/// Bobs by `dy` and back, without end.
void transitionUpDown(Node& node, Millis step, double dy);
/// The same, until `stop` says so; it then ends at the height where it began.
void transitionUpDownEx(Node& node, Millis step, double dy, std::function<bool()> stop);
/// Goes back and forth between two points, without end.
void transitiontoto(Node& node, Millis step, Vec first, Vec second);
/// Turns by `vr` degrees every 20 ms, without end.
void anirotation1(Node& node, double vr);
/// Counts the text up to the target, one of `duration / step` increments in each frame.
void showScore(Text& text, double target, Millis duration, Millis step);
Emitter& addEmitter(Group& parent, Vec position, const std::string& name = "fire", bool json = false);

/// An empty first field and an empty last one are dropped; those between stay.
std::vector<std::string> string_split(std::string_view text, char separator);
/// White space around the number is ignored. Nothing for any other text, or for a number that is not finite.
std::optional<double> toNumber(std::string_view text);
/// To the nearest whole number, a half going up, and never so large that adding two of them overflows.
int roundToInt(double number);

} // namespace shell
