/*
 * Carries balances from last year's company into the current one through a main window,
 * UPDATEOPBAL, and a dialog, MISSINGSCHWIN, that it opens when schedules lack a code. The steps
 * run in a fixed order: pick a company, check the accounts, update them, then close, which writes
 * the opening stock and last year's result. The source folder is kept in the directory box, and
 * the rows in accounts_ and stock_, with copies in the grids' array servers. Reading and writing
 * of the tables is left to accounts::carry; the code here gathers rows, shows them and takes edits
 * back.
 */
#include "accounts/windows/transfer/opbalwins.h"

#include <string>
#include <vector>

#include "accounts/windows/transfer/names.cls.h"
#include "accounts/windows/transfer/opbalwins.names.h"
#include "admin/company.h"
#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "core/appfolder.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/os/config.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UPDATEOPBAL_decl {

using gui::ControlKind;

// The underlined letters in the captions, H, U and O, are the ones KEYDOWN handles with Alt, so a
// change of caption needs the same change there. The directory box is disabled because
// LISTBOXSELECT fills it, and the Custom kind marks the two grids, which INIT relies on.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMCOMPANY",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {84, 7, 148, 26},
     gui::CBS_DROPDOWNLIST | 0x0100u /* sorted */ | gui::WS_VSCROLL | gui::WS_TABSTOP,
     "Company",
     "Company"},
    {101,
     "ODCMDIR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {300, 7, 136, 12},
     gui::ES_AUTOHSCROLL | gui::WS_BORDER | gui::WS_DISABLED,
     "Source Directory"},
    {102,
     "OCCPBCHECKACCOUNT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "C&heck Account",
     {440, 7, 60, 12},
     0,
     "Check Account"},
    {103, "ODCOPBALBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 33, 496, 92}, 0, "OPBALBROWSER"},
    {104,
     "OCCPBUPDATE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Update Account",
     {176, 129, 148, 15},
     0,
     "Update Account"},
    {105, "ODCOPBALBROWSER1", &grc::TBBROWSER, ControlKind::Custom, "", {4, 147, 496, 93}, 0, "OPBALBROWSER1"},
    {106,
     "OCCDESTROY",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Update &Op.Stock/Exit",
     {176, 243, 148, 19},
     0,
     "Update Op.Stock/Exit"},
    {107,
     "ODCSC_SOURCECOMPANY",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Source Company :",
     {4, 7, 71, 9},
     0,
     "Source Company :"},
    {108,
     "ODCSC_SOURCEDIR",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Source Directory :",
     {232, 7, 68, 9},
     0,
     "Source Directory :"},
    {109,
     "ODCSC_SOURCEDIR1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Last Year Information",
     {64, 22, 124, 11},
     0,
     "Last Year Information"},
    {110,
     "ODCSC_SOURCEDIR2",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Current Year Information",
     {320, 22, 140, 11},
     0,
     "Current Year Information"},
};
constexpr ui::WindowDecl kWindow{
    "UpdateOpBal", {0, 0, 504, 270}, "Update Op Balance", {"Microsoft Sans Serif", 8}, kControls};

// The two account grids' arrays: last year's account, then this year's.
constexpr core::ArrayFieldDecl kFields[] = {
    {"LACISNO", "C", 7, 0}, {"LACNAME", "C", 30, 0}, {"LACSCISNO", "N", 3, 0}, {"LACOPBAL", "N", 14, 2},
    {"ACISNO", "C", 7, 0},  {"ACNAME", "C", 30, 0},  {"ACSCISNO", "N", 3, 0},  {"ACOPBAL", "N", 14, 2},
};

}  // namespace UPDATEOPBAL_decl

namespace MISSINGSCHWIN_decl {

using gui::ControlKind;

// The member names repeat those of UPDATEOPBAL but belong to this dialog. The upper grid is for
// last year and the lower for the current year, and PBUPDATE takes a row's year from the grid it
// is in.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCOPBALBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 29, 308, 85}, 0, "OPBALBROWSER"},
    {101, "ODCOPBALBROWSER1", &grc::TBBROWSER, ControlKind::Custom, "", {4, 140, 308, 85}, 0, "OPBALBROWSER1"},
    {102, "OCCPBUPDATE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Update", {108, 232, 48, 22}, 0, "Update"},
    {103, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {160, 232, 52, 22}, 0, "Exit"},
    {104,
     "ODCSC_SOURCECOMPANY",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Last Year Missing Schedule Information",
     {24, 7, 252, 16},
     0,
     "Last Year Missing Schedule Information"},
    {105,
     "ODCSC_SOURCECOMPANY1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Current Year Missing Schedule Information",
     {24, 121, 268, 16},
     0,
     "Current Year Missing Schedule Information"},
};
constexpr ui::WindowDecl kWindow{
    "MissingSchWin", {0, 0, 317, 260}, "Missing Schedule", {"Microsoft Sans Serif", 8}, kControls};

