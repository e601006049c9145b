/*
 * Makes, fills and deletes OpenGL objects on demand. An owner asks its handle for a name, and the
 * handle makes the object then and ties it to the context noted in the shared per-run state.
 * `Exists` therefore turns false once that context dies, and the next use makes a new, empty
 * object. Code that must fill an object has to ask `Exists` before `Name`, since `Name` makes it
 * true.
 */
#include "engine/render/Gl.h"

#include "engine/base/PerRun.h"

#include <GLES3/gl3.h>

#include <array>

namespace Engine::Gl {
namespace {

struct State {
    ObjectId context;
    Stats stats;
};

// The version line must come first in a shader, and a fragment shader has no default precision for
// floats, so both are put ahead of the source here.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const std::array<const char*, 2> lines{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it: the program keeps it alive.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not link: ") + log.data());
}

GLenum Target(Buffer::Holds holds) {
    return holds == Buffer::Holds::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

} // namespace

Stats& FrameStats() {
    return PerRun<State>().stats;
}

// Handles made from now on tie themselves to this object's id, so a context must be constructed
// before the first `Name`.
Context::Context() {
    PerRun<State>().context = Id();
}

Handle::~Handle() {
    // Names of a dead context mean nothing in a later one, where the same number may belong to
    // another object.
    if (!Exists()) return;
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

unsigned Handle::Name() {
    if (Exists()) return name;
    context = PerRun<State>().context;
    if (!Exists()) throw std::logic_error("Drawing needs an open window");
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Program::Use() {
    if (!handle.Exists()) {
        Attach(handle.Name(), GL_VERTEX_SHADER, vertexSource);
        Attach(handle.Name(), GL_FRAGMENT_SHADER, fragmentSource);
        Link(handle.Name());
    }
    glUseProgram(handle.Name());
}

int Program::Locate(const char* uniform) {
    // An unknown or unused uniform gives -1, and GL ignores a value set at -1.
    return glGetUniformLocation(handle.Name(), uniform);
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, Vector2 value) {
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vector3 value) {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Color value) {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Matrix& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Buffer::Bind() {
    glBindBuffer(Target(holds), handle.Name());
}

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
    // Asked before `Bind`, which makes the buffer. The first upload is taken for lasting content,
    // and a later one for content that changes often; this is only a hint to the driver.
    const GLenum usage = handle.Exists() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Bind();
    glBufferData(Target(holds), GLsizeiptr(bytes.size()), bytes.data(), usage);
}

bool VertexArray::Bind() {
    const bool fresh = !handle.Exists();
    glBindVertexArray(handle.Name());
    return fresh;
}

void SetAttribute(const Attribute& attribute) {
    const bool bytes = attribute.type == Attribute::Type::UnitByte;
    glEnableVertexAttribArray(attribute.location);
    // GL notes the vertex buffer bound at this moment, so that must be the one to read. Bytes are
    // also normalised: 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute.location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytes, GLsizei(attribute.stride), reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(attribute.location, attribute.perInstance);
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            GLsizei(instances));
    Stats& stats = FrameStats();
    ++stats.drawCalls;
    stats.triangles += int(indexCount / 3 * instances);
}

} // namespace Engine::Gl
