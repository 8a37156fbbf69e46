/*
 * Shows VAT amounts in three linked grids: totals by month, totals by date within the chosen
 * month, and the vouchers of the chosen date. POSTINIT opens the tables, takes the account and
 * series from the record it was called with, and fills the grids in order, because the second and
 * third fills read the current record of the grid before them. GETRECDETAILS computes the rows
 * from the header and line tables, FILLBROWSER filters and reorders them, and vslw_show wraps them
 * in an array server and attaches it to the grid. Selecting a cell refills the next grid, and
 * double-clicking a voucher opens the matching document list positioned on its key. DESTROY closes
 * the tables that the fills depend on.
 */
#include "accounts/windows/tax/vatsumlink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "accounts/tax/vatsumlink.h"
#include "accounts/windows/cashbook/cashbookwindows.names.h"
#include "accounts/windows/names.control.h"
#include "accounts/windows/names.field.h"
#include "accounts/windows/tax/names.absent.h"
#include "accounts/windows/tax/names.cls.h"
#include "accounts/windows/tax/vatsumlink.names.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.msg.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vat.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.var.h"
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

namespace VATSUMLINKWIN_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCVATSUMBROWSER1", &grc::TBBROWSER, ControlKind::Custom, "", {4, 14, 204, 107}, 0, "VATSUMBROWSER1"},
    {101, "ODCVATSUMBROWSER2", &grc::TBBROWSER, ControlKind::Custom, "", {216, 14, 184, 107}, 0, "VATSUMBROWSER2"},
    {102, "ODCVATSUMBROWSER3", &grc::TBBROWSER, ControlKind::Custom, "", {4, 138, 408, 111}, 0, "VATSUMBROWSER3"},
    {103, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Month Wise Summary", {4, 2, 204, 11}},
    {104, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Date Wise Summary", {216, 2, 184, 11}},
    {105, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Wise Summary", {4, 126, 408, 11}},
};
constexpr ui::WindowDecl kWindow{
    "VatSumLinkWin", {0, 0, 504, 270}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};

}  // namespace VATSUMLINKWIN_decl

// The lists' structures, {name, type, length, decimals, spelling stored}.
namespace VATMONTHSERVER_decl {
// Fields take their values by position, so this order has to match the rows FILLBROWSER builds for
// list 1: label, unsigned amount, month number as text, series.
constexpr core::ArrayFieldDecl kFields[] = {
    {"MMONTH", "C", 30, 0, "MMonth"}, {"MAMT", "N", 13, 2}, {"MNMONTH", "C", 30, 0}, {"GLSR", "C", 2, 0}};
static_assert(core::spelt_as_named(kFields));
}  // namespace VATMONTHSERVER_decl

namespace VATDATESERVER_decl {
// Rows from vslw_row go in unchanged here, so the fields follow its date layout. MNMONTH receives
// ten blanks in this list; the month is worked out from MDATE instead.
constexpr core::ArrayFieldDecl kFields[] = {
    {"MDATE", "D", 10, 0, "MDate"}, {"MAMT", "N", 13, 2}, {"MNMONTH", "C", 30, 0}, {"GLSR", "C", 2, 0}};
static_assert(core::spelt_as_named(kFields));
}  // namespace VATDATESERVER_decl

namespace VATVOUCHERSERVER_decl {
// The amount comes last here but second in the rows of GETRECDETAILS, so FILLBROWSER reorders them
// before they reach this structure.
constexpr core::ArrayFieldDecl kFields[] = {
    {"MINVNO", "C", 10, 0}, {"MDATE", "D", 10, 0}, {"MACISNO", "C", 10, 0}, {"MAMOUNT", "N", 13, 2}};
}  // namespace VATVOUCHERSERVER_decl

namespace vatsumlinkwin_cpp {

namespace vslw_absent = names::accounts_windows_tax::absent;

// The document lists by the letters of their vouchers, matched with their case.
struct VslwList {
    // Each character is a separate match for the second character of a voucher number, not part of
    // a word. Case decides: 'P' leads to PURCHASEBROWSER, 'p' to CHLNHDRBROWSER.
    const char* letters;
    rt::NameConstant list;
};
// No character occurs in two entries, so the order of the table does not affect the result. A
// letter added twice would resolve to the earlier entry, since document_of stops at the first
// match.
constexpr VslwList kVslwLists[] = {
    {"Ccw", &vslw_absent::WHOLESALEBROWSER},    {"Ssd", &vslw_absent::DISTRIBUTIONBROWSER},
    {"Aab", &vslw_absent::THIRDINVOICEBROWSER}, {"Ouv", &vslw_absent::TRANSFEROUTBROWSER},
    {"Kkl", &vslw_absent::PKHDRBROWSER},        {"Pet", &vslw_absent::PURCHASEBROWSER},
    {"Iij", &vslw_absent::TRANSFERINBROWSER},   {"p", &vslw_absent::CHLNHDRBROWSER},
    {"or", &vslw_absent::CRDRNOTEBROWSER},      {"ET", &vslw_absent::RETURNTOSUPBROWSER},
    {"mM", &vslw_absent::REPLNOTEBROWSER},
};

namespace vslw_sums = accounts::vatsumlink;
namespace vslw_decl = VATSUMLINKWIN_decl;

// Grids are numbered from 1, as the lists in FILLBROWSER are. A number out of range is pulled to
// the nearest grid, so 0 gives the first and 7 the third, and the array index stays valid.
Value vslw_grid(rt::Object& w, int n) {
    static const rt::Symbol names[] = {::names::VATSUMLINKWIN::Ctl::ODCVATSUMBROWSER1(),
                                       ::names::VATSUMLINKWIN::Ctl::ODCVATSUMBROWSER2(),
                                       ::names::VATSUMLINKWIN::Ctl::ODCVATSUMBROWSER3()};
    return ui::control(w, names[std::clamp(n, 1, 3) - 1]);
}

// The current record's field of a grid's server; NIL without a record.
Value vslw_current(rt::Object& w, int n, rt::Symbol field) {
    // A grid that has no server yet also gives NIL. FILLBROWSER relies on this: with no current
    // month or date above it, the dependent list comes out empty.
    const Value s = rt::access(vslw_grid(w, n), gui::msg::SERVER());
    if (!s.is_object() || tables::num(rt::access(s, dbf::msg::RECCOUNT())) < 1 ||
        rt::is_true(rt::access(s, dbf::msg::EOF_())))
        return Value();
    return rt::send(s, dbf::msg::FIELDGET(), {Value(field)});
}

// Day 0 stands for "no date". FILLBROWSER tests for it before asking for vouchers, and
// GETRECDETAILS passes it on as the bound when a date argument is NIL.
int32_t vslw_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// Anything but an array gives an empty list of codes.
std::vector<std::string> vslw_codes(const Value& a) {
    std::vector<std::string> out;
    if (a.is_array())
        for (const Value& v : a.array_value()) out.push_back(rt::string_or_empty(v));
    return out;
}

// A row as GETRECDETAILS gives it: {key, amount, third, fourth}.
Value vslw_row(vslw_sums::Kind kind, const vslw_sums::Row& r) {
    // The first two places hold key and amount for all kinds, while the last two change meaning
    // with the kind. Code that reads a row by position must therefore know which kind it asked
    // for.
    switch (kind) {
        case vslw_sums::Kind::Month:
            return Value(rt::Array{Value(r.month), Value::number(r.amount, 2), Value(r.label), Value(r.series)});
        case vslw_sums::Kind::Date:
            // The blanks only hold the third place, so that the series stays fourth as in the
            // month rows.
            return Value(rt::Array{Value::date(r.date), Value::number(r.amount, 2), Value(std::string(10, ' ')),
                                   Value(r.series)});
        default:
            return Value(rt::Array{Value(r.voucher), Value::number(r.amount, 2), Value::date(r.date), Value(r.party)});
    }
}

void vslw_show(rt::Object& w, int n, rt::Array rows) {
    using M = names::VATMONTHSERVER::Fld;
    using D = names::VATDATESERVER::Fld;
    using V = names::VATVOUCHERSERVER::Fld;
    // Each call creates a new server over the given rows, so a refill replaces the grid's data
    // source instead of editing the old rows. The structure passed must agree with the row layout
    // for the same n.
    const Value server =
        n == 1   ? Value(rt::create(::names::accounts_windows_tax::cls::VATMONTHSERVER(),
                                    {Value(core::array_structure(VATMONTHSERVER_decl::kFields)), Value(rows)}))
        : n == 2 ? Value(rt::create(::names::accounts_windows_tax::cls::VATDATESERVER(),
                                    {Value(core::array_structure(VATDATESERVER_decl::kFields)), Value(rows)}))
                 : Value(rt::create(::names::accounts_windows_tax::cls::VATVOUCHERSERVER(),
                                    {Value(core::array_structure(VATVOUCHERSERVER_decl::kFields)), Value(rows)}));
    const Value grid = vslw_grid(w, n);
    // The month number stays in the server (MNMONTH) without a column.
    if (n == 1) {
        const ui::ColumnDecl columns[] = {{"Month", &M::MMONTH, 30}, {"Amount", &M::MAMT, 14}};
        ui::use_columns(grid, server, columns);
    }
    if (n == 2) {
        const ui::ColumnDecl columns[] = {{"Date", &D::MDATE, 30}, {"Amount", &D::MAMT, 14}};
        ui::use_columns(grid, server, columns);
    }
    if (n == 3) {
        const ui::ColumnDecl columns[] = {{"Invoice No", &V::MINVNO, 30},
                                          {"Date", &V::MDATE, 14},
                                          {"Account", &V::MACISNO, 14},
                                          {"Amount", &V::MAMOUNT, 14}};
        ui::use_columns(grid, server, columns);
    }
    // Going to the top makes the first row current before the grid is redrawn. The next list's
    // fill reads that record, which is how the window opens with the first month and its first
    // date already chosen.
    rt::send(server, dbf::msg::GOTOP());
    rt::send(grid, gui::msg::REFRESH());
}

}  // namespace vatsumlinkwin_cpp

using namespace vatsumlinkwin_cpp;

// Fonts and grid options are set between begin and finish because they need the controls to be
// reachable through ui::control.
Value VATSUMLINKWIN::INIT(rt::Args a) {
    begin(vslw_decl::kWindow, a);
    const Value bold = ui::bold_font(9, "Microsoft Sans Serif");
    for (rt::Symbol t : {::names::VATSUMLINKWIN::Ctl::ODCFIXEDTEXT1(), ::names::VATSUMLINKWIN::Ctl::ODCFIXEDTEXT2(),
                         ::names::VATSUMLINKWIN::Ctl::ODCFIXEDTEXT3()})
        rt::assign(ui::control(*this, t), gui::msg::FONT(), bold);
    for (int n = 1; n <= 3; ++n)
        rt::try_send(vslw_grid(*this, n), ::names::gui::BBROWSER::Msg::SETOPTION(), {Value(20), Value(true)});
    finish(vslw_decl::kWindow, a);
    return Value();
}

// The tables have to be open before the first FILLBROWSER call, since GETRECDETAILS returns no
// rows without both the header and the line table.
Value VATSUMLINKWIN::POSTINIT(rt::Args a) {
    OACCOUNT = Value(tables::open_table(::names::tables_accounts::cls::ACCOUNT(),
                                        {Value(), Value(true), Value(true), Value(), Value(1)}));
    OGLPART = Value(tables::open_table(::names::tables_accounts::cls::GLPART(),
                                       {Value(), Value(true), Value(true), Value(), Value(1)}));
    GLHDR = Value(tables::open_table(::names::tables_accounts::cls::GLHDR(),
                                     {Value(), Value(true), Value(true), Value(), ::names::GLHDR::Tag::GLHDV()}));
    GLDTL = Value(tables::open_table(::names::tables_accounts::cls::GLDTL(),
                                     {Value(), Value(true), Value(true), Value(), ::names::GLDTL::Tag::GLDNO()}));
    // The fourth argument carries the caller's data as an array counted from 1: the source server,
    // a text handed to series_codes, the first day and the last day. If it is not an array, an
    // empty one takes its place.
    const rt::Array args = a[3].is_array() ? a[3].array_value() : rt::Array();
    const Value source = args.get(1);
    if (source.is_object()) {
        // Only the first two characters are kept as the series; a shorter text is kept whole.
        // Without a source object, MACSR and MACISNO keep the values they already had.
        MACSR = rt::string_or_empty(
                    rt::send(source, dbf::msg::FIELDGET(), {Value(::names::accounts_windows::field::TAXVARCOL())}))
                    .substr(0, 2);
        MACISNO = rt::string_or_empty(
            rt::send(source, dbf::msg::FIELDGET(), {Value(::names::accounts_windows::field::ACISNOCOL())}));
    }
    rt::Array codes;
    for (const std::string& c : vslw_sums::series_codes(MACSR, rt::string_or_empty(args.get(2)))) codes.add(Value(c));
    // The codes are stored in the window so that CELLSELECT can refill the grids later without the
    // original arguments.
    MINVSR = Value(codes);
    const Value account(MACISNO), from = args.get(3), upto = args.get(4);
    // Keep the order 1, 2, 3: list 2 reads the current month from grid 1, and list 3 the current
    // date from grid 2. The from and upto dates bound only the month totals; the other two lists
    // set their own ranges.
    FILLBROWSER({Value(1), account, MINVSR, GLHDR, GLDTL, from, upto});
    FILLBROWSER({Value(2), account, MINVSR, GLHDR, GLDTL, from, upto});
    FILLBROWSER({Value(3), account, MINVSR, GLHDR, GLDTL, from, upto});
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// Takes kind, account, series codes, header table, line table, first day and last day. The result
// is an array in every case, so callers can loop over it without checking.
Value VATSUMLINKWIN::GETRECDETAILS(rt::Args a) {
    auto* headers = tables::table_of(a[3]);
    auto* lines = tables::table_of(a[4]);
    rt::Array out;
    if (!headers || !lines) return Value(out);
    // Clamping keeps the number within 1 to 3 before the cast to Kind, so a stray value cannot
    // produce a kind outside that range.
    const auto kind = static_cast<vslw_sums::Kind>(std::clamp<int64_t>(static_cast<int64_t>(tables::num(a[0])), 1, 3));
    for (const vslw_sums::Row& r : vslw_sums::summed_rows(kind, rt::string_or_empty(a[1]), vslw_codes(a[2]), *headers,
                                                          *lines, vslw_day(a[5]), vslw_day(a[6])))
        out.add(vslw_row(kind, r));
    return Value(out);
}

// The arguments are the list number followed by those of GETRECDETAILS from the account on. A
// number other than 1 to 3 changes nothing and still returns true.
Value VATSUMLINKWIN::FILLBROWSER(rt::Args a) {
    const int n = static_cast<int>(tables::num(a[0]));
    if (n == 1) {
        rt::Array rows;
        // Turns {month, amount, label, series} into {label, amount, month as text, series}. Month
        // 4 with -125.50 is stored as "4" with 125.50; the text form suits the character field
        // MNMONTH, and list 2 converts it back to a number.
        for (const Value& r : GETRECDETAILS({Value(1), a[1], a[2], a[3], a[4], a[5], a[6]}).array_value()) {
            const rt::Array& x = r.array_value();
            // The month's amount is shown without its sign.
            rows.add(Value(rt::Array{x.get(3), Value::number(std::fabs(tables::num(x.get(2))), 2),
                                     Value(std::to_string(static_cast<int64_t>(tables::num(x.get(1))))), x.get(4)}));
        }
        vslw_show(*this, 1, rows);
    } else if (n == 2) {
        // MDATEARRAY holds the dates of every month from the STARTFY setting to the CURRENTDATE
        // setting. The month is picked out afterwards, and TDATEARRAY keeps just the rows shown.
        MDATEARRAY = GETRECDETAILS({Value(2), a[1], a[2], a[3], a[4],
                                    core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()),
                                    core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE())});
        const Value month = vslw_current(*this, 1, ::names::accounts_windows::control::MNMONTH());
        // With no current month the wanted number is -1, which no date's month can equal, so the
        // date list is empty. With "4" current, a row of 12 April is kept and one of 3 May is
        // dropped.
        const int64_t wanted = month.is_string() ? std::atoll(rt::alltrim(month.string_value()).c_str()) : -1;
        rt::Array shown;
        for (const Value& r : MDATEARRAY.array_value())
            if (rt::day_to_ymd(vslw_day(r.array_value().get(1))).month == wanted) shown.add(r);
        TDATEARRAY = Value(shown);
        vslw_show(*this, 2, shown);
    } else if (n == 3) {
        const Value date = vslw_current(*this, 2, names::CASHBOOKBROWSER::Msg::MDATE());
        rt::Array rows;
        // The chosen date serves as both ends of the range, which limits the result to that one
        // day. Without a date no query is made and the list is shown empty.
        if (vslw_day(date) != 0) rows = GETRECDETAILS({Value(3), a[1], a[2], a[3], a[4], date, date}).array_value();
        MINVARRAY = Value(rows);
        rt::Array shown;
        // Moves the amount from second place to last, giving voucher, date, party, amount.
        // MINVARRAY keeps the rows as computed, TINVARRAY the order shown.
        for (const Value& r : rows) {
            const rt::Array& x = r.array_value();
            shown.add(Value(rt::Array{x.get(1), x.get(3), x.get(4), x.get(2)}));
        }
        TINVARRAY = Value(shown);
        vslw_show(*this, 3, shown);
    }
    return Value(true);
}

