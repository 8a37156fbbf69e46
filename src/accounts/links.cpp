// The bill-by-bill links of ledger lines: their removal, amounts moved
// between the lines of a voucher, and the packed summary GLLINK keeps of
// each line's links.
#include "tables/accounts/links.h"

#include <cmath>
#include <memory>
#include <vector>

#include "accounts/ledgerpost.h"
#include "accounts/linktables.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace {

// The table comes back even when it may not have opened, so callers test used() before the first
// seek. The order given here decides which key those seeks expect.
rt::Ref<DBFSERVER> open_links_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// Gives exactly `width` characters, so that key parts can be joined and cut again by position: "A"
// with width 3 becomes "A" and two blanks, and a longer text is cut. A value that is not a string
// gives blanks only, so a number must go through number_key instead.
std::string key_text(const Value& v, size_t width) {
    return rt::padr(v.is_string() ? rt::string_or_empty(v) : std::string(), static_cast<int64_t>(width))
        .substr(0, width);
}
// A voucher number is matched as six characters filled with zeros on the left: "42" becomes
// "000042". A text is trimmed first, so a number that is already filled comes back unchanged.
std::string number_key(const Value& no) {
    std::string t = no.is_number() ? tables::number_text(no) : rt::alltrim(rt::string_or_empty(no));
    return rt::padl(t, 6, '0');
}

// Closes its table when the scope ends, so the many early returns below need no closing of their
// own. The operators do not check for null; used() has to be asked first.
class Closing {
public:
    explicit Closing(rt::Ref<DBFSERVER> t) : t_(std::move(t)) {}
    ~Closing() {
        if (t_ && t_->used()) t_->CLOSE();
    }
    DBFSERVER& operator*() { return *t_; }
    DBFSERVER* operator->() { return t_.get(); }
    bool used() const { return t_ && t_->used(); }

private:
    rt::Ref<DBFSERVER> t_;
};

// True while the current row is a link made by the line in `key`. The key is 11 characters, 3 of
// series, 6 of number and 2 of line serial, and the end of the table is tested before any field is
// read. The loops use it to stop at the first row of another line.
bool made_by(core::TableOf<LINK>& link, const std::string& key) {
    return !link.eof() && field_text(link, names::LINK::Fld::LINKGLSR()) +
                                  field_text(link, names::LINK::Fld::LINKGLVN()) +
                                  field_text(link, names::LINK::Fld::LINKGLIS()) ==
                              key;
}
// The same test from the other side: the current row is a link that some line made against the
// line in `key`.
bool made_against(core::TableOf<LINK>& link, const std::string& key) {
    return !link.eof() && field_text(link, names::LINK::Fld::LINKEDGLSR()) +
                                  field_text(link, names::LINK::Fld::LINKEDGLVN()) +
                                  field_text(link, names::LINK::Fld::LINKEDGLIS()) ==
                              key;
}

// The row is locked before it is deleted. False means the lock was not obtained and the row is
// still there, which loops that seek the same key again must treat as their end.
bool delete_row(DBFSERVER& t) {
    if (!t.RECLOCK(Value())) return false;
    t.delete_record();
    t.COMMITANDUNLOCK();
    return true;
}

std::string links_text_of(core::TableOf<LINK>& links, const std::string& key) {
    return accounts::link_summary_text(links, key);
}

