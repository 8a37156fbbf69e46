/*
 * Brings the stock rows of purchase challans into line with the challan lines for a range of
 * dates, then checks the result. A line without a bill is held in stock by an STSR "p" row under
 * the challan's own number, a billed line by a "P" row under the bill's number that also carries
 * the challan's. repost_purchase_challans() takes the lock, the undo log and the four tables, and
 * ChallanReposting works through them in two stages. Its steps share the cursors of those tables
 * and build on each other's writes, so their order matters. Row changes go through the undo log,
 * which lets a run be taken back as a whole.
 */
#include "trade/validation/challans.h"

#include <cmath>
#include <list>
#include <map>
#include <utility>

#include "core/maintlock.h"
#include "platform/runtime/faultstep.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/repostkit.h"
#include "trade/validation/walkfield.h"

using trade::validation::checked_move;

using rt::Value;

namespace challans_cpp {

using namespace trade::repostkit;
using Fields = std::vector<std::pair<rt::Symbol, Value>>;

// The number part of the keys that are sought in the tables' own orders, and of the texts shown to
// the user. The run-time map keys below use str_n instead, so the two kinds of key must not be
// mixed.
std::string pad6(const Value& v) { return tables::six_digits(v); }

// The product and batch part of the two run-time keys:
// Padr(code,12)+Padl(Alltrim(batch),10).
std::string product_batch(const std::string& code, const std::string& batch) {
    // The code is cut or filled to exactly 12 characters so that the batch starts at the same
    // column in each key: "P1" with "B1" gives P1, ten spaces, then B1 set to the right in 10.
    // Without the fixed width, code "P1" with batch "1X" and code "P11" with batch "X" could run
    // together.
    std::string c = code.size() >= 12 ? code.substr(0, 12) : code + std::string(12 - code.size(), ' ');
    return c + padl(rt::alltrim(batch), 10);
}

// STSR+STSERIES+Str(STSEQNO,6)[+Str(STOSEQNO,6)]+STCHSERIES+Str(STCHSEQNO,6)+product and batch.
std::string billed_key(DBFSERVER& st, bool with_detail) {
    // Must stay part for part the same as line_billed_key(), in order and width, because a row is
    // matched to its line only by these two texts being equal. The detail number is left out while
    // rows that have none yet are being matched.
    return tables::field_text(st, names::STOCK::Fld::STSR()) + tables::field_text(st, names::STOCK::Fld::STSERIES()) +
           str_n(st.get(names::STOCK::Fld::STSEQNO()), 6) +
           (with_detail ? str_n(st.get(names::STOCK::Fld::STOSEQNO()), 6) : std::string()) +
           tables::field_text(st, names::STOCK::Fld::STCHSERIES()) + str_n(st.get(names::STOCK::Fld::STCHSEQNO()), 6) +
           product_batch(tables::field_text(st, names::STOCK::Fld::STPDCODE()),
                         tables::field_text(st, names::STOCK::Fld::STBHNO()));
}
// The line's side of billed_key(): the literal "P" stands for STSR, LDPSERIES and LDPSEQNO name
// the bill, LDISEQNO the detail, LDSERIES and LDSEQNO the challan. A part added or resized here
// has to change there too, or quantities() would find no row and append a second one.
std::string line_billed_key(DBFSERVER& ld, bool with_detail) {
    return "P" + tables::field_text(ld, names::CHLNDTL::Fld::LDPSERIES()) +
           str_n(ld.get(names::CHLNDTL::Fld::LDPSEQNO()), 6) +
           (with_detail ? str_n(ld.get(names::CHLNDTL::Fld::LDISEQNO()), 6) : std::string()) +
           tables::field_text(ld, names::CHLNDTL::Fld::LDSERIES()) + str_n(ld.get(names::CHLNDTL::Fld::LDSEQNO()), 6) +
           product_batch(tables::field_text(ld, names::CHLNDTL::Fld::LDPDCODE()),
                         tables::field_text(ld, names::CHLNDTL::Fld::LDBHNO()));
}

// One reposting run over tables the caller has opened and ordered. It keeps references only, so
// the log and the tables must outlive it.
class ChallanReposting {
public:
    ChallanReposting(core::UndoLog& log, DBFSERVER& headers, DBFSERVER& lines, DBFSERVER& stock, DBFSERVER& batches,
              int32_t from, int32_t to)
        : log_(log), headers_(headers), lines_(lines), stock_(stock), batches_(batches), from_(from), to_(to) {}

