// Window classes declared as data. A window class states its layout (the
// dialog template: place, caption, font) and its controls in constant
// tables; ui::window_class registers the class with one instance variable
// per control member and enters the layout in the resources, and
// ui::create_controls makes the controls of the declaration when the
// window is built.
//
//   namespace uic = names::ui_controls::cls;  // the framework's control classes
//
//   namespace PARTYWIN_decl {  // one namespace per class: files are compiled in batches
//   using gui::ControlKind;
//   constexpr ui::ControlDecl kControls[] = {
//       // {id, member, class, kind, text, {x, y, width, height}, style, caption, description}
//       {100, "ODCMNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {36, 0, 240, 12}, 0, "Name"},
//       {101, "", nullptr, ControlKind::Text, "Name:", {2, 2, 30, 10}},   // a fixed text: layout only
//       {102, "OCCPBSAVE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Save", {142, 166, 53, 12}, 0, "Save"},
//   };
//   constexpr ui::WindowDecl kWindow{"PartyWin", {10, 9, 279, 186}, "Party", {"MS Shell Dlg", 8}, kControls};
//   }  // namespace PARTYWIN_decl
//
//   const rt::Class& PARTYWIN::static_class() {
//       static const rt::Class& c = ui::window_class<PARTYWIN>("PARTYWIN", ui::TBDATADIALOG::static_class(),
//                                                                PARTYWIN_decl::kWindow)
//                                       .method("PBSAVE", &PARTYWIN::PBSAVE)
//                                       .build();
//       return c;
//   }
//
// A control's name is its member without the three-letter prefix ("ODC"
// for data controls, "OCC" for push buttons): member ODCMNAME is the control
// MNAME, and its hyperlabel carries that name with the caption and
// description of its row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gui/resource.h"
#include "platform/gui/types.h"
#include "platform/runtime/object.h"
#include "ui/controls/names.cls.h"

namespace ui {

// One control of a layout, in resource order (which is the tab order).
struct ControlDecl {
    int id;
    const char* member;   // instance variable holding the control; "" for none
    // The class the window makes for it, by its constant
    // (&names::ui_controls::cls::TBPUSHBUTTON); nullptr: the layout's own control.
    rt::NameConstant cls;
    gui::ControlKind kind;
    const char* text;     // text in the resource
    gui::Rect place;      // dialog units
    uint32_t style = 0;   // styles beyond the kind's own (gui::WS_GROUP, ...)
    const char* caption = nullptr;      // hyperlabel caption; nullptr: no hyperlabel
    const char* description = nullptr;  // hyperlabel description
};

// The rows of each array in turn, for windows whose controls share runs of
// rows with another's, each run kept where the tab order has it:
// constexpr auto kControls = joined_controls(kOwnControls, OTHER_decl::kCommonControls);
template <size_t... N>
constexpr std::array<ControlDecl, (N + ...)> joined_controls(const ControlDecl (&... parts)[N]) {
    std::array<ControlDecl, (N + ...)> rows{};
    size_t k = 0;
    auto put = [&rows, &k](const ControlDecl* from, size_t count) {
        for (size_t i = 0; i < count; ++i) rows[k++] = from[i];
    };
    (put(parts, N), ...);
    return rows;
}

struct FontDecl {
    const char* face = "MS Shell Dlg";
    int points = 8;
};

struct WindowDecl {
    const char* layout;  // the resource name ("VRQFirstWin")
    gui::Rect place;     // position and client size in dialog units
    const char* caption;
    FontDecl font;
    std::span<const ControlDecl> controls;
    // The table class a data window opens for itself when it is created
    // without a server (its constant; nullptr: none).
    rt::NameConstant server = nullptr;
    // The window's style when not the dialog default (gui::WS_CHILD for a
    // page that lies inside its owner); 0: the default.
    uint32_t style = 0;
};

// The dialog template of a declaration.
gui::DialogTemplate layout_of(const WindowDecl& w);

// Makes the controls of the declaration that have a class, with the window
// as owner and the row's resource id, gives each its hyperlabel and puts it
// in its member. Done by the window's INIT after the base has built the
// window on the layout.
void create_controls(rt::Object& window, const WindowDecl& w);

// A control member by name (NIL when the window has none).
rt::Value control(rt::Object& window, rt::Symbol member);

// The text a member control shows (TEXTVALUE), and its value when that is a
// text (VALUE); empty when the window has no such control.
std::string control_text(rt::Object& window, rt::Symbol member);
std::string control_value_text(rt::Object& window, rt::Symbol member);

// Enters the declaration's layout in the resources (done by window_class).
void register_layout(const WindowDecl& w);

// The class definition of a window class, creatable, with an instance
// variable (a named slot) for each control member and its layout in the
// resources; add the class's methods and build().
template <class T>
rt::ClassDef<T> window_class(std::string_view name, const rt::Class& base, const WindowDecl& w) {
    register_layout(w);
    rt::ClassDef<T> def(name, base);
    def.creatable();
    for (const ControlDecl& c : w.controls)
        if (*c.member) def.slot(c.member);
    return def;
}

}  // namespace ui
