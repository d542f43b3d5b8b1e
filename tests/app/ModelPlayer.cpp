#include "ModelPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/Beard.h"
#include "host/Camera.h"
#include "host/ContactVolume.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "tools/Tools.h"

namespace model_player {
namespace {

using host::Vec2;
using host::Vec3;

// Finger speeds, pixels per frame: slow enough over the pieces that the blade meets each of
// them, faster on the way to a stroke.
constexpr float kStrokeStep = 5.0f;
constexpr float kTransitStep = 16.0f;
// How far above and below its target a stroke may begin and end, pixels.
constexpr float kReach = 170.0f;
// The tools aim this many pixels above the finger (see Tools).
constexpr float kAimLift = 20.0f;
// Where a swipe that turns the head begins: over the room, clear of the controls and the tools.
const Vec2 kTurnFrom{1400.0f, 700.0f};

// Whether the blade overlaps a piece's volume; far pieces are ruled out cheaply first.
bool Meets(const host::ContactShape& blade, const host::ContactShape& piece) {
    return glm::length(piece.center() - blade.center()) <=
               glm::length(blade.halfExtents()) + piece.radius() &&
           blade.Overlaps(piece);
}

}  // namespace

// The held tool as the planner sees it: the blade follows the finger the way Tools moves it.
struct StrokePlanner::Grip {
    const host::Camera* camera = nullptr;
    Vec3 offset{0.0f};
    Vec3 bladeLocal{0.0f};
    Vec3 halfExtents{0.0f};
    float lift = 0.0f;
    float depth = 0.0f;

    Vec3 TouchWorld(Vec2 finger) const {
        return camera->ScreenToWorldPoint(Vec3(finger.x, finger.y + lift, depth));
    }
    host::ContactShape BladeAt(Vec2 finger) const {
        const Vec3 root = TouchWorld(finger) - offset;
        const Vec3 aim = camera->ScreenToWorldPoint(
            Vec3(finger.x, finger.y + kAimLift, camera->nearClipPlane));
        const host::Quat turn = host::LookRotation(aim - root);
        return host::ContactShape::Box(root + turn * bladeLocal, turn, halfExtents);
    }
};

std::vector<Piece> StrokePlanner::Pieces(host::SceneObject& parent) const {
    std::vector<Piece> out;
    const host::Camera* camera = host::Camera::main(world_);
    for (const auto& child : parent.children()) {
        if (!child->activeInHierarchy()) continue;
        auto* volume = child->GetComponent<host::ContactVolume>();
        if (!volume || !volume->enabled()) continue;
        Piece p;
        p.object = child.get();
        p.shape = volume->WorldShape();
        const Vec3 s = camera->WorldToScreenPoint(p.shape.center());
        p.screen = Vec2(s.x, s.y);
        const Beard* beard = child->GetComponent<Beard>();
        p.small = beard && beard->type == BeardType::Small;
        out.push_back(p);
    }
    return out;
}

std::vector<Vec2> StrokePlanner::Path(Vec2 from, const std::vector<Vec2>& through,
                                      float pixelsPerFrame) {
    std::vector<Vec2> out{from};
    for (const Vec2 goal : through) {
        const Vec2 start = out.back();
        const int steps =
            std::max(1, static_cast<int>(std::ceil(glm::length(goal - start) / pixelsPerFrame)));
        for (int i = 1; i <= steps; ++i)
            out.push_back(start + (goal - start) * (static_cast<float>(i) / steps));
    }
    return out;
}

std::set<size_t> StrokePlanner::Simulate(const Grip& grip, const std::vector<Piece>& pieces,
                                         const std::vector<Vec2>& path, Edit edit) const {
    std::set<size_t> edited;
    std::vector<bool> over(pieces.size(), false);
    float lastY = grip.TouchWorld(path.front()).y;
    for (size_t step = 0; step < path.size(); ++step) {
        const host::ContactShape blade = grip.BladeAt(path[step]);
        const float y = grip.TouchWorld(path[step]).y;
        // The gate the contacts of this placement see: the move that brought the blade here.
        const bool down = step > 0 && y < lastY;
        lastY = y;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool now = Meets(blade, pieces[i].shape);
            if (now && !over[i] && down &&
                (edit == Edit::Cut || !pieces[i].small))
                edited.insert(i);
            over[i] = now;
        }
    }
    return edited;
}

