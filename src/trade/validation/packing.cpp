/*
 * Puts invoice lines, stock "K" lines and packing slip lines back in agreement for a range of
 * days, and recalculates the net amount kept on the slip headers. Both runs hold the maintenance
 * lock, write through one undo log, and get their result from Stages::finish, whose refusal makes
 * the caller report no success. The repost drives SlipReposting, which walks the tables and passes
 * itself to the repair routines so that their look-ups and writes come back through its overrides.
 * The amount run adds up a slip's lines in the tax engine and stores the total in the header where
 * it differs.
 */
#include "trade/validation/packing.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/existingtable.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/packing.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "trade/validation/packingrepairs.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/repostkit.h"
#include "trade/validation/walkfield.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"

using trade::validation::checked_move;

using rt::Value;
using trade::validation::RecordWrite;

namespace packing_cpp {

using namespace trade::repostkit;
using namespace trade::packing_keys;
using trade::PackingLinks;

// Serves one run: k_lines_ and checked_ are filled as the steps go and are not emptied, so a
// second run on the same object would work through stale and doubled records. The three tables are
// shared cursors, so a step has to go to its record again after anything that may have moved them.
class SlipReposting : public PackingLinks {
public:
    SlipReposting(core::UndoLog& log, DBFSERVER& stock, DBFSERVER& packing, DBFSERVER& headers, int32_t from, int32_t to)
        : PackingLinks(stock, packing, &headers), log_(log), stock_(stock), packing_(packing), headers_(headers),
          from_(from), to_(to) {}

    // Filled by the recheck alone; the caller copies it out after the stages have finished well,
    // so a run that is given back reports no entries.
    std::vector<std::string> errors;

    // The order of the steps carries data. packing_links comes before unconverted_lines because
    // the latter picks its lines by the invoice mark: a converted line whose mark was not yet
    // recorded would be taken for an open one. unconverted_lines fills k_lines_ for k_lines, which
    // in turn fills checked_ for the last two steps.
    void run(Stages& stages) {
        stages.stage("Update Packing and Stock Please Wait..", [&](Stage& s) {
            invoice_numbers_and_dates(s);
            slip_references(s);
            packing_links(s);
            unconverted_lines(s);
        });
        stages.stage("Update Stock K Please Wait....", [&](Stage& s) {
            k_lines(s);
            lost_packing_lines(s);
        });
        stages.stage("Recheck Stock and Genrating File Please Wait....", [&](Stage& s) { recheck(s); });
    }

    // The look-ups of the repair routines: the stock lines each step asked
    // for, found in one walk before the step (the step's writes change no
    // key it looks up), and the "K" lines by their document.
    bool find_stock(Order order, const std::string& key) override {
        // Document look-ups go to k_lines_ and need no prepared step; the first record of the key
        // wins. A failed look-up leaves the stock table on the record it was on.
        if (order == Order::Document) {
            auto it = k_lines_.find(key);
            if (it == k_lines_.end() || it->second.empty()) return false;
            stock_.go_to(it->second.front());
            return true;
        }
        // Other orders are answered from found_ whatever order is named, so the step must have
        // asked for the very key form the repair routine will use. A key not asked beforehand
        // counts as not found, even if the stock table has it.
        auto it = found_.find(key);
        if (it == found_.end()) return false;
        stock_.go_to(it->second);
        return true;
    }
    // The writes through the run's undo log, only where a value differs.
    bool change(DBFSERVER& t, const trade::FieldChanges& changes) override {
        // Numbers and other values take separate paths into the RecordWrite, which compares them
        // with the record the table stands on. The table must therefore already be on the right
        // record when a routine calls this.
        RecordWrite w(log_, t);
        for (const auto& [field, value] : changes) {
            if (value.is_number()) w.number(field, value.number_value());
            else w.value(field, value);
        }
        // Nothing to write counts as success, so the calling routine can tell an already correct
        // record from a write that failed.
        if (w.empty()) return true;
        if (!w.write()) return false;
        rt::fault_step("packing repost");
        return true;
    }
    bool append(DBFSERVER& t) override { return log_.append(t); }
    void appended(DBFSERVER& t) override {
        t.COMMITANDUNLOCK();
        // A stock line just added must be findable at once, or a later packing line with the same
        // document key would not see it. The push can also move the vector's storage, so no stock
        // line may be appended while k_lines loops over these lists.
        if (&t == &stock_) k_lines_[stock_by_document(stock_)].push_back(stock_.recno());
        rt::fault_step("packing repost");
    }

private:
    core::UndoLog& log_;
    DBFSERVER& stock_;
    core::TableOf<PACKING>& packing_;
    DBFSERVER& headers_;
    int32_t from_, to_;
    // The stock lines the current step looks up, by the key it asks.
    std::unordered_map<std::string, long> found_;
    // The "K" lines by their document key, each key's lines in record order.
    std::map<std::string, std::vector<long>> k_lines_;
    // The converted invoice lines and "K" lines of the range, in the order
    // of their document key (steps after the "K" lines).
    std::vector<std::pair<std::string, long>> checked_;

