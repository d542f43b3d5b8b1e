#pragma once
// A beard-wash scene on top of the barber fixture: a grid of coverage spots laid where the
// beard grid would be (hidden drops), the four care tools, their four tool-bar buttons (the
// towel's named "TOWEL") and the wash controller, plus the sound controller.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Math.h"
#include "support/BarberFixture.h"
#include "support/SoundRig.h"

namespace host {
class AnimationController;
class Button;
class Material;
class SceneObject;
}  // namespace host
class AfterShave_Lotion;
class Perfume;
class Shower;
class ToolController;
class ToolDetails;
class Towel;

struct WashFixtureOptions {
    int levelNumber = 3;
    std::vector<int> washtool;
    // Owns the towel and the perfume, which are not free tools.
    bool ownEveryTool = true;
    // Runs once the scene is built, before the wash controller is switched on.
    std::function<void(BarberFixture&)> beforeWash;
};

class WashFixture {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kSpots = kColumns * kRows;
    // Authored step order of the buttons.
    static constexpr int kShowerStep = 0;
    static constexpr int kTowelStep = 1;
    static constexpr int kLotionStep = 2;
    static constexpr int kPerfumeStep = 3;

    explicit WashFixture(WashFixtureOptions options = {});

    BarberFixture barber;
    SoundRig sound{barber.world};
    ToolController* wash = nullptr;
    host::AnimationController* taskAnimator = nullptr;
    host::SceneObject* spotParent = nullptr;
    std::vector<host::SceneObject*> spots;
    Shower* shower = nullptr;
    Towel* towel = nullptr;
    AfterShave_Lotion* lotion = nullptr;
    Perfume* perfume = nullptr;
    std::shared_ptr<host::Material> smallBeardMat;
    std::shared_ptr<host::Material> mediumBeardMat;
    // The buttons as authored, in step order, whatever the exclusions take out.
    std::vector<host::SceneObject*> buttons;
    std::vector<ToolDetails*> details;

    host::SceneObject& Spot(int column, int row) const;
    // The tool that the authored button of a step brings out.
    Tools& StepTool(int step) const;
    // Screen pixels of an authored button's centre.
    host::Vec2 ButtonPoint(int step) const;
    // Taps the button with the finger, as the player would.
    void TapButton(int step);
    // Index of the one authored button on show, -1 when none is and -2 when several are.
    int ShownButton() const;

    // A downward stroke over the first `rows` spots of a column, without the release.
    void PressDownColumn(const Tools& tool, int column, int rows = kRows);
    // The same stroke, released, with the tool back at rest afterwards.
    void StrokeColumn(const Tools& tool, int column, int rows = kRows);
    // Strokes down `count` spots, column by column, in one touch that stays down.
    void PressDownSpots(const Tools& tool, int count);
    // The same, released at the end.
    void CoverSpots(const Tools& tool, int count);

    int VisibleSpots() const;

private:
    void BuildWash(const WashFixtureOptions& options);
    std::vector<host::Vec3> ColumnPath(int column, int rows) const;
};