    // Filled by recheck() through listed(), in sorted stock order and without repeats; complete
    // only after run() has returned.
    std::vector<std::string> errors;

    // billed_rows() has to come before quantities(): it gives old rows their detail number, and
    // quantities() looks rows up by a key that includes it. The other way round, a row still
    // without the number would be taken as missing and appended again. The recheck comes last so
    // that it judges the rows as the other steps left them.
    void run(Stages& stages) {
        stages.stage("Update Challan and Stock Please Wait..", [&](Stage& s) {
            open_lines(s);
            billed_rows(s);
            quantities(s);
        });
        stages.stage("Recheck Stock and Genrating File Please Wait....", [&](Stage& s) { recheck(s); });
    }

private:
    core::UndoLog& log_;
    DBFSERVER& headers_;
    DBFSERVER& lines_;
    DBFSERVER& stock_;
    DBFSERVER& batches_;
    int32_t from_, to_;

    bool in_range(DBFSERVER& t, rt::Symbol date) const { return day_in(t.get(date), from_, to_); }
    // Either part of the bill's name is enough to keep a line out of open_lines(). billed_lines()
    // asks for the number, so a line with a bill series but no bill number is handled by neither.
    bool billed(DBFSERVER& ld) const {
        return !blank(ld, names::CHLNDTL::Fld::LDPSEQNO()) || !blank(ld, names::CHLNDTL::Fld::LDPSERIES());
    }

