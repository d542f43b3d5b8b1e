#pragma once
// A gameplay scene built in code for the game's tests and benchmarks: a head pivot with the
// main camera, a virtual camera on a short dolly path, a beard of pieces with contact volumes
// on the face plane, a few coverage spots, one of each cutting tool, a Done button on a
// canvas, the effect pool, and a level controller whose current task names a small target
// file. Helpers turn world points into screen pixels and drive the pointer frame by frame.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/Math.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"

namespace host {
class Button;
class Camera;
class Material;
class SceneObject;
class Template;
class Text;
}  // namespace host
class GameManager;
class LevelController;
class Razor;
class Scissor;
class ScissorForBeardCut;
class ScissorForNewHairCut;
struct Task;
class Tools;
class Trimmer;
class TrimmerFreeMode;

struct BarberFixtureOptions {
    int columns = 4;
    int rows = 3;
    // Lengths of the target file's lines, written as "<name>-<type>\n"; empty means no file.
    std::string target = "0-1\n4-1\n8-1\n";
    bool beardParent = true;
    int levelNumber = 3;
};

class BarberFixture {
public:
    // Distance between neighbouring pieces, and their contact radius.
    static constexpr float kSpacing = 0.04f;
    static constexpr float kPieceRadius = 0.012f;
    // Where the tools rest, local to the head pivot.
    static constexpr host::Vec3 kRestPosition{0.14f, -0.09f, -0.03f};

    explicit BarberFixture(BarberFixtureOptions options = {});
    ~BarberFixture();
    BarberFixture(const BarberFixture&) = delete;
    BarberFixture& operator=(const BarberFixture&) = delete;

    host::World world;
    headless::HeadlessDriver driver{world};

    GameManager* manager = nullptr;
    LevelController* levels = nullptr;
    std::shared_ptr<Task> task;
    host::SceneObject* pivot = nullptr;
    host::SceneObject* mainCamera = nullptr;
    host::SceneObject* beard = nullptr;
    std::vector<host::SceneObject*> pieces;
    std::vector<host::SceneObject*> spots;
    host::SceneObject* pools = nullptr;
    host::Button* done = nullptr;
    host::Text* coins = nullptr;
    host::SceneObject* popUpParent = nullptr;
    std::shared_ptr<host::Template> largeFall;
    std::shared_ptr<host::Template> smallFall;
    std::shared_ptr<host::Material> longLook;
    std::shared_ptr<host::Material> shortLook;
    std::vector<std::shared_ptr<host::Material>> dyedShortLooks;

    Razor* razor = nullptr;
    Trimmer* trimmer = nullptr;
    TrimmerFreeMode* freeTrimmer = nullptr;
    Scissor* scissor = nullptr;
    ScissorForBeardCut* beardScissor = nullptr;
    ScissorForNewHairCut* hairScissor = nullptr;

    // Index into the game manager's tool list of each tool above (an empty slot sits at 1).
    static constexpr int kRazor = 0;
    static constexpr int kEmptySlot = 1;
    static constexpr int kTrimmer = 3;
    static constexpr int kFreeTrimmer = 4;
    static constexpr int kHairScissor = 5;
    static constexpr int kScissor = 6;
    static constexpr int kBeardScissor = 14;

    // An inactive tool object resting under the pivot: a root, and below it a model with the
    // pick shape and the blade. AddTool puts the tool component on it, before its parts.
    host::SceneObject& AddToolObject(const std::string& name);
    template <class T>
    T& AddTool(const std::string& name) {
        host::SceneObject& root = AddToolObject(name);
        T& tool = root.AddComponent<T>();
        tool.defaultPos = kRestPosition;
        return tool;
    }

    // The piece at a column and row of the grid, and its world position.
    host::SceneObject& Piece(int column, int row) const;
    host::Vec3 PieceCentre(int column, int row) const;

    // Screen pixels of a world point seen by the main camera.
    host::Vec2 ScreenOf(const host::Vec3& world) const;
    // Screen pixels of the tool's pick shape, and of the Done button.
    host::Vec2 PickPoint(const Tools& tool) const;
    host::Vec2 DonePoint() const;
    // A point on the screen where nothing is: no tool, no interface.
    host::Vec2 EmptyPoint() const;

    // Ends the approach with one touch on empty space (it only speeds the approach up).
    void SkipApproach();
    // Selects a tool by its index as the tool bar would.
    void Select(int index);
    // Presses on the tool, moves the finger through the world points (on the plane the held
    // tool moves in) at most `pixelsPerFrame` a frame, and releases at the last one.
    void Stroke(const Tools& tool, const std::vector<host::Vec3>& path,
                float pixelsPerFrame = 12.0f);
    // The same without the release, so the tool stays in the hand.
    void PressAndMove(const Tools& tool, const std::vector<host::Vec3>& path,
                      float pixelsPerFrame = 12.0f);
    // Moves on from where the finger is, without pressing again.
    void MoveHeld(const Tools& tool, const std::vector<host::Vec3>& path,
                  float pixelsPerFrame = 12.0f);
    void Release();
    // Where the finger is now, in screen pixels.
    host::Vec2 pointer() const { return lastPointer_; }
    // A stroke down (or up) over one column of the grid, coming from outside the beard.
    std::vector<host::Vec3> ColumnPath(int column, bool downward) const;

    // Depth of the plane the held tool moves in.
    float ToolPlaneZ() const;

private:
    void Build(host::Scene& scene);
    host::Vec2 lastPointer_{0.0f};
    BarberFixtureOptions options_;
    std::filesystem::path assets_;
};
