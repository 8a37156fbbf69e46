#include "accounts/expenses/generator.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/numbertools.h"
#include "accounts/vouchers/numberturn.h"
#include "core/context.h"
#include "core/globaltable.h"
#include "core/globaltable.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/seqno.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts::expenses {

namespace generator_cpp {

rt::Ref<DBFSERVER> open_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

class Closing {
public:
    explicit Closing(rt::Ref<DBFSERVER> t) : t_(std::move(t)) {}
    ~Closing() {
        if (t_ && t_->used()) t_->CLOSE();
    }
    DBFSERVER* operator->() const { return t_.get(); }
    DBFSERVER& operator*() const { return *t_; }
    bool usable() const { return t_ && t_->used(); }
    Value value() const { return Value(t_.get()); }

private:
    rt::Ref<DBFSERVER> t_;
};

std::string company_folder() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder;
}

constexpr const char* kJournalHead = "DLYGEN";
constexpr const char* kJournalTail = ".JNL";

std::string six(long n) { return rt::padl(std::to_string(n), 6, '0'); }

std::string serial_of(int n) { return std::string{static_cast<char>(128), static_cast<char>(128 + n)}; }

// One voucher a run has begun, as its journal notes it.
struct Noted {
    std::string series, number, day, ref;
};

// Takes out the vouchers a journal notes: each whose header row is still
// the run's (its reference and date), with its lines, narrations and
// balances. TRUE when every one is gone.
bool undo_noted(const std::vector<Noted>& noted) {
    if (noted.empty()) return true;
    // A write that failed on the way (its error answered and passed over,
    // a full disk) leaves the undoing to be done again.
    const unsigned long errors = rt::errors_handled();
    // The run's own message tells what became of it: the ledger writer's
    // words on the vouchers taken back (or finished first) are not shown.
    LedgerSession session;
    session.leave_refusals_to_caller();
    finish_cut_short(session);
    Closing h(open_table(::names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR()));
    if (!h.usable()) return false;
    bool all = true;
    for (const Noted& n : noted) {
        if (!h->seek(Value(n.series + n.number), false)) continue;
        const Value d = h->get(names::VHEADER::Fld::VHDATE());
        if (field_text(*h, names::VHEADER::Fld::VHREFVNO()) != n.ref ||
            rt::dtos(d.is_date() ? d.date_value() : 0) != n.day)
            continue;
        if (!session.remove(n.series, n.number) || !h->RECLOCK(Value())) {
            all = false;
            continue;
        }
        h->delete_record();
        h->COMMITANDUNLOCK();
    }
    // A run killed between appending a header row and filling it left the
    // row blank; no voucher has a blank series and number, and in number
    // order such rows come first.
    for (h->go_top(); !h->eof(); h->skip(1)) {
        if (!rt::alltrim(field_text(*h, names::VHEADER::Fld::VHVTSERIES())).empty() ||
            !rt::alltrim(field_text(*h, names::VHEADER::Fld::VHNO())).empty())
            break;
        if (!h->RECLOCK(Value())) {
            all = false;
            continue;
        }
        h->delete_record();
        h->COMMITANDUNLOCK();
    }
    return all && rt::errors_handled() == errors;
}

// The path still names the file of the handle (the file was not removed
// or replaced since it was opened).
bool still_named(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::stat(path.c_str(), &named) == 0 &&
           named.st_ino == held.st_ino && named.st_dev == held.st_dev;
}

std::vector<Noted> read_journal(const std::string& path) {
    std::vector<Noted> out;
    std::ifstream f(path, std::ios::binary);
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream in(line);
        Noted n;
        if (std::getline(in, n.series, '\t') && std::getline(in, n.number, '\t') && std::getline(in, n.day, '\t') &&
            std::getline(in, n.ref))
            out.push_back(std::move(n));
    }
    return out;
}

