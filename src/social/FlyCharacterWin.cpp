#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace tuvo {
namespace {

// A toast that drifts upwards and closes itself. Argument: its text.
class FlyCharacterWin : public WindowBase {
public:
    void Describe(Fields& fields) override {
        WindowBase::Describe(fields);
        fields.Add("lbl", lbl);
    }

    void OnOpen(const Args& args) override {
        WindowBase::OnOpen(args);
        if (args.Count() > 0) lbl->SetText(args[0].As<std::string>());
    }

private:
    // Covered by a full window, it would stop rising and so never close: a hidden toast has nothing left to say. It
    // closes a frame later, out of the window manager's hands, unless it is shown again by then.
    void OnDeactivate() override {
        WindowBase::OnDeactivate();
        if (Closed) return;
        CallLater("Hidden", 0, [this] {
            if (!Object().ActiveInScene()) Close();
        });
    }

    // 0.17 of a screen half-height a second: it is gone after about a second, at any scale of the interface.
    static constexpr float RisePerSecond = 0.17f * 1136 / 2;
    static constexpr float Top = 100;

    void Tick() override {
        if (Object().LocalPosition().y >= Top) return Close();
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(0, RisePerSecond * Clock::DeltaTime(), 0));
    }

    Ref<Label> lbl;
};

REGISTER_BEHAVIOUR(FlyCharacterWin);

}  // namespace
}  // namespace tuvo
