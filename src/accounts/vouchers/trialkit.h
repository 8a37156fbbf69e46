// Tests and benchmarks only: the fault trials of voucher entry. A voucher
// of one family (a journal voucher without master account, a payment that
// credits the bank, a receipt that debits the cash account), of 2 to 6
// lines, is saved new, changed or removed by a child process that is
// stopped at one step of the voucher writer and killed there, or killed or
// given a full disk at one write (platform/os/writefault). The company is
// then opened as the program opens it, and its books are checked: every
// voucher's lines sum to zero and have their one header, every header has
// its lines and the amount they make, every account's balance is its
// opening balance plus its lines, no number is held twice or handed out
// again, no blank rows, no journal left. The books are then as before the
// trial or as a run without fault leaves them, and in the first case the
// same run done again leaves them so too.
//
// The company lives in the runtime's default folder; the kit keeps the
// books before the trial in a folder of its own and copies them back for
// every trial.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "accounts/journal_testkit.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/entry.h"
#include "core/curcompany.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/os/paths.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace vouchertrials {

using rt::Value;
using tables::accounts::field_text;

enum class Family { Journal, Payment, Receipt };
enum class Op { New, Change, Removal };

inline const char* family_name(Family f) {
    return f == Family::Journal ? "journal" : f == Family::Payment ? "payment" : "receipt";
}
inline const char* op_name(Op o) { return o == Op::New ? "new" : o == Op::Change ? "change" : "removal"; }

inline std::string series_of(Family f) { return f == Family::Journal ? "JV " : f == Family::Payment ? "PY " : "RC "; }
inline std::string master_of(Family f) { return f == Family::Journal ? "" : f == Family::Payment ? "BANK1" : "CASH"; }

// The voucher number of the trials: between stored vouchers of its series.
inline constexpr int kNumber = 7;
inline const std::vector<std::string>& parties() {
    static const std::vector<std::string> codes{"AC1", "AC2", "AC3", "AC4", "EXP 01", "AC6"};
    return codes;
}

struct Trial {
    Family family = Family::Journal;
    Op op = Op::New;
    int lines = 3;       // ordinary lines of the voucher the trial writes (or removes)
    unsigned seed = 1;   // amounts, accounts and, for a change, the form it had
    std::string name() const {
        return std::string(family_name(family)) + " " + op_name(op) + " " + std::to_string(lines) + " lines #" +
               std::to_string(seed);
    }
};

inline std::string item(int k) { return std::string{static_cast<char>(128), static_cast<char>(129 + k)}; }

// A voucher of the family: `lines` lines of amounts, accounts and texts
// drawn from the seed. A journal voucher balances on its own; the master
// line of a payment or receipt balances its lines.
inline accounts::vouchers::EntryVoucher voucher(Family f, int number, int lines, unsigned seed) {
    std::mt19937 rng(seed * 7919u + static_cast<unsigned>(lines) * 31u + static_cast<unsigned>(f));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    accounts::vouchers::EntryVoucher v;
    v.series = series_of(f);
    v.number = rt::padl(std::to_string(number), 6, '0');
    v.date = Value::date(rt::ymd_to_day(2024, 4 + pick(0, 8), pick(1, 28)));
    v.ref_no = "R" + std::to_string(pick(100, 999));
    v.ref_date = v.date;
    v.narration = "BEING " + std::string(family_name(f)) + " " + std::to_string(seed);
    v.master = rt::padr(master_of(f), 7);
    double balance = 0;
    for (int k = 0; k < lines; ++k) {
        accounts::vouchers::EntryLine l;
        l.serial = item(k);
        l.account = rt::padr(parties()[static_cast<size_t>(pick(0, 5))], 7);
        const double amount = pick(1, 9999999) / 100.0;
        if (f == Family::Payment)
            l.amount = -amount;
        else if (f == Family::Receipt)
            l.amount = amount;
        else
            l.amount = k + 1 == lines ? -balance : (k % 2 ? amount : -amount);
        if (f == Family::Journal && k + 1 == lines && std::fabs(l.amount) < 0.01) {
            // The last line balances the others: never a line of nothing.
            v.lines.back().amount -= 1;
            l.amount = 1;
        }
        balance = tables::accounts::round2(balance + l.amount);
        l.narration = pick(0, 2) ? "LINE " + std::to_string(k + 1) + " OF " + std::to_string(seed) : "";
        l.ref = pick(0, 1) ? "B" + std::to_string(pick(10, 99)) : "";
        if (pick(0, 2) == 0) l.due = Value::date(rt::date_or_zero(v.date) + pick(0, 60));
        v.lines.push_back(l);
    }
    return v;
}

