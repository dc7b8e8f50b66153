// Draws what one camera sees into the bound framebuffer: solid surfaces, their shadows, then the see-through ones.
#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderable.h"

namespace tc {

class ScenePass {
public:
    /// `sharpAtSlant` asks for anisotropic filtering, which only real graphics hardware can afford.
    ScenePass(Painter& painter, DrawStats& stats, bool sharpAtSlant);

    void draw(const Camera& camera, Size size);

private:
    gl::Program& use(unsigned features, const DrawItem& item, const Mat4& viewProjection);
    void drawSurface(const DrawItem& item, const DrawList& list, Size size);
    void drawShadows(const DrawList& list);

    Painter& painter_;
    DrawStats& stats_;
    std::map<unsigned, gl::Program> programs_;
    GpuHandle repeating_;
    GpuHandle clamped_;
};

} // namespace tc
