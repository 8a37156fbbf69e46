/*
 * Takes last year's closing balances into the open company as its openings: one import for
 * patients and, on request, their accounts, the other for batches and their products. Both take
 * the maintenance lock, open their tables, start an undo log and then work in passes that stage
 * changes and write them before a later pass reads them. Current balances move by the change of
 * the opening, so this year's own movements are kept. Run links the passes to the progress window
 * and the step hook, and turns a cancel into an exception that the import catches itself.
 * has_stock_lines stands apart and tells whether the company has any stock ledger rows.
 */
#include "admin/closing/openings.h"

#include <cmath>
#include <map>
#include <optional>

#include "accounts/ledgerpost.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "core/undolog.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/labels/lotnumbers.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace openings_cpp {

// A table of the open company, or of last year's folder (read only), shared,
// in the order given; empty when it is not there.
struct Opened {
    // Empty when the table could not be opened; the arrow and star operators do not test for that,
    // so callers check the object first.
    rt::Ref<DBFSERVER> t;
    Opened(rt::Symbol cls, const core::Order& order, const std::string& folder = {}) {
        // A folder given means another year's company, and that is what makes the table read only.
        const bool other = !folder.empty();
        t = core::make_table(cls, {.shared = true, .readonly = other, .order = order, .folder = folder});
        if (t && !t->used()) t = {};
        if (t) t->lib_setorder(order);
    }
    // A table that cannot write what it still holds (a full disk) has
    // said so through the error handler; nothing leaves the destructor,
    // which may run while that error unwinds the import.
    ~Opened() {
        try {
            tables::close_table(t);
        } catch (...) {
        }
    }
    // Not copyable, because the destructor closes the table and a second holder would be left with
    // a closed one.
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    explicit operator bool() const { return static_cast<bool>(t); }
    DBFSERVER* operator->() const { return t.get(); }
    DBFSERVER& operator*() const { return *t; }
};

// An empty path stays empty, and Opened takes an empty folder as the open company, so the import's
// caller has to name last year's folder.
std::string with_backslash(std::string f) {
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

double num(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }

// Used for the progress display alone. In a DBF table the record count includes rows marked
// deleted, so it can be higher than the number of rows a walk visits.
long count_of(DBFSERVER& t) { return static_cast<long>(t.reccount()); }

// The user quit the progress window.
struct Quit {};

// A walk that ended at a move it could not make (a table cut short, its
// index naming rows the file no longer holds): the run stops with the
// table's name instead of staying on one row, and changes nothing.
struct Unreadable {
    std::string text;
};
// Belongs after each walk: a walk that broke off leaves its loop just as one that reached the end
// does, and without this call half a table would pass for the whole.
void read_whole(const core::Walk& w, DBFSERVER& t) {
    if (w.failed()) throw Unreadable{core::unfit_index_text(t)};
}

// Reports progress to two listeners, either of which may be missing. With no progress window there
// is nothing to cancel, and Quit is not thrown.
class Run {
public:
    Run(util::Progress* p, const closing::StepHook& hook) : progress_(p), hook_(hook) {}
    void step(const std::string& s) {
        if (hook_) hook_(s);
    }
    // The hook hears of the step first, then the window's main bar moves, and a cancel is noticed
    // after that.
    void main(long done, long total, const std::string& s) {
        step(s);
        if (progress_) progress_->main_update(done, total, s);
        if (progress_ && !progress_->ok()) throw Quit{};
    }
    // The step bar, now and then within a long pass.
    void tick(long done, long total, const std::string& s) { tick(done, total, std::string(), s); }
    // The same under the step's title, the text its subtitle.
    void tick(long done, long total, const std::string& title, const std::string& s) {
        if (hook_) hook_(s);
        if (!progress_) return;
        // The bar is drawn at the first row, at each fiftieth and from the total on: with 120 rows
        // at 1, 50, 100 and 120. The hook above hears every row.
        if (done <= 1 || done >= total || done % 50 == 0) {
            if (title.empty())
                progress_->update(done, total, s, false);
            else
                progress_->update_titled(done, total, title, s);
        }
        // Asked at every row, not just when the bar is drawn, so a cancel need not wait for the
        // next fiftieth row.
        if (!progress_->ok()) throw Quit{};
    }

private:
    util::Progress* progress_;
    // Held by reference, so the hook has to outlive the Run; the imports pass on their own
    // parameter, which does.
    const closing::StepHook& hook_;
};

// Strips and tabs normalised with the strip size (the tabs below one strip
// and of the sign of the whole); unchanged without a strip size.
void normalised(double& strips, double& tabs, double strip_size) {
    if (strip_size <= 0) return;
    // The conversion works on runtime values and changes them in place, so the numbers are copied
    // in and taken back only when it reports success. With a strip size of 10, 2 strips and 13
    // tabs make 33 tabs, that is 3 strips and 3 tabs.
    Value s(strips), t(tabs);
    if (NCONV_STRIP_TAB(Value(), s, t, Value(strip_size))) {
        strips = tables::num(s);
        tabs = tables::num(t);
    }
}

const char* const kImporting = "Importing Opening Balances...";
// Starts with a blank because it is joined straight to the name of what is held.
const char* const kHeld = " is in use on another computer: nothing was imported. Try again when it is free.";

}  // namespace openings_cpp

