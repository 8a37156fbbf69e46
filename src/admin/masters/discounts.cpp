/*
 * Turns a choice of codes, threshold and change into new discount rates, handing plain vectors
 * from step to step. Listing and planning walk the table in one order with the same two tests, so
 * they must be given the same choices. The plan looks rates up in the list and fixes each entry's
 * new values; the write takes those values alone. Because the table may change in between, an
 * update compares each entry with its plan first.
 */
#include "admin/masters/discounts.h"

#include <cmath>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/discmas.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace masters {

namespace discounts_cpp {

// Rates and amounts in cents: the fields hold two decimals.
long long dc_cents(double v) { return std::llround(v * 100); }
bool dc_same(double a, double b) { return dc_cents(a) == dc_cents(b); }

double dc_number(DBFSERVER& t, rt::Symbol f) { return t.get(f).number_value(); }

// Any letter but 'G' and 'P' means the category. discount_target pairs the same letters with the
// codes, and the two must agree, as dc_passes_target compares their results.
rt::Symbol dc_target_field(char dimension) {
    return dimension == 'G'   ? names::DISCMAS::Fld::MDGPCODE()
           : dimension == 'P' ? names::DISCMAS::Fld::MDCUCODE()
                              : names::DISCMAS::Fld::MDCATCODE();
}

// Update takes the entries that carry the chosen code. Create takes those whose field is blank, so
// copies given a code are not copied again by a later run.
bool dc_passes_target(DBFSERVER& t, const DiscountChoices& c) {
    const std::string field = tables::trimmed(t, dc_target_field(c.dimension));
    return c.operation == 'U' ? field == discount_target(c) : field.empty();
}

bool dc_passes_filter(DBFSERVER& t, const DiscountChoices& c) {
    auto fits = [&](const std::string& wanted, rt::Symbol f) {
        return wanted.empty() || tables::trimmed(t, f) == wanted;
    };
    return fits(rt::alltrim(c.filter_customer), names::DISCMAS::Fld::MDCUCODE()) &&
           fits(rt::alltrim(c.filter_group), names::DISCMAS::Fld::MDGPCODE()) &&
           fits(rt::alltrim(c.filter_category), names::DISCMAS::Fld::MDCATCODE());
}

// The pointer leads into `rates` and holds only until that vector grows or goes. The row's kind
// plays no part in the match.
const DiscountRateRow* dc_find_rate(const std::vector<DiscountRateRow>& rates, double rate) {
    for (const DiscountRateRow& r : rates)
        if (dc_same(r.old_rate, rate)) return &r;
    return nullptr;
}

// A sum below zero becomes 0: 5.00 changed by -6 gives 0, not -1.
double dc_changed(double rate, double by) { return rate + by < 0 ? 0 : rate + by; }

}  // namespace discounts_cpp

using namespace discounts_cpp;

std::string discount_target(const DiscountChoices& c) {
    return rt::alltrim(c.dimension == 'G' ? c.group : c.dimension == 'P' ? c.customer : c.category);
}

const char* discount_dimension_name(char dimension) {
    return dimension == 'G' ? "Group" : dimension == 'P' ? "Party" : "Category";
}

// Cash is tried before credit, and a rate already listed under either kind gets no second row.
// With threshold 2 and change 1.5, an entry of 7 and 2 lists 7 to 8.5 and 2 to 3.5; a following
// entry of 5 and 7 adds only 5 to 6.5.
std::vector<DiscountRateRow> list_discount_rates(core::TableOf<DISCMAS>& t, const DiscountChoices& c) {
    std::vector<DiscountRateRow> rates;
    t.lib_setorder(names::DISCMAS::Tag::MD_CD());
    for (t.go_top(); !t.eof(); t.skip(1)) {
        if (!dc_passes_target(t, c) || !dc_passes_filter(t, c)) continue;
        const double cash = dc_number(t, names::DISCMAS::Fld::MDCASH()),
                     credit = dc_number(t, names::DISCMAS::Fld::MDCREDIT());
        // Stays at the entry's own cash rate unless this entry lists it. With 2 already listed, an
        // entry of 2 and 10 changed by 1.5 adds a row for 10 showing cash 2 and credit 11.5.
        double cash_with = cash;
        if (cash >= c.threshold && !dc_find_rate(rates, cash)) {
            cash_with = dc_changed(cash, c.change);
            rates.push_back({'C', cash, c.change, cash_with, credit, cash_with});
        }
        if (credit >= c.threshold && !dc_find_rate(rates, credit)) {
            const double to = dc_changed(credit, c.change);
            rates.push_back({'R', credit, c.change, cash_with, to, to});
        }
    }
    return rates;
}

