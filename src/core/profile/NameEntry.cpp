#include "core/profile/NameEntry.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/widgets/controls/TextInput.h"
#include "platform/Analytics.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

void SubmitName(TextInput& input, const std::string& name) {
    input.SetSelected(false);
    if (Main::Instance->UserManager->SaveName(name, true, true)) {
        Analytics::Report(UmengEvents::ev_nick_1030);
    } else {
        TipsWindow::Show("名字包含非法字符，请重新输入！");
    }
}

}  // namespace tuvo
