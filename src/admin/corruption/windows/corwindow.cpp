/*
 * Scans the chosen tables for corrupt records, shows the findings in a grid and marks the ticked
 * ones deleted. POSTINIT opens the tables of kTables into TABLES, PBFILES runs the scans and fills
 * RECARRAY, the tick methods change the first column of its rows, and PBOK goes from each ticked
 * row back to its record by table name and record number. One index means the same table in
 * kTables, TABLES and scan, so the three must keep one order. Until PBFILES has filled RECARRAY,
 * the tick methods and PBOK do nothing. DESTROY closes the tables.
 */
#include "admin/corruption/windows/corwindow.h"

#include "admin/corruption/scans.h"
#include "admin/corruption/windows/corwindow.names.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/maintrun.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CORWINDOW_decl {

using gui::ControlKind;

// The rectangles are {x, y, width, height}. The lower buttons stand in one row without
// overlapping: Select ends at 112 + 34 = 146 and Select All starts at 148, so widening one means
// moving its neighbours. The letter after each & is the button's access key, and no two buttons
// share one. INIT and PBFILES look the controls up by these names.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPBFILES", &uic::TBPUSHBUTTON, ControlKind::PushButton, "S&elect Files", {8, 0, 56, 16}},
    {101, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {112, 251, 34, 15}, 0, "Select"},
    {102, "ODCCORBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 18, 496, 229}},
    {103, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {380, 251, 34, 15}, 0, "Cancel"},
    {104, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Remove Corruption", {296, 251, 80, 15}, 0, "ok"},
    {105,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {244, 251, 51, 15},
     0,
     "Deselect All"},
    {106,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {196, 251, 46, 15},
     0,
     "Invert All"},
    {107,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {148, 251, 46, 15},
     0,
     "Select All"},
};
// The grid fits inside this size: it ends at 4 + 496 = 500 of 504 across, and at 18 + 229 = 247
// down, above the buttons at 251.
constexpr ui::WindowDecl kWindow{"CorWindow", {0, 0, 504, 270}, "Check Corruption", {"MS Shell Dlg", 8}, kControls};

// The findings' array: {name, type, length, decimals}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0}, {"TABLE", "C", 10, 0},   {"CODE1", "C", 10, 0},
    {"NAME1", "C", 40, 0},   {"REMARK", "C", 100, 0}, {"RECNO", "N", 10, 0},
};