// The form a changed voucher had before: other lines (count, accounts and
// amounts) under the same number.
inline accounts::vouchers::EntryVoucher earlier(const Trial& t) {
    const int lines = 2 + static_cast<int>((t.seed * 2654435761u) % 5u);
    return voucher(t.family, kNumber, lines, t.seed + 100000u);
}
inline accounts::vouchers::EntryVoucher written(const Trial& t) {
    accounts::vouchers::EntryVoucher v = voucher(t.family, kNumber, t.lines, t.seed);
    v.fresh = t.op == Op::New;
    return v;
}

inline std::string folder() {
    std::string f = os::resolve(rt::settings().default_dir);
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return f;
}

inline rt::Ref<DBFSERVER> open(const char* cls, const core::Order& order = {}) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), order.value(), Value(), Value(), Value(2)}));
}

inline void add_account(const std::string& code, double opening) {
    auto a = open("ACCOUNT");
    a->APPEND(Value());
    a->put("ACISNO"_sym, Value(code));
    a->put("ACNAME"_sym, Value("Account " + code));
    a->put("ACOPBAL"_sym, Value(opening));
    a->put("ACCURBAL"_sym, Value(opening));
    a->put("ACSCISNO"_sym, Value(1));
    a->COMMITANDUNLOCK();
    a->CLOSE();
}

// The company of the trials in the default folder: its tables, the
// accounts with opening balances and vouchers of each series about the
// trials' number. FALSE with the reason when a voucher was refused.
inline std::string build_company() {
    for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "LINK", "GLLINK", "VHEADER", "PDCHDR", "CHQISSUE"})
        open(cls)->CLOSE();
    add_account("CASH", -50000);
    add_account("BANK1", -250000);
    double opening = 1000;
    for (const std::string& c : parties()) add_account(c, opening += 1234.5);
    for (Family f : {Family::Journal, Family::Payment, Family::Receipt})
        for (int n : {5, 6, 8}) {
            accounts::vouchers::EntryVoucher v = voucher(f, n, 2 + n % 3, static_cast<unsigned>(n));
            std::string error;
            if (!accounts::vouchers::save_voucher(v, &error)) return "voucher " + v.series + v.number + ": " + error;
        }
    return "";
}

// ---- the folder's files -------------------------------------------------------------------

