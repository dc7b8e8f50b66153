// Draws a frame: the cameras' pictures for the interface, the cameras on the screen, then the interface.
// It needs a current OpenGL ES 3.0 context for as long as it lives.
#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/Texture.h"

namespace tc {

class Painter;
class RenderTarget;
class ScenePass;

namespace gl {
class Program;
}

class Renderer {
public:
    /// Paints the interface on a target of the given size.
    using Overlay = std::function<void(Painter&, Size)>;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void drawToWindow(Size size, const Overlay& overlay);
    Bitmap drawToBitmap(Size size, const Overlay& overlay);
    const DrawStats& stats() const { return stats_; }

private:
    void draw(unsigned framebuffer, Size size, const Overlay& overlay);
    void present(unsigned framebuffer, Size size);

    DrawStats stats_;
    /// Multisampling costs a software driver too much; there a filter smooths the edges afterwards.
    int samples_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<RenderTarget> world_;
    std::unique_ptr<gl::Program> presenter_;
    GpuHandle noVertices_;
    GpuHandle sampler_;
};

} // namespace tc
