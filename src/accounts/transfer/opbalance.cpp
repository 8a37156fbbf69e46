/*
 * Carries last year's closing figures into the current company's accounts and stock details and,
 * where it fits, books last year's result as an account. The listing functions read both companies
 * and return rows; the update functions take such rows and write them, finding each record again
 * by its number. Schedules are picked by their code, so blank codes have to be filled in before
 * the other listings can see the accounts under them. Account balances are written under a
 * writer's BalanceTurn, and where a recount follows, it is asked for only after that turn has
 * ended.
 */
#include "accounts/transfer/opbalance.h"

#include <cmath>
#include <map>
#include <optional>

#include "accounts/ledgerpost.h"
#include "accounts/names.msg.h"
#include "admin/names.field.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/names.field.h"

using rt::Value;

namespace opbalance_cpp {

const char* const kSuspense = "ZZZZZZZ";
// Six characters, while account numbers are sought at seven: find_account pads it for the seek,
// and the append in take_last_years_result pads it before storing.
const char* const kProfitAndLoss = "MRWLPL";

// Last year's table in its own folder (no structure change there), or the
// current company's.
rt::Ref<DBFSERVER> table(const rt::Symbol& cls, const core::Order& order, const std::string& folder = {}) {
    // An empty folder selects the current company, so an empty `source` passed to the functions
    // below would compare the current company with itself.
    if (folder.empty()) return tables::open_checked(cls, order.value());
    return core::open_table(cls, {.order = order, .folder = folder});
}

// Owns the tables of one run and closes them on every way out, including an exception thrown in
// the middle of a walk. `ok` turns false as soon as one open fails, so a caller adds all its
// tables and tests once before using any pointer. The pointers add() returns are good only while
// `held` keeps its references.
struct Tables {
    std::vector<rt::Ref<DBFSERVER>> held;
    bool ok = true;
    DBFSERVER* add(rt::Ref<DBFSERVER> t) {
        if (!t) ok = false;
        held.push_back(t);
        return t.get();
    }
    ~Tables() {
        for (auto& t : held) tables::close_table(t);
    }
};

double num(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }
// Rounds instead of cutting off, so a schedule number held as 13.9999999 compares as 14 and not as
// 13.
int whole(DBFSERVER& t, rt::Symbol f) { return static_cast<int>(std::lround(num(t, f))); }

int setting_int(const rt::Symbol& name, int dflt) {
    const Value v = core::setting(GOGLOBALCONST, name);
    return v.is_number() ? static_cast<int>(std::lround(v.number_value())) : dflt;
}
std::string suspense_account() {
    // The setting may hold a shorter code, hence the padding to the seven characters of the key;
    // the constant already has seven.
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUSOB());
    return v.is_string() ? rt::padr(std::string(v.string_value()), 7) : std::string(kSuspense);
}
int32_t start_of_year() {
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    // A day number, so that subtracting 1 gives the last day of the old year. It is 0 when the
    // setting is not a date.
    return v.is_date() ? v.date_value() : 0;
}

// The code of a schedule of the table (blank when there is none).
std::string code_of(DBFSERVER& schedules, int number) {
    // The blank equals none of the codes B, T and P tested below, so an account whose schedule is
    // missing drops out of the selections by code. The seek moves `schedules`, which must
    // therefore not be the table being walked.
    if (!schedules.seek(Value(number), false)) return " ";
    return tables::field_text(schedules, names::SCHEDULE::Fld::SCCODE());
}

bool find_account(DBFSERVER& accounts, const std::string& no) { return accounts.seek(Value(rt::padr(no, 7)), false); }

void status(const std::string& t) { tables::send_status(t); }

// The carry writes beside the other stations' work (no maintenance lock):
// as every writer of balances, it holds the balances' turn shared while it
// writes, so that no recount sums the ledger half way through it. FALSE,
// told, when the clerk gave up waiting for a recount under way.
bool balances_turn_held(const accounts::BalanceTurn& turn) {
    if (turn.held()) return true;
    status("");
    core::ui().error_box(GOMAINWINDOW, accounts::balances_recounted("the opening balances were not carried forward"));
    return false;
}

