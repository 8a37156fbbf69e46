/*
 * Two dialogs that rename a tax code, and the browse list that their old-code lookup can fall back
 * on. Each dialog opens the tax master after its controls exist, fills its lists, and loads the
 * choices from the row the user names as the old code. Those choices are turned back into a
 * proposed new code, which the change button checks before handing both codes to the trade layer.
 * The controls themselves hold the working state, so every step reads them afresh, and they must
 * not be cleared until the change has run. The window's table field must be open for the seeks and
 * is closed on destroy. The tcw_ helpers are shared by both dialogs.
 */
#include "trade/windows/taxcodewins.h"

#include <string>

#include "accounts/names.var.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "trade/codesuggest.h"
#include "trade/taxcodechange.h"
#include "trade/taxcodes.h"
#include "trade/windows/names.cls.h"
#include "trade/windows/names.control.h"
#include "trade/windows/taxcodewins.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/words.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CHANGETAXCODEWINDOW_decl {

using gui::ControlKind;

// Each row's second entry is the member name by which tcw_fonts and the window's methods find the
// control, so a rename here must be matched in the Ctl symbols. The radio group row comes before
// its two buttons, and INIT later ties the buttons to the letters the group yields.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMOLDTAXTYPE", &lkc::ETAXTYPESLE, ControlKind::Edit, "", {62, 6, 50, 12}, 0, "Old Tax Code"},
    {101,
     "ODCMTXFLAG",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Applicable For",
     {122, 1, 130, 24},
     gui::WS_GROUP,
     "Applicable For"},
    {102, "ODCMTXFLAGS", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Sales", {128, 11, 50, 10}, 0, "Sales"},
    {103, "ODCMTXFLAGP", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Purchase", {184, 11, 60, 10}, 0, "Purchase"},
    {104, "ODCMTXTAXTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {62, 40, 80, 60}, gui::CBS_DROPDOWNLIST, ""},
    {105, "ODCMTXRATEW", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {192, 40, 58, 60}, gui::CBS_DROPDOWNLIST, ""},
    {106, "ODCMINTERSTATE", &uic::TBCHECKBOX, ControlKind::CheckBox, "Inter State", {10, 57, 70, 10}, 0, "Inter State"},
    {107, "ODCMTXFORMTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {62, 72, 80, 60}, gui::CBS_DROPDOWNLIST, ""},
    {108, "ODCMTXRATE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {192, 72, 58, 60}, gui::CBS_DROPDOWNLIST, ""},
    {109, "ODCMNEWTAXTYPE1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 96, 26, 12}, 0, "New Tax Code"},
    {110, "ODCMNEWTAXTYPE2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {90, 96, 20, 12}, 0, "Suffix"},
    {111, "OCCPBCHANGE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "C&HANGE", {74, 122, 50, 14}, 0, "C&HANGE"},
    {112, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&CANCEL", {130, 122, 50, 14}, 0, "&CANCEL"},
    {113, "ODCMNEWTAXTYPE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {120, 96, 32, 12}, 0, "New Tax Type"},
    {114, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "New Tax Code", {4, 28, 252, 88}, 0, "New Tax Code"},
    {115, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Old Tax Code:", {8, 8, 52, 10}, 0, "Old Tax Code:"},
    {116, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Rate ", {148, 42, 42, 10}, 0, "Tax Rate "},
    {117, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Form Type", {10, 74, 50, 10}, 0, "Form Type"},
    {118, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Type", {10, 42, 50, 10}, 0, "Tax Type"},
    {119, "ODCFIXEDTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Rate ", {148, 74, 42, 10}, 0, "Tax Rate "},
};
// The size leaves room for the lowest row: the buttons start at 122 and are 14 high, so they end
// at 136 inside a height of 142. Moving controls down means raising this height too.
constexpr ui::WindowDecl kWindow{
    "ChangeTaxCodeWindow", {0, 0, 260, 142}, "Change Tax Code", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGETAXCODEWINDOW_decl

namespace CCHANGETAXCODEWINDOW_decl {

using gui::ControlKind;

// The numbers do not follow the order of the rows here: 112 stands second and 113 comes before
// 110. A new control needs a number that is free in the whole table, not just one above its
// neighbour. Most member names differ from the first window's, so the two sets of Ctl symbols are
// not interchangeable.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMOLDTAXTYPE", &lkc::ETAXTYPESLE, ControlKind::Edit, "", {62, 14, 50, 12}, 0, "Old Tax Code"},
    {112,
     "ODCMCATEGORY",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Applicable For",
     {122, 4, 130, 24},
     gui::WS_GROUP,
     "Applicable For"},
    {101, "ODCRBSALES", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Sales", {128, 14, 50, 10}, 0, "Sales"},
    {102, "ODCRBPURCHASE", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Purchase", {184, 14, 60, 10}, 0, "Purchase"},
    {103,
     "ODCMTAXTYPESELECTION",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {62, 44, 80, 60},
     gui::CBS_DROPDOWNLIST,
     ""},
    {104,
     "ODCMTAXRATESELECTION",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {192, 44, 58, 60},
     gui::CBS_DROPDOWNLIST,
     ""},
    {105, "ODCMTXCSTFLAG", &uic::TBCHECKBOX, ControlKind::CheckBox, "Inter State", {10, 61, 70, 10}, 0, "Inter State"},
    {106,
     "ODCMFORMTYPESELECTION",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {62, 76, 80, 60},
     gui::CBS_DROPDOWNLIST,
     ""},
    {107,
     "ODCMFORMRATESELECTION",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {192, 76, 58, 60},
     gui::CBS_DROPDOWNLIST,
     ""},
    {108, "ODCMNEWTAXTYPEFIRST", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 100, 26, 12}, 0, "First"},
    {109, "ODCMNEWTAXTYPELAST", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {90, 100, 30, 12}, 0, "Last"},
    {113, "ODCMNEWTAXTYPE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {126, 100, 40, 12}, 0, "New Tax Type"},
    {110, "OCCPBCHANGE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "C&HANGE", {74, 126, 50, 14}, 0, "C&HANGE"},
    {111, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&CANCEL", {130, 126, 50, 14}, 0, "&CANCEL"},
    {114, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Old Tax Code", {4, 2, 112, 30}, 0, "Old Tax Code"},
    {115, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "New Tax Code", {4, 34, 252, 86}, 0, "New Tax Code"},
    {116, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Rate", {148, 46, 42, 10}, 0, "Tax Rate"},
    {117, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Type", {10, 46, 50, 10}, 0, "Tax Type"},
    {118, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Tax Rate", {148, 78, 42, 10}, 0, "Tax Rate"},
    {119, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Form Type", {10, 78, 50, 10}, 0, "Form Type"},
};
// Here the buttons end at 126 + 14 = 140, within the height of 146.
constexpr ui::WindowDecl kWindow{
    "CChangeTaxCodeWindow", {0, 0, 260, 146}, "Change Tax Code", {"MS Shell Dlg", 8}, kControls};

}  // namespace CCHANGETAXCODEWINDOW_decl

namespace taxcodewins_cpp {

// The other helpers reach their controls through this lookup by name, so they depend on the
// controls having been created by begin in INIT.
Value tcw_control(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
// The value is read by message rather than through a typed control, which lets one helper serve
// edits, lists, check boxes and radio groups alike.
Value tcw_value(rt::Object& w, const rt::Symbol& name) { return rt::access(tcw_control(w, name), gui::msg::VALUE()); }
std::string tcw_text(rt::Object& w, const rt::Symbol& name) { return rt::string_or_empty(tcw_value(w, name)); }
// For a list, the value put here is the second entry of a row, not its caption, so the rows should
// be filled in before a value is chosen.
void tcw_put(rt::Object& w, const rt::Symbol& name, const Value& v) {
    rt::assign(tcw_control(w, name), gui::msg::VALUE(), v);
}
// Switching a control on or off sends no new value. A caller that wants a disabled list to hold no
// choice has to clear it as well.
void tcw_enable(rt::Object& w, const rt::Symbol& name, bool on) {
    rt::send(tcw_control(w, name), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
void tcw_focus(rt::Object& w, const rt::Symbol& name) { rt::send(tcw_control(w, name), gui::msg::SETFOCUS()); }
// A list emptied: no entry chosen.
void tcw_clear(rt::Object& w, const rt::Symbol& name) { tcw_put(w, name, Value("")); }
// Rows are pairs of caption and value, such as "VAT" with "V"; the value half is what the
// code-building methods read back.
void tcw_fill(rt::Object& w, const rt::Symbol& name, const rt::Array& rows) {
    rt::send(tcw_control(w, name), gui::msg::FILLUSING(), {Value(rows)});
}
// Builds the nested arrays that tcw_fill expects, one two-element array for each pair, in the
// order given. An empty list yields an empty array.
rt::Array tcw_rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    rt::Array out;
    for (const auto& [caption, value] : rows) out.add(Value(rt::Array{Value(caption), Value(value)}));
    return out;
}
bool tcw_checked(rt::Object& w, const rt::Symbol& name) { return rt::is_true(tcw_value(w, name)); }

// Buttons, the check box, texts and the radio group in bold.
void tcw_fonts(rt::Object& w, const ui::WindowDecl& decl) {
    // One font value is fetched before the loop and shared by all the controls that get it.
    const Value font = ui::bold_font();
    for (const ui::ControlDecl& c : decl.controls) {
        // A declaration without a class accessor cannot be compared below, and calling the empty
        // accessor would fail.
        if (!c.cls) continue;
        const rt::Symbol& cls = c.cls();
        // Lists, plain edits and the old-code lookup keep the font of the window; everything else
        // in the table turns bold. A new kind of entry control has to be added to this test if it
        // is to stay in the normal font.
        if (cls == uic::TBCOMBOBOX() || cls == uic::TBSINGLELINEEDIT() || cls == lkc::ETAXTYPESLE()) continue;
        rt::assign(ui::control(w, rt::Symbol(c.member)), gui::msg::FONT(), font);
    }
}

// The TX_NO order is what lets tcw_seek find a row by its code. The result can be empty, so
// callers test it or go through tables::table_of. Both the window's field and its lookup call this
// separately.
rt::Ref<DBFSERVER> tcw_taxes() {
    return tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
}

// Binds the old-code lookup to the tax master's list (a list of its own
// while the program has none).
void tcw_bind_lookup(gui::WINDOW& w, const Value& edit) {
    // If the tax master cannot be opened, the lookup is left unbound and the window still comes
    // up.
    rt::Ref<DBFSERVER> server = tcw_taxes();
    if (!server) return;
    const Value list_class = rt::access(edit, names::accounts::var::TBTABLESYM());
    // When the edit names a list class that is registered, CREATETABLE gets an empty first
    // argument and just the server. Otherwise a TAXCODELIST is built below and handed over.
    if (list_class.is_symbol() && rt::is_class(list_class.symbol_value())) {
        rt::send(edit, names::reports::msg::CREATETABLE(), {Value(), Value(server)});
        return;
    }
    // The server is the third argument because TAXCODELIST::POSTINIT takes its columns from that
    // position. The fourth is the array which that method passes on to its base class.
    const Value list(rt::create(names::trade_windows::cls::TAXCODELIST(),
                                {Value(&w), Value(), Value(server),
                                 Value(rt::Array{Value(true), Value(true), edit, names::TAXTYPE::Tag::TX_NO()})}));
    rt::send(edit, names::reports::msg::CREATETABLE(), {list, Value(server)});
}

// Looks the code up in the current order and, when it is found, leaves the table on that row;
// GETTAXINFO and the first window's focus handler read the row straight afterwards. The key is
// padded to seven characters, so "SV1" is sought as "SV1" and four spaces. A missing table or a
// blank code gives false without a seek. The trim serves just the blank test, so leading spaces
// stay in the key.
bool tcw_seek(const Value& taxes, const std::string& code) {
    auto* t = tables::table_of(taxes);
    return t && !rt::alltrim(code).empty() && t->seek(Value(rt::padr(code, 7)), false);
}

// The field is taken by reference and emptied after the close, so that later code finds no table
// there instead of a closed one.
void tcw_close(Value& taxes) {
    if (auto* t = tables::table_of(taxes)) t->CLOSE();
    taxes = Value();
}

// An event that does not come from a control gives an empty symbol, which matches none of the
// names the handlers compare with, so such events fall through.
rt::Symbol tcw_name(gui::EVENT* e) {
    if (auto* c = dynamic_cast<gui::CONTROLEVENT*>(e)) return c->NAMESYM();
    return rt::Symbol();
}

// The new code of the second edition's lists and its rates.
std::string tcw_rate_caption(rt::Symbol setting) {
    // A setting that is absent counts as 0. The picture has two decimals, so a rate of 12.5 shows
    // as "12.50%".
    return TRAN(core::setting(GOGLOBALCONST, setting, Value(0)), Value("99.99")) + "%";
}

}  // namespace taxcodewins_cpp

using namespace taxcodewins_cpp;

// ---- CHANGETAXCODEWINDOW -----------------------------------------------------------------

Value CHANGETAXCODEWINDOW::INIT(rt::Args a) {
    using namespace CHANGETAXCODEWINDOW_decl;
    // begin comes first because the fonts, the radio pairs and the field specs below all need
    // existing controls.
    begin(kWindow, a, true);
    tcw_fonts(*this, kWindow);
    // Pairs each radio button with the letter the group reports when it is chosen. The rest of the
    // window then deals with the group's value alone: "S" or "P" goes into the code builder, and
    // CHANGETAXCODE compares it with "S".
    rt::send(tcw_control(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAG()), gui::msg::FILLUSING(),
             {Value(rt::Array{
                 Value(rt::Array{tcw_control(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAGS()), Value("S")}),
                 Value(rt::Array{tcw_control(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAGP()), Value("P")})})});
    struct Spec {
        rt::Symbol name;
        rt::Symbol spec;
    };
    // The specs fit together: three characters for the first part and two for the suffix add up to
    // the five of the joint field. Changing one part means changing the others and the blanks that
    // the reset writes.
    for (const Spec& s : {Spec{::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAG(), names::core::cls::CHARACTER1()},
                          Spec{::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE1(), names::core::cls::CHARACTER3()},
                          Spec{::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE2(), names::core::cls::CHARACTER2()},
                          Spec{::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE(), names::core::cls::CHARACTER5()}})
        rt::assign(tcw_control(*this, s.name), dbf::msg::FIELDSPEC(), DBFSERVER::spec(s.spec));
    // finish closes what begin started, so set up any further control before this call.
    finish(kWindow, a);
    return Value();
}

namespace taxcodewins_cpp {

// The first edition's window in its state before a change.
void tcw_first_edition_reset(rt::Object& w) {
    // Three and two blanks match the field specs set in INIT. Trimmed together they are empty, so
    // PBCHANGE refuses to run until a code has been composed or typed.
    tcw_put(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE1(), Value("   "));
    tcw_put(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE2(), Value("  "));
    tcw_put(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMINTERSTATE(), Value(false));
    tcw_clear(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE());
    tcw_clear(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE());
    // Form type and its rate apply to inter-state codes alone, so they are cleared and switched
    // off to agree with the unticked box above.
    tcw_enable(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), false);
    tcw_enable(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), false);
    // These two lists restart at "V" and "0". The sales or purchase choice is not touched here, so
    // after a change it stays as the user left it.
    tcw_put(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXTAXTYPE(), Value("V"));
    tcw_put(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATEW(), Value("0"));
}

// Derives the first part of the new code from the present choices and writes it over whatever that
// field held. The suffix is left alone, since it belongs to the user. Call this after the controls
// have been set, because they are its only input.
void tcw_first_edition_compose(rt::Object& w) {
    tcw_put(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE1(),
            Value(trade::GETTAXCODE(tcw_value(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAG()),
                                    tcw_checked(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMINTERSTATE()),
                                    tcw_value(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXTAXTYPE()),
                                    tcw_value(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE()),
                                    tcw_value(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE()),
                                    tcw_value(w, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATEW()))));
}

}  // namespace taxcodewins_cpp

Value CHANGETAXCODEWINDOW::POSTINIT(rt::Args a) {
    // The table is opened before the lookup and lists are prepared; if that fails the field holds
    // no usable table and later seeks simply report nothing found.
    TAXTYPE = Value(tcw_taxes());
    tcw_bind_lookup(*this, tcw_control(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE()));
    // Lists are filled before the reset below, which selects "V" and "0" among these rows.
    tcw_fill(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXTAXTYPE(), trade::FILLFORMTYPEARRAY(false));
    tcw_fill(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATEW(), trade::FILLTAXRATEWITHINSTATE());
    tcw_fill(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), trade::FILLFORMTYPEARRAY(true));
    tcw_fill(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), trade::FILLTAXRATE(Value("C")));
    // The reset does not set this group, so the opening choice of sales is made here.
    tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAG(), Value("S"));
    tcw_first_edition_reset(*this);
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value CHANGETAXCODEWINDOW::SHOW(rt::Args a) {
    // Remembered for PBCHANGE: true makes the window close after one change, false clears it for
    // the next. It is set before the base SHOW so that it is ready when the user can press the
    // button.
    LCALLEDFROMMASTER = Value(rt::is_true(a[1]));
    SHOWINCENTER({});
    // Holds the window object alive across the base call, since the window can be destroyed while
    // it is shown.
    rt::Ref<CHANGETAXCODEWINDOW> keep(this);
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

Value CHANGETAXCODEWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    // The base handler may lead to the window being destroyed; this reference keeps the object
    // valid so that alive() can still be asked afterwards.
    rt::Ref<CHANGETAXCODEWINDOW> keep(this);
    Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Once the window is gone its controls must not be touched, so the handler stops here with the
    // base result.
    if (!f || !alive()) return r;
    const rt::Symbol name = f->NAMESYM();
    // This branch runs both when the old-code field gains the focus and when it loses it, as
    // gotfocus is not tested.
    if (name == names::trade_windows::control::MOLDTAXTYPE()) {
        auto* t = tables::table_of(TAXTYPE);
        // An unknown or blank old code changes nothing: the lists and the new code keep their
        // present values.
        if (t && tcw_seek(TAXTYPE, tcw_text(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE()))) {
            // The parts are taken from the row that the seek has just reached, so nothing may move
            // the table between the two calls.
            const trade::CodeParts p = trade::standard_code_of(*t);
            tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAG(), Value(p.letter));
            tcw_fill(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXTAXTYPE(), trade::FILLFORMTYPEARRAY(false));
            tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMINTERSTATE(), Value(p.between_states));
            // An inter-state code is described by its form, and by a rate digit if the form is
            // "C"; its tax type list is simply put back to "V". A code within the state uses the
            // tax type instead, and its form lists are emptied.
            if (p.between_states) {
                tcw_fill(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), trade::FILLFORMTYPEARRAY(true));
                tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), true);
                tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), Value(p.form));
                // Form "C" is the one form that has a rate of its own here. With another form the
                // rate is switched off and cleared, so that no digit from an earlier code reaches
                // the composer.
                if (p.form == "C") {
                    tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), true);
                    tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), Value(p.rate_digit));
                } else {
                    tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), false);
                    tcw_clear(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE());
                }
                tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATEW(), Value(p.slab));
                tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXTAXTYPE(), Value("V"));
            } else {
                // Values are cleared as well as disabled because tcw_first_edition_compose passes
                // both form fields on even when the box is not ticked.
                tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), false);
                tcw_clear(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE());
                tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), false);
                tcw_clear(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE());
                tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXTAXTYPE(), Value(p.type));
                tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATEW(), Value(p.slab));
            }
            // Has to follow all the assignments above, which supply what it reads.
            tcw_first_edition_compose(*this);
        }
    } else if (name == names::trade_windows::control::MNEWTAXTYPE2() && f->gotfocus) {
        // Entering the suffix field refreshes the first part, so choices made in the lists since
        // the last composition are taken up at this point. Text typed by hand into the first part
        // is replaced.
        tcw_first_edition_compose(*this);
    } else if (name == names::trade_windows::control::MTXFORMTYPE()) {
        // Choosing "C" while no rate is set opens the rate list at "0"; a rate already chosen is
        // kept. Any other form, or none, closes the list and drops its value.
        if (rt::trimmed_string(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE())) == "C") {
            if (rt::trimmed_string(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE())).empty()) {
                tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), true);
                tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), Value("0"));
            }
        } else {
            tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), false);
            tcw_clear(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE());
        }
    }
    return r;
}

