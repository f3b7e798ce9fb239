#pragma once

#include "ui/WindowBase.h"

namespace tuvo {

// One item of the daily reward: a sprite with the labels "Name" and "Num" below it.
class DayRewardItem : public Behaviour {
public:
    void Change(const std::string& icon, const std::string& name, int num);
};

// Hands over the free reward of the day.
class DayRewardWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

private:
    void OkBtnClick();
};

}  // namespace tuvo