// One table of the file list.
struct Table {
    // PBFILES and PBOK compare this name with the one held in a row to find the table, so it must
    // be unique in the list.
    rt::NameConstant cls;  // the table's class; its name is the table's
    // True if the current principal's prefix is put before the name in the file list. The accounts
    // tables at the end of kTables have none.
    bool prefixed;
    // A function rather than a value, so the order is fetched when POSTINIT opens the table and
    // kTables can stay constexpr.
    rt::Value (*order)();
    // The status line's text while this table is scanned.
    const char* status;
};
// The position of an entry is its identity: POSTINIT fills TABLES in this order and scan switches
// on the same index. A table put in the middle shifts every later case of scan, so a new one needs
// its case at the matching place.
constexpr Table kTables[] = {
    {&names::tables_common::cls::PRODUCT, true, &names::PRODUCT::Tag::PD_CD,
     "Checking Corruption in Product , Please Wait...."},
    {&names::tables_common::cls::BATCH, true, &names::BATCH::Tag::BH_PB,
     "Checking Corruption in Batch , Please Wait...."},
    {&names::tables_common::cls::CUSTOMER, true, &names::CUSTOMER::Tag::CU_CD,
     "Checking Corruption in Customer , Please Wait...."},
    {&names::tables_common::cls::SUPPLIER, true, &names::SUPPLIER::Tag::SU_CD,
     "Checking Corruption in Supplier , Please Wait...."},
    {&names::tables_kn_stock::cls::STOCK, true, &names::STOCK::Tag::St_no,
     "Checking Corruption in Stock , Please Wait...."},
    {&names::tables_kn_stock::cls::CRDRDTL, true, &names::CRDRDTL::Tag::CD_NO,
     "Checking Corruption in CrdrDtl , Please Wait...."},
    {&names::tables_kn_stock::cls::CR2DTL, true, &names::CR2DTL::Tag::CD2_NO,
     "Checking Corruption in Cr2Dtl , Please Wait...."},
    {&names::tables_kn_stock::cls::CRDRHDR, true, &names::CRDRHDR::Tag::CH_NO,
     "Checking Corruption in Crdrhdr , Please Wait...."},
    {&names::tables_kn_stock::cls::CR2HDR, true, &names::CR2HDR::Tag::Ch2_no,
     "Checking Corruption in Cr2hdr , Please Wait...."},
    {&names::tables_kn_documents::cls::CMHDR, true, &names::CMHDR::Tag::CM_NO,
     "Checking Corruption in cmhdr , Please Wait...."},
    {&names::tables_kn_documents::cls::SIHDR, true, &names::SIHDR::Tag::SI_NO,
     "Checking Corruption in Sihdr , Please Wait...."},
    {&names::tables_kn_documents::cls::TOHDR, true, &names::TOHDR::Tag::TO_NO,
     "Checking Corruption in Tohdr, Please Wait...."},
    {&names::tables_kn_documents::cls::SI2HDR, true, &names::SI2HDR::Tag::S2_NO,
     "Checking Corruption in Si2hdr , Please Wait...."},
    {&names::tables_kn_documents::cls::PIHDR, true, &names::PIHDR::Tag::PI_NO,
     "Checking Corruption in Pihdr , Please Wait...."},
    {&names::tables_kn_documents::cls::TIHDR, true, &names::TIHDR::Tag::TI_NO,
     "Checking Corruption in Tihdr , Please Wait...."},
    {&names::tables_kn_stock::cls::PKHDR, true, &names::PKHDR::Tag::PH_NO,
     "Checking Corruption in Pkhdr , Please Wait...."},
    {&names::tables_kn_stock::cls::PACKING, true, &names::PACKING::Tag::PK_NO,
     "Checking Corruption in Packing , Please Wait...."},
    {&names::tables_kn_stock::cls::CHLNHDR, true, &names::CHLNHDR::Tag::LH_NO,
     "Checking Corruption in Chlnhdr , Please Wait...."},
    {&names::tables_accounts::cls::ACCOUNT, false, &names::ACCOUNT::Tag::AC_SR,
     "Checking Corruption in Account , Please Wait...."},
    {&names::tables_accounts::cls::GRLEDGER, false, &names::GRLEDGER::Tag::GL_SR,
     "Checking Corruption in Grledger , Please Wait...."},
    {&names::tables_accounts::cls::VHEADER, false, &names::VHEADER::Tag::VH_SR,
     "Checking Corruption in Vheader , Please Wait...."},
    {&names::tables_accounts::cls::GLPART, false, &names::GLPART::Tag::GP_SR,
     "Checking Corruption in GlPart , Please Wait...."},
    {&names::tables_accounts::cls::LINK, false, &names::LINK::Tag::LINK_SR,
     "Checking Corruption in Link , Please Wait...."},
};
// Taken from the array itself, so the loops follow when a table is added; scan does not, as its
// cases are written by hand.
constexpr size_t kCount = sizeof kTables / sizeof kTables[0];

}  // namespace CORWINDOW_decl