    bool in_range(DBFSERVER& t, rt::Symbol date) const { return day_in(t.get(date), from_, to_); }

    // The packing lines of the range that pass `keep`, in slip order.
    std::vector<long> slip_lines(const std::function<bool(DBFSERVER&)>& keep) {
        // Record numbers are gathered first and visited afterwards, so the steps can write to
        // packing lines and move the cursor without disturbing this walk. The slip order comes
        // from the PK_NO tag the table was opened with.
        std::vector<long> out;
        for (checked_move(packing_, packing_.go_top()); !packing_.eof(); checked_move(packing_, packing_.skip(1)))
            if (in_range(packing_, names::PACKING::Fld::PKDATE()) && keep(packing_)) out.push_back(packing_.recno());
        return out;
    }

    // The first stock line in key order (the lowest record of a key) for
    // each of the keys asked, among the lines that pass `keep`.
    std::unordered_map<std::string, long> first_lines(const std::unordered_set<std::string>& asked,
                                                      const std::function<bool(DBFSERVER&)>& keep,
                                                      const std::function<std::string(DBFSERVER&)>& key) {
        std::unordered_map<std::string, long> out;
        // With no keys asked, the walk through the whole stock table is spared.
        if (asked.empty()) return out;
        walk_records(stock_, [&] {
            if (!keep(stock_)) return;
            const std::string k = key(stock_);
            // emplace keeps the record met first and ignores later ones: if a key stands on
            // records 4 and 9 and 4 is met first, 4 is the answer.
            if (asked.count(k)) out.emplace(k, stock_.recno());
        });
        return out;
    }
    // The same for the keys the packing lines `lines` ask.
    void look_up(const std::vector<long>& lines, const std::function<void(std::unordered_set<std::string>&)>& ask,
                 const std::function<bool(DBFSERVER&)>& keep, const std::function<std::string(DBFSERVER&)>& key) {
        // The callback reads the packing line the cursor stands on, hence the go_to before it. The
        // cursor is left on the last line, so callers position it again in their own loop.
        std::unordered_set<std::string> asked;
        for (long r : lines) {
            packing_.go_to(r);
            ask(asked);
        }
        // The whole map is replaced, so keys from an earlier step cannot answer for this one.
        found_ = first_lines(asked, keep, key);
    }

    std::string slip_status(const char* what) {
        return what + number_text(packing_.get(names::PACKING::Fld::PKSEQNO())) + "-" +
               rt::rtrim(tables::field_text(packing_, names::PACKING::Fld::PKPDCODE())) + "-" +
               rt::alltrim(tables::field_text(packing_, names::PACKING::Fld::PKBHNO()));
    }

