/*
 * Puts a role's model on the stage with its name and sound, then closes itself after a short
 * while; closing destroys the model and stops the timer.
 */
#include "world/roles/SummonPetWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "world/roles/RoleEntity.h"
#include "world/roles/RoleModels.h"

namespace tuvo {

REGISTER_BEHAVIOUR(SummonPetWindow);

void SummonPetWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("Stage", Stage).Add("NameLabel", NameLabel);
}

void SummonPetWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Set before the arguments are looked at, so a window opened without an id still closes after
    // 4 seconds.
    CallLater("Close", 4, {this, &SummonPetWindow::Close});
    NameLabel->SetText("");
    if (args[0].Empty()) return;
    const int id = args[0].As<int>();
    m_RoleObj = RoleModels::CreateForWindow(id, Stage, {0, -330, -1000}, id == RoleId::Tall ? 300 : 400, "say_hi");
    if (const SummonTable* row = Main::Instance->TableManager->GetTableData<SummonTable>(id)) {
        NameLabel->SetText(row->Name);
        AudioManager::PlaySound(AudioEnum(row->Sound));
    }
}

void SummonPetWindow::OnClose() {
    WindowBase::OnClose();
    if (m_RoleObj) m_RoleObj->Destroy();
    // After an early close, the timer must not close the window a second time.
    CancelCall("Close");
}

}  // namespace tuvo
