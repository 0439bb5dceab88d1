// The hangman figure as data: the shapes of its nine drawing stages, its place under the gallows,
// and the two movements that end a round (the walk-off after a win, the fall after a loss), paced
// by time so that they look the same on every machine. The window paints what this hands back.
#pragma once

#include <QtGlobal>

#include <span>

namespace gallows::figure {

enum class ShapeKind { Circle, Oval, Rectangle, FilledRectangle };

// A shape of the figure panel, in twips inside that panel. Outlines are two pixels wide.
struct Shape {
    int number; // Shape5 .. Shape20
    ShapeKind kind;
    int left, top, width, height;
};

constexpr int StageCount = 9;
// The shapes a stage (1 to 9) makes visible: 1 head, 2 eyes, 3 nose, 4 mouth, 5 body, 6 left arm
// and hand, 7 right arm and hand, 8 left leg and foot, 9 right leg and foot. Empty otherwise.
std::span<const Shape> stageShapes(int stage);

// Places in the gallows panel (4020 x 4949 twips).
constexpr double GallowsWidth = 4020;
constexpr double StartLeft = 0.375 * GallowsWidth; // 1507.5: the rope meets the top of the head
constexpr double StartTop = 465;
constexpr int RopeStartEnd = 210;  // lower end y2 of the rope Line1 in its panel at a round's start

// Where the figure panel stands and where the rope ends.
struct Pose {
    double left = StartLeft;
    double top = StartTop;
    int ropeEnd = RopeStartEnd;
};

// The figure and rope as every round starts them.
constexpr Pose startPose() { return Pose{}; }

// A movement of the figure paced by elapsed time. The window starts a clock, paints poseAt() of
// the elapsed milliseconds on each tick of its own timer (FrameIntervalMs suits), and goes on
// with the round once finished(); stopping the timer at any moment abandons it cleanly.
struct Motion {
    enum Kind { WalkOff, Fall };
    Kind kind;
    int durationMs;

    Pose poseAt(qint64 elapsedMs) const;
    Pose endPose() const { return poseAt(durationMs); }
    bool finished(qint64 elapsedMs) const { return elapsedMs >= durationMs; }
};

// After a win: the whole figure walks 3800 twips to the right, 1 twip a step, out of the gallows
// panel, in 3.8 seconds. The rope is already hidden; its end is left as it was.
Motion walkOff();
constexpr double WalkOffDistance = 3800;

// After a loss: the figure drops from Top 465 to 9499 in steps of 2 twips (4518 places), its top
// and the rope's lower end together, in 3 seconds.
Motion fall();
constexpr int FallLastTop = 9499;

constexpr int FrameIntervalMs = 15;

} // namespace gallows::figure
