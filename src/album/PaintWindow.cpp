#include "album/PaintWindow.h"

#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

constexpr const char* LockKey = "Paint.lock";

}  // namespace

bool PaintWindow::Locked() { return UserPrefs::GetBool(LockKey, true); }

void PaintWindow::BuyPaintSuc() {
    UserPrefs::SetBool(LockKey, false);
    UserPrefs::Save();
}

}  // namespace tuvo
