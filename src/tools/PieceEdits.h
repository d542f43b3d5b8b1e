#pragma once
// The two edits the cutting tools make to a beard or hair piece: cutting it off, and trimming
// a long piece short. Both drop a falling-hair effect from the pool and keep the game
// manager's list of standing pieces in step with the scene.

#include <memory>
#include <string_view>

namespace host {
class Material;
class SceneObject;
class Template;
class World;
}  // namespace host
class Beard;

class PieceEdits {
public:
    PieceEdits() = delete;

    // An effect instance from the pool at the piece, turned like the main camera's parent, its
    // clippings in the colour of the piece's material.
    // Without a pool or a template no effect falls; the edit itself still happens.
    static void DropFallEffect(host::World& world, const host::SceneObject& piece,
                               const std::shared_ptr<host::Template>& effect);
    // Takes the first record of that name out of the standing pieces, if there is one.
    static void RemoveRecord(std::string_view name);
    // Makes a long piece short; a null material leaves the piece's look as it was.
    static void Trim(host::World& world, host::SceneObject& piece, Beard& beard,
                     const std::shared_ptr<host::Material>& material);
    // The piece's Beard when the piece is long, else null.
    static Beard* LongPiece(host::SceneObject& piece);
    // The trimmers' and beard scissors' rule: a long piece that is neither "Player" nor
    // "Devider" is trimmed while the stroke gate is open.
    static void TrimLongPiece(host::World& world, host::SceneObject& piece, bool gateOpen,
                              const std::shared_ptr<host::Material>& material);
};
