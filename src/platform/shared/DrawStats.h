#pragma once
// What the last frame cost the GPU: draw calls, drawn copies of meshes, the scene's triangles,
// cameras drawn, the size the 3D scene was drawn at before it was stretched over the screen,
// the programs, glyphs, meshes and placed copies that had to be made for it, the ways of drawing tried out ahead for
// a scene being built, and whether the scene was hidden.

namespace desktop {

struct DrawStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;  // of the 3D scene, every camera and copy counted
    int cameras = 0;
    int sceneWidth = 0;
    int sceneHeight = 0;
    int programsMade = 0;  // lit and tuft programs made while drawing, on first use
    int glyphsBaked = 0;   // interface font glyphs baked while drawing, on first use
    int meshesUploaded = 0;  // meshes uploaded or mixed again while drawing
    int copiesPlaced = 0;    // meshes of placed copies made or placed again while drawing
    // Ways of drawing surfaces tried out for a scene being built since the last frame.
    int drawStatesTried = 0;
    // No scene was drawn: the interface covered the screen, or no camera draws onto it.
    bool sceneHidden = false;

    void Clear() { *this = DrawStats{}; }
};

}  // namespace desktop
