/*
 * Measures a mesh and copies it to the GPU, both only when asked for. Two flags remember that the
 * work is done, and changed() clears them. The parts share one index buffer, laid end to end, and
 * draw() picks its range from their sizes.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Gl.h"

namespace tc {

const Bounds& Mesh::bounds() const {
    if (!std::exchange(measured_, true) && !vertices.empty()) {
        bounds_ = {vertices.front().position, vertices.front().position};
        for (const Vertex& vertex : vertices)
            bounds_ = {glm::min(bounds_.min, vertex.position), glm::max(bounds_.max, vertex.position)};
    }
    return bounds_;
}

void Mesh::upload() {
    if (!layout_) {
        layout_ = {glGenVertexArrays, glDeleteVertexArrays};
        vertexBuffer_ = {glGenBuffers, glDeleteBuffers};
        indexBuffer_ = {glGenBuffers, glDeleteBuffers};
    }
    std::vector<std::uint32_t> indices;
    for (const auto& part : parts) indices.insert(indices.end(), part.begin(), part.end());

    // The vertex array comes first because it records the index buffer binding and the vertex
    // layout that follow.
    glBindVertexArray(layout_.id());
    gl::fill(GL_ARRAY_BUFFER, vertexBuffer_, vertices);
    gl::fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices);
    gl::describe(sizeof(Vertex), {{3, gl::kFloats, offsetof(Vertex, position)},
                                  {3, gl::kFloats, offsetof(Vertex, normal)},
                                  {2, gl::kFloats, offsetof(Vertex, uv)},
                                  {4, gl::kFractionBytes, offsetof(Vertex, color)},
                                  {4, gl::kWholeBytes, offsetof(Vertex, bones)},
                                  {4, gl::kFloats, offsetof(Vertex, weights)}});
    uploaded_ = true;
}

int Mesh::draw(int part) {
    // An empty layout_ also means that its context has gone, so the mesh is uploaded again even
    // though uploaded_ is still set.
    if (!uploaded_ || !layout_) upload();
    std::size_t first = 0;
    std::size_t count = 0;
    // With parts of 6, 3 and 12 indices, part 2 starts at index 9, byte 36, and answers 4
    // triangles; part -1 draws all 21 indices.
    for (int i = 0; i < std::ssize(parts); ++i) {
        if (i < part) first += parts[i].size();
        if (i == part || part < 0) count += parts[i].size();
    }
    glBindVertexArray(layout_.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   gl::bufferOffset(first * sizeof(std::uint32_t)));
    return static_cast<int>(count / 3);
}

} // namespace tc
