// Context menus and their items.
#pragma once

#include <string>
#include <vector>

#include "controls/NativePtr.h"
#include "controls/Types.h"

namespace pulvik {

struct NativeMenu;
void DeleteNative(NativeMenu* native);
class TPopupMenu;

class TMenuItem {
  public:
    void Create(const std::string& name, const std::string& caption) {
        name_ = name;
        caption_ = caption;
    }
    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    TNotifyEvent OnClick;
    // Runs OnClick as a choice from the menu would.
    void Click();

    // A radio item shows its check as a round mark, and checking it clears
    // the other radio items of its menu. Set before the menu is made.
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radioItem) { radioItem_ = radioItem; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

  private:
    friend class TPopupMenu;
    std::string name_;
    std::string caption_;
    bool radioItem_ = false;
    bool checked_ = false;
    TPopupMenu* menu_ = nullptr;  // the menu the item is in
};

class TPopupMenu {
  public:
    TPopupMenu();
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;
    ~TPopupMenu();

    void Create(const std::string& name, std::vector<TMenuItem*> items);
    const std::string& Name() const { return name_; }
    const std::vector<TMenuItem*>& Items() const { return items_; }
    // Opens the menu at a screen point without waiting for the choice.
    void Popup(int screenX, int screenY);
    // The menu that is open, or null.
    static TPopupMenu* Open();

  private:
    friend class TMenuItem;
    friend struct NativeAccess;  // each backend's way to the native side
    // Which menu is open: the backend reports the menu's opening and
    // closing, and the item chosen in it.
    void Opened();
    void Closed();
    void Chosen(std::size_t index);
    // Native hooks: make the menu with its items, and show which items are
    // checked.
    void NativeCreate();
    void NativeShowChecks();

    std::string name_;
    std::vector<TMenuItem*> items_;
    NativePtr<NativeMenu> native_;
};

}  // namespace pulvik
