#pragma once
// The falling-hair effects the game manager plays where a tool cuts: a burst for a full piece
// and a smaller one for a trimmed piece, each back in its pool after a moment.

class GameManager;
class ShapeKit;

class HairFallEffects {
public:
    HairFallEffects() = delete;

    static void Build(GameManager& manager, const ShapeKit& kit);
};
