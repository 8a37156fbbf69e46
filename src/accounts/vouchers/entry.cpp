#include "accounts/vouchers/entry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "accounts/bank/pdcconvert.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/numbertools.h"
#include "accounts/vouchers/numberturn.h"
#include "core/clerkwrite.h"
#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;

namespace accounts::vouchers {

namespace entry_cpp {

rt::Ref<DBFSERVER> open_entry_table(const rt::Symbol& cls, const core::Order& order) {
    return core::open_table(cls, {.order = order});
}

// Closes a table the routine opened when it goes out of scope.
struct Closing {
    rt::Ref<DBFSERVER> t;
    explicit Closing(rt::Ref<DBFSERVER> table) : t(std::move(table)) {}
    // A table that cannot write what it still holds (a full disk) has
    // said so; nothing leaves the destructor.
    ~Closing() {
        try {
            if (t && t->used()) t->CLOSE();
        } catch (...) {
        }
    }
    bool used() const { return t && t->used(); }
    DBFSERVER* operator->() const { return t.get(); }
    DBFSERVER& operator*() const { return *t; }
};

struct StoredLine {
    std::string serial, account, ref;
};

// The lines the ledger holds of a voucher, in key order; FALSE when the
// ledger cannot be opened (its lines are then unknown, not none).
bool stored_lines(const std::string& series, const std::string& number, std::vector<StoredLine>& out) {
    out.clear();
    Closing l(open_entry_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()));
    if (!l.used()) return false;
    l->seek(Value(series + number), true);
    for (; !l->eof() && field_text(*l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field_text(*l, names::GRLEDGER::Fld::GLVHNO()) == number;
         l->skip(1))
        out.push_back({field_text(*l, names::GRLEDGER::Fld::GLISNO()), field_text(*l, names::GRLEDGER::Fld::GLACISNO()),
                       field_text(*l, names::GRLEDGER::Fld::GLREFVNO())});
    return true;
}

std::string entry_number_text(double n) {
    const long long v = std::llround(n);
    if (v >= 0) return rt::padl(std::to_string(v), 6, '0');
    return "-" + rt::padl(std::to_string(-v), 5, '0');
}

// A line going out of the ledger: links made from a post-dated cheque go
// back to the cheque entry, other links are undone.
void release_links(const std::string& series, const std::string& number, const std::string& serial) {
    Closing pdc(open_entry_table(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_SR()));
    if (pdc.used() && pdc->seek(Value(series + number + serial), false)) {
        const std::string entry_series = field_text(*pdc, names::PDCHDR::Fld::PDCSR());
        const std::string entry = entry_number_text(tables::num(pdc->get(names::PDCHDR::Fld::PDCSEQNO())));
        if (pdc->RECLOCK(Value())) {
            pdc->put(names::PDCHDR::Fld::PDCPRESENT(), Value(false));
            pdc->put(names::PDCHDR::Fld::PDCGLVTSR(), Value(std::string(3, ' ')));
            pdc->put(names::PDCHDR::Fld::PDCGLVHNO(), Value(std::string(6, ' ')));
            pdc->put(names::PDCHDR::Fld::PDCGLISNO(), Value(std::string(2, ' ')));
            pdc->COMMITANDUNLOCK();
        }
        MOVELINKSTOPDC({Value(series), Value(number), Value(serial), Value(entry_series), Value(entry)});
        return;
    }
    DELETEGLLINKS(Value(series), Value(number), Value(serial));
}

// The leaf of a line that goes, when it is tied to this voucher.
void free_leaf(const std::string& series, const std::string& number, const std::string& cheque) {
    if (rt::alltrim(cheque).empty()) return;
    Closing c(open_entry_table(names::tables_accounts::cls::CHQISSUE(), names::CHQISSUE::Tag::CH_NO()));
    if (!c.used() || !c->seek(Value(rt::padr(rt::alltrim(cheque), 10)), false)) return;
    if (field_text(*c, names::CHQISSUE::Fld::CHQVHSR()).substr(0, 2) != series.substr(0, 2) ||
        rt::alltrim(field_text(*c, names::CHQISSUE::Fld::CHQVHNO())) != rt::alltrim(number))
        return;
    EntryVoucher v;
    cheque_leaf(true, cheque, v, nullptr);
}

std::string unbalanced_text(double d) {
    return "Voucher is UnBalanced by " + rt::alltrim(ACTTRANS(Value(d), Value("999999999.99")));
}

std::string money(double x) { return rt::alltrim(rt::transform(Value(std::fabs(x)), "9999999999.99")); }

// The highest number the ledger holds in the series, 0 when none: lines
// whose header is missing keep their number.
int64_t highest_line_number(const std::string& series) {
    Closing l(open_entry_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()));
    if (!l.used()) return 0;
    l->seek(Value(series + std::string(6, static_cast<char>(255))), true);
    if (l->eof())
        l->go_bottom();
    else
        l->skip(-1);
    if (l->eof() || l->bof() || field_text(*l, names::GRLEDGER::Fld::GLVTSERIES()) != series) return 0;
    return static_cast<int64_t>(tables::num(rt::val(field_text(*l, names::GRLEDGER::Fld::GLVHNO()))));
}

bool has_lines(const std::string& series, const std::string& number) {
    Closing l(open_entry_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()));
    if (!l.used()) return false;
    l->seek(Value(series + number), true);
    return !l->eof() && field_text(*l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field_text(*l, names::GRLEDGER::Fld::GLVHNO()) == number;
}

// Runs the write. An error that breaks it off (a full disk) is raised
// again saying that the voucher will be completed at the next opening,
// when its journal stays for it; an error answered and passed over on the
// way makes the write's answer FALSE with the same words.
bool broken_off(const std::string& series, const std::string& number, bool removal,
                const std::function<bool()>& write, std::string* error) {
    const std::string name = rt::alltrim(series) + "-" + rt::alltrim(number);
    const unsigned long errors = rt::errors_handled();
    bool done = false;
    try {
        done = write();
    } catch (const rt::Error& e) {
        if (!voucher_in_journal(series, number)) throw;
        throw rt::Error::make(e.gencode, "", completed_at_opening(name, e.text(), removal));
    }
    if (rt::errors_handled() != errors && voucher_in_journal(series, number)) {
        if (error) *error = completed_at_opening(name, "", removal);
        return false;
    }
    return done;
}

// The stored lines of the voucher, read under its key (held in `key` from
// here to the caller's end) once a write of it whose writer died is
// finished: never as a killed writer left them half way. FALSE with the
// refusal (shown unless the caller shows it) when the key cannot be had or
// another station is finishing such a write now.
bool earlier_lines(LedgerSession& session, const std::string& series, const std::string& number, bool removal,
                   bool caller_shows, std::optional<VoucherLock>& key, std::vector<StoredLine>& lines,
                   std::string* error) {
    const auto refuse = [&](const std::string& text) {
        if (!caller_shows) core::ui().error_box(GOMAINWINDOW, text);
        if (error) *error = text;
        return false;
    };
    const std::string name = rt::alltrim(series) + "-" + rt::alltrim(number);
    const std::string not_done = removal ? "removed." : "saved.";
    // A ledger that cannot be opened holds lines no one can see: the
    // voucher is neither written over them nor taken for one without any.
    if (!session.usable())
        return refuse("The general ledger cannot be opened: voucher " + name + " was not " + not_done);
    key.emplace(series, number);
    bool write_failed = false;
    if (!key->held() || !finish_journals_of(session, series, number, &write_failed))
        return refuse(write_failed
                          ? "A write failed (the disk may be full): voucher " + name + " was not " + not_done
                          : "Voucher " + name + " is being written at another station: it was not " + not_done);
    if (!stored_lines(series, number, lines))
        return refuse("The general ledger cannot be opened: voucher " + name + " was not " + not_done);
    return true;
}

#ifdef VRQ_CHECKED
// What a save or removal left wrong in the voucher's header: a saved
// voucher has one header row with its date, amount and master account; a
// removed one has neither header nor lines.
std::string header_faults(LedgerSession& session, const PostVoucher& v) {
    if (rt::checked::other_writers()) return "";
    DBFSERVER* h = session.headers();
    if (!h) return "";
    tables::accounts::KeepOrder keep(*h);
    h->refresh();
    h->lib_setorder(names::VHEADER::Tag::VH_SR());
    int rows = 0;
    std::string out;
    h->seek(Value(v.series + v.number), true);
    for (;
         !h->eof() && field_text(*h, names::VHEADER::Fld::VHVTSERIES()) + field_text(*h, names::VHEADER::Fld::VHNO()) ==
                          v.series + v.number;
         h->skip(1)) {
        ++rows;
        if (v.removal) continue;
        const Value d = h->get(names::VHEADER::Fld::VHDATE());
        if (!d.is_date() || !v.date.is_date() || d.date_value() != v.date.date_value()) out += "header date\n";
        if (std::llround(tables::num(h->get(names::VHEADER::Fld::VHAMOUNT())) * 100) !=
            std::llround(v.header.amount * 100))
            out += "header amount " + money(tables::num(h->get(names::VHEADER::Fld::VHAMOUNT()))) + "\n";
        if (field_text(*h, names::VHEADER::Fld::VHACISNO()) != rt::padr(v.header.master, 7).substr(0, 7))
            out += "header account\n";
    }
    const bool lines = has_lines(v.series, v.number);
    if (v.removal && (rows || lines)) out += "voucher " + v.series + v.number + " left behind\n";
    if (!v.removal && rows != 1) out += "voucher " + v.series + v.number + " has " + std::to_string(rows) + " headers\n";
    if (!v.removal && !lines) out += "voucher " + v.series + v.number + " has no lines\n";
    return out;
}
#endif

}  // namespace entry_cpp

