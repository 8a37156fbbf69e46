/*
 * Queries a company year's stock lines for one side of the trade, customers or suppliers, and
 * shows them in a window. CUSTSUPQUERY settles the folder and dates of the chosen year, switches
 * the default folder and sends FILLSTDETAILS to the window it was given. That opens the tables,
 * builds the product summary, fills the grid's server, closes the tables and calls SHOW. SHOW
 * keeps the terms of the query in members, from which the year button and Refresh start the next
 * run through ASSIGNCURRENTCOMPANY. The box flags change only on Refresh, so until then the boxes
 * may differ from the rows shown.
 */
#include "trade/windows/inquiryqx/queryqx.h"

#include <algorithm>
#include <string>
#include <vector>

#include "accounts/names.var.h"
#include "admin/company.names.h"
#include "core/appfolder.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/batchkey.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/inquiry/txnquery.h"
#include "trade/inquiryqx/names.cls.h"
#include "trade/inquiryqx/query.h"
#include "trade/inquiryqx/servers.names.h"
#include "trade/inquiryqx/summary.h"
#include "trade/inquiryqx/translines.h"
#include "trade/windows/inquiry/querysales.h"
#include "trade/windows/inquiryqx/queryqx.names.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.fn.h"
#include "trade/windows/names.value.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.cls.h"
#include "ui/core/prompts.names.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "ui/window/names.cls.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CQUERYFORSALESWINDOW_decl {

using gui::ControlKind;

