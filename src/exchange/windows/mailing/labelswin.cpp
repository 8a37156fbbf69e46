/*
 * Drives a two-state window around one shared array, AARRAY. In filter mode the edits and the
 * station picker set conditions, and SHOWDETAIL walks the NAME table, keeps the records FILTERCOND
 * accepts, builds one row for each and gives the rows to the grid through USEARRAY. It then
 * switches to selection mode, where the tick buttons write straight into those rows and PBPRINT
 * passes the same array to a new CSQRYPRINT. CHANGEPARAM drops the rows and returns to filter
 * mode, so it has to come between two runs of SHOWDETAIL, which only appends.
 */
#include "exchange/windows/mailing/labelswin.h"

#include "accounts/names.var.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "exchange/windows/mailing/labelsprint.h"
#include "exchange/windows/mailing/labelswin.names.h"
#include "exchange/windows/mailing/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/element.names.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.value.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/selection.h"
#include "ui/fonts.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/windowhooks.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace MAILINGLABELSWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The four numbers are left, top, width and height: the code edit starts at 6 and is 40 wide, so
// it ends at 46, and the name edit starts at 50 after a gap of 4. The quoted names must match the
// Ctl symbols, because the methods below find their controls by those names.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMCSCD", &lkc::ECODESLE, ControlKind::Edit, "", {6, 16, 40, 12}, kEdit, "Code"},
    {101, "ODCMCSNAME", &lkc::ENAMESLE, ControlKind::Edit, "", {50, 16, 118, 12}, kEdit, "Name"},
    {102,
     "OCCPBPLACE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "",
     {172, 16, 36, 12},
     gui::BS_DEFPUSHBUTTON,
     "Station"},
    {103, "ODCMCSPFNAME", &lkc::EPROFNAMESLE, ControlKind::Edit, "", {212, 16, 92, 12}, kEdit, "Category"},
    {104, "ODCMCSPIN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {308, 16, 40, 12}, kEdit, "Pin"},
    {105,
     "OCCSHOWDETAIL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Show Detail",
     {294, 32, 54, 13},
     0,
     "Show Detail"},
    {106, "OCCCHANGEPARAM", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Change", {236, 32, 54, 13}, 0, "Change"},
    {107,
     "ODCQUERYDETAILBROWSER",
     &names::ui_dialogs::cls::MULTISELECTIONBROWSER,
     ControlKind::Custom,
     "",
     {6, 50, 342, 160},
     0,
     "Parties"},
    {108, "ODCTXTCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Code", {6, 5, 40, 10}},
    {109, "ODCTXTNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Name", {50, 5, 118, 10}},
    {110, "ODCTXTSTATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Station", {172, 5, 36, 10}},
    {111, "ODCTXTCATEGORY", &uic::TBFIXEDTEXT, ControlKind::Text, "Categroy", {212, 5, 92, 10}},
    {112, "ODCTXTPIN", &uic::TBFIXEDTEXT, ControlKind::Text, "Pin", {308, 5, 40, 10}},
    {113, "ODCMCSPFCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {212, 32, 20, 12}, kEdit, "Category Code"},
    {114, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {6, 216, 54, 15}, 0, "Select"},
    {115,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {63, 216, 54, 15},
     0,
     "Select All"},
    {116,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {120, 216, 54, 15},
     0,
     "Invert All"},
    {117,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {177, 216, 54, 15},
     0,
     "Deselect All"},
    {118, "OCCPBPRINT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Print", {234, 216, 54, 15}, 0, "Print"},
    {119, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {294, 216, 54, 15}, 0, "Exit"},
};
// INIT passes this declaration to both begin and finish, and static_class registers the class with
// it, so a control added to kControls reaches all three.
constexpr ui::WindowDecl kWindow{
    "MailingLabelsWindow", {0, 0, 354, 236}, "Mailing List - Labels", {"MS Shell Dlg", 8}, kControls};

// The candidate rows' fields: {name, type, width}.
struct Field {
    const char* name;
    const char* type;
    int width;
};
// The order here is the column order of each AARRAY row. SELECTED must stay second, since set_all
// and PBSELECT write the tick at position 2, counted from 1. CSCD must stay first: the printer
// also works from bare {code, tick} rows, as its test shows. Names other than SELECTED and
// CSPFNAME are read from the NAME table as they stand, so each must be a field there.
constexpr Field kFields[] = {
    {"CSCD", "C", 5},      {"SELECTED", "L", 1},  {"CSPFCD", "C", 5},    {"CSPFNAME", "C", 30}, {"CSNAME", "C", 40},
    {"CSPNAME", "C", 40},  {"CSADDR1", "C", 35},  {"CSADDR2", "C", 35},  {"CSADDR3", "C", 35},  {"CSADDR4", "C", 35},
    {"CSPLNAME", "C", 20}, {"CSPIN", "C", 7},     {"CSPHONE1", "C", 20}, {"CSPHONE2", "C", 20}, {"CSFAX", "C", 20},
    {"CSPAGER", "C", 15},  {"CSMOBILE", "C", 15}, {"CSEMAIL", "C", 30},  {"CSWEB", "C", 30},
};
}  // namespace MAILINGLABELSWINDOW_decl

namespace labelswin_cpp {

DBFSERVER* server_of(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// Sends CREATETABLE only when the edit's TBTABLESYM names a registered class; otherwise the edit
// is left without a list and nothing is reported.
void create_lookup_table(const Value& edit, rt::Args args = {}) {
    if (!edit.is_object()) return;
    const Value list = rt::access(edit, names::accounts::var::TBTABLESYM());
    if (list.is_symbol() && rt::is_class(list.symbol_value())) rt::send(edit, names::reports::msg::CREATETABLE(), args);
}

}  // namespace labelswin_cpp

using namespace labelswin_cpp;
namespace mlw_decl = MAILINGLABELSWINDOW_decl;

Value MAILINGLABELSWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// A missing control reads as an empty string, which FILTERCOND takes as a condition that is not
// set.
std::string MAILINGLABELSWINDOW::text(const rt::Symbol& member) {
    const Value c = ctl(member);
    return c.is_object() ? rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE())) : std::string();
}

