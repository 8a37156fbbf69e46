// The area, region and locality forms and lists.
#include "accounts/windows/masters/places.h"

#include "accounts/masters/masternames.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/places.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace accounts_windows {

// One of the name masters: its table, name field and tag, the form's name
// edit and caption, its series id in the number table, its blank-name
// message and the station field that holds its names (none for localities).
struct NameMaster {
    // The order by name, in which the uniqueness check looks for a typed name and in which a list
    // opened on its own is sorted.
    core::Order order;
    const char* series;
    // A function that returns the control's symbol, not the symbol itself: name_edit() calls it to
    // find the edit.
    rt::NameConstant edit;
    const char* blank;
    // Null means that stations do not hold this master's names; renaming and deleting then skip
    // the stations.
    rt::NameConstant station_field;
};

namespace place_parts {

// The masters' orders by name.
const rt::Value& area_order() {
    // Built on the first call, not at program start, so it does not depend on the order in which
    // static objects of different source files are set up.
    static const rt::Value order = names::AREA::Tag::AR_nm();
    return order;
}
const rt::Value& region_order() {
    static const rt::Value order = names::REGION::Tag::Rg_nm();
    return order;
}

// The fixed texts of a form in bold.
void bold_labels(rt::Object& w, std::initializer_list<rt::Symbol> members) {
    const Value bold = ui::bold_font();
    for (const rt::Symbol& m : members) rt::assign(ui::control(w, m), gui::msg::FONT(), bold);
}

// The options a list takes when opened on its own (not by a lookup edit):
// selectable, Enter returns nothing, no lookup edit, ordered by the tag.
Value list_options(const Value& given, const core::Order& order) {
    // An option array with entries is passed on unchanged. Nil and an empty array both get the
    // defaults, which sort by the master's name order.
    if (given.is_array() && !given.array_value().empty()) return given;
    return Value(rt::Array{Value(true), Value(false), Value(), order.value()});
}

// A list's set-up: its entry form, caption, own server (read-only with the
// list) and columns, then the list base.
Value open_list(ui::TBTABLE& list, rt::Args a, const rt::Symbol& form, const char* caption, const rt::Symbol& table,
                const core::Order& order, std::span<const ui::ColumnDecl> columns) {
    list.TBWINDOWSYM = Value(form);
    rt::assign(Value(&list), gui::msg::CAPTION(), Value(caption));
    Value s(core::create_table(table, {.readonly = list.READONLY}));
    if (ui::TBBROWSER* g = list.grid()) ui::use_columns(Value(g), s, columns);
    // The call names ui::TBTABLE because POSTINIT is virtual: a plain list.POSTINIT would run the
    // derived list's version, which calls open_list again without end. The form's symbol, the
    // caption and the columns are set before it. The first three arguments pass through, and the
    // fourth is filled in when empty.
    return list.ui::TBTABLE::POSTINIT({a[0], a[1], a[2], list_options(a[3], order)});
}

}  // namespace place_parts

}  // namespace accounts_windows

using accounts_windows::NameMaster;
using namespace accounts_windows::place_parts;

namespace AREAWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The control names are what the code finds the controls by, so they must match the Ctl names used
// in the bindings and in master(). Positions are x, y, width and height: the label ends at 6 + 34
// = 40, just before the edit at 44.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_ARNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Area :", {6, 12, 34, 10}},
    {101, "ODCMARNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {44, 10, 80, 12}, kEdit, "Area Name"},
};
constexpr ui::WindowDecl kWindow{"AreaWindow",        {0, 0, 150, 34}, "Area Information",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_accounts::cls::AREA};
// One binding serves the field specs, blanking, reading and writing alike, so a field added here
// takes part in all four.
constexpr ui::FieldBinding kBindings[] = {{&names::AREAWINDOW::Ctl::ODCMARNAME, &names::AREA::Fld::ARNAME}};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::AREA, kBindings};
}  // namespace AREAWINDOW_decl

