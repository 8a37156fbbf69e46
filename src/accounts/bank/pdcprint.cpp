/*
 * Prints the post-dated cheques of one side in one of three ways: a slip of the cheques marked in
 * the request, a list account by account, or a plain list in cheque-date order. take() copies the
 * request into the fields and must come first, because the columns, the title and the choice of
 * walk all depend on them. START() then opens the tables, builds the title and calls produce(),
 * whose walks send each accepted cheque through print_cheque(). The current rows of the cheque and
 * account tables are shared state between these methods. An index that cannot be walked ends the
 * run with a message and rt::Break.
 */
#include "accounts/bank/pdcprint.h"

#include "accounts/bank/pdcprint.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/reportcol.names.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace fsc = names::core::cls;

using rt::Value;
using tables::accounts::field_text;

namespace pdcprint_cpp {

DBFSERVER* pp_table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }
// Gives 0 for a value that is no date; the period checks below read day 0 as "no date given".
int32_t pp_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
std::string pp_date(const Value& v) { return rt::dtoc(pp_day(v), rt::settings().date_format); }
double pp_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string pp_txt(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }
std::string pp_amount(double v, int width) { return rt::str(Value(v), width, 2); }
// The table may come back null or not in use, so callers test it before reading.
rt::Ref<DBFSERVER> pp_open(const rt::Symbol& cls, const core::Order& order) {
    auto t = core::make_table(cls, {.shared = true, .readonly = true, .order = order});
    if (t && t->used()) t->SUSPENDNOTIFICATION({});
    return t;
}

}  // namespace pdcprint_cpp

using namespace pdcprint_cpp;

// The declaration is built anew at each call because several columns depend on the request's
// flags. The pointer returned is to the member decl_, so a later call overwrites what an earlier
// one gave. The columns stand in the same order as the nine values print_cheque() adds; change
// both together.
const reports::ReportDecl* PDCREPORT::declared_report() const {
    using reports::ColumnDecl;
    using reports::ColumnKind;
    decl_ = reports::ReportDecl{
        "List of Post Dated Cheques",
        {ColumnDecl{&names::PDCREPORT::Msg::SRNOCOL,
                    "SrNo",
                    {&fsc::NUMERICFS, "6"},
                    0,
                    nullptr,
                    false,
                    ColumnKind::Plain,
                    2,
                    LSHOWPARAM},
         ColumnDecl{
             &names::PDCREPORT::Msg::SNOCOL, "EntNo.", {&fsc::NUMERICFS, "6"}, 0, nullptr, false, ColumnKind::Plain, 2},
         ColumnDecl{&names::PDCREPORT::Msg::ENTDTCOL, "Ent.Date", &fsc::DATEFSYY, 0, nullptr, false, ColumnKind::Plain,
                    1, LSHOWPARAM},
         ColumnDecl{&names::PDCREPORT::Msg::CHQNOCOL,
                    "Cheque No.",
                    {&fsc::CHARACTERFS, "10"},
                    0,
                    nullptr,
                    false,
                    ColumnKind::Plain,
                    1},
         ColumnDecl{&names::PDCREPORT::Msg::CHQDTCOL, "Date", &fsc::DATEFSYY, 0, nullptr, false, ColumnKind::Plain, 1,
                    PRINTDT},
         ColumnDecl{&names::PDCREPORT::Msg::BANKCOL,
                    "Bank Name & Branch",
                    {&fsc::CHARACTERFS, "22"},
                    0,
                    nullptr,
                    false,
                    ColumnKind::Plain,
                    1,
                    true,
                    ACCWISE ? "TOTAL" : nullptr},
         ColumnDecl{&names::PDCREPORT::Msg::ACNAMECOL,
                    "Account Name",
                    {&fsc::CHARACTERFS, "30"},
                    0,
                    nullptr,
                    false,
                    ColumnKind::Plain,
                    1,
                    !ACCWISE},
         ColumnDecl{&names::PDCREPORT::Msg::CHQAMTCOL,
                    "Amount",
                    {&fsc::NUMERICFS, "13,2"},
                    0,
                    nullptr,
                    true,
                    ColumnKind::Plain,
                    2},
         ColumnDecl{&names::PDCREPORT::Msg::VHNOCOL,
                    "Voucher No.",
                    {&fsc::CHARACTERFS, "12"},
                    0,
                    nullptr,
                    false,
                    ColumnKind::Plain,
                    1}},
        false,
        false,
        true,
    };
    return &decl_;
}

