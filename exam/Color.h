#pragma once

#include <QtGlobal>

namespace talvoro {

// A colour as the exam's controls use it: either a fixed RGB value or one of the desktop's
// system colours, resolved by the window that draws it.
struct Color {
    enum class System { None, GrayText, WindowText, HighlightText, Highlight3D };

    System system = System::None;
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    static constexpr Color rgb(quint8 r, quint8 g, quint8 b) { return {System::None, r, g, b}; }
    static constexpr Color fromSystem(System s) { return {s, 0, 0, 0}; }

    friend constexpr bool operator==(const Color& a, const Color& b) {
        return a.system == b.system && a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend constexpr bool operator!=(const Color& a, const Color& b) { return !(a == b); }
};

namespace Colors {
inline constexpr Color black = Color::rgb(0, 0, 0);
inline constexpr Color white = Color::rgb(255, 255, 255);
inline constexpr Color blue = Color::rgb(0, 0, 255);
inline constexpr Color red = Color::rgb(255, 0, 0);
inline constexpr Color green = Color::rgb(0, 128, 0);
inline constexpr Color grayText = Color::fromSystem(Color::System::GrayText);
} // namespace Colors

} // namespace talvoro