using namespace entry_cpp;

std::string master_serial() { return std::string{static_cast<char>(128), static_cast<char>(128)}; }

std::string six(const Value& number) {
    std::string t = number.is_number() ? tables::number_text(number) : rt::alltrim(rt::string_or_empty(number));
    return rt::padl(t, 6, '0');
}

Proposal next_number(const Value& vheader, const std::string& series) {
    Proposal p;
    rt::Ref<DBFSERVER> own;
    Value server = vheader;
    if (!server.is_object()) {
        own = open_entry_table(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
        if (!own || !own->used()) return p;
        server = Value(own.get());
    }
    Value last;
    Value rule(rt::make_block([&last](rt::Args b) {
        last = rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHDATE())});
        return Value(tables::num(rt::val(rt::string_or_empty(
                         rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHNO())})))) +
                     1);
    }));
    Value n = GENSEQNO(server, rule, ::names::VHEADER::Tag::VH_SR(), series_filter(server, series));
    p.number = n.is_number() ? std::max<int64_t>(1, static_cast<int64_t>(n.number_value())) : 1;
    p.number = std::max(p.number, highest_line_number(series_key(series)) + 1);
    p.last_date = last.is_date() ? last : Value::empty_date();
    if (own) own->CLOSE();
    return p;
}

int64_t reserve_number(const std::string& series, const std::string& user) {
    auto* table = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
    // No number without the table's claim (one given while another station
    // holds the table alone would be entered beside its run).
    if (!table || !table->used()) return 0;
    NumberTurn turn(user);
    const std::string number = turn.claim(series);
    if (number.empty()) {
        core::ui().error_box(GOMAINWINDOW, turn.refusal());
        return 0;
    }
    turn.keep();
    return std::strtoll(number.c_str(), nullptr, 10);
}

