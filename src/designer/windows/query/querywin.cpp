/*
 * Lets a user list, define, save and delete queries: the list window leads to a form for the head
 * record, and two detail windows edit the rows of its file grid and column grid. The form holds
 * the state they share, namely the script texts, the field list AFIELDS and the note table, and
 * the detail windows reach it through master(). POSTINIT must set up the note table and grid
 * servers before records are read, and SETSCOPE then limits both grids to the current code. Edited
 * scripts wait in the form's strings until TBUPDATE stores them.
 */
#include "designer/windows/query/querywin.h"

#include <algorithm>
#include <utility>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "designer/lists.h"
#include "designer/query/names.cls.h"
#include "designer/query/tables.h"
#include "designer/query/tables.names.h"
#include "designer/windows/listkit.h"
#include "designer/windows/names.fn.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/query/names.cls.h"
#include "designer/windows/query/querywin.names.h"
#include "designer/windows/report/infowindow.names.h"
#include "designer/windows/report/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/windows/names.menu.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"

namespace grc = names::ui_grid::cls;
namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace QUERYWIN_decl {
using gui::ControlKind;
// Rectangles are left, top, width, height. The file frame starts at 22 and is 100 high, so it ends
// at 122, just above the field frame at 125; a change to one height means moving what lies below
// it. Labels and frames have no control class, while the methods address the named controls by
// symbol.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCQRYCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {52, 5, 40, 12}, 0, "Query Code"},
    {101, "ODCQRYNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {138, 5, 140, 12}, 0, "Query Name"},
    {102, "OCCPBVARIABLES", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Variables", {284, 4, 54, 14}, 0, "Variables"},
    {103,
     "OCCPBPARAMETERS",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Parameters",
     {342, 4, 54, 14},
     0,
     "Parameters"},
    {104,
     "OCCPBCLICKEVENT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Click Event",
     {400, 4, 54, 14},
     0,
     "Click Event"},
    {105, "", nullptr, ControlKind::GroupBox, "File Information", {3, 22, 454, 100}},
    {106, "ODCQRYFILESBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {8, 32, 444, 86}, 0, "Files"},
    {107, "", nullptr, ControlKind::GroupBox, "Field Information", {3, 125, 454, 112}},
    {108, "ODCQRYFIELDSBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {8, 135, 444, 98}, 0, "Fields"},
    {109, "", nullptr, ControlKind::Text, "Query Code:", {5, 7, 45, 10}},
    {110, "", nullptr, ControlKind::Text, "Caption :", {100, 7, 36, 10}},
};
constexpr ui::WindowDecl kWindow{"QueryWin", {0, 0, 460, 240}, "Query Information", {"MS Shell Dlg", 8}, kControls};
// POSTINIT binds these columns to a QRYFILES server. Relation Into shows CBRELATION, the text that
// the detail window edits as Relation String, and Relation With shows the related file's name.
constexpr ui::ColumnDecl kFileColumns[] = {
    {"File Name", &names::QRYFILES::Fld::FILENAME, 10, 0},
    {"Index Order", &names::QRYFILES::Fld::INDEXORDER, 10, 0},
    {"Level", &names::QRYFILES::Fld::FILELEVEL, 6, 0},
    {"Relation With", &names::QRYFILES::Fld::RELATION, 10, 0},
    {"Relation Into", &names::QRYFILES::Fld::CBRELATION, 50, 0},
};
// S.NO. shows COLUMNNO, the number that also keys a column's script in the note table. CODE Block
// shows CDBLOCK, which the detail window's TBUPDATE builds for rows of type F; the script of a
// type C row goes to the note table instead.
constexpr ui::ColumnDecl kFieldColumns[] = {
    {"S.NO.", &names::QRYDTL::Fld::COLUMNNO, 6, 0},      {"FIELD Name", &names::QRYDTL::Fld::FIELDNAME, 22, 0},
    {"Caption", &names::QRYDTL::Fld::CAPTION, 20, 0},    {"Type", &names::QRYDTL::Fld::FIELDTYPE, 5, 0},
    {"Width", &names::QRYDTL::Fld::WIDTH, 6, 0},         {"Dec.", &names::QRYDTL::Fld::DECIMALS, 5, 0},
    {"CODE Block", &names::QRYDTL::Fld::CDBLOCK, 45, 0},
};
}  // namespace QUERYWIN_decl

namespace QUERYMASTBROWSER_decl {
constexpr ui::ColumnDecl kColumns[] = {{"Query Code", &names::QRYMAST::Fld::QRYCODE, 10, 0},
                                       {"Query Name", &names::QRYMAST::Fld::QRYNAME, 35, 0}};
}  // namespace QUERYMASTBROWSER_decl

namespace QRYFILESDETAILWINDOW_decl {
using gui::ControlKind;
// The index order box is a pure drop-down list, so the user can only pick an entry that INDEXLIST
// has loaded. Its height of 80 covers the opened list, not just the closed box, which is why it is
// so much taller than the edits beside it.
constexpr ui::ControlDecl kControls[] = {
    {104, "", nullptr, ControlKind::Text, "File Name", {5, 6, 55, 10}},
    {100,
     "ODCFILENAME",
     &names::ui_picklists::cls::FILESLE,
     ControlKind::Edit,
     "",
     {62, 5, 60, 12},
     0,
     "File Name"},
    {105, "", nullptr, ControlKind::Text, "Index Order", {126, 6, 54, 10}},
    {101,
     "ODCINDEXORDER",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {182, 5, 70, 80},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "Index Order"},
    {106, "", nullptr, ControlKind::Text, "File Level", {258, 6, 42, 10}},
    {103, "ODCFILELEVEL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {302, 5, 30, 12}, 0, "File Level"},
    {107, "", nullptr, ControlKind::Text, "Relation", {5, 22, 55, 10}},
    {108,
     "ODCRELATEDFILE",
     &names::ui_picklists::cls::FILESLE,
     ControlKind::Edit,
     "",
     {62, 21, 60, 12},
     0,
     "Relation"},
    {109, "", nullptr, ControlKind::Text, "Relation String", {130, 22, 55, 10}},
    {102, "ODCRELATIONSTRING", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {188, 21, 220, 12}, 0, "Relation String"},
};
constexpr ui::WindowDecl kWindow{"QryFilesDetailWindow", {0, 0, 414, 38}, "", {"MS Shell Dlg", 8}, kControls};
}  // namespace QRYFILESDETAILWINDOW_decl

namespace QRYFIELDSDETAILWINDOW_decl {
using gui::ControlKind;
// ODCTYPE tells what kind of column the row is, and ODCFIELDTYPE the data type of its result. The
// letter C occurs in both with different meanings: Code Block in the first, Character in the
// second.
constexpr ui::ControlDecl kControls[] = {
    {113, "", nullptr, ControlKind::Text, "S.No", {5, 6, 30, 10}},
    {100, "ODCSNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 5, 25, 12}, 0, "S.No"},
    {112, "", nullptr, ControlKind::Text, "Type", {72, 6, 25, 10}},
    {101, "ODCTYPE", &guic::COMBOBOX, ControlKind::ComboBox, "", {100, 5, 60, 40}, gui::CBS_DROPDOWNLIST, "Type"},
    {110, "", nullptr, ControlKind::Text, "Field Name", {162, 6, 50, 10}},
    {102,
     "ODCFIELDNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {212, 5, 110, 90},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "Field Name"},
    {111, "", nullptr, ControlKind::Text, "Caption", {5, 22, 30, 10}},
    {103, "ODCCAPTION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 21, 120, 12}, 0, "Caption"},
    {114, "", nullptr, ControlKind::Text, "Field Type", {162, 22, 50, 10}},
    {104,
     "ODCFIELDTYPE",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {212, 21, 60, 60},
     gui::CBS_DROPDOWNLIST,
     "Field Type"},
    {109, "", nullptr, ControlKind::Text, "Width", {5, 38, 30, 10}},
    {105, "ODCWIDTH", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 37, 25, 12}, 0, "Width"},
    {115, "", nullptr, ControlKind::Text, "Decimal", {72, 38, 30, 10}},
    {106, "ODCDECIMALS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {104, 37, 20, 12}, 0, "Decimal"},
    {107,
     "OCCPBCODEBLOCK",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "Code Block",
     {280, 20, 50, 14},
     0,
     "Code Block"},
    {116, "", nullptr, ControlKind::Text, "Print", {132, 38, 20, 10}},
    {108, "ODCPRINT", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {154, 37, 176, 12}, 0, "Print"},
};
constexpr ui::WindowDecl kWindow{
    "QryFieldsDetailWindow", {0, 0, 336, 54}, "Fields Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace QRYFIELDSDETAILWINDOW_decl

namespace querywin_cpp {

using namespace queryforms;

// Anything that is not a number counts as 0, so an empty level or column number can be compared
// and converted without a separate test.
double num(const Value& v) { return v.is_number() ? v.number_value() : 0; }
// Drops any fraction and pads with zeros on the left: 2 gives "002" and 12 gives "012". The fixed
// width makes text order match number order, since "002" sorts before "010" while "2" would sort
// after "10".
std::string three(double n) { return rt::padl(std::to_string(static_cast<long>(n)), 3, '0'); }

// The key the form holds its code under in the program's registry.
constexpr const char* kQueryKey = "QRYCD";

}  // namespace querywin_cpp

using namespace queryforms;
using namespace querywin_cpp;

// ---- QUERYMASTBROWSER -------------------------------------------------------------

Value QUERYMASTBROWSER::POSTINIT(rt::Args a) {
    // The shared list code does the whole set-up from these arguments: the head table, its order
    // by code, the form class used for entry, the title and the columns.
    return listkit::open_heads(*this, a, names::designer_query::cls::QRYMAST(), names::QRYMAST::Tag::Qry_CD(),
                               names::designer_windows_query::cls::QUERYWIN(), "Query Entry",
                               QUERYMASTBROWSER_decl::kColumns);
}

// Prints the query under the cursor. QRY_PRINT serves twice: as the name by which the owner is
// looked up, and as the message sent to it with the current row's code. With no owner found,
// nothing is printed and the result is still true.
Value QUERYMASTBROWSER::TBPRINT_(rt::Args) {
    const Value owner = listkit::print_owner(*this, ::names::designer_windows_query::cls::QRY_PRINT());
    if (owner.is_nil()) return Value(true);
    return rt::send(owner, ::names::designer_windows_query::cls::QRY_PRINT(),
                    {rt::send(server(), dbf::msg::FIELDGET(), {Value(names::QRYMAST::Fld::QRYCODE())})});
}

// ---- QUERYWIN ---------------------------------------------------------------------

const designer::DefinitionControls& QUERYWIN::definition() {
    // Built on the first call and then shared by all forms of this class, so it must hold only
    // symbols and fixed texts, nothing that belongs to one window. The grids and the detail
    // windows are given in the same order, files first and columns second.
    static const designer::DefinitionControls d{
        {::names::QUERYWIN::Ctl::ODCQRYFILESBROWSER(), ::names::QUERYWIN::Ctl::ODCQRYFIELDSBROWSER(),
         ::names::designer_windows_query::cls::QRYFILESDETAILWINDOW(),
         ::names::designer_windows_query::cls::QRYFIELDSDETAILWINDOW()},
        ::names::QUERYWIN::Ctl::ODCQRYCODE(),
        ::names::QUERYWIN::Ctl::ODCQRYCODE(),
        ::names::QUERYWIN::Ctl::ODCQRYNAME(),
        kQueryKey,
        "GLOBALQRYCD"};
    return d;
}

Value QUERYWIN::INIT(rt::Args a) {
    begin(QUERYWIN_decl::kWindow, a);
    // The field specs are attached between begin and finish, as in the detail windows' INIT. The
    // code gets the six-character spec and the name the thirty-character one; TBINIT blanks them
    // to the same lengths, so the numbers have to change together.
    spec(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE(), ::names::core::cls::CHARACTER6());
    spec(*this, ::names::QUERYWIN::Ctl::ODCQRYNAME(), ::names::core::cls::CHARACTER30());
    finish(QUERYWIN_decl::kWindow, a);
    return Value();
}

Value QUERYWIN::POSTINIT(rt::Args a) {
    open_details();
    put(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE(), Value(std::string(6, ' ')));
    // One note table stays open for the life of the form, stored in NOTETBL. TBREAD, TBUPDATE and
    // TBDELETE use it, and so does the column detail window through its master.
    auto note = rt::ref_cast<QRYNOTE>(rt::create(::names::designer_query::cls::QRYNOTE()));
    note->SETORDER(names::QRYNOTE::Tag::Qry_No(), Value());
    note->go_top();
    NOTETBL = Value(note);
    Value files(rt::create(::names::designer_query::cls::QRYFILES()));
    Value dtl(rt::create(::names::designer_query::cls::QRYDTL()));
    // Both row servers are put in query code order before the grids are bound to them.
    rt::send(files, dbf::msg::SETORDER(), {names::QRYFILES::Tag::Qry_CD()});
    rt::send(dtl, dbf::msg::SETORDER(), {names::QRYDTL::Tag::Qry_CD()});
    ui::use_columns(ctl(*this, ::names::QUERYWIN::Ctl::ODCQRYFILESBROWSER()), files, QUERYWIN_decl::kFileColumns);
    ui::use_columns(ctl(*this, ::names::QUERYWIN::Ctl::ODCQRYFIELDSBROWSER()), dtl, QUERYWIN_decl::kFieldColumns);
    // Comes last because opening the form may lead to reading a record, and TBREAD needs NOTETBL
    // and the grid servers in place.
    return open_form(a);
}

// Limits both grids to the rows of the code now in the form. TBUPDATE calls it after a save, and
// TBDELETE depends on its filter when it walks the grids' rows.
Value QUERYWIN::SETSCOPE(rt::Args) {
    // The code is compared as a value, never put into the text of an
    // expression: a code holding a quote cannot change the filter.
    const std::string wanted = code();
    // Each grid's server with its table's code field.
    const std::pair<const rt::Symbol*, const rt::Symbol*> grids[] = {
        {&::names::QUERYWIN::Ctl::ODCQRYFILESBROWSER(), &names::QRYFILES::Fld::QRYCODE()},
        {&::names::QUERYWIN::Ctl::ODCQRYFIELDSBROWSER(), &names::QRYDTL::Fld::QRYCODE()}};
    for (const auto& [grid, code_field] : grids) {
        const rt::Symbol& g = *grid;
        Value s = grid_server(*this, g);
        // A grid whose server is absent or is not a DBFSERVER is passed over, and the other grid
        // is still scoped.
        auto* table = s.is_object() ? dynamic_cast<DBFSERVER*>(s.object_value()) : nullptr;
        if (!table) continue;
        // The block holds the table by pointer: the table keeps its filter.
        Value filter(rt::make_block([table, field = code_field, wanted](rt::Args) {
            // The block has its own copy of the code, so typing in the code field does not shift
            // the filter until SETSCOPE runs again. Neither side is trimmed: a stored code matches
            // only if its padding is the same too.
            return Value(rt::string_or_empty(table->get(*field)) == wanted);
        }));
        // The first argument is the filter as a block, the second the filter as text. Here only
        // the block is given; TBINIT does the reverse.
        rt::send(s, dbf::msg::SETFILTER(), {filter, Value()});
        rt::send(ctl(*this, g), gui::msg::REFRESH());
        // Setting a filter in xBase does not move the record pointer, so it could still rest on
        // another query's row. Going to the bottom puts it on the last row inside the new scope.
        rt::send(s, dbf::msg::GOBOTTOM());
    }
    CHANGEBROWSER(Value("I"));
    return Value(true);
}

// Prepares the form for a new query. The script texts and the field list are cleared first, since
// they would otherwise carry over from the query shown before and be saved under the new code.
Value QUERYWIN::TBINIT(rt::Args a) {
    MVARIABLES.clear();
    CLICKEVENTBLOCK.clear();
    AFIELDS = rt::Array();
    put(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE(), Value(std::string(6, ' ')));
    put(*this, ::names::QUERYWIN::Ctl::ODCQRYNAME(), Value(std::string(30, ' ')));
    enable(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE(), true);
    focus(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE());
    for (const rt::Symbol& g :
         {::names::QUERYWIN::Ctl::ODCQRYFILESBROWSER(), ::names::QUERYWIN::Ctl::ODCQRYFIELDSBROWSER()}) {
        // The condition 1=2 is true for no row, so both grids stay empty until SETSCOPE replaces
        // the filter with the one for a real code.
        rt::send(grid_server(*this, g), dbf::msg::SETFILTER(), {Value(), Value("1=2")});
        rt::send(ctl(*this, g), gui::msg::REFRESH());
    }
    return ui::TBFORM::TBINIT(a);
}

// Loads the head record into the controls, then rebuilds what is kept outside the head: the two
// form-level scripts from the note table and the field list from the query's file rows.
Value QUERYWIN::TBREAD(rt::Args a) {
    const Value s = server_value();
    put(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE(), field(s, names::QRYMAST::Fld::QRYCODE()));
    put(*this, ::names::QUERYWIN::Ctl::ODCQRYNAME(), field(s, names::QRYMAST::Fld::QRYNAME()));
    // The code of a stored query is locked because its file rows, column rows and notes each carry
    // it. A new code on the head alone would leave them behind under the old one.
    enable(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE(), false);
    focus(*this, ::names::QUERYWIN::Ctl::ODCQRYNAME());
    auto* note = dynamic_cast<QRYNOTE*>(NOTETBL.object_value());
    const std::string mine = rt::alltrim(code());
    // Notes are found by code, kind letter and number. The variables (V) and the click event (B)
    // exist once per query and use number 0; column scripts (C) use their column number. Trailing
    // blanks are cut off.
    MVARIABLES = rt::rtrim(note->GETNOTE(Value(mine), Value("V"), Value(0)));
    CLICKEVENTBLOCK = rt::rtrim(note->GETNOTE(Value(mine), Value("B"), Value(0)));
    AFIELDS = rt::Array();
    // A second server on the file table is used for this walk, so the grid's own server keeps its
    // position and filter.
    auto files = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYFILES()));
    files->SETORDER(names::QRYFILES::Tag::Qry_CD(), Value());
    files->seek(Value(code()), true);
    // The rows of one query lie together in this order, so the walk can stop at the first other
    // code. If the seek finds no row of this query, the loop body does not run and the field list
    // stays empty.
    while (!files->eof() && rt::alltrim(rt::string_or_empty(files->get(names::QRYFILES::Fld::QRYCODE()))) == mine) {
        add_fields(rt::string_or_empty(files->get(names::QRYFILES::Fld::FILENAME())));
        files->skip(1);
    }
    files->CLOSE();
    return ui::TBFORM::TBREAD(a);
}

// Checks the code before the name and returns the message for the first one found blank, with the
// focus already on that control. A value made up only of spaces counts as blank.
Value QUERYWIN::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(code()).empty()) {
        focus(*this, ::names::QUERYWIN::Ctl::ODCQRYCODE());
        return Value("Blank Code");
    }
    if (rt::alltrim(rt::string_or_empty(get(*this, ::names::QUERYWIN::Ctl::ODCQRYNAME()))).empty()) {
        focus(*this, ::names::QUERYWIN::Ctl::ODCQRYNAME());
        return Value("Blank Name");
    }
    return Value("");
}

// Writes the head fields and both form-level scripts. Edits made in the script window reach the
// note table only here, since INFOSAVE just keeps them in memory.
Value QUERYWIN::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    write(s, names::QRYMAST::Fld::QRYCODE(), Value(code()));
    write(s, names::QRYMAST::Fld::QRYNAME(), get(*this, ::names::QUERYWIN::Ctl::ODCQRYNAME()));
    auto* note = dynamic_cast<QRYNOTE*>(NOTETBL.object_value());
    note->UPDATENOTE({Value(code()), Value("V"), Value(0), Value(MVARIABLES), Value()});
    note->UPDATENOTE({Value(code()), Value("B"), Value(0), Value(CLICKEVENTBLOCK), Value()});
    // A new query's grids still have the filter that hides every row. With the code now fixed,
    // they are scoped to it so that its rows can show.
    SETSCOPE({});
    return ui::TBFORM::TBUPDATE(a);
}

// Removes what hangs on the query, in order: column rows with their scripts, file rows, parameter
// rows and the form-level notes. The base class handles the head record last, while the code used
// to find the others is still in the form.
Value QUERYWIN::TBDELETE(rt::Args a) {
    MVARIABLES.clear();
    COLUMNBLOCK.clear();
    CLICKEVENTBLOCK.clear();
    auto* note = dynamic_cast<QRYNOTE*>(NOTETBL.object_value());
    // The column rows (and their scripts) and the file rows of the query.
    for (const rt::Symbol& g :
         {::names::QUERYWIN::Ctl::ODCQRYFIELDSBROWSER(), ::names::QUERYWIN::Ctl::ODCQRYFILESBROWSER()}) {
        const bool columns = g == ::names::QUERYWIN::Ctl::ODCQRYFIELDSBROWSER();
        auto s = rt::ref_cast<DBFSERVER>(grid_server(*this, g).as_object());
        // This loop does not compare codes. It relies on the grid's filter to keep other queries'
        // rows out, so the grids must be scoped to this query before it runs.
        s->go_top();
        while (!s->eof()) {
            if (columns) {
                // A typed view of the same server, not a copy, so it reads whichever row the
                // cursor is on.
                core::TableOf<QRYDTL>& line = *s;
                // Only rows of type C have a script in the note table. Its key includes the column
                // number, so the note is dealt with before the row that holds the number is
                // deleted.
                if (rt::string_or_empty(line.get(names::QRYDTL::Fld::TYPE())) == "C")
                    note->UPDATENOTE(
                        {Value(code()), Value("C"), line.get(names::QRYDTL::Fld::COLUMNNO()), Value(""), Value()});
            }
            listkit::delete_current(*s);
            s->skip(1);
        }
    }
    auto params = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYPARAM()));
    params->SETORDER(names::QRYPARAM::Tag::Qry_CD(), Value());
    params->seek(Value(code()), false);
    // No grid filter applies to this new server, so the loop itself checks the code on each row
    // and stops at the first one of another query.
    while (!params->eof() && rt::string_or_empty(params->get(names::QRYPARAM::Fld::QRYCODE())) == code()) {
        listkit::delete_current(*params);
        params->skip(1);
    }
    params->CLOSE();
    // The V and B notes belong to the query as a whole and have no row in either grid, so the
    // loops above do not reach them.
    note->UPDATENOTE({Value(code()), Value("V"), Value(0), Value(""), Value()});
    note->UPDATENOTE({Value(code()), Value("B"), Value(0), Value(""), Value()});
    return ui::TBFORM::TBDELETE(a);
}

// The uniqueness test comes first, so a code that is already in the table is refused before it is
// entered in the registry under kQueryKey.
bool QUERYWIN::TBVALID_QRYCODE(const Value& value, const Value& control) {
    if (!UNIQUECHECKNEW(value, control, server_value(), names::QRYMAST::Tag::Qry_CD(), Value(true))) return false;
    return listkit::registry_add(*this, kQueryKey, Value(LAPPENDMODE), value, control);
}

// Opens the text window on one of the three scripts: V for the variables, C for the current
// column, and any other letter for the click event. The caption is more than a title, because
// INFOSAVE uses it to decide where the text goes; the captions in both methods must stay
// identical.
Value QUERYWIN::INFOWINDOWSHOW(const Value& kind) {
    Value editor(rt::create(::names::designer_windows_report::cls::INFOWINDOW(), {Value(this)}));
    const std::string k = rt::string_or_empty(kind);
    std::string text = k == "V" ? MVARIABLES : k == "C" ? COLUMNBLOCK : CLICKEVENTBLOCK;
    const char* caption = k == "V" ? "Variables" : k == "C" ? "Column Block" : "Click Event Block";
    // The size is passed on only if the window's class has a NEWSIZE method.
    if (rt::is_method(*editor.object_value(), names::INFOWINDOW::Msg::NEWSIZE()))
        rt::send(editor, names::INFOWINDOW::Msg::NEWSIZE(), {SIZE_get()});
    return rt::send(editor, gui::msg::SHOW(), {Value(), Value(text), Value(caption)});
}

// Takes the edited text back by caption: "Column Block" replaces COLUMNBLOCK, for example. Nothing
// is written to a table yet, and an unknown caption changes nothing though the result is still
// true.
Value QUERYWIN::INFOSAVE(const Value& text, const Value& caption) {
    const std::string c = rt::string_or_empty(caption);
    if (c == "Variables")
        MVARIABLES = rt::string_or_empty(text);
    else if (c == "Column Block")
        COLUMNBLOCK = rt::string_or_empty(text);
    else if (c == "Click Event Block")
        CLICKEVENTBLOCK = rt::string_or_empty(text);
    return Value(true);
}

Value QUERYWIN::PBCLICKEVENT() { return INFOWINDOWSHOW(Value("B")); }

Value QUERYWIN::PBPARAMETERS() {
    // The form is disabled before the parameter list opens, so the query cannot be edited
    // underneath it. The list receives this form as its last argument.
    DISABLE({});
    Value list(
        rt::create(::names::designer_windows_query::cls::QRYPARAMBROWSER(), {owner(), Value(), Value(), Value(this)}));
    return rt::send(list, gui::msg::SHOW());
}

// ---- QRYFILESDETAILWINDOW -----------------------------------------------------------

Value QRYFILESDETAILWINDOW::INIT(rt::Args a) {
    begin(QRYFILESDETAILWINDOW_decl::kWindow, a);
    spec(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATIONSTRING(), ::names::core::cls::CHARACTER255());
    spec(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILELEVEL(), ::names::core::cls::NUMERIC3());
    finish(QRYFILESDETAILWINDOW_decl::kWindow, a);
    return Value();
}

// Gives null when the master window is not a QUERYWIN. Only TBVALID_FILELEVEL checks for that in
// this class; TBUPDATE and TBDEL need a real master.
QUERYWIN* QRYFILESDETAILWINDOW::master() { return dynamic_cast<QUERYWIN*>(TBMASTERWINDOW.object_value()); }

Value QRYFILESDETAILWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    rt::send(ctl(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME()), ::names::reports::msg::CREATETABLE(),
             {Value(), Value(), Value(true)});
    rt::send(ctl(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATEDFILE()), ::names::reports::msg::CREATETABLE(),
             {Value()});
    return r;
}

// Blanks the row for a new file. With the level at 0, ENDISCONTROL switches both relation controls
// off, so it has to run after the level is put.
Value QRYFILESDETAILWINDOW::TBINIT(rt::Args a) {
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME(), Value(std::string(8, ' ')));
    rt::send(ctl(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCINDEXORDER()), ::names::gui::LISTBOX::Msg::CLEAR());
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILELEVEL(), Value(0));
    PLEVEL = 0;
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATEDFILE(), Value(std::string(8, ' ')));
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATIONSTRING(), Value(std::string(255, ' ')));
    ENDISCONTROL();
    return ui::TBFORM::TBINIT(a);
}

