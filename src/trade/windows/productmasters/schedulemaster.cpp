/*
 * Lists the rows of SHDMAS by code and adds or edits one through a small form. The list opens the
 * table, names SCH1WIN as its window and leaves the rest to ui::TBTABLE; the form moves values
 * between its two edits and the server's record. held_ links the form's steps: TBFORMLOAD claims a
 * saved row's code in GOGLOBALTABLE, TBVALIDATERECORD claims a typed one, and TBFORMUNLOAD gives
 * back the one held. Validation has to come before TBUPDATE, which writes without checking. With
 * no GOGLOBALTABLE object the form makes no claims.
 */
#include "trade/windows/productmasters/schedulemaster.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/edit.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "trade/windows/productmasters/names.cls.h"
#include "trade/windows/productmasters/schedulemaster.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace SCH1WIN_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// The ODC names must stay equal to the symbols in names::SCH1WIN::Ctl, because ctl() asks for a
// control by that symbol.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMSCCODE",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {62, 10, 50, 12},
     kEdit | gui::ES_UPPERCASE,
     "Code"},
    {101, "ODCMDESC", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {62, 28, 200, 12}, kEdit, "Description"},
    {102, "ODCSC_DESCRIPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Description", {8, 30, 52, 10}, 0, "Description"},
    {103, "ODCSC_CODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Code", {8, 12, 52, 10}, 0, "Code"},
};
constexpr ui::WindowDecl kWindow{"Sch1Win", {0, 0, 272, 48}, "Schedule Master", {"MS Shell Dlg", 8}, kControls};

}  // namespace SCH1WIN_decl

namespace SCH1BROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Sch.Code", &names::SHDMAS::Fld::SHDCODE, 30, 0},
    {"Description", &names::SHDMAS::Fld::SHDDESC, 40, 0},
};

}  // namespace SCH1BROWSER_decl

// ---- SCH1BROWSER --------------------------------------------------------------------------

Value SCH1BROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::trade_windows_productmasters::cls::SCH1WIN());
    set_list_caption("Schedule List");
    Value server(tables::open_table(names::tables_common::cls::SHDMAS(),
                                    {Value(), Value(), Value(READONLY), Value(), names::SHDMAS::Tag::SHD_CD()}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, SCH1BROWSER_decl::kColumns);
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    // The list is grown to four arguments but never cut, so index 2 exists. A call with two
    // arguments gets two nils, and the table opened above becomes the third; a server the caller
    // passed there is kept.
    args.resize(std::max<size_t>(args.size(), 4));
    if (args[2].is_nil()) args[2] = server;
    return ui::TBTABLE::POSTINIT(rt::Args(args));
}

// Listed in the names header under the symbol TBREMOVE, without the underscore; it passes the call
// to the base class unchanged.
Value SCH1BROWSER::TBREMOVE_(rt::Args a) { return ui::TBTABLE::TBREMOVE(a); }

// ---- SCH1WIN ------------------------------------------------------------------------------

Value SCH1WIN::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value SCH1WIN::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void SCH1WIN::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
// The code as the table keeps it: five characters, upper case.
std::string SCH1WIN::code() {
    // Typed "h" gives "H" and four blanks, and an edit without text gives five blanks. The result
    // is therefore never an empty string, which leaves an empty held_ free to mean that nothing is
    // claimed.
    return rt::padr(rt::upper(rt::string_or_empty(get(::names::SCH1WIN::Ctl::ODCMSCCODE()))), 5);
}

Value SCH1WIN::INIT(rt::Args a) {
    // ctl() needs the controls declared in kWindow, so the limits and the label font are set after
    // begin().
    begin(SCH1WIN_decl::kWindow, a);
    // The code is held in five characters: longer text cannot be typed, so
    // the duplicate check and the table see the same code.
    if (auto* e = dynamic_cast<gui::EDIT*>(ctl(::names::SCH1WIN::Ctl::ODCMSCCODE()).object_value())) e->text_limit = 5;
    if (auto* e = dynamic_cast<gui::EDIT*>(ctl(::names::SCH1WIN::Ctl::ODCMDESC()).object_value())) e->text_limit = 80;
    const Value bold = ui::bold_font(8);
    for (const rt::Symbol& n : {::names::SCH1WIN::Ctl::ODCSC_DESCRIPTION(), ::names::SCH1WIN::Ctl::ODCSC_CODE()})
        rt::assign(ctl(n), gui::msg::FONT(), bold);
    finish(SCH1WIN_decl::kWindow, a);
    return Value();
}

Value SCH1WIN::POSTINIT(rt::Args a) { return ui::TBFORM::POSTINIT(a); }

Value SCH1WIN::TBINIT(rt::Args a) {
    put(::names::SCH1WIN::Ctl::ODCMSCCODE(), Value(std::string(5, ' ')));
    put(::names::SCH1WIN::Ctl::ODCMDESC(), Value(std::string(50, ' ')));
    return ui::TBFORM::TBINIT(a);
}

