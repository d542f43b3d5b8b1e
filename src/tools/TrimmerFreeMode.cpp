#include "tools/TrimmerFreeMode.h"

#include "core/Beard.h"
#include "core/Tags.h"
#include "host/ContactVolume.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "presentation/FreeBarberModeController.h"
#include "tools/PieceEdits.h"

namespace {

// The trimmer knows the natural colour and the brush's four dyes.
constexpr int kColours = 5;

}  // namespace

void TrimmerFreeMode::OnCollisionDetection(host::ContactVolume& other) {
    host::SceneObject& piece = other.object();
    const bool foam = piece.CompareTag(Tags::Foam);
    if (!foam && !piece.CompareTag(Tags::Scratch) && !piece.CompareTag(Tags::player) &&
        !piece.CompareTag(Tags::devider) && canDetectCollision) {
        if (Beard* beard = PieceEdits::LongPiece(piece)) {
            // A colour the trimmer does not know keeps the piece's current look.
            const int colour = static_cast<int>(beard->color);
            const bool known =
                colour >= 0 && colour < kColours && static_cast<size_t>(colour) < lMat.size();
            PieceEdits::Trim(world(), piece, *beard,
                             known ? lMat[static_cast<size_t>(colour)] : nullptr);
        }
    }
    if (foam && FreeBarberModeController::instance)
        if (auto* renderer = piece.GetComponent<host::Renderer>()) renderer->SetEnabled(false);
}
