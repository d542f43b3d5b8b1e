#pragma once
// The barbershop around the customer, vertex-coloured (drawn with "Material/Room" unless
// said otherwise), in metres:
//   "Mesh/Room/Floor"        6 x 6 m of wooden planks at y = 0, centred on the origin
//   "Mesh/Room/Wall"         6 m wide, 3 m tall, facing +Z from z = 0: striped paper above a
//                            wooden dado
//   "Mesh/Room/Chair"        the barber chair, seat top at y = 0.55, facing +Z
//   "Mesh/Room/MirrorFrame"  a frame around a 0.8 x 1.0 m opening in the XY plane
//   "Mesh/Room/MirrorGlass"  the glass in that opening, lying in the XZ plane facing +Y (the
//                            axis a mirror reflects along), "Material/MirrorGlass"
//   "Mesh/Room/Shelf"        two boards with bottles, jars and folded towels, against a wall
//                            facing +Z, the lower board at y = 0
//   "Mesh/Room/Poster"       a framed poster 0.54 x 0.74 m, centred, facing +Z
//   "Mesh/Room/Lamp"         a brass wall lamp with a glowing shade, foot at the origin
//   "Mesh/Room/Window"       a window 0.96 x 1.26 m of daylit panes, centred, facing +Z
//   "Mesh/Room/Bench"        the waiting bench, 1 m wide, seat top at y = 0.45, facing +Z
//   "Mesh/Room/Door"         the shop's door, 0.9 x 2.1 m, foot at y = 0, facing +Z
//   "Mesh/Cloth"             the cape over the shoulders, in head space (place it with the
//                            head); white, so "Material/Cloth" gives its colour
//   "Mesh/Torso"             shoulders, arms, lap and legs of a seated person, in head space,
//                            shoes on a floor 1.1 m below the eyes
//   "Mesh/Newspaper"         an open newspaper held up, in head space in front of the face

#include "content/look/MeshFactory.h"

namespace content {

class RoomMeshes {
public:
    static MeshFactory::MeshMap MakeAll();
};

}  // namespace content