namespace REGIONWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_RGNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Region :", {6, 12, 38, 10}},
    {101, "ODCMRGNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {48, 10, 80, 12}, kEdit, "Region Name"},
};
constexpr ui::WindowDecl kWindow{"RegionWindow",      {0, 0, 154, 34}, "Region",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_accounts::cls::REGION};
constexpr ui::FieldBinding kBindings[] = {{&names::REGIONWINDOW::Ctl::ODCMRGNAME, &names::REGION::Fld::RGNAME}};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::REGION, kBindings};
}  // namespace REGIONWINDOW_decl

namespace LOCALITYWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// ES_WANTRETURN lets Enter start a new line in the remark instead of pressing the form's default
// button. The remark ends at 54 + 200 = 254 across and 28 + 48 = 76 down, inside the window's 262
// by 84; a larger edit needs a larger window.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_LOCNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Locality :", {6, 12, 44, 10}},
    {101, "ODCMLOCNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {54, 10, 100, 12}, kEdit, "Locality Name"},
    {102, "ODCSC_LOCREMARK", &uic::TBFIXEDTEXT, ControlKind::Text, "Remark :", {6, 30, 44, 10}},
    {103,
     "ODCMLOCREMARK",
     &uic::TBMULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {54, 28, 200, 48},
     gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL | gui::WS_BORDER,
     "Remark"},
};
constexpr ui::WindowDecl kWindow{"LocalityWindow",    {0, 0, 262, 84}, "Locality Information",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_accounts::cls::LOCALITY};
// The remark is shown and stored without leading and trailing blanks.
constexpr ui::FieldBinding kBindings[] = {
    {&names::LOCALITYWINDOW::Ctl::ODCMLOCNAME, &names::LOCALITY::Fld::LOCNAME},
    {&names::LOCALITYWINDOW::Ctl::ODCMLOCREMARK, &names::LOCALITY::Fld::LOCREMARK, ui::kOwnValue}};
// The remark is bound with kOwnValue, so the form handles its value itself in TBINIT, TBREAD and
// TBUPDATE. A change to one of the three usually concerns the others.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::LOCALITY, kBindings};
}  // namespace LOCALITYWINDOW_decl

namespace AREABROWSER_decl {
constexpr ui::ColumnDecl kColumns[] = {{"Area", &names::AREA::Fld::ARNAME, 30}};
}
namespace REGIONBROWSER_decl {
constexpr ui::ColumnDecl kColumns[] = {{"Region", &names::REGION::Fld::RGNAME, 40}};
}
namespace LOCALITYBROWSER_decl {
constexpr ui::ColumnDecl kColumns[] = {{"Locality", &names::LOCALITY::Fld::LOCNAME, 25},
                                       {"Remark", &names::LOCALITY::Fld::LOCREMARK, 60}};
}

// ---- the shared name form ------------------------------------------------------------------

Value NAMEMASTERFORM::name_edit() { return ui::control(*this, master().edit()); }

// The text as it stands in the edit, not trimmed, with nil read as an empty string. Callers change
// it to capitals for the key claims and trim it for the blank check.
std::string NAMEMASTERFORM::name_text() { return rt::string_or_empty(rt::access(name_edit(), gui::msg::VALUE())); }

// The same id under which the names are claimed; the window classes publish it as an access.
std::string NAMEMASTERFORM::GLOBALSR() const { return master().series; }

// The flag is set before the base set-up runs, so that it already holds there.
Value NAMEMASTERFORM::POSTINIT(rt::Args a) {
    // Place masters are kept whatever the lock date.
    LLOCKOVERRIDE = true;
    return ui::TBFORM::POSTINIT(a);
}

Value NAMEMASTERFORM::TBSETFOCUS(rt::Args) {
    rt::send(name_edit(), gui::msg::SETFOCUS());
    return Value(true);
}

