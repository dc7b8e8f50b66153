/*
 * Builds shader programs and samplers and lays out vertex attributes, for which an OpenGL context
 * must be current. A shader that fails to compile or link ends in a FatalError. Uniforms are set
 * through locate, which asks the driver once for each name and keeps the answer.
 */
#include "engine/render/Gl.h"

#include "engine/core/Fault.h"

#include <fmt/core.h>

#include <array>
#include <bit>

namespace tc::gl {

namespace {

void attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version directive has to open the source, so the defines can only follow it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 512> problem{};
        glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
        throw FatalError{fmt::format("The graphics driver refused a shader: {}", problem.data())};
    }
    glAttachShader(program, shader);
    // Only marks the shader: the driver keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

const void* bufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

void describe(std::size_t stride, std::initializer_list<Attribute> attributes) {
    GLuint index = 0;
    for (const Attribute& each : attributes) {
        glEnableVertexAttribArray(index);
        // Fraction bytes are normalised, so 255 reaches the shader as 1.0; as a whole byte it
        // arrives as 255.0.
        glVertexAttribPointer(index++, each.count, each.kind == kFloats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              each.kind == kFractionBytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                              bufferOffset(each.offset));
    }
}

GpuHandle makeSampler(GLint minFilter, GLint wrap) {
    GpuHandle sampler{glGenSamplers, glDeleteSamplers};
    glSamplerParameteri(sampler.id(), GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : id_(glCreateProgram()) {
    attach(id_, GL_VERTEX_SHADER, defines, vertex);
    attach(id_, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw FatalError{"The graphics driver could not link a shader"};
}

// Needs at least one matrix, as front() is read, and the program in use, since uniforms go to the
// current one.
void Program::set(const char* name, std::span<const Mat4> values) {
    glUniformMatrix4fv(locate(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

GLint Program::locate(const char* name) {
    // Compares the pointers, not the text. The same name at another address merely costs a second
    // lookup, but a reused buffer would get the location of its former name. A name the program
    // lacks is kept as -1, which OpenGL ignores when setting.
    const auto [entry, added] = locations_.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(id_, name);
    return entry->second;
}

} // namespace tc::gl
