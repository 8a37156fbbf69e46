/*
 * Opens one month's DBF transfer file and shows it in a grid, with column sets fixed by constant
 * tables. SHOW() stores the kind, folder and package, and PBSHOW() turns code and month into
 * CFILENAME and hands over to the FILL method of the kind. The FILL methods end in fill(), which
 * finds the file through file_of(), opens it, binds the grid and sets the row filter. table_ and
 * master_ hold the opened tables until "&Change" clears them. SHOW() must run before PBSHOW(), and
 * CFILENAME must be set before file_of() gives a usable name.
 */
#include "transfer/windows/vrqviewer.h"

#include <algorithm>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "tables/windows/names.cls.h"
#include "transfer/monthpack.h"
#include "transfer/names.cls.h"
#include "transfer/vrqfiles.names.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/names.msg.h"
#include "transfer/windows/names.var.h"
#include "transfer/windows/vrqexport.h"
#include "transfer/windows/vrqviewer.names.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

namespace transfer {

namespace VIEWFILEWINDOWSEP_decl {
using gui::ControlKind;
// Both viewer windows are laid out from this one list, so a control moved here moves in both. The
// grid ends at 2 + 483 = 485 across and 20 + 162 = 182 down, which leaves 3 units on either side
// of the 488 by 185 window. INIT code and handlers find the controls by the names given here.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMSTKCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 5, 60, 12}, 0, "Stockist Code"},
    {101, "ODCSC_STKCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Stockist Code", {4, 6, 59, 12}, 0, "Stockist Code"},
    {102,
     "ODCSC_TRANDATE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Enter Month/Year for Data Transfer",
     {156, 6, 144, 12},
     0,
     "Enter Month/Year for Data Transfer"},
    {103,
     "ODCMTRANDATE",
     &names::tables_windows::cls::TBEXPIRYSLE,
     ControlKind::Edit,
     "",
     {310, 5, 48, 12},
     0,
     "Month/Year"},
    {104, "OCCPBSHOW", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Show", {382, 6, 47, 12}, 0, "&Show"},
    {105, "ODCMSERVERBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {2, 20, 483, 162}, 0, "bBrowser"},
    {106, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {435, 6, 47, 12}, 0, "E&xit"},
};
// The caption here is a placeholder: SHOW() replaces it with the one its caller passes.
constexpr ui::WindowDecl kWindow{
    "ViewFileWindowSep", {0, 0, 488, 185}, "DataWindow Caption ", {"MS Shell Dlg", 8}, kControls};

// The grid's columns of each file ({caption, field, width}). The files come
// from disk and may be another version's, so the columns are given to the
// grid as rows (ui::column_rows), not checked against the file's fields.
constexpr ui::ColumnDecl kSalesTransaction[] = {
    {"Customer Code", &names::VRQSST::Fld::CUST_CODE, 12},
    {"Product Code", &names::VRQSST::Fld::PROD_CODE, 12},
    {"Inv.Date", &names::VRQSST::Fld::TRAN_DATE, 11},
    {"Inv.No.", &names::VRQSST::Fld::INV_NUM, 10},
    {"Batch No.", &names::VRQSST::Fld::BATCH_NUM, 11},
    {"Exp.Date", &names::VRQSST::Fld::EXP_DATE, 11},
    {"Sale Qty.", &names::VRQSST::Fld::QTY, 12},
    {"Free Goods", &names::VRQSST::Fld::FREE_UNITS, 12},
    {"Disc.", &names::VRQSST::Fld::DISCOUNTS, 4},
    {"Sale Price", &names::VRQSST::Fld::SALE_PRICE, 10},
    {"Tax", &names::VRQSST::Fld::SALE_TAX, 10},
};
constexpr ui::ColumnDecl kSalesProduct[] = {
    {"Comp. Code", &names::VRQSPD::Fld::COMP_CODE, 13}, {"Company Name", &names::VRQSPD::Fld::COMP_NAME, 34},
    {"Prod. Code", &names::VRQSPD::Fld::PROD_CODE, 13}, {"Prod. Name", &names::VRQSPD::Fld::PROD_NAME, 42},
    {"Packing", &names::VRQSPD::Fld::PACK_NAME, 15},
};
// The three "Address" columns share a caption but read three different fields, so the field tells
// them apart.
constexpr ui::ColumnDecl kSalesCustomer[] = {
    {"Customer Code", &names::VRQSCU::Fld::CUST_CODE, 12},
    {"Customer Name", &names::VRQSCU::Fld::CUST_NAME, 31},
    {"Address", &names::VRQSCU::Fld::CUST_ADD, 21},
    {"Address", &names::VRQSCU::Fld::CUST_ADD1, 21},
    {"Address", &names::VRQSCU::Fld::CUST_ADD2, 21},
    {"City", &names::VRQSCU::Fld::CITY, 20},
    {"State", &names::VRQSCU::Fld::STATE, 20},
    {"Zip", &names::VRQSCU::Fld::ZIP, 12},
    {"Telephone", &names::VRQSCU::Fld::TEL, 15},
};
// Without the product's description, which FILLPURCHTRAN inserts third.
constexpr ui::ColumnDecl kPurchaseTransaction[] = {
    {"Bill No.", &names::VRQPST::Fld::BILLNO, 21},   {"Date", &names::VRQPST::Fld::TRANDATE, 11},
    {"Batch No.", &names::VRQPST::Fld::BATCHNO, 12}, {"Qty.", &names::VRQPST::Fld::UNITS, 8},
    {"Rate", &names::VRQPST::Fld::PRICE, 10},        {"Remarks", &names::VRQPST::Fld::REMARKS, 15},
};
// Shown for the letter "D". The same file also serves the purchase transactions, where
// FILLPURCHTRAN reads PRODDESC from it.
constexpr ui::ColumnDecl kPurchaseMaster[] = {{"Product Desc.", &names::VRQPPD::Fld::PRODDESC, 52},
                                              {"Source", &names::VRQPPD::Fld::SOURCECD, 45},
                                              {"Remarks", &names::VRQPPD::Fld::REMARKS, 20}};
// The price columns of the "M" file, used for the kind "M" unless the package is "C".
constexpr ui::ColumnDecl kMrpPtr[] = {
    {"Invoice No.", &names::VRQPRICE::Fld::INV_NO, 21},
    {"Date", &names::VRQPRICE::Fld::INV_DATE, 11},
    {"Product", &names::VRQPRICE::Fld::PROD_NAME, 20},
    {"Company", &names::VRQPRICE::Fld::COMP_NAME, 20},
    {"Batch No.", &names::VRQPRICE::Fld::BATCHNUM, 12},
    {"Expiry", &names::VRQPRICE::Fld::EXPDATE, 10},
    {"PTS", &names::VRQPRICE::Fld::PTS, 10},
    {"PTR", &names::VRQPRICE::Fld::PTRS, 10},
    {"MRP", &names::VRQPRICE::Fld::MRP, 10},
    {"MRP Incl VAT", &names::VRQPRICE::Fld::MRP_INCVAT, 10},
    {"PTR Incl VAT", &names::VRQPRICE::Fld::PTR_INCVAT, 10},
    {"VAT", &names::VRQPRICE::Fld::VAT_VALUE, 10},
};
// The price columns for package "C", which reads the "R" file instead. Its quantities take the
// place of the invoice number, the date and PTS.
constexpr ui::ColumnDecl kMrpPtrBrask[] = {
    {"Product", &names::VRQRMRP::Fld::PROD_NAME, 20},
    {"Company", &names::VRQRMRP::Fld::COMP_NAME, 20},
    {"Batch No.", &names::VRQRMRP::Fld::BATCH_NUM, 12},
    {"Expiry", &names::VRQRMRP::Fld::EXP_DATE, 10},
    {"Qty", &names::VRQRMRP::Fld::PUR_QTY, 10},
    {"F.Qty", &names::VRQRMRP::Fld::FREE_QTY, 10},
    {"PTR", &names::VRQRMRP::Fld::PTR, 10},
    {"MRP", &names::VRQRMRP::Fld::MRP, 10},
    {"MRP Incl VAT", &names::VRQRMRP::Fld::MRP_INCVAT, 10},
    {"PTR Incl VAT", &names::VRQRMRP::Fld::PTR_INCVAT, 10},
    {"VAT", &names::VRQRMRP::Fld::VAT_VALUE, 10},
};
}  // namespace VIEWFILEWINDOWSEP_decl

namespace VIEWFILEWINDOW_decl {
// The separate viewer's controls, in a window a unit narrower.
constexpr ui::WindowDecl kWindow{
    "ViewFileWindow", {0, 0, 487, 185}, "DataWindow Caption ", {"MS Shell Dlg", 8}, VIEWFILEWINDOWSEP_decl::kControls};
}  // namespace VIEWFILEWINDOW_decl

namespace {

using rt::Value;

Value viewer_ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// Brings a day number back to the first of its month: 22 April 2014 becomes 1 April 2014.
int32_t month_start(int32_t d) {
    rt::Ymd y = rt::day_to_ymd(d);
    return rt::ymd_to_day(y.year, y.month, 1);
}

}  // namespace

Value VIEWFILEWINDOWSEP::INIT(rt::Args a) {
    build(VIEWFILEWINDOWSEP_decl::kWindow, a);
    return Value();
}

// Both INIT methods come through here with their own declaration, so the fonts and colours below
// are the same in the two windows. The controls are looked up by name, which is why this stands
// after begin().
void VIEWFILEWINDOWSEP::build(const ui::WindowDecl& decl, rt::Args a) {
    begin(decl, a);
    Value bold = Value(gui::make_font([] {
        gui::FontSpec f;
        f.face = "MS Sans Serif";
        f.point_size = 8;
        f.bold = true;
        return f;
    }()));
    using C = names::transfer::VIEWFILEWINDOWSEP::Ctl;
    // The two labels and the two buttons become bold; the edits and the grid keep the font they
    // were built with.
    for (const rt::Symbol* m : {&C::ODCSC_STKCODE(), &C::ODCSC_TRANDATE(), &C::OCCPBSHOW(), &C::OCCDESTROY()})
        rt::assign(viewer_ctl(*this, *m), gui::msg::FONT(), bold);
    for (const rt::Symbol* m : {&C::ODCSC_STKCODE(), &C::ODCSC_TRANDATE()})
        rt::assign(viewer_ctl(*this, *m), gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(0, 0, 160)));
    finish(decl, a);
}

Value VIEWFILEWINDOW::INIT(rt::Args a) {
    // PBSHOW() reads this flag: with it off, looking at a file here leaves the transfer's stockist
    // code as it was.
    keeps_code_ = false;
    build(VIEWFILEWINDOW_decl::kWindow, a);
    return Value();
}

// Needs two arguments and fills in the other three of the base method. The folder may be empty
// because package "U" makes file_of() look in the default directory. Without GCSTOCKIST the code
// is an empty string.
Value VIEWFILEWINDOW::SHOW(rt::Args a) {
    // The full products' stockist code, when the program has set one.
    const Value* code = rt::dyn::find(names::transfer_windows::var::GCSTOCKIST());
    return VIEWFILEWINDOWSEP::SHOW(
        {a[0], a[1], Value(""), Value(code ? rt::string_or_empty(*code) : std::string()), Value("U")});
}

// The grid's layout is measured after the base class has finished its own work and before the
// window is shown centred. RESIZE() depends on these measurements and leaves the grid alone until
// they exist.
Value VIEWFILEWINDOWSEP::POSTINIT(rt::Args a) {
    // The first-level transfer menu of the package chosen at start, while
    // the viewer is the active window.
    if (GOMAINWINDOW.is_object() &&
        rt::is_method(*GOMAINWINDOW.object_value(), names::transfer_windows::msg::GETMAINMENU())) {
        Value menu = rt::send(GOMAINWINDOW, names::transfer_windows::msg::GETMAINMENU());
        if (menu.is_object()) set_menu(menu);
    }
    TBDATAWINDOW::POSTINIT(a);
    if (auto* g = dynamic_cast<gui::Element*>(
            viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMSERVERBROWSER()).object_value()))
        if (gui::FormSurface* s = surface()) {
            grid_laid_ = g->rect();
            // The gap between the grid's far edges and the window's: on a surface 800 pixels wide
            // with the grid ending at 790, the right margin is 10.
            grid_margins_ = {s->rect().width - grid_laid_.right(), s->rect().height - grid_laid_.bottom()};
        }
    SHOWINCENTER({});
    return Value();
}