// The names matter more than the ids, as the code looks controls up by name. The texts of the year
// button and the heading are only placeholders: SHOW replaces both.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSUPSTQRYDETAIL", &grc::TBBROWSER, ControlKind::Custom, "", {4, 18, 492, 170}, 0, ""},
    {101,
     "OCCPBLASTYEAR",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Query Window",
     {4, 197, 112, 14},
     0,
     "Query Window"},
    {102,
     "ODCALLPARTIES",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "All Parties",
     {126, 200, 58, 11},
     0,
     "All Parties"},
    {103,
     "ODCINCRETURNS",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Include Returns",
     {188, 200, 72, 11},
     0,
     "Include Returns"},
    {104,
     "ODCINCEXPBREAK",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Include Exp./Breakage",
     {264, 200, 96, 11},
     0,
     "Include Exp./Breakage"},
    {105, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Exit", {440, 197, 56, 14}, 0, "Exit"},
    {106, "ODCTXTHEADING", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {4, 3, 492, 13}, 0, "Fixed Text"},
    {107, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {120, 191, 246, 24}, 0, "GROUPBOX1"},
    {108, "OCCMREFRESH", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Refresh", {376, 197, 56, 14}, 0, "Refresh"},
};
constexpr ui::WindowDecl kWindow{
    "CQueryForSalesWindow", {0, 0, 500, 220}, "Query Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace CQUERYFORSALESWINDOW_decl

namespace queryqx_cpp {

// Gives a system setting as text. The default is an empty text, so callers can trim or test the
// result without asking whether the setting exists.
std::string sys_text(const rt::Symbol& name) {
    return rt::string_or_text(util::setting_of(GOSYSCONST, name, Value("")));
}

// The default here is nil, so a missing date does not count as a date for empty_date.
Value global(const rt::Symbol& name) { return util::setting_of(GOGLOBALCONST, name, Value()); }

// Reads what the box shows now. That can differ from the matching flag member, which holds what
// the last run used.
bool box_value(rt::Object& w, const rt::Symbol& member) {
    return rt::is_true(rt::access(ui::control(w, member), gui::msg::VALUE()));
}

void set_box(rt::Object& w, const rt::Symbol& member, bool v) {
    rt::assign(ui::control(w, member), gui::msg::VALUE(), Value(v));
}

// Both a value that is no date and the zero date count as empty. FILLSTDETAILS relies on this to
// replace either with the current date.
bool empty_date(const Value& d) { return !d.is_date() || rt::date_or_zero(d) == 0; }

// Puts the run's default folder back however the run ends.
class DefaultFolder {
public:
    // Saves the folder on construction, so the object must be made before the folder is changed.
    DefaultFolder() : saved_(rt::settings().default_dir) {}
    ~DefaultFolder() { rt::settings().default_dir = saved_; }
    // Not copyable, as a copy would restore the folder a second time at the end of its own life.
    DefaultFolder(const DefaultFolder&) = delete;
    DefaultFolder& operator=(const DefaultFolder&) = delete;

private:
    std::string saved_;
};

// A company folder below the program folder unless it is absolute.
std::string complete_folder(const std::string& folder) {
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (app.is_object()) return core::add_exec_path(app, folder);
    // A leading slash or a colon anywhere marks an absolute path. "D:\DATA" stays as it is, while
    // "Y2025" gets the default folder put in front, which must already end in a separator because
    // none is added.
    const bool absolute = folder.starts_with("\\") || folder.starts_with("/") || folder.find(':') != std::string::npos;
    return absolute ? folder : rt::settings().default_dir + folder;  // no program: the default folder stands for it
}

}  // namespace queryqx_cpp

using namespace queryqx_cpp;

Value CQUERYFORSALESWINDOW::INIT(rt::Args a) {
    using namespace CQUERYFORSALESWINDOW_decl;
    // begin comes before the fonts because those are set on the window's controls, looked up by
    // name; finish closes the setup afterwards.
    begin(kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& m :
         {::names::CQUERYFORSALESWINDOW::Ctl::OCCPBLASTYEAR(), ::names::CQUERYFORSALESWINDOW::Ctl::ODCALLPARTIES(),
          ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCRETURNS(), ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK(),
          ::names::CQUERYFORSALESWINDOW::Ctl::OCCDESTROY(), ::names::CQUERYFORSALESWINDOW::Ctl::OCCMREFRESH()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    rt::assign(ui::control(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCTXTHEADING()), gui::msg::FONT(),
               ui::bold_font(10, "Microsoft Sans Serif"));
    finish(kWindow, a);
    return Value();
}

Value CQUERYFORSALESWINDOW::POSTINIT(rt::Args a) {
    DISPARRAY = rt::Array();
    TOTBLARRAY = rt::Array();
    TRANSARRAY = rt::Array();
    Value r = ui::TBDATAWINDOW::POSTINIT(a);
    // A first period, from the year's start to the current date. FILLSTDETAILS overwrites both
    // ends with the dates of the company it is given.
    MSTARTDT = global(names::GLOBALCONSTCLASS::Msg::STARTFY());
    MENDDT = global(names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    OSERVER = Value(rt::create(names::trade_inquiryqx::cls::CSTARRAYSERVER()));
    // The configured words for batch, strip and tab become column captions. The column
    // declarations hold only pointers to them, so these strings must live until use_columns has
    // returned.
    const std::string batch = rt::alltrim(queryqx_cpp::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT())),
                      strip = rt::alltrim(queryqx_cpp::sys_text(names::SYSCONSTCLASS::Msg::STRIPPRMPT())),
                      tab = rt::alltrim(queryqx_cpp::sys_text(names::SYSCONSTCLASS::Msg::TABPRMPT()));
    // The columns' fields are the server's own.
    using F = names::trade::CSTARRAYSERVER::Fld;
    const ui::ColumnDecl cols[] = {
        {"Sr", &F::STSR, 4},
        {"Tran.Type", &F::TRANTYPE, 10},
        {"Series", &F::STSEQSR, 6},
        {"Entry No.", &F::STSEQNO, 8},
        {"Date", &F::STDATE, 12},
        {"Product Name", &F::STPDNAME, 21},
        {batch.c_str(), &F::BHNO, tables::bhno_width()},
        {strip.c_str(), &F::QTY1, 8},
        {tab.c_str(), &F::QTY2, 8},
        {"Sch.Base", &F::SCHBASEQTY, 10},
        {"Sch.Free", &F::SCHFREEQTY, 10},
        {"Net Rate", &F::NETRT, 10},
        {"Amount", &F::AMT, 10},
        {"Disc.", &F::DISC, 6},
        {"NetDisc.", &F::NETDISC, 7},
    };
    ui::use_columns(ui::control(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCSUPSTQRYDETAIL()), OSERVER, cols);
    // A party given on creation is kept. An empty one leaves MPARTYCODE alone.
    if (!rt::string_or_text(a[3]).empty()) MPARTYCODE = rt::string_or_text(a[3]);
    return r;
}

// Runs the query and shows the result. The arguments are the supplier flag, caller, party,
// product, batch, first and last date, the caller's side, heading, next year's caption and the
// window. CUSTSUPQUERY builds the list in this order, so both must change together.
Value CQUERYFORSALESWINDOW::FILLSTDETAILS(rt::Args a) {
    const bool supplier = rt::is_true(a[0]);
    const Value server = OSERVER;
    // Nil and empty differ here: nil falls back to SELECTEDPD, while an empty code stays empty and
    // makes DROPFORM query all products.
    const std::string product = a[3].is_nil() ? SELECTEDPD : rt::string_or_text(a[3]);
    const std::string batch = a[4].is_nil() ? std::string() : rt::string_or_text(a[4]);
    MPDCODE = product;
    BHNOPASSED = batch;
    OCALLINGWIN = a[1];
    OWIN = a[10];
    MSTARTDT = a[5].is_nil() ? Value::date(0) : a[5];
    // An empty last date becomes the current date, whereas the first date may stay zero and so
    // leaves the start open.
    MENDDT = empty_date(a[6]) ? global(names::GLOBALCONSTCLASS::Msg::CURRENTDATE()) : a[6];
    // The calling entry's party is no party of the queried side: the first
    // run already covers every party, as the box will say.
    const std::string side = rt::string_or_text(a[7]);
    // For instance, a sales query (supplier false) started from a purchase entry, side "P", sets
    // the flag. It has to be set before the runs below, which pass a blank party when it is true.
    if ((!supplier && side == "P") || (supplier && side == "S")) ALLPARTYFLAG = true;
    set_box(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCALLPARTIES(), ALLPARTYFLAG);
    set_box(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK(), INCEXPBREAKFLAG);
    set_box(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCRETURNS(), INCRETURNFLAG);
    // The tables open in the default folder, which CUSTSUPQUERY has already pointed at the chosen
    // company.
    INITFILES({Value(supplier)});
    Value state;
    // A second opening of the stock table, apart from STOCKTBL. DROPFORM reads the lines through
    // this one, and state is kept so that CLOSEIT can close it in the matching way.
    const Value stock = OPENIT(Value(names::tables_second_edition_stock::cls::C_STOCK()), names::C_STOCK::Tag::St_no(),
                               Value(), Value(), state);
    const std::string party = rt::string_or_text(a[2]);
    // The summary goes first: DROPFORM looks for the product's row in the DISPARRAY that this call
    // builds.
    SUPCUSTQRYUPDATE({Value(supplier), Value(party)});
    DROPFORM(
        {Value(supplier), Value(product), Value(batch), Value(ALLPARTYFLAG ? std::string() : party), stock, server});
    if (stock.is_object()) CLOSEIT(stock, state);
    rt::try_send(server, dbf::msg::GOTOP());
    // The tables are closed before the window is shown, so it holds none open while the user
    // reads; the rows are in OSERVER by then.
    CLOSEFILES({});
    // SHOW has an order of its own: the heading comes before the supplier flag, and the side
    // before the party. PRESDATE and PREEDATE are members that SHOW itself sets again from what it
    // gets here.
    SHOW({Value(), a[1], a[8], Value(supplier), a[7], a[2], Value(product), Value(batch), PRESDATE, PREEDATE, a[9],
          a[10]});
    return Value(true);
}

// Dresses the window for the query and stores its terms. These members are all that the next run
// has to go on, so they are set before the base class shows the window.
Value CQUERYFORSALESWINDOW::SHOW(rt::Args a) {
    const std::string product = a[6].is_nil() ? SELECTEDPD : rt::string_or_text(a[6]);
    const std::string batch = a[7].is_nil() ? std::string() : rt::string_or_text(a[7]);
    const Value first = a[8].is_nil() ? Value::date(0) : a[8];
    const Value last = a[9].is_nil() ? global(names::GLOBALCONSTCLASS::Msg::CURRENTDATE()) : a[9];
    // The caption of the year the button offers next. Nil takes the LASTYEARFY setting.
    const std::string year =
        a[10].is_nil() ? queryqx_cpp::sys_text(names::SYSCONSTCLASS::Msg::LASTYEARFY()) : rt::string_or_text(a[10]);
    const bool supplier = rt::is_true(a[3]);
    const std::string side = rt::string_or_text(a[4]);
    OCALLINGWIN = a[1];
    OWIN = a[11];
    CTXTCAPTION = rt::string_or_text(a[2]);
    rt::assign(ui::control(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCTXTHEADING()), gui::msg::CAPTION(),
               Value(rt::alltrim(CTXTCAPTION)));
    const std::string words = supplier ? "Receipt & Returns " : "Issue & Returns ";
    const std::string kind = supplier ? "Purchase" : "Sales";
    // Kept without the words around it, because ASSIGNCURRENTCOMPANY finds the offered year by
    // this caption.
    MLASTYEARCAPTION = year;
    // The entry's party is no party of the queried side: every party.
    const Value all_box = ui::control(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCALLPARTIES());
    if ((!supplier && side == "P") || (supplier && side == "S")) {
        ALLPARTYFLAG = true;
        set_box(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCALLPARTIES(), true);
        rt::try_send(all_box, gui::msg::DISABLE());
    } else {
        set_box(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCALLPARTIES(), ALLPARTYFLAG);
        // Enabled again explicitly, since the same window can be shown more than once and an
        // earlier run may have locked the box.
        rt::try_send(all_box, gui::msg::ENABLE());
    }
    set_caption(words + "Query ");
    // With sales and "2025-2026" the button reads "Sales Of 2025-2026 Year". "N/A" is shown bare,
    // as there is no year to name.
    rt::assign(ui::control(*this, ::names::CQUERYFORSALESWINDOW::Ctl::OCCPBLASTYEAR()), gui::msg::CAPTION(),
               Value(year == "N/A" ? year : kind + " Of " + year + " Year"));
    LSUPQUERYFLAG = supplier;
    MSALEPURCHASEFLAG = side;
    MPARTYCODE = a[5].is_nil() ? std::string() : rt::string_or_text(a[5]);
    set_box(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCRETURNS(), INCRETURNFLAG);
    set_box(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK(), INCEXPBREAKFLAG);
    MPDCODE = product;
    BHNOPASSED = batch;
    PRESDATE = first;
    PREEDATE = last;
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW({a[0]});
}

// Opens the tables of one side. Suppliers take purchase headers, C_PKDTL and C_CNHDR; customers
// take invoice headers, C_SPKDTL and C_RETHDR. Stock, product and C_CNDTL serve both sides.
// CLOSEFILES must go over the same six members.
Value CQUERYFORSALESWINDOW::INITFILES(rt::Args a) {
    const bool supplier = rt::is_true(a[0]);
    // The state that OPENIT gives back is dropped, because CLOSEFILES closes these tables with a
    // plain CLOSE message.
    auto open = [](const rt::Symbol& cls, const core::Order& order) {
        Value state;
        return OPENIT(Value(cls), order.value(), Value(), Value(), state);
    };
    STOCKTBL = open(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    PD1MSTTBL = open(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    INVHDRTBL = supplier ? open(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO())
                         : open(names::tables_second_edition_sales::cls::C_INVHDR(), names::C_INVHDR::Tag::SI_NO());
    CHLNDTLTBL = supplier ? open(names::tables_second_edition_stock::cls::C_PKDTL(), names::C_PKDTL::Tag::LD_NO())
                          : open(names::tables_second_edition_stock::cls::C_SPKDTL(), names::C_SPKDTL::Tag::PK_NO());
    RETHDRTBL = supplier ? open(names::tables_second_edition_sales::cls::C_CNHDR(), names::C_CNHDR::Tag::CN_ST())
                         : open(names::tables_second_edition_sales::cls::C_RETHDR(), names::C_RETHDR::Tag::RET_CU());
    RETDTLTBL = open(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_NO());
    return Value(true);
}

// Each member is set to nil after closing, so a repeated call finds nothing to close. That matters
// because a run, Refresh and DESTROY all call it.
Value CQUERYFORSALESWINDOW::CLOSEFILES(rt::Args) {
    for (Value* t : {&STOCKTBL, &PD1MSTTBL, &INVHDRTBL, &CHLNDTLTBL, &RETHDRTBL, &RETDTLTBL}) {
        if (t->is_object()) rt::try_send(*t, dbf::msg::CLOSE());
        *t = Value();
    }
    return Value(true);
}

// Builds the summary by product for the party, or for all parties when the flag is set. It needs
// the tables from INITFILES and the dates, product and flag already stored by FILLSTDETAILS.
Value CQUERYFORSALESWINDOW::SUPCUSTQRYUPDATE(rt::Args a) {
    if (PD1MSTTBL.is_object()) rt::send(PD1MSTTBL, dbf::msg::SETORDER(), {names::PRODUCT::Tag::PD_CD()});
    // New arrays for each run, so the summary of an earlier year or option does not mix with this
    // one.
    DISPARRAY = rt::Array();
    TOTBLARRAY = rt::Array();
    std::vector<Value> v{a[0],      Value(DISPARRAY), Value(ALLPARTYFLAG ? std::string() : rt::string_or_text(a[1])),
                         Value(0),  Value(0),         Value(true),
                         Value(),   Value(),          MSTARTDT,
                         MENDDT,    Value(true),      Value(TOTBLARRAY),
                         Value(0),  Value(0),         Value(MPDCODE),
                         Value(),   STOCKTBL,         PD1MSTTBL,
                         INVHDRTBL, CHLNDTLTBL,       RETHDRTBL,
                         RETDTLTBL};
    {
        // Positions 3 and 4, counted from zero, are the two numbers the query may write back. The
        // braces end the by-reference call before the result is used.
        rt::ByRefCall call(v, {3, 4});
        trade::GETSUPCUSTPDDTLS(call.args());
    }
    std::vector<Value> rows;
    for (size_t i = 1; i <= DISPARRAY.size(); ++i) rows.push_back(DISPARRAY.get(i));
    // Orders the rows by the text in element 9, ignoring case. The sort is stable, so rows with
    // equal text keep the order the query gave them, and a row that is no array counts as blank
    // and comes first.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& x, const Value& y) {
        auto name = [](const Value& r) {
            return r.is_array() ? rt::upper(rt::string_or_text(r.as_array().get(9))) : std::string();
        };
        return name(x) < name(y);
    });
    // The sorted array replaces the old one before DROPFORM runs, because DROPFORM passes on a
    // row's position in it.
    DISPARRAY = rt::Array(rows);
    return Value(true);
}

// Fills the server with the lines. With a product it goes through PDTRANSDTL and the summary row;
// without one it runs GETSUPCUSTPDDTLS over the stored period. The arguments are the supplier
// flag, product, batch, party, stock table and server.
Value CQUERYFORSALESWINDOW::DROPFORM(rt::Args a) {
    const bool supplier = rt::is_true(a[0]);
    const std::string product = rt::string_or_text(a[1]);
    const Value types(trade::query_transaction_set(supplier));
    // Both flags hold the choice of the last Refresh, not the present state of the boxes.
    const Value returns(trade::query_return_set(INCRETURNFLAG, INCEXPBREAKFLAG));
    if (!product.empty()) {
        // The product's summary row; its code as the tables hold it.
        size_t at = 0;
        Value code(product);
        for (size_t i = 1; i <= DISPARRAY.size() && at == 0; ++i) {
            const Value row = DISPARRAY.get(i);
            // Trailing blanks are ignored on both sides, so "P1" finds "P1          ". The row's
            // padded code is then used for the query. Positions count from 1, and at stays 0 when
            // no row matches.
            if (row.is_array() && rt::rtrim(rt::string_or_text(row.as_array().get(1))) == rt::rtrim(product)) {
                at = i;
                code = row.as_array().get(1);
            }
        }
        std::vector<Value> v{a[0],
                             code,
                             Value(static_cast<double>(at)),
                             types,
                             returns,
                             a[2],
                             Value(DISPARRAY),
                             Value(TRANSARRAY),
                             PD1MSTTBL,
                             RETDTLTBL,
                             a[4],
                             a[5],
                             Value(false)};
        trade::PDTRANSDTL(rt::Args(v.data(), v.size()));
    } else {
        std::vector<Value> v{a[0],      Value(TRANSARRAY), a[3],      Value(),   Value(), Value(false),
                             types,     returns,           MSTARTDT,  MENDDT,    Value(), Value(),
                             Value(),   Value(),           Value(),   Value(),   a[4],    PD1MSTTBL,
                             INVHDRTBL, CHLNDTLTBL,        RETHDRTBL, RETDTLTBL, a[5]};
        trade::GETSUPCUSTPDDTLS(rt::Args(v.data(), v.size()));
    }
    return Value(true);
}

// Starts another run from the stored terms. The year button takes the year its caption offers; any
// other control, such as Refresh, takes the current year. The name may come as a symbol or as
// text, which is trimmed and put in upper case first.
Value CQUERYFORSALESWINDOW::ASSIGNCURRENTCOMPANY(rt::Args a) {
    const rt::Symbol control =
        a[0].is_symbol() ? a[0].as_symbol() : rt::Symbol(rt::upper(rt::alltrim(rt::string_or_text(a[0]))));
    const bool year_button = control == names::trade_windows::control::PBLASTYEAR();
    const trade::QueryYear* offered = trade::query_year_offered(MLASTYEARCAPTION);
    // Only the year button needs an offered year. Refresh goes on without one, and in the refused
    // case CURRENTCOMP keeps its old value.
    if (!offered && year_button) {
        util::ui().info_box(Value(this), "Information", "Company Not Found");
        return Value(true);
    }
    CURRENTCOMP = Value(offered && year_button ? offered->symbol() : names::trade_windows::value::CURRENT());
    // The order is that of CUSTSUPQUERY. The last value, OWIN, is the object that will receive
    // FILLSTDETAILS.
    CUSTSUPQUERY({CURRENTCOMP, OCALLINGWIN, Value(MPARTYCODE), Value(MPDCODE), Value(BHNOPASSED), Value(LSUPQUERYFLAG),
                  Value(CTXTCAPTION), Value(MSALEPURCHASEFLAG), OWIN});
    return Value(true);
}

Value CQUERYFORSALESWINDOW::BUTTONCLICK(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::BUTTONCLICK(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!c) return r;
    const rt::Symbol name = c->NAMESYM();
    if (name == names::trade_windows::control::PBLASTYEAR()) {
        // Nothing empties OSERVER on this path, in contrast to Refresh below.
        ASSIGNCURRENTCOMPANY({Value(name)});
    } else if (name == names::trade_windows::control::INCRETURNS() ||
               name == names::trade_windows::control::INCEXPBREAK() ||
               name == names::trade_windows::control::ALLPARTIES()) {
        // All three boxes are compared with the flags, so ticking a box and clearing it again ends
        // without a message on the second click.
        if (box_value(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCALLPARTIES()) != ALLPARTYFLAG ||
            box_value(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK()) != INCEXPBREAKFLAG ||
            box_value(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCRETURNS()) != INCRETURNFLAG)
            util::ui().info_box(GOMAINWINDOW, "Information", "Please Press Refresh");
    } else if (name == names::trade_windows::control::MREFRESH()) {
        CLOSEFILES({});
        // The old rows are taken out first, so that the new run starts from an empty list.
        if (auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OSERVER.object_value())) rows->use(rt::Array());
        // The flags must be copied before the run starts, because FILLSTDETAILS sets the boxes
        // from the flags and would otherwise undo the user's choice.
        ALLPARTYFLAG = box_value(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCALLPARTIES());
        INCEXPBREAKFLAG = box_value(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK());
        INCRETURNFLAG = box_value(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCINCRETURNS());
        ASSIGNCURRENTCOMPANY({Value(name)});
    }
    return r;
}

Value CQUERYFORSALESWINDOW::CELLDOUBLECLICK(rt::Args) {
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OSERVER.object_value());
    if (!rows || rows->eof()) return Value();
    // Read before the window is destroyed, since the opener needs them after that.
    const Value sr = rt::access(OSERVER, names::EXSTOCK::Fld::STSR()),
                no = rt::access(OSERVER, names::EXSTOCK::Fld::STSEQNO()),
                day = rt::access(OSERVER, names::EXSTOCK::Fld::STDATE()),
                series = rt::access(OSERVER, names::EXSTOCK::Fld::STSEQSR());
    // With a year starting on 1 April 2026, a row of 31 March is refused and one of 1 April is
    // opened. A row without a date counts as zero and is refused as well.
    if (rt::date_or_zero(day) < rt::date_or_zero(global(names::GLOBALCONSTCLASS::Msg::STARTFY()))) {
        util::ui().info_box(Value(this), "Information", "Open only Current Year Company Invoice");
        return Value();
    }
    // This reference keeps the object alive while the rest of the method runs after DESTROY.
    rt::Ref<CQUERYFORSALESWINDOW> keep(this);
    DESTROY({});
    // The opener is called by name and may not be registered. By now the query is closed, so the
    // message belongs to the main window.
    if (!rt::is_function(names::trade_windows::fn::OPENQXBROWSER())) {
        util::ui().info_box(GOMAINWINDOW, "Information",
                            "The second edition's document lists are not available in this version");
        return Value();
    }
    rt::call_function(names::trade_windows::fn::OPENQXBROWSER(),
                      {GOMAINWINDOW, sr, series, no, Value(""), day, Value(), Value(), Value(), GOMAINWINDOW, Value()});
    return Value();
}

Value CQUERYFORSALESWINDOW::KEYUP(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    // Only a plain Escape closes the window. With Alt or Ctrl held the key goes to the base class,
    // as does a missing event.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        DESTROY({});
        return Value(true);
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

Value CQUERYFORSALESWINDOW::DELETEDETAILRECORDS(rt::Args) {
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OSERVER.object_value());
    if (!rows) return Value(true);
    // Notifications are held back during the loop, so the grid is not told of each deletion; the
    // single REFRESH at the end brings it up to date.
    rt::try_send(OSERVER, dbf::msg::SUSPENDNOTIFICATION());
    for (rows->go_top(); !rows->eof();) {
        rt::send(OSERVER, dbf::msg::DELETE());
        rows->skip(1);
    }
    rt::try_send(OSERVER, dbf::msg::RESETNOTIFICATION());
    rt::try_send(ui::control(*this, ::names::CQUERYFORSALESWINDOW::Ctl::ODCSUPSTQRYDETAIL()), gui::msg::REFRESH());
    return Value(true);
}

Value CQUERYFORSALESWINDOW::DESTROY(rt::Args a) {
    // The tables are closed before the base class takes the window down. After a finished run
    // there are none left, and the call does nothing.
    CLOSEFILES({});
    return ui::TBDATAWINDOW::DESTROY(a);
}

// Turns a choice of year into a folder, a period and the next caption, then has the window in a[8]
// run the query there. It answers false when the choice cannot be carried out: chooser cancelled,
// no company number, unknown choice or no stock table.
Value CUSTSUPQUERY(rt::Args a) {
    Value caller = a[1];
    // A caller that is a TBTABLE with a lookup is replaced by the lookup's owner. The class is
    // first checked to be registered, since the instance test is made against its name.
    if (caller.is_object() && rt::is_class(names::ui_window::cls::TBTABLE()) &&
        rt::is_instance_of(*caller.object_value(), names::accounts::var::TBTABLE())) {
        const Value lookup = rt::access(caller, names::ui::TBTABLE::Msg::FOREIGNSLE());
        if (lookup.is_object()) caller = rt::access(lookup, gui::msg::OWNER());
    }
    const rt::Symbol choice = a[0].is_symbol() ? a[0].as_symbol() : names::trade_windows::value::CURRENT();
    const bool current = choice == names::trade_windows::value::CURRENT();
    Value folder(""), first = Value::date(0), last = Value::date(0);
    std::string next;
    if (choice == names::trade_windows::value::SELECTED()) {
        const Value own =
            GOCURCOMPANY.is_object() ? rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()) : Value("");
        const Value others(rt::make_block(
            [own](rt::Args b) {
                return Value(rt::alltrim(rt::string_or_text(rt::access(b[0], names::COMPANY::Fld::COISNO()))) !=
                             rt::alltrim(rt::string_or_text(own)));
            },
            {}, 1));
        Value chooser(
            rt::create(names::ui_core::cls::SELECTCOMPANY(),
                       {caller, Value(), Value("Select Company For Last Year Data"), Value(""), Value(false), others}));
        // A cancelled choice ends here, before the default folder has been touched.
        if (!rt::is_true(rt::send(chooser, gui::msg::SHOW()))) return Value(false);
        const Value row = rt::access(chooser, names::ui::SELECTCOMPANY::Msg::OCOMPANY());
        folder = rt::send(row, dbf::msg::FIELDGET(), {Value(names::COMPANY::Fld::CODIR())});
        first = rt::send(row, dbf::msg::FIELDGET(), {Value(names::COMPANY::Fld::COSTARTDT())});
        last = rt::send(row, dbf::msg::FIELDGET(), {Value(names::COMPANY::Fld::COENDDT())});
        next = "N/A";  // no year follows a chosen company
    } else if (const trade::QueryYear* y = trade::query_year(choice)) {
        const std::string serial = rt::alltrim(queryqx_cpp::sys_text(y->serial()));
        // The year is known but no company number is set for it, so its own message is shown.
        if (serial.empty()) {
            util::ui().info_box(GOMAINWINDOW, "Information", y->no_serial);
            return Value(false);
        }
        // folder, first and last are handed over to be filled with the data of the company with
        // this number.
        trade::SETCOMPANY(Value(serial), folder, first, last);
        // The caption for the year after this one. The last year in the chain has no next setting
        // and gives "N/A", as blank years do through SETCAPTION.
        next = y->next ? SETCAPTION(Value(queryqx_cpp::sys_text(y->next()))) : std::string("N/A");
    } else if (current) {
        if (GOCURCOMPANY.is_object()) {
            folder = rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::DIR());
            first = rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT());
            last = rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT());
            // The list is read into values of its own. If it yields neither date, the folder and
            // dates already taken from GOCURCOMPANY stay.
            Value f, s, e;
            trade::SETCOMPANY(rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()), f, s, e);
            if (!empty_date(s) || !empty_date(e)) folder = f, first = s, last = e;  // the list's row when it has one
        }
        next = SETCAPTION(Value(queryqx_cpp::sys_text(names::SYSCONSTCLASS::Msg::LASTYEARFY())));
    } else {
        util::ui().info_box(GOMAINWINDOW, "Information", "Company Not Found");
        return Value(false);
    }
    // Made before the folder is changed, so every way out from here on puts it back.
    DefaultFolder restore;
    if (!current) {
        std::string dir = complete_folder(rt::alltrim(rt::string_or_text(folder)));
        // An empty folder is tested by itself, because completing it would give the program's own
        // folder, where a C_STOCK.DBF may well exist.
        if (rt::alltrim(rt::string_or_text(folder)).empty() || !os::is_file(dir + "\\C_STOCK.DBF")) {
            util::ui().info_box(GOMAINWINDOW, "Run Installation",
                                "DataBase Doesn't Exist For This Company\r\n        Run Installation...");
            return Value(false);
        }
        // The default folder must end in a separator, as names are joined straight onto it.
        if (!dir.ends_with("\\") && !dir.ends_with("/")) dir += "\\";
        rt::settings().default_dir = dir;
    }
    // The window gets the side before the heading, the reverse of this function's own order, with
    // the next caption between the heading and the window.
    rt::send(a[8], ::names::CQUERYFORSALESWINDOW::Msg::FILLSTDETAILS(),
             {a[5], caller, a[2], a[3], a[4], first, last, a[7], a[6], Value(next), a[8]});
    return Value(true);
}

// Built once, on the first call, and tied to the same kWindow declaration that INIT uses.
const rt::Class& CQUERYFORSALESWINDOW::static_class() {
    using W = CQUERYFORSALESWINDOW;
    static const rt::Class& c = ui::window_class<W>("CQUERYFORSALESWINDOW", ui::TBDATAWINDOW::static_class(),
                                                    CQUERYFORSALESWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