Value QRYFILESDETAILWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME(), field(s, names::QRYFILES::Fld::FILENAME()));
    // The order matters here: INDEXLIST reads the file name from its control, so that must be
    // filled first, and the drop-down must hold the file's tags before the stored index order can
    // be selected in it.
    INDEXLIST();
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCINDEXORDER(),
        Value(rt::alltrim(rt::string_or_empty(field(s, names::QRYFILES::Fld::INDEXORDER())))));
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILELEVEL(), field(s, names::QRYFILES::Fld::FILELEVEL()));
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATEDFILE(), field(s, names::QRYFILES::Fld::RELATION()));
    put(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATIONSTRING(), field(s, names::QRYFILES::Fld::CBRELATION()));
    // Keeps the level the row had when it was read, as a whole number, apart from what the user
    // may type in the control.
    PLEVEL = static_cast<int32_t>(num(field(s, names::QRYFILES::Fld::FILELEVEL())));
    ENDISCONTROL();
    return ui::TBFORM::TBREAD(a);
}

// Refills the index drop-down from the file named in the form. The old entries are cleared first,
// so a blank or unknown name leaves the list empty and not filled with another file's tags.
bool QRYFILESDETAILWINDOW::INDEXLIST() {
    Value box = ctl(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCINDEXORDER());
    rt::send(box, ::names::gui::LISTBOX::Msg::CLEAR());
    const std::string name =
        rt::alltrim(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME())));
    // The name becomes a class name below, so it must be a plain identifier and a known class.
    // Otherwise no table is created, and the result is still true, so a wrong name does not block
    // the user here.
    if (!rt::is_plain_name(name) || !rt::is_class(rt::Symbol(name))) return true;
    Value t(
        rt::create(rt::Symbol(name), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
    rt::Array items;
    // LISTALLINDEX may give a tag as plain text or as an array; for an array, element 1 is taken.
    // Each trimmed tag becomes a row with a single element, unlike the type lists, whose rows pair
    // a caption with a value.
    for (const Value& tag : rt::send(t, names::DBFSERVER::Msg::LISTALLINDEX()).array_value())
        items.add(
            Value(rt::Array{Value(rt::alltrim(rt::string_or_empty(tag.is_array() ? tag.array_value().get(1) : tag)))}));
    rt::send(box, gui::msg::FILLUSING(), {Value(items)});
    return true;
}

bool QRYFILESDETAILWINDOW::TBSLEVALID_FILENAME() {
    INDEXLIST();
    // The previous choice belonged to the previous file, so the first entry of the new list is
    // selected.
    rt::assign(ctl(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCINDEXORDER()),
               ::names::gui::LISTBOX::Msg::CURRENTITEMNO(), Value(1));
    return true;
}

// Only files below the top level are related to another file. At level 1 or less both relation
// controls are off, at level 2 they are on. Text already in them is left as it is.
bool QRYFILESDETAILWINDOW::ENDISCONTROL() {
    const bool related = num(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILELEVEL())) > 1;
    enable(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATEDFILE(), related);
    enable(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATIONSTRING(), related);
    return true;
}