namespace corwindow_cpp {

using namespace CORWINDOW_decl;

// The scan of table i of the file list.
bool scan(size_t i, DBFSERVER& t, std::string& text, rt::Array& rows) {
    using namespace corruption;
    // The cases follow kTables from 0, PRODUCT, to 22, LINK, which is the default. Tables of a
    // like kind share a scan and are told apart by its last number: CRDRDTL at 5 passes 1 and
    // CR2DTL at 6 passes 2. An index beyond the list would also run the LINK scan, so callers stay
    // below kCount.
    switch (i) {
        case 0:
            return CHECKCORRUPTIONINPRODUCT(t, text, rows);
        case 1:
            return CHECKCORRUPTIONINBATCH(t, text, rows);
        case 2:
            return CHECKCORRUPTIONINCUSTOMER(t, text, rows);
        case 3:
            return CHECKCORRUPTIONINSUPPLIER(t, text, rows);
        case 4:
            return CHECKCORRUPTIONINSTOCK(t, text, rows);
        case 5:
            return CHECKCORRUPTIONINCRDRDTL(t, text, rows, 1);
        case 6:
            return CHECKCORRUPTIONINCRDRDTL(t, text, rows, 2);
        case 7:
            return CHECKCORRUPTIONINCRDRHDR(t, text, rows, 1);
        case 8:
            return CHECKCORRUPTIONINCRDRHDR(t, text, rows, 2);
        case 9:
            return CHECKCORRUPTIONINSALES(t, text, true, rows, 1);
        case 10:
            return CHECKCORRUPTIONINSALES(t, text, false, rows, 2);
        case 11:
            return CHECKCORRUPTIONINSALES(t, text, false, rows, 3);
        case 12:
            return CHECKCORRUPTIONINSALES(t, text, false, rows, 4);
        case 13:
            return CHECKCORRUPTIONINPURCHASE(t, text, rows, 1);
        case 14:
            return CHECKCORRUPTIONINPURCHASE(t, text, rows, 2);
        case 15:
            return CHECKCORRUPTIONINPACKINGHDR(t, text, rows);
        case 16:
            return CHECKCORRUPTIONINPACKINGDTL(t, text, rows);
        case 17:
            return CHECKCORRUPTIONINCHLNHDR(t, text, rows);
        case 18:
            return CHECKCORRUPTIONINACCOUNT(t, text, rows);
        case 19:
            return CHECKCORRUPTIONINGRLEDGER(t, text, rows);
        case 20:
            return CHECKCORRUPTIONINVHEADER(t, text, rows);
        case 21:
            return CHECKCORRUPTIONINGLPART(t, text, rows);
        default:
            return CHECKCORRUPTIONINLINK(t, text, rows);
    }
}

// The open table for index i of kTables, or null if it could not be opened or is no longer in use.
// Callers must test for null. The pointer is borrowed from TABLES, which keeps the table alive.
DBFSERVER* table_at(const rt::Array& tables, size_t i) {
    // kTables counts from 0 and rt::Array from 1, so PRODUCT, index 0, is element 1.
    const Value& v = tables.get(i + 1);
    auto* t = v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
    return t && t->used() ? t : nullptr;
}

// The current principal's file prefix: none without principals or for
// principal 1.
std::string principal_prefix() {
    // The code is trimmed before it is compared, so " 1 " also means no prefix, while "2" is
    // returned as it is and PBFILES then shows "2PRODUCT".
    const std::string code = rt::alltrim(rt::string_or_empty(rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())));
    return code.empty() || code == "1" ? std::string() : code;
}

void status(const std::string& text) { tables::send_status(text, 4); }

}  // namespace corwindow_cpp
using namespace corwindow_cpp;

// Sets the window up from kWindow and gives the seven push buttons a bold font. The fonts are
// assigned between begin and finish, while the window is still being set up.
Value CORWINDOW::INIT(rt::Args a) {
    begin(CORWINDOW_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& b :
         {names::CORWINDOW::Ctl::OCCPBFILES(), names::CORWINDOW::Ctl::OCCPBSELECT(), names::CORWINDOW::Ctl::OCCPBEXIT(),
          names::CORWINDOW::Ctl::OCCPBOK(), names::CORWINDOW::Ctl::OCCPBDESELECTALL(),
          names::CORWINDOW::Ctl::OCCPBINVERTALL(), names::CORWINDOW::Ctl::OCCPBSELECTALL()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), bold);
    finish(CORWINDOW_decl::kWindow, a);
    return Value();
}