bool number_has_lines(const std::string& series, const std::string& number) {
    return has_lines(rt::padr(series, 3).substr(0, 3), six(Value(number)));
}

Totals totals(const EntryVoucher& v) {
    long long debit = 0, credit = 0;
    for (const EntryLine& l : v.lines) {
        if (l.amount < 0)
            debit += tables::accounts::paise(-l.amount);
        else
            credit += tables::accounts::paise(l.amount);
    }
    return {tables::accounts::rupees(debit), tables::accounts::rupees(credit)};
}

double master_amount(const EntryVoucher& v) {
    if (rt::alltrim(v.master).empty()) return 0;
    const Totals t = totals(v);
    return tables::accounts::round2(t.debit - t.credit);
}

double voucher_amount(const EntryVoucher& v) {
    if (rt::alltrim(v.master).empty()) return totals(v).credit;
    return std::fabs(master_amount(v));
}

std::string amount_refusal(const std::string& field, double amount) {
    if (amount < 0) return "Invalid Value in " + field + " Field\r\nAn amount may not be below zero.";
    if (tables::accounts::round2(amount) > kLargestAmount)
        return "Invalid Value in " + field + " Field\r\nAn amount must be below 1,000,000,000.00.";
    return "";
}

std::string date_refusal(const Value& date) {
    const int32_t day = rt::date_or_zero(date);
    if (day == 0) return "Empty Date Not Allowed.";
    const int32_t start = rt::date_or_zero(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()));
    const int32_t end = rt::date_or_zero(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY()));
    // Before a company is made current both are the day the program
    // started: there is no year to hold the date to.
    if (start == end) return "";
    if ((start && day < start) || (end && day > end)) return "Invalid Date. Date out of financial year.";
    return "";
}

