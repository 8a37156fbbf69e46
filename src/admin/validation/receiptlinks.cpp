/*
 * Rebuilds stored receipt figures in three tables from the rows of C_RCDTL, all in one pass that
 * is either kept whole or undone. The receipt lines are read once into memory under the key of the
 * document they settle, and the three steps then work from that map instead of searching the table
 * again. Step 2 may remove lines and notes their row numbers, which step 3 needs to leave their
 * amounts out, so the steps cannot change places. Writes go through the undo log, and an rt::Error
 * thrown on the way ends in the one handler that rolls back.
 */
#include "admin/validation/receiptlinks.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "admin/validation/fields.h"
#include "core/changessaid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/tabletools.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace validation {

namespace receiptlinks_cpp {

using namespace fields;

// A receipt line as the check reads it once.
struct Line {
    // The row number in C_RCDTL, kept so that step 2 can go back to the very row it removes.
    long recno;
    long receipt;
    double amount;
};

// What a check changed, one line a table; or that nothing needed it.
std::string receipt_changes(const ReceiptLinks& r) {
    // A second run over the same figures leaves all four counts at zero, which is answered with
    // "Nothing needed changing."
    return core::changes_said({{r.invoices, "sales invoice(s) given a new amount received by receipts."},
                               {r.returns, "sales return(s) given a new receipt number."},
                               {r.removed, "receipt line(s) of returns no receipt may settle removed."},
                               {r.receipts, "receipt(s) given a new advance adjusted."}});
}

}  // namespace receiptlinks_cpp
using namespace receiptlinks_cpp;