// A line's summary row set to its links' text through open tables: written
// or added, removed once the line has no links left. Without a link table
// the line has none.
void update_summary_row(core::TableOf<GLLINK>& summary, core::TableOf<LINK>* links, const std::string& key) {
    const std::string text = links ? links_text_of(*links, key) : std::string();
    // Four cases follow from row and text: a row without text is deleted, a row with text is
    // rewritten, a text without a row is appended, and with neither nothing is written.
    if (summary.seek(Value(key), false)) {
        if (text.empty()) {
            delete_row(summary);
        } else if (summary.RECLOCK(Value())) {
            summary.put(names::GLLINK::Fld::GLLINKDATA(), Value(text));
            summary.COMMITANDUNLOCK();
        }
    } else if (!text.empty() && summary.APPEND(Value())) {
        // The key is cut back into its parts by position: characters 0 to 2, 3 to 8 and 9 to 10.
        // This holds only for a key of the full 11 characters, as key_text builds it.
        summary.put(names::GLLINK::Fld::GLVHSR(), Value(key.substr(0, 3)));
        summary.put(names::GLLINK::Fld::GLVHNO(), Value(key.substr(3, 6)));
        summary.put(names::GLLINK::Fld::GLISNO(), Value(key.substr(9, 2)));
        summary.put(names::GLLINK::Fld::GLLINKDATA(), Value(text));
        summary.COMMITANDUNLOCK();
    }
}

// An open table of the class in the order, kept in `held`; null when it
// cannot be opened.
DBFSERVER* held_links_table(Value& held, const rt::Symbol& cls, const core::Order& order) {
    // A table that was closed in the meantime, or that failed to open last time, is not reused:
    // used() is false for it and a new opening is tried. The pointer returned is owned by `held`
    // and is good only as long as `held` keeps that table.
    if (held.is_object()) {
        auto* t = static_cast<DBFSERVER*>(held.as_object().get());
        if (t->used()) return t;
    }
    rt::Ref<DBFSERVER> t = open_links_table(cls, order);
    held = t ? Value(t) : Value();
    return t && t->used() ? t.get() : nullptr;
}

}  // namespace

