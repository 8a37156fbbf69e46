// The outstanding bills of one account: PRINTOSDTL (text rows or totals)
// and PRINTOSDTLWIN (value rows or a call-back per bill), over one walk of
// the account's ledger lines (bills.h).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tableof.h"
#include "formats/functions/bills.h"
#include "formats/print/callables.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgertexts.h"
#include "tables/accounts/links.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;

namespace outstanding_cpp {

using tables::accounts::field_text;

// A table argument: an open server, or the runtime's argument error.
DBFSERVER& table_arg(const char* fn, rt::Args a, size_t i, const char* what) {
    auto* t = a[i].is_object() ? dynamic_cast<DBFSERVER*>(a[i].object_value()) : nullptr;
    if (!t || !t->used()) throw rt::Error::arg(fn, a, std::string("Argument error: open ") + what + " table expected");
    return *t;
}

// The date argument; the working date when it is left out.
int32_t date_arg(const char* fn, rt::Args a, size_t i) {
    if (a[i].is_nil()) return util::current_date();
    if (!a[i].is_date()) throw rt::Error::arg(fn, a, "Argument error: date expected");
    return a[i].date_value();
}

double number_or_zero(const Value& v, const char* fn) { return v.is_nil() ? 0.0 : v.as_number(fn); }

Value amount(double v) { return Value::number(v, 2); }

// One ledger line of the second walk, as the tests and the due amount see it.
struct Line {
    double open = 0;  // amount + link + linked
    double bill = 0;  // amount + link
    double due = 0;   // what of it counts
};

// The walk over one account's lines (see bills.h). A line that passes the
// series, zero and side tests is handed to `taken`, which reduces the
// balance itself when the line counts.
class Walk {
public:
    Walk(const char* fn, core::TableOf<GRLEDGER>& ledger, core::TableOf<ACCOUNT>& account, core::TableOf<LINK>* links,
         int32_t date, std::string filter, bool balance_only)
        : fn_(fn),
          ledger_(ledger),
          links_(links),
          date_(date),
          filter_(std::move(filter)),
          balance_only_(balance_only),
          code_(rt::padr(field_text(account, names::ACCOUNT::Fld::ACISNO()), 7)),
          balance_(tables::num(account.get(names::ACCOUNT::Fld::ACCURBAL()))) {}

    // For the Windows twin: called for every line of the second walk before
    // its linked amount is worked out (the post-dated cheques, the
    // narration's discount); answers what to add to the stored linked
    // amount when no line lies after the date.
    std::function<double()> examine;
    // Pending window events after each link row too.
    bool events_per_link = true;

    double& balance() { return balance_; }

    void run(const std::function<void(Line&)>& taken) {
        tables::accounts::Quiet quiet(ledger_);
        tables::accounts::KeepOrder keep(ledger_, true);
        std::unique_ptr<tables::accounts::Quiet> quiet_links;
        std::unique_ptr<tables::accounts::KeepOrder> keep_links;
        ledger_.lib_setorder(names::GRLEDGER::Tag::GL_AC());

        // The account's latest line: the key just past the account's, one
        // step back.
        std::string past = code_;
        if (static_cast<unsigned char>(past[6]) < 255)
            past[6] = static_cast<char>(static_cast<unsigned char>(past[6]) + 1);
        else
            past += '\xFF';
        ledger_.seek(Value(past), true);
        ledger_.skip(-1);

        // The walks evaluate no text of their own: they look at a stored
        // text's run's time themselves, so that a long account meets it.
        rt::StoredLoop loop;
        // Lines after the date come off the balance.
        while (on_account() && rt::date_or_zero(ledger_.get(names::GRLEDGER::Fld::GLDATE())) > date_) {
            loop.step();
            balance_ -= tables::num(ledger_.get(names::GRLEDGER::Fld::GLAMOUNT()));
            later_ = true;
            tables::let_window_events_run();
            ledger_.skip(-1);
        }
        const bool debit_balance = balance_ < 0;
        const double eps = tables::accounts::epsilon();

        while (on_account() && (!balance_only_ || std::fabs(balance_) >= eps)) {
            loop.step();
            const double extra = examine ? examine() : 0.0;
            double linked;
            if (later_) {
                if (!links_) throw rt::Error::arg(fn_, {}, "Argument error: open link table expected");
                if (!keep_links) {
                    quiet_links = std::make_unique<tables::accounts::Quiet>(*links_);
                    keep_links = std::make_unique<tables::accounts::KeepOrder>(*links_, true);
                    links_->lib_setorder(names::LINK::Tag::LINKD_SR());
                }
                linked = linked_as_of_date();
            } else {
                linked = tables::num(ledger_.get(names::GRLEDGER::Fld::GLLINKED())) + extra;
            }
            Line line;
            line.bill = tables::num(ledger_.get(names::GRLEDGER::Fld::GLAMOUNT())) +
                        tables::num(ledger_.get(names::GRLEDGER::Fld::GLLINK()));
            line.open = line.bill + linked;
            const bool debit_line = line.open < 0;
            const std::string series = field_text(ledger_, names::GRLEDGER::Fld::GLVTSERIES());
            bool counts = (filter_.empty() || filter_.find(series) != std::string::npos) && std::fabs(line.open) >= eps;
            if (counts && balance_only_) counts = std::fabs(balance_) >= eps && debit_line == debit_balance;
            if (counts) {
                line.due = line.open;
                if (balance_only_)
                    line.due = std::copysign(std::min(std::fabs(line.open), std::fabs(balance_)), line.open);
                taken(line);
            }
            tables::let_window_events_run();
            ledger_.skip(-1);
        }
    }

private:
    bool on_account() {
        return !ledger_.bof() && !ledger_.eof() && field_text(ledger_, names::GRLEDGER::Fld::GLACISNO()) == code_;
    }