// The controls are looked up and adjusted between begin and finish, both of which receive the same
// arguments as INIT.
Value MAILINGLABELSWINDOW::INIT(rt::Args a) {
    begin(mlw_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "MS Sans Serif");
    for (const rt::Symbol* m :
         {&Ctl::ODCTXTCODE(), &Ctl::ODCTXTNAME(), &Ctl::ODCTXTSTATION(), &Ctl::ODCTXTCATEGORY(), &Ctl::ODCTXTPIN()})
        rt::assign(ctl(*m), gui::msg::FONT(), bold);
    // The pin spec is CHARACTER7 and the category code spec CHARACTER5, in line with the widths 7
    // and 5 that kFields gives CSPIN and CSPFCD.
    rt::assign(ctl(Ctl::ODCMCSPIN()), dbf::msg::FIELDSPEC(), DBFSERVER::spec(names::core::cls::CHARACTER7()));
    rt::assign(ctl(Ctl::ODCMCSPFCD()), dbf::msg::FIELDSPEC(), DBFSERVER::spec(names::core::cls::CHARACTER5()));
    // The category code edit is hidden but still in use: TBSLEVALID_MCSPFNAME fills it from the
    // chosen name, and FILTERCOND compares against it, not against the visible name.
    rt::send(ctl(Ctl::ODCMCSPFCD()), gui::msg::HIDE());
    finish(mlw_decl::kWindow, a);
    return Value();
}

// The order matters: the code lookup has to own its table before the name lookup is created,
// because the name lookup is handed that table. If the code lookup got none, the name lookup is
// not created either.
Value MAILINGLABELSWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBDATAWINDOW::POSTINIT(a);
    create_lookup_table(ctl(Ctl::ODCMCSPFNAME()));
    const Value code = ctl(Ctl::ODCMCSCD());
    create_lookup_table(code);
    // The name lookup searches the code lookup's list.
    if (code.is_object() && rt::access(code, names::accounts::var::TBTABLE()).is_object())
        create_lookup_table(ctl(Ctl::ODCMCSNAME()),
                            {rt::access(code, names::accounts::var::TBTABLE()), Value(), Value(true)});
    // The window starts in filter mode, with the tick and print buttons off until SHOWDETAIL has
    // run.
    ENABLEDISABLECTRL({Value(true)});
    return r;
}

