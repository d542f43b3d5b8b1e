#pragma once
// A model player: plays tasks of the real game through the pointer only, as a careful player
// would. It picks the task's tools from the bar, plans each stroke from the task's target and
// where the pieces stand, and strokes only where the blade meets pieces that must go (or be
// trimmed) and none that must stay. The plan follows the tools' own rules: a piece is edited
// when the blade begins to overlap it on a downward move, and a piece met on an upward or level
// move is spared until the blade has left it.


#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/ContactShape.h"
#include "host/Math.h"
#include "platform/headless/HeadlessDriver.h"

namespace host {
class Camera;
class ContactVolume;
class SceneObject;
class World;
}  // namespace host
class Tools;

namespace model_player {

// What the target asks of one piece.
enum class Want { Long, Short, Gone };

struct Piece {
    host::SceneObject* object = nullptr;
    host::ContactShape shape = host::ContactShape::Sphere(host::Vec3(0.0f), 0.0f);
    host::Vec2 screen{0.0f};
    bool small = false;
};

// How a stroke edits what it meets: cutting tools take every piece, trimmers only long ones.
enum class Edit { Cut, Trim };

class StrokePlanner {
public:
    StrokePlanner(host::World& world, headless::HeadlessDriver& driver)
        : world_(world), driver_(driver) {}

    // Strokes `tool` (already out) over the pieces for which `wanted` holds, never meeting one
    // for which `spare` holds; pieces are the children of `parent` with a live contact volume.
    // Returns the number of strokes made.
    int StrokeOver(Tools& tool, host::SceneObject& parent, Edit edit,
                   const std::function<bool(const Piece&)>& wanted,
                   const std::function<bool(const Piece&)>& spare);

    // Turns the view of the head by about `degrees` of yaw with a held swipe.
    void TurnHead(host::SceneObject& pivot, float degrees);

private:
    struct Grip;
    std::vector<Piece> Pieces(host::SceneObject& parent) const;
    // The finger's positions, one per frame, from `from` through each point.
    static std::vector<host::Vec2> Path(host::Vec2 from, const std::vector<host::Vec2>& through,
                                        float pixelsPerFrame);
    // The pieces the blade edits along a path that starts with the press.
    std::set<size_t> Simulate(const Grip& grip, const std::vector<Piece>& pieces,
                              const std::vector<host::Vec2>& path, Edit edit) const;
    std::optional<std::vector<host::Vec2>> PlanFor(const Grip& grip,
                                                   const std::vector<Piece>& pieces, size_t target,
                                                   const std::vector<bool>& wanted,
                                                   const std::vector<bool>& spare, Edit edit) const;
    void Play(Tools& tool, const std::vector<host::Vec2>& path);

    host::World& world_;
    headless::HeadlessDriver& driver_;
};

}  // namespace model_player
