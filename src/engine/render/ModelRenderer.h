#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;

// A joint of a skeleton. Shapes that name it are authored where they lie when the skeleton is at rest.
class Bone : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Vec3 RestPosition{0};  // in the space of the skeleton's parent
};

// Shows the shapes of one object, each fixed to the object itself or to a bone.
class ModelRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

    std::shared_ptr<Mesh> Shapes;
    // By slot, shared with whoever else uses them. Shapes of an empty slot show their own colours.
    std::vector<std::shared_ptr<Material>> Materials;
    float Detail = 1;  // below 1 for coarser shapes
    // Inside a panel: the widget depth to draw at, in place of the panel's choice.
    std::optional<int> Depth;

    // The materials, first replaced by copies where they are not yet this renderer's alone.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    // The same for one slot, which gets a plain material if it is empty.
    std::shared_ptr<Material> OwnMaterial(int slot = 0);
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);

    // Until it is told otherwise, a renderer finds each bone by name, below the nearest ancestor that has it.
    std::vector<std::string> BoneNames() const;
    void SetBones(const std::vector<Ref<SceneObject>>& bones);  // matched by name
    void BindBones(const SceneObject& skeleton);
    Ref<SceneObject> BoneNamed(std::string_view name);

    // Where each limb of the shapes stands now in the world, the model's own object first.
    std::vector<Mat4> LimbPoses();
    // The shapes as they stand now; nothing when there are none.
    std::optional<ModelDraw> Pose();
    // Paints now the sprites that its shapes show as pictures. False when there were none left to paint.
    bool PaintAhead() const;

private:
    void FindBones();

    std::vector<Ref<SceneObject>> m_bones;
    std::vector<std::weak_ptr<Material>> m_owned;
};

}  // namespace engine
