/*
 * Drives entry of report definitions: a browser lists the report heads, a form edits one head with
 * its file and column rows, and a small entry control offers the browser as its pick list.
 * POSTINIT opens the notes table and the two grid tables, after which TBINIT blanks the form for a
 * new definition or TBREAD fills it from the head row. Long texts live in string members of the
 * window while it is open; TBUPDATE stores the four that belong to the head in the notes table,
 * under report code, client code, a one-letter kind and a level. SETSCOPE filters both grids to
 * the codes on the form, and TBDELETE relies on that filter when it removes the detail rows before
 * the head. The codes are padded to six characters, so client code plus report code forms a
 * fixed-width key.
 */
#include "designer/windows/report/reportwin.h"

#include <algorithm>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "designer/lists.h"
#include "designer/report/names.cls.h"
#include "designer/report/tables.h"
#include "designer/report/tables.names.h"
#include "designer/windows/listkit.h"
#include "designer/windows/names.fn.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/report/infowindow.names.h"
#include "designer/windows/report/names.cls.h"
#include "designer/windows/report/reportwin.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"

namespace grc = names::ui_grid::cls;
namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace REPORTWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kUpper = gui::ES_UPPERCASE;
// The names match the Ctl symbols by which the methods reach the controls, so a rename must be
// made in both places. Rectangles are x, y, width, height: the file group starts at 44 and is 111
// high, ending at 155, and the field group starts at 156. Each browser must stay inside its group
// box; the first ends at 52 + 101 = 153. The combo box height of 72 includes its dropped list,
// which is why it may overlap the rows below.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCREPCLCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {68, 3, 55, 13}, kUpper, ""},
    {101, "ODCREPCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {176, 3, 56, 13}, kUpper, ""},
    {102, "ODCREPNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {287, 3, 183, 13}, 0, ""},
    {103, "ODCMODIFYDATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {68, 17, 55, 13}, kUpper, ""},
    {104, "ODCREMARK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {176, 17, 294, 13}, 0, ""},
    {105,
     "OCCPBVARIABLES",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Variables",
     {126, 33, 70, 12},
     0,
     "&Variables"},
    {106,
     "OCCPBPARAMETERS",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Parameters",
     {196, 33, 70, 12},
     0,
     "&Parameters"},
    {107,
     "OCCPREREPORTBLOCK",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Pre Report &Block",
     {267, 33, 70, 12},
     0,
     "Pre Report &Block"},
    {108,
     "OCCENDREPORTBLOCK",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&EndReportBlock",
     {338, 33, 70, 12},
     0,
     "&EndReportBlock"},
    {109, "ODCFILEGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "File Information", {3, 44, 467, 111}},
    {110, "ODCREPFILESBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {7, 52, 457, 101}, 0, ""},
    {111, "ODCFIELDGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "Field Information", {2, 156, 467, 111}},
    {112, "ODCREPFIELDSBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {8, 165, 456, 100}, 0, ""},
    {113, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Report Code", {124, 3, 50, 13}},
    {114, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Report Name", {236, 3, 50, 13}},
    {115, "ODCFIXEDTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Remark", {125, 17, 39, 13}},
    {116, "ODCFIXEDTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Date Last Modify", {3, 17, 65, 13}},
    {117, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Client Code", {3, 3, 63, 13}},
    {118, "ODCFIXEDTEXT7", &uic::TBFIXEDTEXT, ControlKind::Text, "Font", {3, 33, 53, 12}},
    {119,
     "ODCFONTNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {68, 32, 55, 72},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     ""},
    {120, "ODCCREATEMENU", &guic::CHECKBOX, ControlKind::CheckBox, "Create Menu", {408, 35, 62, 11}, 0, "Create Menu"},
};
// The size has to contain the outermost controls: the report name ends at 287 + 183 = 470 across,
// and the field group at 156 + 111 = 267 down.
constexpr ui::WindowDecl kWindow{
    "ReportWindow", {0, 0, 472, 270}, "Report Information", {"MS Shell Dlg", 8}, kControls};
// Fld entries name fields of the table, while Msg entries are asked of the server object by
// message. POSTINIT therefore gives the server its notes table before these columns are attached.
constexpr ui::ColumnDecl kFileColumns[] = {
    {"File Name", &names::REPFILES::Fld::FILENAME, 10, 0},
    {"Index Order", &names::REPFILES::Fld::INDEXORDER, 10, 0},
    {"Is Loop", &names::REPFILES::Fld::ISLOOP, 8, 0},
    {"Level", &names::REPFILES::Fld::LOOPLEVEL, 6, 0},
    {"Loop Condition", &names::REPFILES::Msg::LOOPCOND, 30, 0},
    {"Loop Skip Condition", &names::REPFILES::Msg::LOOPSKIPCOND, 25, 0},
    {"Per Record Block", &names::REPFILES::Msg::PERRECCOND, 20, 0},
};
// The order matters: Width is the fifth entry, and POSTINIT fetches column 5 to carry the width
// footer. A column inserted before it would move the footer to another column unless that number
// changes too.
constexpr ui::ColumnDecl kFieldColumns[] = {
    {"S.NO.", &names::REPDTL::Fld::COLUMNNO, 6, 0},    {"Column", &names::REPDTL::Msg::COLUMN, 22, 0},
    {"Caption", &names::REPDTL::Fld::CAPTION, 20, 0},  {"Data Type", &names::REPDTL::Fld::FIELDTYPE, 5, 0},
    {"Width", &names::REPDTL::Fld::WIDTH, 6, 0},       {"Dec.", &names::REPDTL::Fld::DECIMALS, 5, 0},
    {"Code Block", &names::REPDTL::Msg::BLOCK, 45, 0},
};
// The report fonts, {shown text, stored code}.
constexpr const char* kFonts[][2] = {
    {"Normal", "N"},    {"Medium", "M"},     {"Large", "L"},        {"Small", "S"},
    {"VeryLarge", "V"}, {"Very Small", "A"}, {"NormalUL", "NU"},    {"MediumUL", "MU"},
    {"LargeUL", "LU"},  {"SmallUL", "SU"},   {"VeryLargeUL", "VU"}, {"VerySmallUL", "AU"},
};
}  // namespace REPORTWINDOW_decl

namespace REPMASTBROWSER_decl {
constexpr ui::ColumnDecl kColumns[] = {{"Report Code", &names::REPMAST::Fld::REPCODE, 10, 0},
                                       {"Report Name", &names::REPMAST::Fld::REPNAME, 35, 0},
                                       {"Last Modified", &names::REPMAST::Fld::MODIFYDATE, 10, 0},
                                       {"Remark", &names::REPMAST::Fld::REMARK, 40, 0},
                                       {"Client Code", &names::REPMAST::Fld::REPCLCODE, 10, 0}};
}  // namespace REPMASTBROWSER_decl

namespace reportwin_cpp {

using namespace queryforms;

// The two grids of the form.
const rt::Symbol& files_grid() { return names::REPORTWINDOW::Ctl::ODCREPFILESBROWSER(); }
const rt::Symbol& columns_grid() { return names::REPORTWINDOW::Ctl::ODCREPFIELDSBROWSER(); }

// The key the form holds its report code under in the program's registry.
constexpr const char* kReportKey = "REPCD";

// A filter that keeps the rows of one definition: the stored codes are
// compared with the two keys as data, never as part of an expression.
// client_field and report_field are the server's table's own fields of the key.
Value definition_filter(rt::Object* server, const rt::Symbol& client_field, const rt::Symbol& report_field,
                        const std::string& client, const std::string& report) {
    // The two codes are captured by value, so the filter keeps the definition it was made for even
    // if the form's controls change later. The server is captured as a bare pointer, which does
    // not keep it alive, so the block may be evaluated only while that server exists.
    return Value(rt::make_block([server, client_field, report_field, client, report](rt::Args) {
        const Value s(server);
        // Only the stored side is padded here, so the caller must pass both codes already padded
        // to six. A stored "AB" becomes "AB" plus four blanks and equals a padded key, but would
        // not equal a bare "AB". A nil field counts as six blanks.
        return Value(rt::padr(rt::string_or_empty(field(s, client_field)), 6) == client &&
                     rt::padr(rt::string_or_empty(field(s, report_field)), 6) == report);
    }));
}

}  // namespace reportwin_cpp

using namespace queryforms;
using namespace reportwin_cpp;

// ---- REPMASTBROWSER ---------------------------------------------------------------

Value REPMASTBROWSER::POSTINIT(rt::Args a) {
    return listkit::open_heads(*this, a, names::designer_report::cls::REPMAST(), names::REPMAST::Tag::REP_CD(),
                               names::designer_windows_report::cls::REPORTWINDOW(), "Report Entry",
                               REPMASTBROWSER_decl::kColumns);
}

// Prints the report on the current row by sending the class symbol REP_PRINT as a message to the
// owner. With no owner to take it, the call still reports success and does nothing. The arguments
// go report code first, then client code, the reverse of the key order used for seeks.
Value REPMASTBROWSER::TBPRINT_(rt::Args) {
    const Value owner = listkit::print_owner(*this, ::names::designer_windows_report::cls::REP_PRINT());
    if (owner.is_nil()) return Value(true);
    return rt::send(
        owner, ::names::designer_windows_report::cls::REP_PRINT(),
        {field(server(), names::REPMAST::Fld::REPCODE()), field(server(), names::REPMAST::Fld::REPCLCODE())});
}

// Gives the main window the menu returned by GETMAINMENU before the base class closes the browser.
// The tests let the browser close normally when there is no main window or when the program has no
// such function.
Value REPMASTBROWSER::TBEXIT(rt::Args a) {
    if (TBWINDOW.is_object() && GOMAINWINDOW.is_object() &&
        rt::is_function(::names::designer_windows::fn::GETMAINMENU()))
        rt::assign(GOMAINWINDOW, gui::msg::MENU(), rt::call_function(::names::designer_windows::fn::GETMAINMENU(), {}));
    return ui::TBTABLE::TBEXIT(a);
}

// ---- REPORTWINDOW -----------------------------------------------------------------

const designer::DefinitionControls& REPORTWINDOW::definition() {
    // Built on the first call and then shared by all instances of the window, so it may hold
    // symbols and constants but no state of one form. The report code control comes before the
    // client code control here, although the key puts the client first.
    static const designer::DefinitionControls d{
        {files_grid(), columns_grid(), ::names::designer_windows_report::cls::FILESDETAILWINDOW(),
         ::names::designer_windows_report::cls::FIELDSDETAILWINDOW()},
        ::names::REPORTWINDOW::Ctl::ODCREPCODE(),
        ::names::REPORTWINDOW::Ctl::ODCREPCLCODE(),
        ::names::REPORTWINDOW::Ctl::ODCREPNAME(),
        kReportKey,
        "GLOBALREPCD"};
    return d;
}

// Gives null while NOTETBL holds no REPNOTE, as before POSTINIT. TBREAD, TBUPDATE and TBDELETE use
// the result directly, so POSTINIT must have run before them.
REPNOTE* REPORTWINDOW::notes() const { return dynamic_cast<REPNOTE*>(NOTETBL.object_value()); }

// The field specs, font list and fonts are applied between begin and finish, because they address
// controls that begin sets up from kWindow.
Value REPORTWINDOW::INIT(rt::Args a) {
    begin(REPORTWINDOW_decl::kWindow, a);
    spec(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), ::names::core::cls::CHARACTER6());
    spec(*this, ::names::REPORTWINDOW::Ctl::ODCREPCODE(), ::names::core::cls::CHARACTER6());
    spec(*this, ::names::REPORTWINDOW::Ctl::ODCREPNAME(), ::names::core::cls::CHARACTER80());
    spec(*this, ::names::REPORTWINDOW::Ctl::ODCMODIFYDATE(), ::names::platform_dbf::cls::DATEFS());
    spec(*this, ::names::REPORTWINDOW::Ctl::ODCREMARK(), ::names::core::cls::CHARACTER255());
    // The list shows the fonts sorted by their text.
    std::vector<std::pair<std::string, std::string>> sorted;
    for (const auto& f : REPORTWINDOW_decl::kFonts) sorted.emplace_back(f[0], f[1]);
    // Pairs compare by text first, byte by byte, so a blank sorts before any letter: "Very Small"
    // comes before "VeryLarge", while "VerySmallUL" comes after "VeryLargeUL".
    std::sort(sorted.begin(), sorted.end());
    rt::Array fonts;
    // Each entry is a pair of shown text and stored code. The control's value is the code: TBINIT
    // selects "Normal" by putting "N", and TBUPDATE writes that code to FONTNAME.
    for (const auto& [text, code] : sorted) fonts.add(Value(rt::Array{Value(text), Value(code)}));
    rt::send(ctl(*this, ::names::REPORTWINDOW::Ctl::ODCFONTNAME()), gui::msg::FILLUSING(), {Value(fonts)});
    auto font = [](const char* face, bool bold) {
        gui::FontSpec f;
        f.face = face;
        f.point_size = 8;
        f.bold = bold;
        return gui::make_font(f);
    };
    const Value bold = font("Microsoft Sans Serif", true);
    // One font value is shared by all these controls. A name that yields no control object is
    // passed over instead of failing the whole INIT.
    for (const rt::Symbol& m :
         {::names::REPORTWINDOW::Ctl::ODCFIXEDTEXT2(), ::names::REPORTWINDOW::Ctl::ODCFIXEDTEXT3(),
          ::names::REPORTWINDOW::Ctl::ODCFIXEDTEXT4(), ::names::REPORTWINDOW::Ctl::ODCFIXEDTEXT5(),
          ::names::REPORTWINDOW::Ctl::ODCFIXEDTEXT6(), ::names::REPORTWINDOW::Ctl::ODCFIXEDTEXT7(),
          ::names::REPORTWINDOW::Ctl::OCCPBVARIABLES(), ::names::REPORTWINDOW::Ctl::OCCPBPARAMETERS(),
          ::names::REPORTWINDOW::Ctl::OCCPREREPORTBLOCK(), ::names::REPORTWINDOW::Ctl::OCCENDREPORTBLOCK(),
          ::names::REPORTWINDOW::Ctl::ODCCREATEMENU()})
        if (Value c = ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), bold);
    const Value group = font("MS Sans Serif", true);
    for (const rt::Symbol& m :
         {::names::REPORTWINDOW::Ctl::ODCFILEGROUP(), ::names::REPORTWINDOW::Ctl::ODCFIELDGROUP()})
        if (Value c = ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), group);
    finish(REPORTWINDOW_decl::kWindow, a);
    return Value();
}

// Pads to six characters so that the report code begins at the seventh character of a combined
// key. "AB" gives "AB" and four blanks; an empty or nil control gives six blanks, so callers must
// trim before testing for blank.
std::string REPORTWINDOW::client_code() {
    return rt::padr(rt::string_or_empty(get(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE())), 6);
}

// Opens the tables and ties them to the grids before open_form takes over, because the read,
// update and delete steps depend on notes() and on the grid servers.
Value REPORTWINDOW::POSTINIT(rt::Args a) {
    open_details();
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPCODE(), Value(std::string(6, ' ')));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), Value(std::string(6, ' ')));
    auto note = rt::ref_cast<REPNOTE>(rt::create(::names::designer_report::cls::REPNOTE()));
    note->SETORDER(names::REPNOTE::Tag::Rep_No(), Value());
    note->go_top();
    // The window and both grid servers hold this same REPNOTE object, so they also share its
    // record position. Code that uses it should look up its own note and not count on where an
    // earlier call left the table.
    NOTETBL = Value(note);
    auto files = rt::ref_cast<REPFILES>(rt::create(::names::designer_report::cls::REPFILES()));
    auto dtl = rt::ref_cast<REPDTL>(rt::create(::names::designer_report::cls::REPDTL()));
    files->NOTETBL = NOTETBL;
    dtl->NOTETBL = NOTETBL;
    ui::use_columns(ctl(*this, files_grid()), Value(files), REPORTWINDOW_decl::kFileColumns);
    ui::use_columns(ctl(*this, columns_grid()), Value(dtl), REPORTWINDOW_decl::kFieldColumns);
    // REP_CD orders the rows by client code and report code, which keeps the rows of one
    // definition together.
    files->SETORDER(names::REPFILES::Tag::REP_CD(), Value());
    dtl->SETORDER(names::REPDTL::Tag::REP_CD(), Value());
    Value grid = ctl(*this, columns_grid());
    // Columns count from 1, so 5 is Width in kFieldColumns. The column object is kept because
    // UPDATEFOOTER later writes the total into its footer.
    TOTWIDTH = rt::send(grid, gui::msg::GETCOLUMN(), {Value(5)});
    rt::assign(grid, ::names::gui::BBROWSER::Msg::FOOTERHEIGHT(), Value(18));
    return open_form(a);
}

// Limits both grids to the definition whose codes stand on the form at this moment. Typing another
// code afterwards does not move the grids until this runs again, since the filters hold copies of
// the codes.
Value REPORTWINDOW::SETSCOPE(rt::Args) {
    const std::string client = client_code();
    const std::string report = report_code();
    // The files grid shows REPFILES, the columns grid REPDTL.
    struct Scope {
        rt::Symbol grid, client_field, report_field;
    };
    for (const Scope& g : {Scope{files_grid(), names::REPFILES::Fld::REPCLCODE(), names::REPFILES::Fld::REPCODE()},
                           Scope{columns_grid(), names::REPDTL::Fld::REPCLCODE(), names::REPDTL::Fld::REPCODE()}}) {
        Value s = grid_server(*this, g.grid);
        // The filter is set before the refresh so that the grid redraws from the narrowed rows,
        // and the move to the bottom then lands on the last row of this definition.
        rt::send(s, dbf::msg::SETFILTER(),
                 {definition_filter(s.object_value(), g.client_field, g.report_field, client, report)});
        rt::send(ctl(*this, g.grid), gui::msg::REFRESH());
        rt::send(s, dbf::msg::GOBOTTOM());
    }
    CHANGEBROWSER(Value("I"));
    return Value(true);
}

// Puts the form in the state for a new definition: blank codes and texts, today's date, menu
// creation on and the Normal font.
Value REPORTWINDOW::TBINIT(rt::Args a) {
    // The texts start as one blank, not as empty strings. TBUPDATE trims them, so a text nobody
    // touched is stored as empty.
    PREREPORT = ENDREPORT = MVARIABLES = CBLOCK = " ";
    AFIELDS = rt::Array();
    FIELDSDETAIL = rt::Array();
    MTOTWIDTH = 0;
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPCODE(), Value(std::string(6, ' ')));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), Value(std::string(6, ' ')));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPNAME(), Value(std::string(80, ' ')));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCMODIFYDATE(), Value::date(util::current_date()));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREMARK(), Value(std::string(255, ' ')));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCCREATEMENU(), Value(true));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCFONTNAME(), Value("N"));
    // The codes can be typed only while the definition is new; TBREAD locks both controls again
    // when it loads a stored one.
    enable(*this, ::names::REPORTWINDOW::Ctl::ODCREPCODE(), true);
    enable(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), true);
    focus(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE());
    // A new definition has no rows yet, so both grids get a filter that rejects every row. It
    // stays until SETSCOPE replaces it with one for the real codes.
    for (const rt::Symbol& g : {files_grid(), columns_grid()}) {
        rt::send(grid_server(*this, g), dbf::msg::SETFILTER(),
                 {Value(rt::make_block([](rt::Args) { return Value(false); }))});
        rt::send(ctl(*this, g), gui::msg::REFRESH());
    }
    return ui::TBFORM::TBINIT(a);
}

