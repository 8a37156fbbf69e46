/*
 * Prints the pending post dated cheques either as one plain list or grouped by account. A request
 * is first copied into the report's fields, and everything later reads those: the choice of column
 * layout, the headline and the filter on cheques. The rows come from a walk over the cheque table,
 * with the account table used only to look up names. Column order ties the parts together, since
 * row values and the footer captions are placed by position.
 */
#include "accounts/bank/pdclprint.h"

#include "accounts/bank/pdclprint.names.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/reportcol.names.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace pdclreport_decl {

using reports::ColumnDecl;

// The six columns, with the cheque-date column printed only over a range
// of more than one day and the account name only in the plain list.
std::vector<ColumnDecl> columns(bool dates, bool names) {
    // The order here is a contract: the row built in produce supplies its six values in this
    // sequence, and bank_column relies on the bank being fourth. An unprinted column keeps its
    // place and still receives a value.
    return {
        {.name = &names::PDCLREPORT::Msg::ENTRYCOL,
         .caption = "Ent.No.",
         .spec = {&fsc::NUMERICFS, "6,0"},
         .alignment = 2},
        {.name = &names::PDCLREPORT::Msg::CHQNOCOL, .caption = "Cheque No.", .spec = &fsc::CHARACTER10},
        {.name = &names::PDCLREPORT::Msg::CHQDTCOL, .caption = "Date", .spec = &fsc::DATEFSYY, .printable = dates},
        {.name = &names::PDCLREPORT::Msg::BANKCOL, .caption = "Bank Name & Branch", .spec = {&fsc::CHARACTERFS, "22"}},
        {.name = &names::PDCLREPORT::Msg::ACNAMECOL,
         .caption = "Account Name",
         .spec = {&fsc::CHARACTERFS, "30"},
         .printable = names},
        {.name = &names::PDCLREPORT::Msg::CHQAMTCOL,
         .caption = "Amount",
         .spec = {&fsc::NUMERICFS, "13,2"},
         .total = true,
         .alignment = 2}};
}

// Indexed by declared_report: add 2 for a range of days and 1 for the plain list. Reordering the
// entries would pair a request with the wrong columns.
const reports::ReportDecl kDecls[4] = {
    {.title = "Post Dated Cheques List", .columns = columns(false, false), .total_line = false},
    {.title = "Post Dated Cheques List", .columns = columns(false, true), .total_line = false},
    {.title = "Post Dated Cheques List", .columns = columns(true, false), .total_line = false},
    {.title = "Post Dated Cheques List", .columns = columns(true, true), .total_line = false},
};

}  // namespace pdclreport_decl

namespace pdclprint_cpp {

// Anything that is not a date counts as day 0, so an unset bound can be compared like any other.
int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }
std::string dtoc(const Value& v) { return rt::dtoc(day_of(v), rt::settings().date_format); }

rt::Ref<DBFSERVER> open_list_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.readonly = true, .order = order});
}

// The bank column (the fourth after the engine's own first).
Value bank_column(TBWINREPORT& r) { return rt::send(r.COLUMNLIST, names::TBARRAY::Msg::GET(), {Value(5)}); }

}  // namespace pdclprint_cpp

using namespace pdclprint_cpp;

// A plain list from 1 to 5 March gives 2 + 1 = 3, the layout with both dates and names; the same
// list for a single day gives 1.
const reports::ReportDecl* PDCLREPORT::declared_report() const {
    const bool dates = day_of(DATEFROM) != day_of(DATEUPTO);
    return &pdclreport_decl::kDecls[(dates ? 2 : 0) + (ACCWISE ? 0 : 1)];
}

// Must run before the report starts, as the headline and layout depend on these fields. The
// account list matters only when the request is account-wise.
void PDCLREPORT::take(const accounts::bank::PendingChequesRequest& q) {
    DATEFROM = q.from;
    DATEUPTO = q.upto;
    CONSENTDT = q.by_entry_date;
    ACCWISE = q.account_wise;
    ACFLGARRAY = q.accounts;
}

Value PDCLREPORT::START_(rt::Args a) {
    PRINTDT = day_of(DATEFROM) != day_of(DATEUPTO);
    HEADLINE = rt::Array();
    std::string headline = ACCWISE ? "List OF" : "List Of";
    headline.append(" Pending Post Dated Cheques For ").append(dtoc(DATEFROM));
    headline.append(" UPTO ").append(dtoc(DATEUPTO));
    HEADLINE.add(Value(headline));
    return TBWINREPORT::START(a);
}