namespace accounts {

// Walks the line's links in LINK_SR order and adds one entry for each: linked series, number,
// serial, then the amount with two decimals and a backslash. An amount of 150.5 ends its entry as
// "150.50\". When `linked` is given, its result stands in place of the number. A line without
// links gives an empty text, which update_summary_row takes as the sign to remove the row. The
// table's order and position are changed for the caller.
std::string link_summary_text(DBFSERVER& links, const std::string& key, const LinkedNumber& linked) {
    links.lib_setorder(names::LINK::Tag::LINK_SR());
    std::string text;
    for (links.seek(Value(key), false); made_by(links, key); links.skip(1)) {
        const std::string sr = field_text(links, names::LINK::Fld::LINKEDGLSR()),
                          no = field_text(links, names::LINK::Fld::LINKEDGLVN());
        text += sr + (linked ? linked(sr, no) : no) + field_text(links, names::LINK::Fld::LINKEDGLIS()) +
                rt::alltrim(rt::transform(links.get(names::LINK::Fld::LINKAMOUNT()), "9999999999.99")) + "\\";
    }
    return rt::alltrim(text);
}

LinkTables::LinkTables() = default;

// Closes what links() and summary() opened. A table that was never asked for holds no object and
// is passed over.
LinkTables::~LinkTables() {
    for (Value* v : {&links_, &summary_})
        if (v->is_object()) {
            auto* t = static_cast<DBFSERVER*>(v->as_object().get());
            if (t->used()) t->CLOSE();
        }
}

// Opened at the first call and handed out again afterwards, so everyone using the same LinkTables
// shares one row position and one current order.
DBFSERVER* LinkTables::links() {
    return held_links_table(links_, names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
}
DBFSERVER* LinkTables::summary() {
    return held_links_table(summary_, names::tables_accounts::cls::GLLINK(), names::GLLINK::Tag::GL_LKNO());
}

}  // namespace accounts

// Takes amounts[i] off the ledger line serials[i] of one voucher and off the balance of that
// line's account; a negative amount adds. All refusals come before the first change, so false
// means nothing was moved. Serials that find no line are passed over and do not make the result
// false.
bool LINKLEDDEL(const Value& series_given, const Value& number, const Value& serials, const Value& amounts) {
    Closing accounts(open_links_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
    Closing ledger(open_links_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()));
    if (!serials.is_array()) return true;
    // Tables that cannot be opened take nothing off: not done.
    if (!accounts.used() || !ledger.used()) return false;
    auto* l = dynamic_cast<GRLEDGER*>(ledger.operator->());
    auto* a = dynamic_cast<ACCOUNT*>(accounts.operator->());
    const std::string voucher = key_text(series_given, 3) + number_key(number);
    // The lines are read and moved under the voucher's key.
    accounts::VoucherLock key(key_text(series_given, 3), number_key(number));
    if (!key.held()) {
        core::ui().error_box(GOMAINWINDOW, "Voucher " + rt::alltrim(key_text(series_given, 3)) + "-" +
                                               rt::alltrim(number_key(number)) +
                                               " is being written at another station: it was not changed.");
        return false;
    }
    // Lines and balances move inside the balances' turn.
    accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
    if (!turn.held()) {
        core::ui().error_box(GOMAINWINDOW, accounts::balances_recounted("voucher " +
                                                                        rt::alltrim(key_text(series_given, 3)) + "-" +
                                                                        rt::alltrim(number_key(number)) +
                                                                        " was not changed"));
        return false;
    }
    const rt::Array& s = serials.array_value();
    const rt::Array empty;
    const rt::Array& amt = amounts.is_array() ? amounts.array_value() : empty;
    // Every account the lines name is tried under its lock first: one held
    // by another station refuses the whole change with a message.
    for (size_t i = 1; i <= s.size(); ++i) {
        if (!l->seek(Value(voucher + key_text(s.get(i), 2)), false)) continue;
        const Value code = l->get(names::GRLEDGER::Fld::GLACISNO());
        if (!a->UPDATECURBAL(code, Value(0.0), Value(false))) {
            core::ui().error_box(GOMAINWINDOW, "The balance of account " + rt::alltrim(rt::string_or_empty(code)) +
                                                   " could not be updated: voucher " +
                                                   rt::alltrim(key_text(series_given, 3)) + "-" +
                                                   rt::alltrim(number_key(number)) + " was not changed.");
            return false;
        }
    }
    // A line and its account's balance move together or not at all.
    for (size_t i = 1; i <= s.size(); ++i) {
        if (!l->seek(Value(voucher + key_text(s.get(i), 2)), false)) continue;
        const double take = tables::num(amt.get(i));
        if (!l->RECLOCK(Value())) continue;
        // The balance moves first, while the line is locked. With 250 to take, the balance gets
        // -250 and a line of 1000 is left at 750. If the balance refuses, the line is released
        // with its amount untouched.
        if (!a->UPDATECURBAL(l->get(names::GRLEDGER::Fld::GLACISNO()), Value(-take), Value(false))) {
            l->COMMITANDUNLOCK();
            continue;
        }
        const double left = round2(tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT())) - take);
        l->put(names::GRLEDGER::Fld::GLAMOUNT(), Value(left));
        l->COMMITANDUNLOCK();
        // A line whose amount has come down to zero is deleted. The comparison uses a tolerance
        // because the amounts are floating point, and it comes after the line's lock is released.
        if (std::fabs(left) < tables::accounts::epsilon()) l->DELETEWITHPART(Value(true));
    }
    return true;
}

// For a single removal: the tables opened for it are closed again at return. A caller with several
// lines can pass its own LinkTables to the other form and keep them open.
bool DELETEGLLINKS(const Value& series, const Value& number, const Value& serial, const Value& ledger_given) {
    accounts::LinkTables tables;
    return DELETEGLLINKS(series, number, serial, ledger_given, tables);
}

