// The invoice packages' list and forms.
#include "exchange/windows/packages.h"

#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "exchange/purchimport/packages.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/packages.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/qx-masters/groups.names.h"
#include "tables/qx-masters/names.cls.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace EXPIMPWINDOW_decl {
using gui::ControlKind;
// ES_AUTOHSCROLL lets the text scroll sideways when it is longer than the box.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The rectangles are left, top, width and height: the grid at {6, 24, 458, 140} ends at 464 across
// and 164 down, just inside the 470 by 170 window. A larger grid needs a larger window as well.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_MPACKID", &uic::TBFIXEDTEXT, ControlKind::Text, "Package Id  :", {6, 8, 52, 10}},
    {101, "ODCMPACKID", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 6, 56, 12}, kEdit, "Package Id"},
    {102, "ODCEXPIMPDTLBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {6, 24, 458, 140}, 0, "Rules"},
};
constexpr ui::WindowDecl kWindow{
    "ExpImpWindow", {0, 0, 470, 170}, "Export-Import Invoice", {"MS Shell Dlg", 8}, kControls};
// The id takes the width and type of the rules' PACKID; the form reads and writes it
// itself (the list's rows are no table).
constexpr ui::FieldBinding kBindings[] = {
    {&names::EXPIMPWINDOW::Ctl::ODCMPACKID, &names::FILEMAP::Fld::PACKID, ui::kOwnValue},
};
constexpr ui::FieldsDecl kFields{&names::tables_qx_masters::cls::FILEMAP, kBindings};
// The list shows an array and not FILEMAP, but the array's one field is also called PACKID, so the
// table's field name serves for the column. Renaming the field in EXPIMPARRSERVER::INIT would
// break that match.
constexpr ui::ColumnDecl kColumns[] = {
    {"Package Id", &names::FILEMAP::Fld::PACKID, 12},
};
// These columns are laid over FILEMAP itself, unlike the list's column above;
// EXPIMPWINDOW::POSTINIT attaches them together with the table.
constexpr ui::ColumnDecl kRuleColumns[] = {
    {"Import File", &names::FILEMAP::Fld::IMPFILE, 15},   {"Import Field", &names::FILEMAP::Fld::IMPFIELD, 15},
    {"Export File", &names::FILEMAP::Fld::EXPFILE, 15},   {"Export Field", &names::FILEMAP::Fld::EXPFIELD, 15},
    {"Export Block", &names::FILEMAP::Fld::EXPBLOCK, 40},
};
}  // namespace EXPIMPWINDOW_decl