std::vector<DiscountItem> plan_discounts(core::TableOf<DISCMAS>& t, const DiscountChoices& c,
                                         const std::vector<DiscountRateRow>& rates) {
    std::vector<DiscountItem> items;
    if (rates.empty()) return items;
    t.lib_setorder(names::DISCMAS::Tag::MD_CD());
    for (t.go_top(); !t.eof(); t.skip(1)) {
        if (!dc_passes_target(t, c) || !dc_passes_filter(t, c)) continue;
        const double cash = dc_number(t, names::DISCMAS::Fld::MDCASH()),
                     credit = dc_number(t, names::DISCMAS::Fld::MDCREDIT());
        // Both rates are looked up in the one list: if 8.5 was listed as a cash rate becoming 3.5,
        // a credit rate of 8.5 becomes 3.5 too.
        const DiscountRateRow* to_cash = dc_find_rate(rates, cash);
        const DiscountRateRow* to_credit = dc_find_rate(rates, credit);
        if (!to_cash && !to_credit) continue;
        DiscountItem i;
        i.recno = t.recno();
        i.category = tables::trimmed(t, names::DISCMAS::Fld::MDCATCODE());
        i.customer = tables::trimmed(t, names::DISCMAS::Fld::MDCUCODE());
        i.group = tables::trimmed(t, names::DISCMAS::Fld::MDGPCODE());
        // For Update the codes stay as read, because write_discounts compares them with the entry
        // before rewriting it.
        if (c.operation == 'C') {
            // A code left in a disabled Discount For field still goes in.
            if (!rt::alltrim(c.category).empty()) i.category = rt::alltrim(c.category);
            if (!rt::alltrim(c.customer).empty()) i.customer = rt::alltrim(c.customer);
            if (!rt::alltrim(c.group).empty()) i.group = rt::alltrim(c.group);
        }
        i.product = tables::trimmed(t, names::DISCMAS::Fld::MDPDCODE());
        i.min_amount = dc_number(t, names::DISCMAS::Fld::MDMINAMT());
        i.old_cash = cash;
        i.old_credit = credit;
        // A rate missing from the list, such as one below the threshold, is carried over
        // unchanged.
        i.cash = to_cash ? to_cash->new_rate : cash;
        i.credit = to_credit ? to_credit->new_rate : credit;
        i.scheme = dc_number(t, names::DISCMAS::Fld::MDSCHDISC());
        i.less = dc_number(t, names::DISCMAS::Fld::MDLESS());
        i.commission = dc_number(t, names::DISCMAS::Fld::MDSPCOMRT());
        items.push_back(std::move(i));
    }
    return items;
}

// Stops at the first rate above 99.99, cash before credit: a credit rate of 10 raised by 95 gives
// 10500 cents and is named. write_discounts makes no such test, so this one belongs before it.
std::string discount_rate_misfit(const std::vector<DiscountItem>& items) {
    for (const DiscountItem& i : items) {
        if (dc_cents(i.cash) > 9999) return "Cash Disc.";
        if (dc_cents(i.credit) > 9999) return "Credit Disc.";
    }
    return "";
}

