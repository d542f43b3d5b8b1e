#include "platform/shared/SurfaceState.h"

#include "platform/shared/GlHeaders.h"

namespace desktop {

void SurfaceState::Begin(bool mirrored) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise on screen: the host's normals point out of triangles whose
    // corners turn counter-clockwise seen from outside, and the view flips z. A mirrored view
    // turns that round; saying so, rather than culling the other side, keeps the shaders'
    // front faces the surfaces' outsides, so a reflection is lit from the side it shows.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SurfaceState::SetBlended(bool blended) {
    if (blended) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void SurfaceState::End() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

}  // namespace desktop