// Fills the form from the current head row, fetches the head's four texts, then walks the file and
// column rows to collect fields and the total width. A server that is not a REPMAST is refused
// before any control has changed.
Value REPORTWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    if (!dynamic_cast<REPMAST*>(s.object_value()))
        throw rt::Error::arg("REPORTWINDOW:TBREAD", a, "the form reads a REPMAST");
    // These are separate table objects, not the servers of the grids, so the walks below neither
    // move the grids nor depend on their filters. They are closed again before the method returns.
    auto files = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_report::cls::REPFILES()));
    files->SETORDER(names::REPFILES::Tag::REP_CD(), Value());
    files->go_top();
    auto dtl = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_report::cls::REPDTL()));
    dtl->SETORDER(names::REPDTL::Tag::REP_CD(), Value());
    dtl->go_top();
    PREREPORT = ENDREPORT = MVARIABLES = CBLOCK = " ";
    MTOTWIDTH = 0;
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), field(s, names::REPMAST::Fld::REPCLCODE()));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPCODE(), field(s, names::REPMAST::Fld::REPCODE()));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREPNAME(), field(s, names::REPMAST::Fld::REPNAME()));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCMODIFYDATE(), field(s, names::REPMAST::Fld::MODIFYDATE()));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCREMARK(), field(s, names::REPMAST::Fld::REMARK()));
    // Trimmed because the list holds bare codes: a field value of "N" followed by blanks has to
    // become "N" to match the Normal entry.
    put(*this, ::names::REPORTWINDOW::Ctl::ODCFONTNAME(),
        Value(rt::alltrim(rt::string_or_empty(field(s, names::REPMAST::Fld::FONTNAME())))));
    put(*this, ::names::REPORTWINDOW::Ctl::ODCCREATEMENU(),
        Value(rt::is_true(field(s, names::REPMAST::Fld::CREATEMENU()))));
    auto* note = notes();
    // client_code reads the form's control, so the codes must have been put on the form before
    // this point; otherwise the notes of the previous key would be fetched.
    const Value rep(report_code()), client(client_code());
    // Level 0 marks a text of the whole report. The same level must be used in TBUPDATE and
    // TBDELETE, or they would address different notes.
    PREREPORT = rt::string_or_empty(note->GETNOTE(rep, client, Value("P"), Value(0)));
    ENDREPORT = rt::string_or_empty(note->GETNOTE(rep, client, Value("E"), Value(0)));
    MVARIABLES = rt::string_or_empty(note->GETNOTE(rep, client, Value("V"), Value(0)));
    CBLOCK = rt::string_or_empty(note->GETNOTE(rep, client, Value("B"), Value(0)));
    // File rows, columns, notes and parameters are all found by these two codes, so a stored
    // definition keeps them fixed. The focus goes to the name, the first field that can still be
    // edited.
    enable(*this, ::names::REPORTWINDOW::Ctl::ODCREPCODE(), false);
    enable(*this, ::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), false);
    focus(*this, ::names::REPORTWINDOW::Ctl::ODCREPNAME());
    AFIELDS = rt::Array();
    FIELDSDETAIL = rt::Array();
    // Both sides of the comparison in ours are trimmed, so padding in the table or on the form
    // makes no difference.
    const std::string mine_rep = rt::alltrim(report_code()), mine_client = rt::alltrim(client_code());
    // Whether t's row is of this definition: report_field and client_field are t's own key fields.
    auto ours = [&](DBFSERVER& t, const rt::Symbol& report_field, const rt::Symbol& client_field) {
        return rt::alltrim(rt::string_or_empty(t.get(report_field))) == mine_rep &&
               rt::alltrim(rt::string_or_empty(t.get(client_field))) == mine_client;
    };
    // The loop condition does not trust the seek: if it found nothing, the table is at its end or
    // on another definition's row, and the loop runs zero times. As the order groups equal keys,
    // the first foreign row ends the walk.
    files->seek(Value(client_code() + report_code()), true);
    for (; !files->eof() && ours(*files, names::REPFILES::Fld::REPCODE(), names::REPFILES::Fld::REPCLCODE());
         files->skip(1))
        add_fields(rt::alltrim(rt::string_or_empty(files->get(names::REPFILES::Fld::FILENAME()))));
    dtl->seek(Value(client_code() + report_code()), true);
    for (; !dtl->eof() && ours(*dtl, names::REPDTL::Fld::REPCODE(), names::REPDTL::Fld::REPCLCODE()); dtl->skip(1)) {
        const Value w = dtl->get(names::REPDTL::Fld::WIDTH());
        // A width that is not a number adds nothing, and a fraction is cut off: widths 10, 25 and
        // nil total 35.
        MTOTWIDTH += w.is_number() ? static_cast<int32_t>(w.number_value()) : 0;
    }
    files->CLOSE();
    dtl->CLOSE();
    return ui::TBFORM::TBREAD(a);
}

