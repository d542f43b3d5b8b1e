#pragma once
// Plain shapes made by code for the gameplay scenes where the shared look has no model yet:
// a unit-radius sphere, a unit box, a tapered tuft and a round head. Each is
// registered under its "Mesh/..." path the first time it is asked for, so a model the look
// registers under the same path wins.

#include <memory>
#include <string>

namespace host {
class Mesh;
class World;
}  // namespace host

class PrimitiveMeshes {
public:
    PrimitiveMeshes() = delete;

    // The registered mesh at `path`, or the fallback shape registered there now.
    static std::shared_ptr<host::Mesh> Sphere(host::World& world, const std::string& path);
    static std::shared_ptr<host::Mesh> Box(host::World& world, const std::string& path);
    static std::shared_ptr<host::Mesh> Tuft(host::World& world, const std::string& path);
    // A round head in the look's head space (metres, face toward +Z, centred at the origin)
    // whose upper front closes like lids (shape 0) and whose lower front pulls in like a
    // grimace (shape 1), the two shapes the face animation drives.
    static std::shared_ptr<host::Mesh> Head(host::World& world, const std::string& path);

    // Radius of the round head, in metres.
    static constexpr float kHeadRadius = 0.105f;

private:
    static std::shared_ptr<host::Mesh> MakeSphere(int rings, int segments);
    static std::shared_ptr<host::Mesh> MakeBox();
    static std::shared_ptr<host::Mesh> MakeTuft(int segments);
};
