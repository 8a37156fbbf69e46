/*
 * Carries the quantities last year's batches and stock places ended with into this year's opening
 * fields, one principal after another. For each product the batches of both years are first
 * gathered in memory and checked against this year's movements, and only then written, so a
 * refused product is left untouched. Each principal has its own undo log: a failure ends the run,
 * but the principals committed before it keep their balances. The caller's callback runs after
 * each commit, and the refused lines handed back are in the form the report writer takes.
 */
#include "admin/masters/openingimport.h"

#include <cmath>
#include <fstream>
#include <memory>

#include "admin/masters/principalscope.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/turn.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace masters {

namespace openingimport_cpp {

// A table of the current company, or of the folder given, for a principal,
// opened shared in the order given; null when its file is not there.
struct oi_Open {
    rt::Ref<DBFSERVER> t;
    oi_Open(const rt::Symbol& cls, const std::string& principal, const core::Order& order,
            const std::string& folder = {}) {
        // An unregistered class leaves t null, just as a missing file does, so callers need only
        // the one test.
        if (!rt::is_class(cls)) return;
        // A blank principal and "1" both mean the main one, which is passed on as an empty value.
        const bool main = principal.empty() || principal == "1";
        // The scope ends with the constructor, so the table has to be made and opened inside it.
        PrincipalScope scope(principal);
        t = core::make_table(cls, {.shared = true,
                                   .order = order,
                                   .principal = main ? Value() : Value(principal),
                                   .open = folder.empty() ? core::Opening::Checked : core::Opening::Open,
                                   .folder = folder});
        if (t && !t->used()) t = {};
        if (t) t->lib_setorder(order);
    }
    ~oi_Open() { tables::close_table(t); }
    oi_Open(const oi_Open&) = delete;
    oi_Open& operator=(const oi_Open&) = delete;
    explicit operator bool() const { return static_cast<bool>(t); }
    DBFSERVER* operator->() const { return t.get(); }
    DBFSERVER& operator*() const { return *t; }
};

double oi_number(DBFSERVER& t, rt::Symbol f) { return t.get(f).number_value(); }

// A setting that holds no date counts as day 0.
int32_t oi_global_day(rt::Symbol name) {
    const Value v = core::setting(GOGLOBALCONST, name);
    return v.is_date() ? v.date_value() : 0;
}

// One batch of the product, from last year (a source row) or this year.
struct oi_Row {
    std::string batch, scheme;
    // For a batch of this year, opening stays 0 unless a record of last year supplies it, and free
    // is the batch's own opening free quantity. For a batch from last year, free is what that year
    // ended with, and issued and received stay 0.
    double opening = 0, free = 0, issued = 0, received = 0;
    rt::Array image;  // last year's record, for a batch added
    bool from_last_year = false;
};

// Trimming comes first, so blanks stored in front of the text do not shift it within its column.
std::string oi_fit(const std::string& s, size_t n) { return rt::padr(rt::alltrim(s), static_cast<int>(n)); }

}  // namespace openingimport_cpp

using namespace openingimport_cpp;

// Sums one batch's stock lines dated within the financial year into the two results. It changes
// the order of the caller's stock table and moves its current record, so a caller must not count
// on either afterwards.
void PDQTYISRD(DBFSERVER& stock, const std::string& code, const std::string& batch, double& issued, double& received) {
    // Cleared first, so a batch without stock lines gives 0 for both instead of the values passed
    // in.
    issued = received = 0;
    const int32_t first = oi_global_day(names::GLOBALCONSTCLASS::Msg::STARTFY()),
                  last = oi_global_day(names::GLOBALCONSTCLASS::Msg::ENDFY());
    const std::string receipts = settings::RECEIPTSERIES();
    stock.lib_setorder(names::STOCK::Tag::St_pb());
    // Code and batch as stored or trimmed: the key is the code in its 12
    // characters followed by the batch number.
    const std::string pd = rt::rtrim(code), bh = rt::rtrim(batch);
    // Code "P1" with batch "B1" is sought as "P1", ten blanks, "B1". The loop compares the trimmed
    // fields again, so landing on a neighbouring batch adds nothing.
    stock.seek(Value(rt::padr(pd, 12) + bh), true);
    for (; !stock.eof() && rt::rtrim(tables::field_text(stock, names::STOCK::Fld::STPDCODE())) == pd &&
           rt::rtrim(tables::field_text(stock, names::STOCK::Fld::STBHNO())) == bh;
         stock.skip(1)) {
        const Value d = stock.get(names::STOCK::Fld::STDATE());
        // A line without a date counts as day 0 and so falls before any real start of the year.
        const int32_t day = d.is_date() ? d.date_value() : 0;
        if (day < first || day > last) continue;
        // Only the free quantity loses its fraction: 10 in, 2.75 free and 1 replaced make 13, not
        // 13.75.
        const double q = oi_number(stock, names::STOCK::Fld::STQTYIN()) +
                         std::trunc(oi_number(stock, names::STOCK::Fld::STFREEQTY())) +
                         oi_number(stock, names::STOCK::Fld::STREPLQTY());
        const std::string series = tables::field_text(stock, names::STOCK::Fld::STSR());
        // Only the first character of the series is looked up among the receipt series. An empty
        // series, or one not listed there, goes to issued.
        if (!series.empty() && receipts.find(series[0]) != std::string::npos)
            received += q;
        else
            issued += q;
    }
}