// The account's opening balance made `opening`, its current balance moved
// by the change in the one row write (the current balance is always the
// opening plus the account's lines: a writer saving a voucher beside it
// moves it too). The row read again under its lock. FALSE when it could not
// be locked (said by the lock).
bool write_opening(DBFSERVER& accounts, double opening) {
    // Without the lock nothing is written, and the caller goes on with its next row.
    if (!accounts.RECLOCK(Value())) return false;
    // Must be read before ACOPBAL is overwritten below, as the current balance moves by the
    // difference between the old and the new opening.
    const double old = num(accounts, names::ACCOUNT::Fld::ACOPBAL());
    // With an opening of 100, a current balance of 150 and a new opening of 120, this gives 150 -
    // 100 + 120 = 170: the 50 from the account's lines is kept.
    accounts.put(names::ACCOUNT::Fld::ACCURBAL(),
                 Value(rt::round2(num(accounts, names::ACCOUNT::Fld::ACCURBAL()) - old + opening)));
    accounts.put(names::ACCOUNT::Fld::ACOPBAL(), Value(opening));
    accounts.COMMITANDUNLOCK();
    rt::fault_step("opening carried");
    return true;
}

}  // namespace opbalance_cpp

namespace accounts::carry {

using namespace opbalance_cpp;

// Walks the schedules of last year's folder, then those of the current company, and returns the
// ones whose code is blank. The year mark, 'O' or 'N', tells write_schedule_codes which table a
// row belongs to, since the same schedule number can occur in both. A table that does not open is
// passed over and the other is still checked.
std::vector<BlankSchedule> blank_schedules(const std::string& source) {
    std::vector<BlankSchedule> out;
    const struct {
        const char* text;
        char year;
        std::string folder;
    } passes[] = {{"Check Empty Schedule in Old Dir  Please Wait.. ", 'O', source},
                  {"Check Empty Schedule in Current Dir  Please Wait.. ", 'N', std::string()}};
    for (const auto& p : passes) {
        status(p.text);
        auto s = table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), p.folder);
        if (!s) continue;
        Tables held;
        held.add(s);
        for (core::first_row(*s); !s->eof(); core::next_row(*s))
            if (rt::alltrim(tables::field_text(*s, names::SCHEDULE::Fld::SCCODE())).empty())
                out.push_back({tables::field_text(*s, names::SCHEDULE::Fld::SCNAME()),
                               tables::field_text(*s, names::SCHEDULE::Fld::SCCODE()),
                               whole(*s, names::SCHEDULE::Fld::SCISNO()), p.year});
    }
    return out;
}

// Writes the codes back, last year's folder included. A row whose table did not open, whose
// schedule is gone or whose record cannot be locked is skipped without a message.
void write_schedule_codes(const std::vector<BlankSchedule>& rows, const std::string& source) {
    auto last = table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), source);
    auto current = table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    for (const BlankSchedule& r : rows) {
        core::TableOf<SCHEDULE>* s = r.year == 'O' ? last.get() : current.get();
        if (!s || !s->seek(Value(r.number), false) || !s->RECLOCK(Value())) continue;
        const std::string code = rt::alltrim(r.code);
        // A code left blank becomes B, which puts the schedule's accounts among those account_rows
        // carries forward.
        s->put(names::SCHEDULE::Fld::SCCODE(), Value(code.empty() ? std::string("B") : code));
        s->COMMITANDUNLOCK();
    }
    tables::close_table(last);
    tables::close_table(current);
}