// Returns the message of the first blank field, with the focus moved to it, or an empty string
// when the record may be saved. Values are trimmed first, so the six blanks that TBINIT puts in a
// code count as blank.
Value REPORTWINDOW::TBVALIDATERECORD(rt::Args) {
    const struct {
        rt::Symbol member;
        const char* message;
    } checks[] = {{::names::REPORTWINDOW::Ctl::ODCREPCODE(), "Blank Code"},
                  {::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), "Blank Client Code"},
                  {::names::REPORTWINDOW::Ctl::ODCREPNAME(), "Blank Name"}};
    for (const auto& c : checks)
        if (rt::alltrim(rt::string_or_empty(get(*this, c.member))).empty()) {
            focus(*this, c.member);
            return Value(c.message);
        }
    return Value("");
}

// Copies the form to the head row, then stores the head's texts as notes. The column, record and
// loop texts are not written here, because they belong to single rows and not to the head.
Value REPORTWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    write(s, names::REPMAST::Fld::REPCODE(), Value(report_code()));
    write(s, names::REPMAST::Fld::REPCLCODE(), Value(client_code()));
    write(s, names::REPMAST::Fld::REPNAME(), get(*this, ::names::REPORTWINDOW::Ctl::ODCREPNAME()));
    write(s, names::REPMAST::Fld::MODIFYDATE(), get(*this, ::names::REPORTWINDOW::Ctl::ODCMODIFYDATE()));
    write(s, names::REPMAST::Fld::REMARK(), get(*this, ::names::REPORTWINDOW::Ctl::ODCREMARK()));
    write(s, names::REPMAST::Fld::FONTNAME(),
          Value(rt::string_or_empty(get(*this, ::names::REPORTWINDOW::Ctl::ODCFONTNAME()))));
    write(s, names::REPMAST::Fld::CREATEMENU(),
          Value(rt::is_true(get(*this, ::names::REPORTWINDOW::Ctl::ODCCREATEMENU()))));
    auto* note = notes();
    const Value rep(report_code()), client(client_code());
    // The letters must match those TBREAD passes to GETNOTE, since a text saved under another
    // letter would not be found on the next read.
    const std::pair<const char*, std::string*> blocks[] = {
        {"P", &PREREPORT}, {"E", &ENDREPORT}, {"V", &MVARIABLES}, {"B", &CBLOCK}};
    for (const auto& [code, text] : blocks)
        note->UPDATENOTE({rep, client, Value(code), Value(0), Value(rt::alltrim(*text)), Value()});
    // For a new definition this replaces the filter from TBINIT that rejects every row, so the
    // grids now show rows of the saved codes.
    SETSCOPE({});
    return ui::TBFORM::TBUPDATE(a);
}

