#pragma once
// What the three scissors share: the blade animation and the scissor sound from pick-up to
// release, and the report of each release to the hair-tool controller.

#include "host/Object.h"
#include "tools/Tools.h"

namespace host {
class AnimationController;
class SceneObject;
}  // namespace host

class Scissors : public Tools {
public:
    // The blade animation, integer parameter "Scissor".
    host::Ref<host::AnimationController> anim;

    void ScissorAnimPlay();
    void ScissorAnimStop();
    void PlaySound();
    void StopSound();

protected:
    void AddOwnHandlers(GameManager& manager) override;

    // Cuts a hair piece off and counts it for the hair-tool controller. Pieces named "child0"
    // and "child1" keep their records when keepSpecialRecords is set.
    void CutHairPiece(host::ContactVolume& other, bool keepSpecialRecords);

private:
    void SetBlade(int value);
};
