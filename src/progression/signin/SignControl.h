#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"
#include "net/messages/Account.h"

namespace tuvo {

class WindowBase;
struct SignInTable;

enum class SignItemState { Finished, Next, Coming };

// The daily sign-in: eight rounds of seven rewards, taken in order however many days are missed. A step's id is its
// round * 100 + its day. The server keeps the last step taken; the reward is granted here.
class SignControl : public Singleton<SignControl> {
public:
    static constexpr int ROUND_NUM = 8;
    static constexpr int DAY_PRE_ROUND = 7;
    static constexpr int FIRST_SIGN_ID = 101;
    static constexpr int GuardDogId = 906101;

    static int GetNextSignId(int lastSignId);

    // Takes the server's record, then signs in if today is still open and shows the window if not.
    void Load(const Cmd::SigninInfo& info);
    // The last sign-in asked of the server whose answer never came; kept on the device until one does.
    static constexpr const char* UnansweredKey = "SignControl.Unanswered";
    bool IsLoaded() const { return isLoad; }
    bool IsCanSignToday(DateTime now) const;
    // NextSignId names the step that was taken in this run.
    bool IsStepTaken() const { return m_stepTaken; }
    void TrySign();
    void DealSign(const Cmd::ReturnSignin& reply);

    // With `show`, the window presents today's reward. An answer that finds the player outside the house rooms, in a
    // game or the wardrobe, keeps the window for the way back, when ShowHeldWindow opens it.
    void OpenWindow(bool show);
    void ShowHeldWindow();
    bool IsWindowOpen() const;
    // A confirmed sign-in still waits for its window, and no gift window is in the way.
    bool Judge() const;

    // The days of the current round, from 1. Null for a missing row.
    const SignInTable* GetTable(int day) const;
    SignItemState GetState(int day) const;
    int Today() const { return NextSignId % 10; }
    // What a row pays this player: a VIP gets twice the count.
    static int RewardCount(const SignInTable& row);
    static bool IsClothing(const SignInTable& row);

    // The step to take next; after a sign-in, the one just taken.
    int NextSignId = FIRST_SIGN_ID;

private:
    void Reward() const;
    static std::optional<Cmd::SigninInfo> Unanswered();

    Ref<WindowBase> m_window;
    std::optional<bool> m_heldWindow;
    DateTime mLastTime;
    DateTime m_askedAt;
    bool isLoad = false;
    bool m_stepTaken = false;
    bool m_askedAgain = false;  // the sign-in on its way went before, and its answer was lost
    bool IsShouldOpenWin = false;
};

}  // namespace tuvo