    // The stock row of the current challan line ("p" open, "P" billed).
    Fields row_of_line(bool open_row, bool with_slip) {
        // The batch record supplies what the challan line does not hold: tax, purchase price, lot,
        // and the MRP if needed. A line whose batch is not on file still gets its row, with the
        // blank values passed to batch() below.
        const bool found =
            batches_.seek(Value(tables::batch_key(tables::field_text(lines_, names::CHLNDTL::Fld::LDPDCODE()),
                                                  lines_.get(names::CHLNDTL::Fld::LDBHNO()))),
                          false);
        auto batch = [&](const rt::Symbol& f, const Value& blank_value) {
            return found ? batches_.get(f) : blank_value;
        };
        // The line's own MRP wins; a zero here makes the row take the batch's BHMRP, or 0 when
        // there is no batch either.
        const double mrp = tables::num(lines_.get(names::CHLNDTL::Fld::LDMRP()));
        const double qty = tables::num(lines_.get(names::CHLNDTL::Fld::LDQTY()));
        const double free = tables::num(lines_.get(names::CHLNDTL::Fld::LDFREEQTY()));
        // An open row is numbered by the challan, a billed one by the bill, while STOSEQNO is the
        // line's detail number in both. STQTYOUT takes the charged quantity plus the whole units
        // of the free one: 10 with 2.5 free gives 12, while STFREEQTY keeps the 2.5.
        Fields f{{names::EXSTOCK::Fld::STSR(), Value(open_row ? "p" : "P")},
                 {names::EXSTOCK::Fld::STSEQNO(),
                  lines_.get(open_row ? names::CHLNDTL::Fld::LDSEQNO() : names::CHLNDTL::Fld::LDPSEQNO())},
                 {names::STOCK::Fld::STSERIES(),
                  lines_.get(open_row ? names::CHLNDTL::Fld::LDSERIES() : names::CHLNDTL::Fld::LDPSERIES())},
                 {names::EXSTOCK::Fld::STOSEQNO(), lines_.get(names::CHLNDTL::Fld::LDISEQNO())},
                 {names::EXSTOCK::Fld::STDATE(), lines_.get(names::CHLNDTL::Fld::LDDATE())},
                 {names::STOCK::Fld::STPDCODE(), lines_.get(names::CHLNDTL::Fld::LDPDCODE())},
                 {names::STOCK::Fld::STBHNO(),
                  Value(rt::alltrim(tables::field_text(lines_, names::CHLNDTL::Fld::LDBHNO())))},
                 {names::STOCK::Fld::STQTYIN(), Value(qty)},
                 {names::EXSTOCK::Fld::STFREEQTY(), Value(free)},
                 {names::EXSTOCK::Fld::STQTYOUT(), Value(qty + std::trunc(free))},
                 {names::EXSTOCK::Fld::STBOXSIZE(), lines_.get(names::CHLNDTL::Fld::LDBOXSIZE())},
                 {names::STOCK::Fld::STSCHBASE(), lines_.get(names::CHLNDTL::Fld::LDSCHBASE())},
                 {names::STOCK::Fld::STSCHFREE(), lines_.get(names::CHLNDTL::Fld::LDSCHFREE())},
                 {names::STOCK::Fld::STTXSEQNO(), batch(names::BATCH::Fld::BHPTXSEQNO(), Value(""))},
                 {names::STOCK::Fld::STRATE(), batch(names::BATCH::Fld::BHPPRICE(), Value(0))},
                 {names::STOCK::Fld::STLOTNO(), batch(names::BATCH::Fld::LOTNO(), Value(""))},
                 {names::EXSTOCK::Fld::STMRP(), mrp != 0 ? Value(mrp) : batch(names::BATCH::Fld::BHMRP(), Value(0))},
                 {names::EXSTOCK::Fld::STLOCCODE(), lines_.get(names::CHLNDTL::Fld::LDLOCCODE())},
                 {names::EXSTOCK::Fld::STSTOCKIST(), lines_.get(names::CHLNDTL::Fld::LDSPCODE())},
                 {names::STOCK::Fld::STOSSR(), lines_.get(names::CHLNDTL::Fld::LDOSSR())},
                 {names::STOCK::Fld::STOSERIES(), lines_.get(names::CHLNDTL::Fld::LDOSERIES())},
                 {names::STOCK::Fld::STPOSEQNO(), lines_.get(names::CHLNDTL::Fld::LDPOSEQNO())},
                 {names::STOCK::Fld::STOISEQNO(), lines_.get(names::CHLNDTL::Fld::LDOISEQNO())}};
        // Cargo and remark are written only when they are in use, so otherwise a reused row keeps
        // what it has in those fields.
        if (kn_stock::cargo_used())
            f.push_back({names::EXSTOCK::Fld::STCARGO(), lines_.get(names::CHLNDTL::Fld::LDCARGO())});
        if (kn_stock::remark_used())
            f.push_back({names::STOCK::Fld::STPART(), lines_.get(names::CHLNDTL::Fld::LDPART())});
        // A billed row's own number is the bill's, so the challan has to be named separately.
        // billed_rows(), quantities() and recheck() know a "P" row as coming from a challan by
        // STCHSEQNO not being zero.
        if (with_slip) {
            f.push_back({names::STOCK::Fld::STCHSEQNO(), lines_.get(names::CHLNDTL::Fld::LDSEQNO())});
            f.push_back({names::STOCK::Fld::STCHSERIES(), lines_.get(names::CHLNDTL::Fld::LDSERIES())});
        }
        return f;
    }

    // Writes the fields into the current stock row (reused) or into a row
    // appended for them; FALSE when nothing could be written.
    bool write_row(const Fields& f, bool append) {
        // On an append the cursor is left on the new row, which callers rely on: quantities()
        // reads its record number and open_lines() steps past it.
        if (append) {
            if (!log_.append(stock_)) return false;
        } else if (!stock_.RECLOCK(Value())) {
            return false;
        }
        // The fields go in through the log and not straight into the table, so that the change can
        // be undone. The fault step follows the commit and unlock, so a run stopped there leaves a
        // whole row behind and no lock on it.
        log_.put_all(stock_, f);
        stock_.COMMITANDUNLOCK();
        rt::fault_step("challan repost");
        return true;
    }