// A new record has no name to claim yet; its name is claimed when TBVALID_NAME accepts it. For an
// existing record the name just read is claimed in capitals, and the outcome of the claim is the
// result.
Value NAMEMASTERFORM::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    return Value(keys_.claim(*this, master().series, rt::upper(name_text()), name_edit()));
}

// Gives back the claim on the name now in the edit, in the same capitals in which it was claimed.
// The caller's flag is passed on to the release.
Value NAMEMASTERFORM::TBFORMUNLOAD(rt::Args a) {
    keys_.release(*this, {{master().series, rt::upper(name_text())}}, rt::is_true(a[0]));
    return Value(true);
}

// Receives the typed name and its edit. The name is first checked against the stored ones in the
// master's name order, and is claimed if that check passes, so a duplicate takes no claim.
// Capitals make "North" and "NORTH" the same name.
Value NAMEMASTERFORM::TBVALID_NAME(rt::Args a) {
    const std::string name = rt::upper(rt::string_or_empty(a[0]));
    if (!UNIQUECHECKNEW(Value(name), a[1], server_value(), master().order.value(), Value(true))) return Value(false);
    return Value(keys_.claim(*this, master().series, name, a[1]));
}

// An empty string means the record may be saved; other text is the message to show. A name of
// blanks counts as no name, and the focus goes back to the edit for the user to fill in.
Value NAMEMASTERFORM::TBVALIDATERECORD(rt::Args) {
    if (!rt::alltrim(name_text()).empty()) return Value("");
    rt::send(name_edit(), gui::msg::SETFOCUS());
    return Value(master().blank);
}

// Stations hold the name itself, so a rename must be carried into them. `read` is the name as last
// read: the callers have already written the form's fields to the record, so the old name can no
// longer be taken from there. The stations are changed before the base saves the record.
Value NAMEMASTERFORM::update_name(rt::Args a, const std::string& read) {
    if (master().station_field)
        accounts::masters::rename_in_stations(master().station_field(), read, name_text());
    return ui::TBFORM::TBUPDATE(a);
}

// Looks for the name as read, not the text in the edit, which the user may have changed without
// saving. While a station uses it the result is FALSE and the base TBDEL is not reached.
Value NAMEMASTERFORM::delete_unless_named(rt::Args a, const std::string& read) {
    if (master().station_field && accounts::masters::station_names(master().station_field(), read)) {
        util::ui().info_box(Value(this), "Information", "Entry  Exist in Station Master, Can't Delete");
        rt::send(name_edit(), gui::msg::SETFOCUS());
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

// ---- area ------------------------------------------------------------------------------------

const NameMaster& AREAWINDOW::master() const {
    // Built once and shared by the area forms; the address of the symbol function is stored and
    // called on use.
    static const NameMaster area{area_order(), "ARNM", &names::AREAWINDOW::Ctl::ODCMARNAME, "Blank Area Name",
                                 &names::STATION::Fld::SNARNAME};
    return area;
}

// The label font and the field specs are given between begin and finish, the order that the region
// and locality forms keep too.
Value AREAWINDOW::INIT(rt::Args a) {
    begin(AREAWINDOW_decl::kWindow, a);
    bold_labels(*this, {names::AREAWINDOW::Ctl::ODCSC_ARNAME()});
    ui::give_field_specs(*this, AREAWINDOW_decl::kFields);
    finish(AREAWINDOW_decl::kWindow, a);
    return Value();
}

// EAREA is emptied with the fields, so that a new area is not taken for a rename of the one read
// before it.
Value AREAWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, AREAWINDOW_decl::kFields);
    EAREA = Value(std::string());
    return ui::TBFORM::TBINIT(a);
}

// EAREA is taken from the record and not from the edit, and keeps the stored name while the user
// types a new one.
Value AREAWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, AREAWINDOW_decl::kFields, server_value());
    EAREA = rt::send(server_value(), dbf::msg::FIELDGET(), {Value(names::AREA::Fld::ARNAME())});
    return ui::TBFORM::TBREAD(a);
}

