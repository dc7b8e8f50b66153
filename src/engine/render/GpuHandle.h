/*
 * Ties a GL object's lifetime to a move-only value: each handle keeps the number its context had,
 * and noteContextGone() raises the current number, so older handles turn false and their
 * destructors skip the release.
 */
#pragma once

#include <utility>

namespace tc {

/// Owns one GL object. It reads as empty once the context that made it has gone.
class GpuHandle {
public:
    using Create = void (*)(int, unsigned*);
    using Release = void (*)(int, const unsigned*);

    GpuHandle() = default;
    GpuHandle(Create create, Release release) : release_(release), context_(liveContext) { create(1, &id_); }
    GpuHandle(GpuHandle&& other) noexcept { *this = std::move(other); }
    // Swaps, so what this handle held passes to `other` and is released when that one is
    // destroyed.
    GpuHandle& operator=(GpuHandle&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(release_, other.release_);
        std::swap(context_, other.context_);
        return *this;
    }
    ~GpuHandle() {
        if (*this) release_(1, &id_);
    }

    explicit operator bool() const { return id_ != 0 && context_ == liveContext; }
    unsigned id() const { return id_; }

    static void noteContextGone() { ++liveContext; }

private:
    inline static int liveContext = 0;

    unsigned id_ = 0;
    Release release_ = nullptr;
    int context_ = 0;
};

} // namespace tc