namespace closing {

using namespace openings_cpp;

// Works in two stages: each patient of last year found here by code gets last year's current
// balance as opening, then the accounts are summed from all patients of this company. The counters
// in the result run while rows are handled, so after a failure they may be above zero; done tells
// whether the import went through.
OpeningImport import_patient_balances(const std::string& source_folder, bool update_accounts, util::Progress* progress,
                                      const StepHook& on_step) {
    OpeningImport out;
    Run run(progress, on_step);
    core::MaintenanceLock lock("Import Patient Balance");
    if (!lock.held()) {
        out.error = lock.refusal();
        return out;
    }
    // What a run cut short left behind is dealt with before this run opens its tables and starts
    // its own log.
    core::UndoLog::recover_cut_short();
    Opened source(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD(),
                  with_backslash(source_folder)),
        here(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
    if (!source || !here) {
        out.error = std::string("The patients of ") + (source ? "this" : "last year's") +
                    " company could not be opened: nothing was imported.";
        return out;
    }
    Opened accounts(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    // The accounts are opened in any case, but failing to open them matters only when they are to
    // be updated.
    if (update_accounts && !accounts) {
        out.error = "The accounts of this company could not be opened: nothing was imported.";
        return out;
    }
    // Taken before the accounts are written and let go after the log is
    // committed or given back (it goes after the log).
    std::optional<accounts::BalanceTurn> balances;
    core::UndoLog log;
    if (!log.ok()) {
        out.error = log.refused("nothing was imported");
        return out;
    }
    try {
        const long total = count_of(*source);
        long i = 0;
        core::Walk patients(*source);
        for (; patients.on(); patients.next()) {
            ++i;
            ++out.source_rows;
            const std::string code = tables::field_text(*source, names::C_PATMST::Fld::PTCD());
            run.tick(i, total, kImporting,
                     "Updating Balance of " + rt::alltrim(tables::field_text(*source, names::C_PATMST::Fld::PTNAME())));
            // A blank code, or a code this company does not have, is counted as passed over; no
            // patient is added here.
            if (rt::alltrim(code).empty() || !here->seek(Value(code), false)) {
                ++out.passed_over;
                continue;
            }
            // With opening 100, due 40 and current 130 here, and 150 as last year's current
            // balance: 60 was settled, so due becomes 150 - 60 = 90, the opening 150 and the
            // current balance 130 + 50 = 180. Run again with the same source, o equals c and
            // nothing moves.
            const double o = num(*here, names::C_PATMST::Fld::OPBAL()),
                         d = num(*here, names::C_PATMST::Fld::DUEOPBAL()),
                         c = num(*source, names::C_PATMST::Fld::CURBAL());
            // The part of the old opening already settled stays settled;
            // the current balance moves by the change of the opening.
            log.stage(*here,
                      {{names::C_PATMST::Fld::DUEOPBAL(), Value(c - (o - d))},
                       {names::C_PATMST::Fld::OPBAL(), Value(c)},
                       {names::C_PATMST::Fld::CURBAL(), Value(num(*here, names::C_PATMST::Fld::CURBAL()) + (c - o))}});
            ++out.written;
        }
        // Placed before the write, so a source that could be read only in part stops the import
        // while the changes are still just staged.
        read_whole(patients, *source);
        run.step("patients written");
        // A result above zero means rows held by another station. Returning here without a commit
        // leaves the log to give back what it wrote.
        if (log.write_staged() > 0) {
            out.error = "A patient of this company" + std::string(kHeld);
            return out;
        }
        if (update_accounts) {
            // Each account named by a patient: the sum of its patients'
            // openings, whatever it held before.
            std::map<std::string, double> sums;
            core::Walk w(*here);
            for (; w.on(); w.next()) {
                // The key keeps the field's own text, blanks included, since the same text is used
                // for the seek in the accounts; trimming serves only to find the empty ones.
                const std::string ac = tables::field_text(*here, names::C_PATMST::Fld::ACISNO());
                if (!rt::alltrim(ac).empty()) sums[ac] += num(*here, names::C_PATMST::Fld::OPBAL());
            }
            read_whole(w, *here);
            // The maintenance lock does not keep the sales posting out: the
            // accounts are written as every writer of balances writes them,
            // under the balances' turn shared, so that no recount sums the
            // ledger half way through them.
            balances.emplace(accounts::BalanceTurn::Kind::Writer);
            // Without the turn the import stops, and the patients already written are given back
            // along with it.
            if (!balances->held()) {
                out.error = accounts::balances_recounted("nothing was imported");
                return out;
            }
            util::ui().status_text("Updating Patient Opening Balances Please Wait.....");
            long j = 0;
            for (const auto& [ac, sum] : sums) {
                run.tick(++j, static_cast<long>(sums.size()), "Updating Patient Opening Balances Please Wait.....");
                // An account code that a patient names but the chart lacks is left out and not
                // counted.
                if (!accounts->seek(Value(ac), false)) continue;
                // The current balance is the opening plus the account's
                // lines: it moves by the change of the opening, worked out
                // from the row as it stands under its lock (a posting at
                // another station may have moved it since it was read). The
                // log gives both back by what they moved.
                log.stage_change(*accounts, [opening = rt::round2(sum)](const core::UndoLog::RowValues& row) {
                    // For an account with opening 100 and current 250 whose patients sum to 180,
                    // the current balance becomes 250 - 100 + 180 = 330. The opening is captured
                    // by value because this function runs later, at write_staged, when the loop's
                    // own variables are gone.
                    const double was = tables::num(row(names::ACCOUNT::Fld::ACOPBAL())),
                                 current = tables::num(row(names::ACCOUNT::Fld::ACCURBAL()));
                    return std::vector<std::pair<rt::Symbol, Value>>{
                        {names::ACCOUNT::Fld::ACCURBAL(), Value(rt::round2(current - was + opening))},
                        {names::ACCOUNT::Fld::ACOPBAL(), Value(opening)}};
                });
                ++out.accounts;
            }
            run.step("accounts written");
            try {
                log.write_staged();
            } catch (const rt::Error& e) {
                // A lock error gets the message about another computer; other errors go on to the
                // handler at the end of the import.
                if (e.gencode != rt::EG_LOCK) throw;
                out.error = "An account of this company" + std::string(kHeld);
                return out;
            }
            run.step("account balances written");
        }
        log.commit();
    } catch (const Quit&) {
        out.error = "The import was cancelled: no balance was changed.";
        return out;
    } catch (const Unreadable& u) {
        out.error = u.text + ": no balance was changed.";
        return out;
    } catch (const rt::Error& e) {
        out.error = e.text() + ": no balance was changed.";
        return out;
    }
    util::ui().status_text("");
    // Set on this one path, after the commit; each earlier return leaves a message in error
    // instead.
    out.done = true;
    return out;
}

// Answers FALSE both for a company without the ledger file and for one whose ledger cannot be
// opened. One row is enough for TRUE, so nothing is counted.
bool has_stock_lines() {
    // A company that never had a stock ledger has no movement.
    if (!core::file_exists(rt::settings().default_dir +
                           core::CompanyFile::dbf(names::tables_second_edition_stock::cls::C_STOCK()).name()))
        return false;
    Opened stock(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    if (!stock) return false;
    stock->go_top();
    return !stock->eof();
}

// Three passes, each written before the next begins: old openings out, last year's quantities in,
// product totals worked out again. A batch with current 120 and opening 100 goes to 20 and 0; last
// year's 70 then makes the opening 70 and the current quantity 90. Written in one go, the second
// pass would still read 120.
OpeningImport import_product_balances(const std::string& source_folder, bool nil_batches, bool negative_batches,
                                      util::Progress* progress, const StepHook& on_step) {
    OpeningImport out;
    Run run(progress, on_step);
    core::MaintenanceLock lock("Import Product Op. Balance");
    if (!lock.held()) {
        out.error = lock.refusal();
        return out;
    }
    core::UndoLog::recover_cut_short();
    // The installation's own word for a batch, used in the progress texts and the messages.
    const std::string batch_word =
        rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHPRMPT())));
    Opened source(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), with_backslash(source_folder)),
        products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()),
        batches(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    if (!source || !products || !batches) {
        out.error = std::string("The ") + (source ? "products and batches of this" : "batches of last year's") +
                    " company could not be opened: nothing was imported.";
        return out;
    }
    core::UndoLog log;
    if (!log.ok()) {
        out.error = log.refused("nothing was imported");
        return out;
    }
    try {
        // 1. The old openings come out of the current quantities.
        run.main(1, 4, "Updating " + batch_word + "'s...");
        const long here_count = count_of(*batches);
        core::Walk here_batches(*batches);
        for (; here_batches.on(); here_batches.next()) {
            run.tick(
                batches->recno(), here_count, kImporting,
                "Updating " + batch_word + " " + rt::alltrim(tables::field_text(*batches, names::BATCH::Fld::BHNO())));
            const double op = num(*batches, names::BATCH::Fld::BHOPQTY()),
                         op2 = num(*batches, names::BATCH::Fld::BHOPQTY2());
            // Nothing to take out, so the row is not staged and needs no lock.
            if (op == 0 && op2 == 0) continue;
            // What stays in the current quantities is this year's movement alone. A batch that
            // last year's table does not mention ends with an opening of 0.
            log.stage(*batches,
                      {{names::BATCH::Fld::BHCURQTY(), Value(num(*batches, names::BATCH::Fld::BHCURQTY()) - op)},
                       {names::BATCH::Fld::BHCURQTY2(), Value(num(*batches, names::BATCH::Fld::BHCURQTY2()) - op2)},
                       {names::BATCH::Fld::BHOPQTY(), Value(0)},
                       {names::BATCH::Fld::BHOPQTY2(), Value(0)}});
        }
        read_whole(here_batches, *batches);
        run.step("openings cleared");
        if (log.write_staged() > 0) {
            out.error = "A " + batch_word + " of this company" + kHeld;
            return out;
        }

        // 2. Last year's current quantities become the openings.
        run.main(2, 4, "Updating " + batch_word + "'s...");
        const long source_count = count_of(*source);
        long i = 0;
        // Taken when the first new batch turns up, so an import that adds none leaves the lot
        // numbers free for other stations.
        std::unique_ptr<labels::LotLock> lot_lock;
        core::Walk last_year(*source);
        for (; last_year.on(); last_year.next()) {
            ++out.source_rows;
            const std::string code = tables::field_text(*source, names::BATCH::Fld::BHPDCODE()),
                              bhno = tables::field_text(*source, names::BATCH::Fld::BHNO());
            run.tick(++i, source_count, "Updating From Last year company",
                     "Updating " + batch_word + " " + rt::alltrim(bhno));
            const double cur = num(*source, names::BATCH::Fld::BHCURQTY()),
                         cur2 = num(*source, names::BATCH::Fld::BHCURQTY2());
            // Nil only when both are 0, negative only when both are below 0.
            const bool nil = cur == 0 && cur2 == 0, negative = cur < 0 && cur2 < 0;
            // Strips 0 with tabs -3 is neither nil nor negative and comes in whatever the flags
            // say. A row left out here is not counted as passed over, and a matching batch keeps
            // the opening of 0 from the first pass.
            if ((nil && !nil_batches) || (negative && !negative_batches)) continue;
            // A batch needs its product in this company. The seek also places the products table
            // on the row whose LOTNO is read further down for a new batch.
            if (!products->seek(Value(code), false)) {
                ++out.passed_over;
                continue;
            }
            if (!batches->seek(Value(tables::batch_key(code, Value(bhno))), false)) {
                if (!lot_lock) lot_lock = std::make_unique<labels::LotLock>();
                // The row is added through the log, so the import can take it away again if a
                // later step fails.
                if (!log.append(*batches)) {
                    out.error = "A " + batch_word + " could not be added to this company: nothing was imported.";
                    return out;
                }
                // These fields come over from last year's row as they stand; the lot number is
                // made anew and the quantities are set separately.
                for (const rt::Symbol& f :
                     {names::BATCH::Fld::BHPDCODE(), names::BATCH::Fld::BHNO(), names::BATCH::Fld::BHEXPIRY(),
                      names::BATCH::Fld::BHMFG(), names::BATCH::Fld::LT(), names::BATCH::Fld::LTRT(),
                      names::BATCH::Fld::BHMRP(), names::BATCH::Fld::BHPPRICE(), names::BATCH::Fld::BHNPRICE()})
                    batches->put(f, source->get(f));
                batches->put(names::BATCH::Fld::LOTNO(),
                             Value(GENBHLOTNO(Value(batches.t), products->get(names::PRODUCT::Fld::LOTNO()))));
                // A batch new to this company has no movement yet, so opening and current quantity
                // start equal.
                batches->put(names::BATCH::Fld::BHOPQTY(), Value(cur));
                batches->put(names::BATCH::Fld::BHOPQTY2(), Value(cur2));
                batches->put(names::BATCH::Fld::BHCURQTY(), Value(cur));
                batches->put(names::BATCH::Fld::BHCURQTY2(), Value(cur2));
                // A new row is written at once, unlike the changes to existing batches, which wait
                // for write_staged.
                batches->COMMITANDUNLOCK();
                ++out.added;
                ++out.written;
                continue;
            }
            // Adding to the current quantity is right only because the first pass has already
            // taken the old opening out and written it.
            log.stage(*batches,
                      {{names::BATCH::Fld::BHOPQTY(), Value(cur)},
                       {names::BATCH::Fld::BHOPQTY2(), Value(cur2)},
                       {names::BATCH::Fld::BHCURQTY(), Value(num(*batches, names::BATCH::Fld::BHCURQTY()) + cur)},
                       {names::BATCH::Fld::BHCURQTY2(), Value(num(*batches, names::BATCH::Fld::BHCURQTY2()) + cur2)}});
            ++out.written;
        }
        read_whole(last_year, *source);
        // Let go as soon as no further batch can be added. On an early return or an exception the
        // pointer's own destructor releases it.
        lot_lock.reset();
        run.step("openings taken");
        if (log.write_staged() > 0) {
            out.error = "A " + batch_word + " of this company" + kHeld;
            return out;
        }

        // 3. Each product's totals from its batches.
        run.main(3, 4, "Updating Products...");
        const long product_count = count_of(*products);
        long j = 0;
        // Date and time are read once, so all products of one import carry the same stamp. If the
        // setting holds no date, the system's date is used.
        const Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        const std::string now = rt::time_of_day();
        core::Walk each_product(*products);
        for (; each_product.on(); each_product.next()) {
            const std::string code = tables::field_text(*products, names::PRODUCT::Fld::PDCODE());
            run.tick(++j, product_count, kImporting,
                     "Updating Product " + rt::alltrim(tables::field_text(*products, names::PRODUCT::Fld::PDNAME())));
            const double strip = num(*products, names::PRODUCT::Fld::PDLOWUNIT());
            double s = 0, u = 0;
            // The batches are in order of product and batch, so the seek lands on the product's
            // first batch and the walk starts from there instead of from the top. If the product
            // has none, the loop does not run and its totals become 0.
            batches->seek(Value(code), true);
            core::Walk its_batches(*batches, false);
            for (; its_batches.on() && tables::field_text(*batches, names::BATCH::Fld::BHPDCODE()) == code;
                 its_batches.next()) {
                double cur = num(*batches, names::BATCH::Fld::BHCURQTY()),
                       cur2 = num(*batches, names::BATCH::Fld::BHCURQTY2());
                // Tabs below 0 or above one strip are brought into normal form in the batch as
                // well, the opening along with the current quantity. With a strip size of 0,
                // normalised leaves both as they are and the same values are staged.
                if (cur2 < 0 || cur2 > strip) {
                    double op = num(*batches, names::BATCH::Fld::BHOPQTY()),
                           op2 = num(*batches, names::BATCH::Fld::BHOPQTY2());
                    normalised(cur, cur2, strip);
                    normalised(op, op2, strip);
                    log.stage(*batches, {{names::BATCH::Fld::BHCURQTY(), Value(cur)},
                                         {names::BATCH::Fld::BHCURQTY2(), Value(cur2)},
                                         {names::BATCH::Fld::BHOPQTY(), Value(op)},
                                         {names::BATCH::Fld::BHOPQTY2(), Value(op2)}});
                }
                s += cur;
                u += cur2;
            }
            read_whole(its_batches, *batches);
            double s2 = s, u2 = u;
            // The sum can exceed a strip although each batch does not: with strips of 10, batches
            // of 2 and 7 and of 1 and 5 add up to 3 and 12, which becomes 4 and 2.
            normalised(s, u, strip);
            normalised(s2, u2, strip);
            log.stage(*products,
                      {{names::PRODUCT::Fld::PDCURQTY(), Value(s)},
                       {names::PRODUCT::Fld::PDCURQTY2(), Value(u)},
                       {names::PRODUCT::Fld::PDOPQTY(), Value(s2)},
                       {names::PRODUCT::Fld::PDOPQTY2(), Value(u2)},
                       {names::PRODUCT::Fld::PDMODIFYDT(), today.is_date() ? today : Value::date(rt::today())},
                       {names::PRODUCT::Fld::PDMODIFYTM(), Value(now)}});
            ++out.products;
        }
        read_whole(each_product, *products);
        run.step("products written");
        // This pass stages products and batches together, so the message has to name both.
        if (log.write_staged() > 0) {
            out.error = "A product or " + batch_word + " of this company" + kHeld;
            return out;
        }
        log.commit();
        run.main(4, 4, "Import Product Balances Completed...");
    } catch (const Quit&) {
        out.error = "The import was cancelled: no balance was changed.";
        return out;
    } catch (const Unreadable& u) {
        out.error = u.text + ": no balance was changed.";
        return out;
    } catch (const labels::LockAbandoned&) {
        out.error = "The lot numbers are in use on another computer: no balance was changed.";
        return out;
    } catch (const rt::Error& e) {
        out.error = e.text() + ": no balance was changed.";
        return out;
    }
    out.done = true;
    return out;
}

}  // namespace closing