Value CHANGETAXCODEWINDOW::BUTTONCLICK(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::BUTTONCLICK(e);
    // Other buttons need nothing beyond the base handling.
    if (tcw_name(e) != names::trade_windows::control::MINTERSTATE()) return r;
    if (tcw_checked(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMINTERSTATE())) {
        // Ticking the box does not build the new code; that waits until the suffix field gets the
        // focus.
        tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), true);
        const std::string form =
            rt::trimmed_string(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE()));
        // The rate is open while no form is chosen yet, as well as for "C". Leaving the form list
        // with some other form closes it again in EDITFOCUSCHANGE.
        tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), form.empty() || form == "C");
    } else {
        // The lists are switched off but keep their values, so ticking the box again brings back
        // the earlier choice.
        tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFORMTYPE(), false);
        tcw_enable(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXRATE(), false);
    }
    return r;
}

Value CHANGETAXCODEWINDOW::PBCHANGE(rt::Args) {
    // DESTROY may run further down, and the object must outlive it until this method returns.
    rt::Ref<CHANGETAXCODEWINDOW> keep(this);
    const std::string old_code =
        rt::trimmed_string(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE()));
    const std::string first =
        rt::string_or_empty(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE1()));
    // The parts are joined before trimming, so "SV1" and "A " give "SV1A", the same text that
    // CHANGETAXCODE builds for itself.
    const std::string new_code = rt::alltrim(
        first + rt::string_or_empty(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE2())));
    if (old_code.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Empty Old Tax Type");
        tcw_focus(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE());
        return Value(false);
    }
    // A code that is already in the master would merge two codes into one, so it is refused. A
    // blank code passes this test, because tcw_seek answers false for it, and is caught by the
    // next one.
    if (tcw_seek(TAXTYPE, new_code)) {
        core::ui().error_box(GOMAINWINDOW, "New Tax Code Already Exists");
        return Value(false);
    }
    if (new_code.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Invalid New Tax Type");
        tcw_focus(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE1());
        return Value(false);
    }
    if (!core::ui().yes_no_box(Value(this), caption(), "Do you Really want to Change Tax Type ?")) return Value(false);
    // The length test looks at the first part without the suffix: "V1" brings a second question,
    // "SV1" does not. It is a warning the user may accept, not a refusal.
    if (rt::alltrim(first).size() < 3 &&
        !core::ui().yes_no_box(Value(this), caption(), "Tax Type Length Should be Greater than 2"))
        return Value(false);
    // Reads the codes from the controls again, so it must run before they are emptied below.
    CHANGETAXCODE({});
    // After DESTROY the controls are gone, so this path returns at once and skips the clean-up.
    if (rt::is_true(LCALLEDFROMMASTER)) {
        DESTROY({});
        return Value(true);
    }
    // Opened on its own, the window stays up and is made ready for another code.
    tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE(), Value(""));
    tcw_put(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE(), Value(""));
    tcw_focus(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE());
    tcw_first_edition_reset(*this);
    return Value(true);
}