    // The invoice lines take the number, series and date of the invoice
    // their packing line names.
    void invoice_numbers_and_dates(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return !blank(pk, names::PACKING::Fld::PKSTSR()) && !blank(pk, names::PACKING::Fld::PKSTSERIES()) &&
                   tables::num(pk.get(names::PACKING::Fld::PKSTSEQNO())) > 0 &&
                   upper_first(tables::field_text(pk, names::PACKING::Fld::PKSTSERIES()));
        });
        // The look-up is made once, before either pass. The first pass rewrites the number and
        // series of stock lines, and the second must still reach the same records, which it does
        // by record number.
        look_up(
            lines, [&](std::unordered_set<std::string>& asked) { asked.insert(packing_by_detail(packing_)); },
            [](DBFSERVER&) { return true; }, stock_by_detail);
        // One pass over the lines: each line's status, then its stock line
        // found as it was before the passes, and what the pass writes there.
        auto pass = [&](const char* status, const auto& fill) {
            // Two packing lines with the same detail key lead to the same stock record, and the
            // later one in slip order has the last word. A line with no stock record is passed
            // over, as is one whose write does not succeed.
            for (long r : lines) {
                packing_.go_to(r);
                s.line(slip_status(status));
                auto it = found_.find(packing_by_detail(packing_));
                if (it == found_.end()) continue;
                stock_.go_to(it->second);
                RecordWrite w(log_, stock_);
                fill(w);
                if (!w.empty() && w.write()) rt::fault_step("packing repost");
            }
        };
        pass("Update Seqno of ", [&](RecordWrite& w) {
            w.number(names::STOCK::Fld::STSEQNO(), tables::num(packing_.get(names::PACKING::Fld::PKSTSEQNO())));
            w.value(names::STOCK::Fld::STSERIES(), packing_.get(names::PACKING::Fld::PKSTSERIES()));
        });
        // The dates in a pass of their own over the same lines.
        pass("Update Date of ", [&](RecordWrite& w) {
            // The date is the packing line's own PKDATE, the field slip_lines tested against the
            // range. A stock line corrected here thus has a date in the range and can be picked up
            // later when checked_ is gathered by STDATE.
            w.value(names::STOCK::Fld::STDATE(), packing_.get(names::PACKING::Fld::PKDATE()));
        });
    }

    // The invoice line of the same identity takes the slip as its
    // reference when it names none (UPDCHLNNO).
    void slip_references(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return !blank(pk, names::PACKING::Fld::PKSTSR()) &&
                   tables::num(pk.get(names::PACKING::Fld::PKSTSEQNO())) > 0 &&
                   !blank(pk, names::PACKING::Fld::PKSTSERIES());
        });
        // A fresh look-up is needed because this step asks by identity, while found_ still holds
        // detail keys from the step before.
        look_up(
            lines, [&](std::unordered_set<std::string>& asked) { asked.insert(packing_by_identity(packing_)); },
            [](DBFSERVER&) { return true; }, stock_by_identity);
        for (long r : lines) {
            packing_.go_to(r);
            s.line(slip_status("Update stchseqno,stchseries of Packing "));
            trade::UPDCHLNNO(*this);
        }
        stock_.commit();
    }

    // A packing line made into an invoice line records that invoice
    // (UPDSTK, and its second look-up ADDUPDSTKPACK with TRUE), among the
    // invoice lines only.
    void packing_links(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER&) { return true; });
        look_up(
            lines,
            [&](std::unordered_set<std::string>& asked) {
                // Both key forms are asked because UPDSTK may look a second time under the other
                // one; without the second, that look-up would find nothing.
                asked.insert(packing_by_slip(packing_));
                asked.insert(packing_by_slip(packing_, true));
            },
            [](core::TableOf<STOCK>& st) {
                return trade::sale_letter(tables::field_text(st, names::STOCK::Fld::STSR()));
            },
            stock_by_slip);
        for (long r : lines) {
            packing_.go_to(r);
            s.line("Checking Challan No :" + tables::six_digits(packing_.get(names::PACKING::Fld::PKSEQNO())));
            trade::UPDSTK(*this);
        }
        // No later step fills found_ again, so from here on find_stock can succeed for
        // Order::Document alone.
        found_.clear();
    }

    // A packing line not converted has its "K" line and no invoice mark
    // (ADDUPDSTKPACK with FALSE).
    void unconverted_lines(Stage& s) {
        // "K" lines of every date are gathered, not just those of the range, so that a look-up
        // finds an existing line dated outside it. This has to stand before the loop below, whose
        // look-ups read the map and whose appends add to it.
        walk_records(stock_, [&] {
            if (tables::field_text(stock_, names::STOCK::Fld::STSR()) == "K")
                k_lines_[stock_by_document(stock_)].push_back(stock_.recno());
        });
        const auto lines = slip_lines([](DBFSERVER& pk) {
            // A line counts as unconverted in two ways. With PKSTSR "S" and PKSTSEQNO 12 it is
            // left out; with "S" and 0 it is taken through the second test; with PKSTSR blank and
            // 12 it is taken if its PKSERIES passes upper_first.
            return (upper_first(tables::field_text(pk, names::PACKING::Fld::PKSERIES())) &&
                    blank(pk, names::PACKING::Fld::PKSTSR())) ||
                   tables::num(pk.get(names::PACKING::Fld::PKSTSEQNO())) == 0;
        });
        for (long r : lines) {
            packing_.go_to(r);
            s.line("Updateing Stock For " + tables::six_digits(packing_.get(names::PACKING::Fld::PKSEQNO())));
            trade::ADDUPDSTKPACK(*this, false);
        }
        stock_.commit();
    }

    // Works on the record the stock table stands on, so the caller must have gone there and not
    // moved since. If the record cannot be locked, the line stays and the run carries on with the
    // next.
    void delete_stock_line() {
        if (!stock_.RECLOCK(Value())) return;
        log_.remove(stock_);
        stock_.COMMITANDUNLOCK();
        rt::fault_step("packing repost");
    }

    // The "K" lines of the range: gone for a converted line or a slip that
    // has no header left, its packing line back where only that is missing.
    void k_lines(Stage& s) {
        for (const auto& [key, records] : k_lines_)
            for (long r : records) {
                stock_.go_to(r);
                // The list was gathered in an earlier step, so the record is read again and passed
                // over unless it still exists and is still a "K" line.
                if (stock_.eof() || tables::field_text(stock_, names::STOCK::Fld::STSR()) != "K") continue;
                s.line("Update Stock " + tables::field_text(stock_, names::STOCK::Fld::STSR()) +
                       number_text(stock_.get(names::STOCK::Fld::STSEQNO())) + " Please Wait....");
                // The range is applied here because k_lines_ was gathered without it; lines
                // outside are neither deleted nor used to rebuild anything.
                if (!in_range(stock_, names::STOCK::Fld::STDATE())) continue;
                const std::string series = tables::field_text(stock_, names::STOCK::Fld::STSERIES());
                const std::string no = tables::six_digits(stock_.get(names::STOCK::Fld::STSEQNO()));
                // The key is series, slip number and STOSEQNO, in the layout of the PK_NO tag.
                // There are four outcomes: packing line found and converted, the "K" line goes;
                // found and not converted, both stay; not found but the header exists, the packing
                // line is rebuilt; neither found, the "K" line goes.
                if (packing_.seek(Value(series + no + tables::six_digits(stock_.get(names::STOCK::Fld::STOSEQNO()))),
                                  false)) {
                    if (trade::packing_converted(packing_)) {
                        core::ui().status_text(
                            "Deleting Stock Record No." + std::to_string(stock_.recno()) + " and Packing No " +
                            number_text(packing_.get(names::PACKING::Fld::PKSTSEQNO())) + " Please Wait..");
                        delete_stock_line();
                    }
                } else if (headers_.seek(Value(series + no), false)) {
                    trade::rebuild_packing_line(*this, false);
                } else {
                    delete_stock_line();
                }
            }
        stock_.commit();
        packing_.commit();
        // What the later steps walk: the converted invoice lines and the "K"
        // lines of the range, in document-key order.
        walk_records(stock_, [&] {
            // Gathered only now, after the "K" lines have been dealt with, so that the list
            // reflects the deletions above. An invoice line needs both a slip number and a slip
            // series to count as converted.
            const std::string sr = tables::field_text(stock_, names::STOCK::Fld::STSR());
            const bool invoice = trade::sale_letter(sr) &&
                                 tables::num(stock_.get(names::STOCK::Fld::STCHSEQNO())) != 0 &&
                                 !blank(stock_, names::STOCK::Fld::STCHSERIES());
            if ((invoice || sr == "K") && in_range(stock_, names::STOCK::Fld::STDATE()))
                checked_.emplace_back(stock_by_document(stock_), stock_.recno());
        });
        // The pairs compare by key and then by record number, so lines of one document stay in
        // record order.
        std::stable_sort(checked_.begin(), checked_.end());
    }

    // An invoice line made from a slip whose packing line is gone gets it
    // back while the slip's header is there (APPENDINPACKING).
    void lost_packing_lines(Stage& s) {
        // Runs before the recheck so that a packing line restored here is already in place when
        // its stock line is compared with it.
        for (const auto& [key, r] : checked_) {
            stock_.go_to(r);
            if (!trade::sale_letter(tables::field_text(stock_, names::STOCK::Fld::STSR())) ||
                !upper_first(tables::field_text(stock_, names::STOCK::Fld::STCHSERIES())))
                continue;
            s.line("Check Converted Packing " + tables::field_text(stock_, names::STOCK::Fld::STCHSERIES()) +
                   number_text(stock_.get(names::STOCK::Fld::STCHSEQNO())));
            trade::APPENDINPACKING(*this);
        }
        packing_.commit();
    }

    // Every converted invoice line and "K" line of the range against its
    // packing line (RECHKPACKING).
    void recheck(Stage& s) {
        for (const auto& [key, r] : checked_) {
            stock_.go_to(r);
            if (stock_.eof()) continue;
            s.line("Recheck Stock " + tables::field_text(stock_, names::STOCK::Fld::STSERIES()) +
                   tables::six_digits(stock_.get(names::STOCK::Fld::STSEQNO())));
            // Works from the stock line just gone to and adds what it finds to errors; the loop
            // goes on, so one run can list several entries.
            trade::RECHKPACKING(*this, errors);
        }
        packing_.commit();
    }
};

}  // namespace packing_cpp

