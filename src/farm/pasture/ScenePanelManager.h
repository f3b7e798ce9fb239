#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class PastureUIItem;

// The pasture's interface: the markers over its slots, and its tip window, which lives as long as the scene.
class ScenePanelManager : public Behaviour {
public:
    static inline Ref<ScenePanelManager> Instance;

    void Describe(Fields& fields) override;

    // Null for a land that is none of the slots.
    Ref<PastureUIItem> GetPastureUIItem(int guid) const;
    void HideOtherPastureUIIteTimeTip(int guid);

private:
    void OnCreate() override;
    void OnRelease() override;

    std::vector<Ref<PastureUIItem>> PastureUIItemList;
    Ref<SceneObject> TipWindowTemplate;
    Ref<SceneObject> m_tipWindow;
};

}  // namespace tuvo
