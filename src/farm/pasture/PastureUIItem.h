#pragma once

#include "farm/pasture/PastureTimeTip.h"

namespace tuvo {

class PetTouchHandler;

// The marker that floats over a slot of the pasture. A tap on its bubble is a tap on the slot.
class PastureUIItem : public Behaviour {
public:
    struct Parts {
        bool Add = false;
        bool Lock = false;
        bool Bubble = false;
        // What the bubble holds: the ripe product, or the request to be fed.
        bool Product = false;
        bool Label = false;
        std::string ProductIcon;
    };

    void Describe(Fields& fields) override;

    void Init(int guid);
    void Show(const Parts& parts);
    // The cloud that an unlocked or finished slot comes out of.
    void PlayEffect23005();
    // The materials drop into the building.
    void ProduceEffect(const PastureTable& building);

    // A time tip of its own, which stands in the world.
    void SetPastureUIItemTimeTip(int guid);
    void UpdateTime(const CountDownInfo& time) { TimeTip->UpdateTime(time.RemainTime); }
    void HideTimeTip() { TimeTip->Hide(); }

private:
    void OnCreate() override;

    void OnClick() const;

    Ref<SceneObject> AddSpr;
    Ref<SceneObject> Unlock;
    Ref<SceneObject> StateIcon;
    Ref<Sprite> Icon;
    Ref<SceneObject> FeedLabel;
    Ref<SceneObject> Effect23005;
    std::vector<Ref<Sprite>> ProduceIcon;
    Ref<PastureTimeTip> TimeTip;
    Ref<PetTouchHandler> Touch;
    int m_guid = 0;
};

}  // namespace tuvo
