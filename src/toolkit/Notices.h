#pragma once

// The pop-ups that many screens open, and the answers that every screen gives.

#include <string_view>

#include "toolkit/PopupCtrl.h"

// A picture pop-up in the middle of the screen.
void ShowPopup(int kind, FrameRef message, int type, int item = 0, int amount = 1);
// The same as a PK_NOTICE with one button.
void ShowNotice(FrameRef message, int item = 0, int amount = 1);
// A text pop-up of 500 by 300 with one button, in the middle of the screen.
void ShowTextPopup(int kind, std::string_view title, std::string_view body, int textSize = 24, Rgb color = kBlack);

void ShowReward(int itemCode, int amount);
void ShowStorageFull();
// "Not enough" of the resource item given, ITEM_DIAMOND to ITEM_GEM.
void ShowShortage(int resourceItem);

// For SM_CONTROL: hands a pop-up's button back to the stack. False for any other id.
bool RoutePopupButton(int id);
// For SM_POPUP_ANSWER: retries on PK_NETWORK, closes a PK_NOTICE and quits on PK_FATAL. False for any other kind.
bool AnswerCommonPopup(int kind);
