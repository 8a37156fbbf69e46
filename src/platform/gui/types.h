// Small value types and forward declarations of the GUI layer. Every header
// of the layer includes this one; it stays free of heavy includes.
//
// Coordinates. The model speaks the platform's convention at its interface:
// an ORIGIN is the bottom-left corner, y grows upwards, sizes are pixels and
// a window's SIZE is its outer size (frame and caption included). Inside, an
// element keeps its rectangle as a toolkit does (top-left corner, y down,
// relative to its parent's client area), so that a control stays anchored to
// the top of its window when the window grows, and converts on access.
#pragma once

#include <cstdint>

namespace rt {
class Value;
class Args;
class Array;
class Object;
class Symbol;
template <class T>
class Ref;
}  // namespace rt

namespace gui {

// A window or control handle of the model: a number unique for the process,
// never reused, 0 for "none".
using Handle = uintptr_t;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle in toolkit convention: left, top, width, height (y down).
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Show states of SHOW. One enum for every kind of window:
//  0 kShowDefault   a window: shown as it is (for a child window of the frame
//                   this is the "dialog-style" show of the platform); a
//                   dialog: shown where it stands
//  1 kShowNormal    restored to its normal size and shown
//  2 kShowMinimized minimised (child windows and frames)
//  3 kShowMaximized a child window or frame: maximised; a dialog (modal or
//                   modeless) and a data dialog: centred on its owner's
//                   canvas, or on the screen when it has no window owner
//  4 kShowInactive  shown without taking the activation
enum ShowState : int {
    kShowDefault = 0,
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3,
    kShowCentered = 3,
    kShowInactive = 4,
};

class Element;
class WINDOW;
class APPWINDOW;
class TOPAPPWINDOW;
class CHILDAPPWINDOW;
class SHELLWINDOW;
class DIALOGWINDOW;
class DATAWINDOW;
class DATADIALOG;
class FormFrame;
class FormSurface;
class CONTROL;
class TEXTCONTROL;
class EDIT;
class SINGLELINEEDIT;
class MULTILINEEDIT;
class BUTTON;
class PUSHBUTTON;
class CHECKBOX;
class RADIOBUTTON;
class RADIOBUTTONGROUP;
class LISTBOX;
class COMBOBOX;
class BBROWSER;
class MENU;
class TOOLBAR;
class EVENT;
class KEYEVENT;
class APP;
class Model;
class Backend;
class Canvas;
struct DialogTemplate;
struct MenuTemplate;

}  // namespace gui
