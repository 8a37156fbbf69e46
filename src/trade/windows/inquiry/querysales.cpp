/*
 * Shows one party's or all parties' dealings in a product as a grid, with totals, row colours and
 * a button that steps back year by year. SHOW stores the caller's arguments and hands over to
 * FILLSTDETAILS, which finds the year's company folder, runs the query through DROPFORM, totals
 * the rows and colours the grid. The year button and Refresh go through FILLSTDETAILS again, so
 * captions, totals and colours are rebuilt at each successful fill. The grid, the query and the
 * row actions share the row server in OSTARRSERVER, which POSTINIT must create before SHOW fills
 * it.
 */
#include "trade/windows/inquiry/querysales.h"

#include <functional>
#include <string>
#include <vector>

#include "accounts/names.var.h"
#include "core/appfolder.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "reports/names.value.h"
#include "settings/sysconst.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "trade/inquiry/names.cls.h"
#include "trade/inquiry/rows.names.h"
#include "trade/inquiry/txnquery.h"
#include "trade/names.value.h"
#include "trade/windows/inquiry/querysales.names.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.fn.h"
#include "trade/windows/names.msg.h"
#include "trade/windows/names.value.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "ui/window/names.cls.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace QUERYFORSALESWINDOW_decl {

using gui::ControlKind;