Value QRYFILESDETAILWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBFORM::EDITFOCUSCHANGE(e);
    // Acts when the focus leaves the level control, because only then is the typed number
    // complete. Focus events of other controls go just to the base class.
    if (auto* fe = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        fe && !fe->gotfocus && same(fe->control, ctl(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILELEVEL())))
        ENDISCONTROL();
    return r;
}

// A level may occur only once within a query. With no QUERYWIN as master there is no code to build
// a key from, and the value is accepted.
bool QRYFILESDETAILWINDOW::TBVALID_FILELEVEL(const Value& value, const Value& control) {
    QUERYWIN* m = master();
    if (m == nullptr) return true;
    // The key is the query code followed by the level in three digits: the six-character code
    // "SALES " with level 2 gives "SALES 002". It has to match the key layout of the Qry_CD order
    // that is searched.
    const std::string key = m->code() + three(num(value));
    return UNIQUECHECKNEW(Value(key), control, server_value(), names::QRYFILES::Tag::Qry_CD(), Value(true));
}

// Requires a file name, and a relation string as soon as a related file is named. The first
// failure found gets the focus and its message is returned.
Value QRYFILESDETAILWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME()))).empty()) {
        focus(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME());
        return Value("Blank File Name");
    }
    if (!rt::alltrim(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATEDFILE()))).empty() &&
        rt::alltrim(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATIONSTRING()))).empty()) {
        focus(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATIONSTRING());
        return Value("Blank Relation String");
    }
    return Value("");
}