namespace trade {

using namespace packing_cpp;

RepostResult repost_packing_slips(int32_t from, int32_t to) {
    RepostResult result;
    // The tables are declared before the lock and the log, and C++ destroys in reverse order. On
    // every return the log therefore goes first, then the lock, and the tables last; moving these
    // lines would change that.
    Tables tables_of_run("The packing slips were not reposted");
    core::MaintenanceLock lock("Repost Packing Slip");
    if (!lock.held_or_said()) return result;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the packing slips were not reposted"));
        return result;
    }
    // Each table is opened only if the one before it was, so testing the last pointer covers all
    // three. The tags matter: slip_lines walks packing in PK_NO order, and k_lines seeks by keys
    // built for PK_NO and PH_NO.
    DBFSERVER* packing = tables_of_run.open(::names::tables_kn_stock::cls::PACKING(), names::PACKING::Tag::PK_NO());
    DBFSERVER* stock =
        packing ? tables_of_run.open(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no()) : nullptr;
    DBFSERVER* headers =
        stock ? tables_of_run.open(::names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_NO()) : nullptr;
    if (!headers) return result;
    SlipReposting run(log, *stock, *packing, *headers, from, to);
    Stages stages;
    run.run(stages);
    core::ui().status_text("");
    // done and errors are set only past this point, so a refused finish hands back the result as
    // it was constructed.
    if (!stages.finish(log, "The packing slips were not reposted",
                       "The stock lines and the packing slips are as they were."))
        return result;
    result.done = true;
    result.errors = run.errors;
    return result;
}

