#include "content/scenes/RoomBuilder.h"

#include "content/look/PieceTemplates.h"
#include "content/look/ShopRoom.h"
#include "content/scenes/ShapeKit.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "presentation/MirrorReflection1.h"

void RoomBuilder::Build(host::Scene& scene, const ShapeKit& kit) {
    host::SceneObject& room = content::ShopRoom::Build(scene, kit.world());
    // The mirror faces the back of the customer's head, where no beard shows.
    if (host::SceneObject* mirror = content::ShopRoom::Mirror(room))
        mirror->AddComponent<MirrorReflection1>().m_ReflectLayers =
            ~(1 << content::PieceTemplates::kBeardLayer);
}