// Each rectangle is x, y, width, height: Exit starts at 394 and is 53 wide, so it ends at 447,
// inside the window's 452. The second column is the name the methods look controls up by, so it
// must stay equal to the names in Ctl. The text of ODCTXTCAPTION1 is a placeholder until a fill
// writes the totals over it.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCQUERYBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {0, 17, 446, 135}, 0, ""},
    {101,
     "OCCPBLASTYEAR",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Query Window",
     {5, 158, 109, 13},
     0,
     "Query Window"},
    {102,
     "ODCALLPARTIES",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "All Parties",
     {120, 160, 44, 11},
     0,
     "All Parties"},
    {103,
     "ODCINCRETURNS",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Include Returns",
     {168, 160, 65, 11},
     0,
     "Include Returns"},
    {104,
     "ODCINCEXPBREAK",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Include Exp./Breakage",
     {236, 160, 85, 11},
     0,
     "Include Exp./Breakage"},
    {105, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Exit", {394, 158, 53, 12}, 0, "Exit"},
    {106, "ODCTXTCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "", {1, 3, 272, 13}, 0, ""},
    {107, "", nullptr, ControlKind::GroupBox, "", {116, 152, 274, 22}},
    {108, "OCCMREFRESH", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Refresh", {330, 158, 54, 13}, 0, "Refresh"},
    {109, "ODCTXTCAPTION1", &uic::TBFIXEDTEXT, ControlKind::Text, "Fixed Text", {274, 3, 170, 13}, 0, ""},
};
// Used twice, by INIT to build the window and by static_class to register the class, so both see
// the same controls.
constexpr ui::WindowDecl kWindow{
    "QueryForSalesWindow", {0, 0, 452, 179}, "History Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace QUERYFORSALESWINDOW_decl

namespace querysales_cpp {

// Case matters in these three sets: S is an issue kind and s a return kind. The backslashes keep
// neighbouring letters apart for the substring search in in_set. This set colours return rows and
// also marks the rows KEYF9 refuses to hand back.
constexpr const char* kReturnKinds = "E\\e\\R\\c\\s\\a\\k\\o\\m\\i";
// Each letter here is also in kIssueKinds, so a replacement row gets its own colour but still
// counts in the issue total.
constexpr const char* kReplacementKinds = "r\\M\\w\\d\\b\\l\\N\\T\\t\\j";
// Decides the totals in FILLSTDETAILS: a row whose letter is here adds to TOTALSALE, whatever else
// to TOTALRET. A new kind of issue has to be added here or it is counted as a return.
constexpr const char* kIssueKinds = "C\\S\\A\\O\\K\\L\\P\\p\\I\\B\\r\\M\\w\\d\\b\\l\\N\\T\\t\\v\\j";

// One earlier year: its company code setting, the caption setting that
// offers it, the caption offered after it, and its two messages.
struct Year {
    // These point to the name functions, so the table can be constexpr and a symbol is fetched
    // when the entry is called, as in y.symbol().
    rt::NameConstant symbol, code, caption, next;
    // no_code is shown when the year's company code setting is blank, no_folder when there is a
    // code but no folder was found for it.
    const char *no_code, *no_folder;
};
namespace V = names::trade_windows::value;
// The rows form a chain: the next of one row is the caption of the row below it, and BUTTONCLICK
// finds the year to load by that caption. Keep the two in step when adding a year. The last row
// has no next, which FILLSTDETAILS tests for.
constexpr Year kYears[] = {
    {&V::PREVIOUS, &names::SYSCONSTCLASS::Msg::LASTYEARCOIS, &names::SYSCONSTCLASS::Msg::SLASTYEARCO,
     &names::SYSCONSTCLASS::Msg::SSECLASTYEARCO, "Path For Last Year Company Not Found",
     "Path For Last Year Company Not Found"},
    {&V::PREVIOUS2, &names::SYSCONSTCLASS::Msg::SECLASTYEARCOIS, &names::SYSCONSTCLASS::Msg::SSECLASTYEARCO,
     &names::SYSCONSTCLASS::Msg::STHILASTYEARCO, "Path For 2nd Year Company Not Found",
     "Path For 2nd Last Year Company Not Found"},
    {&V::PREVIOUS3, &names::SYSCONSTCLASS::Msg::THILASTYEARCOIS, &names::SYSCONSTCLASS::Msg::STHILASTYEARCO,
     &names::SYSCONSTCLASS::Msg::SFOULASTYEARCO, "Path For 3rd Year Company Not Found",
     "Path For 3rd Last Year Company Not Found"},
    {&V::PREVIOUS4, &names::SYSCONSTCLASS::Msg::FOULASTYEARCOIS, &names::SYSCONSTCLASS::Msg::SFOULASTYEARCO,
     &names::SYSCONSTCLASS::Msg::SFIVLASTYEARCO, "Path For 4th Year Company Not Found",
     "Path For 4th Last Year Company Not Found"},
    {&V::PREVIOUS5, &names::SYSCONSTCLASS::Msg::FIVLASTYEARCOIS, &names::SYSCONSTCLASS::Msg::SFIVLASTYEARCO, nullptr,
     "Path For 5th Year Company Not Found", "Path For 5th Last Year Company Not Found"},
};

// A setting that is missing reads as empty text, which the callers treat as a year or caption that
// isn't set up.
std::string sys_text(const rt::Symbol& name) {
    return rt::string_or_text(util::setting_of(GOSYSCONST, name, Value("")));
}

// The empty test is needed because find reports an empty string at position 0, so a row without a
// letter would otherwise belong to each set.
bool in_set(const std::string& letter, const char* set) {
    return !letter.empty() && std::string(set).find(letter) != std::string::npos;
}

// Gives null when the value holds no object or one of another class, so callers test the result
// before touching rows.
gui::BARRAYSERVER* rows_of(const Value& v) {
    return v.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(v.object_value()) : nullptr;
}

// A total as plain text: whole numbers without decimals, else up to two.
std::string plain(double x) {
    // 12.50 becomes 12.5 and 12.00 becomes 12. The search for a point keeps whole numbers intact,
    // and the break after removing the point stops the loop there, so 100.00 ends as 100 and not
    // as 1.
    std::string t = rt::alltrim(rt::format_number(x, 20, 2));
    while (t.find('.') != std::string::npos && (t.back() == '0' || t.back() == '.')) {
        const bool point = t.back() == '.';
        t.pop_back();
        if (point) break;
    }
    return t;
}

}  // namespace querysales_cpp

using namespace querysales_cpp;

// "2023-2023" gives N/A, while "2023-2024" comes back as it is. The text is returned untrimmed on
// purpose of the later comparison: BUTTONCLICK matches it against the raw setting, and a trimmed
// copy might no longer be equal.
std::string SETCAPTION(const Value& caption) {
    const std::string c = rt::string_or_text(caption);
    // The size test comes first because substr throws when its start lies beyond the end of a
    // shorter caption.
    const bool same_halves = c.size() == 9 && c[4] == '-' && c.substr(0, 4) == c.substr(5, 4);
    return rt::alltrim(c).empty() || same_halves ? std::string("N/A") : c;
}

// The bold font and the text colour are set on controls that begin has set up from kWindow, so
// they have to follow it.
Value QUERYFORSALESWINDOW::INIT(rt::Args a) {
    using namespace QUERYFORSALESWINDOW_decl;
    begin(kWindow, a, true);
    for (rt::Symbol t :
         {::names::QUERYFORSALESWINDOW::Ctl::ODCTXTCAPTION(), ::names::QUERYFORSALESWINDOW::Ctl::ODCTXTCAPTION1()})
        rt::assign(ui::control(*this, t), gui::msg::FONT(), ui::bold_font(10, "Microsoft Sans Serif"));
    rt::assign(ui::control(*this, ::names::QUERYFORSALESWINDOW::Ctl::ODCTXTCAPTION1()), gui::msg::TEXTCOLOR(),
               gui::make_color(gui::rgb(225, 63, 45)));
    finish(kWindow, a);
    return Value();
}

// Creates the row server and binds the grid to it. Later fills change the rows in this same
// server, so the columns are set up once per window.
Value QUERYFORSALESWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBDIALOGWINDOW::POSTINIT(a);
    OSTARRSERVER = Value(rt::create(names::trade_inquiry::cls::STSERVER()));
    std::vector<ui::ColumnDecl> cols;
    // ColumnDecl takes bare character pointers, so the text needs an owner that outlives this
    // call.
    static std::vector<std::string> captions;
    const rt::Array c = GETBROWSERCOL();
    captions.clear();
    captions.reserve(c.size());
    for (size_t i = 1; i <= c.size(); ++i) captions.push_back(rt::string_or_text(c.get(i).as_array().get(1)));
    // A second loop, because growing the vector could move short strings and leave earlier c_str
    // pointers dangling; pointers are taken once the vector is complete. rt::Array counts from 1
    // and the vector from 0, hence i - 1.
    for (size_t i = 1; i <= c.size(); ++i)
        cols.push_back({captions[i - 1].c_str(), ui::field_of(c.get(i).as_array().get(2).as_symbol()),
                        static_cast<int>(c.get(i).as_array().get(3).as_number()), 0});
    ui::use_columns(ui::control(*this, ::names::QUERYFORSALESWINDOW::Ctl::ODCQUERYBROWSER()), OSTARRSERVER, cols);
    return r;
}

// Each entry is caption, field, width, read by position in POSTINIT. The order of the entries is
// the order of the grid's columns, and SETCOLORFORROW colours the first one, so Type should stay
// in front.
rt::Array QUERYFORSALESWINDOW::GETBROWSERCOL() {
    // With SALESINBOX on, the two quantity columns show other fields and widen from 9 to 13. The
    // totals don't follow this switch: FILLSTDETAILS adds up STQTYIN and STFREEQTY either way.
    const bool boxes = rt::is_true(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::SALESINBOX(), Value(false)));
    auto col = [](const std::string& caption, const rt::Symbol& field, int width) {
        return Value(rt::Array{Value(caption), Value(field), Value(width)});
    };
    return rt::Array{
        col("Type", names::trade::STSERVER::Fld::STTRNTYPE(), 9),
        col("No.", names::trade::STSERVER::Fld::STSEQNO(), 7),
        col("Date", names::trade::STSERVER::Fld::STDATE(), 11),
        col(rt::alltrim(querysales_cpp::sys_text(names::SYSCONSTCLASS::Msg::BTNAME())),
            names::trade::STSERVER::Fld::STBHNO(), tables::bhno_width()),
        col("MRP", names::trade::STSERVER::Fld::STMRP(), 9),
        col("ChrgQty", boxes ? names::trade::STSERVER::Fld::STCQTYIN() : names::trade::STSERVER::Fld::STQTYIN(),
            boxes ? 13 : 9),
        col("FreeQty", boxes ? names::trade::STSERVER::Fld::STCFREEQTY() : names::trade::STSERVER::Fld::STFREEQTY(),
            boxes ? 13 : 9),
        col("Rate", names::trade::STSERVER::Fld::STRATE(), 9),
        col("Disc.", names::trade::STSERVER::Fld::STDISCTPR(), 6),
        col("S.Disc.", names::trade::STSERVER::Fld::STSDISCOUN(), 8),
        col("LotDisc.", names::trade::STSERVER::Fld::STLOTDISC(), 8),
        col("Amount", names::trade::STSERVER::Fld::STAMT(), 10),
        col("Tax Code", names::trade::STSERVER::Fld::STTXSEQNO(), 10),
        col("Product Name", names::trade::STSERVER::Fld::STPDNAME(), 50),
        col("Party Name", names::trade::STSERVER::Fld::STNAME(), 15),
        col("NetDisc", names::trade::STSERVER::Fld::STDISCOUNT(), 10),
        col("ReplQty", names::trade::STSERVER::Fld::STREPLQTY(), 9),
        col("Party Code", names::trade::STSERVER::Fld::STCODE(), 10)};
}

// Stores what later fills need again, since the year button and Refresh pass only the kinds, the
// caption and the year. Product, batch and party are read back from the members.
Value QUERYFORSALESWINDOW::SHOW(rt::Args a) {
    OCALLINGWIN = a[1];
    MPARTYCODE = rt::string_or_text(a[2]);
    // An empty party leaves the earlier code in place, so SETCOLORFORROW can go on marking that
    // party's rows.
    if (!MPARTYCODE.empty()) MCURPARTYCODE = MPARTYCODE;
    MPDCODE = rt::string_or_text(a[3]);
    BHNOPASSED = rt::string_or_text(a[4]);
    CTXTCAPTION = rt::string_or_text(a[6]);
    rt::assign(ui::control(*this, ::names::QUERYFORSALESWINDOW::Ctl::ODCTXTCAPTION()), gui::msg::CAPTION(),
               Value(rt::alltrim(CTXTCAPTION)));
    for (rt::Symbol c :
         {::names::QUERYFORSALESWINDOW::Ctl::OCCPBLASTYEAR(), ::names::QUERYFORSALESWINDOW::Ctl::ODCALLPARTIES(),
          ::names::QUERYFORSALESWINDOW::Ctl::ODCINCRETURNS(), ::names::QUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK(),
          ::names::QUERYFORSALESWINDOW::Ctl::OCCMREFRESH()})
        rt::try_send(ui::control(*this, c), gui::msg::SHOW());
    // The order changes here: FILLSTDETAILS expects party kind, query kind, caption, year. Its
    // result isn't tested, so the window opens even when the year can't be loaded.
    FILLSTDETAILS({a[5], a[7], a[6], a[0]});
    // Holds a reference until the base SHOW returns, so closing the window meanwhile can't free
    // the object under the running method.
    rt::Ref<QUERYFORSALESWINDOW> keep(this);
    return ui::TBDIALOGWINDOW::SHOW({});
}

// Loads one year into the shared server and redraws what depends on it. The two early returns come
// before rows, totals and button caption are touched, so a year that can't be found leaves the
// previous display standing and the button still offers the same year.
bool QUERYFORSALESWINDOW::FILLSTDETAILS(rt::Args a) {
    if (OCALLINGWIN.is_object() && rt::is_class(names::ui_window::cls::TBTABLE()) &&
        rt::is_instance_of(*OCALLINGWIN.object_value(), names::accounts::var::TBTABLE())) {
        // When a table called, the owner of its FOREIGNSLE object takes its place. From here on
        // KEYF9 sends its row to that owner and DESTROY enables it.
        const Value lookup = rt::access(OCALLINGWIN, names::ui::TBTABLE::Msg::FOREIGNSLE());
        if (lookup.is_object()) OCALLINGWIN = rt::access(lookup, gui::msg::OWNER());
    }
    const rt::Symbol year = a[3].is_symbol() ? a[3].as_symbol() : names::trade_windows::value::CURRENT();
    std::string code, next;
    // Stays null for CURRENT and for a symbol that isn't in kYears, and both are then handled as
    // the current year.
    const Year* earlier = nullptr;
    for (const Year& y : kYears)
        if (year == y.symbol()) earlier = &y;
    if (earlier) {
        code = rt::alltrim(querysales_cpp::sys_text(earlier->code()));
        if (code.empty()) {
            util::ui().info_box(GOMAINWINDOW, "Information", earlier->no_code);
            return false;
        }
        // The caption of the year one further back. The fifth year has none, so its own caption is
        // kept and another click loads the fifth year again.
        next = earlier->next ? SETCAPTION(Value(querysales_cpp::sys_text(earlier->next())))
                             : querysales_cpp::sys_text(earlier->caption());
    } else {
        if (GOCURCOMPANY.is_object())
            code = rt::string_or_text(rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()));
        // Last year is offered only if its company code is set; a caption setting alone still
        // gives N/A.
        next = rt::alltrim(querysales_cpp::sys_text(names::SYSCONSTCLASS::Msg::LASTYEARCOIS())).empty()
                   ? std::string("N/A")
                   : SETCAPTION(Value(querysales_cpp::sys_text(names::SYSCONSTCLASS::Msg::SLASTYEARCO())));
    }
    // SETCOMPANY turns the code into the folder and the two ends of the date range, which DROPFORM
    // passes on to the query.
    Value folder, first, last;
    trade::SETCOMPANY(Value(code), folder, first, last);
    std::string dir = rt::alltrim(rt::string_or_text(folder));
    if (earlier && dir.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Information", earlier->no_folder);
        return false;
    }
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (app.is_object() && !dir.empty())
        dir = core::add_exec_path(app, dir);
    else if (!dir.empty() && !os::has_folder(dir))
        dir = rt::settings().default_dir + dir;                     // no application object: under the default folder
    if (!earlier && dir.empty()) dir = rt::settings().default_dir;  // the current company without a list row

    const bool sales = a[1].is_symbol() && a[1].as_symbol() == names::trade::value::SALES();
    SYMPARTYFLAG = a[0].is_symbol() ? a[0].as_symbol() : names::reports::value::CUST();
    SYMQUERYFLAG = a[1].is_symbol() ? a[1].as_symbol() : names::trade::value::SALES();
    // Set back to zero because the loop below counts the server's rows afresh; without this a
    // second fill would add to the first one's totals.
    TOTALSALE = TOTALRET = 0;
    auto check = [&](rt::Symbol box, bool v) { rt::assign(ui::control(*this, box), gui::msg::VALUE(), Value(v)); };
    // The boxes are written from the flags, not read. A box ticked without pressing Refresh
    // therefore goes back to its old state when the year button loads another year.
    check(::names::QUERYFORSALESWINDOW::Ctl::ODCALLPARTIES(), ALLPARTYFLAG);
    check(::names::QUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK(), INCEXPBREAKFLAG);
    check(::names::QUERYFORSALESWINDOW::Ctl::ODCINCRETURNS(), INCRETURNFLAG);
    MLASTYEARCAPTION = next;
    // CUST with purchases, or SUP with sales, pairs a party kind with the other side's documents,
    // so the search is forced to all parties and the box is locked. For CUST with SALES the box is
    // open to the user. This must come before DROPFORM, which copies ALLPARTYFLAG into the query.
    const bool every_party = (SYMPARTYFLAG == names::reports::value::CUST() && !sales) ||
                             (SYMPARTYFLAG == names::trade_windows::value::SUP() && sales);
    const Value all_box = ui::control(*this, ::names::QUERYFORSALESWINDOW::Ctl::ODCALLPARTIES());
    if (every_party) {
        ALLPARTYFLAG = true;
        check(::names::QUERYFORSALESWINDOW::Ctl::ODCALLPARTIES(), true);
        rt::try_send(all_box, gui::msg::DISABLE());
    } else {
        rt::try_send(all_box, gui::msg::ENABLE());
    }
    DROPFORM({Value(SYMPARTYFLAG), Value(MPDCODE), Value(BHNOPASSED), Value(MPARTYCODE), first, last, OSTARRSERVER,
              Value(SYMQUERYFLAG), Value(dir)});
    if (gui::BARRAYSERVER* rows = rows_of(OSTARRSERVER)) {
        // Sorts by kind letter, then by date. DTOS writes a date as year, month, day, so text
        // order is date order: a row of kind S dated 5 April 2024 has the key S20240405.
        const std::string key = "STSR+DTOS(STDATE)";
        rows->set_order(rows->create_order(Value(key), false, key));
        for (rows->go_top(); !rows->eof(); rows->skip(1)) {
            // The three quantities count together: 10 charged, 2 free and 1 replacement make 13,
            // added to TOTALSALE for kind S and to TOTALRET for kind E.
            const double q = tables::num(rows->NOIVARGET(names::trade::STSERVER::Fld::STQTYIN())) +
                             tables::num(rows->NOIVARGET(names::trade::STSERVER::Fld::STFREEQTY())) +
                             tables::num(rows->NOIVARGET(names::trade::STSERVER::Fld::STREPLQTY()));
            (in_set(rt::string_or_text(rows->NOIVARGET(names::trade::STSERVER::Fld::STSR())), kIssueKinds)
                 ? TOTALSALE
                 : TOTALRET) += q;
        }
        // The loop ends past the last row; going back to the top leaves the server on a real row
        // if there is one.
        rows->go_top();
    }
    // For sales with 13 issued and 2.5 returned this reads "Tot.Issue:13 Total Ret.:2.5". For
    // purchases the same TOTALSALE is labelled Receipt.
    rt::assign(ui::control(*this, ::names::QUERYFORSALESWINDOW::Ctl::ODCTXTCAPTION1()), gui::msg::CAPTION(),
               Value("Tot." + std::string(sales ? "Issue" : "Receipt") + ":" + querysales_cpp::plain(TOTALSALE) +
                     " Total Ret.:" + querysales_cpp::plain(TOTALRET)));
    // The button reads, for example, "Sales Of 2023-2024 Year". BUTTONCLICK doesn't parse this
    // text; it compares the bare caption kept in MLASTYEARCAPTION.
    rt::assign(ui::control(*this, ::names::QUERYFORSALESWINDOW::Ctl::OCCPBLASTYEAR()), gui::msg::CAPTION(),
               Value(next == "N/A" ? next : std::string(sales ? "Sales" : "Purchase") + " Of " + next + " Year"));
    SETCOLORFORROW();
    return true;
}