// Gathers rows in three passes: accounts under another schedule than last year, current accounts
// last year did not have, and accounts whose opening differs from last year's current balance.
// Each pass walks one account table and seeks in the other, so the seeks never disturb the walk.
// An account can be listed by both the first and the third pass. The result is also empty when a
// table fails to open.
std::vector<OpBalRow> account_rows(const std::string& source) {
    std::vector<OpBalRow> out;
    Tables t;
    DBFSERVER* last = t.add(table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR(), source));
    DBFSERVER* last_sc = t.add(table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), source));
    DBFSERVER* cur = t.add(table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
    if (!t.ok) return out;
    const int opstk = setting_int(names::GLOBALCONSTCLASS::Msg::OPSTKSNO(), 14),
              clstk = setting_int(names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), 15);
    status("Check Schedule No From Last Year in Account Details  Please Wait.. ");
    // Fills the current company's side of a row from the record `cur` stands on, so it may be
    // called only after a successful seek in `cur` or while walking it.
    auto right = [&](OpBalRow& r) {
        r.no = tables::field_text(*cur, names::ACCOUNT::Fld::ACISNO());
        r.name = tables::field_text(*cur, names::ACCOUNT::Fld::ACNAME());
        r.schedule = whole(*cur, names::ACCOUNT::Fld::ACSCISNO());
        r.balance = num(*cur, names::ACCOUNT::Fld::ACOPBAL());
    };
    // Judges the record `last` stands on by last year's schedule table, not by the current one,
    // where the same number may carry another code.
    auto balance_sheet = [&] { return code_of(*last_sc, whole(*last, names::ACCOUNT::Fld::ACSCISNO())) == "B"; };
    for (core::first_row(*last); !last->eof(); core::next_row(*last)) {
        if (!balance_sheet()) continue;
        const std::string no = tables::field_text(*last, names::ACCOUNT::Fld::ACISNO());
        if (!find_account(*cur, no) ||
            whole(*cur, names::ACCOUNT::Fld::ACSCISNO()) == whole(*last, names::ACCOUNT::Fld::ACSCISNO()))
            continue;
        OpBalRow r{no,
                   tables::field_text(*last, names::ACCOUNT::Fld::ACNAME()),
                   whole(*last, names::ACCOUNT::Fld::ACSCISNO()),
                   num(*last, names::ACCOUNT::Fld::ACOPBAL()),
                   {},
                   {},
                   0,
                   0,
                   false};
        right(r);
        out.push_back(r);
    }
    status("Check New Account with Opening Balance Please Wait.. ");
    for (core::first_row(*cur); !cur->eof(); core::next_row(*cur)) {
        const std::string no = tables::field_text(*cur, names::ACCOUNT::Fld::ACISNO());
        if (find_account(*last, no)) continue;
        // Accounts of the opening stock schedule are left out here because stock_rows compares
        // them by their closing stock value.
        if (num(*cur, names::ACCOUNT::Fld::ACOPBAL()) == 0 || whole(*cur, names::ACCOUNT::Fld::ACSCISNO()) == opstk ||
            rt::rtrim(no) == kSuspense)
            continue;
        // The text stands in for last year's number and name. Last year's balance is 0, so
        // update_accounts would clear the opening: with an opening of 500 and a current balance of
        // 620, the account ends at 0 and 120.
        OpBalRow r{"Not", "Found A/c", 0, 0, {}, {}, 0, 0, false};
        right(r);
        out.push_back(r);
    }
    for (core::first_row(*last); !last->eof(); core::next_row(*last)) {
        if (!balance_sheet()) continue;
        const std::string no = tables::field_text(*last, names::ACCOUNT::Fld::ACISNO());
        // This pass takes last year's ACCURBAL, the balance at the end of its lines, where the
        // first pass took ACOPBAL.
        OpBalRow r{no,
                   tables::field_text(*last, names::ACCOUNT::Fld::ACNAME()),
                   whole(*last, names::ACCOUNT::Fld::ACSCISNO()),
                   num(*last, names::ACCOUNT::Fld::ACCURBAL()),
                   {},
                   {},
                   0,
                   0,
                   false};
        if (find_account(*cur, no)) {
            const int sc = whole(*cur, names::ACCOUNT::Fld::ACSCISNO());
            if (num(*last, names::ACCOUNT::Fld::ACCURBAL()) == num(*cur, names::ACCOUNT::Fld::ACOPBAL()) ||
                sc == opstk || sc == clstk ||
                rt::rtrim(tables::field_text(*cur, names::ACCOUNT::Fld::ACISNO())) == kSuspense)
                continue;
            right(r);
        } else {
            // An account the current company lacks is proposed with last year's number, name and
            // schedule. The flag only informs the caller: update_accounts decides by its own seek
            // whether to append.
            r.no = no;
            r.name = rt::padr(tables::field_text(*last, names::ACCOUNT::Fld::ACNAME()), 40);
            r.schedule = r.last_schedule;
            r.balance = 0;
            r.add_new = true;
        }
        out.push_back(r);
    }
    return out;
}

