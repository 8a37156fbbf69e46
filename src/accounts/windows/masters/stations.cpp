// The station form and list.
#include "accounts/windows/masters/stations.h"

#include <functional>

#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/stations.names.h"
#include "core/context.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/seqno.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace STATIONWINDOW_decl {
using gui::ControlKind;
// Shared by the edit rows below: typed text may scroll sideways past the box's width, and the box
// has a thin border.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The member strings must match the symbols in names::STATIONWINDOW::Ctl, since ctl() finds a
// control by that name. The two radio buttons lie inside the rectangle of the octroi box: it runs
// from 110 to 214 across, they run from 114 to 160 and from 162 to 210. Move or widen the three
// rows together.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMSNNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 6, 80, 12}, kEdit, "Station Name"},
    {101, "ODCMSNSTDCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 21, 44, 12}, kEdit, "Snstdcode:"},
    {102, "ODCMSNARNAME", &lkc::EAREASLE, ControlKind::Edit, "", {64, 36, 80, 12}, kEdit, ""},
    {103, "ODCMSNRGNAME", &lkc::EREGIONSLE, ControlKind::Edit, "", {64, 51, 80, 12}, kEdit, ""},
    {104, "ODCMSNSTATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 66, 104, 12}, kEdit, ""},
    {105, "ODCMSNOCTRT", &uic::TBSINGLELINEEDITKEYPRESS, ControlKind::Edit, "", {64, 81, 36, 12}, kEdit, "Snoctrt:"},
    {106,
     "ODCMSNOCTTYPE",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Octroi Type",
     {110, 80, 104, 24},
     gui::WS_GROUP,
     "Octroi Type"},
    {107, "OCCMPERCENT", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Percent", {114, 90, 46, 10}, 0, "Percent"},
    {108, "OCCMRSQTL", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Rs./Qtl.", {162, 90, 48, 10}, 0, "Rs./Qtl."},
    {109, "ODCSC_SNNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Station :", {6, 8, 54, 10}},
    {110, "ODCSC_SNSTDCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "STD Code :", {6, 23, 54, 10}},
    {111, "ODCSC_SNARNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Area :", {6, 38, 54, 10}},
    {112, "ODCSC_SNRGNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Region :", {6, 53, 54, 10}},
    {113, "ODCSC_SNOCTRT", &uic::TBFIXEDTEXT, ControlKind::Text, "Octroi Rate :", {6, 83, 54, 10}},
    {114, "ODCSC_SNRGNAME1", &uic::TBFIXEDTEXT, ControlKind::Text, "State :", {6, 68, 54, 10}},
};
// The octroi box reaches furthest, to 110 + 104 = 214 across and 80 + 24 = 104 down, which leaves
// a margin of 4 units on the right and at the bottom. A row added below it needs a greater height
// here.
constexpr ui::WindowDecl kWindow{"StationWindow",     {0, 0, 218, 108}, "Station Information",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::STATION};
constexpr ui::FieldBinding kBindings[] = {
    {&names::STATIONWINDOW::Ctl::ODCMSNNAME, &names::STATION::Fld::SNNAME},
    {&names::STATIONWINDOW::Ctl::ODCMSNSTDCODE, &names::STATION::Fld::SNSTDCODE},
    {&names::STATIONWINDOW::Ctl::ODCMSNARNAME, &names::STATION::Fld::SNARNAME},
    {&names::STATIONWINDOW::Ctl::ODCMSNRGNAME, &names::STATION::Fld::SNRGNAME},
    {&names::STATIONWINDOW::Ctl::ODCMSNSTATE, &names::STATION::Fld::SNSTATE},
    {&names::STATIONWINDOW::Ctl::ODCMSNOCTRT, &names::STATION::Fld::SNOCTRT},
    // "P" or "R" as the form writes it; "%" and other kinds read as one of them
    {&names::STATIONWINDOW::Ctl::ODCMSNOCTTYPE, &names::STATION::Fld::SNOCTTYPE, ui::kNoSpec | ui::kOwnValue},
};
// The one list behind INIT's field specs, TBINIT's blanking, TBREAD's reading and TBUPDATE's
// writing, so a row added to kBindings takes part in all four. Only the octroi kind gets extra
// handling beside it.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::STATION, kBindings};
}  // namespace STATIONWINDOW_decl

namespace STATIONBROWSER_decl {
constexpr ui::ColumnDecl kColumns[] = {
    {"Station", &names::STATION::Fld::SNNAME, 20},        {"Std.Code", &names::STATION::Fld::SNSTDCODE, 10},
    {"Area", &names::STATION::Fld::SNARNAME, 20},         {"Region", &names::STATION::Fld::SNRGNAME, 20},
    {"Octroi", &names::STATION::Fld::SNOCTRT, 10},        {"State", &names::STATION::Fld::SNSTATE, 20},
    {"OctrRt.Type", &names::STATION::Fld::SNOCTTYPE, 12},
};
}  // namespace STATIONBROWSER_decl

namespace sw = STATIONWINDOW_decl;

Value STATIONWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// The text comes back as the control holds it, with any padding; a caller that tests for blank
// must trim it first. A value that is no string reads as empty.
std::string STATIONWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::VALUE()));
}