// Removes the links of one ledger line in two passes, first those it made, then those made against
// it, and corrects the ledger totals and summary rows as it goes. False means a table was not
// available. True does not promise that no link is left, since a held row ends its pass early.
bool DELETEGLLINKS(const Value& series, const Value& number, const Value& serial, const Value& ledger_given,
                   accounts::LinkTables& tables) {
    DBFSERVER* held = tables.links();
    if (!held) return false;
    DBFSERVER& links = *held;
    tables::accounts::BorrowedTable ledger(ledger_given, names::tables_accounts::cls::GRLEDGER(),
                                           names::GRLEDGER::Tag::GL_SR());
    if (!ledger.usable()) return false;
    core::TableOf<GRLEDGER>& l = *ledger.get();
    // give_back seeks on this same ledger table, which may be the caller's own, so the row is
    // remembered here and gone back to at the end.
    const long here = l.recno();
    tables::accounts::Quiet quiet_ledger(l);
    tables::accounts::Quiet quiet_links(links);
    // The number is filled with blanks here, not zeros as in number_key, so it has to arrive as a
    // text in its stored form, such as "000042".
    const std::string sr = key_text(series, 3), vn = key_text(number, 6), is = key_text(serial, 2);
    const std::string key = sr + vn + is;
    // A line's summary row follows its links.
    auto update_summary = [&](const std::string& line) {
        if (DBFSERVER* summary = tables.summary()) update_summary_row(*summary, &links, line);
    };

    // The line a link's amount goes back to is held from the link's
    // removal to its total's change, so that the two never disagree while
    // it is free. A link whose row is held elsewhere stays, and ends the
    // removal (its amount stays taken).
    auto give_back = [&](const std::string& line, rt::Symbol total, double amount) {
        // A link whose other line no longer exists is still removed; there is then no total to
        // correct. The total changes only when the line is locked and the link is really gone.
        const bool found = l.seek(Value(line), false);
        const bool held = found && l.RECLOCK(Value());
        const bool removed = delete_row(links);
        if (held && removed) l.put(total, Value(round2(tables::num(l.get(total)) + amount)));
        if (held) l.COMMITANDUNLOCK();
        return removed;
    };
    links.lib_setorder(names::LINK::Tag::LINK_SR());
    // The key is sought afresh each time instead of skipping, because the current row has just
    // been deleted. For the same reason a failed removal must leave the loop: the same row would
    // be found again without end.
    for (links.seek(Value(key), false); made_by(links, key); links.seek(Value(key), false)) {
        // Everything needed from the link is read before its row is deleted.
        const double amount = tables::num(links.get(names::LINK::Fld::LINKAMOUNT()));
        const std::string other_sr = field_text(links, names::LINK::Fld::LINKEDGLSR());
        const std::string other = other_sr + field_text(links, names::LINK::Fld::LINKEDGLVN()) +
                                  field_text(links, names::LINK::Fld::LINKEDGLIS());
        const std::string other_is = field_text(links, names::LINK::Fld::LINKEDGLIS());
        // A blank linked series marks an amount moved between two lines of this same voucher. The
        // move is undone through LINKLEDDEL: for a link of 300 this line gets -300 taken off, so
        // it rises by 300, and the other line falls by 300 and is deleted if nothing remains.
        if (rt::alltrim(other_sr).empty()) {
            if (!delete_row(links)) break;
            LINKLEDDEL(Value(sr), Value(vn), Value(rt::Array{Value(is), Value(other_is)}),
                       Value(rt::Array{Value(-amount), Value(amount)}));
        } else if (!give_back(other, names::GRLEDGER::Fld::GLLINKED(), amount)) {
            break;
        }
    }
    // Written after the loop from the links still in the table, so it is also right when the loop
    // stopped early.
    update_summary(key);

    // The order is set again on every round because update_summary builds its text through
    // link_summary_text, which switches the same table to LINK_SR. Without this the next seek
    // would look among the links this line made.
    for (links.lib_setorder(names::LINK::Tag::LINKD_SR()), links.seek(Value(key), false); made_against(links, key);
         links.lib_setorder(names::LINK::Tag::LINKD_SR()), links.seek(Value(key), false)) {
        const double amount = tables::num(links.get(names::LINK::Fld::LINKAMOUNT()));
        const std::string maker = field_text(links, names::LINK::Fld::LINKGLSR()) +
                                  field_text(links, names::LINK::Fld::LINKGLVN()) +
                                  field_text(links, names::LINK::Fld::LINKGLIS());
        // Here the total of the line that made the link comes down: a GLLINK of 1000 with a link
        // of 300 becomes 700. The first loop instead raises GLLINKED on the line linked to.
        if (!give_back(maker, names::GRLEDGER::Fld::GLLINK(), -amount)) break;
        // The adjusting line's summary follows its links.
        update_summary(key_text(Value(maker.substr(0, 3)), 3) + key_text(Value(maker.substr(3, 6)), 6) +
                       key_text(Value(maker.substr(9, 2)), 2));
    }
    if (here > 0) l.go_to(here);
    return true;
}