Value MAILINGLABELSWINDOW::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// The two lists are always set to opposite states, so a control belongs in exactly one of them.
// Any argument that is not logical counts as TRUE. Exit and the grid are in neither list and keep
// their state in both modes.
Value MAILINGLABELSWINDOW::ENABLEDISABLECTRL(rt::Args a) {
    const bool filter = !a[0].is_logical() || a[0].logical_value();
    for (const rt::Symbol* m : {&Ctl::ODCMCSCD(), &Ctl::ODCMCSNAME(), &Ctl::ODCMCSPFNAME(), &Ctl::ODCMCSPIN(),
                                &Ctl::OCCPBPLACE(), &Ctl::OCCSHOWDETAIL()})
        rt::send(ctl(*m), filter ? gui::msg::ENABLE() : gui::msg::DISABLE());
    for (const rt::Symbol* m : {&Ctl::OCCCHANGEPARAM(), &Ctl::OCCPBDESELECTALL(), &Ctl::OCCPBINVERTALL(),
                                &Ctl::OCCPBSELECT(), &Ctl::OCCPBSELECTALL(), &Ctl::OCCPBPRINT()})
        rt::send(ctl(*m), filter ? gui::msg::DISABLE() : gui::msg::ENABLE());
    return Value(true);
}

// Copies the name from the lookup's current record, so code and name show the same party. With no
// server, or a server at end of file, the name edit is left as it was; the result is TRUE either
// way.
Value MAILINGLABELSWINDOW::TBSLEVALID_MCSCD(rt::Args) {
    const Value s = rt::access(ctl(Ctl::ODCMCSCD()), names::accounts::var::TBSERVER());
    if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())))
        rt::assign(ctl(Ctl::ODCMCSNAME()), gui::msg::VALUE(),
                   rt::send(s, dbf::msg::FIELDGET(), {Value(names::MAILINGLABELSWINDOW::Fld::CSNAME())}));
    return Value(true);
}

// The mirror of TBSLEVALID_MCSCD: picking a name fills in the code, and the code is the half that
// FILTERCOND tests.
Value MAILINGLABELSWINDOW::TBSLEVALID_MCSNAME(rt::Args) {
    const Value s = rt::access(ctl(Ctl::ODCMCSNAME()), names::accounts::var::TBSERVER());
    if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())))
        rt::assign(ctl(Ctl::ODCMCSCD()), gui::msg::VALUE(),
                   rt::send(s, dbf::msg::FIELDGET(), {Value(names::MAILINGLABELSWINDOW::Fld::CSCD())}));
    return Value(true);
}

// The code comes from the lookup's PROF record, field PFCD. The edit it goes into is the hidden
// one.
Value MAILINGLABELSWINDOW::TBSLEVALID_MCSPFNAME(rt::Args) {
    const Value s = rt::access(ctl(Ctl::ODCMCSPFNAME()), names::accounts::var::TBSERVER());
    if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())))
        rt::assign(ctl(Ctl::ODCMCSPFCD()), gui::msg::VALUE(),
                   rt::send(s, dbf::msg::FIELDGET(), {Value(names::PROF::Fld::PFCD())}));
    return Value(true);
}

// Builds two parallel arrays, one row per station in each: display holds the text shown, choice
// holds {station name, ticked}. Both must grow together, since a row in one stands for the same
// row in the other. If the table can't be opened, the picker is shown with empty lists.
Value MAILINGLABELSWINDOW::PBPLACE(rt::Args) {
    rt::Array display, choice;
    rt::Ref<DBFSERVER> places =
        tables::open_checked(names::tables_kn_masters::cls::PLACE(), names::PLACE::Tag::PL_NM(), true);
    if (places) {
        for (places->go_top(); !places->eof(); places->skip(1)) {
            display.add(Value(rt::Array{Value(tables::field_text(*places, names::PLACE::Fld::PLNAME()) + " " +
                                              tables::field_text(*places, names::PLACE::Fld::PLSTDCD()))}));
            // The bare station name is kept here, without the code that display appends, because
            // FILTERCOND compares it with CSPLNAME.
            choice.add(Value(rt::Array{places->get(names::PLACE::Fld::PLNAME()), Value(false)}));
        }
        places->CLOSE();
    }
    const Value win = util::selection_window(Value(this));
    if (!win.is_object()) return Value(false);
    const bool ok = rt::is_true(rt::send(
        win, gui::msg::SHOW(), {Value(), Value(display), Value(choice), Value(" Station "), gui::make_point({0, 0})}));
    // Only a confirmed picker replaces the stored stations; after a cancel the previous choice
    // still filters.
    if (ok) {
        PLACEARRAY = display;
        PLACERNGARRAY = choice;
    }
    return Value(ok);
}