// Stores the file row under the master's code, then tells the master about the names used, so that
// its field list covers the file without the query being read again.
Value QRYFILESDETAILWINDOW::TBUPDATE(rt::Args a) {
    QUERYWIN* m = master();
    const Value s = server_value();
    write(s, names::QRYFILES::Fld::QRYCODE(), Value(m->code()));
    write(s, names::QRYFILES::Fld::FILENAME(), get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME()));
    write(s, names::QRYFILES::Fld::INDEXORDER(),
          Value(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCINDEXORDER()))));
    write(s, names::QRYFILES::Fld::FILELEVEL(), get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILELEVEL()));
    write(s, names::QRYFILES::Fld::RELATION(), get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATEDFILE()));
    write(s, names::QRYFILES::Fld::CBRELATION(), get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATIONSTRING()));
    // Both names are trimmed and put in upper case before the check, so case and padding as typed
    // make no difference.
    m->CHECKVARIABLE(Value(
        rt::upper(rt::alltrim(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME()))))));
    m->CHECKVARIABLE(Value(
        rt::upper(rt::alltrim(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCRELATEDFILE()))))));
    m->add_fields(rt::string_or_empty(get(*this, ::names::QRYFILESDETAILWINDOW::Ctl::ODCFILENAME())));
    return ui::TBFORM::TBUPDATE(a);
}

