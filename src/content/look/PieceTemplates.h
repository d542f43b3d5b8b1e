#pragma once
// Templates of the beard styles and hair models. A style's root carries the style's name and
// holds one child per piece, in layout order, named "0", "1", ... by the renaming command.
// Each piece is a tuft (mesh renderer) with a `Beard` record (long, natural colour), tag
// "Beard" or "Hair" (hair pieces also carry `Hair`), and in the playable variant a small
// contact volume around its root. The root belongs at the head's origin (head space).
//
// The variant without volumes is what the wash rebuilds the cut beard from: its pieces start
// inactive and the wash switches on the ones that survived the cut, by index. The wash reads
// the piece named N at child N - 1 for "Small_Beard" styles, so that variant of Small_Beard
// holds piece 0 last and every other piece one place earlier than its name.

#include <functional>
#include <memory>
#include <vector>

#include "content/look/PieceLayout.h"
#include "content/look/StyleCatalog.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/Template.h"

namespace content {

class PieceTemplates {
public:
    // Beard pieces grow on the front of the face, which the mirror behind the customer never
    // sees; on their own layer the mirror's pass can leave them out.
    static constexpr int kBeardLayer = 8;

    // Shared by every template built here.
    struct Parts {
        std::shared_ptr<host::Mesh> tuft;
        std::shared_ptr<host::Material> longMaterial;
    };

    // The style's layout, asked for when the template is first placed.
    using LayoutSource = std::function<std::shared_ptr<const std::vector<PiecePlacement>>()>;

    static std::shared_ptr<host::Template> Make(const PieceStyle& style, LayoutSource layout,
                                                const Parts& parts, bool withVolumes);

    // Contact radius and the height of its centre above the root, metres.
    static float VolumeRadius(const PieceStyle& style);
    static float VolumeHeight(const PiecePlacement& piece);
};

}  // namespace content
