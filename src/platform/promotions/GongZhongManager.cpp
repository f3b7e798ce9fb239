/*
 * Decides per place whether a popup may appear, and records each showing. The answer is cached in
 * memory, while the count and the last day live in the preferences.
 */
#include "platform/promotions/GongZhongManager.h"

#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr const char* Pre_Time = "GZTime_";
constexpr const char* Pre_Day = "GZDay_";
constexpr int MostShows = 3;

}  // namespace

bool GongZhongManager::CanShow(GZType type) {
    if (!canShowDict.contains(type)) {
        const DateTime lastShown = UserPrefs::GetDateTime(Pre_Day + ToText(type));
        // Stored counts 0 to 2 pass and 3 fails. The result stays cached, so a day change during
        // the run does not reopen a refused place.
        canShowDict[type] =
            UserPrefs::GetInt(Pre_Time + ToText(type)) < MostShows && ServiceTime::IsNewDaySince(lastShown);
    }
    return canShowDict[type];
}

void GongZhongManager::Show(GZType type) {
    if (!CanShow(type)) return;
    WindowManager::OpenWindow(WindowType::DollWin, {type});
    canShowDict[type] = false;
    UserPrefs::SetInt(Pre_Time + ToText(type), UserPrefs::GetInt(Pre_Time + ToText(type)) + 1);
    UserPrefs::SetDateTimeDirect(Pre_Day + ToText(type), ServiceTime::CurTime());
    UserPrefs::SaveDelayed();
}

}  // namespace tuvo