std::string fault(const EntryVoucher& v) {
    if (const std::string why = date_refusal(v.date); !why.empty()) return why;
    if (v.lines.empty()) return "No Detail Record Exist";
    for (const EntryLine& l : v.lines)
        if (rt::alltrim(l.account).empty()) return "Blank A/c not allowed";
    // Every line as stored, the master line too, must fit the ledger's
    // amount with its sign.
    for (const EntryLine& l : v.lines)
        if (tables::accounts::round2(std::fabs(l.amount)) > kLargestAmount)
            return "The amount " + money(l.amount) + " of account " + rt::alltrim(l.account) +
                   " is too large: an amount must be below 1,000,000,000.00.";
    if (!rt::alltrim(v.master).empty()) {
        if (std::fabs(master_amount(v)) > kLargestAmount)
            return "The master account's amount " + money(master_amount(v)) +
                   " is too large: an amount must be below 1,000,000,000.00.";
        return "";
    }
    const Totals t = totals(v);
    const double d = tables::accounts::round2(t.credit - t.debit);
    if (std::fabs(d) >= tables::accounts::epsilon()) return unbalanced_text(d);
    return "";
}

namespace entry_cpp {

// The post-dated cheques whose deposit made lines of a voucher that a
// removal or a change takes away. Each is held locked from before the
// write to its end. It is first marked pending while it still names its
// line, which is how a deposit cut short is marked, and its bill links go
// back from the line to the cheque; then the voucher is written, and only
// then the cheque lets go of the line's name. A writer that dies on the
// way leaves that mark, which the company's opening settles by the line
// once the ledger's journals are finished (accounts/bank/pdcconvert.h):
// while the line stands the deposit is finished again (the cheque
// presented, its links on the line), once it is gone the cheque stays
// pending with its links.
class DepositCheques {
public:
    DepositCheques(std::string series, std::string number) : series_(std::move(series)), number_(std::move(number)) {}
    DepositCheques(const DepositCheques&) = delete;
    DepositCheques& operator=(const DepositCheques&) = delete;

    // Every cheque naming one of the lines, locked. FALSE with the
    // refusal (shown unless the caller shows it) when one is held at
    // another station, or the cheques are there and cannot be opened:
    // nothing changed.
    bool hold(const std::vector<StoredLine>& lines, bool removal, bool caller_shows, std::string* error) {
        if (lines.empty()) return true;
        Closing finder(open_entry_table(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_SR()));
        if (!finder.used()) {
            // A company without post-dated cheques has none to name a line.
            if (!os::is_file(DEFAULTDIR(core::CompanyFile::dbf(names::tables_accounts::cls::PDCHDR())))) return true;
            const std::string text = "The post-dated cheques cannot be opened: voucher " + rt::alltrim(series_) + "-" +
                                     rt::alltrim(number_) + " was not " + (removal ? "removed." : "saved.");
            if (!caller_shows) core::ui().error_box(GOMAINWINDOW, text);
            if (error) *error = text;
            return false;
        }
        for (const StoredLine& s : lines) {
            if (!finder->seek(Value(series_ + number_ + s.serial), false)) continue;
            // The links move between the voucher and its cheques inside the
            // balances' turn (accounts/ledgerpost.h), taken before the first
            // cheque's row and held to the end: no recount sums them half
            // moved.
            if (!turn_) {
                turn_ = std::make_unique<BalanceTurn>(BalanceTurn::Kind::Writer);
                if (!turn_->held()) {
                    turn_.reset();
                    const std::string text = balances_recounted("voucher " + rt::alltrim(series_) + "-" +
                                                                rt::alltrim(number_) + " was not " +
                                                                (removal ? "removed" : "saved"));
                    if (!caller_shows) core::ui().error_box(GOMAINWINDOW, text);
                    if (error) *error = text;
                    held_.clear();
                    return false;
                }
            }
            // A handle of its own for each cheque, which keeps its lock.
            auto pdc = std::make_unique<Held>(
                open_entry_table(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_SR()), s.serial);
            if (!pdc->table.used() || !pdc->table->seek(Value(series_ + number_ + s.serial), false)) continue;
            if (!pdc->table->RECLOCK(Value())) {
                const std::string text = "The post-dated cheque of voucher " + rt::alltrim(series_) + "-" +
                                         rt::alltrim(number_) + " is in use at another station: the voucher was not " +
                                         (removal ? "removed." : "saved.");
                if (!caller_shows) core::ui().error_box(GOMAINWINDOW, text);
                if (error) *error = text;
                held_.clear();
                return false;
            }
            pdc->table->refresh();
            // Another station's write let go of the line meanwhile (or took
            // the cheque out).
            if ((pdc->table->area() && pdc->table->area()->deleted()) ||
                field_text(*pdc->table, names::PDCHDR::Fld::PDCGLVTSR()) +
                    field_text(*pdc->table, names::PDCHDR::Fld::PDCGLVHNO()) +
                    field_text(*pdc->table, names::PDCHDR::Fld::PDCGLISNO()) !=
                series_ + number_ + s.serial)
                continue;
            held_.push_back(std::move(pdc));
        }
        return true;
    }

