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
    void Tick() override {
        if (Object().LocalPosition().y >= 100) return Close();
        Object().SetPosition(Object().Position() + Object().Up() * 0.17f * Clock::DeltaTime());
    }

    Ref<Label> lbl;
};

REGISTER_BEHAVIOUR(FlyCharacterWin);

}  // namespace
}  // namespace tuvo