// The journal of this process's run: one line per voucher, written to disk
// before the voucher; removed when the run is whole.
class RunJournal {
public:
    RunJournal() {
        path_ = company_folder() + kJournalHead + std::to_string(::getpid()) + kJournalTail;
        // Made under a name the recovery passes over, and named only once it
        // is locked: a station recovering meanwhile never takes it for the
        // journal of a run that died (and removes it under the live run).
        // A station clearing the makings of dead runs may take the file
        // between its making and its lock: it is made again.
        const std::string making = path_ + ".NEW";
        fd_ = os::make_held_file(making, 0664);
        if (fd_ >= 0) rt::stop_point("run journal made");
        if (fd_ >= 0 && ::rename(making.c_str(), path_.c_str()) != 0) {
            ::unlink(making.c_str());
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RunJournal() {
        if (fd_ < 0) return;
        // A run whose vouchers could not all be taken out leaves its
        // journal for the next run to finish the undoing.
        if (noted_.empty() || !failed_) {
            rt::stop_point("run journal removed");
            ::unlink(path_.c_str());
        }
        ::close(fd_);
    }
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;
    bool ok() const { return fd_ >= 0; }
    bool note(const Noted& n) {
        const std::string line = n.series + "\t" + n.number + "\t" + n.day + "\t" + n.ref + "\n";
        if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
        noted_.push_back(n);
        return ::fdatasync(fd_) == 0;
    }
    // The last voucher noted was never begun (its number was taken before
    // it was written): it goes from the journal, so that an undo never takes
    // out the voucher another writer made under that number.
    bool forget_last() {
        if (noted_.empty()) return true;
        const Noted& n = noted_.back();
        const off_t line = static_cast<off_t>(n.series.size() + n.number.size() + n.day.size() + n.ref.size() + 4);
        const off_t end = ::lseek(fd_, 0, SEEK_END);
        if (end < line || ::ftruncate(fd_, end - line) != 0 || ::lseek(fd_, 0, SEEK_END) < 0) return false;
        noted_.pop_back();
        return ::fdatasync(fd_) == 0;
    }
    // The run failed: what it wrote goes.
    void undo() {
        failed_ = true;
        if (undo_noted(noted_)) noted_.clear();
    }

private:
    std::string path_;
    int fd_ = -1;
    std::vector<Noted> noted_;
    bool failed_ = false;
};

bool refuse(std::string* error, const std::string& text) {
    if (error) *error = text;
    core::ui().error_box(GOMAINWINDOW, text);
    return false;
}

}  // namespace generator_cpp

using namespace generator_cpp;

bool is_holiday(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    return (d.day == 26 && d.month == 1) || (d.day == 15 && d.month == 8) || (d.day == 2 && d.month == 10);
}

bool is_working_day(int32_t day) { return day != 0 && rt::day_of_week(day) != 1 && !is_holiday(day); }

std::vector<int32_t> daily_dates(int32_t from, int32_t upto) {
    std::vector<int32_t> out;
    if (from == 0 || upto == 0) return out;
    for (int32_t d = from; d <= upto; ++d)
        if (is_working_day(d)) out.push_back(d);
    return out;
}

std::vector<Month> financial_months(int32_t start_fy) {
    std::vector<Month> out;
    const rt::Ymd s = rt::day_to_ymd(start_fy);
    if (s.month == 0) return out;
    for (int i = 0; i < 12; ++i) {
        Month m;
        m.month = (s.month - 1 + i) % 12 + 1;
        m.year = m.month >= s.month ? s.year : s.year + 1;
        m.first = rt::ymd_to_day(m.year, m.month, 1);
        m.last = m.first + 32 - rt::day_to_ymd(m.first + 32).day;
        m.text = rt::upper(std::string(rt::month_name(m.month)).substr(0, 3)) + " " + std::to_string(m.year);
        out.push_back(std::move(m));
    }
    return out;
}

int32_t monthly_date(const Month& m, int day) {
    const int last = rt::days_in_month(m.year, m.month);
    int32_t d = rt::ymd_to_day(m.year, m.month, std::clamp(day, 1, last));
    if (rt::day_of_week(d) == 1) --d;
    if (is_holiday(d)) {
        --d;
        if (rt::day_of_week(d) == 1) --d;
    }
    return d;
}

std::vector<int32_t> monthly_dates(const std::vector<Month>& months, int day) {
    std::vector<int32_t> out;
    for (const Month& m : months)
        if (m.selected) out.push_back(monthly_date(m, day));
    return out;
}

bool read_template(long number, Template& out) {
    Closing h(open_table(::names::tables_accounts::cls::DLYEXHDR(), names::DLYEXHDR::Tag::DLY_NO()));
    if (!h.usable() || number <= 0 || !h->seek(Value(six(number)), false)) return false;
    out = Template{};
    out.number = number;
    out.account = field_text(*h, names::DLYEXHDR::Fld::DLYACISNO());
    out.total = tables::num(h->get(names::DLYEXHDR::Fld::DLYTOTAMT()));
    out.credit = rt::alltrim(field_text(*h, names::DLYEXHDR::Fld::DLYCRDR())) == "C";
    out.remark = rt::rtrim(field_text(*h, names::DLYEXHDR::Fld::DLYREMARK()));
    Closing d(open_table(::names::tables_accounts::cls::DLYEXDTL(), names::DLYEXDTL::Tag::DEX_NO()));
    if (!d.usable()) return true;
    for (d->seek(Value(six(number)), false);
         !d->eof() && tables::num(d->get(names::DLYEXDTL::Fld::EXENTRYNO())) == number; d->skip(1))
        out.lines.push_back({field_text(*d, names::DLYEXDTL::Fld::EXACISNO()),
                             tables::num(d->get(names::DLYEXDTL::Fld::EXAMOUNT())),
                             rt::rtrim(field_text(*d, names::DLYEXDTL::Fld::EXREMARK()))});
    return true;
}

long next_template_number() {
    Closing h(open_table(::names::tables_accounts::cls::DLYEXHDR(), names::DLYEXHDR::Tag::DLY_NO()));
    if (!h.usable()) return 1;
    Value rule(rt::make_block([](rt::Args a) -> Value {
        core::TableOf<DLYEXHDR>* t = dynamic_cast<DBFSERVER*>(a[0].is_object() ? a[0].object_value() : nullptr);
        return Value(t ? tables::num(t->get(names::DLYEXHDR::Fld::DLYENTRYNO())) + 1 : 1.0);
    }));
    const Value n = GENSEQNO(h.value(), rule, ::names::DLYEXHDR::Tag::DLY_NO());
    return n.is_number() ? static_cast<long>(n.number_value()) : 1;
}

double template_lines_total(long number) {
    Closing d(open_table(::names::tables_accounts::cls::DLYEXDTL(), names::DLYEXDTL::Tag::DEX_NO()));
    double sum = 0;
    if (!d.usable() || number <= 0) return 0;
    for (d->seek(Value(six(number)), false);
         !d->eof() && tables::num(d->get(names::DLYEXDTL::Fld::EXENTRYNO())) == number; d->skip(1))
        sum += tables::num(d->get(names::DLYEXDTL::Fld::EXAMOUNT()));
    return round2(sum);
}

bool template_number_used(long number) {
    Closing h(open_table(::names::tables_accounts::cls::DLYEXHDR(), names::DLYEXHDR::Tag::DLY_NO()));
    return h.usable() && number > 0 && h->seek(Value(six(number)), false);
}

std::vector<TemplateLine> split_amount(const Template& t, double amount) {
    std::vector<TemplateLine> out = t.lines;
    double given = 0;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        // The share as the template list has always worked it out: in
        // floating point, in this order, cut to whole rupees.
        const double share = std::fabs(t.total) < tables::accounts::epsilon()
                                 ? 0
                                 : std::trunc(amount * ((t.lines[i].amount / t.total) * 100) / 100);
        out[i].amount = share;
        given += share;
    }
    if (!out.empty()) out.back().amount = round2(amount - given);
    return out;
}