// The work on single controls stands between begin() and finish(), because ctl() can only find
// what begin() has set up from kControls.
Value STATIONWINDOW::INIT(rt::Args a) {
    begin(sw::kWindow, a);
    const Value bold = ui::bold_font();
    // Labels, radio buttons and the group box turn bold; the edits are left out and keep their own
    // font.
    for (const ui::ControlDecl& c : sw::kControls)
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::RadioButton ||
            c.kind == gui::ControlKind::GroupBox)
            rt::assign(ctl(rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // Ties each radio button to the letter that the group gives as its value. TBREAD and TBINIT
    // assign these same letters and TBUPDATE stores them, so a new kind needs a change in all of
    // these places.
    rt::send(ctl(names::STATIONWINDOW::Ctl::ODCMSNOCTTYPE()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{ctl(names::STATIONWINDOW::Ctl::OCCMPERCENT()), Value("P")}),
                              Value(rt::Array{ctl(names::STATIONWINDOW::Ctl::OCCMRSQTL()), Value("R")})})});
    ui::give_field_specs(*this, sw::kFields);
    // Seven digit places for the STD code. It follows give_field_specs, so nothing taken from the
    // field's spec can replace it.
    rt::assign(ctl(names::STATIONWINDOW::Ctl::ODCMSNSTDCODE()), names::gui::EDIT::Msg::PICTURE(), Value("9999999"));
    finish(sw::kWindow, a);
    return Value();
}

Value STATIONWINDOW::POSTINIT(rt::Args a) {
    // Stations are kept whatever the lock date.
    LLOCKOVERRIDE = true;
    // The base runs after the override is set, so it already finds the flag true. Its result is
    // kept and returned once the two lookups are ready.
    Value r = ui::TBFORM::POSTINIT(a);
    // The area and region edits are lookups and each gets its own pick list here.
    for (const rt::Symbol& m : {names::STATIONWINDOW::Ctl::ODCMSNARNAME(), names::STATIONWINDOW::Ctl::ODCMSNRGNAME()})
        rt::send(ctl(m), names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    return r;
}

// Switches the kind's group and both radio buttons together: a rate of 2.5 enables them; 0, a
// negative rate or a value that is no number disables them. Which kind is chosen does not change.
// The result is true in every case, so as a validation it never refuses a rate.
bool STATIONWINDOW::VALIDOCT(const Value& rate) {
    const bool on = rate.is_number() && rate.number_value() > 0;
    for (const rt::Symbol& m : {names::STATIONWINDOW::Ctl::ODCMSNOCTTYPE(), names::STATIONWINDOW::Ctl::OCCMPERCENT(),
                                names::STATIONWINDOW::Ctl::OCCMRSQTL()})
        rt::send(ctl(m), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return true;
}

Value STATIONWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, sw::kFields);
    // Has to follow blank_fields, which covers this control too; the default "P" would otherwise
    // be lost.
    rt::assign(ctl(names::STATIONWINDOW::Ctl::ODCMSNOCTTYPE()), gui::msg::VALUE(), Value("P"));
    // A new station starts without a rate, so the kind starts disabled until a rate is typed.
    VALIDOCT(Value(0));
    return ui::TBFORM::TBINIT(a);
}

Value STATIONWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    ui::read_fields(*this, sw::kFields, s);
    // Read from the record itself, not from the control, because the stored letter may be one that
    // no radio button stands for.
    const std::string kind =
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::STATION::Fld::SNOCTTYPE())}));
    // "P" and "%" select Percent; whatever else is stored, "R" or a blank alike, selects Rs./Qtl.
    // A record holding "%" therefore goes back as "P" when it is saved, as TBUPDATE writes the
    // group's letter.
    rt::assign(ctl(names::STATIONWINDOW::Ctl::ODCMSNOCTTYPE()), gui::msg::VALUE(),
               Value(kind == "P" || kind == "%" ? "P" : "R"));
    // The rate also comes from the record. A value that is no number counts as no rate and leaves
    // the kind disabled.
    const Value rate = rt::send(s, dbf::msg::FIELDGET(), {Value(names::STATION::Fld::SNOCTRT())});
    const bool on = rate.is_number() && rate.number_value() != 0;
    for (const rt::Symbol& m : {names::STATIONWINDOW::Ctl::ODCMSNOCTTYPE(), names::STATIONWINDOW::Ctl::OCCMPERCENT(),
                                names::STATIONWINDOW::Ctl::OCCMRSQTL()})
        rt::send(ctl(m), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return ui::TBFORM::TBREAD(a);
}

// Follows the rate as it is entered, so the kind's controls react before the edit is left.
Value STATIONWINDOW::TBVALID_MSNOCTRTKEYPRESS(rt::Args a) { return Value(VALIDOCT(a[0])); }

