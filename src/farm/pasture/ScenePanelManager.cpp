/*
 * Hands out slot markers by guid and creates the tip window when the scene's panel object is
 * created. Markers are found by position, so their list must follow the order of the slot numbers.
 */
#include "farm/pasture/ScenePanelManager.h"

#include "farm/pasture/PastureController.h"
#include "farm/pasture/PastureUIItem.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ScenePanelManager);

void ScenePanelManager::Describe(Fields& fields) {
    fields.Add("PastureUIItemList", PastureUIItemList).Add("TipWindowTemplate", TipWindowTemplate);
}

void ScenePanelManager::OnCreate() {
    Instance = this;
    if (!WindowManager::Instance) return;
    const Ref<SceneObject> windows = WindowManager::Instance->CommonPannel;
    m_tipWindow = TipWindowTemplate->Clone(windows);
    m_tipWindow->SetLayerRecursively(windows->Layer);
}

void ScenePanelManager::OnRelease() {
    // The clone hangs under the window manager's object rather than this one, so it has to be
    // destroyed explicitly.
    if (m_tipWindow) m_tipWindow->DestroyNow();
}

Ref<PastureUIItem> ScenePanelManager::GetPastureUIItem(int guid) const {
    const int first = PastureController::GUID;
    // With a first guid of 100 and four markers, 102 gives the third and 104 gives null.
    return guid >= first && guid < first + std::ssize(PastureUIItemList) ? PastureUIItemList[guid - first] : nullptr;
}

void ScenePanelManager::HideOtherPastureUIIteTimeTip(int guid) {
    for (const Ref<PastureUIItem>& marker : PastureUIItemList) {
        if (marker != GetPastureUIItem(guid)) marker->HideTimeTip();
    }
}

}  // namespace tuvo
