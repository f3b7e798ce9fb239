#pragma once

namespace tuvo {

// The picture book. Its lock is stored already, because the unlock is a paid product.
// TODO(album): the window itself.
class PaintWindow {
public:
    static bool Locked();
    static void BuyPaintSuc();
};

}  // namespace tuvo