// Works from the layout saved by POSTINIT() and not from the previous size, so repeated resizing
// adds up no error and the grid returns exactly to its first size.
Value VIEWFILEWINDOWSEP::RESIZE(gui::EVENT* e) {
    Value r = TBDATAWINDOW::RESIZE(e);
    auto* g = dynamic_cast<gui::Element*>(
        viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMSERVERBROWSER()).object_value());
    gui::FormFrame* f = form_frame();
    // A width of 0 means POSTINIT() has not measured the grid yet; there is nothing to compute
    // from.
    if (!g || !f || grid_laid_.width <= 0) return r;
    const gui::Size room = f->client_size();
    const gui::Rect now = g->rect();
    // With the grid at x 4, laid out 780 wide and a margin of 6, a client width of 1000 gives 1000
    // - 4 - 6 = 990. A client width of 400 gives 390, so the laid-out 780 is kept and the grid
    // runs past the window's edge.
    const int w = std::max(grid_laid_.width, room.width - now.x - grid_margins_.width);
    const int h = std::max(grid_laid_.height, room.height - now.y - grid_margins_.height);
    // The position stays as it is, and an unchanged size causes no further set_rect().
    if (w != now.width || h != now.height) g->set_rect({now.x, now.y, w, h});
    return r;
}

