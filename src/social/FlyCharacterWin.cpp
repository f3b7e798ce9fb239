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