// Returns how many accounts were written; rows that could not be locked or appended are not
// counted. It returns 0 when the balances' turn is not obtained or the table does not open.
int update_accounts(const std::vector<OpBalRow>& rows) {
    status("Update Account");
    int written = 0;
    {
        // Lives in a block of its own so that it ends before the recount below is asked for.
        const BalanceTurn turn(BalanceTurn::Kind::Writer);
        if (!balances_turn_held(turn)) return 0;
        auto cur = table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
        if (!cur) return 0;
        for (const OpBalRow& r : rows) {
            // An existing account takes only the new opening; its name and schedule stay as they
            // are, even for a row listed because the schedules differ.
            if (find_account(*cur, r.no)) {
                if (write_opening(*cur, r.last_balance)) ++written;
            } else if (cur->APPEND(Value())) {
                cur->put(names::ACCOUNT::Fld::ACNAME(), Value(r.name));
                cur->put(names::ACCOUNT::Fld::ACISNO(), Value(r.no));
                cur->put(names::ACCOUNT::Fld::ACSCISNO(), Value(r.schedule));
                cur->put(names::ACCOUNT::Fld::ACOPBAL(), Value(r.balance));
                // A new account has no lines yet, so its current balance starts equal to its
                // opening.
                cur->put(names::ACCOUNT::Fld::ACCURBAL(), Value(r.balance));
                cur->COMMITANDUNLOCK();
                rt::fault_step("opening carried");
                ++written;
            }
        }
        tables::close_table(cur);
    }
    // The validation is a recount of the balances: after the turn is left.
    if (written > 0) validate_balances();
    status("");
    return written;
}

// Sets last year's closing stock values against the current company's stock accounts. Last year's
// accounts make the rows, and the current ones are then laid beside them.
std::vector<OpBalRow> stock_rows(const std::string& source) {
    std::vector<OpBalRow> out;
    Tables t;
    DBFSERVER* last = t.add(table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR(), source));
    DBFSERVER* last_sc = t.add(table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), source));
    DBFSERVER* last_cl = t.add(table(names::tables_accounts::cls::CLDTL(), names::CLDTL::Tag::CL_DT(), source));
    DBFSERVER* cur = t.add(table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
    DBFSERVER* cur_sc = t.add(table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR()));
    if (!t.ok) return out;
    status("Check Closing Stock Value / Opening Stock Value Please Wait.. ");
    const int opstk = setting_int(names::GLOBALCONSTCLASS::Msg::OPSTKSNO(), 14);
    // With a year starting on 1 April 2014 this is "20140331", the front part of the closing
    // detail key; the padded account number follows it.
    const std::string last_day = rt::dtos(start_of_year() - 1);
    auto stock = [&](DBFSERVER& a, DBFSERVER& s) {
        if (whole(a, names::ACCOUNT::Fld::ACSCISNO()) != opstk) return false;
        const std::string code = code_of(s, opstk);
        return code == "T" || code == "B";
    };
    for (core::first_row(*last); !last->eof(); core::next_row(*last)) {
        if (!stock(*last, *last_sc)) continue;
        const std::string no = tables::field_text(*last, names::ACCOUNT::Fld::ACISNO());
        // An account with no closing detail for exactly that day counts as 0, even if an earlier
        // day has one.
        const double value =
            last_cl->seek(Value(last_day + rt::padr(no, 7)), false) ? num(*last_cl, names::CLDTL::Fld::ACBAL()) : 0.0;
        out.push_back({no, tables::field_text(*last, names::ACCOUNT::Fld::ACNAME()),
                       whole(*last, names::ACCOUNT::Fld::ACSCISNO()), value, "", "", 0, 0});
    }
    size_t k = 0;
    for (core::first_row(*cur); !cur->eof() && k < out.size(); core::next_row(*cur)) {
        if (!stock(*cur, *cur_sc)) continue;
        // Pairs by position, not by number: the second stock account of this year goes with the
        // second of last year. With three last year and two now, the third row keeps an empty
        // `no`; with more now than then, the surplus is not listed.
        OpBalRow& r = out[k++];
        // Replaces last year's number with the current one, because update_opening_stock uses
        // `last_no` as the key into the current company's closing details.
        r.last_no = tables::field_text(*cur, names::ACCOUNT::Fld::ACISNO());
        r.no = r.last_no;
        r.name = tables::field_text(*cur, names::ACCOUNT::Fld::ACNAME());
        r.schedule = whole(*cur, names::ACCOUNT::Fld::ACSCISNO());
        r.balance = num(*cur, names::ACCOUNT::Fld::ACOPBAL());
    }
    status("");
    return out;
}

