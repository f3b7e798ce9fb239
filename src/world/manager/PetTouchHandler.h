#pragma once

namespace tuvo {

// Makes a world object with a collider tappable while it is shown.
class PetTouchHandler : public Behaviour {
public:
    using OnClickDelegate = Callback;

    // Listeners run in the order added, each at most once a tap.
    void AddClickListener(const OnClickDelegate& listener);
    void RemoveClickListener(const OnClickDelegate& listener);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void Register();

    Event<> m_clickDelegate;
};

}  // namespace tuvo