// The schedule grids' arrays.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SCNAME", "C", 40, 0}, {"SCCODE", "C", 20, 0}, {"SCISNO", "N", 3, 0}, {"OLDNEW", "C", 1, 0}};

}  // namespace MISSINGSCHWIN_decl

namespace opbalwins_cpp {

// A grid column: caption, its array's field, width.
struct Column {
    const char* caption;
    // The address of the function that returns the field's symbol, which a constexpr table can
    // hold.
    rt::NameConstant field;
    int width;
};
using UF = names::UPDATEOPBAL::Fld;
// Both grids of UPDATEOPBAL use this table. The captions appear twice: the first four columns are
// last year's account and the last four this year's, in the order of kFields.
constexpr Column kColumns[] = {
    {"Acisno", &UF::LACISNO, 7},    {"AcName", &UF::LACNAME, 29},  {"Acscisno", &UF::LACSCISNO, 9},
    {"AcopBal", &UF::LACOPBAL, 15}, {"Acisno", &UF::ACISNO, 7},    {"AcName", &UF::ACNAME, 29},
    {"Acscisno", &UF::ACSCISNO, 9}, {"AcopBal", &UF::ACOPBAL, 15},
};
using MF = names::MISSINGSCHWIN::Fld;
// The last two columns have no caption and a width of 0; they carry the schedule's number and its
// year letter along with the row.
constexpr Column kScheduleColumns[] = {
    {"Schedule Name", &MF::SCNAME, 40}, {"SCCODE", &MF::SCCODE, 20}, {"", &MF::SCISNO, 0}, {"", &MF::OLDNEW, 0}};

// The grid's column rows.
template <size_t N>
std::vector<ui::ColumnDecl> column_decls(const Column (&columns)[N]) {
    std::vector<ui::ColumnDecl> out;
    for (const Column& c : columns) out.push_back({c.caption, c.field, c.width});
    return out;
}

// The classifications of a schedule as the code column shows and stores
// them.
rt::Array schedule_codes() {
    // Each entry is a pair of the text shown and the code stored: choosing "Trading A/c" puts "T"
    // in the row.
    rt::Array out;
    for (auto [shown, code] : {std::pair{"Balance Sheet", "B"}, {"Trading A/c", "T"}, {"Profit And Loss A/C", "P"}})
        out.add(Value(rt::Array{Value(shown), Value(code)}));
    return out;
}

Value grid(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// Only the named columns of the grid take edits.
void editable_only(const Value& g, std::initializer_list<rt::Symbol> fields) {
    // The grid as a whole has to take edits before single columns can, so it is switched on first
    // and the columns are then locked one by one unless named. With ACSCISNO and ACOPBAL named,
    // six of the eight columns of kColumns stay locked.
    rt::assign(g, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(true));
    auto* b = dynamic_cast<ui::TBBROWSER*>(g.object_value());
    if (!b) return;
    for (gui::BDATACOLUMN* c : b->open_columns()) {
        c->editable = false;
        for (const rt::Symbol& f : fields)
            if (c->field == f) c->editable = true;
    }
}

// Gives the server's own rows by reference, not a copy, so that fill can replace them in place and
// PBUPDATE sees what the user typed.
rt::Array& rows_of(const Value& server) {
    static rt::Array none;
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server.object_value());
    return s ? const_cast<rt::Array&>(s->rows()) : none;
}

// The order of the values is that of kFields and must stay so: PBUPDATE reads the schedule and the
// balance back by position, as elements 7 and 8.
Value grid_row(const accounts::carry::OpBalRow& r) {
    std::string name = r.name;
    // The name is cut or padded to 22 characters and the 7 of "Add New" follow, 29 in all, which
    // fits the 30 of ACNAME and the column's width of 29. The mark is for display: the row in
    // accounts_ keeps the full name.
    if (r.add_new) name = rt::padr(rt::rtrim(name).substr(0, 22), 22) + "Add New";
    return Value(rt::Array{Value(r.last_no), Value(r.last_name), Value(r.last_schedule), Value(r.last_balance),
                           Value(r.no), Value(name), Value(r.schedule), Value(r.balance)});
}

// Replaces what the grid shows, and an empty list empties it. The server goes back to its first
// row once the rows are in, since its position belonged to the old ones, and the grid is redrawn
// last.
void fill(const Value& g, const Value& server, const std::vector<accounts::carry::OpBalRow>& rows) {
    rt::Array& held = rows_of(server);
    held.clear();
    for (const auto& r : rows) held.add(grid_row(r));
    rt::send(server, dbf::msg::GOTOP());
    rt::send(g, gui::msg::REFRESH());
}

void enable(rt::Object& w, const rt::Symbol& member, bool on) {
    rt::send(ui::control(w, member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

void box(const std::string& caption, const std::string& text) { core::ui().info_box(GOMAINWINDOW, caption, text); }

// The application object's folder comes first, and the running program's folder is used when that
// object has none.
std::string program_folder() {
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (core::has_executable_dir(app)) return core::executable_dir(app);
    return os::program_dir();
}

// An empty folder stays empty, as a lone backslash would mean the root of the drive. "DATA"
// becomes "DATA\", while a name that already ends in either slash is left as it is.
std::string with_slash(std::string f) {
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

}  // namespace opbalwins_cpp

using namespace opbalwins_cpp;

// ---- UPDATEOPBAL

Value UPDATEOPBAL::INIT(rt::Args a) {
    using namespace UPDATEOPBAL_decl;
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    // The grids, of kind Custom, are passed over; the other controls get the bold font.
    for (const ui::ControlDecl& c : kControls)
        if (c.kind != gui::ControlKind::Custom)
            rt::assign(ui::control(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    finish(kWindow, a);
    return Value();
}

// Offers the companies that can be last year's, gives both grids an empty array server, and leaves
// Check Account as the one step button that is enabled.
Value UPDATEOPBAL::POSTINIT(rt::Args a) {
    const Value dir = ui::control(*this, ::names::UPDATEOPBAL::Ctl::ODCMDIR());
    rt::assign(dir, gui::msg::TEXTVALUE(), Value(std::string()));
    const std::string current =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    // Last year's books must end on the day before this year's start: if the year starts on day
    // number 1000, the company wanted ends on 999. A start that is not a date gives 0.
    const int32_t day_before = start.is_date() ? start.date_value() - 1 : 0;
    // Run on the company table, passed as b[0]. The company's own name is shut out, and a company
    // whose end is not a date is refused. The two values are captured by copy, so the block
    // doesn't depend on this method's locals.
    const Value condition(rt::make_block([current, day_before](rt::Args b) {
        const Value name = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CONAME())});
        const Value end = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COENDDT())});
        return Value(rt::alltrim(rt::string_or_empty(name)) != current && end.is_date() &&
                     end.date_value() == day_before);
    }));
    // What the combo box holds for a company is its COISNO, the key by which LISTBOXSELECT finds
    // it again.
    const Value value(rt::make_block(
        [](rt::Args b) { return rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COISNO())}); }));
    // Without the company table there is no company to choose.
    if (core::file_exists(with_slash(program_folder()) + "COMPANY.DBF"))
        FILLUSINGCOMPANY(ui::control(*this, ::names::UPDATEOPBAL::Ctl::ODCMCOMPANY()), value, Value(false), condition);
    // Two servers of the same structure: OARRSERVER holds the accounts to change and OARRSERVER1
    // the opening-stock accounts. Their rows come later, through fill.
    OARRSERVER = Value(rt::create(::names::ui_grid::cls::MRWLBARRAYSERVER(),
                                  {Value(core::array_structure(UPDATEOPBAL_decl::kFields)), Value(rt::Array())}));
    OARRSERVER1 = Value(rt::create(::names::ui_grid::cls::MRWLBARRAYSERVER(),
                                   {Value(core::array_structure(UPDATEOPBAL_decl::kFields)), Value(rt::Array())}));
    for (const auto& [member, server] : {std::pair{::names::UPDATEOPBAL::Ctl::ODCOPBALBROWSER(), OARRSERVER},
                                         {::names::UPDATEOPBAL::Ctl::ODCOPBALBROWSER1(), OARRSERVER1}}) {
        const Value g = grid(*this, member);
        ui::use_columns(g, server, column_decls(kColumns));
        editable_only(g, {Fld::ACSCISNO(), Fld::ACOPBAL()});
        rt::send(g, gui::msg::REFRESH());
    }
    // The buttons lead the user through the steps: the check enables the update, and the update
    // enables the last button.
    opbalwins_cpp::enable(*this, ::names::UPDATEOPBAL::Ctl::OCCPBCHECKACCOUNT(), true);
    opbalwins_cpp::enable(*this, ::names::UPDATEOPBAL::Ctl::OCCPBUPDATE(), false);
    opbalwins_cpp::enable(*this, ::names::UPDATEOPBAL::Ctl::OCCDESTROY(), false);
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value UPDATEOPBAL::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// The text of the directory box is the one record of the chosen folder. Empty means that no usable
// company is picked, and the methods that need the folder stop on it.
std::string UPDATEOPBAL::source() const {
    return rt::alltrim(rt::string_or_empty(rt::access(
        ui::control(const_cast<UPDATEOPBAL&>(*this), ::names::UPDATEOPBAL::Ctl::ODCMDIR()), gui::msg::TEXTVALUE())));
}