// Refuses to delete a file while a column of the query still takes a field from it. Otherwise the
// file's fields are taken out of the master's list before the base class goes on.
Value QRYFILESDETAILWINDOW::TBDEL(rt::Args a) {
    QUERYWIN* m = master();
    const std::string file = rt::alltrim(rt::string_or_empty(field(server_value(), names::QRYFILES::Fld::FILENAME())));
    // A separate server is used so that the search leaves the column grid's position alone. It has
    // no filter, which is why the loop compares the code itself.
    auto dtl = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_query::cls::QRYDTL()));
    dtl->SETORDER(names::QRYDTL::Tag::Qry_CD(), Value());
    dtl->seek(Value(m->code()), true);
    bool used = false;
    const std::string mine = rt::alltrim(m->code());
    while (!dtl->eof() && rt::alltrim(rt::string_or_empty(dtl->get(names::QRYDTL::Fld::QRYCODE()))) == mine) {
        const std::string f = rt::string_or_empty(dtl->get(names::QRYDTL::Fld::FIELDNAME()));
        // A name without a table part belongs to no file and is ignored. For the file CUST, a
        // column counts as using it when its table part trims to exactly CUST; case matters.
        used |= designer::is_qualified(f) && rt::alltrim(designer::table_part(f)) == file;
        dtl->skip(1);
    }
    dtl->CLOSE();
    if (used) {
        util::error_box("Fields of this file is selected, You can't delete a File");
        return Value(false);
    }
    // Builds a new list of the entries from other files and then swaps it in, so nothing is
    // removed from AFIELDS while the loop runs over it.
    rt::Array kept;
    for (const Value& v : m->AFIELDS)
        if (rt::alltrim(designer::table_part(rt::string_or_empty(v))) != file) kept.add(v);
    m->AFIELDS = kept;
    return ui::TBFORM::TBDEL(a);
}