void PDCREPORT::take(const accounts::bank::ChequeListRequest& q) {
    MPDCSR = q.side;
    DATEFROM = q.from;
    DATEUPTO = q.upto;
    CONSENTDT = q.by_entry_date;
    ACCWISE = q.account_wise;
    ACFLGARRAY = q.accounts;
    LPRINTDTL = q.bills;
    // The flag is the reverse of the request's: true for the two lists, false for the slip, which
    // drops the SrNo and entry date columns.
    LSHOWPARAM = !q.slip;
    PDCARRAY = q.selected;
    BANKNAME = q.bank;
}

Value PDCREPORT::DEFINECOLUMNS(rt::Args a) {
    // Must be set before the base call, since declared_report() reads it for the cheque date
    // column. A period of one day needs no such column; two empty dates also compare equal, 0 with
    // 0, and leave it out.
    PRINTDT = pp_day(DATEFROM) != pp_day(DATEUPTO);
    const Value r = TBWINREPORT::DEFINECOLUMNS(a);
    using Msg = names::PDCREPORT::Msg;
    // The fields are filled only after the base has defined the columns, as GETCOLUMN looks each
    // one up by name.
    for (auto [field, name] : std::initializer_list<std::pair<Value*, rt::NameConstant>>{{&SRNOCOL, &Msg::SRNOCOL},
                                                                                         {&SNOCOL, &Msg::SNOCOL},
                                                                                         {&ENTDTCOL, &Msg::ENTDTCOL},
                                                                                         {&CHQNOCOL, &Msg::CHQNOCOL},
                                                                                         {&CHQDTCOL, &Msg::CHQDTCOL},
                                                                                         {&BANKCOL, &Msg::BANKCOL},
                                                                                         {&ACNAMECOL, &Msg::ACNAMECOL},
                                                                                         {&CHQAMTCOL, &Msg::CHQAMTCOL},
                                                                                         {&VHNOCOL, &Msg::VHNOCOL}})
        *field = GETCOLUMN(Value(name()));
    return r;
}

// Both series are trimmed before comparing, so a stored "Rp " matches a requested "Rp".
bool PDCREPORT::belongs(core::TableOf<PDCHDR>& h) const {
    // Not a new cheque's save not yet whole (its row has no party yet).
    return rt::alltrim(pp_txt(h, names::PDCHDR::Fld::PDCSR())) == rt::alltrim(MPDCSR) &&
           !rt::alltrim(pp_txt(h, names::PDCHDR::Fld::PDCACISNO())).empty();
}

// Both ends are included. An empty end date accepts every cheque, even when a start date is given;
// an empty start date with an end date accepts everything up to that end.
bool PDCREPORT::in_period(core::TableOf<PDCHDR>& h) const {
    if (pp_day(DATEUPTO) == 0) return true;
    const int32_t d = pp_day(h.get(CONSENTDT ? names::PDCHDR::Fld::PDCDATE() : names::PDCHDR::Fld::PDCCHQDT()));
    return d >= pp_day(DATEFROM) && d <= pp_day(DATEUPTO);
}

// Called before each cheque of the slip and the plain list, it prints the heading at the first one
// only, so a run that finds no cheque prints none from here.
void PDCREPORT::first_heading() {
    if (!FIRSTTIME) return;
    PRINTHEADING({});
    FIRSTTIME = false;
}

// seek_party is false when the caller already stands on the party's account row, as the
// account-by-account walk does. If the account table is at its end, the name stays empty.
void PDCREPORT::print_cheque(reports::Rows& rows, core::TableOf<PDCHDR>& h, bool seek_party) {
    std::string name;
    if (core::TableOf<::ACCOUNT>* a = pp_table(ACCOUNT)) {
        if (seek_party) a->seek(h.get(names::PDCHDR::Fld::PDCACISNO()), false);
        if (!a->eof()) name = pp_txt(*a, names::ACCOUNT::Fld::ACNAME());
    }
    const Value n(static_cast<double>(serial_));
    // The slip shows the running number where the lists show the entry number. The voucher is its
    // series, a dash and the number padded to six digits, so 42 after series AB reads AB-000042.
    rows.add({n, LSHOWPARAM ? h.get(names::PDCHDR::Fld::PDCSEQNO()) : n, h.get(names::PDCHDR::Fld::PDCDATE()),
              h.get(names::PDCHDR::Fld::PDCCHQNO()), h.get(names::PDCHDR::Fld::PDCCHQDT()),
              h.get(names::PDCHDR::Fld::PDCBANK()), Value(name), h.get(names::PDCHDR::Fld::PDCAMTRECD()),
              Value(pp_txt(h, names::PDCHDR::Fld::PDCGLVTSR()) + "-" +
                    rt::padl(pp_txt(h, names::PDCHDR::Fld::PDCGLVHNO()), 6, '0'))});
    // Only START() sets this back to 1, so the numbering runs on from one account to the next.
    ++serial_;
    if (LSHOWPARAM) print_bills(rows, h);
}