// Removes a definition from the details up: column rows, file rows, parameters and head texts, and
// last the head itself through the base class. The codes needed to find the details come from the
// form, so they must still be there while this runs.
Value REPORTWINDOW::TBDELETE(rt::Args a) {
    for (std::string* b :
         {&PREREPORT, &ENDREPORT, &MVARIABLES, &CBLOCK, &RECORDBLOCK, &LOOPBLOCK, &LOOPSKIPBLOCK, &COLUMNBLOCK})
        b->clear();
    auto* note = notes();
    const Value rep(report_code()), client(client_code());
    // Overwrites a note with an empty text under its key. The level is 0 for a head text, the
    // column number for a column block and the loop level for the three loop texts.
    auto blank = [&](const char* code, const Value& level) {
        note->UPDATENOTE({rep, client, Value(code), level, Value(""), Value()});
    };
    // The walk has no key test of its own. It uses the grid's server, so the filter set by
    // SETSCOPE must be in place to confine the deletion to this definition.
    core::TableOf<REPDTL>* cols = rt::ref_cast<DBFSERVER>(grid_server(*this, columns_grid()).as_object()).get();
    for (cols->go_top(); !cols->eof(); cols->skip(1)) {
        // Only a column of type "C" has a block of its own among the notes. The column number is
        // read before the row is deleted, as it is the key of that note.
        if (rt::string_or_empty(cols->get(names::REPDTL::Fld::TYPE())) == "C")
            blank("C", cols->get(names::REPDTL::Fld::COLUMNNO()));
        listkit::delete_current(*cols);
    }
    core::TableOf<REPFILES>* files = rt::ref_cast<DBFSERVER>(grid_server(*this, files_grid()).as_object()).get();
    for (files->go_top(); !files->eof(); files->skip(1)) {
        // A loop row owns three texts, all kept at its loop level: a loop at level 2 blanks "L",
        // "S" and "R" at level 2. A row that is no loop has none to blank.
        if (rt::is_true(files->get(names::REPFILES::Fld::ISLOOP())))
            for (const char* code : {"L", "S", "R"}) blank(code, files->get(names::REPFILES::Fld::LOOPLEVEL()));
        listkit::delete_current(*files);
    }
    // The parameters are in no grid of this form, so no filter limits them. The rows are found by
    // a seek instead, and the loop checks both codes before each deletion.
    auto params = rt::ref_cast<DBFSERVER>(rt::create(::names::designer_report::cls::REPPARAM()));
    params->SETORDER(names::REPPARAM::Tag::REP_CD(), Value());
    params->go_top();
    params->seek(Value(client_code() + report_code()), false);
    while (!params->eof() && rt::string_or_empty(params->get(names::REPPARAM::Fld::REPCODE())) == report_code() &&
           rt::string_or_empty(params->get(names::REPPARAM::Fld::REPCLCODE())) == client_code()) {
        listkit::delete_current(*params);
        params->skip(1);
    }
    params->CLOSE();
    for (const char* code : {"P", "E", "V", "B"}) blank(code, Value(0));
    return ui::TBFORM::TBDELETE(a);
}

