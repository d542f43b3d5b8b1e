/*
 * On the first frame the stored face is worn and a different number is drawn for the next
 * customer, unless the current level keeps its scene faces.
 */
#include "presentation/Face.h"

#include "core/Utility.h"
#include "host/Renderer.h"
#include "host/World.h"
#include "presentation/FaceMaterial.h"

void Face::OnFirstFrame() {
    if (!FaceMaterial::KeepsSceneFaces()) CahngeMaterial();
}

void Face::CahngeMaterial() {
    auto material = FaceMaterial::Load(world(), FaceMaterial::StoredFace(world()));
    // The material is loaded first because this write replaces the number it was chosen by.
    world().settings().SetInt(Utility::NEXT_FACE, ProduceRandomNumber());
    FaceMaterial::Wear(object(), eyeRederer.get(), material);
}

int Face::ProduceRandomNumber() {
    const int current = FaceMaterial::StoredFace(world());
    int next = world().random().Range(1, 4);
    while (next == current) next = world().random().Range(1, 4);
    return next;
}