namespace EXPIMPDTLWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// CBS_DROPDOWNLIST allows a choice from the list but no typing, so a field can be picked only
// after follow_table has filled the box.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// The 90 given as height of the combo boxes includes their dropped list, which is why it may
// exceed the window's own height of 56.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_MIMPFILE", &uic::TBFIXEDTEXT, ControlKind::Text, "Import In  :", {6, 8, 74, 10}},
    {101,
     "ODCMIMPFILE",
     &names::ui_picklists::cls::FILESLE,
     ControlKind::Edit,
     "",
     {82, 6, 62, 12},
     kEdit,
     "Import File"},
    {102, "ODCSC_MIMPFIELD", &uic::TBFIXEDTEXT, ControlKind::Text, "Replace :", {152, 8, 40, 10}},
    {103, "ODCMIMPFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {194, 6, 80, 90}, kList, "Import Field"},
    {104, "ODCSC_MEXPFILE", &uic::TBFIXEDTEXT, ControlKind::Text, "Export From File :", {6, 24, 74, 10}},
    {105,
     "ODCMEXPFILE",
     &names::ui_picklists::cls::FILESLE,
     ControlKind::Edit,
     "",
     {82, 22, 62, 12},
     kEdit,
     "Export File"},
    {106, "ODCSC_MEXPFIELD", &uic::TBFIXEDTEXT, ControlKind::Text, "With :", {152, 24, 40, 10}},
    {107, "ODCMEXPFIELD", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {194, 22, 80, 90}, kList, "Export Field"},
    {108, "ODCSC_MEXPBLOCK", &uic::TBFIXEDTEXT, ControlKind::Text, " Or :", {152, 40, 40, 10}},
    {109, "ODCMEXPBLOCK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {194, 38, 250, 12}, kEdit, "Export Block"},
};
constexpr ui::WindowDecl kWindow{
    "ExpImpDtlWindow", {0, 0, 450, 56}, "Export-Import Detail", {"MS Shell Dlg", 8}, kControls};
// The table lookups keep their own width (eight characters) and the field
// lists are combo boxes; only the block takes its field's width and type.
constexpr ui::FieldBinding kBindings[] = {
    {&names::EXPIMPDTLWINDOW::Ctl::ODCMIMPFILE, &names::FILEMAP::Fld::IMPFILE, ui::kNoSpec},
    {&names::EXPIMPDTLWINDOW::Ctl::ODCMIMPFIELD, &names::FILEMAP::Fld::IMPFIELD, ui::kNoSpec},
    {&names::EXPIMPDTLWINDOW::Ctl::ODCMEXPFILE, &names::FILEMAP::Fld::EXPFILE, ui::kNoSpec},
    {&names::EXPIMPDTLWINDOW::Ctl::ODCMEXPFIELD, &names::FILEMAP::Fld::EXPFIELD, ui::kNoSpec},
    {&names::EXPIMPDTLWINDOW::Ctl::ODCMEXPBLOCK, &names::FILEMAP::Fld::EXPBLOCK, ui::kOwnValue},
};
// TBVALIDATERECORD also uses these bindings, to find the control to focus from the FILEMAP field
// that a problem names. A field left out here could not be found that way.
constexpr ui::FieldsDecl kFields{&names::tables_qx_masters::cls::FILEMAP, kBindings};
}  // namespace EXPIMPDTLWINDOW_decl

namespace packages_cpp {

using F = names::FILEMAP::Fld;
// The widths of the three parts of a MAP_NO key: package, import table, import field, together 10
// + 8 + 10 = 28 characters. Keys built here must pad each part to its width, or the later parts
// shift.
constexpr int kPackWidth = 10, kFileWidth = 8, kFieldWidth = 10;

// Works on whatever server it is handed by sending FIELDGET, so the same helper reads the list's
// array rows and FILEMAP records; a value that is no string comes back as empty text.
std::string field_text(const Value& server, const rt::Symbol& field) {
    return rt::string_or_empty(rt::send(server, dbf::msg::FIELDGET(), {Value(field)}));
}

// Package ids compare as the rules' order keeps them: case and trailing
// blanks aside.
std::string id_key(const std::string& id) { return rt::upper(rt::padr(rt::rtrim(id), kPackWidth)); }

}  // namespace packages_cpp

using namespace packages_cpp;
namespace epw = EXPIMPWINDOW_decl;
namespace edw = EXPIMPDTLWINDOW_decl;

// ---- the list's rows -----------------------------------------------------------------------

Value EXPIMPARRSERVER::INIT(rt::Args) {
    // One field described as name, type, length and decimals: PACKID, character, 10, 0. The outer
    // array is the list of fields, hence the double nesting.
    rt::Array structure{Value(rt::Array{Value("PACKID"), Value("C"), Value(kPackWidth), Value(0)})};
    return gui::BARRAYSERVER::INIT({Value(structure), Value(rt::Array())});
}

const rt::Class& EXPIMPARRSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<EXPIMPARRSERVER>("EXPIMPARRSERVER", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the list ------------------------------------------------------------------------------

Value EXPIMPBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::exchange_windows::cls::EXPIMPWINDOW());
    AUTOCLOSESERVER = false;
    set_list_caption("Export-Import Invoice");
    // The list owns this table: it is opened here and closed in DESTROY, while the package form
    // only borrows it.
    FILEMAPTBL = Value(tables::open_checked(names::tables_qx_masters::cls::FILEMAP(), names::FILEMAP::Tag::MAP_NO()));
    Value server(rt::create(names::exchange_windows::cls::EXPIMPARRSERVER()));
    // The columns are tied to the new array even when the caller passes a server of its own, which
    // then goes to the base in its place.
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, epw::kColumns);
    // The arguments are copied into exactly four slots, so that slot 2, the server, exists even
    // when fewer were passed. With no arguments all four are nil and slot 2 takes the array made
    // above.
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    args.resize(4);
    if (args[2].is_nil()) args[2] = server;
    const Value r = ui::TBTABLE::POSTINIT(rt::Args(args));
    // Comes after the base, because the rows are added to what server() returns once the window is
    // set up.
    CREATEPACKARR();
    return r;
}