inline std::vector<std::string> files_of(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") out.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The folder made a copy of `from`: every file of it removed, then those
// of `from` copied in.
inline void copy_folder(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    for (const std::string& n : files_of(to)) fs::remove_all(fs::path(to) / n);
    for (const std::string& n : files_of(from))
        fs::copy_file(fs::path(from) / n, fs::path(to) / n, fs::copy_options::overwrite_existing);
}

// The journals left in the company folder: every one but a live
// station's posting journal with nothing in it (this process's own).
inline std::vector<std::string> journals() {
    std::vector<std::string> out;
    for (const std::string& n : files_of(folder()))
        if (rt::upper(n).size() > 4 && rt::upper(n).substr(n.size() - 4) == ".JNL" &&
            (rt::upper(n).rfind("POST", 0) != 0 || accountstest::journal_left(folder() + "/" + n)))
            out.push_back(n);
    return out;
}

// ---- the books ------------------------------------------------------------------------------

inline std::string money(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return buf;
}
inline std::string day(const Value& d) { return d.is_date() && d.date_value() ? rt::dtos(d.date_value()) : "-"; }
inline std::string codes(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += c >= 128 ? std::to_string(c) + "." : std::string(1, static_cast<char>(c));
    return out;
}

// The books as text, in key order: every ledger line, every narration,
// every header, every account's balance.
inline std::string books() {
    std::string out;
    {
        auto l = open("GRLEDGER", names::GRLEDGER::Tag::GL_SR());
        for (l->go_top(); !l->eof(); l->skip(1))
            out += "L " + field_text(*l, "GLVTSERIES"_sym) + "|" + field_text(*l, "GLVHNO"_sym) + "|" +
                   codes(field_text(*l, "GLISNO"_sym)) + "|" + field_text(*l, "GLACISNO"_sym) + "|" +
                   money(tables::num(l->get("GLAMOUNT"_sym))) + "|" + day(l->get("GLDATE"_sym)) + "|" +
                   rt::rtrim(field_text(*l, "GLREFVNO"_sym)) + "|" + day(l->get("GLDUEDATE"_sym)) + "|" +
                   money(tables::num(l->get("GLLINK"_sym))) + "|" + money(tables::num(l->get("GLLINKED"_sym))) +
                   "\n";
        l->CLOSE();
    }
    {
        auto p = open("GLPART", names::GLPART::Tag::GP_SR());
        for (p->go_top(); !p->eof(); p->skip(1))
            out += "N " + field_text(*p, "GPVTSERIES"_sym) + "|" + field_text(*p, "GPVHNO"_sym) + "|" +
                   codes(field_text(*p, "GPISNO"_sym)) + "|" + field_text(*p, "GPSEQNO"_sym) + "|" +
                   rt::rtrim(field_text(*p, "GPPART"_sym)) + "\n";
        p->CLOSE();
    }
    {
        auto h = open("VHEADER", names::VHEADER::Tag::VH_SR());
        for (h->go_top(); !h->eof(); h->skip(1))
            out += "H " + field_text(*h, "VHVTSERIES"_sym) + "|" + field_text(*h, "VHNO"_sym) + "|" +
                   day(h->get("VHDATE"_sym)) + "|" + rt::rtrim(field_text(*h, "VHREFVNO"_sym)) + "|" +
                   day(h->get("VHREFDATE"_sym)) + "|" + money(tables::num(h->get("VHAMOUNT"_sym))) + "|" +
                   field_text(*h, "VHACISNO"_sym) + "\n";
        h->CLOSE();
    }
    {
        auto a = open("ACCOUNT", names::ACCOUNT::Tag::AC_SR());
        for (a->go_top(); !a->eof(); a->skip(1))
            out += "A " + field_text(*a, "ACISNO"_sym) + "|" + money(tables::num(a->get("ACCURBAL"_sym))) + "\n";
        a->CLOSE();
    }
    return out;
}

// What the books break, one fault a line; "" when sound.
inline std::string faults() {
    std::string out = tables::accounts::ledger_faults();
    const std::set<std::string> entry_series{"JV ", "PY ", "RC "};
    std::map<std::string, int> header_rows;
    std::map<std::string, double> header_amount;
    std::map<std::string, std::string> header_master;
    std::map<std::string, int> highest;
    {
        auto h = open("VHEADER");
        h->lib_setorder(Value(0));
        for (h->go_top(); !h->eof(); h->skip(1)) {
            const std::string s = field_text(*h, "VHVTSERIES"_sym), n = field_text(*h, "VHNO"_sym);
            if (rt::alltrim(s + n).empty()) {
                out += "blank header row " + std::to_string(h->recno()) + "\n";
                continue;
            }
            ++header_rows[s + n];
            header_amount[s + n] = tables::num(h->get("VHAMOUNT"_sym));
            header_master[s + n] = field_text(*h, "VHACISNO"_sym);
            highest[s] = std::max(highest[s], static_cast<int>(tables::num(rt::val(n))));
        }
        h->CLOSE();
    }
    struct Sums {
        double credit = 0, master = 0;
        bool has_master = false;
    };
    std::map<std::string, Sums> vouchers;
    std::set<std::string> keys;
    {
        auto l = open("GRLEDGER");
        l->lib_setorder(Value(0));
        for (l->go_top(); !l->eof(); l->skip(1)) {
            const std::string s = field_text(*l, "GLVTSERIES"_sym), n = field_text(*l, "GLVHNO"_sym);
            const std::string i = field_text(*l, "GLISNO"_sym);
            if (rt::alltrim(s + n).empty()) {
                out += "blank ledger row " + std::to_string(l->recno()) + "\n";
                continue;
            }
            if (!keys.insert(s + n + i).second) out += "line " + s + n + codes(i) + " twice\n";
            if (!entry_series.count(s)) continue;
            highest[s] = std::max(highest[s], static_cast<int>(tables::num(rt::val(n))));
            const double a = tables::num(l->get("GLAMOUNT"_sym));
            Sums& v = vouchers[s + n];
            if (i == accounts::vouchers::master_serial()) {
                v.has_master = true;
                v.master = a;
            } else if (a > 0) {
                v.credit += a;
            }
        }
        l->CLOSE();
    }
    for (const auto& [key, rows] : header_rows) {
        if (rows > 1) out += "voucher " + key + " has " + std::to_string(rows) + " headers\n";
        if (!entry_series.count(key.substr(0, 3))) continue;
        auto v = vouchers.find(key);
        if (v == vouchers.end()) {
            out += "header " + key + " without lines\n";
            continue;
        }
        const double amount = v->second.has_master ? std::fabs(v->second.master) : v->second.credit;
        if (std::llround(amount * 100) != std::llround(header_amount[key] * 100))
            out += "header " + key + " amount " + money(header_amount[key]) + ", lines " + money(amount) + "\n";
        if (rt::alltrim(header_master[key]).empty() == v->second.has_master)
            out += "header " + key + " master account '" + header_master[key] + "'\n";
    }
    for (const auto& [key, sums] : vouchers)
        if (!header_rows.count(key)) out += "lines " + key + " without header\n";
    {
        auto p = open("GLPART");
        p->lib_setorder(Value(0));
        for (p->go_top(); !p->eof(); p->skip(1))
            if (rt::alltrim(field_text(*p, "GPVTSERIES"_sym) + field_text(*p, "GPVHNO"_sym)).empty())
                out += "blank narration row " + std::to_string(p->recno()) + "\n";
        p->CLOSE();
    }
    // A number held by a header or by lines is not proposed again.
    for (const auto& [s, n] : highest)
        if (accounts::vouchers::next_number(Value(), s).number <= n)
            out += "series " + s + " proposes a number held already\n";
    for (const std::string& j : journals()) out += "journal " + j + " left\n";
    return out;
}

// The company made current as the program opens it (a voucher cut short is
// finished or dropped there), then its number table closed again. FALSE
// when it did not open.
inline bool open_company() {
    auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
    company->DIR = Value(rt::settings().default_dir);
    company->STARTDT = Value::date(rt::ymd_to_day(2024, 4, 1));
    company->ENDDT = Value::date(rt::ymd_to_day(2025, 3, 31));
    const bool opened = company->SETASCURRENT(Value(), Value(), Value(false));
    GLOBALCLOSE();
    return opened;
}

// ---- one trial --------------------------------------------------------------------------

// What a child tells the user while it writes: its boxes, one a line.
class Told : public core::Ui {
public:
    std::string text;
    void error_box(const Value&, const std::string& t) override { text += t + "\n"; }
    void info_box(const Value&, const std::string& caption, const std::string& t) override {
        text += caption + ": " + t + "\n";
    }
    void warning_box(const Value&, const std::string& caption, const std::string& t) override {
        text += caption + ": " + t + "\n";
    }
    void log_error_box(const Value&, const std::string& t) override { text += t + "\n"; }
    // Questions (a lock or an append to try again) are answered No.
    bool yes_no_box(const Value&, const std::string& caption, const std::string& t, bool) override {
        text += caption + ": " + t + "\n";
        return false;
    }
    bool retry_cancel_box(const Value&, const std::string& caption, const std::string& t) override {
        text += caption + ": " + t + "\n";
        return false;
    }
    void status_text(const std::string&) override {}
    void sleep_ms(unsigned) override {}
};


// The write the trial makes; TRUE when it says the voucher was written
// (or removed); the message it answered with in `error`.
inline bool run(const Trial& t, std::string* error = nullptr) {
    if (t.op == Op::Removal) return accounts::vouchers::remove_voucher(series_of(t.family), "7", true, error);
    return accounts::vouchers::save_voucher(written(t), error, true);
}

// Runs the trial's write as the voucher window does, recording in `told`
// what the user is told: the boxes shown meanwhile (through a Told the
// caller installed), the errors the program's handler shows (`handled`,
// appended to by the caller's handler), then the refusal the window shows
// or the error that broke the write off. TRUE when it says done.
inline bool run_telling(const Trial& t, Told& told) {
    std::string error;
    bool done = false;
    try {
        done = run(t, &error);
    } catch (const rt::Error& e) {
        told.text += e.text() + "\n";
        throw;
    }
    // The window shows a save's refusal; a removal's is shown by the writer.
    if (!done && t.op != Op::Removal)
        told.text += (error.empty() ? std::string("The voucher was not saved.") : error) + "\n";
    return done;
}

// The books before the trial: the company and, for a change or a removal,
// the voucher in its earlier form. "" or the reason it could not be made.
inline std::string prepare(const Trial& t) {
    if (t.op == Op::New) return "";
    accounts::vouchers::EntryVoucher v = t.op == Op::Change ? earlier(t) : written(t);
    v.fresh = false;
    std::string error;
    if (!accounts::vouchers::save_voucher(v, &error)) return "the voucher before the trial: " + error;
    return "";
}

// Where a child stops: the n-th step the voucher writer names.
struct StepStop {
    long n = 0;
    int told = -1, go = -1;
};
inline StepStop& step_stop() {
    static StepStop s;
    return s;
}
inline void stop_at_step(const char* step) {
    StepStop& s = step_stop();
    if (--s.n != 0) return;
    const size_t len = std::min<size_t>(std::strlen(step), 63);
    if (::write(s.told, step, len) != static_cast<ssize_t>(len)) ::_exit(3);
    char c;
    if (::read(s.go, &c, 1) != 1) ::_exit(4);
}

// How a child is cut short.
enum class Cut {
    Step,           // stopped at the n-th step of the writer, then killed
    KillWrite,      // killed at its n-th write
    FullDisk,       // the n-th write and every later one fail (a full disk); each error is answered and the
                    // write goes on, as after a Default answer
    FullDiskBreak,  // the same, and the first error breaks the write off, as the program's error handler does
};
inline bool full_disk(Cut c) { return c == Cut::FullDisk || c == Cut::FullDiskBreak; }
inline const char* cut_name(Cut c) {
    return c == Cut::Step        ? "kill at step"
           : c == Cut::KillWrite ? "kill at write"
           : c == Cut::FullDisk  ? "disk full at write"
                                 : "disk full, broken off, at write";
}

// What a cut-short child did.
struct Outcome {
    bool reached = false;  // the cut came before the write was done
    bool said_done = false;  // the write said it was done
    std::string step;        // the step it was stopped at
    // What the write told the user (its boxes, the errors the program's
    // handler showed, the message it answered with), one a line; only
    // when `told_known` (a child cut short by a full disk lived to say it).
    bool told_known = false;
    std::string told;
};

// The words of a write left to the next opening.
inline constexpr const char* kCompletedLater = "will be completed when the company is next opened";

// Whether what the write told the user holds against what the next
// opening found: a voucher the opening completed was never called lost
// ("nothing was saved", "was not saved", "was not removed") and was told
// to be completed then; one the opening left as before was never promised
// and something was said of it. "" when it holds.
inline std::string told_fault(const Outcome& o, bool completed) {
    if (!o.told_known || o.said_done) return "";
    auto has = [&o](const char* words) { return rt::upper(o.told).find(rt::upper(words)) != std::string::npos; };
    // The voucher's own message is the one box: no word of the table layer
    // beside it (a record said not saved, with a record number).
    if (has("Transaction not Saved properly")) return "told a second thing beside the voucher's message:\n" + o.told;
    const std::string up = rt::upper(o.told), later = rt::upper(kCompletedLater);
    if (const size_t first = up.find(later); first != std::string::npos && up.find(later, first + 1) != std::string::npos)
        return "told the voucher's message twice:\n" + o.told;
    if (completed) {
        for (const char* lost : {"nothing was saved", "was not saved", "was not removed"})
            if (has(lost)) return std::string("completed at the next opening, but told \"") + lost + "\":\n" + o.told;
        if (!has(kCompletedLater)) return "completed at the next opening, but not told so:\n" + o.told;
        return "";
    }
    if (has(kCompletedLater)) return "left as before by the next opening, but told it would be completed:\n" + o.told;
    if (o.told.empty()) return "refused, and the user told nothing";
    return "";
}

// Runs the trial's write in a child cut short at the n-th step or write.
inline Outcome cut_short(const Trial& t, Cut how, long n) {
    Outcome o;
    int told[2], go[2], said[2], words[2];
    if (::pipe(told) != 0 || ::pipe(go) != 0 || ::pipe(said) != 0 || ::pipe(words) != 0) return o;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(told[0]);
        ::close(go[1]);
        ::close(said[0]);
        ::close(words[0]);
        ::alarm(60);
        Told user;
        core::UiScope telling(user);
        rt::ErrorHandlerScope handler([how, &user](rt::Error& e) -> Value {
            user.text += e.text() + "\n";
            if (how == Cut::FullDiskBreak) throw e;
            return Value(false);
        });
        int rc = 0;
        try {
            if (how == Cut::Step) {
                step_stop() = {n, told[1], go[0]};
                tables::accounts::watch_steps(stop_at_step);
            } else {
                writefault::arm(folder(), n, how == Cut::KillWrite ? writefault::Mode::Kill : writefault::Mode::Full);
            }
            const bool done = run_telling(t, user);
            writefault::disarm();
            const char c = done ? 'y' : 'n';
            if (::write(said[1], &c, 1) != 1) rc = 5;
            if (full_disk(how) && !writefault::refused()) rc = 10;  // no write was refused: past the last
        } catch (...) {
            writefault::disarm();
            if (full_disk(how) && !writefault::refused()) rc = 10;
        }
        if (how == Cut::Step) rc = 10;  // the writer ended before the step
        if (::write(words[1], user.text.data(), user.text.size()) != static_cast<ssize_t>(user.text.size())) rc = 6;
        ::_exit(rc);
    }
    ::close(told[1]);
    ::close(go[0]);
    ::close(said[1]);
    ::close(words[1]);
    if (how == Cut::Step) {
        pollfd p{told[0], POLLIN, 0};
        char buf[64];
        ssize_t got = 0;
        if (::poll(&p, 1, 60000) == 1 && (got = ::read(told[0], buf, sizeof buf)) > 0) {
            o.reached = true;
            o.step.assign(buf, static_cast<size_t>(got));
            ::kill(child, SIGKILL);
        }
    }
    // What the child told, read to its end before it is waited for.
    char buf[4096];
    for (ssize_t got; (got = ::read(words[0], buf, sizeof buf)) > 0;) o.told.append(buf, static_cast<size_t>(got));
    int status = 0;
    ::waitpid(child, &status, 0);
    char c = 0;
    o.said_done = ::read(said[0], &c, 1) == 1 && c == 'y';
    if (how == Cut::KillWrite) o.reached = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (full_disk(how)) o.reached = !(WIFEXITED(status) && WEXITSTATUS(status) == 10);
    o.told_known = full_disk(how) && WIFEXITED(status);
    for (int fd : {told[0], go[1], said[0], words[0]}) ::close(fd);
    return o;
}

