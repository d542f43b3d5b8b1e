#pragma once
// Puts the level's hair model on the head and tells the game manager which object holds
// its pieces. Sits on the object whose space the head, beard and hair share.

#include <string>

#include "host/Component.h"

class LoadHair : public host::Component {
public:
    // Resource paths of the two hair models.
    std::string pathForTask2;
    std::string pathForOtherTask;

    // Whether `level` wears the model at pathForTask2 (levels 7, 19, 20 and 23).
    static bool UsesSecondModel(int level);

protected:
    void OnFirstFrame() override;

private:
    void SelectHairTypes();
};
