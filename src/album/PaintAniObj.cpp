#include "album/PaintAniObj.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "album/PaintWindow.h"
#include "album/paint/PageArt.h"
#include "core/Main.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "net/ServiceTime.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PaintAniObj);

namespace {

// The width of the model copy on the item.
constexpr float ThumbSize = 164;

// The built-in pictures are drawings of the content folder, under their path in lower case; their parts lie one over
// the other.
std::shared_ptr<Texture> ReadPicture(const std::string& path) {
    std::string file = path + ".svg";
    std::ranges::transform(file, file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::optional<PageArt> art;
    try {
        art = PageArt::FromSvg(Resources::ReadFile(file), file);
    } catch (const std::exception&) {
        return nullptr;
    }
    std::vector<Rgba> pixels(std::size_t(art->Width) * art->Height, Rgba{0, 0, 0, 0});
    for (const PageArt::Part& part : art->Parts) {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const float a = part.Pixels[i][3] / 255.0f, below = pixels[i][3] / 255.0f * (1 - a), alpha = a + below;
            if (alpha <= 0) continue;
            for (int channel = 0; channel < 3; ++channel) {
                pixels[i][channel] =
                    static_cast<std::uint8_t>((part.Pixels[i][channel] * a + pixels[i][channel] * below) / alpha);
            }
            pixels[i][3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    }
    auto texture = std::make_shared<Texture>(art->Width, art->Height);
    texture->WriteColors(pixels);
    return texture;
}

}  // namespace

void PaintAniObj::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("LockObj", LockObj).Add("Thumb", Thumb).Add("NameLabel", NameLabel);
    fields.Handler("Click", this, &PaintAniObj::Click);
}

void PaintAniObj::Init(Ref<PaintWindow> win, int id, bool islock, int index) {
    m_PaintWin = win;
    m_ID = id;
    m_IsLockObj = islock;
    m_Index = index;
    PaintAssetManager& assets = PaintAssetManager::Instance();
    m_Ani = assets.GetPaintObject(id);
    m_CurPaintAttr = assets.GetPaintAnimFromID(id);
    if (m_CurPaintAttr && NameLabel) NameLabel->SetText(m_CurPaintAttr->Name);
    PaintParts();
    if (m_Ani) {
        m_Ani->SetParent(Thumb ? Thumb : Ref<SceneObject>(&Object()), Keep::LocalPose);
        m_Ani->SetLocalPosition({0, 0, 0});
        m_Ani->SetLocalScale(ThumbSize / PaintAssetManager::PageSize);
    }
    ShowLock(AndroidAdsLock());
}

void PaintAniObj::Refresh() {
    PaintParts();
    ShowLock(AndroidAdsLock());
}

void PaintAniObj::PaintParts() {
    if (!m_Ani || !m_CurPaintAttr) return;
    const std::string dir = std::to_string(m_ID);
    for (const PaintAnimPartAttr& step : m_CurPaintAttr->Parts) {
        const Ref<SceneObject> part = m_Ani->FindDescendant(step.Name);
        const Ref<ModelRenderer> renderer = part ? part->Get<ModelRenderer>() : nullptr;
        if (!renderer) continue;
        std::shared_ptr<Texture> colouring;
        const auto table = PaintAssetManager::Instance().GetPainterTable(step.Id);
        if (const auto bytes = PaintAssetManager::GetImage(dir, part->Name); bytes && table) {
            const auto saved = Texture::Decode(*bytes);
            // A picture of another size than the part's is none of its colouring.
            if (saved && saved->Width() == table->Width && saved->Height() == table->Height) colouring = saved;
        }
        const auto material = renderer->OwnMaterial();
        material->Shader = Material::Shading::Colouring;
        material->SetTexture("_MaskTex", colouring);
    }
}

bool PaintAniObj::AndroidAdsLock() const {
    return m_IsLockObj && PaintWindow::GetBookCoolTime(m_ID) < ServiceTime::CurUnixTime() && PaintWindow::Locked();
}

bool PaintAniObj::LockShown() const { return LockObj && LockObj->ActiveSelf(); }

std::shared_ptr<Texture> PaintAniObj::GetTexture(const std::string& path) {
    if (const auto found = texturesDic.find(path); found != texturesDic.end()) return found->second;
    std::shared_ptr<Texture> texture = ReadPicture(path);
    if (texture) texturesDic.emplace(path, texture);
    return texture;
}

Ref<ModelRenderer> PaintAniObj::LockCover() const {
    return LockObj ? LockObj->GetInChildren<ModelRenderer>() : nullptr;
}

std::shared_ptr<Texture> PaintAniObj::LockPicture() const {
    const Ref<ModelRenderer> cover = LockCover();
    return cover && !cover->Materials.empty() && cover->Materials[0] ? cover->Materials[0]->GetTexture("_MainTex")
                                                                     : nullptr;
}

void PaintAniObj::ShowLock(bool shown) {
    if (!LockObj) return;
    LockObj->SetActive(shown);
    const bool ads =
        AndroidAdsLock() && Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen);
    if (const Ref<ModelRenderer> cover = LockCover()) {
        cover->OwnMaterial()->SetTexture("_MainTex", GetTexture(std::string(LockTexture) + (ads ? "2" : "")));
    }
}

void PaintAniObj::AdsDoneDel(const Value& /*data*/) {
    Analytics::Report("1207");
    PaintWindow::SetLockedFree(false);
    Refresh();
}

void PaintAniObj::Click() {
    PaintWindow::ID = m_ID;
    if (!m_PaintWin) return;
    if (LockShown()) {
        m_PaintWin->ItemClick();
        return;
    }
    m_PaintWin->StartDrawing(m_ID);
    Analytics::Report(std::to_string(1102 + m_Index));
}

}  // namespace tuvo