void PDCREPORT::print_bills(reports::Rows& rows, DBFSERVER& h) {
    if (!bills_ || !bills_->used()) return;
    const long entry = static_cast<long>(pp_num(h, names::PDCHDR::Fld::PDCSEQNO()));
    const std::string sr = pp_txt(h, names::PDCHDR::Fld::PDCSR());
    // The key is the series followed by the entry number in six digits, 42 becoming 000042, which
    // must agree with the PD2_NO order the table was opened in.
    if (!bills_->seek(Value(sr + rt::padl(std::to_string(entry), 6, '0')), true) || !LPRINTDTL) return;
    rows.text(rt::padr("Bill No.", 9) + rt::padr("Bill Dt.", 10) + rt::padl("Amount", 10) + rt::padl("Due Amt.", 10) +
              rt::padl("Amt.Rcd", 10) + rt::padl("Rebate", 7) + rt::padl("Interest", 8));
    // sums, fields and widths run in parallel and follow the heading's last five columns; a change
    // to one needs the same change in the others and in the heading's padding.
    double sums[5] = {0, 0, 0, 0, 0};
    const rt::Symbol fields[5] = {names::PDCDTL::Fld::PD2BILLAMT(), names::PDCDTL::Fld::PD2DUEAMT(),
                                  names::PDCDTL::Fld::PD2AMTRECD(), names::PDCDTL::Fld::PD2REBATE(),
                                  names::PDCDTL::Fld::PD2INTR()};
    const int widths[5] = {10, 10, 10, 7, 8};
    // The bills of one cheque lie together in this order, so the walk ends at the first row of
    // another series or entry.
    for (; !bills_->eof() && rt::alltrim(pp_txt(*bills_, names::PDCDTL::Fld::PD2SR())) == rt::alltrim(sr) &&
           static_cast<long>(pp_num(*bills_, names::PDCDTL::Fld::PD2SEQNO())) == entry;
         core::next_row(*bills_)) {
        std::string line =
            rt::padr(pp_txt(*bills_, names::PDCDTL::Fld::PD2BILLSR()) +
                         rt::padl(tables::number_text(bills_->get(names::PDCDTL::Fld::PD2BILLNO())), 6, '0'),
                     9) +
            rt::padr(pp_date(bills_->get(names::PDCDTL::Fld::PD2BILLDT())), 10);
        for (int i = 0; i < 5; ++i) {
            const double v = pp_num(*bills_, fields[i]);
            sums[i] += v;
            line += pp_amount(v, widths[i]);
        }
        rows.text(line);
    }
    QOUTHZLINE({});
    // 9 and 10 are the widths of the bill number and date, which puts the sums under their own
    // columns.
    std::string total = rt::padr("Total", 9) + std::string(10, ' ');
    for (int i = 0; i < 5; ++i) total += pp_amount(sums[i], widths[i]);
    rows.text(total);
    QOUTHZLINE({});
}

// A level whose column totals are zero, such as that of an account without cheques in the period,
// goes to PRINTTOTALS with false instead of rows.totals().
void PDCREPORT::close_level(reports::Rows& rows, int level) {
    if (!COLTOTALAREZERO(Value(level)))
        rows.totals(level);
    else
        PRINTTOTALS({Value(level), Value(false)});
}