// Reads five arguments by position, so a caller must pass them all; values that are not strings go
// through string_or_empty.
Value VIEWFILEWINDOWSEP::SHOW(rt::Args a) {
    CFILEFLAG = rt::string_or_empty(a[0]);
    set_caption(rt::string_or_empty(a[1]));
    CFILEPATH = rt::string_or_empty(a[2]);
    rt::assign(viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMSTKCODE()), gui::msg::VALUE(),
               Value(rt::string_or_empty(a[3])));
    // The code comes from the caller and is part of the file name, so the user sees it but cannot
    // edit it.
    rt::send(viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMSTKCODE()), gui::msg::DISABLE());
    MPACKAGE = rt::string_or_empty(a[4]);
    // Proposes the month just past: 20 May 2014 less 28 days is 22 April. From the 1st to the 28th
    // this lands in the previous month; from the 29th on it stays in the current one, as 31 May
    // gives 3 May. The user can change it before "&Show".
    rt::assign(viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMTRANDATE()), gui::msg::VALUE(),
               Value::date(util::current_date() - 28));
    // The base method gets no arguments, since the five above have a meaning only for this class.
    return TBDATAWINDOW::SHOW({});
}

// CFILENAME lacks the leading letter: for code 0123 and April 2014 it is "0123044.Dbf", and the
// letter "M" makes it "M0123044.Dbf". Packages "U" and "C" take the default directory and ignore
// CFILEPATH; the others join it with a backslash, so the folder is expected without one at its
// end.
std::string VIEWFILEWINDOWSEP::file_of(char letter) const {
    std::string name = std::string(1, letter) + CFILENAME;
    if (MPACKAGE == "U" || MPACKAGE == "C") return DEFAULTDIR(Value(name));
    return CFILEPATH + "\\" + name;
}