// Turns the picked company into a source folder, or clears the choice when the company can't be
// used. The base class handles the event first, and its result is returned on each path.
Value UPDATEOPBAL::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::LISTBOXSELECT(e);
    const Value combo = ui::control(*this, ::names::UPDATEOPBAL::Ctl::ODCMCOMPANY());
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // Selections in other controls are none of this method's business.
    if (!ce || !ce->control.is_object() || ce->control.object_value() != combo.object_value()) return r;
    const std::string picked = rt::alltrim(rt::string_or_text(rt::access(combo, gui::msg::VALUE())));
    // Nothing is picked after the choice has been cleared, so there is no company to look up.
    if (picked.empty()) return r;
    const Value dir = ui::control(*this, ::names::UPDATEOPBAL::Ctl::ODCMDIR());
    std::string folder, isno;
    auto companies = tables::open_table(::names::admin::cls::COMPANY(),
                                        {Value(), Value(), Value(true), Value(), names::COMPANY::Tag::CO_SR(), Value(),
                                         Value(), Value(true), Value(program_folder())});
    // If the table doesn't open or the company isn't in it, folder and isno stay empty and the
    // choice ends in the "Run Installation" message.
    if (companies && companies->seek(Value(picked), false)) {
        isno = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::COISNO())));
        folder = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::CODIR())));
        const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
        if (app.is_object()) folder = core::add_exec_path(app, folder);
    }
    tables::close_table(companies);
    // This string hides the function of the same name for the rest of the method. It ends in a
    // backslash because file names are appended to it directly.
    std::string with_slash = folder;
    if (!with_slash.empty() && with_slash.back() != '\\') with_slash += '\\';
    rt::assign(dir, gui::msg::TEXTVALUE(), Value(with_slash));
    // A folder counts as a company's database when it holds SCHEDULE.DBF.
    const bool exists = !folder.empty() && core::file_exists(with_slash + "SCHEDULE.DBF");
    // The company is accepted if its database exists and it isn't the current one, which can't be
    // its own last year.
    if (exists &&
        isno != rt::alltrim(rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()))))
        return r;
    // If the database exists here, the test above failed because the current company was picked.
    if (exists)
        box("Source Company", "Select Another Company");
    else
        box("Run Installation", "No DataBase Exist For This Company\r\n        Run Installation...");
    // Both the combo box and the directory box are cleared, so that source() is empty and
    // PBCHECKACCOUNT refuses to run on a rejected company.
    rt::assign(combo, gui::msg::VALUE(), Value());
    rt::assign(dir, gui::msg::TEXTVALUE(), Value(std::string()));
    rt::send(combo, gui::msg::SETFOCUS());
    return r;
}

