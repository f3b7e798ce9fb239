#pragma once

#include "album/BookButtonView.h"
#include "framework/Prelude.h"

namespace tuvo {

// The picture-book button on the terrace. The pages ship with the game, so it marks them as there and goes straight
// in; while a download or an update that the hub started runs, it shows how far it got and stops it when pressed.
class PaintButtonController : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void PaintBtnClick();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnRelease() override;

private:
    void StartDownloadEvent(const Value& started);
    void CanUpdateEvent(const Value& data);
    void ForgetTip();

    BookButtonView m_view;
};

}  // namespace tuvo
