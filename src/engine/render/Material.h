#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class ContentNode;
class Texture;

// Named values that change how shapes look; docs/content.md lists the names that show. Any other colour is a paint,
// which shapes can ask for by name.
class Material {
public:
    // Colouring shows the line art of `_MainTex` with the colours of `_MaskTex`, a picture of the same size, under
    // its lines.
    enum class Shading { Lit, Flat, Additive, Spotlight, Colouring };

    static std::shared_ptr<Material> FromContent(const ContentNode& node);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string Name;
    Shading Shader = Shading::Lit;

    bool Has(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetColor(std::string_view name, Color value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

private:
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
};

constexpr std::string_view EnumNames(Material::Shading) { return "Lit Flat Additive Spotlight Colouring"; }

}  // namespace engine
