/*
 * Trims the copied masters of the new year, hands running rows on into it and sets its opening
 * balances. The pruning and balance steps work on tables already in the new folder, so the copying
 * of the lists has to come before them. The openings are taken from the current quantities and
 * balances those copies brought along. The bool steps that change tables return false with a
 * message in error_ on failure, while COPYFILES, being static, returns its message itself. The
 * steps share the closing date MDATE, the option flags and the counters removed, carried and
 * balanced.
 */
#include "admin/closing/qxclosing.h"

#include <map>

#include "admin/closing/filelists.h"
#include "admin/closing/rows.h"
#include "admin/closing/yearclosing.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "util/ui.h"

using closing::rows::open_new;
using closing::rows::prune;
using closing::rows::Rows;
using closing::rows::table_in;
using rt::Value;

namespace qxclosing_cpp {

// Gives 0 for anything that is not a date, so callers test for 0 before comparing: an unset day
// would otherwise count as earlier than every closing date.
int32_t value_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// A list entry is either an array holding the name in element 1 or the bare name. Upper case lets
// the extension test in CHECKEXISTENCE match names written in lower case.
std::string name_of(const Value& entry) {
    const Value name = entry.is_array() ? entry.array_value().get(1) : entry;
    return rt::upper(rt::alltrim(rt::string_or_empty(name)));
}

bool ends_with(const std::string& s, const std::string& end) {
    // The size test must come first: with a shorter s the unsigned subtraction would wrap round
    // and compare would throw out_of_range.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace qxclosing_cpp

namespace closing {

using namespace qxclosing_cpp;

void CCLOSEDATA::tick(long done, long total, const std::string& text) {
    if (!progress) return;
    // Long loops redraw only on the first row, every 64th and the last: of 200 rows, at 1, 64,
    // 128, 192 and 200. A call with 0 of 0 passes the first test, so a step's opening text is
    // shown at once.
    if (done <= 1 || done >= total || done % 64 == 0) progress->update(done, total, text, false);
    // Asked on every call, also when the bar is not redrawn, so a Quit is noticed at the next row.
    // Cancelled does not derive from rt::Error, so the steps' own catch blocks let it through and
    // it is not turned into a failure message.
    if (!progress->ok()) throw Cancelled{};
}

bool CCLOSEDATA::CHECKEXISTENCE(const std::string& old_folder, const std::string& new_folder, const rt::Array& list,
                                std::vector<std::string>& missing, std::vector<std::string>& existing) {
    // Goes false for a name added to either list, so a file already in the new folder counts as
    // much as one missing in the old.
    bool none = true;
    for (const Value& entry : list) {
        const std::string name = name_of(entry);
        if (name.empty()) continue;
        for (const char* ext : {".DBF", ".CDX"}) {
            // An entry ABC is looked for as ABC.DBF and ABC.CDX, each in both folders, so one
            // entry can add up to four names. An extension already there is not added twice.
            const std::string file = ends_with(name, ext) ? name : name + ext;
            const std::string from = os::join_path(old_folder, file), to = os::join_path(new_folder, file);
            // The file's name, not its folder (the lists say which folder):
            // a full path cut to 30 characters would lose the name.
            if (!os::exists(os::resolve(from))) {
                missing.push_back(rt::padr(file, 30));
                none = false;
            }
            if (os::exists(os::resolve(to))) {
                existing.push_back(rt::padr(file, 30));
                none = false;
            }
        }
    }
    return none;
}

std::string CCLOSEDATA::COPYFILES(const std::string& old_folder, const std::string& new_folder, const rt::Array& list,
                                  bool whole) {
    // The copier of the lists, every row of the kind asked for: whole when
    // there (kind 3), else an empty table of the old one's structure (2).
    rt::Array rows;
    for (const Value& entry : list) {
        const std::string name = rt::alltrim(rt::string_or_empty(entry.is_array() ? entry.array_value().get(1) : entry));
        if (name.empty()) continue;
        const std::string file = name.find('.') == std::string::npos ? name + ".DBF" : name;
        // An empty table takes its structure from the old one, so without that file there is
        // nothing to make it from and the row is left out. Rows to be copied whole are passed on
        // unchecked.
        if (!whole && !os::is_file(os::resolve(os::join_path(old_folder, file)))) continue;
        rows.add(Value(rt::Array{Value(name), Value(false), Value(false), Value(false), Value(whole ? 3 : 2)}));
    }
    return transfer_files(rows, old_folder, new_folder);
}

bool CCLOSEDATA::TRANSFERCUSTOMERS(const std::string& new_folder) {
    try {
        // The predicate returns true for a row to be dropped. The status is trimmed but not
        // upper-cased, so only a capital D alone in the field counts.
        removed += prune(table_in(new_folder, names::tables_qx_masters::cls::C_PATMST()), [](Rows& t, const char* rec) {
            return rt::alltrim(rt::string_or_empty(t.get(rec, names::C_PATMST::Fld::PTSTATUS()))) == "D";
        });
    } catch (const rt::Error& e) {
        error_ = "C_PATMST of the new year could not be trimmed: " + e.text();
        return false;
    }
    return true;
}

bool CCLOSEDATA::TRANSFERPRODUCT(const std::string& new_folder) {
    const int32_t closing = value_day(MDATE);
    try {
        removed += prune(table_in(new_folder, names::tables_common::cls::PRODUCT()), [&](Rows& t, const char* rec) {
            const int32_t since = value_day(t.get(rec, names::PRODUCT::Fld::PDDISDT()));
            // A product without a discontinued date stays, and so does one discontinued after the
            // closing date; the closing date itself counts as discontinued. UPDATEPRODUCTBATCH
            // later drops the remaining dated ones unless TRANSFERDISCONTPROD is set.
            return since != 0 && since <= closing;
        });
    } catch (const rt::Error& e) {
        error_ = "PRODUCT of the new year could not be trimmed: " + e.text();
        return false;
    }
    return true;
}

bool CCLOSEDATA::TRANSFERVATCREDIT(const std::string& old_folder, const std::string& new_folder) {
    // The returned message replaces error_ whole, and an empty one means success, so an earlier
    // step's message does not survive this call.
    error_ = hand_on_running_rows(names::tables_accounts::cls::VATSUM(), old_folder, new_folder, MDATE, &carried);
    return error_.empty();
}

bool CCLOSEDATA::TRANSFERBANKRECN(const std::string& old_folder, const std::string& new_folder) {
    error_ = hand_on_running_rows(names::tables_accounts::cls::BLEDGER(), old_folder, new_folder, MDATE, &carried);
    return error_.empty();
}

// Each invoice's latest interest line (the last in the order of invoice and
// receipt date) goes on when no interest note was made for it and something
// is still due.
bool CCLOSEDATA::TRANSFERPENDINGINTCRDR(const std::string& old_folder, const std::string& new_folder) {
    try {
        Rows old, fresh;
        // A company without this table has nothing to hand on, which is success and not an error.
        if (!old.open(table_in(old_folder, names::tables_accounts::cls::INTCRDR()))) return true;
        // {invoice, receipt date} -> the last record of that key.
        std::map<std::string, std::pair<int32_t, uint32_t>> latest;
        old.each([&](uint32_t r, const char* rec) {
            const std::string invoice = rt::string_or_empty(old.get(rec, names::INTCRDR::Fld::INVNO()));
            const int32_t paid = value_day(old.get(rec, names::INTCRDR::Fld::RCPTDT()));
            auto it = latest.find(invoice);
            // With >= the later record wins a tie: if records 5 and 9 of an invoice bear the same
            // receipt date, 9 is kept. A line without a date counts as day 0 and gives way to any
            // dated one.
            if (it == latest.end() || paid >= it->second.first) latest[invoice] = {paid, r};
        });
        if (!open_new(fresh, table_in(new_folder, names::tables_accounts::cls::INTCRDR()), old)) {
            error_ = "INTCRDR of the new year could not be made";
            return false;
        }
        for (const auto& [invoice, last] : latest) {
            // Only the latest line is judged. If it has a note or nothing due, the invoice is left
            // out, even when an earlier line still showed an amount.
            const std::string rec = old.record(last.second);
            const std::string note = rt::rtrim(rt::string_or_empty(old.get(rec.data(), names::INTCRDR::Fld::CRDRNO())));
            // These two values are the ones that stand for no note made; any other content, a
            // blank included, keeps the line out.
            if ((note != "00000000" && note != "_NO_INT") ||
                tables::num(old.get(rec.data(), names::INTCRDR::Fld::DUEAMT())) <= 0)
                continue;
            // The row is converted to the new table's layout by from() before it is appended. The
            // map is sorted by invoice, so rows arrive in that order and not in the old record
            // order.
            fresh.append(fresh.from(old, rec.data()));
            ++carried;
        }
    } catch (const rt::Error& e) {
        error_ = "INTCRDR could not be carried into the new year: " + e.text();
        return false;
    }
    return true;
}

// The new year's opening balances: the stock (table-wide here; rebuilt
// batch by batch with "Update Product Balances"), the accounts cleared and
// the patients' openings from their closing balances.
bool CCLOSEDATA::UPDATEBALANCE(const std::string& new_folder, const std::string& old_folder) {
    // One of the two stock methods runs, never both. If it fails, accounts and patients are not
    // touched and the message it left in error_ stands.
    if (!(LUPDATEBALANCEES ? UPDATEPDBATCHES(new_folder, old_folder) : UPDATEPRODUCTBATCH(new_folder, old_folder)))
        return false;
    try {
        Rows accounts;
        // A table that does not open is passed over without failing the step; only a thrown
        // rt::Error does that.
        if (accounts.open(table_in(new_folder, names::tables_accounts::cls::ACCOUNT()), true))
            closing::rows::rewrite(accounts, [&](std::string& rec) {
                accounts.put(rec, names::ACCOUNT::Fld::ACOPBAL(), Value(0));
                accounts.put(rec, names::ACCOUNT::Fld::ACCURBAL(), Value(0));
                ++balanced;
                return true;
            });
        Rows patients;
        if (patients.open(table_in(new_folder, names::tables_qx_masters::cls::C_PATMST()), true))
            closing::rows::rewrite(patients, [&](std::string& rec) {
                // With TRANSFERPTBAL a patient closing at 250 gets 250 in OPBAL and DUEOPBAL and
                // keeps CURBAL at 250. Without it all three become 0.
                const Value closing_balance =
                    TRANSFERPTBAL ? patients.get(rec.data(), names::C_PATMST::Fld::CURBAL()) : Value(0);
                if (!TRANSFERPTBAL) patients.put(rec, names::C_PATMST::Fld::CURBAL(), Value(0));
                patients.put(rec, names::C_PATMST::Fld::OPBAL(), closing_balance);
                patients.put(rec, names::C_PATMST::Fld::DUEOPBAL(), closing_balance);
                ++balanced;
                return true;
            });
    } catch (const rt::Error& e) {
        error_ = "The new year's opening balances could not be written: " + e.text();
        return false;
    }
    return true;
}

// The stock's openings from the copied current quantities: discontinued
// products and the batches not wanted left behind.
bool CCLOSEDATA::UPDATEPRODUCTBATCH(const std::string& new_folder, const std::string&) {
    const int32_t closing = value_day(MDATE);
    try {
        const std::string products = table_in(new_folder, names::tables_common::cls::PRODUCT());
        // Any discontinued date drops the product here, even one after the closing date. Pruning
        // before the rewrite keeps the dropped rows out of the balanced count.
        if (!TRANSFERDISCONTPROD)
            removed += prune(products, [](Rows& t, const char* rec) {
                return value_day(t.get(rec, names::PRODUCT::Fld::PDDISDT())) != 0;
            });
        Rows p;
        if (p.open(products, true))
            closing::rows::rewrite(p, [&](std::string& rec) {
                p.put(rec, names::PRODUCT::Fld::PDOPQTY(),
                      TRANSFERSTOCK ? p.get(rec.data(), names::PRODUCT::Fld::PDCURQTY()) : Value(0));
                p.put(rec, names::PRODUCT::Fld::PDOPQTY2(),
                      TRANSFERSTOCK ? p.get(rec.data(), names::PRODUCT::Fld::PDCURQTY2()) : Value(0));
                p.put(rec, names::BATCH::Fld::ADJQTY1(), Value(0));
                p.put(rec, names::BATCH::Fld::ADJQTY2(), Value(0));
                ++balanced;
                return true;
            });
        p.close();
        const std::string batches = table_in(new_folder, names::tables_common::cls::BATCH());
        removed += prune(batches, [&](Rows& t, const char* rec) {
            const double q1 = tables::num(t.get(rec, names::BATCH::Fld::BHCURQTY())),
                         q2 = tables::num(t.get(rec, names::BATCH::Fld::BHCURQTY2()));
            const int32_t expiry = value_day(t.get(rec, names::BATCH::Fld::BHEXPIRY()));
            // Nil needs both quantities at 0. A batch with 0 and -2 is negative, not nil, so only
            // NEGATIVEBAL decides on it.
            const bool nil = q1 == 0 && q2 == 0;
            // The last test applies even when ZEROBALANCE keeps nil batches. Counted in days, with
            // the closing on day 1000 a nil batch expired on day 634 goes (999 < 1000) and one
            // expired on day 635 stays. A batch without an expiry date is never dropped by this
            // test.
            return (!ZEROBALANCE && nil) || (!NEGATIVEBAL && (q1 < 0 || q2 < 0)) ||
                   (nil && expiry != 0 && expiry + 365 < closing);
        });
        Rows b;
        if (b.open(batches, true))
            closing::rows::rewrite(b, [&](std::string& rec) {
                b.put(rec, names::BATCH::Fld::BHOPQTY(),
                      TRANSFERSTOCK ? b.get(rec.data(), names::BATCH::Fld::BHCURQTY()) : Value(0));
                b.put(rec, names::BATCH::Fld::BHOPQTY2(),
                      TRANSFERSTOCK ? b.get(rec.data(), names::BATCH::Fld::BHCURQTY2()) : Value(0));
                if (TRANSFERSTOCK)
                    b.put(rec, names::BATCH::Fld::BHOPFRQTY(), b.get(rec.data(), names::BATCH::Fld::BHCURFRQTY()));
                b.put(rec, names::BATCH::Fld::ADJQTY1(), Value(0));
                b.put(rec, names::BATCH::Fld::ADJQTY2(), Value(0));
                ++balanced;
                return true;
            });
    } catch (const rt::Error& e) {
        error_ = "The new year's stock openings could not be written: " + e.text();
        return false;
    }
    return true;
}

}  // namespace closing
