#include "album/PaintAniObj.h"

#include <filesystem>

#include "album/PaintWindow.h"
#include "core/Main.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "net/ServiceTime.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PaintAniObj);

namespace {

// Lays `top` over `bottom` by its alpha.
void Over(PaintCanvas::Rgba& bottom, const PaintCanvas::Rgba& top, float alpha) {
    if (alpha <= 0) return;
    const float below = bottom[3] / 255.0f, out = alpha + below * (1 - alpha);
    for (int channel = 0; channel < 3; ++channel) {
        bottom[channel] =
            static_cast<std::uint8_t>((top[channel] * alpha + bottom[channel] * below * (1 - alpha)) / out);
    }
    bottom[3] = static_cast<std::uint8_t>(out * 255);
}

}  // namespace

void PaintAniObj::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("LockObj", LockObj).Add("AdsLock", AdsLock).Add("Thumb", Thumb).Add("NameLabel", NameLabel);
    fields.Handler("Click", this, &PaintAniObj::Click);
}

std::vector<PaintCanvas::Rgba> PaintAniObj::Compose(const PaintAnimAttr& page) {
    const PageArt& art = page.Art;
    std::vector<PaintCanvas::Rgba> picture(std::size_t(art.Width) * art.Height, PaintCanvas::Rgba{0, 0, 0, 0});
    for (const PageArt::Part& part : art.Parts) {
        std::vector<PaintCanvas::Rgba> colours = part.Pixels;
        const auto saved = engine::Texture::LoadFile(PaintBook::GetImagePath(page.Id, part.Name));
        if (saved && saved->Width() == art.Width && saved->Height() == art.Height) colours = saved->ReadColors();
        for (std::size_t i = 0; i < picture.size(); ++i) {
            Over(picture[i], colours[i], colours[i][3] / 255.0f);
            // The lines stay on top of the colours.
            const PaintCanvas::Rgba& line = part.Pixels[i];
            Over(picture[i], line, (255 - line[0]) / 255.0f * line[3] / 255.0f);
        }
    }
    return picture;
}

void PaintAniObj::Init(Ref<PaintWindow> win, int id, bool islock, int index) {
    m_PaintWin = win;
    m_ID = id;
    m_IsLockObj = islock;
    m_Index = index;
    m_CurPaintAttr = PaintBook::Instance().Page(id);
    Refresh();
    ShowLock(islock && PaintWindow::Locked());
}

void PaintAniObj::Refresh() {
    if (m_CurPaintAttr) {
        const PageArt& art = m_CurPaintAttr->Art;
        auto texture = std::make_shared<engine::Texture>(art.Width, art.Height);
        texture->WriteColors(Compose(*m_CurPaintAttr));
        if (Thumb) Thumb->Image = std::move(texture);
        if (NameLabel) NameLabel->SetText(m_CurPaintAttr->Name);
    }
    ShowLock(AndroidAdsLock());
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
