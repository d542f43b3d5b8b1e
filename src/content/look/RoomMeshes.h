#pragma once
// The barbershop around the customer, vertex-coloured (drawn with "Material/Room" unless
// said otherwise), in metres:
//   "Mesh/Room/Floor"        6 x 6 m of wooden planks at y = 0, centred on the origin
//   "Mesh/Room/Wall"         6 m wide, 3 m tall, facing +Z from z = 0: striped paper above a
//                            wooden dado
//   "Mesh/Room/Chair"        the barber chair, seat top at y = 0.55, facing +Z
//   "Mesh/Room/MirrorFrame"  a frame around a 0.8 x 1.0 m opening in the XY plane (the glass
//                            is "Mesh/Quad" scaled to the opening, "Material/MirrorGlass")
//   "Mesh/Cloth"             the cape over the shoulders, in head space (place it with the
//                            head); white, so "Material/Cloth" gives its colour
//   "Mesh/Torso"             shoulders, arms and lap of a seated person, in head space
//   "Mesh/Newspaper"         an open newspaper held up, in head space in front of the face
//   "Mesh/Coin"              a gold coin one unit across, its faces toward +-Z ("Material/Coin")

#include "content/look/MeshFactory.h"

namespace content {

class RoomMeshes {
public:
    static MeshFactory::MeshMap MakeAll();
};

}  // namespace content
