#pragma once
// The game's own icon, for a phone's home screen: red-handled scissors on a white disc over
// the barbershop's blue, painted at any size (the design is laid out on 256 x 256).

#include <memory>

namespace host {
class Texture;
}

std::shared_ptr<host::Texture> PaintAppIcon(int size);
