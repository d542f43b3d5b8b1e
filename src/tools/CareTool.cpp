/*
 * Gives care tools a tag test for contacts and a switch for the touched object's renderer; an
 * object without a renderer is left alone.
 */
#include "tools/CareTool.h"

#include "core/Tags.h"
#include "host/ContactVolume.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"

bool CareTool::IsOnHead(const host::ContactVolume& other) {
    // The test works by exclusion, so an object with any other tag passes too.
    const host::SceneObject& touched = other.object();
    return !touched.CompareTag(Tags::player) && !touched.CompareTag(Tags::devider);
}

void CareTool::ShowMesh(const host::ContactVolume& other, bool visible) {
    if (auto* renderer = other.object().GetComponent<host::Renderer>()) {
        renderer->SetEnabled(visible);
    }
}
