/*
 * Tests whether a name would be visible and passes a name on to be saved. SubmitName does not look
 * for blank names itself, so its caller has to ask ShowsAName first.
 */
#include "core/profile/NameEntry.h"

#include <algorithm>

#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/core/Strings.h"
#include "engine/widgets/controls/TextInput.h"
#include "platform/Analytics.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

bool IsBlank(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a) ||
           c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

}  // namespace

bool ShowsAName(const std::string& name) {
    const std::u32string letters = DecodeUtf8(name);
    // One visible letter is enough, so " a " passes; a name with no letters at all gives false.
    return std::ranges::any_of(letters, [](char32_t c) { return !IsBlank(c) && !IsInvisibleMark(c); });
}

void SubmitName(TextInput& input, const std::string& name) {
    input.SetSelected(false);
    if (Main::Instance->UserManager->SaveName(name, true, true)) {
        Analytics::Report(UmengEvents::ev_nick_1030);
    } else {
        TipsWindow::Show("名字包含非法字符，请重新输入！");
    }
}

}  // namespace tuvo