// The grid is recognised by comparing object identity with the first two grids; the voucher grid
// has nothing below it to fill. A current record with a zero amount leaves the next grid as it is.
// The two dates are passed as NIL because lists 2 and 3 do not read them.
Value VATSUMLINKWIN::CELLSELECT(rt::Args a) {
    auto* ev = dynamic_cast<gui::CONTROLEVENT*>(a[0].object_value());
    const Value grid = ev ? ev->control : Value();
    const Value account(MACISNO);
    for (int n = 1; n <= 2; ++n)
        if (grid.is_object() && grid.object_value() == vslw_grid(*this, n).object_value() &&
            tables::num(vslw_current(*this, n, ::names::tables_kn_stock::var::MAMT())) != 0)
            FILLBROWSER({Value(n + 1), account, MINVSR, GLHDR, GLDTL, Value(), Value()});
    return Value(true);
}

Value VATSUMLINKWIN::CELLDOUBLECLICK(rt::Args) {
    // The voucher comes from the current record of the third grid. If there is none, or no list
    // class can be found or created for it, the double-click ends without opening anything.
    const Value voucher = vslw_current(*this, 3, ::names::accounts_windows::control::MINVNO());
    if (!voucher.is_string()) return Value(true);
    const auto doc = accounts_windows::vatsumlink::document_of(std::string(voucher.string_value()));
    if (!doc || !rt::is_class(doc->list)) return Value(true);
    rt::Ref<rt::Object> list = rt::try_create(doc->list, {GOMAINWINDOW});
    if (!list) return Value(true);
    // The list is positioned on the document's key before it is shown.
    rt::try_send(Value(list), dbf::msg::SEEK(), {Value(doc->key)});
    if (auto* main = dynamic_cast<gui::Element*>(GOMAINWINDOW.object_value())) {
        const gui::Size ms = gui::to_size(rt::access(GOMAINWINDOW, gui::msg::SIZE()));
        const gui::Size own = gui::to_size(rt::access(Value(list), gui::msg::SIZE()));
        // The list becomes at least as wide as the main window and half its height, but no less
        // than 250 high. For a main window of 1000 by 700 and a list 600 wide this gives 1000 by
        // 350; at a main height of 400 the minimum of 250 applies.
        rt::assign(Value(list), gui::msg::SIZE(),
                   gui::make_dimension({std::max(ms.width, own.width), std::max(ms.height / 2, 250)}));
        rt::assign(Value(list), gui::msg::ORIGIN(), gui::make_point(main->origin()));
    }
    // Shown last, so the list appears with its size and position already set.
    rt::try_send(Value(list), ::names::core::msg::TBVIEW());
    return Value(true);
}