    // The "p" rows of the open lines: the k-th line of a challan in range
    // rewrites the k-th "p" row of the challan; surplus lines get new rows,
    // surplus rows of the range go.
    void open_lines(Stage& s) {
        // All challans are visited whatever their header says, since the range is tested on the
        // dates of the lines and of the stock rows.
        for (checked_move(headers_, headers_.go_top()); !headers_.eof(); checked_move(headers_, headers_.skip(1))) {
            const std::string series = tables::field_text(headers_, names::CHLNHDR::Fld::LHSERIES());
            const Value number = headers_.get(names::CHLNHDR::Fld::LHSEQNO());
            const std::string key = series + pad6(number);
            s.line("Checking Data " + key + " Please Wait....");
            // Tells whether the stock cursor still stands on a "p" row of this challan. It ends
            // both the reuse of rows and the removal of surplus ones, so neither can run on into
            // the next challan's rows.
            auto of_challan = [&] {
                return !stock_.eof() && tables::field_text(stock_, names::STOCK::Fld::STSR()) == "p" &&
                       same_value(stock_.get(names::STOCK::Fld::STSEQNO()), number) &&
                       rt::rtrim(tables::field_text(stock_, names::STOCK::Fld::STSERIES())) == rt::rtrim(series);
            };
            // Stands on the challan's first "p" row. If it has none, of_challan() is false from
            // the start, and the first line in range appends.
            stock_.seek(Value("p" + key), false);
            // A soft seek with the challan's key only, without a detail number; the loop condition
            // then checks that the line found belongs to this challan, so one without lines does
            // nothing here.
            for (lines_.seek(Value(key), true);
                 !lines_.eof() && tables::field_text(lines_, names::CHLNDTL::Fld::LDSERIES()) == series &&
                 same_value(lines_.get(names::CHLNDTL::Fld::LDSEQNO()), number);
                 checked_move(lines_, lines_.skip(1))) {
                // A skipped line takes no stock row: the cursor stays where it is and the next
                // open line in range gets that row.
                if (billed(lines_) || !in_range(lines_, names::CHLNDTL::Fld::LDDATE())) continue;
                const bool reuse = of_challan();
                const long at = reuse ? stock_.recno() : 0;
                // After a rewrite the cursor is put back on the row by its record number before
                // moving on. The step forward is needed after an append as well: otherwise the
                // next line would overwrite the row just added, or the loop below would remove it.
                if (write_row(row_of_line(true, false), !reuse) && reuse) stock_.go_to(at);
                checked_move(stock_, stock_.skip(1));
            }
            // With two open lines in range and three "p" rows, two rows are rewritten and the
            // third is removed here. Rows dated outside the range stay, and so does a row that
            // cannot be locked.
            for (; of_challan(); checked_move(stock_, stock_.skip(1)))
                if (in_range(stock_, names::STOCK::Fld::STDATE()) && stock_.RECLOCK(Value())) {
                    log_.remove(stock_);
                    stock_.COMMITANDUNLOCK();
                    rt::fault_step("challan repost");
                }
        }
        stock_.commit();
    }

    static bool same_value(const Value& a, const Value& b) { return tables::num(a) == tables::num(b); }

    // The billed lines, in line order (LD_NO).
    template <class Keep>
    std::vector<long> billed_lines(Keep keep) {
        // Record numbers are gathered before the caller writes anything, so changing lines or
        // moving the cursor cannot disturb the walk. keep() is called with lines_ standing on the
        // line in question.
        std::vector<long> out;
        for (checked_move(lines_, lines_.go_top()); !lines_.eof(); checked_move(lines_, lines_.skip(1)))
            if (tables::num(lines_.get(names::CHLNDTL::Fld::LDPSEQNO())) != 0 && keep()) out.push_back(lines_.recno());
        return out;
    }

