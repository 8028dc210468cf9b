// The enlarged dial's geometry, shared by the dial windows, the faces the
// program letters and the artwork generator that draws the carried faces:
// the needle turns about a pivot below the shown rows, and the scale sweeps
// 99 degrees of its circle.
#pragma once

#include <numbers>

namespace tess {

// The dial face, and the pivot on the canvas the dial is drawn on (the face's
// top-left corner at (0, 0)).
inline constexpr int DIAL_FACE_WIDTH = 451;
inline constexpr int DIAL_FACE_HEIGHT = 232;
inline constexpr int DIAL_PIVOT_X = 227;
inline constexpr int DIAL_PIVOT_Y = 273;
inline constexpr int DIAL_NEEDLE_LENGTH = 220;

// Degrees on the screen (y down, 270 straight up): the scale runs from
// DIAL_SCALE_FROM over DIAL_SCALE_SPAN; a needle off the scale rests
// DIAL_OFF_SCALE beyond the nearer end.
inline constexpr double DIAL_SCALE_FROM = 220.6;
inline constexpr double DIAL_SCALE_SPAN = 99;
inline constexpr double DIAL_OFF_SCALE = 5;

// The screen angle of a share of the scale: 0 its left end, 1 its right end.
constexpr double dialScaleAngle(double share) { return DIAL_SCALE_FROM + DIAL_SCALE_SPAN * share; }

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace tess