// Performs the change without checking anything; the tests and questions are all in PBCHANGE, and
// another caller would have to make them first.
Value CHANGETAXCODEWINDOW::CHANGETAXCODE(rt::Args) {
    const std::string old_code =
        rt::string_or_empty(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE()));
    const std::string new_code =
        rt::string_or_empty(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE1())) +
        rt::string_or_empty(tcw_value(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE2()));
    // The last argument tells sales from purchase: true for "S", false for "P" or no choice.
    trade::change_tax_code(rt::rtrim(old_code), rt::alltrim(new_code),
                           tcw_text(*this, ::names::CHANGETAXCODEWINDOW::Ctl::ODCMTXFLAG()) == "S");
    return Value(true);
}

Value CHANGETAXCODEWINDOW::DESTROY(rt::Args a) {
    // The table goes before the base class takes the window down. The field is empty afterwards,
    // so a further call has nothing left to close.
    tcw_close(TAXTYPE);
    return ui::TBDIALOGWINDOW::DESTROY(a);
}

// ---- CCHANGETAXCODEWINDOW ----------------------------------------------------------------

Value CCHANGETAXCODEWINDOW::INIT(rt::Args a) {
    using namespace CCHANGETAXCODEWINDOW_decl;
    // The same order holds as in the first window: create the controls, equip them, then finish.
    begin(kWindow, a, true);
    tcw_fonts(*this, kWindow);
    rt::send(
        tcw_control(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMCATEGORY()), gui::msg::FILLUSING(),
        {Value(rt::Array{
            Value(rt::Array{tcw_control(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCRBSALES()), Value("S")}),
            Value(rt::Array{tcw_control(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCRBPURCHASE()), Value("P")})})});
    struct Spec {
        rt::Symbol name;
        rt::Symbol spec;
    };
    // The first part has three characters and the last part four, together the seven of the joint
    // field. That is also the width to which tcw_seek pads its key.
    for (const Spec& s :
         {Spec{::names::CCHANGETAXCODEWINDOW::Ctl::ODCMCATEGORY(), names::core::cls::CHARACTER1()},
          Spec{::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPEFIRST(), names::core::cls::CHARACTER3()},
          Spec{::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPELAST(), names::core::cls::CHARACTER4()},
          Spec{::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE(), names::core::cls::CHARACTER7()}})
        rt::assign(tcw_control(*this, s.name), dbf::msg::FIELDSPEC(), DBFSERVER::spec(s.spec));
    finish(kWindow, a);
    return Value();
}

