/*
 * Ties each control to a Win32 window: controls either get a window of the private control class
 * or wrap a system control, and the NativeControl pointer is stored as a window property in both
 * cases. ControlProc finds that object through the property, lets its Handle answer first, and
 * otherwise paints through a buffer, passes child notifications on, routes keys and focus, and
 * unbinds on WM_NCDESTROY. The top-level window remembers the last focused control in a property
 * of its own, which the form reads when it is activated. TControl's place, size, visibility and
 * enabled state are read from and written to the window itself, with no copy kept.
 */
#include <cmath>
#include <vector>

#include "controls/AccelText.h"
#include "controls/Menus.h"
#include "controls/win32/NativeControl.h"
#include "text/Utf16.h"

namespace pulvik {

// Set on the top-level window to the HWND of the control that last had the focus; the form's
// window procedure reads it to hand the focus back on activation.
const wchar_t kFocusProperty[] = L"PulvikFocus";

namespace {

const wchar_t kNativeProperty[] = L"PulvikNative";
const wchar_t kControlClass[] = L"PulvikControl";
const wchar_t kFormClass[] = L"PulvikForm";

// Null for a window never bound, or one already unbound at WM_NCDESTROY.
NativeControl* NativeOf(HWND hwnd) {
    return static_cast<NativeControl*>(GetPropW(hwnd, kNativeProperty));
}

void Bind(NativeControl& native, HWND hwnd) {
    native.hwnd = hwnd;
    SetPropW(hwnd, kNativeProperty, &native);
}

// Paints through a buffer the size of the control, so that a repaint every
// second does not flicker.
void PaintBuffered(NativeControl& native) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(native.hwnd, &ps);
    RECT client;
    GetClientRect(native.hwnd, &client);
    int width = client.right;
    int height = client.bottom;
    if (width > 0 && height > 0) {
        // Made from the screen DC, not the memory DC: a fresh memory DC holds a one-pixel
        // monochrome bitmap, so a bitmap made from it would be monochrome.
        HDC buffer = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ oldBitmap = SelectObject(buffer, bitmap);
        native.Paint(buffer, client);
        BitBlt(dc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
        // The old bitmap goes back in first, as a bitmap still selected into a DC cannot be
        // deleted.
        SelectObject(buffer, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(buffer);
    }
    // Called even for an empty client area, so that the update region is validated and WM_PAINT
    // does not repeat.
    EndPaint(native.hwnd, &ps);
}

// Opens the context menu of the nearest control, itself or a parent, that
// has one. Where no control has one, nothing opens.
void OpenContextMenu(NativeControl& native, LPARAM position) {
    // A position of -1 means the menu was asked for from the keyboard (Shift+F10 or the menu key),
    // so there is no mouse point.
    if (position == -1) return native.owner->OpenContextMenuFromKeyboard();
    // Screen coordinates are signed 16-bit values; the short cast keeps monitors left of or above
    // the primary one negative, e.g. 0xFFF6 becomes -10.
    POINT at{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    if (TPopupMenu* menu = ContextMenuOf(*native.owner)) menu->Popup(at.x, at.y);
}

}  // namespace

// With Ctrl or Alt down every key is Other, so Ctrl+Tab never moves the focus; Shift turns Tab
// into BackTab and makes Space and Enter Other. A negative GetKeyState means the key is down.
TKey ToKey(WPARAM virtualKey) {
    bool shift = GetKeyState(VK_SHIFT) < 0;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return TKey::Other;
    switch (virtualKey) {
        case VK_TAB:
            return shift ? TKey::BackTab : TKey::Tab;
        case VK_SPACE:
            return shift ? TKey::Other : TKey::Space;
        case VK_RETURN:
            return shift ? TKey::Other : TKey::Enter;
        default:
            return TKey::Other;
    }
}

void NoteFocus(HWND hwnd) {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (root != nullptr) SetPropW(root, kFocusProperty, hwnd);
}

namespace {

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The first message that carries the create parameter, which is the NativeControl passed by
    // CreateControlWindow; any message before it finds no binding and goes to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        Bind(*static_cast<NativeControl*>(create->lpCreateParams), hwnd);
    }
    NativeControl* native = NativeOf(hwnd);
    if (native == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    // A true return from Handle makes its result final and skips the defaults below.
    if (native->Handle(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_PAINT:
            PaintBuffered(*native);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers everything
        case WM_COMMAND:
            // A zero lParam means a menu or accelerator command; otherwise it is the child's
            // window, and HIWORD(wParam) is its notification code, such as CBN_SELCHANGE.
            if (lParam != 0) {
                if (NativeControl* child = NativeOf(reinterpret_cast<HWND>(lParam)))
                    child->Notify(HIWORD(wParam));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(FaceBrush());
        }
        case WM_CONTEXTMENU:
            OpenContextMenu(*native, lParam);
            return 0;
        // A control that Tab stops at takes its keys from the dialog
        // manager of the run loop, and acts on those it knows.
        case WM_GETDLGCODE:
            // Asking for every key keeps IsDialogMessageW in the run loop from moving the focus
            // itself, so Tab, Enter and Space reach KeyPressed; keys it does not take fall through
            // to DefWindowProcW.
            return DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN:
            if (native->owner->KeyPressed(ToKey(wParam))) return 0;
            break;
        case WM_SETFOCUS:
            // The repaint on gaining and on losing the focus makes the focus mark appear and
            // disappear.
            NoteFocus(hwnd);
            Repaint(*native);
            break;
        case WM_KILLFOCUS:
            Repaint(*native);
            break;
        case WM_NCDESTROY:
            // The last message a window gets; with the property gone and hwnd null, the destructor
            // will not destroy the window again and Repaint does nothing.
            RemovePropW(hwnd, kNativeProperty);
            native->hwnd = nullptr;
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    WNDCLASSEXW control = {};
    control.cbSize = sizeof control;
    control.lpfnWndProc = ControlProc;
    control.hInstance = ModuleInstance();
    control.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    control.lpszClassName = kControlClass;
    RegisterClassExW(&control);
    WNDCLASSEXW form = control;
    form.lpszClassName = kFormClass;
    form.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    // A system colour plus one is the convention for a class background brush of that colour.
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassExW(&form);
}

// The place of a window: the outer frame on the screen for a top-level
// window, the place in the parent's client area for a child. A minimized
// window reports the place it will come back to, not the system's parking
// place far off the screen.
RECT WindowBounds(HWND hwnd) {
    RECT r{};
    // For a child the window rectangle is mapped from the screen into the parent's client area;
    // two points convert both corners of the RECT.
    if (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) {
        GetWindowRect(hwnd, &r);
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    if (IsIconic(hwnd)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(hwnd, &placement);
        r = placement.rcNormalPosition;  // in work-area coordinates
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        // The normal position is in work-area coordinates, so the gap between the work area and
        // the monitor is added; with a 40-pixel taskbar at the top, a top of 100 becomes 140 on
        // the screen.
        if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTOPRIMARY), &monitor))
            OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left,
                       monitor.rcWork.top - monitor.rcMonitor.top);
        return r;
    }
    GetWindowRect(hwnd, &r);
    return r;
}

void MoveWindowTo(HWND hwnd, int left, int top) {
    SetWindowPos(hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

NativeControl::~NativeControl() {
    // Only a window still bound to this object is destroyed; after WM_NCDESTROY hwnd is already
    // null. The font is deleted last, when no window uses it.
    if (hwnd != nullptr && IsWindow(hwnd) && NativeOf(hwnd) == this) {
        RemovePropW(hwnd, kNativeProperty);
        DestroyWindow(hwnd);
    }
    if (font != nullptr) DeleteObject(font);
}

// wchar_t is a UTF-16 unit on Windows, so the wide texts copy unit by unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Widen(const std::string& text) {
    const std::u16string units = Utf16FromUtf8(text);
    return std::wstring(units.begin(), units.end());
}

std::string Narrow(const std::wstring& text) {
    return Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

HFONT MakeFont(const TFont& font, int quality) {
    // A negative height is the character height without internal leading,
    // which is just what CreateFont takes a negative height for.
    return CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       static_cast<DWORD>(quality), DEFAULT_PITCH | FF_DONTCARE,
                       Widen(font.name).c_str());
}

// An Rgb colour is packed as 0xRRGGBB, while COLORREF keeps 0x00BBGGRR: 0x336699 becomes RGB(0x33,
// 0x66, 0x99).
COLORREF ToColorRef(const TColor& color) {
    switch (color.role) {
        case TColor::Role::BtnFace:
            return GetSysColor(COLOR_BTNFACE);
        case TColor::Role::WindowText:
            return GetSysColor(COLOR_WINDOWTEXT);
        case TColor::Role::Rgb:
            break;
    }
    return RGB((color.rgb >> 16) & 0xFF, (color.rgb >> 8) & 0xFF, color.rgb & 0xFF);
}

HBRUSH FaceBrush() {
    // A system colour brush is shared and is never deleted.
    return GetSysColorBrush(COLOR_BTNFACE);
}

HINSTANCE ModuleInstance() {
    return GetModuleHandleW(nullptr);
}

const wchar_t* FormClassName() {
    RegisterClasses();
    return kFormClass;
}

HWND ParentWindow(TControl& parent) {
    return NativeAccess::Of(parent).hwnd;
}

HWND CreateControlWindow(NativeControl& native, TControl& parent, DWORD extraStyle) {
    RegisterClasses();
    // The control is handed as the create parameter and bound in ControlProc at WM_NCCREATE;
    // WS_CLIPCHILDREN keeps a parent's paint off its children.
    return CreateWindowExW(0, kControlClass, L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | extraStyle,
                           0, 0, 0, 0, ParentWindow(parent), nullptr, ModuleInstance(), &native);
}

HWND CreateSystemControl(NativeControl& native, TControl& parent, const wchar_t* className,
                         DWORD style) {
    // A system class runs its own window procedure, so binding happens only after creation; its
    // notifications come through the parent's WM_COMMAND, which finds this object by the property.
    HWND hwnd =
        CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0,
                        0, ParentWindow(parent), nullptr, ModuleInstance(), nullptr);
    if (hwnd != nullptr) Bind(native, hwnd);
    return hwnd;
}

void PaintParentBackground(const NativeControl& child, HDC dc) {
    TControl* parent = child.owner ? child.owner->Parent() : nullptr;
    // With no parent window to copy from, the face colour stands in for the background.
    if (parent == nullptr || !parent->Created()) {
        RECT client;
        GetClientRect(child.hwnd, &client);
        FillRect(dc, &client, FaceBrush());
        return;
    }
    NativeControl& below = NativeAccess::Of(*parent);
    RECT place = WindowBounds(child.hwnd);
    POINT oldOrigin;
    // Moves the origin back by the child's place, so the parent's pixel under the child's corner
    // lands at (0, 0): a child at (20, 30) shifts the origin by (-20, -30).
    OffsetViewportOrgEx(dc, -place.left, -place.top, &oldOrigin);
    RECT parentClient;
    GetClientRect(below.hwnd, &parentClient);
    below.Paint(dc, parentClient);
    SetViewportOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
}

void DrawCaption(HDC dc, HFONT font, const std::string& caption, RECT rect, UINT flags) {
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    std::wstring text = Widen(caption);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, flags);
    SelectObject(dc, oldFont);
}

SIZE MeasureCaption(HFONT font, const std::string& caption, int wrapWidth, UINT flags) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, font);
    // An empty caption still takes one line.
    std::wstring text = caption.empty() ? std::wstring(L" ") : Widen(caption);
    RECT r{0, 0, wrapWidth, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags | DT_CALCRECT);
    SelectObject(dc, oldFont);
    ReleaseDC(nullptr, dc);
    return {r.right - r.left, r.bottom - r.top};
}