// Has the schedules without a code classified, then lists the accounts to change in the upper
// grid. Both reads may throw UnfitIndex; the method then returns with the buttons untouched, and
// the check can be run again.
Value UPDATEOPBAL::PBCHECKACCOUNT(rt::Args) {
    const std::string from = source();
    if (from.empty()) {
        box("Error", "Please Select Any Company");
        rt::send(ui::control(*this, ::names::UPDATEOPBAL::Ctl::ODCMCOMPANY()), gui::msg::SETFOCUS());
        return Value();
    }
    auto unfit = [](const core::UnfitIndex& u) {
        tables::send_status("");
        core::ui().error_box(GOMAINWINDOW, u.text + ": the accounts were not checked.");
    };
    std::vector<accounts::carry::BlankSchedule> blank;
    try {
        blank = accounts::carry::blank_schedules(from);
    } catch (const core::UnfitIndex& u) {
        unfit(u);
        return Value();
    }
    tables::send_status("Please Assign Empty Schedule ");
    if (!blank.empty()) {
        // The dialog reads the second array, the rows. The year letter goes in as a one-character
        // string, "O" for last year, and decides which of its grids shows the row.
        rt::Array names, rows;
        for (const auto& b : blank) {
            names.add(Value(" " + b.name + " "));
            rows.add(Value(rt::Array{Value(b.name), Value(b.code), Value(b.number), Value(std::string(1, b.year))}));
        }
        Value dialog(rt::create(::names::accounts_windows_transfer::cls::MISSINGSCHWIN(),
                                {Value(this), Value(rt::Array{Value(names), Value(rows)})}));
        // The folder goes along as the third argument because the dialog needs it to write last
        // year's codes. The result isn't looked at: after Exit the check goes on as it does after
        // Update.
        rt::send(dialog, gui::msg::SHOW(), {Value(), Value(true), Value(from)});
    }
    // Read once the schedules have their codes.
    std::vector<accounts::carry::OpBalRow> found;
    try {
        found = accounts::carry::account_rows(from);
    } catch (const core::UnfitIndex& u) {
        unfit(u);
        return Value();
    }
    if (!found.empty()) {
        // accounts_ and the grid's rows must keep the same order, as PBUPDATE matches them by
        // position.
        accounts_.insert(accounts_.end(), found.begin(), found.end());
        fill(grid(*this, ::names::UPDATEOPBAL::Ctl::ODCOPBALBROWSER()), OARRSERVER, accounts_);
        tables::send_status("Validate Balances Please Wait.. ");
        accounts::carry::validate_balances();
        rt::send(grid(*this, ::names::UPDATEOPBAL::Ctl::ODCOPBALBROWSER()), gui::msg::SETFOCUS());
    }
    tables::send_status("");
    LCHECKACCOUNT = Value(true);
    opbalwins_cpp::enable(*this, ::names::UPDATEOPBAL::Ctl::OCCPBCHECKACCOUNT(), false);
    opbalwins_cpp::enable(*this, ::names::UPDATEOPBAL::Ctl::OCCPBUPDATE(), true);
    // With no account to change there is nothing to edit, so the update runs at once and brings up
    // the stock list. It comes after the two enable calls since it disables Update again; the
    // other way round the button would stay enabled.
    if (accounts_.empty()) PBUPDATE({});
    return Value();
}

