/*
 * Leads the player from the introduction to the newcomer's package: the button closes this window,
 * then opens the gift window unless GiftManager says that the package is already bought.
 */
#include "economy/gifts/NewcomerPackageWindow.h"

#include "core/Main.h"
#include "economy/GiftManager.h"
#include "economy/SDKProduct.h"

namespace tuvo {

REGISTER_BEHAVIOUR(NewcomerPackageWindow);

void NewcomerPackageWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Handler("BtnYesOnClick", this, &NewcomerPackageWindow::BtnYesOnClick);
}

void NewcomerPackageWindow::BtnYesOnClick() {
    CloseWithSound();
    GiftManager& gifts = *Main::Instance->GiftManager;
    if (!gifts.IsBought(SDKProduct::GiftNew)) gifts.ShowGiftWindow(SDKProduct::GiftNew, true);
}

}  // namespace tuvo