Value PDCREPORT::START(rt::Args) {
    serial_ = 1;
    // The cheque-date order is needed twice: for the seek by date below and for the slip's walk,
    // which stops at the first later cheque.
    OPDCHDR = Value(pp_open(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_CHDT()));
    ACCOUNT = Value(pp_open(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
    LPRINTLINE = false;
    DBFSERVER* h = pp_table(OPDCHDR);
    if (h && h->used()) {
        // This position is where the slip's walk starts; the other two walks place the table
        // themselves. The date is sought as year, month and day, 5 June 2024 being 20240605.
        if (pp_day(DATEFROM) == 0) {
            if (!h->go_top()) {
                core::ui().error_box(GOMAINWINDOW, core::unfit_index_text(*h) + ": the list was not made.");
                throw rt::Break{};
            }
        } else
            h->seek(Value(rt::dtos(pp_day(DATEFROM))), true);
    }
    const std::string title =
        BANKNAME.empty() ? "List of Post Dated Cheques" : "Cheque Deposit Slip of " + rt::alltrim(BANKNAME);
    // A slip names its date only when it covers a single day; over several days the cheque date
    // column shows them.
    if (!LSHOWPARAM)
        REPONAME = title + (PRINTDT ? "" : " For " + pp_date(DATEFROM));
    else
        REPONAME = title + " For " + pp_date(DATEFROM) + " Upto " + pp_date(DATEUPTO);
    FIRSTTIME = true;
    reports::Rows rows(*this);
    if (h && h->used()) produce(rows);
    for (Value* v : {&OPDCHDR, &ACCOUNT})
        if (DBFSERVER* t = pp_table(*v)) t->CLOSE();
    PRINTOFF({});
    return Value(true);
}

void PDCREPORT::produce(reports::Rows& rows) {
    // A walk that meets a move it cannot make (a table cut short) ends the
    // run without delivery: no list read in part is shown.
    try {
        core::TableOf<PDCHDR>& h = *pp_table(OPDCHDR);
        auto bills = pp_open(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
        // bills_ is a bare pointer to the table that the local reference holds, so it is set to
        // null on both ways out, before that reference goes.
        bills_ = bills.get();
        if (!LSHOWPARAM) {
            const int32_t upto = pp_day(DATEUPTO);
            // Stopping at the first cheque after the end date is right only because the table is
            // in cheque-date order; an end date of 0 walks to the table's end.
            for (; !h.eof() && (upto == 0 || pp_day(h.get(names::PDCHDR::Fld::PDCCHQDT())) <= upto) && rows.going();
                 core::next_row(h)) {
                if (!belongs(h)) continue;
                const long entry = static_cast<long>(pp_num(h, names::PDCHDR::Fld::PDCSEQNO()));
                bool marked = false;
                // In each selected row, item 2 is the mark and item 3 the entry number. The number
                // alone is enough here because belongs() has already held the cheque to one side.
                for (const Value& r : PDCARRAY)
                    marked =
                        marked || (r.is_array() && static_cast<long>(tables::num(r.array_value().get(3))) == entry &&
                                   rt::is_true(r.array_value().get(2)));
                if (!marked) continue;
                first_heading();
                print_cheque(rows, h, true);
            }
            close_level(rows, 1);
        } else if (ACCWISE) {
            PRINTHEADING({});
            FIRSTTIME = false;
            // Under the account order the cheques of one account lie together, so the walk below
            // ends at the first other account. Their dates may be in any sequence, so one outside
            // the period is skipped and does not end the walk.
            h.lib_setorder(names::PDCHDR::Tag::PDC_AC());
            core::TableOf<::ACCOUNT>* a = pp_table(ACCOUNT);
            for (const Value& r : ACFLGARRAY) {
                if (!r.is_array() || !rt::is_true(r.array_value().get(2)) || !rows.going()) continue;
                const Value code = r.array_value().get(1);
                // The code is padded to seven characters for the seek, "C1" gaining five blanks.
                // An account that is not found is passed over without a total.
                if (!a || !a->seek(Value(rt::padr(rt::string_or_empty(code), 7)), false)) continue;
                const std::string acisno = pp_txt(*a, names::ACCOUNT::Fld::ACISNO());
                bool first = true;
                for (h.seek(Value(acisno), false); !h.eof() && pp_txt(h, names::PDCHDR::Fld::PDCACISNO()) == acisno;
                     core::next_row(h)) {
                    if (!in_period(h) || !belongs(h)) continue;
                    // The account's name waits for its first accepted cheque, so an account with
                    // none gets no heading.
                    if (first) rows.heading("Account Name : " + rt::rtrim(pp_txt(*a, names::ACCOUNT::Fld::ACNAME())));
                    first = false;
                    print_cheque(rows, h, false);
                }
                // The bank column's footer labels the total line, so it is set before each
                // account's total and changed once more before the grand total at level 2.
                if (BANKCOL.is_object()) rt::assign(BANKCOL, names::TBREPORTCOL::Msg::FOOTER(), Value("TOTAL"));
                close_level(rows, 1);
            }
            if (BANKCOL.is_object()) rt::assign(BANKCOL, names::TBREPORTCOL::Msg::FOOTER(), Value("GRAND TOTAL"));
            close_level(rows, 2);
        } else {
            // Starts again from the first row and tests every cheque, with no early stop: with
            // entry dates chosen, the period does not follow the table's order.
            for (core::first_row(h); !h.eof() && rows.going(); core::next_row(h)) {
                if (!in_period(h) || !belongs(h)) continue;
                first_heading();
                print_cheque(rows, h, true);
            }
            close_level(rows, 1);
        }
        if (bills) bills->CLOSE();
        bills_ = nullptr;
    } catch (const core::UnfitIndex& u) {
        bills_ = nullptr;
        core::ui().error_box(GOMAINWINDOW, u.text + ": the list was not made.");
        // The break passes up through START(), so its PRINTOFF is not reached.
        throw rt::Break{};
    }
}

const rt::Class& PDCREPORT::static_class() {
    using R = PDCREPORT;
    // Built once, at the first call, and shared by all later ones.
    static const rt::Class& c =
        rt::ClassDef<R>("PDCREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