bool show_repost_errors(const std::vector<std::string>& errors) {
    const std::string path = DEFAULTDIR(core::CompanyFiles::ChkPkST_PRN);
    // If the path cannot be resolved, the name is tried as it stands. The file is opened in binary
    // mode and replaced, so the \r\n written below stays exactly that.
    const std::string linux_path = os::resolve(path);
    FILE* f = std::fopen((linux_path.empty() ? path : linux_path).c_str(), "wb");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fputs("Please Check Following Entries\r\n------------------------------\r\n", f) >= 0;
        for (const std::string& e : errors) ok = ok && std::fputs((e + "\r\n").c_str(), f) >= 0;
        // The call stands to the left of && so that it runs even after an earlier failure.
        // Flushing and closing can be where a full disk first shows, and the file has to be closed
        // in any case; the loop above, by contrast, stops writing at the first failure.
        ok = std::fflush(f) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
    }
    if (!ok) {
        core::ui().error_box(GOMAINWINDOW, "The list of the entries to check could not be written to " + path + ".");
        return false;
    }
    NOTEPADDISPLAY(Value(path));
    return true;
}

double packing_slip_net_amount(core::TableOf<PACKING>& lines, SITAXSYSTEM& engine, const Value& taxes,
                               const Value& batches, const std::string& series, double number, const Value& day) {
    // One engine serves slip after slip, so it is reset first; otherwise the amounts of the
    // previous slip would be carried into this one.
    engine.INITWITHZERO();
    auto* slip = dynamic_cast<PACKING*>(&lines);
    // The key holds series and number but no item, so the seek aims at the start of the slip and
    // the loop stops at the first line of another slip. This relies on the PK_NO order. The series
    // is compared exactly, so the caller must pass it as the field holds it. A table that is not a
    // PACKING adds no lines.
    lines.seek(Value(series + tables::six_digits(Value::number(number, 0))), true);
    for (; slip && !lines.eof() && tables::num(lines.get(names::PACKING::Fld::PKSEQNO())) == number &&
           rt::string_or_empty(lines.get(names::PACKING::Fld::PKSERIES())) == series;
         lines.skip(1))
        slip->CALCITVALUE(Value(&engine), taxes, batches, Value(1));
    return packing_net_of_engine(engine, day);
}