// Builds the combined key from the value being checked, not from the report code control. Client
// "AB" and code "R1" give a twelve-character key, each part filled up with four blanks. Arguments
// after the second are not passed on to the base class.
Value REPORTWINDOW::GLOBALUNIQUECHECK(rt::Args a) {
    // The key of the head: the client code, then the report code being checked.
    return ui::TBFORM::GLOBALUNIQUECHECK(
        {Value(client_code() + rt::padr(rt::string_or_empty(a[0]), 6)), a[1], Value(true)});
}

// The table is checked first and the registry second, so a code that fails the uniqueness check is
// not entered in the registry.
bool REPORTWINDOW::TBVALID_REPCODE(const Value& value, const Value& control) {
    if (!rt::is_true(GLOBALUNIQUECHECK({value, control, server_value(), names::REPMAST::Tag::REP_CD(), Value(true)})))
        return false;
    return listkit::registry_add(*this, kReportKey, Value(LAPPENDMODE), value, control);
}

// Records the name through add_variable and accepts it whatever the outcome, so this check never
// holds up the caller.
bool REPORTWINDOW::CHECKVARIABLE(const Value& name) {
    add_variable(name);
    return true;
}

namespace reportwin_cpp {
// Ties a note letter and an editor caption to the window member that holds the text, so a new kind
// of text needs one entry here for both the way to the editor and the way back.
struct BlockKind {
    const char* code;
    const char* caption;
    std::string REPORTWINDOW::*text;
};
// Captions must stay distinct, because INFOSAVE has nothing else to tell which text came back. The
// column block must stay at index 7, where INFOWINDOWSHOW looks for its default.
constexpr BlockKind kBlocks[] = {
    {"P", "Pre Report Block", &REPORTWINDOW::PREREPORT},
    {"E", "End Report Block", &REPORTWINDOW::ENDREPORT},
    {"V", "Variables", &REPORTWINDOW::MVARIABLES},
    {"B", "Code Block", &REPORTWINDOW::CBLOCK},
    {"R", "Record Block", &REPORTWINDOW::RECORDBLOCK},
    {"L", "Loop Condition", &REPORTWINDOW::LOOPBLOCK},
    {"S", "Loop Skip Condition", &REPORTWINDOW::LOOPSKIPBLOCK},
    {"C", "Column Block", &REPORTWINDOW::COLUMNBLOCK},
};
}  // namespace reportwin_cpp

