#pragma once

#include "desktop/native/NativeSheet.h"

namespace tuvo {

// Plays the phone's native layer on a desktop. What it is asked, it answers from the settings "native.<method>"; what
// it is told, it simulates or only logs. No money moves, nothing leaves the machine and nothing is downloaded.
class NativeStandIn : public Behaviour {
public:
    static void Install();

private:
    using Action = void (NativeStandIn::*)(const Args&);

    Value Call(const std::string& className, const std::string& method, const Args& args);
    // A phone tells the game each time its connection comes or goes.
    void Tick() override;

    void Login(const Args&);
    void SendMiniPrograms(const Args&);
    void Pay(const Args& args);
    void RestorePayments(const Args&);
    void ShowAd(const Args& args);
    void HideBanner(const Args& args);
    void Share(const Args& args);
    void Copy(const Args& args);
    void Paste(const Args&);
    void CountFeedback(const Args&);
    void AllowMicrophone(const Args&);
    void OpenMiniProgram(const Args& args);

    // Tells the game's receiver in a later frame, as the phone would.
    void Answer(const std::string& handler, const std::string& text = {});
    Callback Answering(const std::string& handler, const std::string& text = {});
    static void Ask(NativeSheet::Question question);
    static void CancelSheetOnBack();
    // Gone within a second, and in nobody's way.
    void Notify(const std::string& text);

    static inline Ref<SceneObject> s_sheet;
    Ref<SceneObject> m_notice;
    std::map<std::string, Ref<SceneObject>> m_banners;
    std::string m_clipboard;  // where there is no desktop
    bool m_loggingIn = false;
    bool m_hasRestored = false;
    Reachability m_network = Device::Network;
};

}  // namespace tuvo