double packing_net_of_engine(SITAXSYSTEM& engine, const Value& day) {
    const SaleDocumentTotals t = engine.finish(0);
    // The four parts are added before rounding, so their fractions are not rounded one by one: 100
    // + 5.254 + 0.204 + 0.004 gives 105.462 and then 105.46.
    double amount = rt::round_half_away(t.after_discount + t.tax + t.surcharge + t.additional, 2);
    const Value from = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDDT());
    // Rounding to a whole amount needs the ROUNDIT flag and two real dates, and begins on the
    // ROUNDDT day itself. A slip of an earlier day, or one without a date, keeps its two decimals.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDIT()) && day.is_date() && from.is_date() &&
        day.date_value() >= from.date_value()) {
        // Halves go away from zero: 105.46 gives off = -0.46 and 105.00, while 105.50 gives off =
        // 0.50 and 106.00. The result is rounded once more to remove the binary remainder of the
        // addition.
        const double off = rt::round_half_away(rt::round_half_away(amount, 0) - amount, 2);
        amount = rt::round_half_away(amount + off, 2);
    }
    return amount;
}

bool update_packing_net_amounts(const std::function<void(const std::string&)>& status) {
    Tables tables_of_run("The packing slip amounts were not recalculated");
    core::MaintenanceLock lock("Recalculate Packing Slip Amount");
    if (!lock.held_or_said()) return false;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the packing slip amounts were not recalculated"));
        return false;
    }
    // The same chain of opens as in the repost, so a null taxes stands for a failure anywhere in
    // it. The batch and tax tables are needed for the value of each line, and the engine is
    // created on the same tax table.
    DBFSERVER* lines = tables_of_run.open(::names::tables_kn_stock::cls::PACKING(), names::PACKING::Tag::PK_NO());
    DBFSERVER* headers =
        lines ? tables_of_run.open(::names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_NO()) : nullptr;
    DBFSERVER* batches =
        headers ? tables_of_run.open(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB()) : nullptr;
    DBFSERVER* taxes =
        batches ? tables_of_run.open(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO()) : nullptr;
    if (!taxes) return false;
    rt::Ref<SITAXSYSTEM> engine =
        rt::ref_cast<SITAXSYSTEM>(rt::create(::names::trade::cls::SITAXSYSTEM(), {Value(taxes)}));
    if (!engine) return false;
    Stages stages;
    stages.stage("Recalculate Packing Slip Amount", [&](Stage& s) {
        // Headers are walked while being written, which works because the amount is not part of
        // the series and number that PH_NO orders by. The status callback may be empty and is
        // tested before each use.
        for (checked_move(*headers, headers->go_top()); !headers->eof(); checked_move(*headers, headers->skip(1))) {
            if (status) status("Recalculate Packing Slip Amount");
            s.line(tables::field_text(*headers, names::PKHDR::Fld::PHSERIES()) +
                   tables::six_digits(headers->get(names::PKHDR::Fld::PHSEQNO())));
            // The line table is moved through a whole slip for each header, so its notifications
            // are suspended for the calculation and restored before the header is written; the two
            // calls must stay paired.
            lines->SUSPENDNOTIFICATION({});
            const double amount = packing_slip_net_amount(*lines, *engine, Value(taxes), Value(batches),
                                                          tables::field_text(*headers, names::PKHDR::Fld::PHSERIES()),
                                                          tables::num(headers->get(names::PKHDR::Fld::PHSEQNO())),
                                                          headers->get(names::PKHDR::Fld::PHDATE()));
            lines->RESETNOTIFICATION({});
            RecordWrite w(log, *headers);
            w.number(names::PKHDR::Fld::PHNETAMT(), amount);
            // A header that already holds the right amount is not written, so a repeated run
            // leaves it alone. If a write does not succeed, the walk still goes on to the next
            // header.
            if (!w.empty() && w.write()) rt::fault_step("packing amount");
        }
        headers->commit();
    });
    if (status) status("");
    return stages.finish(log, "The packing slip amounts were not recalculated", "The packing slips are as they were.");
}

}  // namespace trade
