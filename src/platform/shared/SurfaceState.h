#pragma once
// The GL state the scene's surfaces are drawn in: depth-tested, back faces culled, blended
// batches over the others without writing depth. Drawing a surface any other way would make a
// software renderer generate its code again.

namespace desktop {

class SurfaceState {
public:
    SurfaceState() = delete;

    // Before the first surface; `mirrored` for a view whose winding is turned round.
    static void Begin(bool mirrored);
    static void SetBlended(bool blended);
    // After the last surface.
    static void End();
};

}  // namespace desktop