// Packs the arguments, read by position, and the window's flags into one query. The party kind and
// the three flags come from members, so FILLSTDETAILS has to set those first.
bool QUERYFORSALESWINDOW::DROPFORM(rt::Args a) {
    trade::TransactionQuery q;
    q.query_kind = a[7].is_symbol() ? a[7].as_symbol().name() : rt::string_or_text(a[7]);
    q.party_kind = SYMPARTYFLAG.name();
    q.series = trade::query_series(q.query_kind);
    q.product = rt::string_or_text(a[1]);
    q.batch = rt::string_or_text(a[2]);
    q.party = rt::string_or_text(a[3]);
    q.first = a[4];
    q.last = a[5];
    // The grid's own server goes into the query, so the rows it finds appear in the grid without
    // being copied over.
    q.rows = a[6];
    q.folder = rt::string_or_text(a[8]);
    q.all_parties = ALLPARTYFLAG;
    q.include_returns = INCRETURNFLAG;
    q.include_exp_break = INCEXPBREAKFLAG;
    trade::GETCUPDDTLS(q);
    return true;
}

// Rebuilds the colour rules from nothing on each fill, since MCURPARTYCODE may have changed and
// added rules would otherwise pile up.
Value QUERYFORSALESWINDOW::SETCOLORFORROW() {
    auto* grid = dynamic_cast<ui::TBBROWSER*>(
        ui::control(*this, ::names::QUERYFORSALESWINDOW::Ctl::ODCQUERYBROWSER()).object_value());
    if (!grid) return Value();
    const Value server = OSTARRSERVER;
    using Test = std::function<bool(const Value&)>;
    // A field of the row the grid draws, read through the server.
    auto field = [](const Value& s, const rt::Symbol& name) {
        return rt::string_or_text(rt::send(s, dbf::msg::FIELDGET(), {Value(name)}));
    };
    // Wraps a test in a runtime block that the grid can call with the server as its argument. The
    // block copies the test, and the tests copy what they use, because the grid evaluates them
    // long after this method has returned.
    auto condition = [&](Test t, int r, int g, int b) {
        Value block(rt::make_block([t](rt::Args args) { return Value(t(args[0])); }, {}, 1));
        Value brush(rt::create(names::ui_grid::cls::BBRUSH(), {gui::make_color(gui::rgb(r, g, b))}));
        return Value(rt::create(names::platform_gui::cls::BCOLORCONDITION(), {block, server, Value(), brush}));
    };
    grid->color_conditions->items = rt::Array();
    // Only the first column marks the current party, so the mark can show beside the row colours.
    // Codes are compared trimmed and in upper case: " ab1 " matches "AB1".
    if (auto* first = grid->open_column(Value(1))) {
        first->color_conditions->items = rt::Array();
        const std::string party = rt::upper(rt::alltrim(MCURPARTYCODE));
        if (!party.empty())
            first->color_conditions->items.add(condition(
                [=](const Value& s) {
                    return rt::alltrim(rt::upper(field(s, names::trade::STSERVER::Fld::STCODE()))) == party;
                },
                251, 26, 0));
    }
    auto kind_has = [=](const char* word) {
        return Test([=](const Value& s) {
            return field(s, names::trade::STSERVER::Fld::STTRNTYPE()).find(word) != std::string::npos;
        });
    };
    auto letter_in = [=](const char* set) {
        return Test([=](const Value& s) { return in_set(field(s, names::trade::STSERVER::Fld::STSR()), set); });
    };
    // Colours are paired with these tests by index, so both arrays and the loop's limit of 4
    // change together. The first two look for a word anywhere in the type text, with case
    // respected; the other two look at the kind letter.
    const Test rows[] = {kind_has("Expiry"), kind_has("Break"), letter_in(kReturnKinds), letter_in(kReplacementKinds)};
    const int colours[][3] = {{146, 173, 147}, {146, 173, 147}, {125, 231, 236}, {167, 203, 239}};
    for (size_t i = 0; i < 4; ++i) {
        grid->color_conditions->items.add(condition(rows[i], colours[i][0], colours[i][1], colours[i][2]));
        rt::try_send(Value(grid), gui::msg::REFRESH());
    }
    rt::try_send(Value(grid), dbf::msg::GOBOTTOM());
    return Value(true);
}

