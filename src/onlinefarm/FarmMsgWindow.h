#pragma once

#include "onlinefarm/FarmMessage.h"
#include "ui/WindowBase.h"

namespace engine {
class Grid;
class Label;
class ScrollView;
class Sprite;
class TweenSize;
}  // namespace engine

namespace tuvo {

// One farm message: who came, when, and what they did; a steal lists the fruits taken.
class FarmMsgItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    // Also counts the message's fruits.
    void SetData(std::shared_ptr<FarmMessageEntity> data);
    void UpdateView();
    // Marks the message read; the window writes the store.
    void Read();
    // Whether `Read` marked the message since it was last asked.
    bool TakeMarkedRead();
    void OnVisitBtnClick();
    void OnDeleteBtnClick();
    const std::shared_ptr<FarmMessageEntity>& Message() const { return message; }
    // Seed id and count, in the order the lands came.
    const std::vector<std::pair<int, int>>& Fruits() const { return cropIds; }

private:
    void Tick() override;
    void fillDic();
    void ShowCrops(bool show);
    // The background on show: plain, or a steal with few or many fruits.
    Ref<SceneObject> Background() const;
    void OnCollapsed();

    Ref<SceneObject> View;
    Ref<TweenSize> Tween;
    Ref<Label> Name;
    Ref<Label> Date;
    Ref<Label> Content;
    Ref<Sprite> Avatar;
    Ref<SceneObject> SprNew;
    Ref<SceneObject> Type1;
    Ref<SceneObject> Type2;
    Ref<SceneObject> Type3;
    Ref<SceneObject> TableCrops;
    Ref<SceneObject> CropCell;
    std::shared_ptr<FarmMessageEntity> message;
    std::vector<std::pair<int, int>> cropIds;
    Vec2 mShownSize{0};
    bool m_markedRead = false;
};

// The farm messages, newest first.
class FarmMsgWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;
    void UpdateViews();
    void OnClearAllBtnClick();
    std::vector<Ref<FarmMsgItemView>> Rows() const;
    // The note that no one has come shows while there is no message.
    void ShowEmptyTip();

private:
    void OnCreate() override;

    Ref<SceneObject> MessageTable;
    Ref<engine::ScrollView> ScrollView;
    Ref<SceneObject> mItemTemplate;
    Ref<SceneObject> EmptyTip;
    bool mFirst = true;
};

}  // namespace tuvo
