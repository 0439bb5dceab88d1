/*
 * Holds the shape tables for each stage of the hangman figure and the timing of its two closing
 * motions. stageShapes maps stages 1 to 9 to fixed tables. Motion::poseAt turns elapsed
 * milliseconds into a pose by way of stepsAt, which scales time linearly to whole steps and clamps
 * the result to the range 0 to steps.
 */
#include "activities/words/hangman_figure.h"

#include <QtGlobal>

namespace gallows::figure {
namespace {

using K = ShapeKind;

constexpr Shape Head[] = {{5, K::Circle, 510, 35, 720, 906}};
constexpr Shape Eyes[] = {{6, K::Oval, 660, 279, 150, 139}, {7, K::Oval, 930, 279, 150, 139}};
constexpr Shape Nose[] = {{8, K::Rectangle, 840, 453, 60, 139}};
constexpr Shape Mouth[] = {{9, K::Rectangle, 705, 662, 315, 69}};
constexpr Shape Body[] = {{10, K::FilledRectangle, 825, 900, 75, 1986}};
constexpr Shape LeftArm[] = {{11, K::FilledRectangle, 225, 1144, 615, 122}, {13, K::Oval, 90, 1080, 150, 192}};
constexpr Shape RightArm[] = {{12, K::FilledRectangle, 900, 1144, 615, 122}, {14, K::Oval, 1515, 1080, 150, 192}};
constexpr Shape LeftLeg[] = {{15, K::FilledRectangle, 525, 2763, 300, 122},
                             {17, K::FilledRectangle, 525, 2886, 75, 836},
                             {19, K::Oval, 270, 3669, 330, 244}};
constexpr Shape RightLeg[] = {{16, K::FilledRectangle, 900, 2763, 300, 122},
                              {18, K::FilledRectangle, 1125, 2886, 75, 836},
                              {20, K::Oval, 1125, 3669, 330, 244}};

constexpr int WalkOffMs = 3800;
constexpr int FallMs = 3000;
// Halved because poseAt moves the top by 2 for each step.
constexpr int FallSteps = (FallLastTop - int(StartTop)) / 2; // 4517 steps after the first place

// Whole steps done of `steps` after `elapsed` of `duration` milliseconds.
qint64 stepsAt(qint64 elapsed, qint64 duration, qint64 steps)
{
    // A zero or negative duration, or a finished motion, yields every step. This also keeps the
    // division below from dividing by zero.
    if (duration <= 0 || elapsed >= duration)
        return steps;
    if (elapsed <= 0)
        return 0;
    // The product is kept in 64 bits before dividing. Example: 1500 of 3000 ms with 4517 steps
    // gives 1500*4517/3000 = 2258, rounded down.
    return elapsed * steps / duration;
}

} // namespace

std::span<const Shape> stageShapes(int stage)
{
    switch (stage) {
    case 1: return Head;
    case 2: return Eyes;
    case 3: return Nose;
    case 4: return Mouth;
    case 5: return Body;
    case 6: return LeftArm;
    case 7: return RightArm;
    case 8: return LeftLeg;
    case 9: return RightLeg;
    // Any other stage yields an empty span, so nothing is drawn for it.
    default: return {};
    }
}

Pose Motion::poseAt(qint64 elapsedMs) const
{
    Pose pose;
    if (kind == WalkOff) {
        // The walk-off moves left by one unit per step and leaves the other pose fields at their
        // defaults.
        pose.left = StartLeft + double(stepsAt(elapsedMs, durationMs, qint64(WalkOffDistance)));
    } else {
        // The rope end follows the top. Halfway through the fall, 2258 steps put the top 4516
        // below StartTop.
        const int top = int(StartTop) + 2 * int(stepsAt(elapsedMs, durationMs, FallSteps));
        pose.top = top;
        pose.ropeEnd = top;
    }
    return pose;
}

Motion walkOff() { return Motion{Motion::WalkOff, WalkOffMs}; }
Motion fall() { return Motion{Motion::Fall, FallMs}; }

} // namespace gallows::figure
