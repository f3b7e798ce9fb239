/*
 * Combines a mesh, its materials and the scene objects that serve as its bones into a `ModelDraw`.
 * `Pose` leads the work: `LimbPoses` finds the bones and gives a matrix for each limb, `Bound`
 * measures the posed limbs, and `Coat` merges each finish with the material in its slot. Limb 0
 * follows the renderer's own object, so entry i of `m_bones` moves limb i + 1. Bones can be bound
 * beforehand, and those still empty are looked up by name when poses are needed.
 */
#include "engine/render/ModelRenderer.h"

#include <algorithm>

#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/shapes/Mesh.h"
#include "engine/sprites/SpriteLibrary.h"

namespace engine {

REGISTER_BEHAVIOUR(Bone);
REGISTER_BEHAVIOUR(ModelRenderer);

namespace {

// The variable exists for its initialiser, which registers the two elements at program start.
[[maybe_unused]] const bool elements =
    ObjectLoader::AddObjectElement("bone", {"Bone"}) && ObjectLoader::AddObjectElement("model", {"ModelRenderer"});

// Shared by `Coat` and `PaintAhead`: a picture painted ahead at another size would not be the one
// that drawing asks for.
constexpr Vec2 QuadPictureSize{192};

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// The columns hold the scaled axes, so scales of 1, 2 and 0.5 give 2. The result is 0 only when
// all three axes have collapsed.
float LargestScale(const Mat4& matrix) {
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

// Positive tones go towards white and negative ones towards a darker, tinted square of the colour:
// white at -1 becomes (0.35, 0.3, 0.42). A tone of 0 keeps the colour, but the alpha is 1 in any
// case.
Color Toned(Color color, float tone) {
    const Color deeper = color * color * Color{0.35f, 0.3f, 0.42f, 1};
    return Lerp(color, tone > 0 ? Color::White() : deeper, std::abs(tone)).WithAlpha(1);
}

void ApplyMaterial(Coating& coating, const Finish& finish, const Material& material) {
    // Only the red channel counts; a full one brightens the tint by 6 percent.
    const float lift = 1 + material.GetColor("_EmissionColor", Color::Black()).r * 0.06f;
    // A product, so the highlight needs both values; either one missing counts as 0.
    const float highlight = material.GetFloat("_Brightness") * material.GetFloat("_Pulse") * 0.55f;
    coating.Shader = material.Shader;
    coating.Tint = material.GetColor("_Color") * material.GetColor("_TintColor") *
                   Color{lift, lift, lift, material.GetFloat("_Alpha", 1)};
    coating.Emission = Rgb(material.GetColor("_Emission", Color::Black())) + highlight;
    // `_DirtAlpha` is an amount of soil, but the other two say how clean the shape is and are
    // turned round: a `_PickClean` of 0.25 leaves 0.75 of the specks. When unset, all three give
    // no soil.
    coating.Soil = glm::clamp(Vec3(material.GetFloat("_DirtAlpha"), 1 - material.GetFloat("_BurshClean", 1),
                                   1 - material.GetFloat("_PickClean", 1)),
                              0.0f, 1.0f);
    coating.Circle = {material.GetFloat("_CircleX"), material.GetFloat("_CircleY"), material.GetFloat("_Radius")};
    if (material.Has(finish.Paint)) coating.Paint = Toned(material.GetColor(finish.Paint), finish.Tone);
    const auto picture = material.GetTexture("_MainTex");
    // The material's picture replaces the finish's own, but only on finishes that are flat or
    // mapped. The coating holds bare pointers, so the textures must outlive the drawing.
    if (!picture || !(finish.Flat || finish.Mapped)) return;
    coating.Picture = {picture.get()};
    const auto colours = material.GetTexture("_MaskTex");
    if (material.Shader == Material::Shading::Colouring && colours) coating.Colours = colours.get();
}

// The finish's own pattern and picture come first, so that the material can override the picture.
Coating Coat(const Finish& finish, const Material* material, float alpha) {
    Coating coating;
    if (!finish.Pattern.empty()) coating.Pattern = &StockPictures::Pattern(finish.Pattern);
    if (!finish.Picture.empty()) coating.Picture = StockPictures::Named(finish.Picture, QuadPictureSize);
    if (material) ApplyMaterial(coating, finish, *material);
    coating.Tint.a *= alpha;
    // Decided last, when the alpha is final: a material at 0.5 in a group at 0.5 ends at 0.25.
    // Having a picture is enough to count as see-through.
    coating.SeeThrough = finish.SeeThrough || coating.Tint.a < 1 || coating.Picture.Page ||
                         coating.Shader == Material::Shading::Additive ||
                         coating.Shader == Material::Shading::Spotlight;
    return coating;
}

Mat4 PoseOf(const Ref<SceneObject>& bone) {
    // A missing or hidden bone gets zero scale, which shrinks its limb to a point while the list
    // keeps one pose for each limb.
    if (!bone || !bone->ActiveSelf()) return Compose(Vec3(0), {1, 0, 0, 0}, Vec3(0));
    Mat4 pose = bone->WorldMatrix();
    // Shapes are authored around the mesh's origin, not around the joint, so the rest position is
    // taken off first. With a rest position of (0, 2, 0), a vertex at (0, 3, 0) lies one unit
    // above the joint and turns about it.
    if (const Ref<Bone> joint = bone->Get<Bone>()) pose[3] = pose * Vec4(-joint->RestPosition, 1);
    return pose;
}

void Bound(ModelDraw& model) {
    Vec3 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i < model.Bones.size(); ++i) {
        const Mesh::Limb& limb = model.Shapes->Limbs()[i];
        const Mat4& pose = model.Bones[i];
        // A hidden limb would pull the box towards the world's origin.
        if (limb.Empty() || LargestScale(pose) == 0) continue;
        const Vec3 center(pose * Vec4((limb.Min + limb.Max) / 2.0f, 1)), half = (limb.Max - limb.Min) / 2.0f;
        // Absolute axes give the upright box around a turned one: half sizes (2, 1, 1) after a
        // quarter turn about z reach (1, 2, 1).
        const Vec3 reach(glm::abs(pose[0]) * half.x + glm::abs(pose[1]) * half.y + glm::abs(pose[2]) * half.z);
        low = glm::min(low, center - reach);
        high = glm::max(high, center + reach);
    }
    model.Center = (low + high) / 2.0f;
    // Bounds that are still reversed mean that no limb shows; `Pose` takes the radius of 0 as
    // nothing to draw.
    model.Radius = low.x > high.x ? 0 : glm::distance(low, high) / 2;
}

}  // namespace

void Bone::Describe(Fields& fields) { fields.Keep(RestPosition); }

// Adds up the local positions from this joint through its parents, as far as they are bones: (0,
// 0.5, 0) under (0, 1, 0) rests at (0, 1.5, 0). Rotations are left out, and the joints must still
// stand as authored, before an animation moves them.
void Bone::OnLoaded() {
    RestPosition = Vec3(0);
    for (Ref<SceneObject> joint = Object(); joint && joint->Get<Bone>(); joint = joint->Parent()) {
        RestPosition += joint->LocalPosition();
    }
}

void ModelRenderer::Describe(Fields& fields) {
    fields.Add("Materials", Materials).Add("Detail", Detail).Add("Depth", Depth).Keep(Shapes);
}

// Gives this renderer copies that it can change without altering others that share the material.
// `m_owned` remembers the copies, so a second call copies nothing, while a material put in a slot
// since then is copied in its turn.
const std::vector<std::shared_ptr<Material>>& ModelRenderer::OwnMaterials() {
    m_owned.resize(Materials.size());
    for (std::size_t slot = 0; slot < Materials.size(); ++slot) {
        if (!Materials[slot] || m_owned[slot].lock() == Materials[slot]) continue;
        m_owned[slot] = Materials[slot] = Materials[slot]->Copy();
    }
    return Materials;
}

// Never null: a slot that is empty or beyond the end gets a new material first.
std::shared_ptr<Material> ModelRenderer::OwnMaterial(int slot) {
    if (slot >= std::ssize(Materials) || !Materials[slot]) SetMaterial(std::make_shared<Material>(), slot);
    return OwnMaterials()[slot];
}

void ModelRenderer::SetMaterial(std::shared_ptr<Material> material, int slot) {
    // Slots skipped by the growth stay null, and `Coat` then shows the finish alone.
    if (slot >= std::ssize(Materials)) Materials.resize(slot + 1);
    Materials[slot] = std::move(material);
}

// The names come in limb order, and `SetBones` and `BindBones` fill `m_bones` in that order.
std::vector<std::string> ModelRenderer::BoneNames() const {
    std::vector<std::string> names;
    if (!Shapes) return names;
    for (const Mesh::Limb& limb : Shapes->Limbs()) {
        if (!limb.Bone.empty()) names.push_back(limb.Bone);
    }
    return names;
}

void ModelRenderer::SetBones(const std::vector<Ref<SceneObject>>& bones) {
    m_bones.clear();
    for (const std::string& name : BoneNames()) {
        const auto found = std::ranges::find_if(bones, [&](const auto& bone) { return bone && bone->Name == name; });
        // A bone that is not in the list stays null here, and `FindBones` looks for it later.
        m_bones.push_back(found == bones.end() ? nullptr : *found);
    }
}

void ModelRenderer::BindBones(const SceneObject& skeleton) {
    m_bones.clear();
    for (const std::string& name : BoneNames()) m_bones.push_back(skeleton.FindDescendant(name));
}

Ref<SceneObject> ModelRenderer::BoneNamed(std::string_view name) {
    FindBones();
    const auto found = std::ranges::find_if(m_bones, [&](const auto& bone) { return bone && bone->Name == name; });
    return found == m_bones.end() ? nullptr : *found;
}

void ModelRenderer::FindBones() {
    if (!Shapes) return;
    // One less than the limbs, since limb 0 needs no bone.
    m_bones.resize(Shapes->Limbs().size() - 1);
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        if (m_bones[i]) continue;
        // Searches below the object itself, then below each ancestor in turn, so the nearest bone
        // of that name wins over one of another figure in the scene.
        for (Ref<SceneObject> above = Object(); above && !m_bones[i]; above = above->Parent()) {
            m_bones[i] = above->FindDescendant(Shapes->Limbs()[i + 1].Bone);
        }
    }
}