// Rows are appended without clearing earlier ones, so a second call on the same array would list
// each id twice. When the server is not an array or the table is not open nothing is added, and
// the result is TRUE all the same.
bool EXPIMPBROWSER::CREATEPACKARR() {
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server().object_value());
    DBFSERVER* t = tables::table_of(FILEMAPTBL);
    if (!s || !t || !t->used()) return true;
    for (const std::string& id : purchimport::package_ids(*t)) s->append(rt::Array{Value(id)});
    s->go_top();
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return true;
}

// A second call finds the object no longer alive and returns nil. The local reference keeps the
// object in being until the table, a member of it, has been closed after the base's own clean-up.
Value EXPIMPBROWSER::DESTROY(rt::Args a) {
    if (!alive()) return Value();
    rt::Ref<EXPIMPBROWSER> keep(this);
    Value r = ui::TBTABLE::DESTROY(a);
    if (DBFSERVER* t = tables::table_of(FILEMAPTBL); t && t->used()) t->CLOSE();
    FILEMAPTBL = Value();
    return r;
}

const rt::Class& EXPIMPBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<EXPIMPBROWSER>("EXPIMPBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// ---- the package form ----------------------------------------------------------------------

std::string EXPIMPWINDOW::package_id() {
    // Trimmed and padded again so that the width does not depend on what was typed: "P1" gives P1
    // and eight blanks, an empty box ten blanks. The case is left as typed; id_key is what raises
    // it for comparing.
    return rt::padr(rt::rtrim(rt::string_or_empty(
                        rt::access(ui::control(*this, names::EXPIMPWINDOW::Ctl::ODCMPACKID()), gui::msg::VALUE()))),
                    kPackWidth);
}

Value EXPIMPWINDOW::INIT(rt::Args a) {
    begin(epw::kWindow, a);
    ui::give_field_specs(*this, epw::kFields);
    finish(epw::kWindow, a);
    return Value();
}

Value EXPIMPWINDOW::POSTINIT(rt::Args a) {
    ISDETAIL = true;
    Value r = ui::TBFORM::POSTINIT(a);
    // The window class for a single rule, which finds its way back to this form through
    // package_form().
    TBDETAILWINDOWSYM = Value(names::exchange_windows::cls::EXPIMPDTLWINDOW());
    TBDETAILBROWSER = ui::control(*this, names::EXPIMPWINDOW::Ctl::ODCEXPIMPDTLBROWSER());
    // The list's table; a form opened without its list has no rules to show.
    if (auto* l = TBMASTERBROWSER.is_object() ? dynamic_cast<EXPIMPBROWSER*>(TBMASTERBROWSER.object_value()) : nullptr)
        FILEMAPTBL = l->FILEMAPTBL;
    // The grid is given the same table object the list opened, so a scope or position set through
    // this form holds for the list's FILEMAPTBL too.
    if (FILEMAPTBL.is_object()) ui::use_columns(TBDETAILBROWSER, FILEMAPTBL, epw::kRuleColumns);
    return r;
}

// With TRUE the grid shows the package's rules; with FALSE a range no key
// falls into, so none.
Value EXPIMPWINDOW::SETSCOPE(rt::Args a) {
    if (FILEMAPTBL.is_object()) {
        // A call without an argument, or with nil, counts as TRUE.
        const bool own = a.size() == 0 || a[0].is_nil() || rt::is_true(a[0]);
        // Top and bottom are the same padded id, so only keys that begin with it fall between
        // them: P1 with eight blanks leaves out P10, which differs at the third character. For
        // FALSE the top "B" lies above the bottom "A", and no key can be both.
        const Value top(own ? id_key(package_id()) : std::string("B"));
        const Value bottom(own ? id_key(package_id()) : std::string("A"));
        rt::assign(FILEMAPTBL, dbf::msg::ORDERTOPSCOPE(), top);
        rt::assign(FILEMAPTBL, dbf::msg::ORDERBOTTOMSCOPE(), bottom);
        // The record the table stood on may lie outside the new range, so the table is moved
        // before the grid is drawn again.
        rt::send(FILEMAPTBL, dbf::msg::GOBOTTOM());
        if (TBDETAILBROWSER.is_object()) rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    }
    return ui::TBFORM::SETSCOPE(a);
}

Value EXPIMPWINDOW::TBFORMAT(rt::Args a) {
    const Value id = ui::control(*this, names::EXPIMPWINDOW::Ctl::ODCMPACKID());
    if (LAPPENDMODE) {
        // Enabled before SETFOCUS below, since a disabled control cannot take the keyboard focus.
        rt::send(id, gui::msg::ENABLE());
        // A new package has no rules yet, and its id may still be blank, so the grid is emptied
        // and not scoped to the box.
        SETSCOPE({Value(false)});
        rt::send(id, gui::msg::SETFOCUS());
    } else {
        // A package keeps its id once saved.
        rt::send(id, gui::msg::DISABLE());
        SETSCOPE({Value(true)});
        // With the id box disabled, the focus goes to the rules instead.
        if (TBDETAILBROWSER.is_object()) rt::send(TBDETAILBROWSER, gui::msg::SETFOCUS());
    }
    return ui::TBFORM::TBFORMAT(a);
}

Value EXPIMPWINDOW::TBINIT(rt::Args a) {
    rt::assign(ui::control(*this, names::EXPIMPWINDOW::Ctl::ODCMPACKID()), gui::msg::VALUE(),
               Value(std::string(kPackWidth, ' ')));
    return ui::TBFORM::TBINIT(a);
}

Value EXPIMPWINDOW::TBREAD(rt::Args a) {
    // SETSCOPE takes the id from this box and not from the list's row, so the box has to hold the
    // row's id before the scope is set with TRUE.
    rt::assign(ui::control(*this, names::EXPIMPWINDOW::Ctl::ODCMPACKID()), gui::msg::VALUE(),
               Value(rt::padr(field_text(server_value(), F::PACKID()), kPackWidth)));
    return ui::TBFORM::TBREAD(a);
}

Value EXPIMPWINDOW::TBUPDATE(rt::Args a) {
    // This writes only the list's row in memory. The id reaches FILEMAP through the rules, each of
    // which is stamped with it in EXPIMPDTLWINDOW::TBUPDATE.
    rt::send(server_value(), dbf::msg::FIELDPUT(), {Value(F::PACKID()), Value(package_id())});
    return ui::TBFORM::TBUPDATE(a);
}

// The rules go first, all or none; a package whose rules could not all go
// (one held elsewhere, a table that cannot be read or written) keeps its
// row and its rules, and the box says why.
Value EXPIMPWINDOW::TBDELETE(rt::Args a) {
    // Taken from the list's row, not from the box, so it is the id as it was saved.
    const std::string id = rt::rtrim(field_text(server_value(), F::PACKID()));
    if (DBFSERVER* t = tables::table_of(FILEMAPTBL); t && t->used()) {
        const purchimport::PackageDeletion done = purchimport::delete_package(*t, id);
        // Refreshed before the refusal is looked at, so the grid shows the table's present state
        // in both cases.
        if (TBDETAILBROWSER.is_object()) rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
        if (!done.refusal.empty()) {
            util::ui().error_box(Value(this), "Package " + id + " was not deleted: " + done.refusal + ".");
            // Returning here skips the base, which is what keeps the package's row in the list.
            return Value();
        }
    }
    return ui::TBFORM::TBDELETE(a);
}

Value EXPIMPWINDOW::TBVALIDATERECORD(rt::Args) {
    // An empty string means the record is valid. Otherwise the focus returns to the id, and the
    // message goes back to the caller.
    const std::string problem = purchimport::check_package(package_id());
    if (problem.empty()) return Value("");
    rt::send(ui::control(*this, names::EXPIMPWINDOW::Ctl::ODCMPACKID()), gui::msg::SETFOCUS());
    return Value(problem);
}

bool EXPIMPWINDOW::TBVALID_MPACKID(rt::Args a) {
    // The id box is disabled for a saved package, so only a new id needs checking; without this
    // line a saved package would find its own row and refuse itself.
    if (!LAPPENDMODE) return true;
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server_value().object_value());
    if (!s) return true;
    // Both sides go through id_key, so "p1" typed against a listed "P1" counts as taken.
    const std::string typed = id_key(rt::string_or_empty(a[0]));
    const int kept = s->recno();
    // The search moves the list's own cursor. Suspending keeps that movement quiet, and the row
    // noted in kept is restored afterwards. It is a counter and not a flag, so an outer suspension
    // stays in force.
    s->suspended++;
    bool taken = false;
    // The step to the next row runs once more even after a match, so the cursor does not mark the
    // row found; only taken carries the result.
    for (s->go_top(); !s->eof() && !taken; s->skip(1)) taken = id_key(rt::string_or_empty(s->field(1))) == typed;
    s->go_to(kept);
    // The notice goes out only when the last suspension ends, and after the cursor is back on its
    // row.
    if (--s->suspended == 0) s->notify(10);
    if (taken) {
        util::ui().error_box(Value(this), "Package Id Already Exist");
        return false;
    }
    return true;
}