    // Each cheque marked pending, its links moved back to it. FALSE with
    // the refusal (shown unless the caller shows it) when a link stayed on
    // its line, held at another station: the cheques are put back.
    bool take_links_back(bool removal, bool caller_shows, std::string* error) {
        bool whole = true;
        for (const auto& h : held_) {
            DBFSERVER& pdc = *h->table;
            pdc.put(names::PDCHDR::Fld::PDCPRESENT(), Value(false));
            pdc.commit();
            tables::accounts::step_done("pdc pending");
            MOVELINKSTOPDC({Value(series_), Value(number_), Value(h->serial),
                            Value(field_text(pdc, names::PDCHDR::Fld::PDCSR())),
                            Value(entry_number_text(tables::num(pdc.get(names::PDCHDR::Fld::PDCSEQNO()))))});
            whole = whole && !links_left(h->serial);
        }
        if (whole) return true;
        put_back();
        const std::string text = "A bill link of voucher " + rt::alltrim(series_) + "-" + rt::alltrim(number_) +
                                 " is in use at another station: the voucher was not " +
                                 (removal ? "removed." : "saved.");
        if (!caller_shows) core::ui().error_box(GOMAINWINDOW, text);
        if (error) *error = text;
        return false;
    }

    // The voucher stands as it was: each cheque presented again with its
    // links on its line, as the finishing of a deposit cut short leaves it.
    void put_back() {
        const bool marked = !held_.empty();
        held_.clear();
        if (marked) accounts::pdc::finish_cut_short_conversions();
    }

    // The lines are gone: each cheque lets go of its line's name.
    void let_go() {
        for (const auto& h : held_) {
            DBFSERVER& pdc = *h->table;
            pdc.put(names::PDCHDR::Fld::PDCGLVTSR(), Value(std::string(3, ' ')));
            pdc.put(names::PDCHDR::Fld::PDCGLVHNO(), Value(std::string(6, ' ')));
            pdc.put(names::PDCHDR::Fld::PDCGLISNO(), Value(std::string(2, ' ')));
            pdc.COMMITANDUNLOCK();
        }
        held_.clear();
    }

private:
    struct Held {
        Closing table;
        std::string serial;
        Held(rt::Ref<DBFSERVER> t, std::string s) : table(std::move(t)), serial(std::move(s)) {}
    };

    bool links_left(const std::string& serial) const {
        Closing links(open_entry_table(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR()));
        return links.used() && links->seek(Value(series_ + number_ + serial), false);
    }

    std::string series_, number_;
    std::unique_ptr<BalanceTurn> turn_;  // let go after the cheques (declared first)
    std::vector<std::unique_ptr<Held>> held_;
};

}  // namespace entry_cpp