ReceiptLinks CHKRECPTBYINV() {
    ReceiptLinks out;
    // Held to the end of the function, so the roll back and the closing of the tables also happen
    // under it.
    core::MaintenanceLock lock("Validate Receipt Links");
    if (!lock.held_or_said()) {
        // No box is shown here, because held_or_said() has told the user already.
        out.error = lock.refusal();
        return out;
    }
    core::UndoLog log;
    std::string file;
    // Each open is tried only if the one before it succeeded. A failure therefore leaves every
    // later table null, so testing the last one, returns, tests all four, and file still names the
    // table that failed.
    rt::Ref<DBFSERVER> headers = tables::open_as_it_stands(names::tables_second_edition_sales::cls::C_RCHDR(),
                                                           names::C_RCHDR::Tag::RCH_NO(), file);
    rt::Ref<DBFSERVER> lines = headers ? tables::open_as_it_stands(names::tables_second_edition_sales::cls::C_RCDTL(),
                                                                   names::C_RCDTL::Tag::RCD_SR(), file)
                                       : nullptr;
    rt::Ref<DBFSERVER> invoices = lines ? tables::open_as_it_stands(names::tables_second_edition_sales::cls::C_SIHDR(),
                                                                    names::C_SIHDR::Tag::SH_NO(), file)
                                        : nullptr;
    rt::Ref<DBFSERVER> returns = invoices
                                     ? tables::open_as_it_stands(names::tables_second_edition_sales::cls::C_SRHDR(),
                                                                 names::C_SRHDR::Tag::SR_NO(), file)
                                     : nullptr;
    auto close_all = [&] {
        for (auto* t : {&headers, &lines, &invoices, &returns}) tables::close_table(*t);
    };
    if (!log.ok() || !returns) {
        // A log that cannot be used is reported first, even where the tables opened.
        out.error = log.ok() ? "The receipt links were not validated: " + file + " could not be opened."
                             : log.refused("the receipt links were not validated");
        util::ui().error_box(GOMAINWINDOW, out.error);
        close_all();
        return out;
    }
    // The receipt lines, read once: by the key of the document they settle
    // (in their order) and by receipt number.
    std::map<std::string, std::vector<Line>> by_document;
    std::set<long> removed;
    // Documents skipped because a row was locked elsewhere. They do not stop the check; they only
    // turn the closing box into a warning.
    long held = 0;
    // Amounts are sums of doubles, so they are compared within half a hundredth: 240.004 against
    // 240 counts as equal, 240.01 does not. An exact comparison could rewrite rows whose figure is
    // right.
    auto changed = [](double a, double b) { return std::fabs(a - b) >= 0.005; };
    // Made before the first write and asked once, after the last commit.
    const WriteFailures writes;
    // A move of a walk that cannot be made (a table cut short, its index
    // naming rows the file no longer holds) gives the whole check back,
    // naming the table, instead of leaving the walk on one row.
    auto moved = [](DBFSERVER& t, bool ok) {
        if (!ok) throw rt::Error::file(0, "", core::unfit_index_text(t));
    };
    auto first_row = [&](DBFSERVER& t) { moved(t, t.go_top()); };
    auto next_row = [&](DBFSERVER& t) { moved(t, t.skip(1)); };
    try {
        // The key is the kind of document, its series and its number in six digits: a line for
        // return 5 of series A goes under "RA000005", one for invoice 1 under "SA000001". Steps 1
        // and 2 must build their keys the same way, or they find no lines.
        for (first_row(*lines); !lines->eof(); next_row(*lines))
            by_document[tables::field_text(*lines, names::C_RCDTL::Fld::SR()) +
                        tables::field_text(*lines, names::C_RCDTL::Fld::SRSSR()) +
                        six(*lines, names::C_RCDTL::Fld::SRNO())]
                .push_back({lines->recno(), static_cast<long>(number(*lines, names::C_RCDTL::Fld::RCNO())),
                            number(*lines, names::C_RCDTL::Fld::AMOUNT())});
        util::ui().run_steps_progress(GOMAINWINDOW, "Validating Receipt Links . . .", false, [&](util::Progress& p) {
            // Step 1: what receipts paid on each invoice.
            p.main_update(1, 3, "Updating Sales Invoices...");
            const long total = count_of(*invoices);
            long at = 0;
            for (first_row(*invoices); !invoices->eof(); next_row(*invoices)) {
                const std::string no = tables::field_text(*invoices, names::C_SIHDR::Fld::SHSSR()) +
                                       six(*invoices, names::C_SIHDR::Fld::SHINVNO());
                p.update_titled(++at, total,
                                "Updating Sales Invoice No. " +
                                    tables::field_text(*invoices, names::C_SIHDR::Fld::SHSSR()) + "-" +
                                    six(*invoices, names::C_SIHDR::Fld::SHINVNO()),
                                "Updating Payments...");
                // Stays 0 where cash already covers the net amount, whatever the lines say: with
                // net 100 and cash 100, a line of 40 is ignored and a stored 50 becomes 0. With
                // net 1000 and no cash, lines of 300 and 200 give 500.
                double paid = 0;
                if (number(*invoices, names::C_SIHDR::Fld::NETAMT()) >
                    number(*invoices, names::C_SIHDR::Fld::CASHRECD()))
                    if (auto f = by_document.find("S" + no); f != by_document.end())
                        for (const Line& l : f->second) paid += l.amount;
                // A row whose figure is right is passed over before any lock is asked for, so it
                // is neither written nor counted, even when another station holds it.
                if (!changed(paid, number(*invoices, names::C_SIHDR::Fld::PYMTRECD()))) continue;
                if (!invoices->RECLOCK(Value())) {
                    ++held;
                    continue;
                }
                log.put(*invoices, names::C_SIHDR::Fld::PYMTRECD(), Value(paid));
                invoices->COMMITANDUNLOCK();
                ++out.invoices;
            }
            // Step 2: the receipt number of each return of series "R".
            p.main_update(2, 3, "Updating Sales Returns...");
            // Counted in a walk of its own, since the progress bar needs the number of "R" returns
            // and count_of would take in the other series too.
            long of_r = 0;
            // Relies on the SR_NO order keeping the series together: the walk ends at the first
            // row of another series.
            for (returns->seek(Value("R"), true);
                 !returns->eof() && tables::field_text(*returns, names::C_SRHDR::Fld::SRSERIES()) == "R";
                 next_row(*returns))
                ++of_r;
            at = 0;
            for (returns->seek(Value("R"), true);
                 !returns->eof() && tables::field_text(*returns, names::C_SRHDR::Fld::SRSERIES()) == "R";
                 next_row(*returns)) {
                const std::string key = "R" + tables::field_text(*returns, names::C_SRHDR::Fld::SRSSR()) +
                                        six(*returns, names::C_SRHDR::Fld::SRNO());
                p.update_titled(++at, of_r,
                                "Updating Sales Return No. " +
                                    tables::field_text(*returns, names::C_SRHDR::Fld::SRSSR()) + "-" +
                                    six(*returns, names::C_SRHDR::Fld::SRNO()),
                                "Updating Receipts...");
                auto f = by_document.find(key);
                // The first line of this return not removed so far. The pointer stays good because
                // by_document is not changed after it is filled; removals are noted only in the
                // removed set.
                Line* first = nullptr;
                if (f != by_document.end())
                    for (Line& l : f->second)
                        if (!removed.count(l.recno)) {
                            first = &l;
                            break;
                        }
                // Flag "C" is enough alone; otherwise both an invoice series and a number other
                // than 0 are needed. Series "A" with number 0 does not count as adjusted.
                const bool adjusted =
                    tables::field_text(*returns, names::C_SRHDR::Fld::POSTFLAG()) == "C" ||
                    (!rt::alltrim(tables::field_text(*returns, names::C_SRHDR::Fld::SHSSR())).empty() &&
                     number(*returns, names::C_SRHDR::Fld::SHINVNO()) != 0);
                // An adjusted return, or one without a line, gets 0. Return 7 with a line of
                // receipt 4 gets 4.
                const long receipt = adjusted || !first ? 0 : first->receipt;
                const bool renumber = static_cast<long>(number(*returns, names::C_SRHDR::Fld::RCNO())) != receipt;
                // A return whose number is already 0 must still go on when it is adjusted and has
                // a line, because that line has to be removed.
                if (!renumber && !(adjusted && first)) continue;
                if (!returns->RECLOCK(Value())) {
                    ++held;
                    continue;
                }
                // The return is locked before its line, and both locks are needed before either
                // row is written. If the line is busy, the return is let go with its old number,
                // so the two still agree, and they count as one held document.
                if (adjusted && first) {
                    lines->go_to(first->recno);
                    if (!lines->RECLOCK(Value())) {
                        returns->COMMITANDUNLOCK();
                        ++held;
                        continue;
                    }
                    log.remove(*lines);
                    lines->COMMITANDUNLOCK();
                    // Without this, step 3 would still add the removed amount to its receipt, as
                    // by_document keeps the line.
                    removed.insert(first->recno);
                    ++out.removed;
                }
                if (renumber) {
                    log.put(*returns, names::C_SRHDR::Fld::RCNO(), Value(receipt));
                    ++out.returns;
                }
                returns->COMMITANDUNLOCK();
            }
            lines->commit();
            // Step 3: the advance adjusted of each receipt, from the lines
            // that are left.
            p.main_update(3, 3, "Updating Receipts...");
            // Sums every remaining line of a receipt, whether for an invoice or a return. Receipt
            // 2 with lines of 200 and 40 gets 240, although step 1 may have ignored the 40;
            // receipt 3, whose lines of 50 and 60 were both removed, has no entry.
            std::map<long, double> by_receipt;
            for (const auto& [key, ls] : by_document)
                for (const Line& l : ls)
                    if (!removed.count(l.recno)) by_receipt[l.receipt] += l.amount;
            const long receipts = count_of(*headers);
            at = 0;
            for (first_row(*headers); !headers->eof(); next_row(*headers)) {
                const long no = static_cast<long>(number(*headers, names::C_RCHDR::Fld::RCNO()));
                p.update_titled(++at, receipts, "Updating Receipt No. " + six(*headers, names::C_RCHDR::Fld::RCNO()),
                                "Updating Amounts...");
                // A receipt without an advance gets 0 even if it has lines, and so does one with
                // an advance but no lines left.
                double adjusted = 0;
                if (number(*headers, names::C_RCHDR::Fld::ADVAMT()) > 0)
                    if (auto f = by_receipt.find(no); f != by_receipt.end()) adjusted = f->second;
                if (!changed(adjusted, number(*headers, names::C_RCHDR::Fld::ADVADJAMT()))) continue;
                if (!headers->RECLOCK(Value())) {
                    ++held;
                    continue;
                }
                log.put(*headers, names::C_RCHDR::Fld::ADVADJAMT(), Value(adjusted));
                headers->COMMITANDUNLOCK();
                ++out.receipts;
            }
        });
        // All four tables are committed before failures are asked for, so that a write failing
        // only at this point is still seen while the log can be rolled back.
        for (auto* t : {&headers, &lines, &invoices, &returns}) (*t)->commit();
        // A write that failed on the way gives the whole check back.
        if (writes.failed())
            throw rt::Error::make(rt::EG_WRITE, "CHKRECPTBYINV", "a row could not be written (the disk may be full)");
        // Must come last: the changes are kept from here on.
        log.commit();
    } catch (const rt::Error& e) {
        // Rolled back before close_all, while the tables are still open.
        log.roll_back();
        // The counts gathered so far describe changes that have just been undone, so they go back
        // to zero with done false.
        out = ReceiptLinks{};
        out.error = "The receipt links were not validated: " + e.text() + ". The receipts and documents are as they were.";
        util::ui().error_box(GOMAINWINDOW, out.error);
        close_all();
        return out;
    }
    close_all();
    // Set even when some documents were held; a caller learns of those only from the box, as held
    // is not part of the result.
    out.done = true;
    // What was changed, in one box; a warning when some document kept
    // its old figures.
    std::string said = receipt_changes(out);
    if (held) {
        said += "\r\n" + std::to_string(held) + " document(s) in use on another computer kept their old figures.";
        util::ui().warning_box(GOMAINWINDOW, "Receipt Links", said);
    } else {
        util::ui().info_box(GOMAINWINDOW, "Receipt Links", said);
    }
    return out;
}

}  // namespace validation
