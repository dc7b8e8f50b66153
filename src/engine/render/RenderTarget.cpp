/*
 * Builds an off-screen framebuffer whose colour ends up in a texture, and copies pixels out of it.
 * The constructor works through whatever framebuffer is bound: `bindNewFramebuffer` leaves its new
 * one bound, so the attachments that follow go to the newest. With samples, drawing goes to a
 * second framebuffer, and `resolve` must run before `picture()` or `read` shows the result.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Gl.h"

namespace tc {

namespace {

GpuHandle bindNewFramebuffer() {
    GpuHandle framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    return framebuffer;
}

GpuHandle attachStorage(GLenum attachment, GLenum format, Size size, int samples) {
    GpuHandle storage{glGenRenderbuffers, glDeleteRenderbuffers};
    glBindRenderbuffer(GL_RENDERBUFFER, storage.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.id());
    return storage;
}

} // namespace

RenderTarget::RenderTarget(Size size, int samples)
    : picture_(std::make_shared<Texture>(size, nullptr)), plain_(bindNewFramebuffer()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_->bind(), 0);
    if (samples > 0) {
        samples_ = bindNewFramebuffer();
        sampleColor_ = attachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to the framebuffer bound last: the multisampled one when there are samples, else the
    // plain one. That is also the one `framebuffer()` answers.
    depth_ = attachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

void RenderTarget::resolve() const {
    if (!samples_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_.id());
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::read() const {
    Bitmap bitmap{size()};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_.id());
    glReadPixels(0, 0, size().x, size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

} // namespace tc