namespace entry_cpp {

bool saving_voucher(const EntryVoucher& v, std::string* error, bool caller_shows, bool* taken) {
    if (taken) *taken = false;
    const std::string series = rt::padr(v.series, 3).substr(0, 3);
    const std::string number = six(Value(v.number));
    const std::string why = fault(v);
    if (!why.empty()) {
        if (error) *error = why;
        return false;
    }
    PostVoucher p;
    p.series = series;
    p.number = number;
    p.date = v.date.is_date() ? v.date : Value::empty_date();
    p.narration = v.narration;
    p.serials_given = true;
    p.with_header = true;
    p.fresh = v.fresh;
    if (!v.fresh && v.read)
        p.read = PostVoucher::Read{v.read->date, {v.read->ref_no, v.read->ref_date, v.read->amount, v.read->master},
                                   v.read->lines, v.read->header_row};
    p.header.ref_no = v.ref_no;
    p.header.ref_date = v.ref_date.is_date() ? v.ref_date : Value::empty_date();
    p.header.amount = voucher_amount(v);
    p.header.master = rt::padr(v.master, 7);
    const bool has_master = !rt::alltrim(v.master).empty();
    const double eps = tables::accounts::epsilon();
    if (has_master) {
        PostLine m;
        m.serial = master_serial();
        m.account = rt::padr(v.master, 7);
        m.amount = master_amount(v);
        m.ref = v.master_ref;
        m.due = Value::empty_date();
        m.set_due = true;
        if (std::fabs(m.amount) >= eps) p.lines.push_back(m);
    }
    std::set<std::string> now;
    for (const EntryLine& l : v.lines) {
        if (std::fabs(l.amount) < eps) continue;
        PostLine pl;
        pl.serial = l.serial;
        pl.account = rt::padr(l.account, 7);
        pl.amount = tables::accounts::round2(l.amount);
        pl.narration = l.narration;
        pl.ref = l.ref;
        pl.due = l.due.is_date() ? l.due : Value::empty_date();
        pl.set_due = true;
        p.lines.push_back(pl);
        now.insert(l.serial);
    }
    if (has_master) now.insert(master_serial());

    std::string refused;
    std::optional<VoucherLock> key;
    std::vector<StoredLine> before;
    {
        LedgerSession session;
        finish_cut_short(session);
        if (caller_shows) session.leave_refusals_to_caller();
        if (!earlier_lines(session, series, number, false, caller_shows, key, before, error)) return false;
        // A line a post-dated cheque's deposit made that the change takes
        // away hands its links back to the cheque first.
        std::vector<StoredLine> going;
        for (const StoredLine& s : before)
            if (!now.count(s.serial) && static_cast<unsigned char>(s.serial[0]) != 254) going.push_back(s);
        DepositCheques cheques(series, number);
        if (!cheques.hold(going, false, caller_shows, error) || !cheques.take_links_back(false, caller_shows, error))
            return false;
        if (!broken_off(series, number, false, [&] { return session.post(p, &refused); }, &refused)) {
            if (taken) *taken = session.refused_as_taken();
            if (error) *error = refused;
            if (!voucher_in_journal(series, number)) cheques.put_back();
            return false;
        }
        cheques.let_go();
        VRQ_INVARIANT("voucher header", header_faults(session, p));
    }
    for (const StoredLine& s : before) {
        if (now.count(s.serial) || static_cast<unsigned char>(s.serial[0]) == 254) continue;
        release_links(series, number, s.serial);
        free_leaf(series, number, s.ref);
    }
    for (const EntryLine& l : v.lines)
        if (!rt::alltrim(l.cheque).empty()) cheque_leaf(false, l.cheque, v, &l);
    return true;
}

// Whether the voucher read now is the one read before: its header row and
// values and its lines other than the attached ones, by serial, account and
// amount.
bool same_as_read(const EntryVoucher::Read& now, const EntryVoucher::Read& before) {
    auto day = [](const Value& d) { return d.is_date() ? d.date_value() : 0; };
    auto paise = [](double a) { return std::llround(a * 100); };
    auto own = [](std::vector<std::pair<std::string, std::pair<std::string, double>>> lines) {
        // Attached lines (first serial byte 254) come and go with other writers' links.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const auto& l) {
                                       return !l.first.empty() && static_cast<unsigned char>(l.first[0]) == 254;
                                   }),
                    lines.end());
        for (auto& l : lines) l.second.first = rt::padr(l.second.first, 7);
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const auto a = own(now.lines), b = own(before.lines);
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].first != b[k].first || a[k].second.first != b[k].second.first ||
            paise(a[k].second.second) != paise(b[k].second.second))
            return false;
    return (before.header_row <= 0 || now.header_row == before.header_row) && day(now.date) == day(before.date) &&
           rt::rtrim(now.ref_no) == rt::rtrim(before.ref_no) && day(now.ref_date) == day(before.ref_date) &&
           paise(now.amount) == paise(before.amount) && rt::padr(now.master, 7) == rt::padr(before.master, 7);
}