void SetAccessibleText(const NativeControl& native, const std::string& caption) {
    // The window text is the caption without its access-key marks, as ParseAccelText shows it.
    SetWindowTextW(native.hwnd, Widen(ParseAccelText(caption).shown).c_str());
}

void DrawFocusMark(const NativeControl& native, HDC dc, RECT around) {
    if (!native.owner->FocusMarkShown()) return;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    DrawFocusRect(dc, &around);
}

void Repaint(const NativeControl& native) {
    // FALSE skips the erase, since the buffered paint covers the whole area.
    if (native.hwnd != nullptr) InvalidateRect(native.hwnd, nullptr, FALSE);
}

void ShowCaption(const NativeControl& native, const std::string& caption) {
    SetAccessibleText(native, caption);
    Repaint(native);
}

void DeleteNative(NativeControl* native) {
    delete native;
}

// A form has placed itself, frame and all; a child goes to its place, above
// the controls made before it, so that where captions run into each other
// the later control shows whole.
void TControl::NativePlace(const TBounds& bounds) {
    // A form (no parent) is left where it stands; HWND_TOP puts each child placed later above the
    // earlier ones.
    if (parent_ != nullptr)
        SetWindowPos(native_->hwnd, HWND_TOP, bounds.left, bounds.top, bounds.width, bounds.height,
                     SWP_NOACTIVATE);
}

