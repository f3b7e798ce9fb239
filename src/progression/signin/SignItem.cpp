/*
 * Paints one day's cell from a day number, its table row and a state. The cell remembers none of
 * the three, so a change in the sign-in is seen only after another Show.
 */
#include "progression/signin/SignItem.h"

#include "data/tables/TableManager.h"
#include "engine/widgets/Localization.h"

namespace tuvo {
namespace {

constexpr const char* SIGNED_FINISH_ICON = "biaoqian_39";

// Zero is the sprite's own size.
Vec2 IconSize(const std::string& sprite) {
    if (sprite == "icon_jb01") return {100, 80};
    if (sprite == "icon_zs01") return {114, 80};
    return {0, 0};
}

}  // namespace

REGISTER_BEHAVIOUR(SignItem);

void SignItem::Describe(Fields& fields) {
    fields.Add("LabelDay", LabelDay).Add("LabelNum", LabelNum).Add("Bg", Bg).Add("BgLight", BgLight).Add("Icon", Icon);
}

void SignItem::Show(int day, const SignInTable* row, SignItemState state) {
    const bool finished = state == SignItemState::Finished;
    LabelDay->SetText(Format(Localization::Get("SIGN_DAY"), day));
    SetSprites(day == SignControl::DAY_PRE_ROUND, state);

    LabelNum->Object().SetActive(row && !finished);
    // The guard dog's count is never doubled by RewardCount, and it alone carries the "h".
    if (row)
        LabelNum->SetText(ToText(SignControl::RewardCount(*row)) +
                          (row->propsId == SignControl::GuardDogId ? "h" : ""));
    Icon->SetSpriteName(finished ? SIGNED_FINISH_ICON : row ? row->iconId : "");
    // The size follows the sprite that was set just above, so it has to be chosen after it.
    Icon->SetSize(IconSize(Icon->SpriteName()));
}

void SignItem::SetSprites(bool isBig, SignItemState state) {
    // Relies on the order of SignItemState: Finished 0, Next 1, Coming 2. Next gives 9bg_qd02 and
    // biaoqian_35 on a small cell, 9bg_qd05 and biaoqian_37 on the big one.
    const int index = static_cast<int>(state);
    Bg->SetSpriteName(Format("9bg_qd0{}", index + (isBig ? 4 : 1)));
    Bg->SetSize(isBig ? Vec2(532, 188) : Vec2(166, 182));
    BgLight->Object().SetActive(state != SignItemState::Finished);
    if (state != SignItemState::Finished) BgLight->SetSpriteName(Format("biaoqian_{}", index + (isBig ? 36 : 34)));
}

}  // namespace tuvo