// One button does two jobs, and its caption is the state: "&Show" opens the file, "&Change" puts
// it away. Changing the caption's text therefore means changing the comparison below and both
// assignments with it. Returns false when no month is given, no file could be filled in or the
// rows cannot be read through; the caption then stays "&Show" and the month stays open to editing.
bool VIEWFILEWINDOWSEP::PBSHOW() {
    Value button = viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::OCCPBSHOW());
    Value month = viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMTRANDATE());
    Value grid = viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMSERVERBROWSER());
    if (rt::string_or_empty(rt::access(button, gui::msg::CAPTION())) == "&Change") {
        // No server and no columns.
        rt::send(grid, gui::msg::USE(), {Value(), Value(rt::Array())});
        table_ = Value();
        master_ = Value();
        rt::send(month, gui::msg::ENABLE());
        rt::assign(button, gui::msg::CAPTION(), Value("&Show"));
        rt::send(month, gui::msg::SETFOCUS());
        return true;
    }
    Value m = rt::access(month, gui::msg::VALUE());
    // An emptied month edit can hold a date of value 0, which counts as no month.
    if (!m.is_date() || m.date_value() == 0) {
        transfer::refuse_month(month, "Enter Transaction Month/Year");
        return false;
    }
    const int32_t first = month_start(m.date_value());
    // The edit is set to the same first day that the file name is built from.
    rt::assign(month, gui::msg::VALUE(), Value::date(first));
    const std::string code = rt::string_or_empty(
        rt::access(viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMSTKCODE()), gui::msg::VALUE()));
    if (keeps_code_) set_stockist_code(code);
    CFILENAME = vrq_name(code, first);
    // A type letter that no branch below knows leaves this false, and the method ends without a
    // message. For "M" the package decides between the "M" and the "R" file.
    bool ok = false;
    if (CFILEFLAG == "T")
        ok = FILLPURCHTRAN();
    else if (CFILEFLAG == "D")
        ok = FILLPURCHMAST();
    else if (CFILEFLAG == "P")
        ok = FILLSALESPROD();
    else if (CFILEFLAG == "S")
        ok = FILLSALESTRAN();
    else if (CFILEFLAG == "C")
        ok = FILLSALESCUST();
    else if (CFILEFLAG == "M")
        ok = MPACKAGE == "C" ? FILLMRPPTRBRASK() : FILLMRPPTR();
    if (!ok) return false;
    // The rows shown: those that pass the filter.
    long count = 0;
    // Walks the table to count, so hidden marker rows are left out: three records with one marker
    // give 2.
    if (auto* t = dynamic_cast<DBFSERVER*>(table_.object_value())) {
        core::Walk w(*t);
        for (; w.on(); w.next()) ++count;
        if (w.failed()) {
            // A file that cannot be read to its end: no count of its rows.
            util::ui().error_box(GOMAINWINDOW, core::unfit_index_text(t->area(), ""));
            return false;
        }
        // The walk leaves the table past its last row; this brings it back to a row before the
        // grid is drawn.
        t->go_top();
    }
    rt::send(grid, gui::msg::REFRESH());
    rt::send(grid, dbf::msg::GOBOTTOM());
    Value first_col = rt::send(grid, gui::msg::GETCOLUMN(), {Value(1)});
    // The number is padded to five places, so 2 gives "Total ->    2". It goes under whichever
    // column stands first.
    if (first_col.is_object())
        rt::assign(first_col, names::gui::BDATACOLUMN::Msg::FOOTER(),
                   Value("Total ->" + rt::padl(std::to_string(count), 5)));
    // While rows are shown the month is locked, so it cannot differ from the file in the grid.
    rt::send(month, gui::msg::DISABLE());
    rt::assign(button, gui::msg::CAPTION(), Value("&Change"));
    rt::send(grid, gui::msg::SETFOCUS());
    return true;
}

