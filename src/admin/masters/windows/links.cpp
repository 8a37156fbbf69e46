/*
 * Runs the lists and the entry form that tie customer and supplier masters to the ordering
 * service's codes. The shared method bodies ask party() for an lw_Party row and take table, order,
 * field, control and class names from it. In a mapping list the server holds an import job's rows:
 * the form puts a branch code and name into a row, and leaving the list hands the rows back,
 * writes the links, then messages the job. In a link list the server is the master table itself,
 * so the form only shows the row and removal blanks the service code under a record lock.
 */
#include "admin/masters/windows/links.h"

#include <span>
#include <string>
#include <vector>

#include "admin/masters/links.h"
#include "admin/masters/windows/links.names.h"
#include "admin/masters/windows/names.cls.h"
#include "admin/masters/windows/names.msg.h"
#include "admin/masters/windows/names.var.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/pairs.h"
#include "ui/windecl.h"
#include "ui/window/lists.h"
#include "util/context.h"
#include "util/ui.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CHANGECUCODEWINDOW_decl {

using gui::ControlKind;
// Letters typed into the branch code and name are turned into capitals by the control itself, and
// text may scroll past the edit's width.
constexpr uint32_t kUpper = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL;
// A disabled edit takes no keyboard or mouse input, so the service's code and name change only
// when the form puts a value there.
constexpr uint32_t kShown = gui::WS_DISABLED | gui::ES_AUTOHSCROLL;
// The shared form body finds these controls by member name, so a name changed here must change in
// the party's row as well. Read as x, y, width and height, the upper and lower edits end on the
// same edge: 96 + 230 and 156 + 170 both give 326, inside the window's 334.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMNEWCUCD",
     &lkc::ECUSTOMERCODESLE,
     ControlKind::Edit,
     "",
     {96, 48, 56, 12},
     kUpper,
     "Branch Customer Code"},
    {101,
     "ODCMNEWCUNAME",
     &lkc::ECUSTOMERNAMESLE,
     ControlKind::Edit,
     "",
     {156, 48, 170, 12},
     kUpper,
     "Branch Customer Name"},
    {102, "ODCTXTNEWCUCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Branch Customer Code :", {6, 50, 88, 10}},
    {103,
     "ODCMCUNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {96, 26, 230, 12},
     kShown,
     "Ombrel Customer Name"},
    {104, "ODCMCUCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {96, 10, 100, 12}, kShown, "Ombrel Customer Code"},
    {105, "ODCTXTNEWCUCD1", &uic::TBFIXEDTEXT, ControlKind::Text, "Ombrel Customer Code :", {6, 12, 88, 10}},
};
// The party row's form member points here, and the class registration at the end of the customers'
// part uses the same declaration, so both see one layout.
constexpr ui::WindowDecl kWindow{
    "ChangeCuCodeWindow", {0, 0, 334, 70}, "Change Customert Code", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGECUCODEWINDOW_decl

namespace CHANGESUCODEWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kUpper = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL;
constexpr uint32_t kShown = gui::WS_DISABLED | gui::ES_AUTOHSCROLL;
// Same ids and places as the customers' form; the member names and lookup classes differ. The
// second edition's window reuses this array, so a change here shows in both supplier forms.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMNEWSUCD",
     &lkc::ESUPPLIERCODESLE,
     ControlKind::Edit,
     "",
     {96, 48, 56, 12},
     kUpper,
     "Branch Supplier Code"},
    {101,
     "ODCMNEWSUNAME",
     &lkc::ESUPPLIERNAMESLE,
     ControlKind::Edit,
     "",
     {156, 48, 170, 12},
     kUpper,
     "Branch Supplier Name"},
    {102, "ODCTXTNEWSUCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Branch SupplierCode :", {6, 50, 88, 10}},
    {103,
     "ODCMSUNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {96, 26, 230, 12},
     kShown,
     "Ombrel Supplier Name"},
    {104, "ODCMSUCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {96, 10, 100, 12}, kShown, "Ombrel Supplier Code"},
    {105, "ODCTXTNEWSUCD1", &uic::TBFIXEDTEXT, ControlKind::Text, "Ombrel Supplier Code :", {6, 12, 88, 10}},
};
// Place, caption and font are read again by the second edition's declaration, which must therefore
// stay below this one.
constexpr ui::WindowDecl kWindow{
    "ChangeSuCodeWindow", {0, 0, 334, 70}, "Change Supplier Code", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGESUCODEWINDOW_decl

namespace CCHANGESUCODEWINDOW_decl {

// The first edition's layout under the second edition's resource name.
constexpr ui::WindowDecl kWindow{"CChangeSuCodeWindow", CHANGESUCODEWINDOW_decl::kWindow.place,
                                 CHANGESUCODEWINDOW_decl::kWindow.caption, CHANGESUCODEWINDOW_decl::kWindow.font,
                                 CHANGESUCODEWINDOW_decl::kControls};

}  // namespace CCHANGESUCODEWINDOW_decl

namespace CHANGECUCODEBROWSER_decl {

// The columns name master fields, but in the mapping list they are read from the job's rows:
// lw_rows_init gives the row server the same three field names.
constexpr ui::ColumnDecl kColumns[] = {
    {"Customer Code", &names::CUSTOMER::Fld::ECUST, 20, 0},
    {"Branch Customer Code", &names::CUSTOMER::Fld::CUCODE, 20, 0},
    {"Branch Customer Name", &names::CUSTOMER::Fld::CUNAME, 20, 0},
};

}  // namespace CHANGECUCODEBROWSER_decl

namespace CHANGESUCODEBROWSER_decl {

// Serves the mapping lists of both editions, since the second edition's party row is copied from
// the first and keeps these columns.
constexpr ui::ColumnDecl kColumns[] = {
    {"Supplier Code", &names::SUPPLIER::Fld::ESUP, 20, 0},
    {"Branch Supplier Code", &names::SUPPLIER::Fld::SUCODE, 20, 0},
    {"Branch Supplier Name", &names::SUPPLIER::Fld::SUNAME, 20, 0},
};

}  // namespace CHANGESUCODEBROWSER_decl

namespace CULINKBROWSER_decl {

// The same three fields as in the mapping list, here read straight from the customer table that
// the link list opens as its server.
constexpr ui::ColumnDecl kColumns[] = {
    {"OmbrelCustomer Code", &names::CUSTOMER::Fld::ECUST, 20, 0},
    {"Branch Customer Code", &names::CUSTOMER::Fld::CUCODE, 14, 0},
    {"Branch Customer Name", &names::CUSTOMER::Fld::CUNAME, 20, 0},
};

}  // namespace CULINKBROWSER_decl

namespace SULINKBROWSER_decl {

// Shared by the supplier link lists of both editions.
constexpr ui::ColumnDecl kColumns[] = {
    {"OmbrelSupplier Code", &names::SUPPLIER::Fld::ESUP, 20, 0},
    {"Branch Supplier Code", &names::SUPPLIER::Fld::SUCODE, 14, 0},
    {"Branch Supplier Name", &names::SUPPLIER::Fld::SUNAME, 20, 0},
};

}  // namespace SULINKBROWSER_decl

namespace links_win {

// What tells the customers' link windows from the suppliers'.
struct lw_Party {
    // Handed to write_links, which needs to know whose masters receive the codes.
    masters::LinkParty party;
    rt::NameConstant table;  // the masters, by code in `order`, by name in `name_order`
    ::rt::Value (*order)();
    ::rt::Value (*name_order)();
    // These three fields name columns in two places, the master table and the mapping rows, which
    // is why one form body can read a row of either list.
    rt::NameConstant code_field;  // the master's code, name and service code
    rt::NameConstant name_field;
    rt::NameConstant link_field;
    // An instance variable of the job, read when the mapping list opens and assigned again when it
    // is left.
    rt::NameConstant rows;  // the import job's rows and the message it goes on by
    // Sent to the job once, after its links have been written.
    rt::NameConstant go_on;
    // Created by name when the mapping list opens, so it must be the class whose INIT uses this
    // same party row.
    rt::NameConstant rows_class;  // the mapping rows' server, the form, the link list
    // Both lists put this into TBWINDOWSYM, the form they open for an entry.
    rt::NameConstant form_class;
    // The form compares its opener's class with this one to know that it stands on a master and
    // not on an import row.
    rt::NameConstant link_list;
    // Also the title of the question asked before a link is removed.
    const char* link_caption;
    // The form's members: the branch code and name lookups, the service's
    // code and name.
    rt::NameConstant code_edit;
    rt::NameConstant name_edit;
    // Filled when a row is read and never written back to the row by the form.
    rt::NameConstant service_code;
    rt::NameConstant service_name;
    // The two captions drawn in bold.
    rt::NameConstant labels[2];
    // Returned as the validation result, where an empty string stands for a row that passes.
    const char* empty_code;  // the record check's message
    // The mapping list is not left while a row lacks its branch code
    // (this text); nullptr: such a row changes nothing.
    const char* unassigned;
    // Used twice in the form's INIT, to begin and to finish the window, so both halves work from
    // the same declaration.
    const ui::WindowDecl* form;
    // A view of a constant array at namespace scope; it owns nothing, so the array has to outlive
    // the row, as those here do.
    std::span<const ui::ColumnDecl> mapping_columns;
    std::span<const ui::ColumnDecl> link_columns;
};

// Initialised by position: the values must follow the member order of lw_Party. Many neighbours
// share the type NameConstant, so two of them swapped would still compile and would quietly point
// a list or form at the wrong field. The name members hold function addresses, and a name is
// fetched only where a body calls one, as in p.table().
const lw_Party kCustomers{
    masters::LinkParty::Customer,
    &names::tables_common::cls::CUSTOMER,
    &names::CUSTOMER::Tag::CU_CD,
    &names::CUSTOMER::Tag::CU_NM,
    &names::CUSTOMER::Fld::CUCODE,
    &names::CUSTOMER::Fld::CUNAME,
    &names::CUSTOMER::Fld::ECUST,
    &names::admin_masters_windows::var::MCUARRAY,
    &names::admin_masters_windows::msg::RUN,
    &names::admin_masters_windows::cls::EXCUSTLIST,
    &names::admin_masters_windows::cls::CHANGECUCODEWINDOW,
    &names::admin_masters_windows::cls::CULINKBROWSER,
    "Customer Link List",
    &names::CHANGECUCODEWINDOW::Ctl::ODCMNEWCUCD,
    &names::CHANGECUCODEWINDOW::Ctl::ODCMNEWCUNAME,
    &names::CHANGECUCODEWINDOW::Ctl::ODCMCUCD,
    &names::CHANGECUCODEWINDOW::Ctl::ODCMCUNAME,
    {&names::CHANGECUCODEWINDOW::Ctl::ODCTXTNEWCUCD, &names::CHANGECUCODEWINDOW::Ctl::ODCTXTNEWCUCD1},
    "Empty Customer Code",
    nullptr,
    &CHANGECUCODEWINDOW_decl::kWindow,
    CHANGECUCODEBROWSER_decl::kColumns,
    CULINKBROWSER_decl::kColumns};

// Differs from the customers in behaviour as well as in names: the job goes on by IMPORTSTART, and
// a text for unassigned rows is set, which makes the mapping list refuse to close while a branch
// code is blank.
const lw_Party kSuppliers{
    masters::LinkParty::Supplier,
    &names::tables_common::cls::SUPPLIER,
    &names::SUPPLIER::Tag::SU_CD,
    &names::SUPPLIER::Tag::SU_NM,
    &names::SUPPLIER::Fld::SUCODE,
    &names::SUPPLIER::Fld::SUNAME,
    &names::SUPPLIER::Fld::ESUP,
    &names::admin_masters_windows::var::MSUARRAY,
    &names::admin_masters_windows::msg::IMPORTSTART,
    &names::admin_masters_windows::cls::EXSUPLIST,
    &names::admin_masters_windows::cls::CHANGESUCODEWINDOW,
    &names::admin_masters_windows::cls::SULINKBROWSER,
    "Supplier Link List",
    &names::CHANGESUCODEWINDOW::Ctl::ODCMNEWSUCD,
    &names::CHANGESUCODEWINDOW::Ctl::ODCMNEWSUNAME,
    &names::CHANGESUCODEWINDOW::Ctl::ODCMSUCD,
    &names::CHANGESUCODEWINDOW::Ctl::ODCMSUNAME,
    {&names::CHANGESUCODEWINDOW::Ctl::ODCTXTNEWSUCD, &names::CHANGESUCODEWINDOW::Ctl::ODCTXTNEWSUCD1},
    "Empty Supplier Code",
    "Specify Branch Supplier Code for All Suppliers",
    &CHANGESUCODEWINDOW_decl::kWindow,
    CHANGESUCODEBROWSER_decl::kColumns,
    SULINKBROWSER_decl::kColumns};

// The second edition's copy of the suppliers' windows: the same rows under
// the second edition's classes.
const lw_Party kSuppliersQx = [] {
    // Objects in one source file are initialised in the order they are defined, so kSuppliers is
    // complete when it is copied here. Moving this above it would copy an empty row. Whatever is
    // not replaced below, such as table, fields, control names and messages, stays the first
    // edition's.
    lw_Party p = kSuppliers;
    p.rows_class = &names::admin_masters_windows::cls::CEXSUPLIST;
    p.form_class = &names::admin_masters_windows::cls::CCHANGESUCODEWINDOW;
    // Needed for the form's mode test: with the first edition's class left here, a form opened
    // from CSULINKBROWSER would be compared with the wrong list.
    p.link_list = &names::admin_masters_windows::cls::CSULINKBROWSER;
    p.form = &CCHANGESUCODEWINDOW_decl::kWindow;
    return p;
}();

// The mapping rows' three columns: the service's code, the branch code and
// name.
Value lw_rows_init(gui::BARRAYSERVER& s, const lw_Party& p) {
    // One entry a column: name, type "C", width, decimals. For customers this gives ECUST 20,
    // CUCODE 7 and CUNAME 40. The order is a contract with the mapping list's TBEXIT, which reads
    // the columns by position as 1, 2 and 3.
    rt::Array structure;
    for (const auto& [name, width] : {std::pair{p.link_field, 20}, {p.code_field, 7}, {p.name_field, 40}})
        structure.add(Value(rt::Array{Value(name().name()), Value("C"), Value(width), Value(0)}));
    // Starts with no rows; the mapping list's POSTINIT supplies the job's.
    return s.gui::BARRAYSERVER::INIT({Value(structure), Value(rt::Array())});
}

}  // namespace links_win

using namespace links_win;

// ---- the mapping rows ---------------------------------------------------------------------

Value EXCUSTLIST::INIT(rt::Args) { return lw_rows_init(*this, kCustomers); }

// The class object is built on the first call and the same reference is returned afterwards. The
// other static_class methods here work the same way.
const rt::Class& EXCUSTLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<EXCUSTLIST>("EXCUSTLIST", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

// Ignores its creation arguments, as the customers' version does; the structure comes from the
// party row alone.
Value EXSUPLIST::INIT(rt::Args) { return lw_rows_init(*this, kSuppliers); }

const rt::Class& EXSUPLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<EXSUPLIST>("EXSUPLIST", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

// ---- the mapping list ---------------------------------------------------------------------

namespace masters_windows {

// Sets the entry form's class first, then has the helper build the row server, fill it from the
// job's rows and open the list; the job itself ends up in OPIIMPORT, where TBEXIT looks for it.
Value LinkMappingList::POSTINIT(rt::Args a) {
    const lw_Party& p = party();
    TBWINDOWSYM = Value(p.form_class());
    // The fourth argument is the import job, whose rows these are.
    return ui::open_over_opener_rows(*this, a, p.rows_class(), p.mapping_columns, p.rows(), OPIIMPORT);
}

// Leaving is the commit point. The steps run in order: give the rows back to the job, check them,
// write the links, message the job, close. Returning false at the check or the write keeps the
// list open, and the next attempt starts again from the current rows.
Value LinkMappingList::TBEXIT(rt::Args a) {
    // The job's method may close this window, so a reference is held to keep the object valid for
    // the alive() test further down.
    rt::Ref<LinkMappingList> keep(this);
    const lw_Party& p = party();
    // An entry form still open keeps the list, as the framework has it.
    if (TBWINDOW.is_object() && rt::is_true(rt::send(TBWINDOW, gui::msg::ISVISIBLE()))) return Value(false);
    // Null when the server is missing or of another kind; the list then closes without writing or
    // messaging anything.
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server().object_value());
    // Once the links are written, a further exit goes straight to closing, so the job is not
    // messaged twice.
    if (!written_ && s && OPIIMPORT.is_object()) {
        const rt::Array rows = s->rows();
        // Done before the checks, so the job holds the edited rows even when leaving is refused.
        rt::assign(OPIIMPORT, p.rows(), Value(rows));
        std::vector<masters::LinkRow> links;
        for (const Value& row : rows) {
            if (!row.is_array()) continue;
            const rt::Array& r = row.array_value();
            // Positions follow lw_rows_init: service code, branch code, branch name. Only the
            // service code loses its trailing blanks here; "AB12   " becomes "AB12", while the
            // branch code and name go on as they stand.
            links.push_back(
                {rt::rtrim(rt::string_or_text(r.get(1))), rt::string_or_text(r.get(2)), rt::string_or_text(r.get(3))});
        }
        // Checked over all rows before anything is written, so one missing code holds back the
        // whole set. A code of blanks counts as missing: with branch codes "100" and "   ", the
        // second row raises the message. Customers have no text here and skip the check.
        if (p.unassigned) {
            for (const masters::LinkRow& l : links)
                if (rt::alltrim(l.branch).empty()) {
                    util::ui().error_box(GOMAINWINDOW, p.unassigned);
                    return Value(false);
                }
        }
        // Refused (and said why): the rows stay here and the import waits.
        if (!masters::write_links(p.party, links).written) return Value(false);
        // Set before the job is messaged: if the job's method closes this list, the nested TBEXIT
        // finds the flag set and does not write or send again.
        written_ = true;
        rt::send(OPIIMPORT, p.go_on());
        // The job may have closed the window while handling the message; the framework's exit must
        // not then run a second time on it.
        if (!alive()) return Value(true);
    }
    return ui::TBTABLE::TBEXIT(a);
}

}  // namespace masters_windows

// This choice of row is all that separates the class from the suppliers' mapping list.
const lw_Party& CHANGECUCODEBROWSER::party() const { return kCustomers; }

const rt::Class& CHANGECUCODEBROWSER::static_class() {
    using B = CHANGECUCODEBROWSER;
    // OPIIMPORT is declared in the shared base, so &B::OPIIMPORT has the base's member pointer
    // type; the cast turns it into one of this class, as the registration expects.
    static const rt::Class& c = rt::ClassDef<B>("CHANGECUCODEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("OPIIMPORT", static_cast<Value B::*>(&B::OPIIMPORT))
                                    .declared()
                                    .build();
    return c;
}

const lw_Party& CHANGESUCODEBROWSER::party() const { return kSuppliers; }

// Registers OPIIMPORT like the customers' list, since the shared POSTINIT and TBEXIT depend on it
// in either class.
const rt::Class& CHANGESUCODEBROWSER::static_class() {
    using B = CHANGESUCODEBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("CHANGESUCODEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("OPIIMPORT", static_cast<Value B::*>(&B::OPIIMPORT))
                                    .declared()
                                    .build();
    return c;
}

// ---- the link list ------------------------------------------------------------------------

namespace masters_windows {

// Opens the party's master table in code order and makes it the list's server. The caption, form
// class and columns are set before the framework's POSTINIT, which receives the finished argument
// list.
Value LinkList::POSTINIT(rt::Args a) {
    const lw_Party& p = party();
    Value server(tables::open_table(p.table(), {Value(), Value(), Value(READONLY), Value(), p.order()}));
    set_list_caption(p.link_caption);
    TBWINDOWSYM = Value(p.form_class());
    DBLIBSTYLE = true;
    // Skipped when the list has no grid; the columns need the server, so the table is opened
    // first.
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, p.link_columns);
    // Puts the list on the first master in code order; there is nothing to move when the table
    // could not be opened.
    if (server.is_object()) rt::send(server, dbf::msg::GOTOP());
    return ui::TBTABLE::POSTINIT(rt::Args(ui::list_args(a, server, false, true, true, true)));
}

// A master is never deleted from its link list: Remove takes its service
// code away.
Value LinkList::TBREMOVE_(rt::Args) {
    // The question box lets other events run while it is up, so the list holds a reference to
    // itself until the method ends.
    rt::Ref<LinkList> keep(this);
    const lw_Party& p = party();
    DBFSERVER* t = tables::table_of(server());
    // Nothing to remove without an open table or with the position past the last record, as in an
    // empty table.
    if (!t || !t->used() || t->eof()) return Value(false);
    // Fields are padded with blanks, so the value is trimmed before the test; a master without a
    // service code ends here and no question is asked.
    const std::string code = rt::rtrim(rt::string_or_empty(t->get(p.link_field())));
    if (code.empty()) return Value(false);
    const std::string name = rt::rtrim(rt::string_or_empty(t->get(p.name_field())));
    if (!util::ui().yes_no_box(Value(this), p.link_caption, "Remove the Ombrel code " + code + " from " + name + "?"))
        return Value(false);
    // The record is locked only after the answer, so it is not held while the user thinks. If the
    // lock is not granted, the master is left as it was.
    if (!t->RECLOCK(Value())) return Value(false);
    // Blanks the service code and touches no other field; the commit that follows also gives the
    // lock back.
    t->put(p.link_field(), Value(""));
    t->COMMITANDUNLOCK();
    // The grid still shows the old code until it is told to redraw.
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return Value(true);
}

}  // namespace masters_windows

const lw_Party& CULINKBROWSER::party() const { return kCustomers; }

// No OPIIMPORT is registered: a link list works on the masters directly and has no job to report
// to.
const rt::Class& CULINKBROWSER::static_class() {
    using B = CULINKBROWSER;
    static const rt::Class& c =
        rt::ClassDef<B>("CULINKBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// The link list looks for a service code in ESUP of the supplier table through this row.
const lw_Party& SULINKBROWSER::party() const { return kSuppliers; }

const rt::Class& SULINKBROWSER::static_class() {
    using B = SULINKBROWSER;
    static const rt::Class& c =
        rt::ClassDef<B>("SULINKBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// ---- the entry form -----------------------------------------------------------------------

namespace links_win {

// Controls are looked up by name on each use, which lets one body serve windows whose members are
// named differently.
Value lw_ctl(rt::Object& w, rt::NameConstant member) { return ui::control(w, member()); }
Value lw_get(rt::Object& w, rt::NameConstant member) { return rt::access(lw_ctl(w, member), gui::msg::VALUE()); }
void lw_put(rt::Object& w, rt::NameConstant member, const Value& v) {
    rt::assign(lw_ctl(w, member), gui::msg::VALUE(), v);
}
// The control's name: its member without the "ODC" in front.
rt::Symbol lw_name(rt::NameConstant member) { return rt::Symbol(member().view().substr(3)); }

}  // namespace links_win

namespace masters_windows {

// The labels' font is set between begin and finish, because the controls must exist by then and
// the window is not yet completed.
Value LinkForm::INIT(rt::Args a) {
    const lw_Party& p = party();
    begin(*p.form, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (rt::NameConstant n : p.labels) rt::assign(lw_ctl(*this, n), gui::msg::FONT(), bold);
    finish(*p.form, a);
    return Value();
}

// Opens the masters for the form's own lookups, apart from the list's server, so searching here
// does not move the list's current row. The lookups are paired before the framework's POSTINIT
// runs.
Value LinkForm::POSTINIT(rt::Args a) {
    const lw_Party& p = party();
    masters_ = Value(tables::open_checked(p.table(), p.order(), true));
    // The name lookup shares the code lookup's list; a lookup whose list is
    // not part of the program works as a plain edit, the partner kept by
    // the form itself.
    ui::pair_lookups(lw_ctl(*this, p.code_edit), lw_ctl(*this, p.name_edit));
    LLOCKOVERRIDE = true;
    return ui::TBFORM::POSTINIT(a);
}

// The table belongs to the form, opened in its POSTINIT, and is closed before the framework takes
// the window down.
Value LinkForm::DESTROY(rt::Args a) {
    tables::close_held(masters_);
    return ui::TBFORM::DESTROY(a);
}

// Brings the partner edit up to date when the code or the name loses the focus. The framework
// handles the event first and its result is returned whichever branch runs.
Value LinkForm::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<LinkForm> keep(this);
    const lw_Party& p = party();
    Value r = ui::TBFORM::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // The framework's handling may have closed the form, so this comes before any control is
    // touched. Events of another type and edits gaining the focus are passed over.
    if (!alive() || !f || f->gotfocus) return r;
    // The event carries the control's name without the prefix: for customers ODCMNEWCUCD is
    // compared as MNEWCUCD.
    if (f->NAMESYM() == lw_name(p.code_edit)) code_to_name();
    if (f->NAMESYM() == lw_name(p.name_edit)) name_to_code();
    return r;
}

// Decided by the class of the list that opened the form; without an opener the answer is false and
// the form treats the row as an import row.
bool LinkForm::link_mode() {
    const rt::Object* list = TBMASTERBROWSER.is_object() ? TBMASTERBROWSER.object_value() : nullptr;
    return list && list->rt_class().is(party().link_list());
}

// Fills the form from the current row of whichever list opened it. The same field names work in
// both cases because the import rows are built with the master's names.
Value LinkForm::TBREAD(rt::Args a) {
    const lw_Party& p = party();
    Value s = server_value();
    auto field = [&](rt::NameConstant f) {
        return rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(f().name())}));
    };
    // From the link list the row is the master itself: its service code
    // and its own code (the service's name is not kept).
    lw_put(*this, p.service_code, Value(field(p.link_field)));
    lw_put(*this, p.service_name, Value(""));
    const std::string code = field(p.code_field);
    lw_put(*this, p.code_edit, Value(code));
    // The name is looked up in the masters by code and not taken from the row, so the form shows
    // the name the master has now.
    lw_put(*this, p.name_edit, Value(tables::held_field(masters_, p.order(), code, p.code_field(), p.name_field())));
    // Opened from the link list, the lookups are closed to input, since the master shown must not
    // be exchanged for another. The other branch enables them explicitly, so the state is set on
    // each read.
    for (rt::NameConstant n : {p.code_edit, p.name_edit})
        rt::send(lw_ctl(*this, n), link_mode() ? gui::msg::DISABLE() : gui::msg::ENABLE());
    return ui::TBFORM::TBREAD(a);
}

// Runs when the code edit loses the focus and from the windows' TBSLEVALID_ methods. The name edit
// takes whatever the lookup returns, so a name from an earlier code does not stay beside a new
// one.
Value LinkForm::code_to_name() {
    const lw_Party& p = party();
    const std::string code = rt::string_or_text(lw_get(*this, p.code_edit));
    lw_put(*this, p.name_edit, Value(tables::held_field(masters_, p.order(), code, p.code_field(), p.name_field())));
    return Value(true);
}

Value LinkForm::name_to_code() {
    const lw_Party& p = party();
    // The name order is searched in capitals: "acme" is looked up as "ACME". The code is not
    // converted in code_to_name; its control already does that for typed text.
    const std::string name = rt::upper(rt::string_or_text(lw_get(*this, p.name_edit)));
    const std::string code = tables::held_field(masters_, p.name_order(), name, p.name_field(), p.code_field());
    // A name that finds no master leaves the code as it was, unlike the other direction, which
    // overwrites the name. A mistyped name therefore does not wipe out a good code.
    if (!code.empty()) lw_put(*this, p.code_edit, Value(code));
    return Value(true);
}

// Only the code is required. Blanks alone count as empty; in that case the focus goes to the code
// edit and the party's message is returned. The code is not checked against the masters here.
Value LinkForm::TBVALIDATERECORD(rt::Args) {
    const lw_Party& p = party();
    if (rt::alltrim(rt::string_or_text(lw_get(*this, p.code_edit))).empty()) {
        rt::send(lw_ctl(*this, p.code_edit), gui::msg::SETFOCUS());
        return Value(p.empty_code);
    }
    return Value("");
}

Value LinkForm::TBUPDATE(rt::Args a) {
    const lw_Party& p = party();
    // The link list's master keeps its own code: its link is changed only
    // by the mapping list's leaving.
    if (!link_mode()) {
        // The branch code and name go into the import row and the service code column is left
        // alone, so the row keeps its pairing. TBEXIT of the mapping list later reads these two
        // values as columns 2 and 3. They are put before the framework's TBUPDATE, which finishes
        // the save.
        Value s = server_value();
        rt::send(s, dbf::msg::FIELDPUT(), {Value(p.code_field().name()), lw_get(*this, p.code_edit)});
        rt::send(s, dbf::msg::FIELDPUT(), {Value(p.name_field().name()), lw_get(*this, p.name_edit)});
    }
    return ui::TBFORM::TBUPDATE(a);
}

}  // namespace masters_windows

const lw_Party& CHANGECUCODEWINDOW::party() const { return kCustomers; }

// Registered with the window declaration, the same one that INIT reaches through the party row;
// the two must name the same layout.
const rt::Class& CHANGECUCODEWINDOW::static_class() {
    using W = CHANGECUCODEWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("CHANGECUCODEWINDOW", ui::TBFORM::static_class(), CHANGECUCODEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// Also decides which list counts as the link list for this form: SULINKBROWSER, by way of the
// supplier row.
const lw_Party& CHANGESUCODEWINDOW::party() const { return kSuppliers; }

const rt::Class& CHANGESUCODEWINDOW::static_class() {
    using W = CHANGESUCODEWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("CHANGESUCODEWINDOW", ui::TBFORM::static_class(), CHANGESUCODEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- the second edition's copies ------------------------------------------------------------

Value CEXSUPLIST::INIT(rt::Args) { return lw_rows_init(*this, kSuppliersQx); }

// Has a class name of its own, the one the second edition's party row gives as rows_class.
const rt::Class& CEXSUPLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CEXSUPLIST>("CEXSUPLIST", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

// Through this row the list creates CEXSUPLIST rows and opens CCHANGESUCODEWINDOW, while the check
// for blank branch codes and the IMPORTSTART message stay those of the first edition.
const lw_Party& CCHANGESUCODEBROWSER::party() const { return kSuppliersQx; }

const rt::Class& CCHANGESUCODEBROWSER::static_class() {
    using B = CCHANGESUCODEBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("CCHANGESUCODEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("OPIIMPORT", static_cast<Value B::*>(&B::OPIIMPORT))
                                    .declared()
                                    .build();
    return c;
}

// Returning kSuppliers here would make the list open the first edition's form.
const lw_Party& CSULINKBROWSER::party() const { return kSuppliersQx; }

const rt::Class& CSULINKBROWSER::static_class() {
    using B = CSULINKBROWSER;
    static const rt::Class& c =
        rt::ClassDef<B>("CSULINKBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// Must be the same row as CSULINKBROWSER uses, or link_mode would not recognise that list and the
// form would let a master's code and name be edited.
const lw_Party& CCHANGESUCODEWINDOW::party() const { return kSuppliersQx; }

const rt::Class& CCHANGESUCODEWINDOW::static_class() {
    using W = CCHANGESUCODEWINDOW;
    // The layout comes from the second edition's declaration, which differs from the first
    // edition's in its resource name alone.
    static const rt::Class& c =
        ui::window_class<W>("CCHANGESUCODEWINDOW", ui::TBFORM::static_class(), CCHANGESUCODEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