std::string voucher_ref(long number) { return "ACV-" + six(number); }

namespace generator_cpp {

// The run's vouchers written, each noted in the journal first, through one
// ledger session held only as long as this: the number written, or -1 with
// `failure` set (what is written stays for the caller to take back, once
// the session has let go of its rows).
int write_vouchers(RunJournal& journal, long template_no, const std::string& series, const Template& t,
                   const std::vector<TemplateLine>& lines, double total, const std::vector<int32_t>& dates,
                   std::string& failure, std::vector<std::string>& numbers) {
    RunScope scope;
    auto fail = [&](const std::string& text) {
        failure = text;
        return -1;
    };
    if (!scope.session().usable() || !scope.session().headers())
        return fail("The voucher tables cannot be opened: no voucher was made.");
    // A voucher the ledger writer refuses is told of as the run's failure:
    // the run is taken back whole, so the writer's own words (a voucher
    // completed at the next opening) would not hold.
    scope.session().leave_refusals_to_caller();
    const double s = t.credit ? 1 : -1;
    const std::string ref = voucher_ref(template_no);
    vouchers::NumberTurn turn;
    int written = 0;
    for (int32_t day : dates) {
        const std::string shown = rt::dtoc(day, "DD/MM/YYYY");
        core::ui().status_text("Generating Voucher of Date :" + shown + " Please Wait.. ");
        PostVoucher v;
        v.series = series;
        v.date = Value::date(day);
        v.narration = t.remark;
        v.serials_given = true;
        v.lines.push_back({serial_of(0), t.account, round2(total * s), "", "", Value::empty_date(), true});
        for (size_t n = 0; n < lines.size(); ++n) {
            const double a = round2(-lines[n].amount * s);
            if (std::fabs(a) < tables::accounts::epsilon()) continue;
            const std::string own = rt::upper(rt::alltrim(lines[n].remark)) == rt::upper(rt::alltrim(t.remark))
                                        ? std::string()
                                        : lines[n].remark;
            v.lines.push_back(
                {serial_of(static_cast<int>(n) + 1), lines[n].account, a, own, "", Value::empty_date(), true});
        }
        // The header goes in the journal of the lines, as a new voucher: a
        // number another writer took meanwhile is refused, and another one
        // claimed.
        v.with_header = true;
        v.fresh = true;
        v.header.ref_no = ref;
        v.header.ref_date = Value::empty_date();
        v.header.amount = round2(total);
        v.header.master = std::string(7, ' ');
        bool posted = false;
        for (int claims = 0; claims < 100 && !posted; ++claims) {
            v.number = turn.claim(series);
            if (v.number.empty())
                return fail("The global number table is held by another station: no voucher was made.");
            if (!journal.note({series, v.number, rt::dtos(day), ref}))
                return fail("The run's journal cannot be written: no voucher was made.");
            posted = scope.session().post(v);
            if (posted) break;
            if (!scope.session().refused_as_taken())
                return fail("The voucher of " + shown + " could not be written (" +
                            scope.session().refusal_cause() + "): no voucher was made.");
            if (!journal.forget_last()) return fail("The run's journal cannot be written: no voucher was made.");
        }
        turn.release();
        if (!posted)
            return fail("No number of series " + rt::alltrim(series) + " was free for the voucher of " + shown +
                        ": no voucher was made.");
        numbers.push_back(v.number);
        ++written;
    }
    return written;
}

}  // namespace generator_cpp

