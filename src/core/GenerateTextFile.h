#pragma once
// Authoring command on a beard parent: writes the target-shape file of the standing pieces and
// offers two bulk edits of piece state. It runs in the editor, never during play.

#include <memory>
#include <string>

#include "host/Component.h"

namespace host {
class Material;
}

class GenerateTextFile : public host::Component {
public:
    GenerateTextFile() { SetReceivesFrameHooks(false); }

    std::string data;
    // Folder with its trailing separator; the file is basePath followed by fileName.
    std::string basePath;
    std::string fileName;
    std::shared_ptr<host::Material> smallBeard;

    void ReadAllBeard();
    void FlipObjectState();
    void ActivateAndChangeMaterial();
};