// An empty text means either that the line has no links or that the table could not be opened; the
// caller cannot tell which.
std::string GETLINKSTR(const Value& series, const Value& number, const Value& serial) {
    Closing links(open_links_table(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR()));
    if (!links.used()) return std::string();
    return links_text_of(*links, key_text(series, 3) + key_text(number, 6) + key_text(serial, 2));
}

// With `fill` true the other arguments are ignored and the whole summary is built, but only if it
// is empty. Otherwise just the row of the line given is brought up to date. The result is true on
// every path, so it says nothing about whether anything was written.
bool GLLINKUPD(const Value& fill, const Value& series, const Value& number, const Value& serial) {
    Closing summary(open_links_table(names::tables_accounts::cls::GLLINK(), names::GLLINK::Tag::GL_LKNO()));
    if (!summary.used()) return true;
    if (rt::is_true(fill)) {
        // These quick looks come before the turn is asked for, so an opening with a filled
        // summary, or without links, does not wait on other stations.
        summary->go_top();
        if (!summary->eof()) return true;
        Closing links(open_links_table(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR()));
        if (!links.used()) return true;
        links->go_top();
        if (links->eof()) return true;
        // Filled from every link with no writer of links half way at
        // another station; while one is, the fill is left for the next
        // opening. Looked at again inside: another station may have filled
        // it meanwhile.
        const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
        if (!turn) return true;
        summary->go_top();
        if (!summary->eof()) return true;
        // One summary row per line that made links.
        std::string last;
        for (links->go_top(); !links->eof(); links->skip(1)) {
            const Value sr = links->get(names::LINK::Fld::LINKGLSR()), vn = links->get(names::LINK::Fld::LINKGLVN()),
                        is = links->get(names::LINK::Fld::LINKGLIS());
            const std::string key = rt::string_or_empty(sr) + rt::string_or_empty(vn) + rt::string_or_empty(is);
            // The LINK_SR order keeps the links of one line next to each other, so comparing with
            // the last key is enough: three links of a line give one row.
            if (key == last) continue;
            last = key;
            // The row is gone back to after the text is built, so that the skip carries on from
            // here; the line's further links are then passed over by the key test.
            const long at = links->recno();
            const std::string text = GETLINKSTR(sr, vn, is);
            links->go_to(at);
            if (!summary->APPEND(Value())) continue;
            summary->put(names::GLLINK::Fld::GLVHSR(), sr);
            summary->put(names::GLLINK::Fld::GLVHNO(), vn);
            summary->put(names::GLLINK::Fld::GLISNO(), is);
            summary->put(names::GLLINK::Fld::GLLINKDATA(), Value(text));
            summary->COMMITANDUNLOCK();
        }
        return true;
    }
    const std::string key = key_text(series, 3) + key_text(number, 6) + key_text(serial, 2);
    Closing links(open_links_table(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR()));
    update_summary_row(*summary, links.used() ? links.operator->() : nullptr, key);
    return true;
}