// Opens every table of kTables, each in its own order, and keeps them open until DESTROY, so that
// PBFILES and PBOK work on the same open tables.
Value CORWINDOW::POSTINIT(rt::Args a) {
    TABLES = rt::Array();
    for (const Table& t : kTables) {
        rt::Ref<DBFSERVER> s =
            tables::open_table(t.cls(), {Value(), Value(), Value(), Value(), t.order(), Value(), Value(), Value(true)});
        if (s && s->used()) s->go_top();
        // A table that did not open still takes its place as an empty value. Left out, it would
        // shift all later tables by one, and a scan would run on the wrong table.
        TABLES.add(s ? Value(s) : Value());
    }
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// The window is centred before the base class shows it, so it does not appear in one place and
// then jump to another.
Value CORWINDOW::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Asks which files to scan, scans them and puts the findings in the grid. Each run starts with a
// new findings array, so ticks and rows of an earlier run are replaced, not added to.
bool CORWINDOW::PBFILES() {
    // Held because DESTROY below may drop the last other reference to this window while the method
    // is still running.
    rt::Ref<CORWINDOW> keep(this);
    const std::string prefix = principal_prefix();
    rt::Array shown, rows;
    // Two lists are built row by row in step: shown has the text the user sees, with the prefix,
    // and rows has {name, tick, prefix} with the tick on at first. The name in rows stays bare
    // because it is compared with the class name later. For principal 2 the product table gives
    // "2PRODUCT" and {"PRODUCT", true, "2"}, and ACCOUNT stays "ACCOUNT" with an empty prefix.
    for (const Table& t : kTables) {
        const std::string p = t.prefixed ? prefix : std::string();
        shown.add(Value(rt::Array{Value(p + t.cls().name())}));
        rows.add(Value(rt::Array{Value(t.cls().name()), Value(true), Value(p)}));
    }
    // The list opens at this window's right edge.
    const int width = gui::to_size(SIZE_get()).width;
    // The lists are stored only when the choice is accepted; otherwise the one accepted before, if
    // any, stays in force for the scan below.
    if (util::ui().select_rows_at(Value(this), shown, rows, "Select Files ", gui::make_point({width, 0}), 20, 20)) {
        FILELISTARRAY = Value(shown);
        FILELISTRNGARRAY = Value(rows);
    }
    rt::Array findings;
    // Before any choice was accepted the member holds no array, and an empty one makes the loop
    // scan nothing.
    const rt::Array chosen = FILELISTRNGARRAY.is_array() ? FILELISTRNGARRAY.array_value() : rt::Array();
    for (size_t r = 1; r <= chosen.size(); ++r) {
        const rt::Array row = chosen.get(r).array_value();
        if (!rt::is_true(row.get(2))) continue;
        const std::string name = rt::alltrim(rt::string_or_empty(row.get(1)));
        for (size_t i = 0; i < kCount; ++i) {
            if (name != kTables[i].cls().name()) continue;
            DBFSERVER* t = table_at(TABLES, i);
            // A table that is not open is passed over without a message, and the scan goes on with
            // the next chosen file.
            if (!t) break;
            status(kTables[i].status);
            // An earlier scan or PBOK may have left the table on any record, so it is set back to
            // the first one.
            t->go_top();
            std::string text;
            // Every scan is handed the same findings array, so the grid shows the rows of all
            // chosen tables together; text starts empty for each table.
            scan(i, *t, text, findings);
            break;
        }
    }
    status("");
    // RECARRAY is set first because the grid's server is built on it. The rows must have the six
    // fields of kFields in that order, as other methods reach them by number: 1 is the tick, 2 the
    // table and 6 the record number.
    RECARRAY = Value(findings);
    OGRIDSERVER = Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                                   {Value(core::array_structure(CORWINDOW_decl::kFields)), RECARRAY}));
    const Value grid = ui::control(*this, ::names::CORWINDOW::Ctl::ODCCORBROWSER());
    if (grid.is_object()) {
        // RECNO gets no heading and a width of 0: the user has no need of it, but PBOK finds the
        // record by it.
        const ui::ColumnDecl columns[] = {
            {"", &Fld::SELECTED, 3},   {"File Name", &Fld::TABLE, 10}, {"Code", &Fld::CODE1, 10},
            {"Name", &Fld::NAME1, 25}, {"Remarks", &Fld::REMARK, 40},  {"", &Fld::RECNO, 0},
        };
        // The columns have to be in place before the loop below sets which of them can be edited.
        ui::use_columns(grid, OGRIDSERVER, columns);
        // Only the tick can be edited in the grid.
        if (auto* g = dynamic_cast<gui::BBROWSER*>(grid.object_value())) {
            g->editable = true;
            for (gui::BDATACOLUMN* c : g->open_columns()) c->editable = c->field == Fld::SELECTED();
        }
        rt::try_send(grid, gui::msg::SETFOCUS());
    }
    if (findings.size() == 0) {
        // With nothing found there is nothing to tick or remove, so the window closes itself after
        // the message. Whether it is still alive is asked only after the box, as it may have been
        // closed meanwhile.
        util::ui().info_box(GOMAINWINDOW, "Information", "No Corruption Found");
        if (alive()) DESTROY({});
    }
    return true;
}