// The conditions are joined by AND, and an empty one is skipped. Both sides are trimmed on the
// right, so a padded field "DR   " equals a typed "DR".
bool MAILINGLABELSWINDOW::FILTERCOND(DBFSERVER& book) {
    const std::string code = rt::rtrim(text(Ctl::ODCMCSCD()));
    if (!code.empty() && rt::rtrim(tables::field_text(book, names::NAME::Fld::CSCD())) != code) return false;
    // A party code switches the station test off: with code A0001 entered and only NASIK ticked, a
    // PUNE party A0001 still passes. Category and pin are tested in either case.
    if (code.empty() && PLACERNGARRAY.size() > 0) {
        const std::string station = rt::rtrim(tables::field_text(book, names::NAME::Fld::CSPLNAME()));
        bool chosen = false;
        // The stored choice holds ticked and unticked stations alike, so the name and the tick
        // must both fit. A row that is not an array is read as an empty one.
        for (const Value& row : PLACERNGARRAY) {
            const rt::Array r = row.is_array() ? row.array_value() : rt::Array();
            if (rt::is_true(r.get(2)) && rt::rtrim(rt::string_or_empty(r.get(1))) == station) chosen = true;
        }
        if (!chosen) return false;
    }
    const std::string category = rt::rtrim(text(Ctl::ODCMCSPFCD()));
    if (!category.empty() && rt::rtrim(tables::field_text(book, names::NAME::Fld::CSPFCD())) != category) return false;
    const std::string pin = rt::rtrim(text(Ctl::ODCMCSPIN()));
    if (!pin.empty() && rt::rtrim(tables::field_text(book, names::NAME::Fld::CSPIN())) != pin) return false;
    return true;
}

// Reads the address book once from top to end and looks up the category name of each accepted
// party. The switch to selection mode happens even when no party passed.
Value MAILINGLABELSWINDOW::SHOWDETAIL(rt::Args) {
    rt::Ref<DBFSERVER> book =
        tables::open_checked(names::tables_kn_masters::cls::NAME(), names::NAME::Tag::NM_CD(), true);
    rt::Ref<DBFSERVER> categories =
        tables::open_checked(names::tables_kn_masters::cls::PROF(), names::PROF::Tag::PF_CD(), true);
    if (book) {
        for (book->go_top(); !book->eof(); book->skip(1)) {
            if (!FILTERCOND(*book)) continue;
            std::string category;
            // If the PROF table did not open or has no such code, the party is still listed, with
            // an empty category name.
            if (categories && categories->seek(book->get(names::NAME::Fld::CSPFCD()), false))
                category = tables::field_text(*categories, names::PROF::Fld::PFNAME());
            rt::Array row;
            // Walking kFields keeps the values in step with the structure USEARRAY builds from the
            // same table. SELECTED starts unticked and CSPFNAME comes from PROF; neither is read
            // from the NAME record.
            for (const mlw_decl::Field& f : mlw_decl::kFields) {
                const std::string name = f.name;
                if (name == "SELECTED")
                    row.add(Value(false));
                else if (name == "CSPFNAME")
                    row.add(Value(category));
                else
                    row.add(book->get(rt::Symbol(f.name)));
            }
            AARRAY.add(Value(row));
        }
        book->CLOSE();
    }
    if (categories) categories->CLOSE();
    USEARRAY({});
    ENABLEDISABLECTRL({Value(false)});
    return Value(true);
}

// Gives the grid the rows, a structure of {name, type, width, decimals} entries and the five
// visible columns. The other fields stay in the rows without a column. Without a grid it returns
// FALSE.
Value MAILINGLABELSWINDOW::USEARRAY(rt::Args) {
    rt::Array structure;
    for (const mlw_decl::Field& f : mlw_decl::kFields)
        structure.add(Value(rt::Array{Value(f.name), Value(f.type), Value(f.width), Value(0)}));
    rt::Array columns;
    for (auto [caption, name, width] :
         {std::tuple{"Code", "CSCD", 8}, std::tuple{"Name", "CSNAME", 40}, std::tuple{"Station", "CSPLNAME", 20},
          std::tuple{"Category", "CSPFNAME", 30}, std::tuple{"Pin", "CSPIN", 8}})
        columns.add(Value(rt::Array{Value(caption), Value(rt::Symbol(name)), Value(width)}));
    auto* grid = ui::as<ui::MULTISELECTIONBROWSER>(ctl(Ctl::ODCQUERYDETAILBROWSER()));
    if (!grid) return Value(false);
    grid->USEARRAY({Value(AARRAY), Value(AARRAY), Value(), Value(structure), Value(columns)});
    grid->frozen = 1;
    grid->caption_height = 20;
    grid->footer_height = 20;
    const std::vector<gui::BDATACOLUMN*> open = grid->open_columns();
    // The count goes into the footer of the third open column, hence the check for more than two.
    // It is padded to ten places: 3 parties give "Total Names : " followed by nine blanks and a 3.
    if (open.size() > 2) {
        MTOTITEMCOL = Value(open[2]);
        open[2]->footer = Value("Total Names : " + rt::padl(std::to_string(AARRAY.size()), 10));
    }
    rt::try_send(*grid, gui::msg::REFRESH());
    return Value(true);
}