// The base class handles the click first, then the window acts on the control's name. Events that
// aren't control events end there.
Value QUERYFORSALESWINDOW::BUTTONCLICK(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::BUTTONCLICK(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (!c) return r;
    const rt::Symbol name = c->NAMESYM();
    if (name == names::trade_windows::control::PBLASTYEAR()) {
        for (const Year& y : kYears) {
            // Finds the year whose caption setting equals the one on offer; with captions
            // 2023-2024 and 2022-2023 and the second on offer, PREVIOUS2 is loaded. N/A is skipped
            // even if a setting holds that text, so such a click ends in the message below.
            if (MLASTYEARCAPTION != querysales_cpp::sys_text(y.caption()) || MLASTYEARCAPTION == "N/A") continue;
            FILLSTDETAILS({Value(SYMPARTYFLAG), Value(SYMQUERYFLAG), Value(CTXTCAPTION), Value(y.symbol())});
            return r;
        }
        util::ui().info_box(Value(this), "Information", "Company Not Found");
    } else if (name == names::trade_windows::control::MREFRESH()) {
        // Empties the server, takes over the three boxes, then loads CURRENT. After earlier years
        // have been viewed, Refresh therefore starts again from the current year and the button
        // offers last year again.
        if (gui::BARRAYSERVER* rows = rows_of(OSTARRSERVER)) rows->use(rt::Array());
        auto value = [&](rt::Symbol box) {
            return rt::is_true(rt::access(ui::control(*this, box), gui::msg::VALUE()));
        };
        ALLPARTYFLAG = value(::names::QUERYFORSALESWINDOW::Ctl::ODCALLPARTIES());
        INCEXPBREAKFLAG = value(::names::QUERYFORSALESWINDOW::Ctl::ODCINCEXPBREAK());
        INCRETURNFLAG = value(::names::QUERYFORSALESWINDOW::Ctl::ODCINCRETURNS());
        FILLSTDETAILS({Value(SYMPARTYFLAG), Value(SYMQUERYFLAG), Value(CTXTCAPTION),
                       Value(names::trade_windows::value::CURRENT())});
    } else if (name == names::trade_windows::control::ALLPARTIES() ||
               name == names::trade_windows::control::INCRETURNS() ||
               name == names::trade_windows::control::INCEXPBREAK()) {
        // Ticking a box changes no flag and runs no query; the flags are read from the boxes under
        // Refresh above.
        util::ui().info_box(Value(this), "Information", "Please Press Refresh");
    }
    return r;
}

// Opens the document list for the current row, after closing this window. At the end of the rows
// there is nothing to open, so the call does nothing.
Value QUERYFORSALESWINDOW::CELLDOUBLECLICK(rt::Args) {
    gui::BARRAYSERVER* rows = rows_of(OSTARRSERVER);
    if (!rows || rows->eof()) return Value();
    // The values are read before DESTROY, while the window and its rows are still in use.
    const Value sr = rows->NOIVARGET(names::trade::STSERVER::Fld::STSR()),
                no = rows->NOIVARGET(names::trade::STSERVER::Fld::STSEQNO()),
                day = rows->NOIVARGET(names::trade::STSERVER::Fld::STDATE()),
                series = rows->NOIVARGET(names::trade::STSERVER::Fld::STSERIES());
    const int32_t start =
        rt::date_or_zero(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value()));
    // With a year starting on 1 April 2024, a row of 31 March is refused and one of 1 April opens.
    // A row without a date counts as zero and is refused as soon as a start date is set.
    if (rt::date_or_zero(day) < start) {
        util::ui().info_box(Value(this), "Information", "Open only Current Year Company Invoice");
        return Value();
    }
    // DESTROY closes the window, but the object is still passed on to OPENKNBROWSER, so references
    // are held across both calls.
    rt::Ref<QUERYFORSALESWINDOW> keep(this);
    const Value self(this);
    DESTROY({});
    if (rt::is_function(names::trade_windows::fn::OPENKNBROWSER()))
        rt::call_function(names::trade_windows::fn::OPENKNBROWSER(),
                          {GOMAINWINDOW, sr, no, self, Value("STPDCODE"), Value(), Value(true), series});
    return Value();
}

