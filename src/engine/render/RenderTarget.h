#pragma once

#include "engine/render/Texture.h"

namespace tc {

/// An off-screen surface with depth and stencil, whose result is a texture.
class RenderTarget {
public:
    /// No samples means no multisampling.
    RenderTarget(Size size, int samples);

    Size size() const { return picture_->size(); }
    const TexturePtr& picture() const { return picture_; }
    unsigned framebuffer() const { return samples_ ? samples_.id() : plain_.id(); }

    /// Brings what was drawn into `picture()`.
    void resolve() const;
    Bitmap read() const;

private:
    TexturePtr picture_;
    GpuHandle plain_;
    GpuHandle samples_;
    GpuHandle sampleColor_;
    GpuHandle depth_;
};

} // namespace tc