// Takes the edits from the upper grid, writes the accounts and moves on to the opening stock.
Value UPDATEOPBAL::PBUPDATE(rt::Args) {
    // The user's edits of the current-year schedule and opening balance.
    const rt::Array& shown = rows_of(OARRSERVER);
    // Row i + 1 of the grid, counted from 1, belongs to accounts_[i]. The loop stops at the
    // shorter of the two lists.
    for (size_t i = 0; i < accounts_.size() && i < shown.size(); ++i) {
        const rt::Array& r = shown.get(i + 1).array_value();
        // Element 7 is ACSCISNO and element 8 ACOPBAL, the two columns open to edits. The cast
        // drops any fraction of a schedule number.
        accounts_[i].schedule = static_cast<int>(tables::num(r.get(7)));
        accounts_[i].balance = tables::num(r.get(8));
    }
    accounts::carry::update_accounts(accounts_);
    // Cleared once written, so a further update has no old rows to write, and the grid is emptied
    // to match.
    accounts_.clear();
    fill(grid(*this, ::names::UPDATEOPBAL::Ctl::ODCOPBALBROWSER()), OARRSERVER, accounts_);
    LAUPDATE = Value(true);
    opbalwins_cpp::enable(*this, ::names::UPDATEOPBAL::Ctl::OCCPBUPDATE(), false);
    opbalwins_cpp::enable(*this, ::names::UPDATEOPBAL::Ctl::OCCDESTROY(), true);
    // The stock is read after the accounts are written, so that the list starts from the updated
    // accounts.
    PBCHECKBAL({});
    rt::send(grid(*this, ::names::UPDATEOPBAL::Ctl::ODCOPBALBROWSER1()), gui::msg::SETFOCUS());
    return Value();
}

