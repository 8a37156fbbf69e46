// The branch data folders' list and form.
#include "exchange/windows/branchdirs.h"

#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "core/context.h"
#include "core/opentable.h"
#include "exchange/windows/branchdirs.names.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/names.upper.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/tablesle.names.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CNFWINDOW_decl {
using gui::ControlKind;
// Base style of the five edits. The company name and the branch use it as it is and can be typed
// in; prefix, location and data folder add WS_DISABLED.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Company name, branch name and location one under another, then the
// prefix and the data folder side by side.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMCOMPANYNAME",
     &names::exchange_windows::upper::ECOMPANYNAMESLE,
     ControlKind::Edit,
     "",
     {70, 6, 206, 12},
     kEdit,
     "Company Name"},
    {101, "ODCMBRANCH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 21, 100, 12}, kEdit, "Branch Name"},
    {102, "ODCTXTDATADIR", &uic::TBFIXEDTEXT, ControlKind::Text, "Company Name", {6, 8, 60, 10}},
    {103,
     "ODCMPREFIX",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 51, 40, 12},
     kEdit | gui::WS_DISABLED,
     "PreFix"},
    {104, "ODCFIXEDTEXT11", &uic::TBFIXEDTEXT, ControlKind::Text, "PreFix :", {6, 53, 60, 10}},
    {105,
     "ODCMLOCATION",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 36, 100, 12},
     kEdit | gui::WS_DISABLED,
     "Location"},
    {106, "ODCTXTLOCATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Location:", {6, 38, 60, 10}},
    {107,
     "ODCMDATADIR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {184, 51, 92, 12},
     kEdit | gui::WS_DISABLED,
     "Data Directory"},
    {108, "ODCTXTDATADIR1", &uic::TBFIXEDTEXT, ControlKind::Text, "Data Directory", {118, 53, 62, 10}},
    {109, "ODCTXTBRANCH", &uic::TBFIXEDTEXT, ControlKind::Text, "Branch Name", {6, 23, 60, 10}},
};
// The client area leaves a small margin round the controls: the widest edits end at 70 + 206 = 184
// + 92 = 276 of 284, and the lowest row ends at 51 + 12 = 63 of 74.
constexpr ui::WindowDecl kWindow{"CnfWindow", {0, 0, 284, 74}, "BranchInformation", {"MS Shell Dlg", 8}, kControls};
// One table serves both ways: TBREAD fills the edits from it and TBUPDATE writes them back, so a
// pair added here is both shown and saved. The company name has no pair; TBREAD works it out from
// PREFIX.
constexpr ui::FieldBinding kBindings[] = {
    {&names::CNFWINDOW::Ctl::ODCMLOCATION, &names::LOCDIR::Fld::LOCATION},
    {&names::CNFWINDOW::Ctl::ODCMPREFIX, &names::LOCDIR::Fld::PREFIX},
    {&names::CNFWINDOW::Ctl::ODCMDATADIR, &names::LOCDIR::Fld::DATADIR},
    {&names::CNFWINDOW::Ctl::ODCMBRANCH, &names::LOCDIR::Fld::BRANCH},
};
constexpr ui::FieldsDecl kFields{&names::tables_exchange::cls::LOCDIR, kBindings};
}  // namespace CNFWINDOW_decl

namespace CNFBROWSER_decl {
// The same four fields that kBindings ties to the form, so what the form saves can be seen in the
// list.
constexpr ui::ColumnDecl kColumns[] = {
    {"Prefix", &names::LOCDIR::Fld::PREFIX, 10},
    {"Location Name", &names::LOCDIR::Fld::LOCATION, 20},
    {"Branch Name", &names::LOCDIR::Fld::BRANCH, 20},
    {"Data Directory", &names::LOCDIR::Fld::DATADIR, 30},
};
}  // namespace CNFBROWSER_decl

namespace cw = CNFWINDOW_decl;