// The form gives the focus back to the control that had it last; the
// window must be active for a control to take it now.
void TControl::NativeSetFocus(bool byKey) {
    // Noted even when the focus is not taken now, so the form gives it to this control when its
    // window is next activated.
    NoteFocus(native_->hwnd);
    HWND root = GetAncestor(native_->hwnd, GA_ROOT);
    if (byKey || GetActiveWindow() == root) SetFocus(native_->hwnd);
}

bool TControl::NativeFocused() const {
    return GetFocus() == native_->hwnd;
}

void TControl::NativeTakeTabStop() {
    LONG style = GetWindowLongW(native_->hwnd, GWL_STYLE);
    // WS_TABSTOP is what IsDialogMessageW looks for when Tab moves the focus.
    SetWindowLongW(native_->hwnd, GWL_STYLE, style | WS_TABSTOP);
}

TBounds TControl::NativeScreenBounds() const {
    RECT r;
    GetWindowRect(native_->hwnd, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// System controls draw with the font they are handed; our own kinds read it
// from NativeControl.
void TControl::NativeSetFont() {
    HFONT old = native_->font;
    // The new font is made and handed over before the old one is deleted, so the window never
    // holds a deleted font; FALSE skips the system's redraw, which Repaint then asks for.
    native_->font = MakeFont(font_, native_->FontQuality());
    SendMessageW(native_->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native_->font), FALSE);
    if (old != nullptr) DeleteObject(old);
    Repaint(*native_);
}

void TControl::NativeSetBounds(const TBounds& bounds) {
    SetWindowPos(native_->hwnd, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

int TControl::Left() const {
    return WindowBounds(native_->hwnd).left;
}
int TControl::Top() const {
    return WindowBounds(native_->hwnd).top;
}
int TControl::Width() const {
    RECT r = WindowBounds(native_->hwnd);
    return r.right - r.left;
}
int TControl::Height() const {
    RECT r = WindowBounds(native_->hwnd);
    return r.bottom - r.top;
}
void TControl::SetLeft(int left) {
    // SetWindowPos takes both coordinates, so the one not changed is read back from the window.
    MoveWindowTo(native_->hwnd, left, Top());
}
void TControl::SetTop(int top) {
    MoveWindowTo(native_->hwnd, Left(), top);
}
int TControl::ClientWidth() const {
    RECT r;
    GetClientRect(native_->hwnd, &r);
    // A client rectangle always starts at (0, 0), so right and bottom are the width and height.
    return r.right;
}
int TControl::ClientHeight() const {
    RECT r;
    GetClientRect(native_->hwnd, &r);
    return r.bottom;
}
bool TControl::Visible() const {
    // The control's own style bit, so it reads as visible even while its parent is hidden.
    return (GetWindowLongW(native_->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}
void TControl::SetVisible(bool visible) {
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(native_->hwnd, visible ? SW_SHOWNA : SW_HIDE);
}
bool TControl::Enabled() const {
    return IsWindowEnabled(native_->hwnd) != FALSE;
}
void TControl::SetEnabled(bool enabled) {
    EnableWindow(native_->hwnd, enabled ? TRUE : FALSE);
}

}  // namespace pulvik
