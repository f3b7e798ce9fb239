#include "album/PaintAniObj.h"

#include "album/PaintWindow.h"
#include "core/Main.h"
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

}  // namespace

void PaintAniObj::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("LockObj", LockObj).Add("AdsLock", AdsLock).Add("Thumb", Thumb).Add("NameLabel", NameLabel);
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
    ShowLock(islock && PaintWindow::Locked());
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

void PaintAniObj::ShowLock(bool shown) {
    if (LockObj) LockObj->SetActive(shown);
    const bool ads = shown && Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen);
    if (AdsLock) AdsLock->SetActive(ads);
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