// The result points into this window, so writing through it changes the member directly. The match
// is exact, including case; an unknown caption gives null.
std::string* REPORTWINDOW::block_of_caption(const std::string& caption) {
    for (const auto& b : kBlocks)
        if (caption == b.caption) return &(this->*b.text);
    return nullptr;
}

// Opens the editor on one text, chosen by its letter: "E" shows ENDREPORT under "End Report
// Block". A nil or unknown letter falls back to the column block.
Value REPORTWINDOW::INFOWINDOWSHOW(const Value& kind) {
    const BlockKind* chosen = &kBlocks[7];
    for (const auto& b : kBlocks)
        if (rt::string_or_empty(kind) == b.code) chosen = &b;
    Value editor(rt::create(::names::designer_windows_report::cls::INFOWINDOW(), {Value(this)}));
    const gui::Size mine = size();
    auto* ed = dynamic_cast<gui::Element*>(editor.object_value());
    // The editor takes this window's width and keeps its own height; the height is 0 if the
    // created object is not a gui element.
    const int height = ed ? ed->size().height : 0;
    rt::send(editor, names::INFOWINDOW::Msg::NEWSIZE(), {gui::make_dimension({mine.width, height})});
    rt::send(editor, gui::msg::SHOW(), {Value(), Value(this->*chosen->text), Value(chosen->caption)});
    return Value();
}