void MAILINGLABELSWINDOW::refresh(bool keep_row) {
    const Value grid = ctl(Ctl::ODCQUERYDETAILBROWSER());
    if (!grid.is_object()) return;
    if (keep_row)
        rt::try_send(grid, gui::msg::REFRESH(), {Value(names::ui_core::value::RETAINCURRENTROW())});
    else
        rt::try_send(grid, gui::msg::REFRESH());
}

// Rows are counted from 1. Each row taken out shares its storage with AARRAY, so writing the tick
// changes the list that will be printed. Inverting looks at each row's own tick.
void MAILINGLABELSWINDOW::set_all(int how) {
    for (size_t i = 1; i <= AARRAY.size(); ++i) {
        rt::Array row = AARRAY.get(i).array_value();
        row.at(2) = Value(how < 0 ? !rt::is_true(row.get(2)) : how > 0);
    }
    refresh(false);
}

// The server's record number serves as the index into AARRAY, so the grid must show the rows in
// array order. An empty list, end of file or a number out of range changes nothing and still
// returns TRUE.
Value MAILINGLABELSWINDOW::PBSELECT(rt::Args) {
    auto* grid = ui::as<ui::MULTISELECTIONBROWSER>(ctl(Ctl::ODCQUERYDETAILBROWSER()));
    auto* server = grid ? ui::as<gui::BARRAYSERVER>(rt::access(Value(grid), gui::msg::SERVER())) : nullptr;
    if (!server || server->eof()) return Value(true);
    const int n = server->recno();
    if (n < 1 || static_cast<size_t>(n) > AARRAY.size()) return Value(true);
    rt::Array row = AARRAY.get(static_cast<size_t>(n)).array_value();
    row.at(2) = Value(!rt::is_true(row.get(2)));
    // Keeps the current row, so a clerk can go on from the party just ticked.
    refresh(true);
    return Value(true);
}

Value MAILINGLABELSWINDOW::PBSELECTALL(rt::Args) {
    set_all(1);
    return Value(true);
}
Value MAILINGLABELSWINDOW::PBDESELECTALL(rt::Args) {
    set_all(0);
    return Value(true);
}
Value MAILINGLABELSWINDOW::PBINVERTALL(rt::Args) {
    set_all(-1);
    return Value(true);
}

// The grid is given an empty array with the same structure and no columns before AARRAY is
// replaced, so it no longer shows rows the window has dropped.
Value MAILINGLABELSWINDOW::CHANGEPARAM(rt::Args) {
    ENABLEDISABLECTRL({Value(true)});
    const Value grid = ctl(Ctl::ODCQUERYDETAILBROWSER());
    if (auto* g = ui::as<ui::MULTISELECTIONBROWSER>(grid)) {
        rt::Array none;
        rt::Array structure;
        for (const mlw_decl::Field& f : mlw_decl::kFields)
            structure.add(Value(rt::Array{Value(f.name), Value(f.type), Value(f.width), Value(0)}));
        g->USEARRAY({Value(none), Value(none), Value(), Value(structure), Value(rt::Array{})});
    }
    // Needed for the next SHOWDETAIL, which would otherwise add its rows after the old ones.
    AARRAY = rt::Array();
    return Value(true);
}

Value MAILINGLABELSWINDOW::PBPRINT(rt::Args) {
    // Each print creates a new CSQRYPRINT, and last_print holds only the latest.
    last_print = Value(
        rt::create(names::exchange_windows_mailing::cls::CSQRYPRINT(), {Value(this), Value(false), Value(false)}));
    rt::send(last_print, gui::msg::EXPOSE(), {Value(AARRAY)});
    return Value(true);
}

// The extra reference keeps the object alive until the method returns, even if DESTROY releases
// the others. A window already gone is not destroyed again.
Value MAILINGLABELSWINDOW::PBEXIT(rt::Args) {
    rt::Ref<MAILINGLABELSWINDOW> keep(this);
    if (alive()) DESTROY({});
    return Value(true);
}

// The class is built on the first call and the same one returned from then on.
const rt::Class& MAILINGLABELSWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<MAILINGLABELSWINDOW>("MAILINGLABELSWINDOW", ui::TBDATAWINDOW::static_class(),
                                              MAILINGLABELSWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
