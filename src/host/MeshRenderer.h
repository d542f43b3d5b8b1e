/*
 * Pairs a shared mesh with the materials kept by the base renderer, so a change to the mesh
 * reaches its other holders too.
 */
#pragma once
// Draws a mesh with the renderer's materials at its object's placement.

#include <memory>

#include "host/Mesh.h"
#include "host/Renderer.h"

namespace host {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr)
        : mesh_(std::move(mesh)) {
        if (material) SetMaterial(std::move(material));
    }

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // Follows the mesh's last bounds calculation, not later edits to its positions.
    Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds{}; }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace host