std::string refused_product_line(const std::string& code, const std::string& name, const std::string& packing,
                                 const std::string& batch) {
    // The fixed widths put the batch numbers under one another in the report.
    return oi_fit(code, 12) + "-" + oi_fit(name, 25) + " " + oi_fit(packing, 10) + " Batch No:" + rt::alltrim(batch);
}

std::string write_opening_report(const std::vector<std::string>& lines) {
    const std::string path = os::resolve(rt::settings().default_dir + "IMPPD.PRN");
    std::string body;
    const std::string rule(30, '-');
    for (const std::string& l :
         {rule, std::string("Following Products Batch are not Import due stock going negative"), rule})
        body += l + "\r\n";
    for (const std::string& l : lines) body += l + "\r\n";
    // Binary mode keeps the line ends exactly as put together above, and an earlier report is
    // replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << body;
    // Closing writes out what is still buffered, so a disk that fills up only then is caught by
    // the test below.
    out.close();
    if (!out) {
        util::ui().error_box(GOMAINWINDOW, "The report IMPPD.PRN could not be written in the company folder.");
        // The empty path tells the caller that there is no report; the user has already been told.
        return "";
    }
    return path;
}

// Returns with done still false at the first principal that cannot be completed, the totals then
// covering the principals before it. A refused product does not stop the run; it is only listed.
OpeningImport import_opening_balances(const std::string& source_folder, const std::vector<std::string>& principals,
                                      const std::function<void(const std::string&)>& after_batches) {
    OpeningImport out;
    core::MaintenanceLock lock("Import Product Op. Balance");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    const bool by_location = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN());
    const int32_t year_before = oi_global_day(names::GLOBALCONSTCLASS::Msg::STARTFY()) - 1;
    for (const std::string& principal : principals) {
        // Only this table comes from last year's folder; the three below belong to the current
        // company.
        oi_Open old_batches(names::tables_common::cls::BATCH(), principal, names::BATCH::Tag::BH_PB(), source_folder);
        oi_Open products(names::tables_common::cls::PRODUCT(), principal, names::PRODUCT::Tag::PD_CD()),
            batches(names::tables_common::cls::BATCH(), principal, names::BATCH::Tag::BH_PB()),
            stock(names::tables_kn_stock::cls::STOCK(), principal, names::STOCK::Tag::St_pb());
        if (!old_batches || !products || !batches || !stock) {
            out.error = "The product, batch or stock tables of principal " + principal +
                        " could not be opened here or in last year's company: its balances were not imported.";
            util::ui().error_box(GOMAINWINDOW, out.error);
            return out;
        }
        // The openings the stock is recounted from, and the recount after
        // them, with the stock's turn alone (core/turn.h): no writer of stock
        // stands half way meanwhile.
        const std::unique_ptr<core::StockTurn> turn = core::stock_recount_turn();
        if (!turn) {
            out.error = core::stock_recount_refused("Import Product Op. Balance");
            util::ui().error_box(GOMAINWINDOW, out.error);
            return out;
        }
        // A failed write (the disk full) takes back this principal's
        // balances; those imported before it stand.
        long written = 0, added = 0, locations = 0;
        try {
            // The log lives inside the try block: it is gone before the handler reports a failed
            // write and before after_batches starts.
            core::UndoLog log;
            if (!log.ok()) {
                out.error = log.refused("no balance was imported");
                util::ui().error_box(GOMAINWINDOW, out.error);
                return out;
            }
            for (products->go_top(); !products->eof(); products->skip(1)) {
                const std::string code = tables::field_text(*products, names::PRODUCT::Fld::PDCODE());
                tables::send_status("Updating Batch's of " + rt::alltrim(code), 4);
                tables::let_window_events_run();
                // All batches of the product are collected before the first write, because one
                // batch below zero refuses them all.
                std::vector<oi_Row> rows;
                // This year's batches, with their movements.
                batches->seek(Value(code), true);
                for (; !batches->eof() && tables::field_text(*batches, names::BATCH::Fld::BHPDCODE()) == code;
                     batches->skip(1)) {
                    oi_Row r;
                    r.batch = tables::field_text(*batches, names::BATCH::Fld::BHNO());
                    r.scheme = tables::field_text(*batches, names::BATCH::Fld::BHPART());
                    // Read here and written back unchanged: for a batch this year already has,
                    // only the opening quantity comes from last year.
                    r.free = oi_number(*batches, names::BATCH::Fld::BHOPFRQTY());
                    PDQTYISRD(*stock, code, r.batch, r.issued, r.received);
                    rows.push_back(std::move(r));
                }
                // Last year's batches not expired a year before this year began.
                old_batches->seek(Value(code), true);
                for (; !old_batches->eof() && tables::field_text(*old_batches, names::BATCH::Fld::BHPDCODE()) == code;
                     old_batches->skip(1)) {
                    const Value expiry = old_batches->get(names::BATCH::Fld::BHEXPIRY());
                    // For a year starting 1 April 2026, year_before is 31 March 2026: a batch that
                    // expired on 31 March 2025 is still taken, one that expired on 30 March 2025
                    // is not. A batch without an expiry date is always taken.
                    if (expiry.is_date() && expiry.date_value() != 0 && expiry.date_value() + 365 < year_before)
                        continue;
                    const std::string batch = tables::field_text(*old_batches, names::BATCH::Fld::BHNO());
                    // Points into rows, so it must be used before the next push_back, which may
                    // move them.
                    oi_Row* here = nullptr;
                    for (oi_Row& r : rows)
                        if (!r.from_last_year && r.batch == batch) here = &r;
                    if (here) {
                        here->opening = oi_number(*old_batches, names::BATCH::Fld::BHCURQTY());
                        continue;
                    }
                    oi_Row r;
                    r.from_last_year = true;
                    r.batch = batch;
                    r.scheme = tables::field_text(*old_batches, names::BATCH::Fld::BHPART());
                    r.opening = oi_number(*old_batches, names::BATCH::Fld::BHCURQTY());
                    r.free = oi_number(*old_batches, names::BATCH::Fld::BHCURFRQTY());
                    // The whole record is copied now, because the walk moves on to other records
                    // before the batch is added.
                    r.image = old_batches->FIELDCOPYARRAY();
                    old_batches->COPYTOFIELDARRAY(Value(r.image));
                    rows.push_back(std::move(r));
                }
                // The whole product is refused at its first batch below zero.
                const oi_Row* short_one = nullptr;
                // Opening 5, received 10 and issued 16 give -1 and refuse the product, while
                // exactly 0 passes. A batch from last year has no movements here, so only a
                // negative opening refuses it.
                for (const oi_Row& r : rows)
                    if (r.opening + r.received - r.issued < 0) {
                        short_one = &r;
                        break;
                    }
                if (short_one) {
                    out.refused.push_back(refused_product_line(
                        code, tables::field_text(*products, names::PRODUCT::Fld::PDNAME()),
                        tables::field_text(*products, names::PRODUCT::Fld::PDPACKING()), short_one->batch));
                    // Nothing of this product has been written yet, so there is nothing to take
                    // back.
                    continue;
                }
                for (const oi_Row& r : rows) {
                    const std::string key = tables::batch_key(code, Value(r.batch));
                    const bool found = batches->seek(Value(key), false);
                    // Compared in thousandths, so 2.0004 and 2 count as equal (both 2000) and the
                    // record is neither locked nor counted. For a batch of this year nothing is
                    // lost by that, as its free quantity and scheme were read from the same
                    // record.
                    if (found && std::llround(oi_number(*batches, names::BATCH::Fld::BHOPQTY()) * 1000) ==
                                     std::llround(r.opening * 1000))
                        continue;
                    if (found) {
                        // One batch in use elsewhere ends the run for this principal and those
                        // after it; returning before the commit is what leaves its balances out.
                        if (!batches->RECLOCK(Value())) {
                            out.error = "The batch " + rt::alltrim(r.batch) + " of " + rt::alltrim(code) +
                                        " is in use on another computer: the balances of principal " + principal +
                                        " were not imported.";
                            util::ui().error_box(GOMAINWINDOW, out.error);
                            return out;  // the log puts back what was written
                        }
                    } else {
                        // A batch that cannot be appended is passed over and counted neither as
                        // added nor as written.
                        if (!log.append(*batches)) continue;
                        // The image also carries last year's own opening figures, so it must go in
                        // before put_all sets the new ones.
                        batches->COPYFROMFIELDARRAY(Value(r.image));
                        ++added;
                    }
                    log.put_all(*batches, {{names::BATCH::Fld::BHOPQTY(), Value(r.opening)},
                                           {names::BATCH::Fld::BHOPFRQTY(), Value(r.free)},
                                           {names::BATCH::Fld::BHPART(), Value(r.scheme)}});
                    batches->COMMITANDUNLOCK();
                    ++written;
                }
            }
            if (by_location) {
                oi_Open old_places(names::tables_kn_stock::cls::STKLOC(), principal, names::STKLOC::Tag::STK_LC(),
                                   source_folder),
                    places(names::tables_kn_stock::cls::STKLOC(), principal, names::STKLOC::Tag::STK_LC());
                // Missing stock place tables are no error: the batches are then imported without
                // them.
                if (old_places && places) {
                    for (places->go_top(); !places->eof(); places->skip(1)) {
                        // The batch number is trimmed and set to the right of its field to match
                        // the index: with a width of 6, "B1" becomes four blanks and "B1".
                        const std::string key =
                            tables::field_text(*places, names::STKLOC::Fld::LCLOCCODE()) +
                            tables::field_text(*places, names::STKLOC::Fld::LCPDCODE()) +
                            rt::padl(rt::alltrim(tables::field_text(*places, names::STKLOC::Fld::LCBHNO())),
                                     tables::bhno_width());
                        // The walk goes over this year's places, so a place only last year had is
                        // not added, and one last year lacked keeps its opening.
                        if (!old_places->seek(Value(key), false)) continue;
                        // Unlike a batch, a place in use elsewhere is passed over without ending
                        // the run, and is not counted.
                        if (!places->RECLOCK(Value())) continue;
                        log.put_all(*places,
                                    {{names::STKLOC::Fld::OPQTY(), old_places->get(names::STKLOC::Fld::CURQTY())},
                                     {names::STKLOC::Fld::OPFRQTY(), old_places->get(names::STKLOC::Fld::CURFRQTY())}});
                        places->COMMITANDUNLOCK();
                        ++locations;
                    }
                }
            }
            // The import is whole before the validation starts: a validation
            // cut short is undone by its own log and leaves the opening
            // quantities in, to be validated again.
            log.commit();
        } catch (const core::LogRefused&) {
            // The status line still names the product being worked on when the write failed, so it
            // is cleared first.
            tables::send_status("", 4);
            out.error = "A write failed (the disk may be full): the balances of principal " + principal +
                        " were not imported, nothing of them was changed.";
            util::ui().error_box(GOMAINWINDOW, out.error);
            return out;
        }
        // The callback may be left empty, and calling an empty std::function throws.
        if (after_batches) {
            // The validation works on the principal just imported.
            PrincipalScope scope(principal);
            after_batches(principal);
        }
        out.written += written;
        out.added += added;
        out.locations += locations;
    }
    tables::send_status("", 4);
    // Reached only when every principal went through; an empty list gets here too, with all totals
    // at 0.
    out.done = true;
    return out;
}

}  // namespace masters