bool removing_voucher(const std::string& series_in, const std::string& number_in, bool header, std::string* error,
                      const EntryVoucher::Read* read) {
    const std::string series = rt::padr(series_in, 3).substr(0, 3);
    const std::string number = six(Value(number_in));
    std::optional<VoucherLock> key;
    std::vector<StoredLine> lines;
    {
        LedgerSession session;
        finish_cut_short(session);
        if (!earlier_lines(session, series, number, true, false, key, lines, error)) return false;
        // The voucher read is the one under the number still: its key is
        // held from here to the end, so no writer changes it meanwhile.
        if (read) {
            EntryVoucher now;
            if (!load_voucher(series, number, now) || !now.read || !same_as_read(*now.read, *read)) {
                const std::string text = "Voucher " + rt::alltrim(series) + "-" + rt::alltrim(number) +
                                         " was changed or removed at another station: it was not removed.";
                core::ui().error_box(GOMAINWINDOW, text);
                if (error) *error = text;
                return false;
            }
        }
        // The lines a post-dated cheque's deposit made hand their links back
        // to the cheque first: the removal undoes every other link.
        DepositCheques cheques(series, number);
        if (!cheques.hold(lines, true, false, error) || !cheques.take_links_back(true, false, error)) return false;
        std::string refused;
        bool said = false;  // the ledger writer refused and said why
        if (!broken_off(series, number, true,
                        [&] {
                            const bool removed = session.remove(series, number, &refused, header);
                            said = !removed;
                            return removed;
                        },
                        &refused)) {
            // A removal that went on over failed writes is left to the next
            // opening: the clerk is told so, once. One refused with nothing
            // removed gives the cheques their deposit back.
            if (!said) core::ui().error_box(GOMAINWINDOW, refused);
            if (error) *error = refused;
            if (!voucher_in_journal(series, number)) cheques.put_back();
            return false;
        }
        cheques.let_go();
        VRQ_CHECKED_ONLY(if (header) {
            PostVoucher gone;
            gone.series = series, gone.number = number, gone.removal = true;
            VRQ_INVARIANT("voucher header", header_faults(session, gone));
        })
    }
    for (const StoredLine& s : lines) free_leaf(series, number, s.ref);
    return true;
}

}  // namespace entry_cpp

// A save or removal tells its clerk one box, in voucher entry's words,
// whatever the engine met on the way (core/clerkwrite.h).
bool save_voucher(const EntryVoucher& v, std::string* error, bool caller_shows, bool* taken) {
    core::ClerkWrite clerk("voucher " + rt::alltrim(v.series) + "-" + rt::alltrim(six(Value(v.number))), "saved",
                           !caller_shows);
    std::string said;
    const bool done = saving_voucher(v, &said, caller_shows, taken);
    const bool answer = clerk.end(done, &said);
    if (error && (!answer || !said.empty())) *error = said;
    return answer;
}

bool remove_voucher(const std::string& series, const std::string& number, bool header, std::string* error,
                    const EntryVoucher::Read* read) {
    core::ClerkWrite clerk("voucher " + rt::alltrim(series) + "-" + rt::alltrim(six(Value(number))), "removed");
    std::string said;
    const bool done = removing_voucher(series, number, header, &said, read);
    const bool answer = clerk.end(done, &said);
    if (error && (!answer || !said.empty())) *error = said;
    return answer;
}

bool load_voucher(const std::string& series_in, const std::string& number_in, EntryVoucher& v) {
    const std::string series = rt::padr(series_in, 3).substr(0, 3);
    const std::string number = six(Value(number_in));
    Closing h(open_entry_table(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR()));
    if (!h.used() || !h->seek(Value(series + number), false)) return false;
    v = EntryVoucher();
    v.series = series;
    v.number = number;
    v.date = h->get(names::VHEADER::Fld::VHDATE());
    v.ref_no = field_text(*h, names::VHEADER::Fld::VHREFVNO());
    v.ref_date = h->get(names::VHEADER::Fld::VHREFDATE());
    v.master = field_text(*h, names::VHEADER::Fld::VHACISNO());
    v.narration = rt::alltrim(rt::string_or_empty(rt::access(Value(h.t.get()), names::VHEADER::Msg::VHNARRATION())));
    v.read = EntryVoucher::Read{v.date, v.ref_no, v.ref_date, tables::num(h->get(names::VHEADER::Fld::VHAMOUNT())),
                                v.master, {}, h->recno()};
    auto l = rt::ref_cast<GRLEDGER>(
        open_entry_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()));
    if (!l || !l->used()) return true;
    l->seek(Value(series + number), true);
    const bool has_master = !rt::alltrim(v.master).empty();
    for (; !l->eof() && field_text(*l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field_text(*l, names::GRLEDGER::Fld::GLVHNO()) == number;
         l->skip(1)) {
        const std::string serial = field_text(*l, names::GRLEDGER::Fld::GLISNO());
        v.read->lines.push_back(
            {serial, {field_text(*l, names::GRLEDGER::Fld::GLACISNO()), tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT()))}});
        if (has_master && serial == master_serial() &&
            field_text(*l, names::GRLEDGER::Fld::GLACISNO()) == rt::padr(v.master, 7)) {
            v.master_ref = field_text(*l, names::GRLEDGER::Fld::GLREFVNO());
            continue;
        }
        EntryLine e;
        e.serial = serial;
        e.account = field_text(*l, names::GRLEDGER::Fld::GLACISNO());
        e.amount = tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT()));
        e.narration = rt::alltrim(l->GLNARRATIONDTL());
        e.ref = field_text(*l, names::GRLEDGER::Fld::GLREFVNO());
        e.due = l->get(names::GRLEDGER::Fld::GLDUEDATE());
        v.lines.push_back(e);
    }
    l->CLOSE();
    return true;
}