Value CCHANGETAXCODEWINDOW::POSTINIT(rt::Args a) {
    TAXMSTTBL = Value(tcw_taxes());
    tcw_bind_lookup(*this, tcw_control(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE()));
    // The letters are the values that CGETTAXTYPE is expected to yield in GETTAXINFO and that
    // GETTAXCODE passes on, so a new tax type needs a row here to be selectable.
    tcw_fill(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXTYPESELECTION(),
             tcw_rows({{"VAT", "V"},
                       {"MRP", "M"},
                       {"Remb. on MRP", "R"},
                       {"Composition", "C"},
                       {"Sales Tax", "S"},
                       {"Transfer", "T"}}));
    // The value of a row is a digit standing for a slab, not a percentage. The captions of "1" to
    // "3" come from the program's settings, so a changed rate alters what the user reads while
    // codes keep the same digit.
    rt::Array rates = tcw_rows({{"0%", "0"}});
    rates.add(Value(rt::Array{Value(tcw_rate_caption(names::GLOBALCONSTCLASS::Msg::TAXRATE4())), Value("1")}));
    rates.add(Value(rt::Array{Value(tcw_rate_caption(names::GLOBALCONSTCLASS::Msg::TAXRATE12())), Value("2")}));
    rates.add(Value(rt::Array{Value(tcw_rate_caption(names::GLOBALCONSTCLASS::Msg::TAXRATE1())), Value("3")}));
    for (const Value& r : tcw_rows({{"OTHER", "4"}, {"Undefined", "5"}})) rates.add(r);
    tcw_fill(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXRATESELECTION(), rates);
    tcw_fill(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION(), trade::FILLFORMTYPEARRAY(true));
    // For the form rate, digit and percentage do coincide: "2" is 2%.
    tcw_fill(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(),
             tcw_rows({{"0%", "0"}, {"1%", "1"}, {"2%", "2"}, {"3%", "3"}, {"4%", "4"}}));
    // The opening choices follow the fills, since they select among those rows. No code is
    // composed here, so the new-code fields start without one until an event calls GETTAXCODE.
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXTYPESELECTION(), Value("V"));
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXRATESELECTION(), Value("1"));
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMCATEGORY(), Value("S"));
    tcw_clear(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION());
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(), Value("0"));
    // The inter-state box has not been ticked at this point, and both lists depend on it.
    tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION(), false);
    tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(), false);
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value CCHANGETAXCODEWINDOW::SHOW(rt::Args a) {
    // PBCHANGE reads this to decide between closing the window and clearing it. A missing second
    // argument counts as false.
    LCALLEDFROMMASTER = Value(rt::is_true(a[1]));
    SHOWINCENTER({});
    rt::Ref<CCHANGETAXCODEWINDOW> keep(this);
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

// Loads the choices from the tax master row of the old code. If the code is blank or not found it
// returns false and leaves all controls as they were. It does not compose the new code, so the
// caller follows it with GETTAXCODE.
Value CCHANGETAXCODEWINDOW::GETTAXINFO(rt::Args) {
    auto* t = tables::table_of(TAXMSTTBL);
    if (!t || !tcw_seek(TAXMSTTBL, tcw_text(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE())))
        return Value(false);
    // Code and rate are fetched once from the row reached by the seek, then used for several
    // controls below.
    const Value seq = t->get(::names::TAXTYPE::Fld::TXSEQNO());
    const double rate = tables::num(t->get(names::TAXTYPE::Fld::TXRSTRATE()));
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMCATEGORY(), t->get(::names::TAXTYPE::Fld::TXFLAG()));
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXTYPESELECTION(), Value(trade::CGETTAXTYPE(seq)));
    const bool between = rt::is_true(t->get(::names::TAXTYPE::Fld::TXCSTFLAG()));
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTXCSTFLAG(), Value(between));
    // In an inter-state row the stored rate belongs to the form, so it selects the form rate and
    // the slab must come from the code itself. Within the state the stored rate selects the slab
    // directly.
    if (between) {
        const std::string form = rt::trimmed_string(t->get(::names::TAXTYPE::Fld::TXFORM()));
        tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION(), Value(form));
        tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION(), true);
        if (form == "C") {
            tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(),
                    Value(trade::CGETTAXRATE(rate, true)));
            tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(), true);
        } else {
            // The old form rate may remain visible in the disabled list; GETTAXCODE ignores it
            // unless the form is "C".
            tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(), false);
        }
        // The slab is the third character of the code: "I24" selects "4".
        tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXRATESELECTION(),
                Value(rt::substr(rt::string_or_empty(seq), 3, 1)));
    } else {
        tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION(), false);
        tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXRATESELECTION(), Value(trade::CGETTAXRATE(rate)));
    }
    return Value(true);
}

