/*
 * Runs the tooltip and the received-reward panel of the sign-in window. Both take a row through
 * their own Set, which first calls the shared Keep to clear what an earlier row left, and then
 * arranges their own background. Set does not make a panel visible; that is left to Show.
 */
#include "progression/signin/SignPanels.h"

#include "data/audio/AudioManager.h"
#include "framework/util/SceneObjectUtils.h"

namespace tuvo {
namespace {

constexpr float GAP = 40;
constexpr float EDGE_FIX = 50;
constexpr float HeightWithOutButton = 140;

}  // namespace

REGISTER_BEHAVIOUR(SignDetailWin);
REGISTER_BEHAVIOUR(SignGetItemWin);

void SignPanel::Describe(Fields& fields) {
    fields.Add("Views", Views).Add("Button", Button).Add("Grow", Grow);
    fields.Handler("Click", this, &SignPanel::Click);
}

void SignPanel::Show(bool show) {
    Object().SetActive(show);
    // A tween that is still running is left alone, so a repeated Show does not start the growth
    // over.
    if (show && !Grow->Enabled()) Grow->Restart();
}

void SignPanel::Keep(const SignInTable* table) {
    // Just the pointer is kept: the row must outlive its use here.
    Table = table;
    SceneObjectUtils::SetAllActive(Views->Children(), false);
    Button->SetActive(false);
}

void SignPanel::Click() { AudioManager::PlayClick(); }

void SignDetailWin::Describe(Fields& fields) {
    SignPanel::Describe(fields);
    fields.Add("Container", Container).Add("Background", Background);
}

void SignDetailWin::Set(Vec3 position, const SignInTable* table, Director direction) {
    Keep(table);
    Container->SetHeight(HeightWithOutButton);

    // Holds only while the three lower values stand last in Director.
    const bool below = direction >= Director::LowerLeft;
    // At an upper edge of the window the tooltip leans inwards.
    const float lean = direction == Director::UpperLeft ? 1 : direction == Director::UpperRight ? -1 : 0;
    Background->SetSpriteName(lean == 0 ? "signin_9bg_tips01" : "signin_9bg_tips02");
    // Mirroring lets one image serve opposite sides. LowerMid gives scale (1, -1) at (0, -40);
    // UpperRight gives scale (-1, 1) at (-50, 180).
    Background->Object().SetLocalScale({lean < 0 ? -1 : 1, below ? -1 : 1, 1});
    Container->Object().SetLocalPosition({lean * EDGE_FIX, below ? -GAP : HeightWithOutButton + GAP, 0});
    Object().SetPosition(position);
}

void SignGetItemWin::Describe(Fields& fields) {
    SignPanel::Describe(fields);
    fields.Add("BgWithButton", BgWithButton).Add("BgNoButton", BgNoButton);
    fields.Handler("OnCloseClick", this, &SignGetItemWin::OnCloseClick);
}

void SignGetItemWin::Set(const SignInTable* table) {
    Keep(table);
    BgWithButton->SetActive(false);
    BgNoButton->SetActive(true);
}

void SignGetItemWin::OnCloseClick() {
    Click();
    Show(false);
}

}  // namespace tuvo