namespace exchange_windows {

// Opens the company table for itself, seeks the code and closes the table again, so a caller needs
// no open table. Code "00003" of BETA AGENCIES gives those 13 characters and 37 blanks. The result
// is padded, so a caller that tests for "no name" has to trim it first.
std::string GETCOMPANYNAME(const Value& code) {
    const std::string c = rt::string_or_empty(code);
    // A code of blanks counts as empty too, and the table is not opened for it. The 40 blanks
    // match what TBINIT puts into the company edit of a new row.
    if (rt::alltrim(c).empty()) return std::string(40, ' ');
    Value companies(core::create_table(names::admin::cls::COMPANY(), {.shared = true, .readonly = true}));
    // Set to blanks first, so that a table that did not open and a code that is not found give the
    // same 50 blanks.
    std::string name(50, ' ');
    if (!companies.is_object()) return name;
    // The order has to be chosen before the seek, since a seek looks the key up in the current
    // order. The seek gets the code as it was passed in; the trimmed copy above serves only the
    // test for an empty one.
    rt::send(companies, dbf::msg::SETORDER(), {names::COMPANY::Tag::CO_SR()});
    if (rt::is_true(rt::send(companies, dbf::msg::SEEK(), {code})))
        name = rt::padr(
            rt::string_or_empty(rt::send(companies, dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CONAME())})),
            50);
    // Reached whether or not the code was found. The name has been copied into a string of its own
    // by now, so closing the table does not touch it.
    rt::send(companies, dbf::msg::CLOSE());
    return name;
}

}  // namespace exchange_windows

Value CNFWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

Value CNFWINDOW::INIT(rt::Args a) {
    begin(cw::kWindow, a);
    const Value bold = ui::bold_font(8);
    // Only the five labels turn bold; the edits are passed over.
    for (const ui::ControlDecl& c : cw::kControls)
        if (c.kind == gui::ControlKind::Text) rt::assign(ctl(rt::Symbol(c.member)), gui::msg::FONT(), bold);
    ui::give_field_specs(*this, cw::kFields);
    finish(cw::kWindow, a);
    return Value();
}

Value CNFWINDOW::POSTINIT(rt::Args a) {
    // TBSLEVALID_MCOMPANYNAME later reads the company row from this edit's TBSERVER, and takes
    // nothing over when there is no object there.
    rt::send(ctl(Ctl::ODCMCOMPANYNAME()), names::ui::TBTABLESLE::Msg::CREATETABLE());
    return ui::TBFORM::POSTINIT(a);
}

// The company's code, station and folder come with the company only.
void CNFWINDOW::keep_taken_disabled() {
    // TBINIT and TBREAD call this last, after the base class's step, so that these three edits end
    // up disabled whatever that step did to them. The company name and the branch are left alone.
    for (const rt::Symbol* member : {&Ctl::ODCMPREFIX(), &Ctl::ODCMLOCATION(), &Ctl::ODCMDATADIR()})
        rt::send(ctl(*member), gui::msg::DISABLE());
}

Value CNFWINDOW::TBINIT(rt::Args a) {
    // Starting widths of the edits. An empty value here is a run of blanks, not an empty string,
    // so code that tests these edits has to trim first.
    const std::pair<const rt::Symbol*, size_t> blanks[] = {{&Ctl::ODCMCOMPANYNAME(), 40},
                                                           {&Ctl::ODCMLOCATION(), 20},
                                                           {&Ctl::ODCMPREFIX(), 5},
                                                           {&Ctl::ODCMDATADIR(), 10},
                                                           {&Ctl::ODCMBRANCH(), 20}};
    for (const auto& [member, width] : blanks)
        rt::assign(ctl(*member), gui::msg::VALUE(), Value(std::string(width, ' ')));
    Value r = ui::TBFORM::TBINIT(a);
    keep_taken_disabled();
    return r;
}