// The try covers the whole body, so a LogRefused thrown in it reaches the handler only after the
// log and then the lock have been destroyed.
DiscountWrite write_discounts(core::TableOf<DISCMAS>& t, char operation, const std::vector<DiscountItem>& items) try {
    DiscountWrite out;
    core::MaintenanceLock lock("Create Discount");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    core::UndoLog log;
    if (!log.ok()) {
        out.error = log.refused("no discount entry was written");
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    tables::send_status("Please wait ... , Data is process ", 4);
    const bool create = operation == 'C';
    const std::string total = std::to_string(items.size());
    auto progress = [&] {
        tables::send_status(
            "Discount entries written: " + std::to_string(out.created + out.updated + out.skipped) + " of " + total, 4);
    };
    for (const DiscountItem& i : items) {
        // Window events run between entries, not between an entry's check and its write.
        tables::let_window_events_run();
        if (create) {
            if (!log.append(t)) {
                out.error = "A discount entry could not be added: no discount entry was written.";
                break;
            }
            log.put_all(t, {{names::DISCMAS::Fld::MDCATCODE(), Value(i.category)},
                            {names::DISCMAS::Fld::MDCUCODE(), Value(i.customer)},
                            {names::DISCMAS::Fld::MDGPCODE(), Value(i.group)},
                            {names::DISCMAS::Fld::MDPDCODE(), Value(i.product)},
                            {names::DISCMAS::Fld::MDLESS(), Value(i.less)},
                            {names::DISCMAS::Fld::MDSPCOMRT(), Value(i.commission)},
                            {names::DISCMAS::Fld::MDMINAMT(), Value(i.min_amount)},
                            {names::DISCMAS::Fld::MDSCHDISC(), Value(i.scheme)},
                            {names::DISCMAS::Fld::MDCASH(), Value(i.cash)},
                            {names::DISCMAS::Fld::MDCREDIT(), Value(i.credit)}});
            // Each entry is committed to the table as it is done; until log.commit() the undo log
            // can still take it back.
            t.COMMITANDUNLOCK();
            ++out.created;
            progress();
            continue;
        }
        t.go_to(i.recno);
        // The lock comes before the comparison, so that what was compared still holds when the
        // rates are written. A refused lock ends and undoes the run, whereas a changed entry is
        // merely skipped.
        if (!t.RECLOCK(Value())) {
            out.error = "A discount entry is in use on another computer: no discount entry was written.";
            break;
        }
        // Passed over when another station has dc_changed it since the list.
        if (t.eof() || (t.area() && t.area()->deleted()) ||
            tables::trimmed(t, names::DISCMAS::Fld::MDCUCODE()) != i.customer ||
            tables::trimmed(t, names::DISCMAS::Fld::MDCATCODE()) != i.category ||
            tables::trimmed(t, names::DISCMAS::Fld::MDGPCODE()) != i.group ||
            tables::trimmed(t, names::DISCMAS::Fld::MDPDCODE()) != i.product ||
            !dc_same(dc_number(t, names::DISCMAS::Fld::MDMINAMT()), i.min_amount) ||
            !dc_same(dc_number(t, names::DISCMAS::Fld::MDCASH()), i.old_cash) ||
            !dc_same(dc_number(t, names::DISCMAS::Fld::MDCREDIT()), i.old_credit)) {
            t.unlock();
            ++out.skipped;
            progress();
            continue;
        }
        // Only the two rates are written; less, scheme and commission, which the check leaves out,
        // keep what the entry now holds.
        log.put_all(
            t, {{names::DISCMAS::Fld::MDCASH(), Value(i.cash)}, {names::DISCMAS::Fld::MDCREDIT(), Value(i.credit)}});
        t.COMMITANDUNLOCK();
        ++out.updated;
        progress();
    }
    tables::send_status("", 4);
    // Both breaks in the loop arrive here. Entries already committed are taken back, and the
    // counts return to 0 to agree.
    if (!out.error.empty()) {
        log.roll_back();
        out.created = out.updated = out.skipped = 0;
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    // Also reached with no items or with all of them skipped, so `written` tells that the run was
    // completed, not that an entry changed.
    log.commit();
    out.written = true;
    return out;
} catch (const core::LogRefused&) {
    DiscountWrite out;
    out.error = core::refusal_text("no discount entry was written");
    tables::send_status("", 4);
    util::ui().error_box(GOMAINWINDOW, out.error);
    return out;
}

}  // namespace masters
