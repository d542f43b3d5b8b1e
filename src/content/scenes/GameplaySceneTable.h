#pragma once
// What each gameplay scene holds: the kind of task it runs (which decides its controller),
// the beard style or hair model on the customer, the scissors class used for hair, and the
// tools of its bar in bar order. One builder reads this table for every gameplay scene.

#include <string>
#include <vector>

#include "core/Utility.h"

struct GameplaySceneRow {
    enum class Kind {
        BeardCut,   // scored against a target shape over the beard
        BeardWash,  // wash sequence over the rebuilt beard (ToolController)
        HairSteps,  // comb then scissors over the hair (HairToolController)
        HairShape,  // scored against a target shape over the hair
        FreeMode,   // the free barber's customer (FreeBarberModeController)
    };

    std::string name;
    Kind kind = Kind::BeardCut;
    // The beard style ("BeardStyles/<style>"). Hair kinds wear the hair model LoadHair picks for
    // the level, the one their targets were written on.
    std::string style;
    // Hair cuts scored by shape cut with the target-shape scissors.
    bool shapeScissors = false;
    std::vector<Utility::Tool> toolBar;
};

class GameplaySceneTable {
public:
    GameplaySceneTable() = delete;

    static const std::vector<GameplaySceneRow>& All();
    // Null for a name that is not a gameplay scene.
    static const GameplaySceneRow* Find(const std::string& name);
};
