/*
 * Repairs the links between ledger lines and the bills they settle, by adding missing LINK rows
 * from the text packed in GLLINK, or by giving damaged pointers the address of a sound ledger
 * line. Both repairs take the maintenance lock, then the balances' turn, then open an undo log and
 * the tables, walk the rows, and commit the log last. A walk that cannot go on, or a log that
 * refuses a write, leaves by exception and becomes an ordinary refusal in link_guarded; rows held
 * elsewhere and failed writes are rolled back inside the run. The character tests on item numbers
 * decide which pointers and ledger lines take part, and the mark for unrepairable pointers is
 * chosen to fall outside them.
 */
#include "admin/validation/ledgerlinks.h"

#include <map>
#include <memory>

#include "accounts/ledgerpost.h"
#include "admin/validation/fields.h"
#include "core/changessaid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/silentrepairs.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/existingtable.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/receipt.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace validation {

namespace ledgerlinks_cpp {

using namespace fields;

// A start at or past the end gives an empty string, where substr alone would throw for a start
// beyond the end. Short packed entries can therefore be cut without a length check for each piece.
std::string part(const std::string& s, size_t from, size_t n) { return from < s.size() ? s.substr(from, n) : std::string(); }

// Both signs are needed: a voucher number that begins with a blank, and an item that is empty or
// starts above code 127. Voucher "000105" with an empty item is therefore not damaged.
bool damaged(const std::string& voucher, const std::string& item) {
    // The cast below matters where plain char is signed: codes above 127 would be negative there
    // and would never compare greater than 127.
    const std::string i = rt::rtrim(item);
    return !voucher.empty() && voucher[0] == ' ' && (i.empty() || static_cast<unsigned char>(i[0]) > 127);
}

// Looks at the item alone, so a ledger line whose voucher number begins with a blank can still be
// the target of a repair.
bool sound(const std::string& item) {
    const std::string i = rt::rtrim(item);
    return !i.empty() && static_cast<unsigned char>(i[0]) <= 127;
}

// Code 127 is neither empty nor above 127, so damaged() turns down a marked pointer and the
// marking walk sees an item that is filled. A second run thus leaves marked rows alone.
const std::string kUnrepairable = "\x7f\x7f";

// The repair run whole, or refused with the table a walk could not read.
template <class F>
LinkRepair link_guarded(const std::string& what, F&& run) {
    // When a handler below is reached, the run's own objects are already destroyed: its tables are
    // closed, its uncommitted log is gone and its lock and turn are given up. The box therefore
    // waits for the user without holding other stations back.
    try {
        return run();
    } catch (const Unreadable& u) {
        tables::status_message("");
        LinkRepair out;
        out.error = what + ": " + u.text + ". Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    } catch (const core::LogRefused&) {
        // The result is built anew here as above, so counts reached before the failure do not
        // reach the caller.
        tables::status_message("");
        LinkRepair out;
        out.error = what + ": a write failed (the disk may be full). Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
}

}  // namespace ledgerlinks_cpp
using namespace ledgerlinks_cpp;

// An entry is series (2), voucher (6), item (2), then the amount up to the backslash. "SB
// 10101200.00\" gives "SB", "   101", "01" and 200. The linked series has 2 characters here, while
// the owner's is passed in and kept as given.
std::vector<LinkRow> unpack_links(const std::string& data, const std::string& series, const std::string& voucher,
                                  const std::string& item) {
    std::vector<LinkRow> rows;
    std::string rest = data;
    while (!rt::alltrim(rest).empty()) {
        const size_t at = rest.find('\\');
        if (at == std::string::npos) break;  // a tail without its separator ends the text
        const std::string entry = rest.substr(0, at);
        // Ten characters are the address alone, so "SB   10301" has no amount and is passed over.
        // Only the length test trims; the pieces are cut from the entry as stored, because their
        // positions count from its first character.
        if (rt::alltrim(entry).size() > 10) {
            LinkRow r{series, voucher, item, part(entry, 0, 2), part(entry, 2, 6), part(entry, 8, 2), 0};
            r.amount = rt::val(rt::alltrim(part(entry, 10, std::string::npos))).number_value();
            rows.push_back(std::move(r));
        }
        // Removes the separator too, so each turn shortens the text and the loop ends even on
        // empty entries.
        rest.erase(0, at + 1);
    }
    return rows;
}

// Appends and never clears, so the caller can gather several lines in one vector. A missing table,
// a line without a row or a blank text adds nothing and raises no error.
void line_links(const std::string& series, const std::string& voucher, const std::string& item,
                std::vector<LinkRow>& rows) {
    Open packed(names::tables_accounts::cls::GLLINK(), names::GLLINK::Tag::GL_LKNO());
    if (packed.t && packed.t->seek(Value(series + voucher + item), false)) {
        const std::string data = tables::field_text(*packed.t, names::GLLINK::Fld::GLLINKDATA());
        if (!rt::alltrim(data).empty())
            for (LinkRow& r : unpack_links(data, series, voucher, item)) rows.push_back(std::move(r));
    }
    tables::status_message("");
}

static LinkRepair rebuild_links_run() {
    LinkRepair out;
    core::MaintenanceLock lock("Update Link");
    // No box is shown here, unlike in the refusals that follow: the lock has already told the user
    // itself.
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    // The links read and written with no writer of links half way at
    // another station, to the log's end (accounts/ledgerpost.h).
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
    if (!turn) {
        out.error = accounts::recount_refused("Update Link");
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    // Declared after the lock and the turn, so it is destroyed before them, and other writers of
    // links stay out until the log has ended.
    core::UndoLog log;
    Open packed(names::tables_accounts::cls::GLLINK(), names::GLLINK::Tag::GL_LKNO()),
        links(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    if (!log.ok() || !packed.t || !links.t) {
        out.error = !log.ok() ? log.refused("the links were not updated")
                              : "The links were not updated: " + (packed.t ? links.file : packed.file) +
                                    " could not be opened.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    DBFSERVER& g = *packed.t;
    DBFSERVER& l = *links.t;
    // Takes the count of handled write errors before the first write; a later start would miss
    // failures in between.
    const WriteFailures writes;
    for (first_row(g); !g.eof(); next_row(g)) {
        const std::string sr = tables::field_text(g, names::GLLINK::Fld::GLVHSR()),
                          no = tables::field_text(g, names::GLLINK::Fld::GLVHNO()),
                          is = tables::field_text(g, names::GLLINK::Fld::GLISNO());
        tables::status_message("Updating link of " + sr + "-" + no);
        tables::let_window_events_run();
        const std::string data = tables::field_text(g, names::GLLINK::Fld::GLLINKDATA());
        if (rt::alltrim(data).empty()) continue;
        const std::vector<LinkRow> rows = unpack_links(data, sr, no, is);
        // One LINK row of this owner is enough to skip the line, even if its text packs more
        // links. A line with two packed links and one LINK row gets nothing added. This is also
        // what keeps a second run from adding the same rows again.
        if (rows.empty() || l.seek(Value(sr + no + is), false)) continue;
        for (const LinkRow& r : rows) {
            if (!log.append(l)) {  // a failed append skips that row
                ++out.failed;
                continue;
            }
            log.put_all(l, {{names::LINK::Fld::LINKGLSR(), Value(r.series)},
                            {names::LINK::Fld::LINKGLVN(), Value(r.voucher)},
                            {names::LINK::Fld::LINKGLIS(), Value(r.item)},
                            {names::LINK::Fld::LINKEDGLSR(), Value(r.linked_series)},
                            {names::LINK::Fld::LINKEDGLVN(), Value(r.linked_voucher)},
                            {names::LINK::Fld::LINKEDGLIS(), Value(r.linked_item)},
                            {names::LINK::Fld::LINKAMOUNT(), Value(r.amount)}});
            l.COMMITANDUNLOCK();
            ++out.changed;
            rt::fault_step("link rebuild");
        }
    }
    // Comes before the failure test, so that an error met while flushing is still seen and the log
    // can still be rolled back.
    l.commit();
    if (writes.failed()) {
        log.roll_back();
        // The counts gathered so far describe rows just taken back, so they are dropped.
        out = LinkRepair{};
        out.error = "The links were not updated: a row could not be written (the disk may be full). Nothing was "
                    "changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        tables::status_message("");
        return out;
    }
    log.commit();
    out.done = true;
    util::ui().info_box(
        GOMAINWINDOW, "Information",
        "Link Updated\r\n" + core::changes_said({{out.changed, "link row(s) added from the ledger's packed links."},
                                                 {out.failed, "link row(s) could not be added."}}));
    tables::status_message("");
    return out;
}

// Walks the pointers up to twice: first to re-point what can be matched, then, with mark set, to
// mark what is left. The sound line gets the broken line's GLLINKED, and the broken line itself
// stays as it was.
static LinkRepair repoint_run(Pointers which, bool mark) {
    struct Shape {
        rt::NameConstant cls;
        core::Order order;
        rt::NameConstant series;
        rt::NameConstant voucher;
        rt::NameConstant item;
        const char *task, *rows;
    };
    // Indexed by the value of Pointers, so the entries must stay in the order of that enum:
    // ReceiptBills is 1 and picks RCDTL2. For LINK the settled side is repaired, not the owner.
    // The bill tables are walked in natural order because the run rewrites their voucher and item
    // fields.
    static const Shape kShapes[] = {
        {&names::tables_accounts::cls::LINK, names::LINK::Tag::LINK_SR(), &names::LINK::Fld::LINKEDGLSR,
         &names::LINK::Fld::LINKEDGLVN, &names::LINK::Fld::LINKEDGLIS, "Update Link", "link row(s)"},
        {&names::tables_kn_documents::cls::RCDTL2, core::natural_order, &names::RCDTL2::Fld::RD2BILLSR,
         &names::RCDTL2::Fld::RD2GLVHNO, &names::RCDTL2::Fld::RD2GLISNO, "Update Receipt Bills",
         "receipt bill line(s)"},
        {&names::tables_accounts::cls::PDCDTL, core::natural_order, &names::PDCDTL::Fld::PD2BILLSR,
         &names::PDCDTL::Fld::PD2GLVHNO, &names::PDCDTL::Fld::PD2GLISNO, "Update PDC Bills", "cheque bill line(s)"},
    };
    const Shape& s = kShapes[static_cast<int>(which)];
    LinkRepair out;
    core::MaintenanceLock lock(s.task);
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    // The lines' reserved totals moved with no writer of links half way
    // at another station, to the log's end (accounts/ledgerpost.h).
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
    if (!turn) {
        out.error = accounts::recount_refused(s.task);
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    core::UndoLog log;
    Open rows(s.cls(), s.order), ledger(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    // The caller sees done false with an empty error, and no box is shown.
    if (!rows.t) return out;  // a company without the table: nothing to repair
    if (!log.ok() || !ledger.t) {
        out.error =
            !log.ok() ? log.refused("the pointers of " + rows.file + " were not repaired")
                      : "The pointers of " + rows.file + " were not repaired: " + ledger.file + " could not be opened.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    DBFSERVER& t = *rows.t;
    DBFSERVER& gl = *ledger.t;
    const rt::Symbol &f_series = s.series(), &f_voucher = s.voucher(), &f_item = s.item();
    // The sound lines by series, date, account, reference number and
    // amount, in the order of that key (equal keys: the first in the
    // ledger), built in one walk.
    std::map<std::string, long> by_key;
    // Natural order is what makes the first line in the ledger win: emplace keeps the entry
    // already there when a key comes again. The amount goes last, at a fixed width of 13, so that
    // the rest of the key can serve as a prefix on its own.
    for (gl.lib_setorder(Value(0)), first_row(gl); !gl.eof(); next_row(gl)) {
        if (!sound(tables::field_text(gl, names::GRLEDGER::Fld::GLISNO()))) continue;
        const std::string key = tables::field_text(gl, names::GRLEDGER::Fld::GLVTSERIES()) +
                                rt::dtos(gl.get(names::GRLEDGER::Fld::GLDATE()).date_value()) +
                                tables::field_text(gl, names::GRLEDGER::Fld::GLACISNO()) +
                                tables::field_text(gl, names::GRLEDGER::Fld::GLREFVNO()) +
                                rt::str(gl.get(names::GRLEDGER::Fld::GLAMOUNT()), 13, 2);
        by_key.emplace(key, gl.recno());
    }
    // The look-ups below seek by series, voucher and item, which needs this tag back after the
    // walk in natural order.
    gl.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    const WriteFailures writes;
    try {
        for (first_row(t); !t.eof(); next_row(t)) {
            const std::string sr = tables::field_text(t, f_series), no = tables::field_text(t, f_voucher),
                              is = tables::field_text(t, f_item);
            if (!damaged(no, is)) continue;
            // Finds the broken ledger line by the damaged pointer's own address. Without one there
            // is no date, account or reference to match, and the pointer is left for the marking
            // walk.
            if (!gl.seek(Value(sr + no + is), false)) continue;
            // Read now, because go_to below moves the same table to the sound line.
            const Value linked = gl.get(names::GRLEDGER::Fld::GLLINKED());
            const std::string prefix = tables::field_text(gl, names::GRLEDGER::Fld::GLVTSERIES()) +
                                       rt::dtos(gl.get(names::GRLEDGER::Fld::GLDATE()).date_value()) +
                                       tables::field_text(gl, names::GRLEDGER::Fld::GLACISNO()) +
                                       tables::field_text(gl, names::GRLEDGER::Fld::GLREFVNO());
            auto found = by_key.find(prefix + rt::str(gl.get(names::GRLEDGER::Fld::GLAMOUNT()), 13, 2));
            if (found == by_key.end()) {
                // The first key not below the prefix is the first that carries it, if one does;
                // otherwise it belongs to another group, which the comparison rejects. A broken
                // line of 250 under INV13 finds no equal amount, lands on the sound line of 300
                // with the same prefix, and takes that one.
                found = by_key.lower_bound(prefix);
                if (found != by_key.end() && found->first.compare(0, prefix.size(), prefix) != 0) found = by_key.end();
            }
            if (found == by_key.end()) continue;
            gl.go_to(found->second);
            const std::string target_no = tables::field_text(gl, names::GRLEDGER::Fld::GLVHNO()),
                              target_is = tables::field_text(gl, names::GRLEDGER::Fld::GLISNO());
            // A row locked elsewhere stops the whole run, since skipping it could leave the ledger
            // and the pointer disagreeing.
            if (!gl.RECLOCK(Value())) throw Held{ledger.file};
            log.put(gl, names::GRLEDGER::Fld::GLLINKED(), linked);
            gl.COMMITANDUNLOCK();
            if (!t.RECLOCK(Value())) throw Held{rows.file};
            log.put_all(t, {{f_voucher, Value(target_no)}, {f_item, Value(target_is)}});
            t.COMMITANDUNLOCK();
            ++out.changed;
            rt::fault_step("link repoint");
        }
        if (mark)
            for (first_row(t); !t.eof(); next_row(t)) {
                const std::string sr = tables::field_text(t, f_series), no = tables::field_text(t, f_voucher),
                                  is = tables::field_text(t, f_item);
                // Narrower than damaged(): only an empty item is marked, so one that starts above
                // code 127 keeps its value. The voucher is known not to be blank before its first
                // character is read.
                if (rt::alltrim(sr).empty() || rt::alltrim(no).empty() || !rt::alltrim(is).empty() || no[0] != ' ')
                    continue;
                if (!t.RECLOCK(Value())) throw Held{rows.file};
                log.put(t, f_item, Value(kUnrepairable));
                t.COMMITANDUNLOCK();
                ++out.marked;
                // A marked row counts in both totals, so the closing box subtracts: 4 changed with
                // 2 marked reads as 2 re-pointed and 2 marked.
                ++out.changed;
            }
        t.commit();
        gl.commit();
    } catch (const Held& h) {
        log.roll_back();
        out = LinkRepair{};
        out.error = "A row of " + h.file + " is in use on another computer: no pointer was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    if (writes.failed()) {
        log.roll_back();
        out = LinkRepair{};
        out.error = "A row of " + rows.file + " could not be written (the disk may be full): no pointer was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    // From here the changes stand; each earlier way out leaves the log uncommitted.
    log.commit();
    out.done = true;
    // Run by hand, the repair says what it changed; sent by another run
    // (the account import), it leaves that to the run.
    if (!core::SilentRepairs::active()) {
        const std::string rows = s.rows;
        util::ui().info_box(
            GOMAINWINDOW, s.task,
            core::changes_said({{out.changed - out.marked, rows + " pointed at their ledger lines again."},
                                {out.marked, rows + " that cannot be repaired marked."}}));
    }
    return out;
}

// The text given starts the message of a refusal, as in "The links were not updated: GLLINK.DBF:
// the index does not fit the table; run Indexing. Nothing was changed."
LinkRepair rebuild_links() {
    return link_guarded("The links were not updated", [] { return rebuild_links_run(); });
}

LinkRepair repoint(Pointers which, bool mark) {
    return link_guarded("The pointers were not repaired", [&] { return repoint_run(which, mark); });
}

}  // namespace validation
