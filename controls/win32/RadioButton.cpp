#include "controls/RadioButton.h"

#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

bool IsRadioButton(HWND hwnd) {
    wchar_t className[16];
    if (GetClassNameW(hwnd, className, 16) == 0 || lstrcmpiW(className, L"Button") != 0)
        return false;
    LONG type = GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON;
}

}  // namespace

void TRadioButton::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                          const std::string& caption, const TFont& font) {
    auto* native = new NativeControl(this);
    // A click checks it and clears the other radio buttons of its parent.
    CreateSystemControl(*native, parent, L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP);
    Attach(&parent, name, native, bounds, caption, font);
}

bool TRadioButton::Checked() const {
    return SendMessageW(Native().hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Checking from code clears the siblings as a click does.
void TRadioButton::SetChecked(bool checked) {
    HWND self = Native().hwnd;
    SendMessageW(self, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!checked) return;
    for (HWND sibling = GetWindow(GetParent(self), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != self && IsRadioButton(sibling))
            SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// The button's own text: the system shows the "&" rule itself.
void TRadioButton::CaptionChanged() {
    SetWindowTextW(Native().hwnd, Widen(Caption()).c_str());
}

}  // namespace pulvik