void cheque_leaf(bool clear, const std::string& cheque, const EntryVoucher& v, const EntryLine* line) {
    Closing c(open_entry_table(names::tables_accounts::cls::CHQISSUE(), names::CHQISSUE::Tag::CH_NO()));
    if (!c.used() || !c->seek(Value(rt::padr(rt::alltrim(cheque), 10)), false)) return;
    if (!c->RECLOCK(Value())) return;
    if (clear || !line) {
        c->put(names::CHQISSUE::Fld::CHQFORPDC(), Value(false));
        c->put(names::CHQISSUE::Fld::CHQDATE(), Value::empty_date());
        c->put(names::CHQISSUE::Fld::CHQAMOUNT(), Value(0));
        c->put(names::CHQISSUE::Fld::CHQPACISNO(), Value(std::string(7, ' ')));
        c->put(names::CHQISSUE::Fld::CHQPAYEE(), Value(""));
        c->put(names::CHQISSUE::Fld::CHQVHSR(), Value("  "));
        c->put(names::CHQISSUE::Fld::CHQVHNO(), Value(""));
        c->put(names::CHQISSUE::Fld::CHQREMARK(), Value(""));
    } else {
        std::string name, print_name;
        {
            Closing a(open_entry_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
            if (a.used() && a->seek(Value(rt::padr(line->account, 7)), false)) {
                name = field_text(*a, names::ACCOUNT::Fld::ACNAME());
                print_name = field_text(*a, names::ACCOUNT::Fld::ACPNAME());
            }
        }
        c->put(names::CHQISSUE::Fld::CHQFORPDC(), Value(true));
        c->put(names::CHQISSUE::Fld::CHQDATE(), v.ref_date.is_date() ? v.ref_date : Value::empty_date());
        c->put(names::CHQISSUE::Fld::CHQAMOUNT(), Value(std::fabs(line->amount)));
        c->put(names::CHQISSUE::Fld::CHQPACISNO(), Value(rt::padr(line->account, 7)));
        c->put(names::CHQISSUE::Fld::CHQPAYEE(), Value(name));
        c->put(names::CHQISSUE::Fld::CHQVHSR(), Value(rt::padr(v.series, 3).substr(0, 3)));
        c->put(names::CHQISSUE::Fld::CHQVHNO(), Value(six(Value(v.number))));
        c->put(names::CHQISSUE::Fld::CHQREMARK(), Value(print_name));
    }
    c->COMMITANDUNLOCK();
}

}  // namespace accounts::vouchers

bool CHKVNADJ(const Value&, const Value&, const Value&) { return true; }

bool MOVELINKSTOPDC(rt::Args a) {
    using namespace accounts::vouchers::entry_cpp;
    Closing links(open_entry_table(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR()));
    if (!links.used()) return false;
    const std::string key = rt::padr(rt::string_or_empty(a[0]), 3).substr(0, 3) + accounts::vouchers::six(a[1]) +
                            rt::padr(rt::string_or_empty(a[2]), 2).substr(0, 2);
    const std::string entry_series = rt::padr(rt::string_or_empty(a[3]), 3).substr(0, 3);
    const std::string entry = rt::string_or_empty(a[4]);
    std::string item = accounts::vouchers::master_serial();
    bool first = true;
    std::set<long> moved;
    while (links->seek(Value(key), false)) {
        // A link found again was not moved (its write refused on a full
        // disk): the rest stay where they are.
        if (!moved.insert(links->recno()).second) break;
        if (!first) item = NEXTISNO(Value(item));
        first = false;
        if (!links->RECLOCK(Value())) break;
        links->put(names::LINK::Fld::LINKGLSR(), Value(entry_series));
        links->put(names::LINK::Fld::LINKGLVN(), Value(entry));
        links->put(names::LINK::Fld::LINKGLIS(), Value(item));
        links->COMMITANDUNLOCK();
        tables::accounts::step_done("pdc link back");
    }
    return true;
}
