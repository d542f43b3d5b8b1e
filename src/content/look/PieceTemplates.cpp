#include "content/look/PieceTemplates.h"

#include <algorithm>
#include <string>

#include "core/Beard.h"
#include "core/Hair.h"
#include "core/RenameObject.h"
#include "core/Tags.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/SphereVolume.h"

namespace content {

float PieceTemplates::VolumeRadius(const PieceStyle& style) {
    // Neighbouring volumes just overlap, so a stroke over the skin misses no piece.
    return style.spacing * 0.6f;
}

float PieceTemplates::VolumeHeight(const PiecePlacement& piece) {
    // Near the root, where a blade passes; long pieces hang away from the skin.
    return std::min(piece.length * 0.4f, 0.004f);
}

std::shared_ptr<host::Template> PieceTemplates::Make(const PieceStyle& style, LayoutSource layout,
                                                     const Parts& parts, bool withVolumes) {
    return host::Template::Make(
        style.name, [style, layout, parts, withVolumes](host::SceneObject& root) {
            for (const PiecePlacement& p : *layout()) {
                host::SceneObject& piece = root.CreateChild("Piece");
                piece.SetTag(style.hair ? Tags::Hair : Tags::Beard);
                if (!style.hair) piece.SetLayer(kBeardLayer);
                piece.SetLocalPosition(p.position);
                piece.SetLocalRotation(p.rotation());
                // The tuft mesh is one unit long along +Y and one unit in radius.
                piece.SetLocalScale(host::Vec3(p.width, p.length, p.width));
                piece.AddComponent<host::MeshRenderer>(parts.tuft, parts.longMaterial);
                Beard& beard = piece.AddComponent<Beard>();
                beard.type = BeardType::Large;
                beard.color = BeardColor::color1;
                if (style.hair) piece.AddComponent<Hair>();
                if (withVolumes) {
                    // Volumes scale with the piece's largest axis, its length.
                    auto& volume =
                        piece.AddComponent<host::SphereVolume>(VolumeRadius(style) / p.length);
                    volume.SetCenter(host::Vec3(0.0f, VolumeHeight(p) / p.length, 0.0f));
                } else {
                    piece.SetActive(false);
                }
            }
            root.AddComponent<RenameObject>().RenameAllChild();
            if (!withVolumes && style.name.find("Small_Beard") != std::string::npos &&
                root.childCount() > 0)
                root.child(0).SetSiblingIndex(root.childCount());
        });
}

}  // namespace content