// Plain F9 only: with Alt (VK_MENU), Shift or Ctrl held down, the key is left to the base class,
// which has seen it first in each case.
Value QUERYFORSALESWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    Value r = ui::TBDIALOGWINDOW::KEYDOWN(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_F9 && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_SHIFT) &&
        !m.key_down(gui::VK_CONTROL))
        KEYF9();
    return r;
}

// Hands the current row to the calling window and closes. It does nothing if that window has no
// PARTYQUERYUPDATE.
Value QUERYFORSALESWINDOW::KEYF9() {
    if (!OCALLINGWIN.is_object() || !ui::has_method(OCALLINGWIN, names::trade_windows::msg::PARTYQUERYUPDATE()))
        return Value();
    // A row is handed back only where party kind and document kind belong together, CUST with
    // SALES or SUP with PURCHASE; these are the pairs for which FILLSTDETAILS doesn't force all
    // parties.
    const bool own =
        (SYMPARTYFLAG == names::reports::value::CUST() && SYMQUERYFLAG == names::trade::value::SALES()) ||
        (SYMPARTYFLAG == names::trade_windows::value::SUP() && SYMQUERYFLAG == names::trade_windows::value::PURCHASE());
    if (!own) return Value();
    gui::BARRAYSERVER* rows = rows_of(OSTARRSERVER);
    if (rows && !rows->eof()) {
        // On a return row F9 is ignored and the window stays open. With no current row, by
        // contrast, nothing is sent but the window still closes.
        if (in_set(rt::string_or_text(rows->NOIVARGET(names::trade::STSERVER::Fld::STSR())), kReturnKinds))
            return Value();
        // The receiver gets these by position, so their order is part of the agreement with
        // PARTYQUERYUPDATE. They are sent before DESTROY, while the row can still be read.
        rt::send(OCALLINGWIN, names::trade_windows::msg::PARTYQUERYUPDATE(),
                 {rows->NOIVARGET(names::trade::STSERVER::Fld::STSR()),
                  rows->NOIVARGET(names::trade::STSERVER::Fld::STSEQNO()),
                  rows->NOIVARGET(names::trade::STSERVER::Fld::STDATE()),
                  rows->NOIVARGET(names::trade::STSERVER::Fld::STEXTRASEQ()),
                  rows->NOIVARGET(names::trade::STSERVER::Fld::STDISCOUNT()),
                  rows->NOIVARGET(names::trade::STSERVER::Fld::STQTYIN()),
                  rows->NOIVARGET(names::trade::STSERVER::Fld::STFREEQTY())});
    }
    rt::Ref<QUERYFORSALESWINDOW> keep(this);
    DESTROY({});
    return Value();
}

// The calling window is enabled before this one goes, because Windows activates another window
// when the active one is destroyed and passes over a disabled one.
Value QUERYFORSALESWINDOW::DESTROY(rt::Args a) {
    if (OCALLINGWIN.is_object()) rt::try_send(OCALLINGWIN, gui::msg::ENABLE());
    return ui::TBDIALOGWINDOW::DESTROY(a);
}

const rt::Class& QUERYFORSALESWINDOW::static_class() {
    using W = QUERYFORSALESWINDOW;
    // A local static: the class is built on the first call, after its base class, and later calls
    // return the same object.
    static const rt::Class& c = ui::window_class<W>("QUERYFORSALESWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                    QUERYFORSALESWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
