#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <span>
#include <string_view>

/// Thin owners of OpenGL ES objects. Each is made on first use, so a run that draws nothing never
/// touches GL, and each may outlive the context. Main thread only.
namespace Engine::Gl {

struct Stats {
    int drawCalls = 0;
    int triangles = 0;
};

/// What has been drawn since the renderer began its last frame.
Stats& FrameStats();

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

class Handle {
public:
    explicit Handle(Kind kind) : kind(kind) {}
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    /// Whether the object has been made in the present context.
    bool Exists() const { return context.IsAlive(); }
    /// Makes the object if need be.
    unsigned Name();

private:
    Kind kind;
    unsigned name = 0;
    ObjectId context;
};

/// A shader program. The sources come without their version and precision lines; one that does
/// not compile throws `std::runtime_error`.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource)
        : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

    void Use();

    /// Set a uniform of the program in use.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector2 value);
    void Set(const char* uniform, Vector3 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Matrix& value);

private:
    int Locate(const char* uniform);

    std::string vertexSource;
    std::string fragmentSource;
    Handle handle{Kind::Program};
};

class Buffer {
public:
    enum class Holds { Vertices, Indices };

    explicit Buffer(Holds holds = Holds::Vertices) : holds(holds) {}

    void Bind();

    /// Binds the buffer and replaces its content.
    template <class T>
    void Upload(const T& items) {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    Holds holds;
    Handle handle{Kind::Buffer};
};

/// Remembers the attributes and the index buffer that are set while it is bound.
class VertexArray {
public:
    /// True when it has just been made, and so still needs its attributes.
    bool Bind();

private:
    Handle handle{Kind::VertexArray};
};

/// An input of the vertex shader, read from the bound vertex buffer.
struct Attribute {
    enum class Type { Float, UnitByte };

    int location = 0;
    int components = 0;
    std::size_t offset = 0;
    std::size_t stride = 0;
    Type type = Type::Float;
    bool perInstance = false;
};

void SetAttribute(const Attribute& attribute);

/// Draws and counts triangles of the bound vertex array, whose indices are 32 bits wide.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

/// Lives as long as the real context; when it goes, every handle forgets its object. For the host.
class Context : public Object {
public:
    Context();
};

} // namespace Engine::Gl