    // The links that settle the current line with a ledger line dated on or
    // before the date.
    double linked_as_of_date() {
        const long here = ledger_.recno();
        const std::string key = field_text(ledger_, names::GRLEDGER::Fld::GLVTSERIES()) +
                                field_text(ledger_, names::GRLEDGER::Fld::GLVHNO()) +
                                field_text(ledger_, names::GRLEDGER::Fld::GLISNO());
        ledger_.lib_setorder(names::GRLEDGER::Tag::GL_SR());
        double linked = 0;
        links_->seek(Value(key), false);
        while (!links_->eof() && field_text(*links_, names::LINK::Fld::LINKEDGLSR()) +
                                         field_text(*links_, names::LINK::Fld::LINKEDGLVN()) +
                                         field_text(*links_, names::LINK::Fld::LINKEDGLIS()) ==
                                     key) {
            const std::string settling = field_text(*links_, names::LINK::Fld::LINKGLSR()) +
                                         field_text(*links_, names::LINK::Fld::LINKGLVN()) +
                                         field_text(*links_, names::LINK::Fld::LINKGLIS());
            if (ledger_.seek(Value(settling), false)) {
                const int32_t d = rt::date_or_zero(ledger_.get(names::GRLEDGER::Fld::GLDATE()));
                if (d != 0 && d <= date_) linked -= tables::num(links_->get(names::LINK::Fld::LINKAMOUNT()));
            }
            links_->skip(1);
            if (events_per_link) tables::let_window_events_run();
        }
        ledger_.lib_setorder(names::GRLEDGER::Tag::GL_AC());
        ledger_.go_to(here);
        return linked;
    }

    const char* fn_;
    core::TableOf<GRLEDGER>& ledger_;
    core::TableOf<LINK>* links_;
    int32_t date_;
    std::string filter_;
    bool balance_only_;
    std::string code_;
    double balance_;
    bool later_ = false;
};

DBFSERVER* links_arg(const char* fn, rt::Args a) {
    if (a[2].is_nil()) return nullptr;
    return &table_arg(fn, a, 2, "link");
}

// The buckets of an ageing: the bucket of an age is the first day count it
// reaches (1-based), 0 for none. The counts are read once, and each age's
// bucket found by a binary search of the least count so far (the first count
// an age reaches is the first least count it reaches): each line walked the
// counts from the first, so many lines against a long list of counts took
// minutes in one call. A count that is no number is refused when an age's
// search comes to it, as a walk from the first came to it.
class Buckets {
public:
    Buckets(const rt::Array& counts, bool nested, const char* fn) : counts_(counts), nested_(nested), fn_(fn) {
        rt::stored_reserve(counts.size() * sizeof(double));
        least_.reserve(counts.size());
        rt::StoredLoop loop;
        double least = std::numeric_limits<double>::infinity();
        for (size_t i = 1; i <= counts.size(); ++i) {
            loop.step();
            double days;
            try {
                days = count(i);
            } catch (const rt::Error& e) {
                if (e.gencode == rt::EG_MEM || e.gencode == rt::EG_LIMIT) throw;
                refused_at_ = i;
                break;
            }
            if (!std::isnan(days)) least = std::min(least, days);
            least_.push_back(least);
        }
    }
    size_t of(int64_t age) const {
        const double a = static_cast<double>(age);
        const auto first = std::partition_point(least_.begin(), least_.end(), [a](double l) { return !(a >= l); });
        if (first != least_.end()) return static_cast<size_t>(first - least_.begin()) + 1;
        if (refused_at_ != 0) count(refused_at_);  // raises the count's error
        return 0;
    }

private:
    double count(size_t i) const {
        const Value& c = counts_.get(i);
        if (!nested_) return c.as_number(fn_);
        if (!c.is_array()) throw rt::Error::arg(fn_, {c}, "Argument error: array of buckets expected");
        return c.array_value().get(1).as_number(fn_);
    }