int generate(long template_no, const std::string& series_in, const std::vector<int32_t>& dates, double amount,
             std::string* error, std::vector<std::string>* numbers) {
    const std::string series = rt::padr(series_in, 3).substr(0, 3);
    if (rt::alltrim(series).empty()) return refuse(error, "Empty Voucher Type"), -1;
    undo_cut_short_runs();
    Template t;
    if (!read_template(template_no, t)) return 0;
    const std::vector<TemplateLine> lines = amount > 0 ? split_amount(t, amount) : t.lines;
    const double total = amount > 0 ? amount : t.total;
    if (lines.size() > 126) return refuse(error, "A template of more than 126 lines cannot make a voucher."), -1;
    double sum = 0;
    for (const TemplateLine& l : lines) sum += l.amount;
    if (std::fabs(round2(sum - total)) >= tables::accounts::epsilon()) {
        char said[96];
        std::snprintf(said, sizeof said, "add up to %.2f, not to its amount %.2f", sum, total);
        return refuse(error,
                      "The lines of template " + std::to_string(template_no) + " " + said + ": no voucher was made."),
               -1;
    }
    if (dates.empty()) return 0;

    RunJournal journal;
    if (!journal.ok())
        return refuse(error, "The company folder cannot take the run's journal: no voucher was made."), -1;
    std::string failure;
    std::vector<std::string> made;
    int written = -1;
    // An error that breaks the run off (a full disk answered so) takes the
    // run back as a refusal does, and says so.
    try {
        written =
            generator_cpp::write_vouchers(journal, template_no, series, t, lines, total, dates, failure, made);
    } catch (const rt::Error& e) {
        journal.undo();
        core::ui().status_text("");
        throw rt::Error::make(e.gencode, "", "The vouchers of template " + std::to_string(template_no) +
                                                 " could not be written (" + e.text() + "): no voucher was made.");
    }
    core::ui().status_text("");
    if (written < 0) {
        journal.undo();
        return refuse(error, failure), -1;
    }
    if (numbers) *numbers = made;
    return written;
}

int undo_cut_short_runs() {
    const std::string folder = company_folder();
    std::vector<std::string> names, makings;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n.rfind(kJournalHead, 0) != 0 || n.size() <= 10) continue;
            if (n.ends_with(kJournalTail)) names.push_back(n);
            // A journal whose run died making it (killed between making
            // the file and naming it) noted nothing, and goes.
            if (n.ends_with(std::string(kJournalTail) + ".NEW")) makings.push_back(n);
        }
        ::closedir(d);
    }
    for (const std::string& n : makings) os::remove_unheld_file(folder + n);
    int undone = 0;
    for (const std::string& n : names) {
        const std::string path = folder + n;
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        // A run still alive holds its journal's lock. A run that ended
        // whole took the journal's name away before it let the lock go: a
        // file opened under the name and locked only after that is the
        // journal of vouchers that stand, and is passed over (the name, read
        // below, may by then be the journal of the same process's next run).
        rt::stop_point("run journal opened");
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(fd, path)) {
            const std::vector<Noted> noted = read_journal(path);
            if (undo_noted(noted)) {
                undone += static_cast<int>(noted.size());
                ::unlink(path.c_str());
            }
        }
        ::close(fd);
    }
    return undone;
}

}  // namespace accounts::expenses