// Makes the grid draw the ticks again. They are changed directly in the array, without going
// through the grid or its server, so each method that changes them calls this afterwards.
void CORWINDOW::refresh_grid() {
    const Value grid = ui::control(*this, ::names::CORWINDOW::Ctl::ODCCORBROWSER());
    if (grid.is_object()) rt::try_send(grid, gui::msg::REFRESH());
}

// Sets the tick of every finding: 1 ticks all, 0 clears all and -1 turns each one round.
void CORWINDOW::set_all(int how) {
    if (!RECARRAY.is_array()) return;
    rt::Array rows = RECARRAY.array_value();
    for (size_t i = 1; i <= rows.size(); ++i) {
        rt::Array row = rows.get(i).array_value();
        // The sign of how decides. With -1 a ticked row becomes false and a clear one true; with 1
        // or 0 the old tick is not looked at, and how > 0 gives true or false for all rows.
        // Nothing is stored back into RECARRAY: the change relies on the row sharing its elements
        // with the array.
        row.at(1) = Value(how < 0 ? !rt::is_true(row.get(1)) : how > 0);
    }
    refresh_grid();
}

// Turns round the tick of the current row only, for the Select button and for a double click in
// the grid.
bool CORWINDOW::PBSELECT() {
    if (!OGRIDSERVER.is_object() || !RECARRAY.is_array()) return true;
    // The server's record number serves as the row number in RECARRAY, both counted from 1: record
    // 3 is rows.get(3). The rows must therefore not be sorted or removed in one without the other.
    const long n = static_cast<long>(tables::num(rt::access(OGRIDSERVER, dbf::msg::RECNO())));
    rt::Array rows = RECARRAY.array_value();
    // An empty list or a position past the last row has no row to change; the check on n >= 1 also
    // comes before the cast, which would turn a negative number into a huge one.
    if (n >= 1 && static_cast<size_t>(n) <= rows.size()) {
        rt::Array row = rows.get(static_cast<size_t>(n)).array_value();
        row.at(1) = Value(!rt::is_true(row.get(1)));
    }
    refresh_grid();
    return true;
}

bool CORWINDOW::PBSELECTALL() {
    set_all(1);
    return true;
}
bool CORWINDOW::PBDESELECTALL() {
    set_all(0);
    return true;
}
bool CORWINDOW::PBINVERTALL() {
    set_all(-1);
    return true;
}

// The cell's own arguments are not used: the row is the one the server stands on.
Value CORWINDOW::CELLDOUBLECLICK(rt::Args) { return Value(PBSELECT()); }