    rt::Array counts_;
    bool nested_;
    const char* fn_;
    std::vector<double> least_;  // of the first k + 1 counts, at k
    size_t refused_at_ = 0;      // the first count that is no number, or 0
};

void add_to(rt::Array& totals, size_t i, double v) {
    Value& slot = totals.at(i);
    slot = amount(number_or_zero(slot, "PRINTOSDTL") + v);
}

}  // namespace outstanding_cpp

namespace formats {

Value PRINTOSDTL(rt::Args a) {
    using namespace outstanding_cpp;
    const char* fn = "PRINTOSDTL";
    core::TableOf<GRLEDGER>& ledger = table_arg(fn, a, 0, "ledger");
    core::TableOf<ACCOUNT>& account = table_arg(fn, a, 1, "account");
    core::TableOf<LINK>* links = links_arg(fn, a);
    const bool totals_mode = a[3].is_number() && a[3].number_value() == 1;
    const int32_t date = date_arg(fn, a, 7);
    const bool call_back = rt::is_true(a[9]), ageing = rt::is_true(a[11]);
    rt::Array thresholds;
    if (ageing) {
        if (!a[12].is_array()) throw rt::Error::arg(fn, a, "Argument error: array of day counts expected");
        thresholds = a[12].array_value();
    }
    const size_t n = ageing ? thresholds.size() : 0;
    const double min_age = number_or_zero(a[14], fn), min_amount = number_or_zero(a[15], fn);
    rt::Array totals;
    if (a[8].is_array())
        totals = a[8].array_value();
    else if (!a[8].is_nil())
        throw rt::Error::arg(fn, a, "Argument error: array of totals expected");

    std::optional<Buckets> buckets;
    if (ageing) buckets.emplace(thresholds, false, fn);

    rt::Array rows;
    rt::store(a, 5, Value(rows));
    Walk walk(fn, ledger, account, links, date, rt::string_or_empty(a[6]), rt::is_true(a[13]));
    bool any = false;
    walk.run([&](Line& line) {
        const int64_t age = int64_t(date) - rt::date_or_zero(ledger.get(names::GRLEDGER::Fld::GLDATE()));
        if (totals_mode) {
            size_t bucket = 0;
            if (ageing) {
                bucket = buckets->of(age);
                if (bucket == 0) return;
            }
            walk.balance() -= line.due;
            any = true;
            add_to(totals, n + 1, line.due);
            add_to(totals, n + 2, line.bill);
            if (ageing) add_to(totals, bucket, line.due);
            if (call_back) rt::eval(a[10], {Value(rows), amount(std::fabs(line.due)), Value(int32_t(bucket))});
            return;
        }
        walk.balance() -= line.due;
        if (static_cast<double>(age) < min_age || std::fabs(line.due) < min_amount) return;
        any = true;
        add_to(totals, 1, line.due);
        add_to(totals, 2, line.bill);
        std::string ref = rt::alltrim(field_text(ledger, names::GRLEDGER::Fld::GLREFVNO()));
        if (ref.empty())
            ref = field_text(ledger, names::GRLEDGER::Fld::GLVTSERIES()) + "-" +
                  field_text(ledger, names::GRLEDGER::Fld::GLVHNO());
        rows.add(Value(rt::padr(ref, 9) + " " + rt::dtoc(rt::date_or_zero(ledger.get(names::GRLEDGER::Fld::GLDATE()))) +
                       rt::transform(amount(std::fabs(line.bill)), "99999999.99") +
                       rt::transform(amount(std::fabs(line.due)), "9999999.99")));
    });
    rt::store(a, 4, amount(walk.balance()));
    return Value(any);
}

Value PRINTOSDTLWIN(rt::Args a) {
    using namespace outstanding_cpp;
    const char* fn = "PRINTOSDTLWIN";
    core::TableOf<GRLEDGER>& ledger = table_arg(fn, a, 0, "ledger");
    if (!tables::accounts::as_ledger(ledger))
        throw rt::Error::arg(fn, a, "Argument error: object of class GRLEDGER expected");
    core::TableOf<ACCOUNT>& account = table_arg(fn, a, 1, "account");
    core::TableOf<LINK>* links = links_arg(fn, a);
    auto* link_table = dynamic_cast<LINK*>(links);
    const bool call_back_mode = a[3].is_number() && (a[3].number_value() == 1 || a[3].number_value() == 3);
    const int32_t date = date_arg(fn, a, 7);
    const bool call_back = rt::is_true(a[8]), ageing = rt::is_true(a[10]);
    rt::Array buckets;
    if (ageing) {
        if (!a[11].is_array()) throw rt::Error::arg(fn, a, "Argument error: array of buckets expected");
        buckets = a[11].array_value();
    }
    const double min_age = number_or_zero(a[13], fn), min_amount = number_or_zero(a[14], fn);
    const std::string reference = a[15].is_nil()
                                      ? tables::sys_text(names::SYSCONSTCLASS::Msg::REPAGEINGBYDATE(), "GLDATE")
                                      : rt::string_or_empty(a[15]);
    const bool from_bill_date = rt::rtrim(reference) == "GLDATE";

    std::optional<Buckets> bucket_list;
    if (ageing) bucket_list.emplace(buckets, true, fn);

    rt::Array rows;
    rt::store(a, 5, Value(rows));
    Walk walk(fn, ledger, account, links, date, rt::string_or_empty(a[6]), rt::is_true(a[12]));
    walk.events_per_link = false;
    double pdc = 0, discount = 0;
    walk.examine = [&] {
        const Value series = ledger.get(names::GRLEDGER::Fld::GLVTSERIES()),
                    no = ledger.get(names::GRLEDGER::Fld::GLVHNO()), item = ledger.get(names::GRLEDGER::Fld::GLISNO());
        pdc = 0;
        if (link_table)
            pdc = link_table->pdc_amount(rt::string_or_empty(series), rt::string_or_empty(no),
                                         rt::string_or_empty(item), nullptr);
        else if (links)
            pdc = number_or_zero(rt::send(*links, names::GRLEDGER::Msg::GETPDCAMT(), {series, no, item}), fn);
        rt::store(a, 17, amount(pdc));
        discount =
            GETDISCAMT(tables::accounts::voucher_narration(ledger, {series, no, item, Value(true), Value(true)}));
        rt::store(a, 18, amount(discount));
        return pdc;
    };
    bool any = false;
    walk.run([&](Line& line) {
        const Value aged_from =
            from_bill_date ? ledger.get(names::GRLEDGER::Fld::GLDATE()) : tables::accounts::print_due_date(ledger);
        const int64_t age = int64_t(date) - rt::date_or_zero(aged_from);
        if (call_back_mode) {
            size_t bucket = 0;
            if (ageing) {
                bucket = bucket_list->of(age);
                if (bucket == 0) return;
            }
            walk.balance() -= line.due;
            any = true;
            if (call_back)
                rt::eval(a[9], {Value(rows), amount(std::fabs(line.due)), Value(int32_t(bucket)), amount(line.due),
                                amount(std::fabs(pdc)), amount(discount)});
            return;
        }
        walk.balance() -= line.due;
        if (static_cast<double>(age) < min_age || std::fabs(line.due) < min_amount) return;
        any = true;
        rows.add(
            Value(rt::Array{Value(tables::accounts::line_reference(ledger)), ledger.get(names::GRLEDGER::Fld::GLDATE()),
                            amount(std::fabs(line.bill)), amount(std::fabs(line.due)), amount(line.bill),
                            amount(line.due), ledger.get(names::GRLEDGER::Fld::GLREFVNO()),
                            ledger.get(names::GRLEDGER::Fld::GLVTSERIES()), amount(std::fabs(pdc)), amount(discount)}));
    });
    rt::store(a, 4, amount(walk.balance()));
    return Value(any);
}

void register_bill_functions() {
    static const Callable rows[] = {
        {"PRINTOSDTL", &PRINTOSDTL, 16},
        {"PRINTOSDTLWIN", &PRINTOSDTLWIN, 19},
        {"OSAGEINGARRAY", &OSAGEINGARRAY, 11},
    };
    add_callables(rows);
}

}  // namespace formats
