#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// How what is drawn mixes with what is there. The default suits premultiplied alpha.
struct Blend {
    enum class Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// A shader program from two resource files, with its own values for the uniforms. The sources may use the attributes
/// a_position, a_texCoord and a_color, and the uniforms u_texture and u_view (clip = position * u_view.xy + u_view.zw).
class Shader : public RefCounted {
public:
    Shader(std::string_view vertexFile, std::string_view fragmentFile);

    void setUniform(const std::string& name, std::array<float, 3> value);

private:
    friend class Device;

    unsigned program_;
    std::vector<std::pair<int, std::array<float, 3>>> uniforms_;
};

/// What a shape is drawn with. Without a texture it is a flat colour.
struct Paint {
    const Texture* texture = nullptr;
    const Shader* shader = nullptr;
    Blend blend;

    bool operator==(const Paint&) const = default;
};

}  // namespace engine