// Lists the opening-stock accounts in the lower grid. Nothing is written here: the rows wait in
// stock_ until the window closes. If the read fails, the list stays as it was and the window can
// still be closed.
Value UPDATEOPBAL::PBCHECKBAL(rt::Args) {
    const std::string from = source();
    if (from.empty()) return Value();
    std::vector<accounts::carry::OpBalRow> found;
    try {
        found = accounts::carry::stock_rows(from);
    } catch (const core::UnfitIndex& u) {
        tables::send_status("");
        core::ui().error_box(GOMAINWINDOW, u.text + ": the opening stock was not checked.");
        return Value();
    }
    stock_.insert(stock_.end(), found.begin(), found.end());
    fill(grid(*this, ::names::UPDATEOPBAL::Ctl::ODCOPBALBROWSER1()), OARRSERVER1, stock_);
    return Value();
}

// Runs from DESTROY. Without a chosen folder it writes nothing, so a window closed before a
// company is picked changes no balance; with one, the validation and the result are done even if
// stock_ is empty.
Value UPDATEOPBAL::PBUPDATEOP(rt::Args) {
    const std::string from = source();
    if (from.empty()) return Value();
    accounts::carry::update_opening_stock(stock_);
    accounts::carry::validate_balances();
    // Only this last step is guarded. When it fails, the stock written above stays written, and
    // the message speaks of the result alone.
    try {
        accounts::carry::take_last_years_result(from);
    } catch (const core::UnfitIndex& u) {
        tables::send_status("");
        core::ui().error_box(GOMAINWINDOW, u.text + ": last year's result was not carried forward.");
    }
    return Value();
}

Value UPDATEOPBAL::PBEXIT(rt::Args) {
    DESTROY({});
    return Value();
}

Value UPDATEOPBAL::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYDOWN(e);
    if (!e || e->KEYCODE() != gui::VK_ESCAPE) return Value();
    const gui::Model& m = gui::model();
    // Escape closes the window just when Shift, Ctrl and Alt are all up. Closing goes through
    // DESTROY, so it writes the opening stock as the last button does.
    if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU)) DESTROY({});
    return Value();
}

Value UPDATEOPBAL::KEYDOWN(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    // Alt must be down by itself; Ctrl+Alt and Shift+Alt go to the base class. A handled letter
    // returns here and doesn't reach it. Key codes of letters are their capitals.
    if (e && m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_SHIFT)) {
        switch (e->KEYCODE()) {
            case 'H':
                PBCHECKACCOUNT({});
                return Value();
            case 'U':
                PBUPDATE({});
                return Value();
            case 'O':
                DESTROY({});
                return Value();
            default:
                break;
        }
    }
    return ui::TBDATAWINDOW::KEYDOWN(e);
}

Value UPDATEOPBAL::DESTROY(rt::Args a) {
    // Holds a reference so that the window outlives the closing work, even if the others to it are
    // dropped on the way.
    rt::Ref<UPDATEOPBAL> keep(this);
    if (!destroyed_) {
        // Set before the call, so that a second or nested DESTROY can't write the stock twice.
        // PBUPDATEOP has to come before the base class's DESTROY because it reads the folder from
        // a control.
        destroyed_ = true;
        PBUPDATEOP({});
    }
    return ui::TBDATAWINDOW::DESTROY(a);
}

// Keeps this year's and last year's opening balance of the upper grid's current row when the event
// concerns column 8, AcopBal. Whatever the event, the answer is true.
Value UPDATEOPBAL::CELLEDIT(rt::Args a) {
    auto* e = dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value());
    if (!e || e->EDITMODE != 2) return Value(true);
    auto* cell = dynamic_cast<gui::BCELL*>(e->EDITCELL.object_value());
    if (!cell || cell->COLUMN != 8) return Value(true);
    PACOPBAL = rt::send(OARRSERVER, dbf::msg::FIELDGET(), {Value(Fld::ACOPBAL())});
    PLACOPBAL = rt::send(OARRSERVER, dbf::msg::FIELDGET(), {Value(Fld::LACOPBAL())});
    return Value(true);
}

