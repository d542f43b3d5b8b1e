/*
 * Picks one colour at random on the first frame and writes it to both the material's default
 * colour and "_Diffusecolor". An empty list or a missing material changes nothing.
 */
#include "tools/Cloth.h"

#include "host/Material.h"
#include "host/World.h"

void Cloth::OnFirstFrame() {
    SetClothColor();
}

void Cloth::SetClothColor() {
    if (allcolor.empty() || !mat) return;
    const int index = world().random().Range(0, static_cast<int>(allcolor.size()));
    const host::Vec4& chosen = allcolor[static_cast<size_t>(index)];
    mat->SetColor(chosen);
    mat->SetColor("_Diffusecolor", chosen);
}
