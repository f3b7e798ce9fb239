#pragma once

#include "album/paint/PaintAssetManager.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace tuvo {

class PaintWindow;

// A page in the picture book's list: its picture coloured with the player's saved work, and a lock cover while the
// page is not to be had.
class PaintAniObj : public Behaviour {
public:
    // Set by the template: the lock cover, its advertisement badge, the place for the page's model and its name.
    Ref<SceneObject> LockObj, AdsLock, Thumb;
    Ref<engine::Label> NameLabel;

    void Describe(Fields& fields) override;

    void Init(Ref<PaintWindow> win, int id, bool islock, int index);
    void Refresh();
    bool AndroidAdsLock() const;
    bool LockShown() const;
    int Id() const { return m_ID; }
    void Click();
    // What a watched advertisement does for the item, should one ever be offered here: the free lock is gone.
    void AdsDoneDel(const Value& data);
    void SetLockFree() {}
    Ref<SceneObject> Model() const { return m_Ani; }

private:
    void ShowLock(bool shown);
    // Each part of the model copy shows the player's saved colouring under its lines, or its lines alone.
    void PaintParts();

    Ref<PaintWindow> m_PaintWin;
    Ref<SceneObject> m_Ani;
    const PaintAnimAttr* m_CurPaintAttr = nullptr;
    int m_ID = 0;
    bool m_IsLockObj = false;
    int m_Index = 0;
};

}  // namespace tuvo