// Takes edited text back into the member with that caption. Nothing reaches the tables here: the
// head's texts are stored by the next TBUPDATE. An unknown caption is ignored, and the answer is
// still true.
Value REPORTWINDOW::INFOSAVE(const Value& text, const Value& caption) {
    if (std::string* b = block_of_caption(rt::string_or_empty(caption))) *b = rt::string_or_empty(text);
    return Value(true);
}

// Until POSTINIT has fetched the Width column, TOTWIDTH is no object and the new total is dropped
// without an error.
Value REPORTWINDOW::UPDATEFOOTER(const Value& width) {
    // The footer is drawn with the grid; a refresh here would move the
    // column table off the row being saved.
    if (TOTWIDTH.is_object()) rt::assign(TOTWIDTH, names::gui::BDATACOLUMN::Msg::FOOTER(), width);
    return Value(true);
}

Value REPORTWINDOW::PREREPORTBLOCK() { return INFOWINDOWSHOW(Value("P")); }
Value REPORTWINDOW::ENDREPORTBLOCK() { return INFOWINDOWSHOW(Value("E")); }
Value REPORTWINDOW::PBCODEBLOCK() { return INFOWINDOWSHOW(Value("B")); }

// Opens the parameter list for the definition on the form. Client code, report code and name must
// be filled in first; the first blank one is reported and gets the focus.
Value REPORTWINDOW::PBPARAMETERS() {
    const struct {
        rt::Symbol member;
        const char* message;
    } checks[] = {{::names::REPORTWINDOW::Ctl::ODCREPCLCODE(), "Blank Client Code"},
                  {::names::REPORTWINDOW::Ctl::ODCREPCODE(), "Blank Report Code"},
                  {::names::REPORTWINDOW::Ctl::ODCREPNAME(), "Blank Report Name"}};
    for (const auto& c : checks)
        if (rt::alltrim(rt::string_or_empty(get(*this, c.member))).empty()) {
            util::error_box(c.message, Value(this));
            focus(*this, c.member);
            return Value(false);
        }
    if (!rt::is_class(::names::designer_windows_report::cls::PARAMBROWSER())) return Value(false);
    // The window is disabled only after all tests have passed, so a refused call leaves it usable.
    // The list receives this window as its last argument, beside the owner they share.
    DISABLE({});
    Value list(
        rt::create(::names::designer_windows_report::cls::PARAMBROWSER(), {owner(), Value(), Value(), Value(this)}));
    rt::send(list, gui::msg::SHOW());
    return Value(true);
}