// The bound fields are read first, then the company name is looked up, and the base class's step
// follows with the edits already filled.
Value CNFWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    ui::read_fields(*this, cw::kFields, s);
    const Value prefix = rt::send(s, dbf::msg::FIELDGET(), {Value(names::LOCDIR::Fld::PREFIX())});
    // Assigned for every row, also when no company is found, so the name of the row shown before
    // cannot stay behind. PREFIX "00001" shows ALPHA TRADERS if the company table has it under
    // that code; an unknown code shows blanks.
    rt::assign(ctl(Ctl::ODCMCOMPANYNAME()), gui::msg::VALUE(), Value(exchange_windows::GETCOMPANYNAME(prefix)));
    Value r = ui::TBFORM::TBREAD(a);
    keep_taken_disabled();
    return r;
}

// Returns true on every path, so a name that matches no company does not hold the user in the
// edit; it merely brings no values with it.
Value CNFWINDOW::TBSLEVALID_MCOMPANYNAME(rt::Args) {
    const Value edit = ctl(Ctl::ODCMCOMPANYNAME());
    // The object test has to stand first, because the next one dereferences the edit's object. An
    // edit without a TBSERVER gives an empty value, which the test below turns into "nothing to
    // take over".
    const Value companies =
        edit.is_object() && rt::is_access(*edit.object_value(), names::ui::TBTABLESLE::Msg::TBSERVER())
            ? rt::access(edit, names::ui::TBTABLESLE::Msg::TBSERVER())
            : Value();
    // A blank name, or a lookup that stands on no company, leaves the row's
    // code, station and folder as they are.
    const std::string name = rt::alltrim(rt::string_or_empty(rt::access(edit, gui::msg::VALUE())));
    if (!companies.is_object() || name.empty() || rt::is_true(rt::send(companies, dbf::msg::EOF_())))
        return Value(true);
    // Only the company of the name shown gives its values.
    const std::string found = rt::alltrim(
        rt::string_or_empty(rt::send(companies, dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CONAME())})));
    // Both sides are trimmed and compared without regard to case: "beta agencies" takes the values
    // of BETA AGENCIES, while "BETA" alone does not, even if the lookup stands on that row.
    if (rt::upper(found) != rt::upper(name)) return Value(true);
    // The prefix receives COISNO, the code by which GETCOMPANYNAME finds the name again when the
    // stored row is next read.
    const std::pair<const rt::Symbol*, const rt::Symbol*> taken[] = {
        {&Ctl::ODCMLOCATION(), &::names::COMPANY::Fld::COSTATION()},
        {&Ctl::ODCMPREFIX(), &::names::COMPANY::Fld::COISNO()},
        {&Ctl::ODCMDATADIR(), &::names::COMPANY::Fld::CODIR()}};
    // Only the edits change here; the LOCDIR row gets the values when TBUPDATE runs.
    for (const auto& [member, field] : taken)
        rt::assign(ctl(*member), gui::msg::VALUE(), rt::send(companies, dbf::msg::FIELDGET(), {Value(*field)}));
    return Value(true);
}

// The edits go into the row and are committed before the base class's step runs. Fields outside
// kBindings, such as SEQNO, are not written, and neither is the company name.
Value CNFWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    ui::write_fields(*this, cw::kFields, s);
    rt::send(s, dbf::msg::COMMIT());
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& CNFWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<CNFWINDOW>("CNFWINDOW", ui::TBFORM::static_class(), cw::kWindow).declared().build();
    return c;
}

Value CNFBROWSER::POSTINIT(rt::Args a) {
    // Names the class of the entry form that belongs to this list.
    TBWINDOWSYM = Value(names::exchange_windows::cls::CNFWINDOW());
    set_list_caption("Set Branch Data Directories");
    Value s(rt::create(names::tables_exchange::cls::LOCDIR()));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, CNFBROWSER_decl::kColumns);
    // A non-empty options array from the caller is used unchanged, including its order. Otherwise
    // the default applies, whose last element, the LC_NM tag, puts the list in location order.
    Value options = a[3];
    if (!options.is_array() || options.array_value().empty())
        options = Value(rt::Array{Value(true), Value(false), Value(), names::LOCDIR::Tag::LC_NM()});
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options, Value(480)});
}

const rt::Class& CNFBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<CNFBROWSER>("CNFBROWSER", ui::TBTABLE::static_class()).creatable().build();
    return c;
}