// ---- QRYFIELDSDETAILWINDOW ----------------------------------------------------------

Value QRYFIELDSDETAILWINDOW::INIT(rt::Args a) {
    begin(QRYFIELDSDETAILWINDOW_decl::kWindow, a);
    spec(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCSNO(), ::names::core::cls::NUMERIC3());
    spec(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCCAPTION(), ::names::core::cls::CHARACTER30());
    spec(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH(), ::names::core::cls::NUMERIC3());
    spec(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), ::names::core::cls::NUMERIC2());
    // Each entry pairs the caption on screen with the letter that is stored. TBUPDATE and TBDELETE
    // test for these letters, so a change here must be made there as well.
    rt::send(ctl(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCTYPE()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{Value("Field Name"), Value("F")}),
                              Value(rt::Array{Value("Code Block"), Value("C")})})});
    // ENDISCONTROL depends on these letters when it fixes widths and decimals; N is the one it
    // leaves to its last branch.
    rt::send(ctl(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE()), gui::msg::FILLUSING(),
             {Value(rt::Array{
                 Value(rt::Array{Value("Character"), Value("C")}), Value(rt::Array{Value("Date"), Value("D")}),
                 Value(rt::Array{Value("Numeric"), Value("N")}), Value(rt::Array{Value("Logical"), Value("L")})})});
    finish(QRYFIELDSDETAILWINDOW_decl::kWindow, a);
    return Value();
}

Value QRYFIELDSDETAILWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    fill_fields();
    return r;
}

// Sets up a new column with the default type F. This method allows for a missing master and then
// starts numbering at 1.
Value QRYFIELDSDETAILWINDOW::TBINIT(rt::Args a) {
    QUERYWIN* m = master();
    // Proposes the number after the current row count: with four columns present the new one gets
    // 5.
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCSNO(), Value(m ? m->DETAILCOUNT_() + 1 : 1));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCTYPE(), Value("F"));
    // The script text is shared through the master, so what remains from the column edited before
    // must not end up in the new one.
    if (m) m->COLUMNBLOCK.clear();
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCCAPTION(), Value(std::string(30, ' ')));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE(), Value(" "));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH(), Value(0));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), Value(0));
    // An xBase code block that returns true.
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCPRINT(), Value("{||.t.}"));
    // Zero stands for a column that has not been stored under any number yet.
    PSNO = 0;
    fill_fields();
    ENABLEDISABLECONTROL();
    ui::TBFORM::TBINIT(a);
    return Value(true);
}

// Loads a column row and its script. The field drop-down is refilled before the name is put, so
// that the stored field can be found in its list.
Value QRYFIELDSDETAILWINDOW::TBREAD(rt::Args a) {
    QUERYWIN* m = master();
    const Value s = server_value();
    fill_fields();
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCSNO(), field(s, names::QRYDTL::Fld::COLUMNNO()));
    // Remembers the number the column was stored under. The script is looked up by it just below,
    // and TBUPDATE needs it once the user has changed the number on screen.
    PSNO = static_cast<int32_t>(num(field(s, names::QRYDTL::Fld::COLUMNNO())));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCTYPE(), field(s, names::QRYDTL::Fld::TYPE()));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCFIELDNAME(),
        Value(rt::rtrim(rt::string_or_empty(field(s, names::QRYDTL::Fld::FIELDNAME())))));
    auto* note = dynamic_cast<QRYNOTE*>(m->NOTETBL.object_value());
    // The script goes into the master and not into this window, because INFOWINDOWSHOW and
    // INFOSAVE work on the master's text.
    m->COLUMNBLOCK = rt::rtrim(note->GETNOTE(Value(m->code()), Value("C"), Value(PSNO)));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCCAPTION(), field(s, names::QRYDTL::Fld::CAPTION()));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE(), field(s, names::QRYDTL::Fld::FIELDTYPE()));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH(), field(s, names::QRYDTL::Fld::WIDTH()));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), field(s, names::QRYDTL::Fld::DECIMALS()));
    put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCPRINT(),
        Value(rt::rtrim(rt::string_or_empty(field(s, names::QRYDTL::Fld::PRNIT())))));
    ENABLEDISABLECONTROL();
    // Runs after type, width and decimals are all in place, since it reads the type and may
    // overwrite the other two.
    ENDISCONTROL();
    return ui::TBFORM::TBREAD(a);
}