Value STATIONWINDOW::TBSETFOCUS(rt::Args) {
    // A new station begins at its name. An existing one, whose name TBFORMLOAD claims, begins at
    // the area.
    rt::send(ctl(LAPPENDMODE ? names::STATIONWINDOW::Ctl::ODCMSNNAME() : names::STATIONWINDOW::Ctl::ODCMSNARNAME()),
             gui::msg::SETFOCUS());
    return Value(true);
}

// An existing station claims its own name, and a refused claim makes the load fail. A new one has
// no name yet and claims it in TBVALID_MSNNAME. The key is upper-cased, so "Pune" and "PUNE" are
// one key.
Value STATIONWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    return Value(keys_.claim(*this, GLOBALSR(), rt::upper(text(names::STATIONWINDOW::Ctl::ODCMSNNAME())),
                             ctl(names::STATIONWINDOW::Ctl::ODCMSNNAME())));
}

Value STATIONWINDOW::TBFORMUNLOAD(rt::Args a) {
    // The name must be upper-cased here just as it was for the claim, or the key given back would
    // differ from the key held.
    keys_.release(*this, {{GLOBALSR(), rt::upper(text(names::STATIONWINDOW::Ctl::ODCMSNNAME()))}}, rt::is_true(a[0]));
    return Value(true);
}

// Two checks in order: first against the names in the table, through the Sn_nm tag, then the claim
// on the name. A name found in the table returns false before anything is claimed.
Value STATIONWINDOW::TBVALID_MSNNAME(rt::Args a) {
    const std::string name = rt::upper(rt::string_or_empty(a[0]));
    if (!UNIQUECHECKNEW(Value(name), a[1], server_value(), ::names::STATION::Tag::Sn_nm(), Value(true)))
        return Value(false);
    return Value(keys_.claim(*this, GLOBALSR(), name, a[1]));
}

Value STATIONWINDOW::TBVALIDATERECORD(rt::Args) {
    static const std::pair<rt::Symbol, const char*> rules[] = {
        {names::STATIONWINDOW::Ctl::ODCMSNNAME(), "Blank Station Name"},
        {names::STATIONWINDOW::Ctl::ODCMSNARNAME(), "Blank Area Name"},
        {names::STATIONWINDOW::Ctl::ODCMSNRGNAME(), "Blank Region Name"}};
    // The first blank field in the order of the rules gets the focus and its message is returned;
    // later ones wait for the next try. With the name "PUNE", an area of spaces and no region, the
    // result is "Blank Area Name". An empty result means that the record is accepted.
    for (const auto& [member, message] : rules) {
        if (!rt::alltrim(text(member)).empty()) continue;
        rt::send(ctl(member), gui::msg::SETFOCUS());
        return Value(message);
    }
    return Value("");
}

Value STATIONWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    ui::write_fields(*this, sw::kFields, s);
    const std::string kind =
        rt::string_or_empty(rt::access(ctl(names::STATIONWINDOW::Ctl::ODCMSNOCTTYPE()), gui::msg::VALUE()));
    // Written after write_fields so that this letter is the one that stays: "R" is kept, and any
    // other value, an empty one included, is stored as "P". The base update comes last, when all
    // fields are in the record.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::STATION::Fld::SNOCTTYPE()), Value(kind == "R" ? "R" : "P")});
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& STATIONWINDOW::static_class() {
    using F = STATIONWINDOW;
    // Built once, at the first call, and shared from then on. VALIDOCT is wrapped because it takes
    // a single value, while a method called by name receives an argument list.
    static const rt::Class& c =
        ui::window_class<F>("STATIONWINDOW", ui::TBFORM::static_class(), sw::kWindow)
            .access("GLOBALSR", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSR()); }))
            .declared()
            .method("VALIDOCT",
                    std::function<Value(F&, rt::Args)>([](F& f, rt::Args a) { return Value(f.VALIDOCT(a[0])); }))
            .build();
    return c;
}

Value STATIONBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::accounts_windows_masters::cls::STATIONWINDOW());
    set_list_caption("Station List");
    Value s(core::create_table(names::tables_accounts::cls::STATION(), {.readonly = READONLY}));
    // Without a grid there is nothing to give columns to, and the step is skipped.
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, STATIONBROWSER_decl::kColumns);
    Value options = a[3];
    // Defaults apply only when the caller gives no options or an empty array; a filled array goes
    // through untouched. The default names Sn_nm, the tag that TBVALID_MSNNAME also checks
    // against.
    if (!options.is_array() || options.array_value().empty())
        options = Value(rt::Array{Value(true), Value(false), Value(), ::names::STATION::Tag::Sn_nm()});
    // The first three arguments pass unchanged and only the fourth is replaced, so the base sees
    // the defaults as if the caller had given them.
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options});
}

const rt::Class& STATIONBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<STATIONBROWSER>("STATIONBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}