// Stores each value twice: as the closing detail of the year's first day and as the account's
// opening balance. The turn is declared before the tables, so on leaving the tables are closed
// first and the turn ends last.
void update_opening_stock(const std::vector<OpBalRow>& rows) {
    const BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!balances_turn_held(turn)) return;
    Tables t;
    DBFSERVER* cur = t.add(table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
    DBFSERVER* cl = t.add(table(names::tables_accounts::cls::CLDTL(), names::CLDTL::Tag::CL_DT()));
    if (!t.ok) return;
    status("Update Account Opening");
    const int32_t first_day = start_of_year();
    for (const OpBalRow& r : rows) {
        // Seeking before appending lets a repeated run overwrite the first day's detail instead of
        // adding a second one.
        if (cl->seek(Value(rt::dtos(first_day) + rt::padr(r.last_no, 7)), false)) {
            if (cl->RECLOCK(Value())) {
                cl->put(names::CLDTL::Fld::ACBAL(), Value(r.last_balance));
                cl->COMMITANDUNLOCK();
            }
        } else if (cl->APPEND(Value())) {
            cl->put(names::CLDTL::Fld::ACDATE(), Value::date(first_day));
            cl->put(names::CLDTL::Fld::ACISNO(), Value(r.last_no));
            cl->put(names::CLDTL::Fld::ACBAL(), Value(r.last_balance));
            cl->COMMITANDUNLOCK();
        }
        // A row left unpaired by stock_rows has no current account, so there is no opening to
        // write for it.
        if (!rt::alltrim(r.no).empty() && find_account(*cur, r.no)) write_opening(*cur, r.last_balance);
    }
    status("");
}