// Composes the new code from the current choices, writes the first part and the joint field, and
// returns the joint code. The joint field is what PBCHANGE and CHANGECODE use, so any change to a
// choice has to be followed by this call or they would work with a stale code.
Value CCHANGETAXCODEWINDOW::GETTAXCODE(rt::Args) {
    const std::string category =
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMCATEGORY()));
    const std::string form =
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION()));
    const std::string slab =
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXRATESELECTION()));
    std::string first;
    // Inter-state codes use "I" for sales and "C" for purchases. Their middle part is the form
    // rate digit for form "C" and the form itself otherwise; the tax type is ignored. Sales with
    // form "C", rate "2" and slab "1" pass "I", "2", "1". The same sale within the state with type
    // "V" passes "S", "V", "1".
    if (tcw_checked(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTXCSTFLAG()))
        first = trade::CGETTAXCODE(
            Value(category == "S" ? "I" : "C"),
            Value(form == "C" ? rt::trimmed_string(
                                    tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION()))
                              : form),
            Value(slab));
    else
        first = trade::CGETTAXCODE(
            Value(category), tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXTYPESELECTION()), Value(slab));
    // Trimmed before the last part is added, so that no blanks end up inside the code: "SV1" and
    // "A" give "SV1A".
    first = rt::alltrim(first);
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPEFIRST(), Value(first));
    const std::string code =
        first + rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPELAST()));
    tcw_put(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE(), Value(code));
    // The message appears from the focus, list and button handlers too, since they all call this
    // method. The empty string is still returned and stored.
    if (code.empty()) core::ui().error_box(GOMAINWINDOW, "Insufficient Data to Getnerate New Tax Code");
    return Value(code);
}

