// Small value types shared by the controls: fonts, colours, bounds and the
// event signatures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pulvik {

// A font by face name and stored height: a negative height is a character
// height in pixels, without internal leading (-11 is 11 pixels).
struct TFont {
    std::string name = "MS Sans Serif";
    int height = -11;
    bool bold = false;
};

// System colours by role, or a plain RGB colour.
struct TColor {
    enum class Role { Rgb, BtnFace, WindowText };
    Role role = Role::Rgb;
    std::uint32_t rgb = 0;  // 0xRRGGBB, for Role::Rgb
};
inline const TColor clBtnFace{TColor::Role::BtnFace, 0};
inline const TColor clWindowText{TColor::Role::WindowText, 0};
inline const TColor clWhite{TColor::Role::Rgb, 0xFFFFFF};
inline const TColor clRed{TColor::Role::Rgb, 0xFF0000};

struct TSize {
    int width = 0;
    int height = 0;
};

struct TBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class TAlign { alNone, alTop, alBottom };
enum class TAlignment { taLeftJustify, taCenter };
enum class TBorderStyle { bsSingle, bsToolWindow };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void()>;
using TCloseEvent = std::function<void(TCloseAction&)>;

}  // namespace pulvik
