// Small conveniences over OpenGL ES 3.0. Only for use inside this folder.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/GpuHandle.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tc::gl {

enum AttributeKind { kFloats, kFractionBytes, kWholeBytes };

struct Attribute {
    int count;
    AttributeKind kind;
    std::size_t offset;
};

/// Sets out the bound vertex buffer as attributes 0, 1, 2 and so on.
void describe(std::size_t stride, std::initializer_list<Attribute> attributes);
const void* bufferOffset(std::size_t bytes);

template <class Item> void fill(GLenum target, const GpuHandle& buffer, const std::vector<Item>& items) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), GL_DYNAMIC_DRAW);
}

inline void toggle(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }
GpuHandle makeSampler(GLint minFilter, GLint wrap);

class Program {
public:
    /// `defines` goes before both sources. A program that does not build is a `FatalError`.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(id_); }

    // Names are string literals.
    void set(const char* name, Vec2 value) { glUniform2f(locate(name), value.x, value.y); }
    void set(const char* name, Vec3 value) { glUniform3f(locate(name), value.x, value.y, value.z); }
    void set(const char* name, Vec4 value) { glUniform4f(locate(name), value.x, value.y, value.z, value.w); }
    void set(const char* name, Color value) { glUniform4f(locate(name), value.r, value.g, value.b, value.a); }
    void set(const char* name, const Mat4& value) { set(name, std::span{&value, 1}); }
    void set(const char* name, std::span<const Mat4> values);

private:
    GLint locate(const char* name);

    GLuint id_;
    std::map<const char*, GLint> locations_;
};

} // namespace tc::gl
