// What the Qt backend really draws for a window's controls, measured in the
// fonts the widgets draw with: the room each control gives its text against
// the room the text needs, where each control lies, and how tall a closed
// combo box is beside a line edit in its font. The window layout check of
// the program reads it; this header is free of Qt.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/types.h"

namespace gui {
class Element;
}

namespace qtgui {

struct DrawnControl {
    enum Kind { Label, Check, Radio, Group, Button, Combo, Edit, TabBar, Tab, Other };
    gui::Element* element = nullptr;  // the model's control (a tab bar's: one entry for each tab)
    // The control's name symbol or "#" and its id, taken when it was
    // measured: the window may be gone when the findings are read.
    std::string key;
    Kind kind = Other;
    int depth = 0;         // 0: on the window's client area; 1: on a page of it
    int container = -1;    // the page (an index into DrawnWindow::pages) it lies on, -1: the client area
    std::string text;      // the text it shows (code page 437, mnemonics gone)
    // In its container's client area, y down. A data window's controls sit
    // on its scrolled surface: they are placed in the window's client area
    // where the surface shows them, moved by the scroll.
    gui::Rect rect;
    bool visible = false;  // shown on screen
    // Text controls: the text's room and what it needs in the widget's font
    // (check and radio indicators, button frames and icons, a group frame's
    // title inset taken off the room). A word-wrapped label needs the height
    // of its text wrapped at the label's width.
    int need_width = 0, room_width = 0;
    int need_height = 0, room_height = 0;
    bool wraps = false;
    // Combo boxes: the height of a line edit in the combo's font.
    int edit_height = 0;
    // Tab bars: the height of the row of tabs at the bar's top (the pages
    // lie in the frame under it).
    int strip_height = 0;
    // The face its text is drawn in, whether that is the outline face
    // narrowed to fit, and whether the program gave the control a font of
    // its own (else it draws in its window's).
    std::string family;
    bool narrowed = false;
    bool own_font = false;
    // The em of the face its text is drawn in, in pixels (a strike of the
    // dialog face's bitmap counted by its em, as the outline face narrowed
    // in its place is).
    int pixels = 0;
};

struct DrawnWindow {
    bool ok = false;    // the window has a widget
    bool top = false;   // a top-level window (else a child of the main window's client area)
    gui::Rect frame;    // top-level: its frame on the screen; child: its place in the client area
    gui::Rect area;     // what it must lie inside: the screen or the main window's client area
    // Top-level under a window manager: the frame it drew around the window
    // (title bar, borders, the handle under it) on the screen, once it has
    // said how thick it is (`managed`); the widget's own place until then.
    gui::Rect decorated;
    bool managed = false;
    gui::Size screen;   // the screen's size
    std::string title;  // the caption Qt shows
    // The caption's width in the title font, and its room in a title bar
    // the style draws over the frame's width (icon and buttons beside it);
    // both 0 for a window without a caption bar.
    int title_need = 0, title_room = 0;
    // The face of the window's layout, and whether the program gave the
    // window a font of its own.
    std::string layout_face;
    int layout_points = 0;
    bool own_font = false;
    gui::Size client;              // the client area's size (a data window's: what shows of its surface)
    // How much larger than its layout the window's controls are laid out
    // (a window scaled to the screen with its proportional controls): the
    // larger of its widening and heightening, 1 at least.
    double scale = 1;
    std::vector<gui::Rect> pages;  // the child windows (tab pages) that hold controls, in the client area
    std::vector<DrawnControl> controls;
};

// Measures a shown window and its controls (and those of its pages), a
// data window's those on its surface.
DrawnWindow drawn_window(gui::Element& window);

// Puts an element's widget elsewhere (x and y in its parent widget, y
// down) behind the model's back, so that the check's own test can draw a
// fault the backend no longer makes (a closed combo box at its list's
// height, a tab page over the strip of tabs).
void place_widget_only(gui::Element& e, gui::Rect r);

}  // namespace qtgui