// The shared end of the FILL methods. Both failures, a missing file and one that cannot be opened,
// return before the grid or table_ is touched.
bool VIEWFILEWINDOWSEP::fill(char letter, rt::Symbol cls, const rt::Array& cols) {
    const std::string file = file_of(letter);
    if (!os::is_file(file)) {
        // For the letters S, P and C outside packages "U" and "C" the message gives the full path;
        // otherwise it gives the bare name, as in "File M0123054.Dbf Does not exist".
        bool full = MPACKAGE != "U" && MPACKAGE != "C" && (letter == 'S' || letter == 'P' || letter == 'C');
        util::error_box(
            full ? file + " Does not exist" : "File " + std::string(1, letter) + CFILENAME + " Does not exist",
            Value(this));
        return false;
    }
    // The file as its table class when that is part of the program, else
    // with its own fields.
    rt::Symbol as = rt::is_class(cls) ? cls : names::core::cls::DBFSERVER();
    auto t = core::create_table(as, {.file = file});
    if (!t || !t->used()) {
        util::error_box("File " + std::string(1, letter) + CFILENAME + " can not be opened", Value(this));
        return false;
    }
    // The columns are passed with the table, replacing those of the file shown before. The filter
    // follows the binding, and PBSHOW() refreshes the grid afterwards.
    rt::send(viewer_ctl(*this, names::transfer::VIEWFILEWINDOWSEP::Ctl::ODCMSERVERBROWSER()),
             names::ui::TBBROWSER::Msg::USEWITHFS(), {Value(t), Value(), Value(), Value(), Value(cols)});
    // The closing row of a sales or purchase file is not shown.
    const std::string filter = transfer::rows_filter(letter);
    if (!filter.empty()) t->SETFILTER(Value(), Value(filter));
    table_ = Value(t);
    return true;
}

