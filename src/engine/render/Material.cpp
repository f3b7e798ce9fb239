/*
 * Stores named numbers, colours and textures in three separate maps, so one name can hold a value
 * of each kind. Reading a name that is not set gives the caller's fallback and adds nothing.
 */
#include "engine/render/Material.h"

#include "engine/content/ContentNode.h"

namespace engine {
namespace {

// The maps compare with `std::less<>`, so `find` takes the view without building a string.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

std::shared_ptr<Material> Material::FromContent(const ContentNode& node) {
    if (node.Name != "material") return nullptr;
    auto material = std::make_shared<Material>();
    // The form of the value decides its kind, not its name: one that starts with '#' becomes a
    // colour, and anything else is read as a number. Textures do not come from here; they are set
    // with `SetTexture`.
    for (const auto& [name, value] : node.Attributes) {
        if (name == "resource" || name == "name") {
            material->Name = value;
        } else if (name == "shader") {
            material->Shader = node.Get<Shading>(name);
        } else if (value.starts_with('#')) {
            material->SetColor(name, node.Get<Color>(name));
        } else {
            material->SetFloat(name, node.Get<float>(name));
        }
    }
    return material;
}

bool Material::Has(std::string_view name) const {
    return m_floats.contains(name) || m_colors.contains(name) || m_textures.contains(name);
}

float Material::GetFloat(std::string_view name, float fallback) const { return ValueOr(m_floats, name, fallback); }
void Material::SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }

Color Material::GetColor(std::string_view name, Color fallback) const { return ValueOr(m_colors, name, fallback); }
void Material::SetColor(std::string_view name, Color value) { m_colors[std::string(name)] = value; }

// Null when the name is not set.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return ValueOr(m_textures, name, {}); }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    m_textures[std::string(name)] = std::move(value);
}

}  // namespace engine