Value EXPIMPWINDOW::ADDTOOLBAR(rt::Args a) {
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& EXPIMPWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<EXPIMPWINDOW>("EXPIMPWINDOW", ui::TBFORM::static_class(), epw::kWindow).declared().build();
    return c;
}

// ---- the rule form -------------------------------------------------------------------------

Value EXPIMPDTLWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Cuts trailing blanks only. Callers that need a bare table or field name trim the left side
// themselves, while the export block keeps its leading blanks.
std::string EXPIMPDTLWINDOW::text(const rt::Symbol& member) {
    return rt::rtrim(rt::string_or_text(rt::access(ctl(member), gui::msg::VALUE())));
}
void EXPIMPDTLWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
// Null when the master window is not a package form; the callers test for that and go on with a
// blank package id or their own server.
EXPIMPWINDOW* EXPIMPDTLWINDOW::package_form() { return dynamic_cast<EXPIMPWINDOW*>(TBMASTERWINDOW.object_value()); }

Value EXPIMPDTLWINDOW::INIT(rt::Args a) {
    begin(edw::kWindow, a);
    ui::give_field_specs(*this, edw::kFields);
    finish(edw::kWindow, a);
    return Value();
}

Value EXPIMPDTLWINDOW::POSTINIT(rt::Args a) {
    // The message is sent only to a control whose class answers it, so an ordinary edit box in
    // either place is passed over.
    for (const rt::Symbol* m : {&Ctl::ODCMEXPFILE(), &Ctl::ODCMIMPFILE()}) {
        const Value edit = ctl(*m);
        if (edit.is_object() && rt::is_method(*edit.object_value(), names::reports::msg::CREATETABLE()))
            rt::send(edit, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    }
    return ui::TBFORM::POSTINIT(a);
}

// Compares the table in the box with the one the list was filled for, blanks and case aside, and
// does nothing when they agree: "abc" after "ABC" keeps both the list and the chosen field.
// Otherwise the list is rebuilt, the field emptied and the new table remembered.
void EXPIMPDTLWINDOW::follow_table(bool import) {
    const std::string table = rt::alltrim(text(import ? Ctl::ODCMIMPFILE() : Ctl::ODCMEXPFILE()));
    std::string& held = import ? TMPIMPFILE : TMPEXPFILE;
    if (rt::upper(table) == rt::upper(rt::alltrim(held))) return;
    const Value box = ctl(import ? Ctl::ODCMIMPFIELD() : Ctl::ODCMEXPFIELD());
    rt::send(box, names::gui::LISTBOX::Msg::CLEAR());
    const rt::Array items = purchimport::FILLFIELDLIST(table, !import);
    // A table that yields no fields leaves the box cleared, without the old table's names.
    if (!items.empty()) rt::send(box, gui::msg::FILLUSING(), {Value(items)});
    // The field chosen before belonged to the other table, so it must not stay as the choice for
    // this one.
    put(import ? Ctl::ODCMIMPFIELD() : Ctl::ODCMEXPFIELD(), Value(""));
    held = table;
}

// Passes whatever was typed; the rule as a whole is judged by TBVALIDATERECORD.
bool EXPIMPDTLWINDOW::TBSLEVALID_MIMPFILE(rt::Args) {
    follow_table(true);
    return true;
}

bool EXPIMPDTLWINDOW::TBSLEVALID_MEXPFILE(rt::Args) {
    follow_table(false);
    return true;
}

Value EXPIMPDTLWINDOW::TBFORMAT(rt::Args a) {
    // Marks the tables now in the boxes as those the lists hold. follow_table then leaves the
    // lists alone until another table is chosen, so the lists must already match the boxes at this
    // point.
    TMPEXPFILE = rt::alltrim(text(Ctl::ODCMEXPFILE()));
    TMPIMPFILE = rt::alltrim(text(Ctl::ODCMIMPFILE()));
    return ui::TBFORM::TBFORMAT(a);
}

// A new rule keeps the tables of the one before it; its fields and block
// start empty.
Value EXPIMPDTLWINDOW::TBINIT(rt::Args a) {
    // Only rewrites what the boxes already hold, trimmed and padded to eight. The field lists are
    // not touched, as they still fit the same tables.
    for (const rt::Symbol* m : {&Ctl::ODCMIMPFILE(), &Ctl::ODCMEXPFILE()})
        put(*m, Value(rt::padr(rt::alltrim(text(*m)), kFileWidth)));
    put(Ctl::ODCMIMPFIELD(), Value(""));
    put(Ctl::ODCMEXPFIELD(), Value(""));
    put(Ctl::ODCMEXPBLOCK(), Value(""));
    Value r = ui::TBFORM::TBINIT(a);
    // Done after the base call, so that the first control of the rule has the focus at the end.
    rt::send(ctl(Ctl::ODCMIMPFILE()), gui::msg::SETFOCUS());
    return r;
}

// The field lists are filled for the rule's tables before its fields are
// shown, so that a rule read shows the fields it replaces.
Value EXPIMPDTLWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    put(Ctl::ODCMEXPFILE(), Value(rt::padr(rt::rtrim(field_text(s, F::EXPFILE())), kFileWidth)));
    put(Ctl::ODCMIMPFILE(), Value(rt::padr(rt::rtrim(field_text(s, F::IMPFILE())), kFileWidth)));
    // Has to come after the table names and before the field values: when the table changes,
    // follow_table empties the field box, and a field put in earlier would be lost.
    follow_table(true);
    follow_table(false);
    put(Ctl::ODCMIMPFIELD(), Value(rt::rtrim(field_text(s, F::IMPFIELD()))));
    put(Ctl::ODCMEXPFIELD(), Value(rt::rtrim(field_text(s, F::EXPFIELD()))));
    put(Ctl::ODCMEXPBLOCK(), Value(rt::rtrim(field_text(s, F::EXPBLOCK()))));
    Value r = ui::TBFORM::TBREAD(a);
    rt::send(ctl(Ctl::ODCMIMPFILE()), gui::msg::SETFOCUS());
    return r;
}