    // Detail number, date and MRP of the billed rows that have no detail
    // number yet: two lines of one bill, challan, product and batch take
    // two rows in turn.
    void billed_rows(Stage& s) {
        // Each key holds a queue of record numbers, because rows without a detail number can share
        // all other parts. Of two such rows, the line with detail 1 takes the first and the line
        // with detail 2 the second.
        std::map<std::string, std::list<long>> rows;
        walk_records(stock_, [&] {
            if (tables::field_text(stock_, names::STOCK::Fld::STSR()) == "P" &&
                tables::num(stock_.get(names::STOCK::Fld::STOSEQNO())) == 0 &&
                tables::num(stock_.get(names::STOCK::Fld::STCHSEQNO())) != 0)
                rows[billed_key(stock_, false)].push_back(stock_.recno());
        });
        for (long r : billed_lines([] { return true; })) {
            lines_.go_to(r);
            s.line("Checking MRP,Dates,Sequence of  " + tables::field_text(lines_, names::CHLNDTL::Fld::LDSERIES()) +
                   "-" + pad6(lines_.get(names::CHLNDTL::Fld::LDSEQNO())) + " Purchase Challan Please Wait....");
            auto it = rows.find(line_billed_key(lines_, false));
            // No row is waiting: it either has its detail number already or does not exist, and a
            // missing one is appended by quantities().
            if (it == rows.end() || it->second.empty()) continue;
            stock_.go_to(it->second.front());
            // The row is compared again field by field as it stands now, since the key holds a
            // code cut to 12 characters. A row that fails is left alone and stays at the front of
            // its queue.
            const bool same =
                tables::field_text(stock_, names::STOCK::Fld::STSR()) == "P" &&
                same_text(stock_, names::STOCK::Fld::STPDCODE(), lines_, names::CHLNDTL::Fld::LDPDCODE()) &&
                same_text(stock_, names::STOCK::Fld::STBHNO(), lines_, names::CHLNDTL::Fld::LDBHNO()) &&
                same_text(stock_, names::STOCK::Fld::STSERIES(), lines_, names::CHLNDTL::Fld::LDPSERIES()) &&
                same_number(stock_, names::STOCK::Fld::STSEQNO(), lines_, names::CHLNDTL::Fld::LDPSEQNO()) &&
                same_text(stock_, names::STOCK::Fld::STCHSERIES(), lines_, names::CHLNDTL::Fld::LDSERIES()) &&
                same_number(stock_, names::STOCK::Fld::STCHSEQNO(), lines_, names::CHLNDTL::Fld::LDSEQNO());
            if (!same || !in_range(lines_, names::CHLNDTL::Fld::LDDATE())) continue;
            // The MRP goes from the stock row to the line, against the direction of the date and
            // detail number below. A line changed here is written even when its stock row then
            // needs nothing.
            if (!same_number(stock_, names::STOCK::Fld::STMRP(), lines_, names::CHLNDTL::Fld::LDMRP())) {
                trade::validation::RecordWrite w(log_, lines_);
                w.always(names::CHLNDTL::Fld::LDMRP(), stock_.get(names::STOCK::Fld::STMRP()));
                if (w.write()) rt::fault_step("challan repost");
            }
            // When this write fails, or the line's own detail number is 0, STOSEQNO stays 0 and
            // the row remains at the front for the next line with the same key.
            trade::validation::RecordWrite w(log_, stock_);
            w.value(names::STOCK::Fld::STDATE(), lines_.get(names::CHLNDTL::Fld::LDDATE()));
            w.number(names::STOCK::Fld::STOSEQNO(), tables::num(lines_.get(names::CHLNDTL::Fld::LDISEQNO())));
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
            // A row with its detail number is no longer among those without.
            if (tables::num(stock_.get(names::STOCK::Fld::STOSEQNO())) != 0) it->second.pop_front();
        }
        stock_.commit();
        lines_.commit();
    }

    // Billed rows holding more than their line are cut to it; missing ones
    // are appended.
    void quantities(Stage& s) {
        // One row for each full key. emplace() keeps the first record met, so a further row with
        // the same key is not touched by this step.
        std::map<std::string, long> rows;
        walk_records(stock_, [&] {
            if (tables::field_text(stock_, names::STOCK::Fld::STSR()) == "P" &&
                tables::num(stock_.get(names::STOCK::Fld::STCHSEQNO())) != 0)
                rows.emplace(billed_key(stock_, true), stock_.recno());
        });
        for (long r : billed_lines([&] { return in_range(lines_, names::CHLNDTL::Fld::LDDATE()); })) {
            lines_.go_to(r);
            s.line("Re-Checking " + tables::field_text(lines_, names::CHLNDTL::Fld::LDSERIES()) + "-" +
                   pad6(lines_.get(names::CHLNDTL::Fld::LDSEQNO())) + " Purchase Challan Please Wait....");
            const std::string key = line_billed_key(lines_, true);
            auto it = rows.find(key);
            if (it == rows.end()) {
                // The new row is entered under its key at once, so that a second line with the
                // same key is measured against it and does not append another.
                if (write_row(row_of_line(false, true), true)) rows.emplace(key, stock_.recno());
                continue;
            }
            stock_.go_to(it->second);
            const double qty = tables::num(lines_.get(names::CHLNDTL::Fld::LDQTY())),
                         free = tables::num(lines_.get(names::CHLNDTL::Fld::LDFREEQTY()));
            // Free and replacement quantities are added before the fraction is dropped: 1.5 and
            // 0.5 count as 2. For a line of 10 with 2 free, a row of 10, 2 free and 1 replacement
            // holds 13 and is cut; one of 10 with 1 free holds 11, is left as it is and gets
            // listed by recheck().
            const double held = tables::num(stock_.get(names::STOCK::Fld::STQTYIN())) +
                                std::trunc(tables::num(stock_.get(names::STOCK::Fld::STFREEQTY())) +
                                           tables::num(stock_.get(names::STOCK::Fld::STREPLQTY())));
            if (held <= qty + free) continue;
            trade::validation::RecordWrite w(log_, stock_);
            // The replacement quantity goes to 0 because the line has none to match it; in the
            // example of 13 above the row ends with 12 out, 10 in, 2 free and 0 replaced.
            w.number(names::STOCK::Fld::STQTYOUT(), qty + free);
            w.number(names::STOCK::Fld::STQTYIN(), qty);
            w.number(names::STOCK::Fld::STFREEQTY(), free);
            w.number(names::STOCK::Fld::STREPLQTY(), 0);
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
        }
        stock_.commit();
    }

