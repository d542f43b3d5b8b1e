#pragma once
// What makes an object visible: its materials, one per sub-mesh, and whether it is drawn.
// Switching the component off (SetEnabled) hides it; a backend draws only renderers that are
// active and enabled. Materials are shared, not copied: changing one shows everywhere it is used.

#include <memory>
#include <vector>

#include "host/Bounds.h"
#include "host/Component.h"
#include "host/Material.h"

namespace host {

class Renderer : public Component {
public:
    // The first material, or null.
    std::shared_ptr<Material> material() const;
    // Replaces the first material (adds it when there is none).
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }

    bool visible() const { return isActiveAndEnabled(); }

    // What the renderer covers in its own space, and in the world.
    virtual Bounds localBounds() const = 0;
    Bounds bounds() const;

protected:
    // Renderers are data for the backend: no frame hooks.
    Renderer() { SetReceivesFrameHooks(false); }

private:
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace host