// True if this call painted at least one picture; a second call finds them painted. Pictures that
// the sprite library does not know are passed over.
bool ModelRenderer::PaintAhead() const {
    if (!Shapes) return false;
    bool painted = false;
    for (const Finish& finish : Shapes->Finishes()) {
        const SpriteInfo* sprite = finish.Picture.empty() ? nullptr : SpriteLibrary::Find(finish.Picture);
        if (!sprite || SpriteLibrary::IsPainted(*sprite, QuadPictureSize)) continue;
        StockPictures::Named(finish.Picture, QuadPictureSize);
        painted = true;
    }
    return painted;
}

std::vector<Mat4> ModelRenderer::LimbPoses() {
    FindBones();
    std::vector<Mat4> poses{Object().WorldMatrix()};
    // With no skeleton at all, as in a picture of a hat, the shapes stay where they were authored.
    const bool loose = std::ranges::none_of(m_bones, [](const auto& bone) { return static_cast<bool>(bone); });
    // Once a single bone is found, the limbs of missing ones are hidden by `PoseOf` instead of
    // staying as authored.
    for (const Ref<SceneObject>& bone : m_bones) poses.push_back(loose ? Object().WorldMatrix() : PoseOf(bone));
    return poses;
}

std::optional<ModelDraw> ModelRenderer::Pose() {
    if (!Shapes) return std::nullopt;
    ModelDraw model;
    model.Shapes = Shapes;
    model.Bones = LimbPoses();
    Bound(model);
    model.Scale = LargestScale(Object().WorldMatrix());
    model.Detail = Detail;
    model.Place = DrawGroup::Of(Object());
    if (Depth) model.Place.Order.Depth = *Depth;
    // Left before the coatings are made, as these may need stock pictures that an invisible model
    // has no use for.
    if (model.Radius == 0 || model.Place.Alpha <= 0) return std::nullopt;
    for (const Finish& finish : Shapes->Finishes()) {
        // A finish may name a slot that has no material, and then keeps its own look.
        const Material* material = finish.Slot < std::ssize(Materials) ? Materials[finish.Slot].get() : nullptr;
        model.Coatings.push_back(Coat(finish, material, model.Place.Alpha));
    }
    return model;
}

void ModelRenderer::Draw(Canvas& canvas) {
    if (std::optional<ModelDraw> model = Pose()) canvas.Model(std::move(*model));
}

}  // namespace engine