// After a change from North to South the record and the edit hold South and EAREA still holds
// North; update_name needs both names to rename the stations.
Value AREAWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, AREAWINDOW_decl::kFields, server_value());
    return update_name(a, rt::string_or_empty(EAREA));
}

Value AREAWINDOW::TBDEL(rt::Args a) { return delete_unless_named(a, rt::string_or_empty(EAREA)); }

// The validator is registered under TBValid_ and the edit's name without its ODC, so renaming the
// edit means renaming it here too. The class is built on the first call and the same one returned
// after that.
const rt::Class& AREAWINDOW::static_class() {
    using F = AREAWINDOW;
    static const rt::Class& c =
        ui::window_class<F>("AREAWINDOW", ui::TBFORM::static_class(), AREAWINDOW_decl::kWindow)
            .declared()
            .access("GLOBALSR", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSR()); }))
            .method("TBValid_MARNAME", &F::TBVALID_NAME)
            .build();
    return c;
}

// ---- region ----------------------------------------------------------------------------------

const NameMaster& REGIONWINDOW::master() const {
    static const NameMaster region{region_order(), "RGNM", &names::REGIONWINDOW::Ctl::ODCMRGNAME, "Blank Region Name",
                                   &names::STATION::Fld::SNRGNAME};
    return region;
}

Value REGIONWINDOW::INIT(rt::Args a) {
    begin(REGIONWINDOW_decl::kWindow, a);
    bold_labels(*this, {names::REGIONWINDOW::Ctl::ODCSC_RGNAME()});
    ui::give_field_specs(*this, REGIONWINDOW_decl::kFields);
    finish(REGIONWINDOW_decl::kWindow, a);
    return Value();
}

// Works as the area form does, with EREGION as the name last read, and also puts the focus on the
// name edit.
Value REGIONWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, REGIONWINDOW_decl::kFields);
    EREGION = Value(std::string());
    rt::send(name_edit(), gui::msg::SETFOCUS());
    return ui::TBFORM::TBINIT(a);
}

Value REGIONWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, REGIONWINDOW_decl::kFields, server_value());
    EREGION = rt::send(server_value(), dbf::msg::FIELDGET(), {Value(names::REGION::Fld::RGNAME())});
    return ui::TBFORM::TBREAD(a);
}

// The fields are written first and EREGION still holds the old name, which update_name carries
// into the stations as the new one.
Value REGIONWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, REGIONWINDOW_decl::kFields, server_value());
    return update_name(a, rt::string_or_empty(EREGION));
}

Value REGIONWINDOW::TBDEL(rt::Args a) { return delete_unless_named(a, rt::string_or_empty(EREGION)); }

const rt::Class& REGIONWINDOW::static_class() {
    using F = REGIONWINDOW;
    static const rt::Class& c =
        ui::window_class<F>("REGIONWINDOW", ui::TBFORM::static_class(), REGIONWINDOW_decl::kWindow)
            .declared()
            .access("GLOBALSR", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSR()); }))
            .method("TBValid_MRGNAME", &F::TBVALID_NAME)
            .build();
    return c;
}

// ---- locality --------------------------------------------------------------------------------

const NameMaster& LOCALITYWINDOW::master() const {
    // The null station field makes the shared checks pass over the stations, so a locality in this
    // form is saved by the base directly, without update_name.
    static const NameMaster locality{names::LOCALITY::Tag::LOC_NM(), "LOCNM", &names::LOCALITYWINDOW::Ctl::ODCMLOCNAME,
                                     "Blank Locality Name", nullptr};
    return locality;
}