    // The entry reads STSR, series, number and detail number joined by dashes, such as a "P" row
    // under its bill. The search keeps two rows with the same four parts from being named twice.
    void listed(DBFSERVER& st) {
        const std::string e = tables::field_text(st, names::STOCK::Fld::STSR()) + "-" +
                              tables::field_text(st, names::STOCK::Fld::STSERIES()) + "-" +
                              pad6(st.get(names::STOCK::Fld::STSEQNO())) + "-" +
                              pad6(st.get(names::STOCK::Fld::STOSEQNO()));
        if (std::find(errors.begin(), errors.end(), e) == errors.end()) errors.push_back(e);
    }

    // RECHKPCHALLAN over the challan rows of the range, in stock order.
    void recheck(Stage& s) {
        // Only "p" rows and "P" rows that name a challan by both number and series are taken; a
        // purchase entered without a challan is no concern here.
        std::vector<std::pair<std::string, long>> rows;
        walk_records(stock_, [&] {
            const std::string sr = tables::field_text(stock_, names::STOCK::Fld::STSR());
            const bool billed_row = sr == "P" && tables::num(stock_.get(names::STOCK::Fld::STCHSEQNO())) != 0 &&
                                    !blank(stock_, names::STOCK::Fld::STCHSERIES());
            if ((billed_row || sr == "p") && in_range(stock_, names::STOCK::Fld::STDATE()))
                rows.emplace_back(sr + tables::field_text(stock_, names::STOCK::Fld::STSERIES()) +
                                      pad6(stock_.get(names::STOCK::Fld::STSEQNO())),
                                  stock_.recno());
        });
        // Sorted by STSR, series and number, and by record number where these are equal, since the
        // pairs compare both members. "P" comes before "p", so billed rows are checked first.
        std::stable_sort(rows.begin(), rows.end());
        for (const auto& [key, r] : rows) {
            stock_.go_to(r);
            s.line("Recheck Stock " + tables::field_text(stock_, names::STOCK::Fld::STSERIES()) +
                   pad6(stock_.get(names::STOCK::Fld::STSEQNO())));
            core::ui().status_text("Recheck Stock " + tables::field_text(stock_, names::STOCK::Fld::STSERIES()) +
                                   pad6(stock_.get(names::STOCK::Fld::STSEQNO())));
            if (tables::field_text(stock_, names::STOCK::Fld::STSR()) == "P") {
                // A billed row is in order when the line it names by challan and detail number
                // exists, names the same bill, product and batch in return, and has the same
                // quantity in whole units: 10 with 2.5 free equals 10 with 2 free. A row that
                // fails is only listed; nothing is written for it.
                const bool in_order =
                    lines_.seek(Value(tables::field_text(stock_, names::STOCK::Fld::STCHSERIES()) +
                                      pad6(stock_.get(names::STOCK::Fld::STCHSEQNO())) +
                                      pad6(stock_.get(names::STOCK::Fld::STOSEQNO()))),
                                false) &&
                    same_text(lines_, names::CHLNDTL::Fld::LDSERIES(), stock_, names::STOCK::Fld::STCHSERIES()) &&
                    same_number(lines_, names::CHLNDTL::Fld::LDSEQNO(), stock_, names::STOCK::Fld::STCHSEQNO()) &&
                    same_number(lines_, names::CHLNDTL::Fld::LDISEQNO(), stock_, names::EXSTOCK::Fld::STOSEQNO()) &&
                    same_number(lines_, names::CHLNDTL::Fld::LDPSEQNO(), stock_, names::EXSTOCK::Fld::STSEQNO()) &&
                    same_text(lines_, names::CHLNDTL::Fld::LDPSERIES(), stock_, names::STOCK::Fld::STSERIES()) &&
                    same_text(lines_, names::CHLNDTL::Fld::LDPDCODE(), stock_, names::STOCK::Fld::STPDCODE()) &&
                    same_text(lines_, names::CHLNDTL::Fld::LDBHNO(), stock_, names::STOCK::Fld::STBHNO()) &&
                    tables::num(lines_.get(names::CHLNDTL::Fld::LDQTY())) +
                            std::trunc(tables::num(lines_.get(names::CHLNDTL::Fld::LDFREEQTY()))) ==
                        tables::num(stock_.get(names::STOCK::Fld::STQTYIN())) +
                            std::trunc(tables::num(stock_.get(names::STOCK::Fld::STFREEQTY())));
                if (!in_order) listed(stock_);
                continue;
            }
            // An open row carries the challan's number as its own, so STSERIES and STSEQNO with
            // the detail number lead straight to its line. A row without a line is listed and
            // kept.
            if (!lines_.seek(Value(tables::field_text(stock_, names::STOCK::Fld::STSERIES()) +
                                   pad6(stock_.get(names::STOCK::Fld::STSEQNO())) +
                                   pad6(stock_.get(names::STOCK::Fld::STOSEQNO()))),
                             false)) {
                listed(stock_);
                continue;
            }
            // An open row's line names no bill.
            trade::validation::RecordWrite w(log_, lines_);
            // Number and series are cleared together because billed() treats either one as a bill;
            // with one left, the next run would pass the line over as not open.
            w.number(names::CHLNDTL::Fld::LDPSEQNO(), 0);
            w.value(names::CHLNDTL::Fld::LDPSERIES(), Value(""));
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
        }
        lines_.commit();
    }
};

}  // namespace challans_cpp