bool EXPIMPDTLWINDOW::TBVALID_MIMPFIELD(rt::Args a) {
    const std::string field = rt::rtrim(rt::string_or_text(a[0]));
    // A blank field has no key worth looking up; whether a rule may do without one is left to
    // check_rule at saving.
    if (rt::alltrim(field).empty()) return true;
    EXPIMPWINDOW* form = package_form();
    // The package form's table is preferred; without such a form the rule form's own server is
    // searched.
    const Value table = form ? form->FILEMAPTBL : server_value();
    if (!table.is_object()) return true;
    // The whole key, so that P1 does not find P10.
    const std::string key = rt::upper(rt::padr(form ? rt::rtrim(form->package_id()) : std::string(), kPackWidth) +
                                      rt::padr(rt::alltrim(text(Ctl::ODCMIMPFILE())), kFileWidth) +
                                      rt::padr(rt::alltrim(field), kFieldWidth));
    // For package P1, table ABC and field QTY the key is P1 and 8 blanks, ABC and 5 blanks, QTY
    // and 7 blanks, 28 characters in upper case. The control to report on is the second argument
    // if given, otherwise the import field's box.
    return UNIQUECHECKNEW(Value(key), a.size() > 1 ? a[1] : ctl(Ctl::ODCMIMPFIELD()), table,
                          ::names::FILEMAP::Tag::MAP_NO(), Value(true));
}

