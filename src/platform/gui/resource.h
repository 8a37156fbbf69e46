// Resources declared in code: dialog layouts in dialog units, menu layouts
// and descriptions of pictures. Windows are built "on the resource named
// after the class": a window finds its layout here by name, and each control
// created with a resource id takes its place, size, text and style from the
// layout's row of that id.
//
//   gui::resources().add(gui::DialogTemplate("VRQFirstWin", 10, 9, 114, 109)
//       .with_caption("Select Package")
//       .control(100, gui::ControlKind::GroupBox, "Select Package", 11, 3, 89, 78, gui::WS_GROUP)
//       .control(101, gui::ControlKind::RadioButton, "KESTRUNE", 14, 14, 59, 9)
//       .control(104, gui::ControlKind::PushButton, "Select", 13, 85, 40, 12));
//
// Positions are in dialog units with y measured down from the top of the
// client area, as a layout is written; the model converts them to pixels
// once, from the layout font's base units (backend metrics).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/types.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/symbol.h"

namespace gui {

enum class ControlKind {
    GroupBox,
    PushButton,
    DefPushButton,
    CheckBox,     // auto check box
    RadioButton,  // auto radio button
    Text,         // static text
    Icon,         // static icon (text = icon resource)
    Bitmap,       // static picture (text = bitmap resource)
    Edit,         // single-line edit
    MultiLineEdit,
    RichEdit,
    ComboBox,
    ListBox,
    Custom,       // a custom control; its class name in window_class
    TabControl,
    ProgressBar,
    ListView,
    TreeView,
    Hyperlink,
};

// The library class a control kind becomes when a layout is built whole.
const char* default_class_of(ControlKind k);

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Text;
    std::string text;
    Rect du;               // x, y (down from the top), width, height in dialog units
    uint32_t style = 0;    // added to the kind's standard styles
    uint32_t exstyle = 0;
    std::string window_class;  // custom controls
    rt::Symbol name;           // optional name symbol
};

struct DialogTemplate {
    DialogTemplate() = default;
    DialogTemplate(std::string name, int x, int y, int width, int height);

    std::string name;
    Rect du;  // position and client size in dialog units
    std::string caption;
    FontSpec font;  // "MS Shell Dlg" 8 unless given
    // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME unless given.
    uint32_t style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    uint32_t exstyle = 0;
    std::vector<ControlTemplate> controls;

    DialogTemplate& with_caption(std::string c);
    DialogTemplate& with_font(std::string face, int points);
    DialogTemplate& with_style(uint32_t s, uint32_t ex = 0);
    DialogTemplate& control(int id, ControlKind kind, std::string text, int x, int y, int w, int h,
                            uint32_t style = 0, uint32_t exstyle = 0);
    // Names the control added last (the name symbol set when the layout is
    // built whole).
    DialogTemplate& named(std::string_view name_symbol);
    DialogTemplate& custom(int id, std::string window_class, std::string text, int x, int y, int w, int h,
                           uint32_t style = 0);

    const ControlTemplate* find(int id) const;
};

// The standard styles a control kind gets from a layout.
uint32_t standard_style(ControlKind k);

struct MenuItemTemplate {
    int id = 0;
    std::string caption;
    rt::Symbol name;
    std::string description;
    bool separator = false;
    bool popup = false;
    bool disabled = false;
    bool checked = false;
    int accel_key = 0;
    unsigned accel_mods = 0;
    std::vector<MenuItemTemplate> items;
};

// A menu layout: a bar of items and pop-ups, built with a stack:
//   MenuTemplate("Main").popup("&File").item(3212, "&Add", "TBADD").separator().end()
struct MenuTemplate {
    MenuTemplate() = default;
    explicit MenuTemplate(std::string name);

    std::string name;
    std::vector<MenuItemTemplate> items;

    MenuTemplate& popup(std::string caption, std::string_view name = {}, int id = 0);
    MenuTemplate& item(int id, std::string caption, std::string_view name = {}, std::string description = {});
    MenuTemplate& separator();
    MenuTemplate& disabled();  // the item added last starts greyed
    MenuTemplate& checked();   // the item added last starts checked
    // The item added last is chosen by a key (modifiers: 1 Shift, 2 Ctrl, 4 Alt).
    MenuTemplate& key(int vk, unsigned mods = 0);
    MenuTemplate& end();

private:
    std::vector<MenuItemTemplate>& current();
    MenuItemTemplate* last_ = nullptr;
    std::vector<size_t> path_;
};

// A picture resource: only described (the backend draws or generates it).
struct PictureResource {
    ResourceId id;
    bool icon = false;
    Size size;
    int bits_per_pixel = 0;
    std::string description;
};

class ResourceStore {
public:
    void add(DialogTemplate t);
    void add(MenuTemplate t);
    void add(PictureResource p);
    // Names compare without case; null when unknown.
    const DialogTemplate* dialog(std::string_view name) const;
    const MenuTemplate* menu(std::string_view name) const;
    const PictureResource* picture(const ResourceId& id) const;

private:
    // Deques: a window keeps a pointer to its layout for its life.
    std::deque<DialogTemplate> dialogs_;
    std::deque<MenuTemplate> menus_;
    std::deque<PictureResource> pictures_;
};

// The program's resources (one store per process, filled at start-up).
ResourceStore& resources();

// Dialog units to pixels from the font's base units (average character
// width and height), rounded as the platform rounds.
Rect du_to_pixels(const Rect& du, Size base_units);

}  // namespace gui
