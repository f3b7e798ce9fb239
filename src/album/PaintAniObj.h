#pragma once

#include "album/paint/PaintBook.h"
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
    Ref<SceneObject> LockObj, AdsLock;
    Ref<engine::Picture> Thumb;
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

    // The page's line art over the colours kept for each of its parts, row by row from the bottom.
    static std::vector<PaintCanvas::Rgba> Compose(const PaintAnimAttr& page);

private:
    void ShowLock(bool shown);

    Ref<PaintWindow> m_PaintWin;
    std::shared_ptr<const PaintAnimAttr> m_CurPaintAttr;
    int m_ID = 0;
    bool m_IsLockObj = false;
    int m_Index = 0;
};

}  // namespace tuvo
