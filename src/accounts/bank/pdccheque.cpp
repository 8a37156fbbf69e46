#include "accounts/bank/pdccheque.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "accounts/bank/undolog.h"
#include "accounts/ledgerpost.h"
#include "core/clerkwrite.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/helpers.h"
#include "util/seqno.h"

class GRLEDGER;
class LINK;
class PDCDTL;
class PDCHDR;

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts::bank {

namespace pdccheque_cpp {

rt::Ref<DBFSERVER> open_cheque_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// The tables one operation works on, closed at its end.
struct OpenTables {
    std::vector<rt::Ref<DBFSERVER>> all;
    DBFSERVER* open(const rt::Symbol& cls, const core::Order& order) {
        all.push_back(open_cheque_table(cls, order));
        return all.back() && all.back()->used() ? all.back().get() : nullptr;
    }
    ~OpenTables() {
        for (auto& t : all)
            if (t && t->used()) t->CLOSE();
    }
};

std::string padded(const std::string& s, size_t width) {
    return rt::padr(s, static_cast<int64_t>(width)).substr(0, width);
}
std::string money(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
double num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string txt(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }

std::string line_of(DBFSERVER& d) {
    return txt(d, names::PDCDTL::Fld::PD2SR()) +
           rt::padl(tables::number_text(d.get(::names::PDCDTL::Fld::PD2SEQNO())), 6, '0');
}

// The serial after the last line of the cheque: 128,128 for its first.
std::string next_line_serial(core::TableOf<PDCDTL>& lines, const std::string& key) {
    tables::accounts::KeepOrder keep(lines, true);
    lines.lib_setorder(::names::PDCDTL::Tag::PD2_NO());
    std::string last = "  ";
    for (lines.seek(Value(key), true); !lines.eof() && line_of(lines) == key; core::next_row(lines))
        last = txt(lines, names::PDCDTL::Fld::PD2ISNO());
    return NEXTISNO(Value(last));
}

bool locked(DBFSERVER& t, const std::string& what, std::string* error) {
    if (t.RECLOCK(Value())) return true;
    if (error) *error = what + " could not be locked: the cheque was not changed.";
    return false;
}

// What a removal or cancellation of a cheque whose save is not whole says.
constexpr const char* kClaimed = "The cheque is still being saved: it was not changed.";

// A cheque write moves links and the totals they reserve inside the
// balances' turn, from before its first row to its change log's end
// (accounts/ledgerpost.h): no recount sums them half written. FALSE, with
// the refusal in `error`, when the turn was not had.
bool in_turn(const BalanceTurn& turn, const char* undone, std::string* error) {
    if (turn.held()) return true;
    if (error) *error = balances_recounted(std::string("the cheque was not ") + undone);
    return false;
}

// The cheque row names the voucher of its deposit.
bool names_voucher(DBFSERVER& h) { return !rt::alltrim(txt(h, names::PDCHDR::Fld::PDCGLVHNO())).empty(); }

// The row, just locked (and so read again), was deleted by another station
// since it was found.
bool removed_meanwhile(DBFSERVER& t) { return t.area() && t.area()->deleted(); }

// The bill's ledger line where `ledger` stands locked, read again under
// the lock: FALSE (nothing held) when its lock was not had, or when the line
// was removed meanwhile (`gone` then says so, and nothing is said).
bool bill_locked(DBFSERVER& ledger, const std::string& what, std::string* error, bool* gone = nullptr) {
    if (!locked(ledger, what, error)) return false;
    if (!ledger.area() || !ledger.area()->deleted()) return true;
    ledger.COMMITANDUNLOCK();
    if (gone) *gone = true;
    return false;
}

// Every link the cheque line made is removed; the bill it settled gets the
// link's amount back. The bill's line is held from its reserved total's
// change to the link's removal, which follows it, so that the two never
// disagree while it is free (a dead writer's total is given back by what
// the links came to since: core/undolog.h).
bool give_back_links(UndoLog& log, core::TableOf<LINK>& links, core::TableOf<GRLEDGER>& ledger,
                     const std::string& line_key, std::string* error) {
    links.lib_setorder(::names::LINK::Tag::LINK_SR());
    for (links.seek(Value(line_key), false);
         !links.eof() && txt(links, names::LINK::Fld::LINKGLSR()) + txt(links, names::LINK::Fld::LINKGLVN()) +
                                 txt(links, names::LINK::Fld::LINKGLIS()) ==
                             line_key;
         links.seek(Value(line_key), false)) {
        const double amount = num(links, names::LINK::Fld::LINKAMOUNT());
        const std::string bill = txt(links, names::LINK::Fld::LINKEDGLSR()) +
                                 txt(links, names::LINK::Fld::LINKEDGLVN()) +
                                 txt(links, names::LINK::Fld::LINKEDGLIS());
        bool held = false;
        if (ledger.seek(Value(bill), false)) {
            bool gone = false;
            held = bill_locked(ledger, "The bill's ledger line", error, &gone);
            if (!held && !gone) return false;
        }
        if (!locked(links, "A bill link", error)) {
            if (held) ledger.COMMITANDUNLOCK();
            return false;
        }
        if (removed_meanwhile(links)) {
            // Another station's removal of the cheque gave it back already.
            links.COMMITANDUNLOCK();
            if (held) ledger.COMMITANDUNLOCK();
            continue;
        }
        if (held) {
            log.put(ledger, ::names::GRLEDGER::Fld::GLLINKED(),
                    Value(round2(num(ledger, names::GRLEDGER::Fld::GLLINKED()) + amount)));
            ledger.commit();
            rt::fault_step("cheque row");
        }
        log.remove(links);
        links.COMMITANDUNLOCK();
        if (held) ledger.COMMITANDUNLOCK();
        rt::fault_step("cheque row");
    }
    return true;
}

// The cheque's lines and their links taken out, each bill given back what
// its link reserved.
bool remove_lines(UndoLog& log, core::TableOf<PDCDTL>& lines, core::TableOf<LINK>& links,
                  core::TableOf<GRLEDGER>& ledger, const std::string& key, std::string* error) {
    tables::accounts::Quiet quiet(lines);
    lines.lib_setorder(::names::PDCDTL::Tag::PD2_NO());
    for (lines.seek(Value(key), true); !lines.eof() && line_of(lines) == key; lines.seek(Value(key), true)) {
        if (!give_back_links(log, links, ledger, key + txt(lines, names::PDCDTL::Fld::PD2ISNO()), error)) return false;
        if (!locked(lines, "A line of the cheque", error)) return false;
        if (removed_meanwhile(lines)) {
            lines.COMMITANDUNLOCK();
            continue;
        }
        log.remove(lines);
        lines.COMMITANDUNLOCK();
        rt::fault_step("cheque row");
    }
    return true;
}

std::string cheque_key_of(DBFSERVER& h) {
    return txt(h, names::PDCHDR::Fld::PDCSR()) +
           rt::padl(tables::number_text(h.get(::names::PDCHDR::Fld::PDCSEQNO())), 6, '0');
}

Cheque cheque_of(DBFSERVER& h) {
    Cheque c;
    c.series = txt(h, names::PDCHDR::Fld::PDCSR());
    c.number = num(h, names::PDCHDR::Fld::PDCSEQNO());
    c.date = h.get(::names::PDCHDR::Fld::PDCDATE());
    c.account = txt(h, names::PDCHDR::Fld::PDCACISNO());
    c.amount = num(h, names::PDCHDR::Fld::PDCAMTRECD());
    c.cheque_no = txt(h, names::PDCHDR::Fld::PDCCHQNO());
    c.cheque_date = h.get(::names::PDCHDR::Fld::PDCCHQDT());
    c.bank = txt(h, names::PDCHDR::Fld::PDCBANK());
    c.type = txt(h, names::PDCHDR::Fld::PDCTYPE());
    c.rebate = num(h, names::PDCHDR::Fld::PDCREBATE());
    c.interest = num(h, names::PDCHDR::Fld::PDCINTR());
    c.presented = rt::is_true(h.get(::names::PDCHDR::Fld::PDCPRESENT()));
    return c;
}

ChequeRead row_read(DBFSERVER& h) {
    ChequeRead r;
    r.row = h.eof() ? 0 : h.recno();
    r.cheque = cheque_of(h);
    r.voucher = txt(h, names::PDCHDR::Fld::PDCGLVTSR()) + txt(h, names::PDCHDR::Fld::PDCGLVHNO());
    return r;
}

bool same_cheque(const ChequeRead& a, const ChequeRead& b) {
    const Cheque &x = a.cheque, &y = b.cheque;
    auto same_text = [](const std::string& l, const std::string& r) { return rt::rtrim(l) == rt::rtrim(r); };
    auto same_amount = [](double l, double r) { return std::fabs(round2(l) - round2(r)) < 0.005; };
    return same_text(x.series, y.series) && same_amount(x.number, y.number) &&
           rt::date_or_zero(x.date) == rt::date_or_zero(y.date) && same_text(x.account, y.account) &&
           same_amount(x.amount, y.amount) && same_text(x.cheque_no, y.cheque_no) &&
           rt::date_or_zero(x.cheque_date) == rt::date_or_zero(y.cheque_date) && same_text(x.bank, y.bank) &&
           rt::alltrim(x.type) == rt::alltrim(y.type) && same_amount(x.rebate, y.rebate) &&
           same_amount(x.interest, y.interest) && x.presented == y.presented && same_text(a.voucher, b.voucher);
}

// What a write of a cheque no longer as its window or list read it says.
constexpr const char* kChangedElsewhere = "The cheque was changed or removed at another station: it was not ";

// The row where `header` stands, locked (and so read again), is still the
// cheque read: the same row, not deleted, holding what it held.
bool still_as_read(DBFSERVER& header, const ChequeRead& read) {
    return read.row > 0 && !header.eof() && header.recno() == read.row && !removed_meanwhile(header) &&
           same_cheque(row_read(header), read);
}

}  // namespace pdccheque_cpp

using namespace pdccheque_cpp;

ChequeRead read_cheque(DBFSERVER& header) { return row_read(header); }

int side_factor(const std::string& series) { return rt::alltrim(series) == "Rp" ? 1 : -1; }

std::string cheque_key(const std::string& series, double number) {
    return padded(series, 3) + rt::padl(tables::number_text(Value(number)), 6, '0');
}

bool claim_only(DBFSERVER& header) {
    return !header.eof() && rt::alltrim(txt(header, names::PDCHDR::Fld::PDCACISNO())).empty();
}

void update_cheque_register(UndoLog* log, const Cheque& c, bool release) {
    if (rt::alltrim(c.cheque_no).empty()) return;
    OpenTables open;
    DBFSERVER* reg = open.open(names::tables_accounts::cls::CHQISSUE(), names::CHQISSUE::Tag::CH_NO());
    if (!reg || !reg->seek(Value(padded(c.cheque_no, 10)), false) || !reg->RECLOCK(Value())) return;
    auto put = [&](const rt::Symbol& f, const Value& v) {
        if (log)
            log->put(*reg, f, v);
        else
            reg->put(f, v);
    };
    if (release) {
        put(names::CHQISSUE::Fld::CHQFORPDC(), Value(false));
        put(names::CHQISSUE::Fld::CHQDATE(), Value::empty_date());
        put(names::CHQISSUE::Fld::CHQAMOUNT(), Value(0.0));
        put(names::CHQISSUE::Fld::CHQPACISNO(), Value(std::string(7, ' ')));
        put(names::CHQISSUE::Fld::CHQPAYEE(), Value(""));
        put(names::CHQISSUE::Fld::CHQVHSR(), Value("   "));
        put(names::CHQISSUE::Fld::CHQVHNO(), Value(""));
        put(names::CHQISSUE::Fld::CHQREMARK(), Value(""));
    } else {
        put(names::CHQISSUE::Fld::CHQFORPDC(), Value(true));
        put(names::CHQISSUE::Fld::CHQDATE(), c.cheque_date.is_date() ? c.cheque_date : Value::empty_date());
        put(names::CHQISSUE::Fld::CHQAMOUNT(), Value(round2(c.amount - c.interest + c.rebate)));
        put(names::CHQISSUE::Fld::CHQPACISNO(), Value(c.account));
        put(names::CHQISSUE::Fld::CHQPAYEE(), Value(ACCOUNTNAME(Value(c.account))));
        put(names::CHQISSUE::Fld::CHQVHSR(), Value(c.series));
        put(names::CHQISSUE::Fld::CHQVHNO(), Value(rt::padl(tables::number_text(Value(c.number)), 6, '0')));
        put(names::CHQISSUE::Fld::CHQREMARK(), Value(ACCOUNTPNAME(Value(c.account))));
    }
    reg->COMMITANDUNLOCK();
}

namespace pdccheque_cpp {

bool post_walked(UndoLog& log, core::TableOf<PDCHDR>& header, const Cheque& c, const std::vector<ChequeBill>& bills,
                 bool bills_too, bool fresh, const ChequeRead* read, std::string* error) {
    const int factor = side_factor(c.series);
    // A saved cheque is written only over the cheque its window read: not
    // over one cancelled, deposited, changed or removed since. The row is
    // held from this look to the save's end.
    if (read) {
        if (!header.RECLOCK(Value())) {
            if (error) *error = "The cheque could not be locked: it was not saved.";
            return false;
        }
        if (!still_as_read(header, *read)) {
            if (error) *error = std::string(kChangedElsewhere) + "saved.";
            return false;
        }
    }
    // The serials of the rows this save writes follow one another: from
    // 128,128 for a new cheque, whose number's rows another station may be
    // writing and taking out again in a save refused for the number, and on
    // from the cheque's last row for one saved before.
    std::string last_serial;
    const std::string key = cheque_key(c.series, c.number);
    OpenTables open;
    core::TableOf<PDCDTL>* lines = open.open(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
    core::TableOf<GRLEDGER>* ledger = open.open(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    core::TableOf<LINK>* links = open.open(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    if (!lines || !ledger || !links) {
        if (error) *error = "The cheque's tables could not be opened: the cheque was not saved.";
        return false;
    }
    // Any refusal below rolls the log back while these tables are open.
    struct RollBackFirst {
        UndoLog& log;
        bool done = false;
        ~RollBackFirst() {
            if (!done) log.roll_back();
        }
    } guard{log};
    if (bills_too && rt::alltrim(c.type) != "O") {
        for (const ChequeBill& b : bills) {
            if (!b.selected) continue;
            const std::string bill_line = padded(b.series, 3) + padded(b.voucher, 6) + padded(b.item, 2);
            const std::string bill_name = rt::alltrim(b.series) + "-" + rt::alltrim(b.voucher);
            if (!ledger->seek(Value(bill_line), false)) {
                if (error) *error = "Bill " + bill_name + " is no longer in the ledger: the cheque was not saved.";
                return false;
            }
            // The bill's line is held from here to its link's writing,
            // which follows its reserved total's change: the two never
            // disagree while it is free (a dead writer's total is given
            // back by what the links came to since: core/undolog.h).
            bool gone = false;
            if (!bill_locked(*ledger, "The ledger line of bill " + bill_name, error, &gone)) {
                if (gone && error)
                    *error = "Bill " + bill_name + " is no longer in the ledger: the cheque was not saved.";
                return false;
            }
            // The reservation must bring the bill's pending amount towards
            // zero, never past it (another station may have settled part
            // of it since the bill was picked).
            const double pending =
                round2(num(*ledger, names::GRLEDGER::Fld::GLAMOUNT()) + num(*ledger, names::GRLEDGER::Fld::GLLINK()) +
                       num(*ledger, names::GRLEDGER::Fld::GLLINKED()));
            const double reserve = round2((b.received + b.rebate - b.interest) * factor);
            if (std::fabs(reserve) > 0.004 &&
                (pending * reserve > 0 || std::fabs(reserve) > std::fabs(pending) + 0.004)) {
                ledger->COMMITANDUNLOCK();
                if (error)
                    *error = "Bill " + bill_name + " has only " + money(std::fabs(pending)) +
                             " pending: the cheque can not settle " + money(std::fabs(reserve)) + " of it.";
                return false;
            }
            auto* gl = dynamic_cast<GRLEDGER*>(ledger);
            const std::string narration = gl ? gl->GLNARRATION() : std::string();
            log.put(*ledger, ::names::GRLEDGER::Fld::GLLINKED(),
                    Value(round2(num(*ledger, names::GRLEDGER::Fld::GLLINKED()) + reserve)));
            ledger->commit();
            rt::fault_step("cheque row");
            // Whatever refuses the cheque from here on lets the bill go.
            struct Held {
                DBFSERVER& t;
                ~Held() { t.COMMITANDUNLOCK(); }
            } bill_held{*ledger};

            const std::string serial = !last_serial.empty() ? NEXTISNO(Value(last_serial))
                                       : fresh              ? NEXTISNO(Value("  "))
                                                            : next_line_serial(*lines, key);
            last_serial = serial;
            if (!log.append(*lines)) {
                if (error) *error = "A line of the cheque could not be added: the cheque was not saved.";
                return false;
            }
            lines->put(::names::PDCDTL::Fld::PD2SR(), Value(padded(c.series, 3)));
            lines->put(::names::PDCDTL::Fld::PD2SEQNO(), Value(c.number));
            lines->put(::names::PDCDTL::Fld::PD2ISNO(), Value(serial));
            lines->put(::names::PDCDTL::Fld::PD2BILLSR(), Value(b.series));
            lines->put(::names::PDCDTL::Fld::PD2BILLNO(), Value(b.bill_no));
            lines->put(::names::PDCDTL::Fld::PD2GLVHNO(), Value(b.voucher));
            lines->put(::names::PDCDTL::Fld::PD2GLISNO(), Value(b.item));
            lines->put(::names::PDCDTL::Fld::PD2DUEAMT(), Value(b.due));
            lines->put(::names::PDCDTL::Fld::PD2AMTRECD(), Value(b.received));
            lines->put(::names::PDCDTL::Fld::PD2REBATE(), Value(b.rebate));
            lines->put(::names::PDCDTL::Fld::PD2INTR(), Value(b.interest));
            lines->put(::names::PDCDTL::Fld::PD2BILLDT(), b.date.is_date() ? b.date : Value::empty_date());
            lines->put(::names::PDCDTL::Fld::PD2BILLAMT(), Value(b.amount));
            lines->COMMITANDUNLOCK();
            rt::fault_step("cheque row");

            if (!log.append(*links)) {
                if (error)
                    *error = "The bill link of bill " + bill_name + " could not be added: the cheque was not saved.";
                return false;
            }
            links->put(::names::LINK::Fld::LINKGLSR(), Value(padded(c.series, 3)));
            links->put(::names::LINK::Fld::LINKGLVN(), Value(key.substr(3)));
            links->put(::names::LINK::Fld::LINKGLIS(), Value(serial));
            links->put(::names::LINK::Fld::LINKEDGLSR(), Value(b.series));
            links->put(::names::LINK::Fld::LINKEDGLVN(), Value(b.voucher));
            links->put(::names::LINK::Fld::LINKEDGLIS(), Value(b.item));
            links->put(::names::LINK::Fld::LINKAMOUNT(), Value(-reserve));
            links->put(::names::LINK::Fld::LINKREMARK(),
                       Value(narration.substr(0, std::min<size_t>(40, narration.size()))));
            links->COMMITANDUNLOCK();
            rt::fault_step("cheque row");
        }
    }
    // The cheque's own row, then the cheque leaf of an issue.
    if (!header.RECLOCK(Value())) {
        if (error) *error = "The cheque could not be locked: it was not saved.";
        return false;
    }
    log.put(header, ::names::PDCHDR::Fld::PDCSR(), Value(padded(c.series, 3)));
    log.put(header, ::names::PDCHDR::Fld::PDCSEQNO(), Value(c.number));
    log.put(header, ::names::PDCHDR::Fld::PDCDATE(), c.date.is_date() ? c.date : Value::empty_date());
    log.put(header, ::names::PDCHDR::Fld::PDCACISNO(), Value(c.account));
    log.put(header, ::names::PDCHDR::Fld::PDCAMTRECD(), Value(c.amount));
    log.put(header, ::names::PDCHDR::Fld::PDCCHQNO(), Value(c.cheque_no));
    log.put(header, ::names::PDCHDR::Fld::PDCCHQDT(), c.cheque_date.is_date() ? c.cheque_date : Value::empty_date());
    log.put(header, ::names::PDCHDR::Fld::PDCBANK(), Value(c.bank));
    log.put(header, ::names::PDCHDR::Fld::PDCTYPE(), Value(c.type));
    log.put(header, ::names::PDCHDR::Fld::PDCREBATE(), Value(c.rebate));
    log.put(header, ::names::PDCHDR::Fld::PDCINTR(), Value(c.interest));
    log.put(header, ::names::PDCHDR::Fld::PDCPRESENT(), Value(c.presented));
    // Written, and held until the log's end (the caller lets it go): a
    // deposit or removal at another station never takes a cheque whose
    // writer, killed before that end, would have it rolled back.
    header.commit();
    rt::fault_step("cheque row");
    if (side_factor(c.series) < 0) update_cheque_register(&log, c, false);
    guard.done = true;
    return true;
}

// A cheque write whose writes failed on the way (a full disk: the change
// log's own, or a table's answered so that the write went on) is undone
// whole, its log rolled back, and refused with one word that nothing was
// changed (`not_done`: "the cheque was not saved"), whatever it met on
// the way because of them.
// The engine's errors met on the way are gathered into that word
// (core/clerkwrite.h), never told one by one.
bool refused_on_failed_writes(const char* not_done, std::string* error, const std::function<bool()>& write) {
    // Its cheque's row is locked before the balances' turn (core/locktable.h).
    const core::locks::RowsFirst rows_first("a cheque's write");
    const unsigned long at = rt::write_errors_handled();
    core::ClerkWrite clerk("the cheque", "changed", false);
    std::string refusal = core::refusal_text(not_done);
    try {
        const bool done = write();
        if (done || (rt::write_errors_handled() == at && !clerk.failed())) return clerk.end(done, error);
    } catch (const core::LogRefused& r) {
        refusal = r.refusal(not_done);
    }
    if (error) *error = refusal;
    clerk.end(false, nullptr);
    return false;
}

// The same, ended at a move of a walk it cannot make (a table cut short):
// rolled back, the error naming the table and Indexing.
bool post_logged(UndoLog& log, core::TableOf<PDCHDR>& header, const Cheque& c, const std::vector<ChequeBill>& bills,
                 bool bills_too, bool fresh, const ChequeRead* read, std::string* error) {
    try {
        return post_walked(log, header, c, bills, bills_too, fresh, read, error);
    } catch (const core::UnfitIndex& u) {
        log.roll_back();
        if (error) *error = u.text + ": the cheque was not saved.";
        return false;
    }
}

bool post_here(core::TableOf<PDCHDR>& header, bool header_appended, const Cheque& c,
               const std::vector<ChequeBill>& bills, bool bills_too, const ChequeRead* read, std::string* error) {
    const BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!in_turn(turn, "saved", error)) return false;
    UndoLog log;
    if (!log.ok()) {
        if (error) *error = log.refused("the cheque was not saved");
        return false;
    }
    if (header_appended) log.appended(header);
    if (!post_logged(log, header, c, bills, bills_too, header_appended, read, error)) return false;
    log.commit();
    header.unlock();
    return true;
}

bool save_new(const Cheque& c, const std::vector<ChequeBill>& bills, std::string* error) {
    const BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!in_turn(turn, "saved", error)) return false;
    OpenTables open;
    core::TableOf<PDCHDR>* header = open.open(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
    if (!header) {
        if (error) *error = "The cheque table could not be opened.";
        return false;
    }
    UndoLog log;
    if (!log.ok()) {
        if (error) *error = log.refused("the cheque was not saved");
        return false;
    }
    if (header->seek(Value(cheque_key(c.series, c.number)), false)) {
        if (error) *error = "Duplicate Entry No.\r\nNot Allowed";
        return false;
    }
    if (!log.append(*header)) {
        if (error) *error = "The cheque could not be added.";
        return false;
    }
    // The row takes its number before anything else of the cheque is
    // written, and stays locked until the cheque is whole: a save of the
    // number at another station meanwhile finds it taken, and a removal or
    // cancellation of the number waits for this one to end. The row has no
    // party until then (a claim, which the walks of the cheques pass over).
    const std::string key = cheque_key(c.series, c.number);
    log.put(*header, ::names::PDCHDR::Fld::PDCSR(), Value(padded(c.series, 3)));
    log.put(*header, ::names::PDCHDR::Fld::PDCSEQNO(), Value(c.number));
    header->commit();
    rt::fault_step("cheque claimed");
    // Another station may have claimed the same number between the look
    // and the claim: the number is kept only when this row is its one row
    // (two claims at once both give it up).
    int same = 0;
    try {
        OpenTables check;
        DBFSERVER* others = check.open(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
        if (others)
            for (others->seek(Value(key), false); !others->eof() && cheque_key_of(*others) == key;
                 core::next_row(*others))
                ++same;
    } catch (const core::UnfitIndex& u) {
        log.roll_back();
        if (error) *error = u.text + ": the cheque was not saved.";
        return false;
    }
    if (same != 1) {
        log.roll_back();
        if (error) *error = "Duplicate Entry No.\r\nNot Allowed";
        return false;
    }
    if (!post_logged(log, *header, c, bills, true, true, nullptr, error)) return false;
    log.commit();
    header->unlock();
    return true;
}

// Removes the cheque of the row where `header` stands; `unlock` commits and
// unlocks the row afterwards (a row the caller holds stays with it). With
// `read`, the row (locked by the caller, and so read again) must still be
// that cheque: nothing of another cheque that took its number since is
// touched.
bool delete_here(core::TableOf<PDCHDR>& header, bool unlock, const ChequeRead* read, std::string* error) {
    if (read && (header.eof() || header.recno() != read->row || removed_meanwhile(header))) {
        if (unlock) header.unlock();
        if (header.eof() || header.recno() != read->row) {
            if (error) *error = std::string(kChangedElsewhere) + "deleted.";
            return false;
        }
        return true;  // removed at another station already
    }
    if (read && !still_as_read(header, *read)) {
        if (unlock) header.unlock();
        if (error) *error = std::string(kChangedElsewhere) + "deleted.";
        return false;
    }
    if (claim_only(header)) {
        if (unlock) header.unlock();
        if (error) *error = kClaimed;
        return false;
    }
    const BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!in_turn(turn, "deleted", error)) {
        if (unlock) header.unlock();
        return false;
    }
    OpenTables open;
    UndoLog log;
    if (!log.ok()) {
        if (error) *error = log.refused("the cheque was not deleted");
        return false;
    }
    core::TableOf<PDCDTL>* lines = open.open(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
    core::TableOf<GRLEDGER>* ledger = open.open(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    core::TableOf<LINK>* links = open.open(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    if (!lines || !ledger || !links) {
        if (error) *error = "The cheque's tables could not be opened: the cheque was not deleted.";
        return false;
    }
    const long row = header.recno();
    const Cheque c = cheque_of(header);
    // A presented cheque's bills belong to its voucher: it stays, as its
    // list keeps it, also when it was deposited after the list was read; so
    // does one whose deposit was cut short, until that is settled.
    if (c.presented || names_voucher(header)) {
        if (error) *error = "Can Not Delete ,Entry Exist";
        return false;
    }
    const std::string key = cheque_key(c.series, c.number);
    if (!remove_lines(log, *lines, *links, *ledger, key, error)) return false;
    if (side_factor(c.series) < 0) update_cheque_register(&log, c, true);
    header.go_to(row);
    if (!locked(header, "The cheque", error)) return false;
    // A removal of the same cheque at another station took it out first.
    if (!removed_meanwhile(header)) log.remove(header);
    // Held until the log's end: a removal killed before it is rolled back,
    // and no save of the number at another station takes it meanwhile.
    // Written before that end also when the caller holds the row: left in
    // the row's buffer, the removal would be written after the log is gone,
    // and a write then refused (a full disk) would leave the cheque's row
    // without its lines and links.
    header.commit();
    log.commit();
    if (unlock) header.unlock();
    return true;
}

bool delete_number(const std::string& series, double number, std::string* error) {
    // Taken before the cheque's row is: a recount that holds the turn may
    // lock the row.
    const BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!in_turn(turn, "deleted", error)) return false;
    OpenTables open;
    core::TableOf<PDCHDR>* header = open.open(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
    if (!header) {
        if (error) *error = "The cheque table could not be opened: the cheque was not deleted.";
        return false;
    }
    // A save of the number cut short is rolled back first: its claim of the
    // number goes with it.
    UndoLog::recover_cut_short();
    if (!header->seek(Value(cheque_key(series, number)), false)) return true;
    // Held from here to its end, as its entry form holds it while it deletes
    // it: a deposit at another station passes it over meanwhile.
    if (!locked(*header, "The cheque", error)) return false;
    if (removed_meanwhile(*header)) {
        header->unlock();
        return true;
    }
    return delete_here(*header, true, nullptr, error);
}

bool cancel_number(const std::string& series, double number, const ChequeRead* read, std::string* error) {
    const BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!in_turn(turn, "cancelled", error)) return false;
    OpenTables open;
    core::TableOf<PDCHDR>* header = open.open(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
    core::TableOf<PDCDTL>* lines = open.open(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
    core::TableOf<GRLEDGER>* ledger = open.open(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    core::TableOf<LINK>* links = open.open(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    if (!header || !lines || !ledger || !links) {
        if (error) *error = "The cheque's tables could not be opened: the cheque was not cancelled.";
        return false;
    }
    const std::string key = cheque_key(series, number);
    UndoLog::recover_cut_short();
    if (read) {
        // The row the list read, never another cheque given its number
        // since; read again under its lock (a deposit at another station
        // cannot take it between the look and the cancellation).
        header->go_to(read->row);
        if (header->eof()) {
            if (error) *error = std::string(kChangedElsewhere) + "cancelled.";
            return false;
        }
        if (!locked(*header, "The cheque", error)) return false;
        if (!still_as_read(*header, *read)) {
            header->unlock();
            if (error) *error = std::string(kChangedElsewhere) + "cancelled.";
            return false;
        }
    } else {
        if (!header->seek(Value(key), false)) {
            if (error) *error = "The cheque is no longer there (removed at another station): it was not cancelled.";
            return false;
        }
        // Read again under its lock: a deposit at another station cannot
        // take it between the look and the cancellation.
        if (!locked(*header, "The cheque", error)) return false;
        if (removed_meanwhile(*header)) {
            header->unlock();
            if (error) *error = "The cheque is no longer there (removed at another station): it was not cancelled.";
            return false;
        }
    }
    if (claim_only(*header)) {
        header->unlock();
        if (error) *error = kClaimed;
        return false;
    }
    const Cheque c = cheque_of(*header);
    if (CANCELED(Value(c.account))) {
        header->unlock();
        if (error) *error = "PDC Already Canceled";
        return false;
    }
    // A presented cheque's bills belong to its voucher now (and a deposit
    // cut short is the voucher's until it is settled).
    if (c.presented || names_voucher(*header)) {
        header->unlock();
        if (error) *error = "Can Not Cancel ,Voucher Exist";
        return false;
    }
    UndoLog log;
    if (!log.ok()) {
        header->unlock();
        if (error) *error = log.refused("the cheque was not cancelled");
        return false;
    }
    if (side_factor(series) < 0) update_cheque_register(&log, c, true);
    log.put(*header, ::names::PDCHDR::Fld::PDCACISNO(), Value(padded("CANCL", 7)));
    log.put(*header, ::names::PDCHDR::Fld::PDCCHQNO(), Value(""));
    log.put(*header, ::names::PDCHDR::Fld::PDCCHQDT(), Value::empty_date());
    // Held until the log's end, as a removal holds its cheque: a removal at
    // another station never takes a cheque whose cancellation, killed
    // before that end, would be rolled back over it.
    header->commit();
    if (!remove_lines(log, *lines, *links, *ledger, key, error)) return false;
    log.commit();
    header->unlock();
    return true;
}

}  // namespace pdccheque_cpp

bool post_cheque(core::TableOf<PDCHDR>& header, bool header_appended, const Cheque& c,
                 const std::vector<ChequeBill>& bills, bool bills_too, const ChequeRead* read, std::string* error) {
    return refused_on_failed_writes("the cheque was not saved", error, [&] {
        return post_here(header, header_appended, c, bills, bills_too, read, error);
    });
}

bool save_new_cheque(const Cheque& c, const std::vector<ChequeBill>& bills, std::string* error) {
    return refused_on_failed_writes("the cheque was not saved", error, [&] { return save_new(c, bills, error); });
}

bool delete_cheque(const std::string& series, double number, std::string* error) {
    return refused_on_failed_writes("the cheque was not deleted", error,
                                    [&] { return delete_number(series, number, error); });
}

bool delete_cheque_at(core::TableOf<PDCHDR>& header, const ChequeRead& read, std::string* error) {
    if (header.eof()) return true;
    return refused_on_failed_writes("the cheque was not deleted", error,
                                    [&] { return delete_here(header, false, &read, error); });
}

bool cancel_cheque(const std::string& series, double number, std::string* error) {
    return refused_on_failed_writes("the cheque was not cancelled", error,
                                    [&] { return cancel_number(series, number, nullptr, error); });
}

bool cancel_cheque(const ChequeRead& read, std::string* error) {
    return refused_on_failed_writes("the cheque was not cancelled", error, [&] {
        return cancel_number(read.cheque.series, read.cheque.number, &read, error);
    });
}

}  // namespace accounts::bank

std::string ACCOUNTPNAME(const Value& code, Value* station) {
    accounts::bank::pdccheque_cpp::OpenTables open;
    DBFSERVER* a = open.open(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    if (!a) return std::string();
    a->seek(Value(rt::padr(rt::string_or_empty(code), 7)), false);
    if (station) *station = a->get(names::ACCOUNT::Fld::ACSTATION());
    return rt::string_or_empty(a->get(names::ACCOUNT::Fld::ACPNAME()));
}