// Marks the records of the ticked findings deleted, all or none if a write fails, but leaving out
// those locked by others. The body is a function try block, so a LogRefused thrown anywhere in it,
// also while run is being made, reaches the handler at the end.
bool CORWINDOW::PBOK() try {
    if (!RECARRAY.is_array()) return true;
    // A repair of the company's tables: no other tool or document entry
    // works in them meanwhile.
    core::MaintenanceRun run("Remove Corruption");
    // Without leave to run, the method ends before any record is touched.
    if (!run.ready("The corrupt records were not removed")) return true;
    // Every mark in one undo log: a stop or a failed write gives them all
    // back.
    const unsigned long errors = rt::errors_handled();
    const rt::Array rows = RECARRAY.array_value();
    long deleted = 0, held = 0;
    for (size_t r = 1; r <= rows.size(); ++r) {
        const rt::Array row = rows.get(r).array_value();
        if (!rt::is_true(row.get(1))) continue;
        status("Removeing Corruption , Please Wait....");
        // The table is found by the name in field 2, not by the row's place, since the findings of
        // several tables lie one after another in the same array.
        const std::string name = rt::alltrim(rt::string_or_empty(row.get(2)));
        const long record = static_cast<long>(tables::num(row.get(6)));
        for (size_t i = 0; i < kCount; ++i) {
            if (name != kTables[i].cls().name()) continue;
            DBFSERVER* t = table_at(TABLES, i);
            // A move that failed leaves the table on another record, which
            // must not be the one marked deleted.
            if (!t || record <= 0 || !t->go_to(record) || t->eof() || t->recno() != record) break;
            // The record is locked before it is marked. One that can't be locked is counted and
            // left, and the loop goes on, so a single busy record does not hold up the others.
            if (t->RECLOCK(Value(1))) {
                run.log().remove(*t);
                // Each record is written and its lock released at once, so no locks pile up over a
                // long list. Taking the marks back is then up to the run's log, not to the table.
                t->COMMITANDUNLOCK();
                ++deleted;
            } else {
                ++held;
            }
            break;
        }
    }
    status("");
    // This check must come before the log is committed, because the roll back depends on it. A
    // record merely held by another user is not an error here and does not undo the rest.
    if (rt::errors_handled() != errors) {
        run.log().roll_back();
        util::ui().error_box(Value(this),
                             "A record could not be marked (the disk may be full): no record was marked deleted.");
        return true;
    }
    // Reached only with no new error; from here on the marks stay, and the message can give the
    // count as final.
    run.log().commit();
    std::string text = std::to_string(deleted) + " record(s) marked deleted.";
    if (held) text += "\r\n" + std::to_string(held) + " record(s) in use by another user were left.";
    util::ui().info_box(Value(this), "Check Corruption", text);
    return true;
} catch (const core::LogRefused&) {
    // The run and its log are out of scope here, so the handler only clears the status line, which
    // may still show the removal text, and tells the user.
    status("");
    util::ui().error_box(Value(this), core::refusal_text("no record was marked deleted"));
    return true;
}

// Closes the window and returns false, unlike the other button methods, which return true. The
// reference keeps the object in being until the method has returned.
bool CORWINDOW::PBEXIT() {
    rt::Ref<CORWINDOW> keep(this);
    if (alive()) DESTROY({});
    return false;
}

// Lets a plain Escape close the window. The base class handles the key first, and its result is
// kept in a local, as the window may be gone by the time it is returned.
Value CORWINDOW::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    gui::Model& m = gui::model();
    // Escape together with Alt, Ctrl or Shift is left alone. The window must also still be alive,
    // since the base class's handling may already have closed it.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT) && alive())
        PBEXIT();
    return r;
}

// Closes the tables POSTINIT opened, passing over those that never opened or are no longer in use,
// before the base class takes the window down.
Value CORWINDOW::DESTROY(rt::Args a) {
    for (size_t i = 0; i < kCount; ++i)
        if (DBFSERVER* t = table_at(TABLES, i)) t->CLOSE();
    // Emptied so that no closed table can be reached through TABLES afterwards and this window's
    // references to them are dropped.
    TABLES = rt::Array();
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& CORWINDOW::static_class() {
    using W = CORWINDOW;
    // Built on the first call and kept for the rest of the run, so every caller gets the same
    // class object.
    static const rt::Class& c =
        ui::window_class<W>("CORWINDOW", ui::TBDATAWINDOW::static_class(), CORWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