Value EXPIMPDTLWINDOW::TBVALIDATERECORD(rt::Args) {
    EXPIMPWINDOW* form = package_form();
    const purchimport::MapRule rule{form ? form->package_id() : std::string(), rt::alltrim(text(Ctl::ODCMIMPFILE())),
                                    rt::alltrim(text(Ctl::ODCMIMPFIELD())),    rt::alltrim(text(Ctl::ODCMEXPFILE())),
                                    rt::alltrim(text(Ctl::ODCMEXPFIELD())),    text(Ctl::ODCMEXPBLOCK())};
    // The rule is checked by itself first; the table is searched only when this finds no problem,
    // so the first message is the one kept.
    purchimport::RuleProblem p = purchimport::check_rule(rule);
    // Another station may have given the package this field meanwhile.
    DBFSERVER* t = tables::table_of(server_value());
    // The last argument is the record to leave out of the search. A rule being changed at record 7
    // passes 7 and does not collide with itself; a newly appended one passes 0, leaving none out.
    if (p.message.empty() && t && t->used() &&
        purchimport::import_field_taken(*t, rule, LAPPENDMODE && APPENDRECORD ? 0 : NCURRENTREC))
        p = {"Package " + rt::rtrim(rule.packid) + " already replaces " + rule.impfield + " of " + rule.impfile,
             &F::IMPFIELD};
    if (p.message.empty()) return Value("");
    // The field named by the problem is turned into its control through the form's bindings, so
    // the user lands on the entry to correct.
    ui::focus_field(*this, edw::kFields, p.field);
    return Value(p.message);
}

