/*
 * Offers three commands over the direct children of its own object. ReadAllBeard collects a line
 * for each active piece and writes them to a new file; the other two change which pieces are
 * active, one of them also giving revived pieces the small material.
 */
#include "core/GenerateTextFile.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Beard.h"
#include "core/Hair.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/World.h"

void GenerateTextFile::ReadAllBeard() {
    data.clear();
    const host::SceneObject& parent = object();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        const host::SceneObject& piece = parent.child(i);
        if (!piece.activeInHierarchy()) continue;
        const auto* beard = piece.GetComponent<Beard>();
        // A piece without its data cannot say its length; leaving it out keeps the file
        // readable and the log says which piece needs fixing.
        if (!beard) {
            world().log().Write(fileName + ": piece " + piece.name() + " has no Beard, left out");
            continue;
        }
        // A Large piece named "p12" becomes the line "p12-1".
        data += piece.name() + "-" + std::to_string(static_cast<int>(beard->type)) + "\n";
    }

    const std::filesystem::path path(basePath + fileName);
    std::error_code ec;
    // An existing file is kept, so remove it to write a new one. A failed check throws nothing and
    // counts as no file.
    if (std::filesystem::exists(path, ec)) {
        world().log().Write("NOt.Coming");
        return;
    }
    // Binary mode keeps the line ends as "\n" on every platform.
    std::ofstream out(path, std::ios::binary);
    out << data;
    // Closed before the test, because a buffered write may fail only when flushed.
    out.close();
    if (!out) {
        world().log().Write(fileName + " could not be written to " + path.string());
        return;
    }
    world().log().Write(fileName + " File write complete");
}

void GenerateTextFile::FlipObjectState() {
    host::SceneObject& parent = object();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        host::SceneObject& piece = parent.child(i);
        // Reads the state including the parents', so the parent must be active for a true flip;
        // under an inactive one every piece would be switched on.
        piece.SetActive(!piece.activeInHierarchy());
    }
}

void GenerateTextFile::ActivateAndChangeMaterial() {
    host::SceneObject& parent = object();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        host::SceneObject& piece = parent.child(i);
        // Tested before activation, so pieces already standing keep their material and length.
        if (piece.activeInHierarchy()) continue;
        piece.SetActive(true);
        if (auto* renderer = piece.GetComponent<host::MeshRenderer>())
            renderer->SetMaterial(smallBeard);
        if (auto* hair = piece.GetComponent<Hair>()) hair->type = BeardType::Small;
    }
}