// The books of a trial: before it (kept in `before_dir`) and after a run
// without fault.
struct Reference {
    std::string before_dir;
    std::string before, after;
};

// A count the trial's write makes uncut from the books before it, in a
// child: `watch` starts the counting there, `counted` reads it at the end.
template <typename Watch, typename Counted>
long counted_in_child(const Trial& t, const Reference& r, Watch watch, Counted counted) {
    copy_folder(r.before_dir, folder());
    int out[2];
    if (::pipe(out) != 0) return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        watch();
        try {
            run(t);
        } catch (...) {
        }
        const long n = counted();
        ::_exit(::write(out[1], &n, sizeof n) == static_cast<ssize_t>(sizeof n) ? 0 : 1);
    }
    ::close(out[1]);
    long n = 0;
    if (::read(out[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) n = 0;
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return n;
}

// The count of writes the trial's write makes.
inline long writes_of(const Trial& t, const Reference& r) {
    return counted_in_child(
        t, r, [] { writefault::arm(folder(), 0, writefault::Mode::Count); },
        [] {
            const long n = writefault::writes();
            writefault::disarm();
            return n;
        });
}

// The count of steps the voucher writer names in the trial's write.
inline long& steps_counted() {
    static long n = 0;
    return n;
}
inline void count_step(const char*) { ++steps_counted(); }
inline long steps_of(const Trial& t, const Reference& r) {
    return counted_in_child(
        t, r,
        [] {
            steps_counted() = 0;
            tables::accounts::watch_steps(count_step);
        },
        [] { return steps_counted(); });
}

// Makes the books before the trial in the default folder (a company built
// once into `company_dir` and copied), keeps them in `before_dir`, and runs
// the trial once uncut for the books after it. "" or what went wrong.
inline std::string reference(const Trial& t, const std::string& company_dir, Reference& r) {
    copy_folder(company_dir, folder());
    if (std::string why = prepare(t); !why.empty()) return why;
    copy_folder(folder(), r.before_dir);
    r.before = books();
    if (!run(t)) return "the trial's write was refused uncut";
    r.after = books();
    if (r.after == r.before) return "the trial's write changed nothing";
    if (std::string f = faults(); !f.empty()) return "the books after an uncut run:\n" + f;
    return "";
}

// The checks after a cut that left the books in the default folder: the
// company opened, checked, and completed. "" when the books held.
inline std::string after_cut(const Trial& t, const Reference& r, Cut how, long n, const Outcome& o) {
    const std::string at = t.name() + ", " + cut_name(how) + " " + std::to_string(n) +
                           (o.step.empty() ? "" : " (" + o.step + ")") + ": ";
    if (o.said_done && how != Cut::Step && books() != r.after) return at + "said written, books differ";
    if (!open_company()) return at + "the company did not open";
    if (std::string f = faults(); !f.empty()) return at + "\n" + f;
    const std::string now = books();
    if (now == r.after) {
        if (std::string f = told_fault(o, true); !f.empty()) return at + f;
        return "";
    }
    if (now != r.before) return at + "the books are neither as before nor as after:\n" + now;
    if (std::string f = told_fault(o, false); !f.empty()) return at + f;
    // Left as before: the write done again (as the clerk would) completes it.
    if (!run(t)) return at + "the write done again was refused";
    if (books() != r.after) return at + "the write done again leaves other books";
    if (std::string f = faults(); !f.empty()) return at + "after the write done again\n" + f;
    return "";
}

// One cut: the books put back as before the trial, the write cut short
// at n, the company opened, checked, and completed. "" when the books held;
// `reached` FALSE when n lies past the write's last step or write.
inline std::string trial(const Trial& t, const Reference& r, Cut how, long n, bool& reached) {
    copy_folder(r.before_dir, folder());
    const Outcome o = cut_short(t, how, n);
    reached = o.reached;
    if (!o.reached) return "";
    return after_cut(t, r, how, n, o);
}

// One kill at a step or write that left the books in `books_dir` (the
// folder as the write had written it when stopped there): the books put
// back from there, then the checks of after_cut().
inline std::string trial_from(const Trial& t, const Reference& r, Cut how, const std::string& books_dir,
                              const std::string& step, long n) {
    copy_folder(books_dir, folder());
    Outcome o;
    o.reached = true;
    o.step = step;
    return after_cut(t, r, how, n, o);
}

}  // namespace vouchertrials
