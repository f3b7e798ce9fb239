#pragma once

#include <map>
#include <memory>
#include <string>

#include "album/paint/PaintAssetManager.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
class ModelRenderer;
class Texture;
}  // namespace engine

namespace tuvo {

class PaintWindow;

// A page in the picture book's list: its picture coloured with the player's saved work, and a lock cover while the
// page is not to be had.
class PaintAniObj : public Behaviour {
public:
    // The lock cover's pictures: a veil with a padlock, and with "2" the same with a play mark, for a page that a
    // video would open now.
    static constexpr const char* LockTexture = "Textures/toumingceng";

    // Set by the template: the lock cover (a sheet whose material shows the lock's picture), the place for the
    // page's model and its name.
    Ref<SceneObject> LockObj, Thumb;
    Ref<engine::Label> NameLabel;

    // A picture among the built-in ones, read once and kept; null, and not kept, when there is none of that name.
    static std::shared_ptr<engine::Texture> GetTexture(const std::string& path);
    static inline std::map<std::string, std::shared_ptr<engine::Texture>> texturesDic;

    void Describe(Fields& fields) override;

    void Init(Ref<PaintWindow> win, int id, bool islock, int index);
    void Refresh();
    bool AndroidAdsLock() const;
    bool LockShown() const;
    // The picture that the lock cover shows; null when it has none.
    std::shared_ptr<engine::Texture> LockPicture() const;
    int Id() const { return m_ID; }
    void Click();
    // What a watched advertisement does for the item, should one ever be offered here: the free lock is gone.
    void AdsDoneDel(const Value& data);
    void SetLockFree() {}
    Ref<SceneObject> Model() const { return m_Ani; }

private:
    void ShowLock(bool shown);
    Ref<ModelRenderer> LockCover() const;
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
