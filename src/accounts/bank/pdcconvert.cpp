#include "accounts/bank/pdcconvert.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "accounts/bank/pdccheque.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "core/clerkwrite.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/vouchers.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "util/seqno.h"
#include "util/ui.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace pdcconvert_cpp {

rt::Ref<DBFSERVER> pc_open(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

bool pc_usable(const rt::Ref<DBFSERVER>& t) { return t && t->used(); }
// The row, just locked (and so read again), was deleted since it was found.
bool pc_deleted(DBFSERVER& t) { return t.deleted(); }
double pc_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string pc_txt(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }
std::string pc_two(int a, int b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }
std::string pc_amount12(double v) { return rt::alltrim(rt::str(Value(v), 12, 2)); }

// The tables one conversion works on, opened once for a run.
struct PcTables {
    rt::Ref<DBFSERVER> headers = pc_open(::names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
    rt::Ref<DBFSERVER> details = pc_open(::names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
    rt::Ref<DBFSERVER> links = pc_open(::names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    rt::Ref<DBFSERVER> vouchers = pc_open(::names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    rt::Ref<DBFSERVER> accounts = pc_open(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    bool ok() const { return pc_usable(headers) && pc_usable(details) && pc_usable(links) && pc_usable(vouchers); }
    // A table that cannot write what it still holds (a full disk) has said
    // so through the error handler; nothing leaves the destructor, which
    // may run while that error unwinds the conversion.
    ~PcTables() {
        for (auto* t : {&headers, &details, &links, &vouchers, &accounts}) {
            try {
                if (pc_usable(*t)) (*t)->CLOSE();
            } catch (...) {
            }
        }
    }
};

std::string pc_party_name(PcTables& t, const std::string& code) {
    if (!pc_usable(t.accounts) || !t.accounts->seek(Value(rt::padr(code, 7)), false)) return {};
    return rt::alltrim(pc_txt(*t.accounts, names::ACCOUNT::Fld::ACNAME()));
}

// The voucher's narration: the cheque, its date and its bank.
std::string pc_header_narration(DBFSERVER& h) {
    const Value d = h.get(names::PDCHDR::Fld::PDCDATE());
    return "Cheque No. " + rt::alltrim(pc_txt(h, names::PDCHDR::Fld::PDCCHQNO())) + " Dt." +
           rt::dtoc(d.is_date() ? d.date_value() : 0, rt::settings().date_format) + " of " +
           rt::alltrim(pc_txt(h, names::PDCHDR::Fld::PDCBANK()));
}

// The bank line's narration: the voucher's, with the bills the cheque pays.
std::string pc_line_narration(PcTables& t, DBFSERVER& h, const std::string& pdc_series, long entry) {
    std::string tail;
    if (pc_txt(h, names::PDCHDR::Fld::PDCTYPE()) == "B") {
        std::string bills;
        DBFSERVER& d = *t.details;
        for (d.seek(Value(accounts::pdc::cheque_key(pdc_series, entry)), true);
             !d.eof() && static_cast<long>(pc_num(d, names::PDCDTL::Fld::PD2SEQNO())) == entry &&
             rt::alltrim(pc_txt(d, names::PDCDTL::Fld::PD2SR())) == rt::alltrim(pdc_series);
             core::next_row(d))
            bills += pc_txt(d, names::PDCDTL::Fld::PD2BILLSR()) + "-" +
                     tables::six_digits(d.get(names::PDCDTL::Fld::PD2BILLNO())) + ",";
        if (!bills.empty()) bills.pop_back();
        tail = " bill nos. " + bills;
    } else {
        tail = " on A/c.";
    }
    return pc_header_narration(h) + " recd against " + tail;
}

// The voucher header, added or written over.
void pc_write_header(PcTables& t, const std::string& series, const std::string& number, const Value& date,
                     const std::string& reference, double amount, const std::string& narration) {
    auto* vh = dynamic_cast<VHEADER*>(t.vouchers.get());
    if (!vh) return;
    vh->lib_setorder(names::VHEADER::Tag::VH_SR());
    const bool found = vh->seek(Value(series + number), false);
    vh->UPDATERECORD({Value(!found), Value(series), Value(number), date, Value(reference), date,
                      Value(round2(std::fabs(amount))), Value(""), Value(narration)});
}

// The cheque's bill links moved onto the voucher's party line, then that
// line's linked total set from every link it settles.
void pc_move_links(PcTables& t, GRLEDGER& gl, const std::string& pdc_series, long entry, const std::string& series,
                   const std::string& number, const std::string& party_item) {
    DBFSERVER& d = *t.details;
    DBFSERVER& k = *t.links;
    k.lib_setorder(names::LINK::Tag::LINK_SR());
    for (d.seek(Value(accounts::pdc::cheque_key(pdc_series, entry)), true);
         !d.eof() && static_cast<long>(pc_num(d, names::PDCDTL::Fld::PD2SEQNO())) == entry &&
         pc_txt(d, names::PDCDTL::Fld::PD2SR()) == pdc_series;
         core::next_row(d)) {
        const std::string key = pc_txt(d, names::PDCDTL::Fld::PD2SR()) + accounts::pdc::entry_text(entry) +
                                pc_txt(d, names::PDCDTL::Fld::PD2ISNO());
        if (!k.seek(Value(key), false) || !k.RECLOCK(Value())) continue;
        k.put(names::LINK::Fld::LINKGLSR(), Value(series));
        k.put(names::LINK::Fld::LINKGLVN(), Value(number));
        k.put(names::LINK::Fld::LINKGLIS(), Value(party_item));
        k.COMMITANDUNLOCK();
        tables::accounts::step_done("pdc link");
    }
    double total = 0;
    const std::string line = series + number + party_item;
    for (k.seek(Value(line), false);
         !k.eof() && pc_txt(k, names::LINK::Fld::LINKGLSR()) + pc_txt(k, names::LINK::Fld::LINKGLVN()) +
                             pc_txt(k, names::LINK::Fld::LINKGLIS()) ==
                         line;
         core::next_row(k))
        total += pc_num(k, names::LINK::Fld::LINKAMOUNT());
    gl.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    if (gl.seek(Value(line), false) && gl.RECLOCK(Value())) {
        gl.put(names::GRLEDGER::Fld::GLLINK(), Value(round2(total)));
        gl.COMMITANDUNLOCK();
    }
}

void pc_mark_presented(DBFSERVER& h, bool clearing, double amount, const Value& date) {
    h.put(names::PDCHDR::Fld::PDCPRESENT(), Value(true));
    if (clearing) {
        h.put(names::PDCHDR::Fld::PDCAMTRECD(), Value(round2(amount)));
        h.put(names::PDCHDR::Fld::PDCCHQDT(), date);
    }
    h.COMMITANDUNLOCK();
}

void pc_clear_voucher_name(DBFSERVER& h) {
    h.put(names::PDCHDR::Fld::PDCGLVTSR(), Value(""));
    h.put(names::PDCHDR::Fld::PDCGLVHNO(), Value(""));
    h.put(names::PDCHDR::Fld::PDCGLISNO(), Value(""));
}

// TRUE when the cheque's row names the voucher as written (a write passed
// over as handled, a full disk, leaves it unnamed).
bool pc_name_voucher(DBFSERVER& h, const std::string& series, const std::string& number, const std::string& item) {
    const unsigned long errors_at = rt::errors_handled();
    h.put(names::PDCHDR::Fld::PDCGLVTSR(), Value(series));
    h.put(names::PDCHDR::Fld::PDCGLVHNO(), Value(number));
    h.put(names::PDCHDR::Fld::PDCGLISNO(), Value(item));
    return h.commit() && rt::errors_handled() == errors_at;
}

bool pc_has_lines(GRLEDGER& gl, const std::string& series, const std::string& number) {
    gl.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    return gl.seek(Value(series + number), true) && pc_txt(gl, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           pc_txt(gl, names::GRLEDGER::Fld::GLVHNO()) == number;
}

// What a claim of a voucher number came to.
enum class PcClaim { Claimed, Taken, Failed };

// The voucher number made this cheque's: under the lock of the whole
// header table, a number no header and no ledger line has gets the
// cheque's header (its row in `row`). The number table alone does not
// settle it: it hands out numbers without asking whether a voucher holds
// them, and two stations may be given the same number in a race, which
// would let one voucher replace another. A header whose write failed (a
// full disk) claims nothing (Failed): its row, in `row`, is the caller's
// to take out again.
PcClaim pc_claim(PcTables& t, GRLEDGER& gl, const std::string& series, const std::string& number, const Value& date,
                 const std::string& reference, long& row) {
    row = 0;
    // A header table that cannot be used (closed by a write that failed)
    // is no lock held elsewhere: it is not tried again and again.
    if (!pc_usable(t.vouchers)) return PcClaim::Failed;
    DBFSERVER& vh = *t.vouchers;
    const unsigned long errors_at = rt::errors_handled();
    bool locked = false;
    for (int tries = 0; tries < 200 && !(locked = vh.flock()); ++tries) {
        if (rt::errors_handled() != errors_at) return PcClaim::Failed;
        util::ui().sleep_ms(25);
    }
    if (!locked) return PcClaim::Taken;
    vh.refresh();
    vh.lib_setorder(names::VHEADER::Tag::VH_SR());
    const bool taken = vh.seek(Value(series + number), false) || pc_has_lines(gl, series, number);
    bool written = false;
    if (!taken && rt::errors_handled() == errors_at && vh.APPEND(Value())) {
        row = vh.recno();
        tables::accounts::step_done("pdc header added");
        vh.put(names::VHEADER::Fld::VHVTSERIES(), Value(series));
        vh.put(names::VHEADER::Fld::VHNO(), Value(number));
        vh.put(names::VHEADER::Fld::VHDATE(), date);
        vh.put(names::VHEADER::Fld::VHREFVNO(), Value(reference));
        vh.put(names::VHEADER::Fld::VHREFDATE(), date);
        written = vh.commit() && rt::errors_handled() == errors_at;
    }
    vh.unlock();
    if (taken) return PcClaim::Taken;
    return written ? PcClaim::Claimed : PcClaim::Failed;
}

bool pc_has_line(GRLEDGER& gl, const std::string& key) {
    gl.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    return gl.seek(Value(key), false);
}

// Whether the voucher's header, when there is one, names the cheque.
bool pc_header_names(PcTables& t, const std::string& series, const std::string& number, const std::string& reference) {
    DBFSERVER& vh = *t.vouchers;
    vh.lib_setorder(names::VHEADER::Tag::VH_SR());
    return !vh.seek(Value(series + number), false) ||
           rt::rtrim(pc_txt(vh, names::VHEADER::Fld::VHREFVNO())) == rt::rtrim(reference);
}

// The header a claim wrote (its row `row`, or 0: the voucher's header by
// its key), when the voucher has no lines: TRUE when it is gone (or was
// never there), FALSE when it may stand still (its row held by another
// station, a write of it or a move to it failed), for a later finishing.
bool pc_unclaim(PcTables& t, long row, const std::string& series, const std::string& number,
                const std::string& reference) {
    DBFSERVER& vh = *t.vouchers;
    const unsigned long errors_at = rt::errors_handled();
    bool there = false;
    if (row > 0) {
        vh.go_to(row);
        there = !vh.eof() && !vh.deleted() && pc_txt(vh, names::VHEADER::Fld::VHVTSERIES()) == series &&
                pc_txt(vh, names::VHEADER::Fld::VHNO()) == number;
    } else {
        vh.lib_setorder(names::VHEADER::Tag::VH_SR());
        there = vh.seek(Value(series + number), false);
    }
    if (rt::errors_handled() != errors_at) return false;
    if (!there || rt::rtrim(pc_txt(vh, names::VHEADER::Fld::VHREFVNO())) != rt::rtrim(reference)) return true;
    if (!vh.RECLOCK(Value())) return false;
    vh.delete_record();
    return vh.COMMITANDUNLOCK() && rt::errors_handled() == errors_at;
}

// A cheque's deposit (or clearing) whose voucher stands but whose writes
// after it failed on the way: finished from the cheque's row, which still
// names the voucher, by the next conversion or the company's next opening.
std::string pc_left_to_finish(const std::string& series, const std::string& number) {
    return "Voucher " + rt::alltrim(series) + "-" + number +
           " is written, but a write failed on the way (the disk may be full): the cheque's conversion into it "
           "will be completed when the company is next opened.";
}

// One cheque, its PDCHDR row locked and current: written whole, or an
// empty answer with the reason (`written` TRUE when its voucher stands, the
// deposit left for the next one to finish).
std::string pc_convert_one(PcTables& t, accounts::LedgerSession& session, const accounts::pdc::Settings& s,
                           const accounts::pdc::Selection& row, const std::string& number, long claim_row,
                           bool& written) {
    using namespace accounts::pdc;
    DBFSERVER& h = *t.headers;
    const int factor = side_factor(s.pdc_series);
    const bool clearing = factor < 0;
    const std::string series = rt::padr(s.vt_series, 3).substr(0, 3);
    const std::string party_item = pc_two(128, 129);
    const double A = clearing ? row.amount : pc_num(h, names::PDCHDR::Fld::PDCAMTRECD());
    const double R = pc_num(h, names::PDCHDR::Fld::PDCREBATE()), I = pc_num(h, names::PDCHDR::Fld::PDCINTR());
    const std::string party = pc_txt(h, names::PDCHDR::Fld::PDCACISNO());
    const std::string cheque = pc_txt(h, names::PDCHDR::Fld::PDCCHQNO());
    const long entry = static_cast<long>(pc_num(h, names::PDCHDR::Fld::PDCSEQNO()));

    const std::string H = pc_header_narration(h);
    std::string L = pc_line_narration(t, h, s.pdc_series, entry);
    accounts::PostVoucher v;
    v.series = series;
    v.number = number;
    v.date = s.date;
    v.narration = H;
    v.serials_given = true;
    const double eps = tables::accounts::epsilon();
    auto add = [&](const std::string& item, const std::string& account, double amount, const std::string& text,
                   const std::string& ref) {
        if (std::fabs(amount) < eps) return;
        accounts::PostLine l;
        l.serial = item;
        l.account = rt::padr(account, 7);
        l.amount = round2(amount);
        l.narration = text;
        l.ref = ref;
        l.due = Value::empty_date();
        l.set_due = true;
        v.lines.push_back(std::move(l));
    };
    add(pc_two(128, 128), row.bank, -A * factor, L, "");
    if (R != 0) L += "(Rebate Allowed " + pc_amount12(R) + ")";
    if (I != 0) L += "(Interest Charged " + pc_amount12(I) + ")";
    add(party_item, party, (A + R - I) * factor, L, cheque);
    const std::string name = pc_party_name(t, party);
    std::string item = party_item;
    if (R != 0) {
        item = NEXTISNO(Value(item));
        add(item, s.rebate_ac, -R * factor, "Rebate Allowed to " + name, "");
    }
    if (I != 0) {
        item = NEXTISNO(Value(item));
        add(item, s.interest_ac, I * factor, "Interest charged from " + name, "");
    }
    // From here a write that failed on the way (passed over as handled, a
    // full disk) stops the cheque where it is: before its voucher stands
    // the claim goes again, after it the cheque's row still names the
    // voucher and a later finishing completes the conversion.
    const unsigned long errors_at = rt::errors_handled();
    const std::string reference = pc_txt(h, names::PDCHDR::Fld::PDCSR()) + "-" + entry_text(entry);
    std::string error;
    if (!session.post(v, &error)) {
        const std::string refused = error.empty() ? "the voucher was refused" : error;
        // A voucher its journal keeps is completed at the next opening, and
        // the conversion after it.
        if (accounts::voucher_in_journal(series, number)) {
            h.unlock();
            written = true;
            return refused;
        }
        if (!pc_unclaim(t, claim_row, series, number, reference)) {
            h.unlock();
            return refused;
        }
        pc_clear_voucher_name(h);
        h.COMMITANDUNLOCK();
        return refused;
    }
    auto stopped = [&] {
        if (rt::errors_handled() == errors_at) return false;
        h.unlock();
        written = true;
        return true;
    };
    if (stopped()) return pc_left_to_finish(series, number);
    tables::accounts::step_done("pdc posted");
    pc_write_header(t, series, number, s.date, reference, A + R - I, H);
    if (stopped()) return pc_left_to_finish(series, number);
    tables::accounts::step_done("pdc header");
    // The links moved onto the voucher inside the balances' turn
    // (accounts/ledgerpost.h): no recount sums them half moved. Without it
    // the deposit is left cut short, and the next deposit or re-posting
    // finishes it.
    const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
    if (!turn.held()) {
        h.COMMITANDUNLOCK();
        written = true;
        return accounts::balances_recounted("voucher " + rt::alltrim(series) + "-" + number +
                                            " is written, and its cheque's bill links are moved onto it by the next "
                                            "deposit or re-posting",
                                            true);
    }
    pc_move_links(t, session.ledger(), pc_txt(h, names::PDCHDR::Fld::PDCSR()), entry, series, number, party_item);
    if (stopped()) return pc_left_to_finish(series, number);
    pc_mark_presented(h, clearing, A, s.date);
    if (rt::errors_handled() != errors_at) {
        written = true;
        return pc_left_to_finish(series, number);
    }
    tables::accounts::step_done("pdc presented");
    return {};
}

}  // namespace pdcconvert_cpp

using namespace pdcconvert_cpp;

namespace accounts::pdc {

Selection selection_of(const Value& row) {
    Selection s;
    if (!row.is_array()) return s;
    const rt::Array& a = row.array_value();
    s.account = rt::string_or_empty(a.get(1));
    s.selected = rt::is_true(a.get(2));
    s.entry = static_cast<long>(tables::num(a.get(3)));
    s.presented = rt::is_true(a.get(4));
    s.amount = tables::num(a.get(5));
    s.bank = rt::string_or_empty(a.get(6));
    s.row = a.size() >= 7 ? static_cast<long>(tables::num(a.get(7))) : 0;
    return s;
}

Value row_of(const Selection& s) {
    return Value(rt::Array{Value(s.account), Value(s.selected), Value(static_cast<double>(s.entry)), Value(s.presented),
                           Value(s.amount), Value(s.bank), Value(static_cast<double>(s.row))});
}

int side_factor(const std::string& pdc_series) { return rt::alltrim(pdc_series) == "Rp" ? 1 : -1; }

std::string entry_text(long n) {
    if (n < 0) return "-" + rt::padl(std::to_string(std::labs(n)), 5, '0');
    return rt::padl(std::to_string(n), 6, '0');
}

std::string cheque_key(const std::string& pdc_series, long n) {
    return rt::padr(pdc_series, 3).substr(0, 3) + rt::padl(std::to_string(n), 6, '0');
}

namespace pdcconvert_cpp {

Outcome converting(const Settings& s, const std::vector<Selection>& rows, const Reserve& reserve,
                   const Release& release) {
    Outcome out;
    finish_cut_short_conversions();
    PcTables t;
    if (!t.ok()) {
        out.problems.push_back("The cheque and voucher tables cannot be opened.");
        return out;
    }
    accounts::RunScope run;
    // Each cheque's row is locked before its voucher's key and the
    // balances' turn (core/locktable.h).
    const core::locks::RowsFirst rows_first("a deposit of cheques");
    DBFSERVER& h = *t.headers;
    const std::string pdc_series = rt::padr(s.pdc_series, 3).substr(0, 3);
    for (const Selection& row : rows) {
        if (!row.selected || row.presented) continue;
        const std::string which = "Entry No. " + std::to_string(row.entry);
        // A walk that meets a move it cannot make (a table cut short) ends
        // the run at this cheque: a voucher it had claimed is finished by a
        // later run after Indexing, as one a run cut short left.
        try {
            if (rt::alltrim(row.bank).empty()) {
                out.problems.push_back(which + ": no bank account");
                continue;
            }
            if (side_factor(pdc_series) < 0 && !(row.amount > 0)) {
                out.problems.push_back(which + ": the amount is not above 0");
                continue;
            }
            h.lib_setorder(names::PDCHDR::Tag::PDC_NO());
            if (!h.seek(Value(cheque_key(pdc_series, row.entry)), false)) {
                out.problems.push_back(which + ": the cheque is not found");
                continue;
            }
            if (!h.RECLOCK(Value())) {
                out.problems.push_back(which + ": the cheque is in use on another station");
                continue;
            }
            h.refresh();
            // Removed at another station while this run waited for its lock.
            if (pc_deleted(h)) {
                h.unlock();
                out.problems.push_back(which + ": the cheque is not found");
                continue;
            }
            // A save of the number not yet whole (its writer dead, its
            // rollback still to come).
            if (accounts::bank::claim_only(h)) {
                h.unlock();
                out.problems.push_back(which + ": the cheque is in use on another station");
                continue;
            }
            if (rt::is_true(h.get(names::PDCHDR::Fld::PDCPRESENT())) ||
                !rt::alltrim(pc_txt(h, names::PDCHDR::Fld::PDCGLVHNO())).empty()) {
                h.unlock();
                out.problems.push_back(which + ": the cheque was converted already");
                continue;
            }
            // The cheque the list offered, never another given its number
            // since, nor one cancelled or changed meanwhile: its row, its
            // party and (a deposit's, which the list does not edit) its
            // amount as listed.
            const std::string party = pc_txt(h, names::PDCHDR::Fld::PDCACISNO());
            const bool clearing = side_factor(pdc_series) < 0;
            if ((row.row > 0 && h.recno() != row.row) || CANCELED(Value(party)) ||
                (!rt::alltrim(row.account).empty() && !tables::accounts::same(party, row.account)) ||
                (row.row > 0 && !clearing &&
                 std::fabs(round2(pc_num(h, names::PDCHDR::Fld::PDCAMTRECD())) - round2(row.amount)) > 0.004)) {
                h.unlock();
                out.problems.push_back(which + ": the cheque was changed or removed at another station");
                continue;
            }
            // The row names its voucher before anything of the voucher is
            // written, then the number is claimed by the voucher's header.
            const std::string series = rt::padr(s.vt_series, 3).substr(0, 3);
            const std::string reference = pc_txt(h, names::PDCHDR::Fld::PDCSR()) + "-" + entry_text(row.entry);
            long n = 0, claim_row = 0;
            bool failed = false;
            for (int tries = 0; tries < 100 && reserve && !failed; ++tries) {
                n = reserve();
                if (n <= 0) break;
                // A write that failed (a full disk) refuses the cheque
                // before anything of its voucher is written: the claim's
                // header taken out again and the row named nothing again,
                // or, while the header may stand, the row left naming it
                // for the finishing of conversions cut short.
                PcClaim claim = PcClaim::Failed;
                claim_row = 0;
                if (pc_name_voucher(h, series, entry_text(n), pc_two(128, 129))) {
                    tables::accounts::step_done("pdc named");
                    claim = pc_claim(t, run.session().ledger(), series, entry_text(n), s.date, reference, claim_row);
                    if (claim == PcClaim::Claimed) break;
                }
                failed = claim == PcClaim::Failed;
                const bool unclaimed = claim_row == 0 || pc_unclaim(t, claim_row, series, entry_text(n), reference);
                if (unclaimed) {
                    pc_clear_voucher_name(h);
                    h.commit();
                }
                if (release) release(n, !failed || !unclaimed);
                n = 0;
            }
            if (n <= 0) {
                h.unlock();
                out.problems.push_back(which + ": " +
                                       (failed ? core::refusal_text("the cheque was not converted")
                                               : std::string("no voucher number could be reserved")));
                continue;
            }
            tables::accounts::step_done("pdc claimed");
            const std::string number = entry_text(n);
            bool written = false;
            const std::string problem = pc_convert_one(t, run.session(), s, row, number, claim_row, written);
            if (release) release(n, problem.empty() || written);
            if (!problem.empty()) {
                out.problems.push_back(which + ": " + problem);
                continue;
            }
            out.numbers.push_back(rt::padr(s.vt_series, 3).substr(0, 3) + "-" + number);
            out.entries.push_back(row.entry);
        } catch (const core::UnfitIndex& u) {
            h.unlock();
            out.problems.push_back(which + ": " + u.text);
            break;
        }
    }
    return out;
}

}  // namespace pdcconvert_cpp

// The run's one account of the cheques it passed over is its word: the
// engine's errors met on the way (a full disk) are gathered into it
// (core/clerkwrite.h), said once, never told one by one.
Outcome convert(const Settings& s, const std::vector<Selection>& rows, const Reserve& reserve, const Release& release) {
    core::ClerkWrite clerk("the cheques", "converted", false);
    Outcome out = pdcconvert_cpp::converting(s, rows, reserve, release);
    // A full disk's refusals of the vouchers and cheques on the way are
    // each in the run's account already: the boxes their writers showed
    // are not shown beside it.
    const bool failed = clerk.failed();
    clerk.end(!failed, nullptr);
    if (failed) {
        bool said = false;
        for (const std::string& p : out.problems) said = said || p.find("the disk may be full") != std::string::npos;
        if (!said) out.problems.push_back("A write failed on the way (the disk may be full).");
    }
    return out;
}

static int finish_cut_short_walked() {
    auto headers = pc_open(::names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
    if (!pc_usable(headers)) return 0;
    std::vector<long> cut;
    headers->lib_setorder(Value(0));
    for (core::first_row(*headers); !headers->eof(); core::next_row(*headers))
        if (!rt::is_true(headers->get(names::PDCHDR::Fld::PDCPRESENT())) &&
            !rt::alltrim(pc_txt(*headers, names::PDCHDR::Fld::PDCGLVHNO())).empty())
            cut.push_back(headers->recno());
    headers->CLOSE();
    if (cut.empty()) return 0;

    int done = 0;
    PcTables t;
    if (!t.ok()) return 0;
    accounts::RunScope run;  // finishes a voucher the dead writer left first
    // A ledger that cannot be opened (its index to be built again on a full
    // disk) shows no voucher: nothing is judged by it, the cheques are left
    // to a later finishing.
    if (!run.session().usable()) return 0;
    GRLEDGER& gl = run.session().ledger();
    DBFSERVER& h = *t.headers;
    // A header its claim added but never keyed.
    accounts::drop_unkeyed_rows(*t.vouchers, names::VHEADER::Tag::VH_SR(), std::string(9, ' '),
                                {names::VHEADER::Fld::VHVTSERIES(), names::VHEADER::Fld::VHNO()});
    for (long rec : cut) {
        h.go_to(rec);
        // A row its converter still holds is being converted now.
        if (!h.rlock_current()) continue;
        h.refresh();
        if (pc_deleted(h)) {
            h.unlock();
            continue;
        }
        const std::string series = pc_txt(h, names::PDCHDR::Fld::PDCGLVTSR()),
                          number = pc_txt(h, names::PDCHDR::Fld::PDCGLVHNO()),
                          party_item = pc_txt(h, names::PDCHDR::Fld::PDCGLISNO());
        if (rt::is_true(h.get(names::PDCHDR::Fld::PDCPRESENT())) || rt::alltrim(number).empty()) {
            h.unlock();
            continue;
        }
        // The voucher is judged only under its key, once no journal of a
        // dead writer of it is left: a removal killed half way (its bank
        // line out, its party line still standing) whose journal another
        // station is finishing now, or cannot finish yet, would otherwise
        // be taken for a deposit cut short and its links moved back onto a
        // line the journal then takes away. Such a cheque waits for a later
        // finishing.
        const accounts::VoucherLock key(series, number, false);
        if (!key.held() || !accounts::finish_journals_of(run.session(), series, number) ||
            accounts::voucher_in_journal(series, number)) {
            h.unlock();
            continue;
        }
        const std::string reference = pc_txt(h, names::PDCHDR::Fld::PDCSR()) + "-" +
                                      entry_text(static_cast<long>(pc_num(h, names::PDCHDR::Fld::PDCSEQNO())));
        // Lines under a header that names another cheque are another
        // deposit's, made with the number after this cheque's voucher went;
        // a voucher without the line the cheque names had the line taken
        // away by a change (a deposit of no party amount writes none).
        // A read that failed (a write before it met a full disk) found
        // nothing it can be judged by: the cheque waits for a later
        // finishing.
        const unsigned long read_errors_at = rt::errors_handled();
        const double party_amount = pc_num(h, names::PDCHDR::Fld::PDCAMTRECD()) +
                                    pc_num(h, names::PDCHDR::Fld::PDCREBATE()) - pc_num(h, names::PDCHDR::Fld::PDCINTR());
        const bool line_there =
            std::fabs(party_amount) < tables::accounts::epsilon() || pc_has_line(gl, series + number + party_item);
        const bool written =
            line_there && pc_header_names(t, series, number, reference) && pc_has_lines(gl, series, number);
        if (rt::errors_handled() != read_errors_at) {
            h.unlock();
            continue;
        }
        if (!written) {
            // A header that may stand still keeps the cheque naming it,
            // for the next finishing.
            if (!pc_unclaim(t, 0, series, number, reference)) {
                h.unlock();
                continue;
            }
            pc_clear_voucher_name(h);
            h.COMMITANDUNLOCK();
            ++done;
            continue;
        }
        double bank = 0, party = 0;
        Value date = gl.get(names::GRLEDGER::Fld::GLDATE());
        for (; !gl.eof() && pc_txt(gl, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
               pc_txt(gl, names::GRLEDGER::Fld::GLVHNO()) == number;
             core::next_row(gl)) {
            if (pc_txt(gl, names::GRLEDGER::Fld::GLISNO()) == pc_two(128, 128))
                bank = pc_num(gl, names::GRLEDGER::Fld::GLAMOUNT());
            if (pc_txt(gl, names::GRLEDGER::Fld::GLISNO()) == party_item)
                party = pc_num(gl, names::GRLEDGER::Fld::GLAMOUNT());
        }
        const std::string pdc_series = pc_txt(h, names::PDCHDR::Fld::PDCSR());
        const long entry = static_cast<long>(pc_num(h, names::PDCHDR::Fld::PDCSEQNO()));
        // As a deposit moves the links, inside the balances' turn; while a
        // recount holds it, the cheque is left to the next finishing.
        const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::GiveBack);
        if (!turn.held()) {
            h.unlock();
            continue;
        }
        // A write that fails on the way (a full disk) leaves the cheque
        // unpresented, naming its voucher, for the next finishing.
        const unsigned long errors_at = rt::errors_handled();
        pc_write_header(t, series, number, date, pdc_series + "-" + entry_text(entry), party, pc_header_narration(h));
        pc_move_links(t, gl, pdc_series, entry, series, number, party_item);
        if (rt::errors_handled() != errors_at) {
            h.unlock();
            continue;
        }
        pc_mark_presented(h, side_factor(pdc_series) < 0, std::fabs(bank), date);
        ++done;
    }
    return done;
}

int finish_cut_short_conversions() {
    // A table cut short ends the finishing at the move it cannot make; the
    // conversions left are finished by a run after Indexing.
    try {
        return finish_cut_short_walked();
    } catch (const core::UnfitIndex&) {
        return 0;
    }
}

int finish_cut_short_conversions_on_opening() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    if (::access((folder + "PDCHDR.DBF").c_str(), F_OK) != 0) return 0;
    return finish_cut_short_conversions();
}

}  // namespace accounts::pdc