// ---- ETBREPCODE -------------------------------------------------------------------

Value ETBREPCODE::PREINIT(rt::Args a) {
    // The pick list class, the six-character spec and the index order are set before the base
    // PREINIT runs, so that they are already in place for it.
    TBTABLESYM = Value(::names::designer_windows_report::cls::REPMASTBROWSER());
    set_fieldspec(Value(rt::create(::names::core::cls::CHARACTER6())));
    set_index_order(names::REPMAST::Tag::REP_CD());
    return ui::EMPTYTBTABLESLE::PREINIT(a);
}

// ---- Classes ------------------------------------------------------------------------

const rt::Class& REPMASTBROWSER::static_class() {
    using T = REPMASTBROWSER;
    // Built once, on the first call. Asking for the parent's class in the same expression makes
    // sure the parent exists before this class is built on it.
    static const rt::Class& c = rt::ClassDef<T>("REPMASTBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& REPORTWINDOW::static_class() {
    using T = REPORTWINDOW;
    // Uses the same kWindow that INIT passes to begin and finish, so the class and its instances
    // describe one set of controls.
    static const rt::Class& c =
        definition_rows(
            ui::window_class<T>("REPORTWINDOW", ui::TBFORM::static_class(), REPORTWINDOW_decl::kWindow).declared())
            .build();
    return c;
}

const rt::Class& ETBREPCODE::static_class() {
    static const rt::Class& c = rt::ClassDef<ETBREPCODE>("ETBREPCODE", ui::EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