Value CCHANGETAXCODEWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<CCHANGETAXCODEWINDOW> keep(this);
    Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    // After the base call the window may no longer exist, and the methods below would reach for
    // its controls.
    if (!alive()) return r;
    const rt::Symbol name = tcw_name(e);
    if (name == names::trade_windows::control::MOLDTAXTYPE()) {
        // The choices have to be loaded before the code is built from them. The result is not
        // tested: for an unknown old code the new one is composed from the choices already on the
        // screen.
        GETTAXINFO({});
        GETTAXCODE({});
    } else if (name == names::trade_windows::control::MTAXRATESELECTION() ||
               name == names::trade_windows::control::MTAXTYPESELECTION() ||
               name == names::trade_windows::control::MNEWTAXTYPELAST() ||
               name == names::trade_windows::control::MFORMTYPESELECTION() ||
               name == names::trade_windows::control::MFORMRATESELECTION()) {
        // Covers both gaining and losing the focus, so a last part typed by the user is joined in
        // when the field is left.
        GETTAXCODE({});
    }
    return r;
}

Value CCHANGETAXCODEWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::LISTBOXSELECT(e);
    const rt::Symbol name = tcw_name(e);
    // Selections in other lists have no part in the code and end here with the base result.
    if (name != names::trade_windows::control::MTAXRATESELECTION() &&
        name != names::trade_windows::control::MTAXTYPESELECTION() &&
        name != names::trade_windows::control::MFORMTYPESELECTION() &&
        name != names::trade_windows::control::MFORMRATESELECTION())
        return r;
    GETTAXCODE({});
    // A new form decides whether the form rate applies, so its list is open for "C" alone.
    if (name == names::trade_windows::control::MFORMTYPESELECTION())
        tcw_enable(
            *this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(),
            rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION())) == "C");
    return r;
}

