#pragma once
// Key codes of the KeyDown event and character codes of KeyPress.
namespace plat::key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Delete = 46, F1 = 112;
// Shift state bits of KeyDown.
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
} // namespace plat::key
