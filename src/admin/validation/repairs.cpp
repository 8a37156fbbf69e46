/*
 * Runs four table repairs, each as a public function that hands its _run function to
 * repair_guarded, which turns an unreadable table or a refused log write into a Repair with an
 * error. A _run takes the maintenance lock and an undo log through Run, opens its tables, gathers
 * what it must know and then writes. Three of them write inside Run::write, which keeps all the
 * rows or rolls all of them back. The purchase check goes through DELETEGLVOUCHER instead, voucher
 * by voucher, and keeps the removals made before a failure.
 */
#include "admin/validation/repairs.h"

#include <map>
#include <utility>

#include "accounts/ledgerpost.h"
#include "admin/validation/fields.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/existingtable.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/events.h"
#include "tables/kit/status.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace validation {

namespace repairs_cpp {

using namespace fields;

// The repair run whole, or refused with the table a walk could not read.
template <class F>
Repair repair_guarded(const std::string& what, F&& run) {
    // By the time a handler here shows its box, the _run function has been unwound and its Run,
    // with lock and log, destroyed. The half-filled Repair is lost with it, so a fresh one carries
    // the error. Held is not caught here: Run::write deals with it.
    try {
        return run();
    } catch (const Unreadable& u) {
        tables::send_status("", 4);
        Repair out;
        out.error = what + ": " + u.text + ". Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    } catch (const core::LogRefused&) {
        tables::send_status("", 4);
        Repair out;
        out.error = what + ": a write failed (the disk may be full). Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
}

// The run's lock and log, or the reason there are none (said).
struct Run {
    // The order of these members matters: they are destroyed in reverse, so the log goes while the
    // lock still exists.
    core::MaintenanceLock lock;
    core::UndoLog log;
    explicit Run(const char* task) : lock(task) {}
    // Must come before the tables are opened, and the caller returns at once on FALSE. The lock
    // tells the user of its own refusal, hence no box in that branch; a refused log is told here.
    bool ready(Repair& out, const std::string& what) {
        if (!lock.held_or_said()) {
            out.error = lock.refusal();
            return false;
        }
        if (!log.ok()) {
            out.error = log.refused(what);
            util::ui().error_box(GOMAINWINDOW, out.error);
            return false;
        }
        return true;
    }
    // Names the first listed table that failed to open. A table the repair can do without is left
    // off the list, as C_STOCK is in UPDPDLTFROMLASTBH_run.
    bool opened(Repair& out, const std::string& what, std::initializer_list<const Open*> tables) {
        for (const Open* t : tables)
            if (!t->t) {
                out.error = what + ": " + t->file + " could not be opened.";
                util::ui().error_box(GOMAINWINDOW, out.error);
                return false;
            }
        return true;
    }
    // The rows are put back before the box waits for the user. The Repair is emptied because its
    // count and names describe changes just undone: after three rows written and a fourth held,
    // changed is 0 again.
    void held(Repair& out, const std::string& what, const Held& h) {
        log.roll_back();
        out = Repair{};
        out.error = what + ": a row of " + h.file + " is in use on another computer. Nothing was changed.";
        util::ui().error_box(GOMAINWINDOW, out.error);
    }
    // The repair's writes into one table, kept together: a row held on
    // another computer undoes them all (said); FALSE then.
    // A write that failed on the way (the error handler told of it and
    // answering, as on a full disk) undoes them all too.
    template <class Writes>
    bool write(Repair& out, const std::string& what, DBFSERVER& table, Writes writes) {
        // A failed write may be answered by the error handler without an exception, so the only
        // trace is this counter. It is compared for inequality after the writes: 4 before and 5
        // after means one of them failed.
        const unsigned long errors = rt::errors_handled();
        try {
            writes();
            // Inside the try and before the counter is compared, so an error while the table is
            // committed also rolls the run back.
            table.commit();
        } catch (const Held& h) {
            held(out, what, h);
            return false;
        }
        if (rt::errors_handled() != errors) {
            log.roll_back();
            out = Repair{};
            out.error = what + ": a row of " + rt::string_or_name(table.CNAME) +
                        " could not be written (the disk may be full). Nothing was changed.";
            util::ui().error_box(GOMAINWINDOW, out.error);
            return false;
        }
        done(out);
        return true;
    }
    // Ends the undo log, after which the changes stand. PHPOSTCHECK_run calls this directly, as it
    // does not pass through write.
    void done(Repair& out) {
        log.commit();
        out.done = true;
    }
};

}  // namespace repairs_cpp
using namespace repairs_cpp;

// Relies on the PD_CD order to bring equal codes next to each other: each code is compared only
// with the rows that directly follow it. The first row in that order stays. Three rows of "P1"
// give changed 2 and one entry in names.
static Repair DELETEDUPLICATEPRODUCT_run() {
    Repair out;
    const std::string what = "The duplicate products were not deleted";
    Run run("Delete Duplicate Product");
    if (!run.ready(out, what)) return out;
    Open products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    if (!run.opened(out, what, {&products})) return out;
    DBFSERVER& p = *products.t;
    if (!run.write(out, what, p, [&] {
            first_row(p);
            while (!p.eof()) {
                const std::string code = tables::field_text(p, names::PRODUCT::Fld::PDCODE());
                tables::send_status("Checking Product " + rt::alltrim(code) + " Please Wait.. ", 4);
                tables::let_window_events_run();
                // Steps off the row that is kept before the inner loop starts, so the first row of
                // a code is never removed.
                next_row(p);
                bool twice = false;
                for (; !p.eof() && tables::field_text(p, names::PRODUCT::Fld::PDCODE()) == code; next_row(p)) {
                    // The lock comes before the logged removal. A row that cannot be locked ends
                    // the whole run through Held, and the duplicates already removed come back.
                    if (!p.RECLOCK(Value())) throw Held{products.file};
                    run.log.remove(p);
                    p.COMMITANDUNLOCK();
                    ++out.changed;
                    twice = true;
                    rt::fault_step("duplicate product");
                }
                // Pushed after the inner loop, so a code is named once however many of its rows
                // went.
                if (twice) out.names.push_back(code);
            }
        }))
        return out;
    // Reached only after the log is committed, so the box never lists rows that were rolled back.
    std::string message;
    for (const std::string& c : out.names) message += c + "\r\n";
    util::ui().info_box(GOMAINWINDOW, "Dupliacte Found", message.empty() ? "Duplicate Product Not Found" : message);
    tables::send_status("", 4);
    return out;
}

static Repair PHPOSTCHECK_run() {
    Repair out;
    // Asked before the lock is taken, so other stations are not kept out while the question waits.
    // "No" returns done FALSE with an empty error, which tells it apart from a refusal.
    if (!util::ui().yes_no_box(GOMAINWINDOW, "Check Purchase Posting", "Continue to Check Purchase Posting ?"))
        return out;
    const std::string what = "The purchase postings were not checked";
    Run run("Check Purchase Posting");
    if (!run.ready(out, what)) return out;
    Open invoices(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO()),
        ledger(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    if (!run.opened(out, what, {&invoices, &ledger})) return out;
    // The postings whose invoice is gone, gathered first: the ledger is
    // not walked while its vouchers are removed.
    std::vector<std::pair<std::string, std::string>> orphans;
    DBFSERVER& gl = *ledger.t;
    // The TRUE asks for a soft seek: without an exact match it stops at the next higher key. The
    // loop has no step of its own; the inner while moves the ledger on. In series order the first
    // row not starting with "rP" ends the walk.
    for (gl.seek(Value("rP"), true); !gl.eof();) {
        const std::string series = tables::field_text(gl, names::GRLEDGER::Fld::GLVTSERIES()),
                          number = tables::field_text(gl, names::GRLEDGER::Fld::GLVHNO());
        if (series.compare(0, 2, "rP") != 0) break;
        tables::send_status("Checking Purchase Voucher No." + number, 4);
        tables::let_window_events_run();
        // Passes all lines of the voucher before the invoice is looked up, so every path below,
        // the continue included, starts the next round on a new voucher.
        while (!gl.eof() && tables::field_text(gl, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
               tables::field_text(gl, names::GRLEDGER::Fld::GLVHNO()) == number)
            next_row(gl);
        // The invoice: the series letter after "rP" and the number.
        const std::string letter = series.size() > 2 ? series.substr(2, 1) : std::string(" ");
        // The number is normalised to six digits whatever its padding: series "rPA" with "000013"
        // or "13" becomes 13, then "13", then "000013", and the key sought is "A000013". A series
        // without a letter after "rP" uses a blank in its place.
        const Value no = rt::val(rt::alltrim(number));
        const std::string key = letter + rt::padl(rt::alltrim(rt::str(no, 10, 0)), 6, '0');
        // A posting with a blank number cannot be matched to an invoice, so it is passed over and
        // never removed.
        if (rt::alltrim(number).empty() || invoices->seek(Value(key), false)) continue;
        orphans.emplace_back(series, number);
    }
    // Each voucher removed whole, with its narrations, links and balances;
    // one whose removal a failed write cut short is completed from the
    // ledger's journal at the next opening.
    const unsigned long errors = rt::errors_handled();
    long refused = 0;
    for (const auto& [series, number] : orphans) {
        tables::send_status("Purchase Voucher No." + number + " not found.", 4);
        // A refusal does not stop the loop; the remaining vouchers are still tried. A removed one
        // is named as series and number, such as "rPA-000013".
        if (!DELETEGLVOUCHER(Value(series), Value(number))) {
            ++refused;
            continue;
        }
        out.names.push_back(rt::rtrim(series) + "-" + rt::alltrim(number));
        ++out.changed;
    }
    // Unlike Run::write, this keeps names and changed, because the vouchers listed there are
    // really gone. If errors were handled and vouchers refused in the same run, the message gives
    // the write failure as the reason.
    if (rt::errors_handled() != errors || refused > 0) {
        out.done = false;
        out.error = std::string("The purchase postings were not all removed: ") +
                    (rt::errors_handled() != errors ? "a write failed on the way (the disk may be full)"
                                                    : std::to_string(refused) + " could not be removed, as each said") +
                    ". The vouchers removed stand, and a removal cut short is completed when the company is next "
                    "opened; run the check again to finish it.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        return out;
    }
    run.done(out);
    util::ui().info_box(GOMAINWINDOW, "Check Purchase Posting",
                        out.changed == 0 ? "Completed..."
                                         : "Completed...\r\n" + std::to_string(out.changed) +
                                               " posting(s) without their purchase invoice removed.");
    tables::send_status("", 4);
    return out;
}

static Repair UPDPDLTFROMLASTBH_run() {
    Repair out;
    const std::string what = "The local tax of the products was not updated";
    Run run("Update Local Tax");
    if (!run.ready(out, what)) return out;
    Open batches(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB()),
        products(names::tables_common::cls::PRODUCT(), core::natural_order),
        stock(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_dt());
    // C_STOCK is not required: without it received stays empty and each product falls back to its
    // batch added last.
    if (!run.opened(out, what, {&batches, &products})) return out;
    // The batch of each product's latest receipt, from one walk of the
    // ledger in product and date order (the last receipt line wins).
    std::map<std::string, std::string> received;
    if (stock.t)
        for (first_row(*stock.t); !stock->eof(); next_row(*stock.t)) {
            const std::string sr = tables::field_text(*stock.t, names::C_STOCK::Fld::STSR());
            // Later lines overwrite earlier ones, so the order of the walk decides. For "P1" with
            // "K" of B2 on the 1st, "P" of B1 on the 5th and "S" of B2 on the 9th, B1 remains: the
            // sale is not looked at.
            if (sr == "P" || sr == "K" || sr == "Q")
                received[tables::field_text(*stock.t, names::C_STOCK::Fld::PDCD())] =
                    tables::field_text(*stock.t, names::C_STOCK::Fld::BHNO());
        }
    // The last added batch of each product.
    std::map<std::string, long> last_added;
    // Order 0 is the record order, so the highest record number of a product is the one that
    // stays. It has to be set before first_row, which would otherwise start from the first row of
    // the BH_PB index.
    for (batches->lib_setorder(Value(0)), first_row(*batches.t); !batches->eof(); next_row(*batches.t))
        last_added[tables::field_text(*batches.t, names::BATCH::Fld::BHPDCODE())] = batches->recno();
    // Back to the index by product and batch, which the seek below needs.
    batches->lib_setorder(names::BATCH::Tag::BH_PB());
    DBFSERVER& p = *products.t;
    DBFSERVER& b = *batches.t;
    if (!run.write(out, what, p, [&] {
            for (first_row(p); !p.eof(); next_row(p)) {
                const std::string code = tables::field_text(p, names::PRODUCT::Fld::PDCODE());
                tables::send_status("Updating LT from Last Batch in Product " + code, 4);
                tables::let_window_events_run();
                bool found = false;
                if (auto r = received.find(code); r != received.end()) {
                    // A receipt names a batch: that batch only, when the master has it.
                    found = b.seek(Value(tables::batch_key(code, Value(r->second))), false) &&
                            tables::field_text(b, names::BATCH::Fld::BHPDCODE()) == code &&
                            tables::field_text(b, names::BATCH::Fld::BHNO()) == r->second;
                } else if (auto l = last_added.find(code); l != last_added.end()) {
                    b.go_to(l->second);
                    found = true;
                }
                if (!found) continue;
                const Value lt = b.get(names::BATCH::Fld::LT()), ltrt = b.get(names::BATCH::Fld::LTRT());
                // Products that already agree are neither locked nor logged nor counted, so a
                // second run over unchanged data reports 0. Trailing blanks in LT make no
                // difference.
                if (rt::rtrim(tables::field_text(p, names::PRODUCT::Fld::LT())) == rt::rtrim(rt::string_or_empty(lt)) &&
                    number(p, names::PRODUCT::Fld::LTRT()) == tables::num(ltrt))
                    continue;
                if (!p.RECLOCK(Value())) throw Held{products.file};
                // Both fields go through the log in one call, between lock and unlock, so a roll
                // back can restore the old pair.
                run.log.put_all(p, {{names::PRODUCT::Fld::LT(), lt}, {names::PRODUCT::Fld::LTRT(), ltrt}});
                p.COMMITANDUNLOCK();
                ++out.changed;
                rt::fault_step("product local tax");
            }
        }))
        return out;
    tables::send_status("", 4);
    return out;
}

// Reads both mappings into memory first, then passes once over ACSUM. A row can be changed by its
// account mapping, by the schedule names, by both or by neither.
static Repair UPDATEACSUMHO_run() {
    Repair out;
    const std::string what = "The head office's accounts were not updated";
    Run run("Update Head Office Accounts");
    if (!run.ready(out, what)) return out;
    Open mapping(names::tables_exchange::cls::ACCMAST(), core::natural_order),
        sums(names::tables_exchange::cls::ACSUM(), core::natural_order),
        schedules(names::tables_exchange::cls::SCHMAST(), names::SCHMAST::Tag::HS_NE());
    if (!run.opened(out, what, {&mapping, &sums, &schedules})) return out;
    // The mappings, read once; a later row of the same branch and account
    // (of the same new schedule) overrides an earlier one, as when each is
    // written in turn.
    std::map<std::string, std::pair<Value, Value>> accounts;  // branch + account -> schedule, name
    for (first_row(*mapping.t); !mapping->eof(); next_row(*mapping.t)) {
        tables::send_status("Update Account " + tables::field_text(*mapping.t, names::ACCMAST::Fld::ACISNO()), 4);
        // The separator keeps the two parts apart: "1" with "23" and "12" with "3" would otherwise
        // share the key "123". The account loses its trailing blanks here and in the lookup below,
        // so differing field widths still match; the branch is compared as field_text gives it.
        accounts[tables::field_text(*mapping.t, names::ACCMAST::Fld::BRCODE()) + "\x01" +
                 rt::rtrim(tables::field_text(*mapping.t, names::ACCMAST::Fld::ACISNO()))] = {
            Value(static_cast<long>(number(*mapping.t, names::ACCMAST::Fld::SCNEWISNO()))),
            mapping->get(names::ACCMAST::Fld::ACNEWNAME())};
    }
    std::map<long, Value> names;
    for (first_row(*schedules.t); !schedules->eof(); next_row(*schedules.t)) {
        const long no = static_cast<long>(number(*schedules.t, names::SCHMAST::Fld::SCNEWISNO()));
        tables::send_status("Update Schedule " + std::to_string(no), 4);
        // Keyed by the new schedule number. When two rows carry 22, the name in the later one is
        // kept.
        names[no] = schedules->get(names::SCHMAST::Fld::SCNAME());
    }
    DBFSERVER& s = *sums.t;
    if (!run.write(out, what, s, [&] {
            for (first_row(s); !s.eof(); next_row(s)) {
                std::vector<std::pair<rt::Symbol, Value>> changes;
                // Starts from the row's own number and gives way to the mapped one, so the name is
                // looked up under the new schedule: a row with 5 mapped to 21 takes the name of
                // 21. A row without a mapping keeps, say, 7 and gets a name only if SCHMAST lists
                // 7.
                long schedule = static_cast<long>(number(s, names::ACSUM::Fld::SCISNO()));
                if (auto a = accounts.find(tables::field_text(s, names::ACSUM::Fld::BRCODE()) + "\x01" +
                                           rt::rtrim(tables::field_text(s, names::ACSUM::Fld::OLDACISNO())));
                    a != accounts.end()) {
                    schedule = static_cast<long>(a->second.first.as_int());
                    changes.push_back({names::ACSUM::Fld::SCISNO(), a->second.first});
                    changes.push_back({names::ACSUM::Fld::ACNAME(), a->second.second});
                }
                if (auto n = names.find(schedule); n != names.end())
                    changes.push_back({names::ACSUM::Fld::SCNAME(), n->second});
                // Only rows that no mapping touches are skipped. A matched row is written and
                // counted even if its values are already right, so changed gives the rows matched,
                // not the rows that differed.
                if (changes.empty()) continue;
                if (!s.RECLOCK(Value())) throw Held{sums.file};
                run.log.put_all(s, changes);
                s.COMMITANDUNLOCK();
                ++out.changed;
                rt::fault_step("head office account");
            }
        }))
        return out;
    util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    tables::send_status("", 4);
    return out;
}

// The text equals the one in the _run function, so a refusal starts with the same words whether it
// is returned there or caught by the guard.
Repair DELETEDUPLICATEPRODUCT() {
    return repair_guarded("The duplicate products were not deleted", [] { return DELETEDUPLICATEPRODUCT_run(); });
}

// The user's question is asked inside the guarded call, so a "No" passes through as an ordinary
// result and shows no error box.
Repair PHPOSTCHECK() {
    return repair_guarded("The purchase postings were not checked", [] { return PHPOSTCHECK_run(); });
}

Repair UPDPDLTFROMLASTBH() {
    return repair_guarded("The local tax of the products was not updated", [] { return UPDPDLTFROMLASTBH_run(); });
}

// The mappings are read before the first write, so a mapping table that breaks off during its walk
// ends the run with ACSUM still unwritten.
Repair UPDATEACSUMHO() {
    return repair_guarded("The head office's accounts were not updated", [] { return UPDATEACSUMHO_run(); });
}

}  // namespace validation