Value LOCALITYWINDOW::INIT(rt::Args a) {
    begin(LOCALITYWINDOW_decl::kWindow, a);
    bold_labels(*this, {names::LOCALITYWINDOW::Ctl::ODCSC_LOCNAME(), names::LOCALITYWINDOW::Ctl::ODCSC_LOCREMARK()});
    ui::give_field_specs(*this, LOCALITYWINDOW_decl::kFields);
    finish(LOCALITYWINDOW_decl::kWindow, a);
    return Value();
}

// blank_fields leaves a kOwnValue control to the form, so the remark is emptied here. Otherwise
// the last locality's remark could stay in a new record.
Value LOCALITYWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, LOCALITYWINDOW_decl::kFields);
    rt::assign(ui::control(*this, ::names::LOCALITYWINDOW::Ctl::ODCMLOCREMARK()), gui::msg::VALUE(),
               Value(std::string()));
    return ui::TBFORM::TBINIT(a);
}

// The remark replaces what read_fields did for the other field: a stored "near the mill" followed
// by blanks is shown without them, so text typed at its end joins on directly.
Value LOCALITYWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    ui::read_fields(*this, LOCALITYWINDOW_decl::kFields, s);
    rt::assign(ui::control(*this, ::names::LOCALITYWINDOW::Ctl::ODCMLOCREMARK()), gui::msg::VALUE(),
               Value(rt::alltrim(rt::string_or_empty(
                   rt::send(s, dbf::msg::FIELDGET(), {Value(names::LOCALITY::Fld::LOCREMARK())})))));
    return ui::TBFORM::TBREAD(a);
}

// The trimmed remark is put into the record after the bound fields and before the base saves it;
// set later, it would miss that save.
Value LOCALITYWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    ui::write_fields(*this, LOCALITYWINDOW_decl::kFields, s);
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::LOCALITY::Fld::LOCREMARK()),
              Value(rt::alltrim(ui::control_value_text(*this, ::names::LOCALITYWINDOW::Ctl::ODCMLOCREMARK())))});
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& LOCALITYWINDOW::static_class() {
    using F = LOCALITYWINDOW;
    static const rt::Class& c =
        ui::window_class<F>("LOCALITYWINDOW", ui::TBFORM::static_class(), LOCALITYWINDOW_decl::kWindow)
            .access("GLOBALSR", std::function<Value(F&)>([](F& f) { return Value(f.GLOBALSR()); }))
            .method("TBValid_MLOCNAME", &F::TBVALID_NAME)
            .build();
    return c;
}

// ---- the lists -------------------------------------------------------------------------------

Value AREABROWSER::POSTINIT(rt::Args a) {
    // The lists differ in their form, caption, table, order and columns; open_list does the rest
    // for the three of them.
    return open_list(*this, a, ::names::accounts_windows_masters::cls::AREAWINDOW(), "Area List",
                     ::names::tables_accounts::cls::AREA(), area_order(), AREABROWSER_decl::kColumns);
}

Value REGIONBROWSER::POSTINIT(rt::Args a) {
    return open_list(*this, a, ::names::accounts_windows_masters::cls::REGIONWINDOW(), "Region List",
                     ::names::tables_accounts::cls::REGION(), region_order(), REGIONBROWSER_decl::kColumns);
}

Value LOCALITYBROWSER::POSTINIT(rt::Args a) {
    // The order is passed as the tag itself, the one that LOCALITYWINDOW's master() uses, so the
    // list sorts by the same order in which names are checked for duplicates.
    return open_list(*this, a, ::names::accounts_windows_masters::cls::LOCALITYWINDOW(), "Locality List",
                     ::names::tables_accounts::cls::LOCALITY(), names::LOCALITY::Tag::LOC_NM(),
                     LOCALITYBROWSER_decl::kColumns);
}

// The parent's static_class() is called while this class is being defined, so TBTABLE is in place
// before the list that derives from it.
const rt::Class& AREABROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<AREABROWSER>("AREABROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

const rt::Class& REGIONBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<REGIONBROWSER>("REGIONBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

const rt::Class& LOCALITYBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LOCALITYBROWSER>("LOCALITYBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}