// Fits width and decimals to the data type. Character allows a width but no decimals, date and
// logical allow neither, and numeric or a blank type leaves both open.
bool QRYFIELDSDETAILWINDOW::ENDISCONTROL() {
    const std::string t = rt::string_or_empty(get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE()));
    if (t == "C") {
        put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), Value(0));
        enable(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), false);
        enable(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH(), true);
    } else if (t == "D" || t == "L") {
        // A DBF date takes 8 characters and a logical 1, so these widths are set, replacing
        // whatever stood there, and locked.
        put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH(), Value(t == "D" ? 8 : 1));
        put(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), Value(0));
        enable(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH(), false);
        enable(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), false);
    } else {
        enable(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH(), true);
        enable(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS(), true);
    }
    return true;
}

// Saves the column row. A field column gets generated access code in the row itself, while a
// script column has its text stored in the note table.
Value QRYFIELDSDETAILWINDOW::TBUPDATE(rt::Args a) {
    QUERYWIN* m = master();
    const Value s = server_value();
    const std::string type = rt::string_or_empty(get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCTYPE()));
    const std::string name =
        rt::rtrim(rt::string_or_empty(get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCFIELDNAME())));
    write(s, names::QRYDTL::Fld::QRYCODE(), Value(m->code()));
    write(s, names::QRYDTL::Fld::TYPE(), Value(type));
    write(s, names::QRYDTL::Fld::COLUMNNO(), get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCSNO()));
    write(s, names::QRYDTL::Fld::FIELDNAME(), Value(name));
    if (type == "F") {
        // For table part CUST and field part NAME the stored text is
        // {||oTBR:CUST:Fieldget('NAME')}. Both parts are trimmed, as padding would otherwise end
        // up inside the generated expression.
        write(s, names::QRYDTL::Fld::CDBLOCK(),
              Value("{||oTBR:" + rt::alltrim(designer::table_part(name)) + ":Fieldget('" +
                    rt::alltrim(designer::field_part(name)) + "')}"));
    } else {
        auto* note = dynamic_cast<QRYNOTE*>(m->NOTETBL.object_value());
        // Passes the number now on screen and the one the column was read with. A column read as 3
        // and saved as 5 sends 5 and 3; a new column sends 0 as the old number.
        note->UPDATENOTE({Value(m->code()), Value("C"), get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCSNO()),
                          Value(m->COLUMNBLOCK), Value(PSNO)});
    }
    write(s, names::QRYDTL::Fld::CAPTION(), get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCCAPTION()));
    write(s, names::QRYDTL::Fld::FIELDTYPE(),
          Value(rt::string_or_empty(get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCFIELDTYPE()))));
    write(s, names::QRYDTL::Fld::WIDTH(), get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCWIDTH()));
    write(s, names::QRYDTL::Fld::DECIMALS(), get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCDECIMALS()));
    write(s, names::QRYDTL::Fld::PRNIT(), get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCPRINT()));
    // The text has been used by now, and clearing it keeps it from being saved with the next
    // column.
    m->COLUMNBLOCK.clear();
    return ui::TBFORM::TBUPDATE(a);
}

// Drops the script text held in the master and, for a script column, updates its note before the
// base class deletes the row. The type is taken from the control, not from the table.
Value QRYFIELDSDETAILWINDOW::TBDELETE(rt::Args a) {
    QUERYWIN* m = master();
    m->COLUMNBLOCK.clear();
    if (rt::string_or_empty(get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCTYPE())) == "C") {
        auto* note = dynamic_cast<QRYNOTE*>(m->NOTETBL.object_value());
        note->UPDATENOTE({Value(m->code()), Value("C"), get(*this, ::names::QRYFIELDSDETAILWINDOW::Ctl::ODCSNO()),
                          Value(""), Value(PSNO)});
    }
    return ui::TBFORM::TBDELETE(a);
}

// ---- Classes ------------------------------------------------------------------------

const rt::Class& QUERYMASTBROWSER::static_class() {
    using T = QUERYMASTBROWSER;
    // The class description is built on the first call and kept for the whole run; later calls
    // return the same object. The other classes below work the same way.
    static const rt::Class& c = rt::ClassDef<T>("QUERYMASTBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& QUERYWIN::static_class() {
    using T = QUERYWIN;
    static const rt::Class& c =
        definition_rows(ui::window_class<T>("QUERYWIN", ui::TBFORM::static_class(), QUERYWIN_decl::kWindow).declared())
            .method("CHECKVARIABLE", ui::Method<T>([](T& w, rt::Args a) {
                        w.CHECKVARIABLE(a[0]);
                        return Value();
                    }))
            .build();
    return c;
}

const rt::Class& QRYFILESDETAILWINDOW::static_class() {
    using T = QRYFILESDETAILWINDOW;
    // Uses the same kWindow that INIT passes to begin and finish, so the class and its instances
    // agree on one set of controls.
    static const rt::Class& c =
        ui::window_class<T>("QRYFILESDETAILWINDOW", ui::TBFORM::static_class(), QRYFILESDETAILWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& QRYFIELDSDETAILWINDOW::static_class() {
    using T = QRYFIELDSDETAILWINDOW;
    // TBFORM is the base here as well, which is why the overrides above end by handing on to the
    // TBFORM method of the same name.
    static const rt::Class& c =
        ui::window_class<T>("QRYFIELDSDETAILWINDOW", ui::TBFORM::static_class(), QRYFIELDSDETAILWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