namespace trade {

using namespace challans_cpp;

// result.done stays false on each early return below, so a caller can tell a refused run from a
// finished one.
RepostResult repost_purchase_challans(int32_t from, int32_t to) {
    RepostResult result;
    // Tables, lock and log are declared in this order before the run that refers to them, so they
    // are destroyed after it: the log first, then the lock, the tables last.
    Tables tables_of_run("The purchase challans were not reposted");
    core::MaintenanceLock lock("Repost Purchase Challan");
    if (!lock.held_or_said()) return result;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the purchase challans were not reposted"));
        return result;
    }
    // Each table is opened only if the one before it was, so testing the last pointer covers all
    // four. The tags are part of the logic: LD_NO, St_no and BH_PB are the orders that the seeks
    // in the class build their keys for.
    DBFSERVER* headers = tables_of_run.open(::names::tables_kn_stock::cls::CHLNHDR(), names::CHLNHDR::Tag::LH_NO());
    DBFSERVER* lines =
        headers ? tables_of_run.open(::names::tables_kn_stock::cls::CHLNDTL(), names::CHLNDTL::Tag::LD_NO()) : nullptr;
    DBFSERVER* stock =
        lines ? tables_of_run.open(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no()) : nullptr;
    DBFSERVER* batches =
        stock ? tables_of_run.open(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB()) : nullptr;
    if (!batches) return result;
    core::ui().status_text("");
    ChallanReposting run(log, *headers, *lines, *stock, *batches, from, to);
    Stages stages;
    run.run(stages);
    core::ui().status_text("");
    // If the run cannot be finished, what recheck() found is dropped along with it, as it
    // describes rows that no longer stand.
    if (!stages.finish(log, "The purchase challans were not reposted",
                       "The stock lines and the challans are as they were."))
        return result;
    // Done means that the reposting went through, not that all is in order: errors may still name
    // rows that do not agree with their challan line.
    result.done = true;
    result.errors = run.errors;
    return result;
}

}  // namespace trade