std::optional<std::vector<Vec2>> StrokePlanner::PlanFor(const Grip& grip,
                                                        const std::vector<Piece>& pieces,
                                                        size_t target,
                                                        const std::vector<bool>& wanted,
                                                        const std::vector<bool>& spare,
                                                        Edit edit) const {
    const Vec2 aim = pieces[target].screen;
    // A straight descent through the target's column: which pieces each placement newly meets.
    std::vector<Vec2> column;
    for (float y = aim.y + kReach; y >= std::max(4.0f, aim.y - kReach); y -= kStrokeStep)
        column.emplace_back(aim.x, y);
    if (column.size() < 2) return std::nullopt;
    std::vector<std::vector<size_t>> met(column.size());
    std::vector<bool> before(pieces.size(), false);
    for (size_t k = 0; k < column.size(); ++k) {
        const host::ContactShape blade = grip.BladeAt(column[k]);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool now = Meets(blade, pieces[i].shape);
            if (now && !before[i] && k > 0 && (edit == Edit::Cut || !pieces[i].small))
                met[k].push_back(i);
            before[i] = now;
        }
    }
    // The stretch of the descent that edits the most wanted pieces, the target among them, and
    // no spared one.
    size_t bestStart = 0, bestEnd = 0;
    int bestGain = 0;
    for (size_t start = 0; start + 1 < column.size(); ++start) {
        int gain = 0;
        bool hitsTarget = false;
        for (size_t end = start + 1; end < column.size(); ++end) {
            bool spoiled = false;
            for (size_t i : met[end]) {
                if (spare[i]) spoiled = true;
                if (wanted[i]) ++gain;
                if (i == target) hitsTarget = true;
            }
            if (spoiled) break;
            if (hitsTarget && gain > bestGain) {
                bestGain = gain;
                bestStart = start;
                bestEnd = end;
            }
        }
    }
    if (bestGain == 0) return std::nullopt;
    const std::vector<Vec2> stroke(column.begin() + static_cast<long>(bestStart),
                                   column.begin() + static_cast<long>(bestEnd) + 1);
    return stroke;
}

void StrokePlanner::Play(Tools& held, const std::vector<Vec2>& path) {
    // The task may end during the stroke (a wash ends itself), taking the tool with it.
    const host::Ref<Tools> tool(&held);
    driver_.PointerDown(path.front());
    driver_.Step();
    for (size_t i = 1; i < path.size(); ++i) {
        driver_.PointerMove(path[i]);
        driver_.Step();
    }
    driver_.PointerUp(path.back());
    driver_.Step();
    driver_.RunUntil([&tool] { return !tool || !tool->canLerp; }, 120);
}

int StrokePlanner::StrokeOver(Tools& tool, host::SceneObject& parent, Edit edit,
                              const std::function<bool(const Piece&)>& wantedRule,
                              const std::function<bool(const Piece&)>& spareRule) {
    int strokes = 0;
    std::set<host::SceneObject*> tried;
    const host::Ref<Tools> held(&tool);
    const host::Ref<host::SceneObject> heads(&parent);
    for (;;) {
        // A stroke may end the task or the tool's turn.
        if (!held || !heads || !tool.object().activeInHierarchy()) return strokes;
        const std::vector<Piece> pieces = Pieces(parent);
        std::vector<bool> wanted(pieces.size()), spare(pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            wanted[i] = wantedRule(pieces[i]) && (edit == Edit::Cut || !pieces[i].small);
            spare[i] = spareRule(pieces[i]);
        }
        const host::Camera* camera = host::Camera::main(world_);
        const host::SceneObject* pick = tool.object().FindDescendant("Pick");
        const host::SceneObject* blade = tool.object().FindChild("Blade");
        if (!camera || !pick || !blade) return strokes;
        const Vec3 pressed = camera->WorldToScreenPoint(pick->position());
        const Vec2 press(pressed.x, pressed.y);
        Grip grip;
        grip.camera = camera;
        grip.lift = tool.yOffset;
        grip.depth = camera->nearClipPlane + tool.zOffset;
        grip.offset = grip.TouchWorld(press) - tool.object().position();
        grip.bladeLocal = blade->localPosition();
        grip.halfExtents = blade->GetComponent<host::ContactVolume>()->WorldShape().halfExtents();

        // The highest wanted piece not yet tried first: strokes run downward.
        std::optional<size_t> next;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (wanted[i] && !tried.count(pieces[i].object) &&
                (!next || pieces[i].screen.y > pieces[*next].screen.y))
                next = i;
        if (!next) return strokes;
        tried.insert(pieces[*next].object);
        const auto stroke = PlanFor(grip, pieces, *next, wanted, spare, edit);
        if (!stroke) continue;

        // Up from the press beside the head, then rising gently to the stroke's start, so the
        // way there edits nothing; then down the stroke.
        const Vec2 start = stroke->front();
        for (const float corridor : {press.x, press.x + 220.0f, 1900.0f}) {
            const float rise = 40.0f + 0.2f * std::abs(start.x - corridor);
            const Vec2 bend(corridor, std::max(2.0f, start.y - rise));
            std::vector<Vec2> path = Path(press, {bend, start}, kTransitStep);
            path.insert(path.end(), stroke->begin() + 1, stroke->end());
            const std::set<size_t> edited = Simulate(grip, pieces, path, edit);
            if (!edited.count(*next) ||
                std::any_of(edited.begin(), edited.end(), [&](size_t i) { return spare[i]; }))
                continue;
            Play(tool, path);
            ++strokes;
            break;
        }
    }
}

void StrokePlanner::TurnHead(host::SceneObject& pivot, float degrees) {
    const float startYaw = pivot.localEulerAngles().y;
    auto turned = [&] {
        float d = pivot.localEulerAngles().y - startYaw;
        while (d < 0.0f) d += 360.0f;
        return d;
    };
    driver_.PointerDown(kTurnFrom);
    driver_.Step();
    driver_.PointerMove(kTurnFrom + Vec2(60.0f, 0.0f));
    driver_.RunUntil([&] { return turned() >= degrees && turned() < 300.0f; },
                     static_cast<int>(degrees * 60.0f));
    driver_.PointerUp(kTurnFrom + Vec2(60.0f, 0.0f));
    driver_.Step();
}

}  // namespace model_player