// Keeps a cheque that is not marked present, has an account, and falls within the dates, both ends
// included: for 1 to 5 March, the 5th is kept and the 6th dropped. CONSENTDT decides which of the
// two dates is tested. Without an upper date every remaining cheque passes, whatever the lower one
// says.
bool PDCLREPORT::qualifies(DBFSERVER& cheques) const {
    if (rt::is_true(cheques.get(names::PDCHDR::Fld::PDCPRESENT()))) return false;
    // A new cheque's save not yet whole.
    if (rt::alltrim(tables::field_text(cheques, names::PDCHDR::Fld::PDCACISNO())).empty()) return false;
    if (day_of(DATEUPTO) == 0) return true;
    const int32_t d = day_of(cheques.get(CONSENTDT ? names::PDCHDR::Fld::PDCDATE() : names::PDCHDR::Fld::PDCCHQDT()));
    return day_of(DATEFROM) <= d && d <= day_of(DATEUPTO);
}

void PDCLREPORT::produce(reports::Rows& rows) {
    // A walk that meets a move it cannot make (a table cut short) ends the
    // run without delivery: no list read in part is shown.
    try {
        auto cheques = open_list_table(::names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_CHDT());
        auto accounts = open_list_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
        if (!cheques || !cheques->used() || !accounts || !accounts->used()) return;
        tables::accounts::Quiet quiet_cheques(*cheques), quiet_accounts(*accounts);
        LPRINTLINE = false;
        auto row = [&](const std::string& name) {
            rows.add({cheques->get(names::PDCHDR::Fld::PDCSEQNO()), cheques->get(names::PDCHDR::Fld::PDCCHQNO()),
                      cheques->get(names::PDCHDR::Fld::PDCCHQDT()), cheques->get(names::PDCHDR::Fld::PDCBANK()),
                      Value(name), cheques->get(names::PDCHDR::Fld::PDCAMTRECD())});
        };
        // The lookup moves only the account table, so the cheque walk keeps its place. An unknown
        // code gives an empty name and the row is still printed.
        auto name_of = [&](const Value& code) {
            return accounts->seek(code, false) ? rt::rtrim(tables::field_text(*accounts, names::ACCOUNT::Fld::ACNAME()))
                                               : std::string();
        };
        if (!ACCWISE) {
            for (core::first_row(*cheques); !cheques->eof() && rows.going(); core::next_row(*cheques))
                if (qualifies(*cheques)) row(name_of(cheques->get(names::PDCHDR::Fld::PDCACISNO())));
            if (!rt::is_true(COLTOTALAREZERO(Value(1)))) rows.totals(1);
        } else {
            // The grouped walk needs the cheques of one account to lie next to each other, because
            // it seeks the first and stops at the first different code.
            cheques->lib_setorder(names::PDCHDR::Tag::PDC_AC());
            for (size_t i = 1; i <= ACFLGARRAY.size() && rows.going(); ++i) {
                const Value& flag = ACFLGARRAY.at(i);
                // Each entry pairs an account code with a flag; entries not flagged are passed
                // over.
                if (!flag.is_array() || !rt::is_true(flag.array_value().get(2))) continue;
                // Padding to seven characters lets the code equal the stored field exactly: "AB1"
                // gains four blanks. Without it the comparison below would end the walk at once.
                const Value code = Value(rt::padr(rt::string_or_empty(flag.array_value().get(1)), 7));
                const std::string name = name_of(code);
                bool first = true;
                for (cheques->seek(code, false);
                     !cheques->eof() &&
                     tables::field_text(*cheques, names::PDCHDR::Fld::PDCACISNO()) == code.string_value();
                     core::next_row(*cheques)) {
                    if (!qualifies(*cheques)) continue;
                    // The heading waits for the first qualifying cheque, so an account with none
                    // gets no heading.
                    if (first) rows.heading("Account Name : " + name);
                    first = false;
                    row(name);
                }
                // Both kinds of total share the bank column's footer, so its caption is set before
                // each total is asked for and changed to the grand total's after the last account.
                if (const Value bank = bank_column(*this); bank.is_object())
                    rt::assign(bank, names::TBREPORTCOL::Msg::FOOTER(), Value("TOTAL"));
                if (!rt::is_true(COLTOTALAREZERO(Value(1)))) rows.totals(1);
            }
            if (const Value bank = bank_column(*this); bank.is_object())
                rt::assign(bank, names::TBREPORTCOL::Msg::FOOTER(), Value("GRAND TOTAL"));
            if (!rt::is_true(COLTOTALAREZERO(Value(2)))) rows.totals(2);
        }
        cheques->CLOSE();
        accounts->CLOSE();
    } catch (const core::UnfitIndex& u) {
        // The user is told which text the failure carried, then Break leaves the method so that
        // the caller does not take the partial rows as a finished list.
        core::ui().error_box(GOMAINWINDOW, u.text + ": the list was not made.");
        throw rt::Break{};
    }
}

const rt::Class& PDCLREPORT::static_class() {
    using R = PDCLREPORT;
    static const rt::Class& c =
        rt::ClassDef<R>("PDCLREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