Value CCHANGETAXCODEWINDOW::BUTTONCLICK(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::BUTTONCLICK(e);
    const rt::Symbol name = tcw_name(e);
    // The click carries the name of the single radio button, not that of the group, so both
    // buttons are tested.
    if (name == names::trade_windows::control::RBSALES() || name == names::trade_windows::control::RBPURCHASE()) {
        GETTAXCODE({});
    } else if (name == names::trade_windows::control::MTXCSTFLAG()) {
        const bool on = tcw_checked(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTXCSTFLAG());
        tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION(), on);
        // Two conditions must hold for the form rate: the box is ticked and the form is "C".
        // Unticking closes both lists but keeps their values for a later tick.
        tcw_enable(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMRATESELECTION(),
                   on && rt::trimmed_string(
                             tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION())) == "C");
        GETTAXCODE({});
    }
    return r;
}

Value CCHANGETAXCODEWINDOW::PBCHANGE(rt::Args) {
    rt::Ref<CCHANGETAXCODEWINDOW> keep(this);
    // Shows the message, moves the focus if a control is given, and yields the false that PBCHANGE
    // returns. An empty symbol leaves the focus where it is.
    auto refuse = [this](const char* text, const rt::Symbol& control) {
        core::ui().error_box(GOMAINWINDOW, text);
        if (control) tcw_focus(*this, control);
        return Value(false);
    };
    const std::string old_code =
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE()));
    const std::string new_code =
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE()));
    const bool between = tcw_checked(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTXCSTFLAG());
    if (old_code.empty()) return refuse("Empty Old Tax Type", ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE());
    // The required fields mirror what GETTAXCODE reads: a form type for inter-state codes, a tax
    // type within the state, and a tax rate for both.
    if (between &&
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION())).empty())
        return refuse("Empty Form Type", ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION());
    if (rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXRATESELECTION())).empty())
        return refuse("Empty Tax Rate", ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXRATESELECTION());
    if (!between &&
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXTYPESELECTION())).empty())
        return refuse("Empty Tax Type", ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTAXTYPESELECTION());
    // An unchanged code is caught here, before the seek, which would otherwise report it as
    // already existing.
    if (new_code.empty() || new_code == old_code)
        return refuse("Invalid New Tax Type", ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE());
    // No single field is to blame for a clash, as the code comes from several choices, so the
    // focus is not moved.
    if (tcw_seek(TAXMSTTBL, new_code)) return refuse("New Tax Code Already Exists", rt::Symbol());
    if (!core::ui().yes_no_box(Value(this), caption(), "Do you Really want to Change Tax Type ?")) return Value(false);
    // Must come before the fields are cleared, as it takes both codes, the flag and the form from
    // the controls.
    CHANGECODE({});
    if (rt::is_true(LCALLEDFROMMASTER)) {
        // Nothing may touch the controls after this call, hence the immediate return.
        DESTROY({});
        return Value(true);
    }
    // Just the code fields are emptied; category, types, rates and the inter-state box keep their
    // settings for the next change.
    for (const rt::Symbol& c :
         {::names::CCHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE(), ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE(),
          ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPEFIRST(),
          ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPELAST()})
        tcw_put(*this, c, Value(""));
    tcw_focus(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE());
    return Value(true);
}

