// What a window test reads from a control, or does to it, that the controls'
// own API does not offer: each backend answers in its own way
// (ControlProbeQt.cpp, ControlProbeWin32.cpp), so that one test serves both.
#pragma once

#include <string>
#include <vector>

#include "controls/Control.h"
#include "controls/DriveComboBox.h"
#include "controls/Form.h"
#include "controls/Menus.h"

namespace pulvik::probe {

// What a screen reader is told the control shows: a caption without its
// access marks, a gauge's percentage, a drive list's selected item.
std::string AccessibleText(const TControl& control);

// The text in the window's title bar.
std::string WindowTitle(const TForm& form);

// The size of one line of text in a font, as a label that sizes itself
// measures it.
TSize TextSize(const TFont& font, const std::string& text);

// Right-clicks the control, as the user would, and returns the context
// menu that opened (null for none). The menu is closed again, after
// choosing its item number `choose` where that is not -1.
TPopupMenu* RightClick(const TControl& control, int choose = -1);

// The user picks an item in the drive list.
void ChooseItem(TDriveComboBox& list, int index);

// Whether the control's native object lies inside its parent's.
bool InsideParent(const TControl& control);

// Shows the window and makes it the active one, so its controls can have
// the keyboard focus.
void ShowActive(TForm& form);

// Presses a key (Tab, Shift+Tab, Space, Enter) as the user would, in the
// control that has the focus.
void PressKey(TKey key);

// Presses Shift+F10 in the control that has the focus and returns the menu
// that opened (null for none); the menu is closed again.
TPopupMenu* PressMenuKey();

// The captions of the menu's items that show a check mark.
std::vector<std::string> CheckedItems(const TPopupMenu& menu);

// Lets the next tick of every running timer arrive the way the toolkit
// delivers it, as if its interval were up, and handles the waiting
// messages.
void LetTimersTick();

}  // namespace pulvik::probe
