/*
 * Turns the shop list's scrolling off on press; release starts the delayed return.
 */
#include "game/board/shop/shop_buy_button_press.h"

#include "game/board/shop/shop.h"

void ShopBuyButtonPress::OnPointerDown(engine::PointerEventData&) {
  if (auto* shop = Shop::Instance()) shop->OnClick_DisableScrollRect();
}

void ShopBuyButtonPress::OnPointerUp(engine::PointerEventData&) {
  if (auto* shop = Shop::Instance()) shop->OnClick_EnableScrollRectWithDelay();
}