Value VATSUMLINKWIN::SHOW(rt::Args a) {
    // Centring comes before the inherited SHOW, so the window is placed by the time it appears.
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value VATSUMLINKWIN::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYDOWN(e);
    if (!e || e->KEYCODE() != gui::VK_ESCAPE) return Value();
    const gui::Model& m = gui::model();
    // Only a plain Escape closes the window. With Shift, Ctrl or Alt held down the key is ignored
    // here.
    if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU)) DESTROY({});
    return Value();
}

// Goes through the four tables opened by POSTINIT. Each field is emptied after closing, so a
// repeated call finds no table left to close and a late fill gets no rows from a closed one.
Value VATSUMLINKWIN::DESTROY(rt::Args a) {
    for (Value* t : {&OACCOUNT, &OGLPART, &GLHDR, &GLDTL}) {
        if (auto* s = tables::table_of(*t)) s->CLOSE();
        *t = Value();
    }
    return ui::TBDATAWINDOW::DESTROY(a);
}

// The class is built once, on the first call, and the same reference is returned afterwards. The
// parent's class is obtained first because it is an argument of the build.
const rt::Class& VATSUMLINKWIN::static_class() {
    using W = VATSUMLINKWIN;
    static const rt::Class& c =
        ui::window_class<W>("VATSUMLINKWIN", ui::TBDATAWINDOW::static_class(), VATSUMLINKWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

// Marked creatable because vslw_show makes these servers at run time with rt::create; the fields
// come from the structure passed there, not from the class.
const rt::Class& VATMONTHSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<VATMONTHSERVER>("VATMONTHSERVER", gui::BARRAYSERVER::static_class()).creatable().build();
    return c;
}

const rt::Class& VATDATESERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<VATDATESERVER>("VATDATESERVER", gui::BARRAYSERVER::static_class()).creatable().build();
    return c;
}

const rt::Class& VATVOUCHERSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<VATVOUCHERSERVER>("VATVOUCHERSERVER", gui::BARRAYSERVER::static_class()).creatable().build();
    return c;
}

namespace accounts_windows::vatsumlink {

// Splits a voucher number by position: the second character picks the list, the third starts the
// key, the fourth is skipped, and the rest is padded with zeros to six places. "GC1/123" gives
// WHOLESALEBROWSER and the key "1000123".
std::optional<Document> document_of(const std::string& voucher_text) {
    const std::string v = rt::alltrim(voucher_text);
    // At least three characters are needed because v[1] and v[2] are read below. With three or
    // four there is no number part, and the key ends in six zeros.
    if (v.size() < 3) return std::nullopt;
    const char letter = v[1];
    for (const VslwList& l : kVslwLists)
        for (const char* c = l.letters; *c; ++c)
            if (*c == letter)
                return Document{l.list(), std::string(1, v[2]) + rt::padl(v.size() > 4 ? v.substr(4) : "", 6, '0')};
    // A second character that is in none of the lists gives no document, and CELLDOUBLECLICK then
    // opens nothing.
    return std::nullopt;
}

}  // namespace accounts_windows::vatsumlink