const rt::Class& UPDATEOPBAL::static_class() {
    using W = UPDATEOPBAL;
    // Built on the first call and kept for the life of the program.
    static const rt::Class& c =
        ui::window_class<W>("UPDATEOPBAL", ui::TBDATAWINDOW::static_class(), UPDATEOPBAL_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- MISSINGSCHWIN

Value MISSINGSCHWIN::INIT(rt::Args a) {
    using namespace MISSINGSCHWIN_decl;
    begin(kWindow, a);
    const Value bold = ui::bold_font();
    // Unlike in UPDATEOPBAL, the two captions above the grids are not made bold.
    for (const rt::Symbol& b : {::names::MISSINGSCHWIN::Ctl::OCCPBUPDATE(), ::names::MISSINGSCHWIN::Ctl::OCCDESTROY()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), bold);
    finish(kWindow, a);
    return Value();
}

// Expects the pair built by PBCHECKACCOUNT as its second argument and splits the rows by year.
// Without it both grids are simply empty.
Value MISSINGSCHWIN::POSTINIT(rt::Args a) {
    rt::Array last, current;
    if (a[1].is_array() && a[1].array_value().get(2).is_array())
        for (const Value& row : a[1].array_value().get(2).array_value()) {
            if (!row.is_array()) continue;
            const rt::Array& r = row.array_value();
            // A new array of the four values in the order of kFields. "O" sends it to the upper
            // grid; any other letter sends it to the lower one.
            Value copy(rt::Array{r.get(1), r.get(2), r.get(3), r.get(4)});
            (rt::string_or_empty(r.get(4)) == "O" ? last : current).add(copy);
        }
    for (const auto& [member, rows] : {std::pair{::names::MISSINGSCHWIN::Ctl::ODCOPBALBROWSER(), last},
                                       {::names::MISSINGSCHWIN::Ctl::ODCOPBALBROWSER1(), current}}) {
        // The server isn't kept in a member: PBUPDATE asks the grid for it.
        const Value server(rt::create(::names::ui_grid::cls::MRWLBARRAYSERVER(),
                                      {Value(core::array_structure(MISSINGSCHWIN_decl::kFields)), Value(rows)}));
        const Value g = grid(*this, member);
        ui::use_columns(g, server, column_decls(kScheduleColumns));
        editable_only(g, {Fld::SCCODE()});
        // The code is chosen from its drop-down list.
        rt::assign(rt::send(g, gui::msg::GETCOLUMN(), {Value(Fld::SCCODE())}),
                   ::names::gui::BDATACOLUMN::Msg::VALUETRANSFORMLIST(), Value(schedule_codes()));
        rt::send(g, gui::msg::REFRESH());
    }
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

// Takes the flag and last year's folder from the second and third arguments; a folder that isn't a
// string becomes empty. The base class is given the first argument alone.
Value MISSINGSCHWIN::SHOW(rt::Args a) {
    LOLDFLAG = Value(rt::is_true(a[1]));
    MDIRPATH = a[2].is_string() ? a[2] : Value(std::string());
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

// Collects the rows of both grids, edited codes included, and writes them in one call. Leaving by
// Exit doesn't come through here, so the codes chosen are then dropped.
Value MISSINGSCHWIN::PBUPDATE(rt::Args) {
    std::vector<accounts::carry::BlankSchedule> rows;
    for (const rt::Symbol& member :
         {::names::MISSINGSCHWIN::Ctl::ODCOPBALBROWSER(), ::names::MISSINGSCHWIN::Ctl::ODCOPBALBROWSER1()}) {
        const Value server = rt::access(grid(*this, member), gui::msg::SERVER());
        for (const Value& row : rows_of(server)) {
            const rt::Array& r = row.array_value();
            // The year comes from the grid, 'O' for the upper and 'N' for the lower, and not from
            // the row's fourth element.
            rows.push_back({rt::string_or_empty(r.get(1)), rt::string_or_empty(r.get(2)),
                            static_cast<int>(tables::num(r.get(3))),
                            member == ::names::MISSINGSCHWIN::Ctl::ODCOPBALBROWSER() ? 'O' : 'N'});
        }
    }
    accounts::carry::write_schedule_codes(rows, rt::string_or_empty(MDIRPATH));
    // Closes after the codes are written, which lets PBCHECKACCOUNT go on and read the accounts
    // with the new codes in place.
    DESTROY({});
    return Value(true);
}

const rt::Class& MISSINGSCHWIN::static_class() {
    using W = MISSINGSCHWIN;
    static const rt::Class& c =
        ui::window_class<W>("MISSINGSCHWIN", ui::TBDIALOGWINDOW::static_class(), MISSINGSCHWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