Value SCH1WIN::TBREAD(rt::Args a) {
    Value s = server_value();
    put(::names::SCH1WIN::Ctl::ODCMSCCODE(),
        rt::send(s, dbf::msg::FIELDGET(), {Value(::names::SHDMAS::Fld::SHDCODE())}));
    put(::names::SCH1WIN::Ctl::ODCMDESC(), rt::send(s, dbf::msg::FIELDGET(), {Value(::names::SHDMAS::Fld::SHDDESC())}));
    return ui::TBFORM::TBREAD(a);
}

Value SCH1WIN::TBFORMAT(rt::Args a) {
    // The code can be typed only while adding. TBVALIDATERECORD looks for duplicates in append
    // mode alone, so a saved code that could be edited would be written unchecked, and would
    // differ from the one claimed.
    rt::send(ctl(::names::SCH1WIN::Ctl::ODCMSCCODE()), LAPPENDMODE ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return ui::TBFORM::TBFORMAT(a);
}

Value SCH1WIN::TBSETFOCUS(rt::Args) {
    rt::send(ctl(::names::SCH1WIN::Ctl::ODCMSCCODE()), gui::msg::SETFOCUS());
    return Value(true);
}

Value SCH1WIN::TBFORMLOAD(rt::Args) {
    // A new schedule has no code yet; its claim waits for TBVALIDATERECORD. For a saved one TBREAD
    // must have filled the edit before this runs, because code() reads it from there.
    if (LAPPENDMODE || !GOGLOBALTABLE.is_object()) return Value(true);
    const bool ok = rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                         {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSRE()), Value(code()),
                                          ctl(::names::SCH1WIN::Ctl::ODCMSCCODE())}));
    // Set only after ADDREC agrees, so a refused form has nothing to release later.
    if (ok) held_ = code();
    return Value(ok);
}

Value SCH1WIN::TBFORMUNLOAD(rt::Args a) {
    if (held_.empty() || !GOGLOBALTABLE.is_object()) return Value(true);
    const std::string held = held_;
    // Cleared before the send, so a second unload returns at the first test and one claim is
    // released once.
    held_.clear();
    // The fifth argument is true only if the caller's flag is true and the edit still shows the
    // claimed code: with "K" claimed and "K1" now typed it is false.
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSRE()), Value(held),
                     Value(rt::is_true(a[0]) && held == code()), Value("T")});
}

Value SCH1WIN::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(code()).empty()) {
        rt::send(ctl(::names::SCH1WIN::Ctl::ODCMSCCODE()), gui::msg::SETFOCUS());
        return Value("Empty Schedule ");
    }
    // A saved schedule stops here, since the seek below would find its own row and report it as a
    // duplicate.
    if (!LAPPENDMODE) return Value("");
    bool found = false;
    // The table is opened separately and closed again below, so the seek does not move the server
    // whose record the form edits.
    if (rt::Ref<DBFSERVER> all =
            tables::open_table(names::tables_common::cls::SHDMAS(),
                               {Value(), Value(), Value(true), Value(), names::SHDMAS::Tag::SHD_CD()});
        all && all->used()) {
        found = all->seek(Value(code()), false);
        all->CLOSE();
    }
    if (found) return Value("Duplicate Entry");
    // A code another station is adding but has not saved yet: the number
    // table refuses it with its own message.
    if (GOGLOBALTABLE.is_object() && held_ != code()) {
        // An earlier attempt to save may have claimed another code. With "K" held and "K1" now
        // typed, "K" is given back before "K1" is asked for. An unchanged code skips this block
        // and keeps its claim.
        if (!held_.empty())
            rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                     {Value(MACHINEID), Value(true), Value(GLOBALSRE()), Value(held_), Value(false), Value("T")});
        // Stays empty unless ADDREC agrees, so that after a refusal TBFORMUNLOAD does not release
        // a code this form never got.
        held_.clear();
        if (!rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                  {Value(MACHINEID), Value(true), Value(GLOBALSRE()), Value(code()),
                                   ctl(::names::SCH1WIN::Ctl::ODCMSCCODE())})))
            return Value("Duplicate Entry");
        held_ = code();
    }
    return Value("");
}

Value SCH1WIN::TBUPDATE(rt::Args a) {
    Value s = server_value();
    // Takes code() and not the raw edit text, so the row gets the same form that was checked and
    // claimed: "g 1" is stored as "G 1" and two blanks.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(::names::SHDMAS::Fld::SHDCODE()), Value(code())});
    rt::send(s, dbf::msg::FIELDPUT(), {Value(::names::SHDMAS::Fld::SHDDESC()), get(::names::SCH1WIN::Ctl::ODCMDESC())});
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& SCH1BROWSER::static_class() {
    using B = SCH1BROWSER;
    static const rt::Class& c = rt::ClassDef<B>("SCH1BROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SCH1WIN::static_class() {
    using W = SCH1WIN;
    // The registered name equals the symbol SCH1BROWSER stores in TBWINDOWSYM; the two have to
    // change together.
    static const rt::Class& c = ui::window_class<W>("SCH1WIN", ui::TBFORM::static_class(), SCH1WIN_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
