#pragma once
// The dye brush: a stroke over a hair or beard piece gives it the dyed material of the chosen
// colour and records the colour number on the piece, so a later trim keeps the dye.

#include <memory>
#include <vector>

#include "host/Object.h"
#include "host/Routine.h"
#include "tools/CareTool.h"

namespace host {
class Material;
class SceneObject;
}  // namespace host

class ColorBrush : public CareTool {
public:
    // Dyed materials by colour number (entry 0 is the natural colour and never chosen).
    std::vector<std::shared_ptr<host::Material>> lLongHMat;
    std::vector<std::shared_ptr<host::Material>> lLongbMat;
    // Short beard pieces and short hair pieces share this list.
    std::vector<std::shared_ptr<host::Material>> lShortbMat;
    std::shared_ptr<host::Material> hLongMat;
    std::shared_ptr<host::Material> bLongMat;
    std::shared_ptr<host::Material> hShortMat;
    std::shared_ptr<host::Material> bShortMat;
    host::Ref<host::SceneObject> colorChoosePanel;
    host::Ref<host::SceneObject> colorportionOfTool;
    int Colorno = 0;
    // Tip materials; colour number n uses entry n - 1.
    std::vector<std::shared_ptr<host::Material>> colorbrush;

    void OnCollisionDetection(host::ContactVolume& other) override;
    void ChooseColor(int no);
    void CloseColorPanel();

private:
    void ColoringFunctiolity(host::ContactVolume& other,
                             const std::shared_ptr<host::Material>& mat);
    host::Routine CloseColorCoroutine();
};
