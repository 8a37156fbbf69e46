/*
 * Runs the small dialog that turns a DOS format file into a new one, and offers the steps of that
 * conversion as methods of their own. The work is done by a DosConversion made anew for each call
 * from the window's MREPLSTRARR and MDATA, so what one step leaves for the next has to be in those
 * two members. The two text helpers, STRTRAN and SEEKTRAN, use neither. The converting methods
 * close the window when they succeed and leave it open when they fail.
 */
#include "formats/windows/formatconvert.h"

#include "formats/exchange/dosconversion.h"
#include "formats/windows/formatconvert.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace FORMATCONVERTWINDOW_decl {

using gui::ControlKind;

// The control names are the link to the code: INIT and CONVERTFILE look controls up by them. The
// two buttons span 56 to 132, which centres them in the width of 188.
constexpr ui::ControlDecl kControls[] = {
    {105,
     "ODCSC_DOSFILE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Format File Name (DOS):",
     {6, 7, 94, 10},
     0,
     "Format File Name (DOS):"},
    {100, "ODCMDOSFILE", &uic::TBFILEOPENDIALOGSLE, ControlKind::Edit, "", {101, 6, 84, 13}, 0, "MDOSFILE"},
    {104,
     "ODCSC_NEWFILE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "New Format File Name :",
     {6, 22, 90, 13},
     0,
     "New Format File Name :"},
    {101, "ODCMNEWFILE", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {101, 23, 84, 12}, 0, "MNEWFILE"},
    {102, "OCCCONVERTFILE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {56, 46, 36, 12}, 0, "ok"},
    {103, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {96, 46, 36, 12}, 0, "cancel"},
};
constexpr ui::WindowDecl kWindow{
    "FormatConvertWindow", {0, 0, 188, 62}, "Format File Conversion", {"MS Shell Dlg", 8}, kControls};

}  // namespace FORMATCONVERTWINDOW_decl

namespace formats_windows {

// The bold font is assigned between begin and finish, once the controls can be looked up. It goes
// to the two captions and the two buttons, while the edits keep the font of the window.
Value FORMATCONVERTWINDOW::INIT(rt::Args a) {
    begin(FORMATCONVERTWINDOW_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& m : {names::formats_windows::FORMATCONVERTWINDOW::Ctl::ODCSC_DOSFILE(),
                                names::formats_windows::FORMATCONVERTWINDOW::Ctl::ODCSC_NEWFILE(),
                                names::formats_windows::FORMATCONVERTWINDOW::Ctl::OCCCONVERTFILE(),
                                names::formats_windows::FORMATCONVERTWINDOW::Ctl::OCCDESTROY()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    finish(FORMATCONVERTWINDOW_decl::kWindow, a);
    return Value();
}

// Does nothing once the window is gone, so several paths may ask for the close without destroying
// it twice.
void FORMATCONVERTWINDOW::close() {
    if (alive()) DESTROY({});
}

// The base handles the key first, and its answer is returned even if the window is then closed.
// Escape closes only with Shift, Ctrl and Alt all up. The reference held in keep stops the object
// from being freed before the method returns.
Value FORMATCONVERTWINDOW::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<FORMATCONVERTWINDOW> keep(this);
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU))
        close();
    return r;
}

bool FORMATCONVERTWINDOW::CONVERTFILE() {
    rt::Ref<FORMATCONVERTWINDOW> keep(this);
    const std::string dos = ui::control_text(*this, names::formats_windows::FORMATCONVERTWINDOW::Ctl::ODCMDOSFILE());
    const std::string fresh = ui::control_text(*this, names::formats_windows::FORMATCONVERTWINDOW::Ctl::ODCMNEWFILE());
    // On failure the window stays open with both names still in place, so the user can change them
    // and try again.
    if (!formats::exchange::DosConversion(MREPLSTRARR, MDATA).into_new_file(dos, fresh, Value(this))) return false;
    close();
    return true;
}

Value FORMATCONVERTWINDOW::GETWINFMTARRAY(rt::Args a) {
    rt::Ref<FORMATCONVERTWINDOW> keep(this);
    // Anything but an array in the second argument counts as an empty list to start from.
    rt::Array lines = a[1].is_array() ? a[1].array_value() : rt::Array();
    if (!formats::exchange::DosConversion(MREPLSTRARR, MDATA).win_lines(a[0], lines)) return Value(false);
    // The lines are put back into the caller's second argument only after success; a failed
    // conversion returns before this.
    rt::store(a, 1, Value(lines));
    close();
    return Value(true);
}

// Answers true in any case, as the outcome of field_pairs_of is not looked at.
bool FORMATCONVERTWINDOW::GETFIELDSARRAYOFSERVER(const Value& table, const Value& old_prefix, const Value& new_prefix) {
    formats::exchange::DosConversion(MREPLSTRARR, MDATA).field_pairs_of(table, old_prefix, new_prefix);
    return true;
}

// Arguments that hold no text are taken as empty strings, and the window itself is not touched.
std::string FORMATCONVERTWINDOW::STRTRAN(const Value& text, const Value& old_text, const Value& new_text,
                                         const Value& in_quotes) {
    return formats::exchange::replace_names(rt::string_or_empty(text), rt::string_or_empty(old_text),
                                            rt::string_or_empty(new_text), rt::is_true(in_quotes));
}

std::string FORMATCONVERTWINDOW::SEEKTRAN(const Value& text) {
    return formats::exchange::convert_seeks(rt::string_or_empty(text));
}

bool FORMATCONVERTWINDOW::GETFIELDSARRAY() {
    return formats::exchange::DosConversion(MREPLSTRARR, MDATA).field_pairs();
}
bool FORMATCONVERTWINDOW::GETFONTARRAY() { return formats::exchange::DosConversion(MREPLSTRARR, MDATA).font_pairs(); }
bool FORMATCONVERTWINDOW::GETBARARRAY() { return formats::exchange::DosConversion(MREPLSTRARR, MDATA).bar_pairs(); }
bool FORMATCONVERTWINDOW::GETCOMMANARRAY() {
    return formats::exchange::DosConversion(MREPLSTRARR, MDATA).command_pairs();
}
bool FORMATCONVERTWINDOW::GETEXTRAARRAY() { return formats::exchange::DosConversion(MREPLSTRARR, MDATA).extra_pairs(); }
// Unlike the other pair builders this one is also given the window.
bool FORMATCONVERTWINDOW::GETOTHERARRAY() {
    return formats::exchange::DosConversion(MREPLSTRARR, MDATA).user_pairs(Value(this));
}

const rt::Class& FORMATCONVERTWINDOW::static_class() {
    using W = FORMATCONVERTWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("FORMATCONVERTWINDOW", ui::TBDATAWINDOW::static_class(), FORMATCONVERTWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace formats_windows