Value EXPIMPDTLWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    EXPIMPWINDOW* form = package_form();
    auto write = [&](const rt::Symbol& field, const std::string& v) {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(field), Value(v)});
    };
    // The id comes from the package form and not from this one, so every rule saved under a form
    // carries that form's id, in the same ten-wide shape that SETSCOPE looks for.
    write(F::PACKID(), form ? form->package_id() : std::string());
    write(F::EXPFILE(), rt::alltrim(text(Ctl::ODCMEXPFILE())));
    write(F::IMPFILE(), rt::alltrim(text(Ctl::ODCMIMPFILE())));
    write(F::IMPFIELD(), rt::alltrim(text(Ctl::ODCMIMPFIELD())));
    write(F::EXPFIELD(), rt::alltrim(text(Ctl::ODCMEXPFIELD())));
    // Unlike the names above, the block is written without trimming its left side.
    write(F::EXPBLOCK(), text(Ctl::ODCMEXPBLOCK()));
    // Committed at once, so that the search for a taken field on another station can find this
    // rule.
    rt::send(s, dbf::msg::COMMIT());
    // From here on the package has a saved rule. If the id could still be changed, that rule would
    // stay behind under the old id and drop out of the form's scope.
    if (form) rt::send(ui::control(*form, names::EXPIMPWINDOW::Ctl::ODCMPACKID()), gui::msg::DISABLE());
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& EXPIMPDTLWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<EXPIMPDTLWINDOW>("EXPIMPDTLWINDOW", ui::TBFORM::static_class(), edw::kWindow)
            .declared()
            .build();
    return c;
}
