/*
 * Rebuilds the reminders each time the game pauses and hands them to the platform through
 * `SDKManager`. The list is kept until the resume, which cancels the same reminders. `Add` fits
 * one to the current pet and `Place` finds it a free time, so an earlier call keeps its time and a
 * later one gives way.
 */
#include "platform/PushManager.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

constexpr int pushSpan = 120;
constexpr int BoredAfter = 6 * 3600;
// Keeps the cast to int in range, with room left for the spans that `Place` adds.
constexpr double Farthest = 1e9;

}  // namespace

void PushManager::OnAppPause() {
    const MainGameLogic& pet = *Main::Instance->MainGameLogic;
    const TimeSpan ripe = Main::Instance->PetManager->GetSoonRipe();
    pushList.clear();
    Add(pet.CaculateEat(), "我饿了，快来喂我吃的吧！", 3016);
    Add(pet.CaculatePee(), "快点，快点，我要上厕所！", 3022);
    if (pet.IsSleeping()) Add(pet.CaculateWakeUp(), "我醒了，快来跟我一起玩吧！", 3012);
    if (ripe > TimeSpan()) Add(ripe.TotalSeconds(), "乐园的作物成熟了，快去收获吧！", 3010);
    Add(BoredAfter, "好无聊哦，快来跟我玩吧！", 3000);
    Main::Instance->SDKManager->SendNotify(pushList);
}

void PushManager::OnAppResume() { Main::Instance->SDKManager->CancelNotify(pushList); }

// The second pet's sound follows the first's.
void PushManager::Add(double seconds, const std::string& text, int firstPetSound) {
    // For 3016 the first pet gets "s3016" and the second "s3017".
    const bool isFirstPet = Main::Instance->UserManager->GetUserRole() == UserManager::Role::Big;
    Place(pushList, {SDKManager::GameName, text, Format("s{}", firstPetSound + !isFirstPet),
                     static_cast<int>(std::min(seconds, Farthest))});
}

void PushManager::Place(std::vector<PushData>& list, PushData reminder) {
    reminder.Time += pushSpan;
    const auto tooClose = [&](const PushData& other) { return std::abs(other.Time - reminder.Time) < pushSpan; };
    // Each step moves the reminder strictly later, so the search ends: with 120 taken, 180 becomes
    // 240.
    for (auto other = list.end(); (other = std::ranges::find_if(list, tooClose)) != list.end();) {
        reminder.Time = other->Time + pushSpan;
    }
    list.push_back(std::move(reminder));
}

}  // namespace tuvo