// Does no checking of its own and relies on PBCHANGE having done it. The new code comes from the
// joint field, not from its two parts.
Value CCHANGETAXCODEWINDOW::CHANGECODE(rt::Args) {
    // The tax type first takes the window's flag and form, then every table
    // follows the new code (under the progress window of the change).
    trade::change_tax_code_second(
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMOLDTAXTYPE())),
        rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMNEWTAXTYPE())),
        tcw_checked(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMTXCSTFLAG()),
        Value(rt::trimmed_string(tcw_value(*this, ::names::CCHANGETAXCODEWINDOW::Ctl::ODCMFORMTYPESELECTION()))));
    // The window's own copy of the tax master sees the renamed row.
    if (auto* t = tables::table_of(TAXMSTTBL)) t->go_top();
    return Value(true);
}

Value CCHANGETAXCODEWINDOW::DESTROY(rt::Args a) {
    // The window's table is released while the window still exists, then the base class destroys
    // the rest.
    tcw_close(TAXMSTTBL);
    return ui::TBDIALOGWINDOW::DESTROY(a);
}

// ---- TAXCODELIST --------------------------------------------------------------------------

namespace TAXCODELIST_decl {

// Each column has a caption, the accessor of the field it shows, and a width. The widths are
// separate from the field specs of the dialogs.
constexpr ui::ColumnDecl kColumns[] = {{"Code", &::names::TAXTYPE::Fld::TXSEQNO, 8},
                                       {"Description", &::names::TAXTYPE::Fld::TXDESC, 20},
                                       {"S/P", &::names::TAXTYPE::Fld::TXFLAG, 3}};

}  // namespace TAXCODELIST_decl

Value TAXCODELIST::POSTINIT(rt::Args a) {
    // Columns are set before the base POSTINIT runs. The grid can be missing, in which case the
    // base set-up goes ahead without them. The third argument is the server that tcw_bind_lookup
    // passed in.
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), a[2], TAXCODELIST_decl::kColumns);
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
}

// ---- registration -------------------------------------------------------------------------

const rt::Class& CHANGETAXCODEWINDOW::static_class() {
    using W = CHANGETAXCODEWINDOW;
    // Built on the first call and kept for the life of the program; later calls return the same
    // object. The declaration given here is the same kWindow that INIT uses.
    static const rt::Class& c = ui::window_class<W>("CHANGETAXCODEWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                    CHANGETAXCODEWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CCHANGETAXCODEWINDOW::static_class() {
    using W = CCHANGETAXCODEWINDOW;
    // The base class is the one whose methods the handlers call, so the two must be changed
    // together.
    static const rt::Class& c = ui::window_class<W>("CCHANGETAXCODEWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                    CCHANGETAXCODEWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TAXCODELIST::static_class() {
    // The list has no window declaration and is registered as creatable, because tcw_bind_lookup
    // makes it through its class symbol with rt::create.
    static const rt::Class& c =
        rt::ClassDef<TAXCODELIST>("TAXCODELIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}