// Works out last year's result and, when the current suspense account's opening equals it in
// amount, adds an account holding the result with its sign turned. Returns true only when that
// account was added.
bool take_last_years_result(const std::string& source) {
    Tables t;
    DBFSERVER* last_sc = t.add(table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), source));
    DBFSERVER* last_cl = t.add(table(names::tables_accounts::cls::CLDTL(), names::CLDTL::Tag::CL_DT(), source));
    DBFSERVER* cur = t.add(table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
    if (!t.ok) return false;
    status("Check P&L Amount in Last Year  Please Wait.. ");
    double trading = 0, pl = 0;
    for (core::first_row(*last_sc); !last_sc->eof(); core::next_row(*last_sc)) {
        const std::string code = tables::field_text(*last_sc, names::SCHEDULE::Fld::SCCODE());
        if (code == "T") trading += num(*last_sc, names::SCHEDULE::Fld::SCREPBAL());
        if (code == "P") pl += num(*last_sc, names::SCHEDULE::Fld::SCREPBAL());
    }
    double closing = 0;
    // The latest day's closing stock: a last move that cannot be made ends
    // the run as a walk does, before a result is made of a part of the table.
    if (!last_cl->go_bottom()) throw core::UnfitIndex{core::unfit_index_text(*last_cl)};
    if (!last_cl->eof()) {
        // The last record in CL_DT order gives the latest day; the walk below then adds up every
        // record of that day. With no records the closing stock stays 0.
        const Value latest = last_cl->get(names::CLDTL::Fld::ACDATE());
        const int32_t day = latest.is_date() ? latest.date_value() : 0;
        for (core::first_row(*last_cl); !last_cl->eof(); core::next_row(*last_cl)) {
            const Value d = last_cl->get(names::CLDTL::Fld::ACDATE());
            if ((d.is_date() ? d.date_value() : 0) == day) closing += num(*last_cl, names::CLDTL::Fld::ACBAL());
        }
    }
    // With trading at 300, profit and loss at -500 and a closing stock of 250, the result is 250 -
    // (-200) = 450. A suspense opening of 450 or -450 then matches, and the new account opens at
    // -450.
    const double result = rt::round2(closing - (trading + pl));
    // The difference read and the account made in the one turn, so that no
    // recount books the difference between them.
    std::optional<BalanceTurn> turn;
    // Held in an optional so that it can be given up before the recount, while the function is
    // still running.
    turn.emplace(BalanceTurn::Kind::Writer);
    if (!balances_turn_held(*turn)) return false;
    const double difference =
        find_account(*cur, suspense_account()) ? rt::round2(num(*cur, names::ACCOUNT::Fld::ACOPBAL())) : 0.0;
    bool made = false;
    // Both amounts are rounded to two decimals beforehand, which is what makes the exact
    // comparison usable. A zero result adds no account.
    if (result != 0 && std::fabs(difference) == std::fabs(result)) {
        if (find_account(*cur, kProfitAndLoss)) {
            core::ui().info_box(GOMAINWINDOW, "Error",
                                "I Am Unable to Create P&L A/c in Current Year Please remove the code MRWLPL From "
                                "Account Master");
        } else if (cur->APPEND(Value())) {
            const int year = rt::day_to_ymd(start_of_year()).year;
            auto yy = [](int y) {
                // The second remainder keeps the value within 0 to 99 even for a negative year. A
                // year starting in 2014 gives "P&L A/c (13-14)", one starting in 2000 gives
                // "(99-00)".
                const int v = ((y % 100) + 100) % 100;
                return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
            };
            const std::string name = "P&L A/c (" + yy(year - 1) + "-" + yy(year) + ")";
            cur->put(names::ACCOUNT::Fld::ACISNO(), Value(rt::padr(kProfitAndLoss, 7)));
            cur->put(names::ACCOUNT::Fld::ACNAME(), Value(name));
            cur->put(names::ACCOUNT::Fld::ACPNAME(), Value(name));
            cur->put(names::ACCOUNT::Fld::ACSCISNO(), Value(1));
            cur->put(names::ACCOUNT::Fld::ACOPBAL(), Value(-result));
            cur->put(names::ACCOUNT::Fld::ACCURBAL(), Value(-result));
            cur->COMMITANDUNLOCK();
            rt::fault_step("opening carried");
            made = true;
        }
        // The order matters: tables closed, then the turn given up, then the recount. Clearing the
        // list keeps the destructor from closing the tables again, and leaves `cur` and the other
        // pointers unusable from here on.
        for (auto& h : t.held) tables::close_table(h);
        t.held.clear();
        turn.reset();
        validate_balances();
    }
    status("");
    return made;
}

// Asks the main window for the recount. The caller must not hold a writer's turn at this point,
// since that turn is what keeps a recount out.
void validate_balances() { rt::try_send(GOMAINWINDOW, names::accounts::msg::BAL_VALID(), {Value(true)}); }

}  // namespace accounts::carry