bool VIEWFILEWINDOWSEP::FILLSALESTRAN() {
    return fill('S', names::transfer::cls::VRQSST(), ui::column_rows(VIEWFILEWINDOWSEP_decl::kSalesTransaction));
}

bool VIEWFILEWINDOWSEP::FILLSALESPROD() {
    return fill('P', names::transfer::cls::VRQSPD(), ui::column_rows(VIEWFILEWINDOWSEP_decl::kSalesProduct));
}

bool VIEWFILEWINDOWSEP::FILLSALESCUST() {
    return fill('C', names::transfer::cls::VRQSCU(), ui::column_rows(VIEWFILEWINDOWSEP_decl::kSalesCustomer));
}

// Needs two files of the month: "T" for the rows and "D" for the product descriptions. Both are
// checked before either is opened, and if both are missing the message names "T".
bool VIEWFILEWINDOWSEP::FILLPURCHTRAN() {
    const bool have_t = os::is_file(file_of('T'));
    if (!have_t || !os::is_file(file_of('D'))) {
        util::error_box(std::string("File ") + (have_t ? "D" : "T") + CFILENAME + " Does not exist", Value(this));
        return false;
    }
    rt::Symbol d_cls =
        rt::is_class(names::transfer::cls::VRQPPD()) ? names::transfer::cls::VRQPPD() : names::core::cls::DBFSERVER();
    auto master = core::create_table(d_cls, {.file = file_of('D')});
    if (!master || !master->used()) {
        util::error_box("File D" + CFILENAME + " can not be opened", Value(this));
        return false;
    }
    master_ = Value(master);
    // The block below keeps this plain pointer, so master_ must hold the table for as long as the
    // grid has the column.
    core::TableOf<VRQPPD>* d = master.get();
    // Runs for the row being drawn, with the grid's table as its argument. It gives an empty text
    // when there is no table or the master has been closed.
    Value desc(rt::make_block([d](rt::Args a) {
        core::TableOf<VRQPST>* t =
            a.size() && a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
        if (!t || !d->used()) return Value("");
        // An exact search: a product code absent from the master matches no record, and the
        // description comes out blank.
        d->seek(t->get(names::VRQPST::Fld::PRODCD()), false);
        return d->get(names::VRQPPD::Fld::PRODDESC());
    }));
    // The product's description is looked up in the master file: the third
    // column, over a second table, is made here.
    rt::Array cols = ui::column_rows(VIEWFILEWINDOWSEP_decl::kPurchaseTransaction);
    // Position 2 counts from 0, so the column lands after "Bill No." and "Date". The block stands
    // where the other columns name a field; 40 is the width.
    cols.items().insert(cols.items().begin() + 2, Value(rt::Array{Value("Prod Desc."), desc, Value(40)}));
    return fill('T', names::transfer::cls::VRQPST(), cols);
}

bool VIEWFILEWINDOWSEP::FILLPURCHMAST() {
    return fill('D', names::transfer::cls::VRQPPD(), ui::column_rows(VIEWFILEWINDOWSEP_decl::kPurchaseMaster));
}

bool VIEWFILEWINDOWSEP::FILLMRPPTR() {
    return fill('M', names::transfer::cls::VRQPRICE(), ui::column_rows(VIEWFILEWINDOWSEP_decl::kMrpPtr));
}

// Reached from PBSHOW() with the type letter "M", not "R": the letter of the file differs from the
// letter of the kind.
bool VIEWFILEWINDOWSEP::FILLMRPPTRBRASK() {
    return fill('R', names::transfer::cls::VRQRMRP(), ui::column_rows(VIEWFILEWINDOWSEP_decl::kMrpPtrBrask));
}

// The class is built once, at the first call, and the parent's static_class() runs as part of it,
// so the parent is there before the child.
const rt::Class& VIEWFILEWINDOWSEP::static_class() {
    static const rt::Class& c =
        ui::window_class<VIEWFILEWINDOWSEP>("VIEWFILEWINDOWSEP", ui::TBDATAWINDOW::static_class(),
                                            VIEWFILEWINDOWSEP_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& VIEWFILEWINDOW::static_class() {
    static const rt::Class& c = ui::window_class<VIEWFILEWINDOW>("VIEWFILEWINDOW", VIEWFILEWINDOWSEP::static_class(),
                                                                 VIEWFILEWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace transfer
