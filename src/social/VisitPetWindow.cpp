#include "core/GameStateManager.h"
#include "ui/WindowBase.h"

namespace tuvo {
namespace {

// The head-up display of a friend's outdoor world.
// TODO(social): the host's name, the barn and the ways on to other homes. So far there is only the way back.
class VisitPetWindow : public WindowBase {
public:
    void Describe(Fields& fields) override {
        WindowBase::Describe(fields);
        fields.Handler("BackClick",
                       [](const Args&) { GameStateManager::Instance().FireAction(GameAction::BackButton); });
    }
};

REGISTER_BEHAVIOUR(VisitPetWindow);

}  // namespace
}  // namespace tuvo
