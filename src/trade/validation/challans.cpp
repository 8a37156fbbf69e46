#include "trade/validation/challans.h"

#include <cmath>
#include <list>
#include <map>
#include <utility>

#include "core/maintlock.h"
#include "names/tables_exchange/EXSTOCK.h"
#include "names/tables_kn_stock/CHLNDTL.h"
#include "names/tables_kn_stock/CHLNHDR.h"
#include "names/tables_kn_stock/STOCK.h"
#include "platform/runtime/faultstep.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/repostkit.h"

using rt::Value;

namespace challans_cpp {

using namespace trade::repostkit;
using Fields = std::vector<std::pair<rt::Symbol, Value>>;

std::string pad6(const Value& v) { return tables::six_digits(v); }

// The product and batch part of the two run-time keys:
// Padr(code,12)+Padl(Alltrim(batch),10).
std::string product_batch(const std::string& code, const std::string& batch) {
    std::string c = code.size() >= 12 ? code.substr(0, 12) : code + std::string(12 - code.size(), ' ');
    return c + padl(rt::alltrim(batch), 10);
}

// STSR+STSERIES+Str(STSEQNO,6)[+Str(STOSEQNO,6)]+STCHSERIES+Str(STCHSEQNO,6)+product and batch.
std::string billed_key(DBFSERVER& st, bool with_detail) {
    return tables::field_text(st, ::names::tables_exchange::EXSTOCK::field::STSR()) +
           tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STSERIES()) +
           str_n(st.get(::names::tables_exchange::EXSTOCK::field::STSEQNO()), 6) +
           (with_detail ? str_n(st.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()), 6) : std::string()) +
           tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STCHSERIES()) +
           str_n(st.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO()), 6) +
           product_batch(tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STPDCODE()),
                         tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STBHNO()));
}
std::string line_billed_key(DBFSERVER& ld, bool with_detail) {
    return "P" + tables::field_text(ld, ::names::tables_kn_stock::CHLNDTL::field::LDPSERIES()) +
           str_n(ld.get(::names::tables_kn_stock::CHLNDTL::field::LDPSEQNO()), 6) +
           (with_detail ? str_n(ld.get(::names::tables_kn_stock::CHLNDTL::field::LDISEQNO()), 6) : std::string()) +
           tables::field_text(ld, ::names::tables_kn_stock::CHLNDTL::field::LDSERIES()) +
           str_n(ld.get(::names::tables_kn_stock::CHLNDTL::field::LDSEQNO()), 6) +
           product_batch(tables::field_text(ld, ::names::tables_kn_stock::CHLNDTL::field::LDPDCODE()),
                         tables::field_text(ld, ::names::tables_kn_stock::CHLNDTL::field::LDBHNO()));
}

class ChallanReposting {
public:
    ChallanReposting(core::UndoLog& log, DBFSERVER& headers, DBFSERVER& lines, DBFSERVER& stock, DBFSERVER& batches,
              int32_t from, int32_t to)
        : log_(log), headers_(headers), lines_(lines), stock_(stock), batches_(batches), from_(from), to_(to) {}

    std::vector<std::string> errors;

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
    bool billed(DBFSERVER& ld) const {
        return !blank(ld, ::names::tables_kn_stock::CHLNDTL::field::LDPSEQNO()) ||
               !blank(ld, ::names::tables_kn_stock::CHLNDTL::field::LDPSERIES());
    }

    // The stock row of the current challan line ("p" open, "P" billed).
    Fields row_of_line(bool open_row, bool with_slip) {
        const bool found = batches_.seek(
            Value(tables::batch_key(tables::field_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDPDCODE()),
                                    lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDBHNO()))),
            false);
        auto batch = [&](const char* f, const Value& blank_value) {
            return found ? batches_.get(rt::Symbol(f)) : blank_value;
        };
        const double mrp = tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDMRP()));
        const double qty = tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDQTY()));
        const double free = tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDFREEQTY()));
        Fields f{{::names::tables_exchange::EXSTOCK::field::STSR(), Value(open_row ? "p" : "P")},
                 {::names::tables_exchange::EXSTOCK::field::STSEQNO(),
                  lines_.get(open_row ? ::names::tables_kn_stock::CHLNDTL::field::LDSEQNO()
                                      : ::names::tables_kn_stock::CHLNDTL::field::LDPSEQNO())},
                 {::names::tables_kn_stock::STOCK::field::STSERIES(),
                  lines_.get(open_row ? ::names::tables_kn_stock::CHLNDTL::field::LDSERIES()
                                      : ::names::tables_kn_stock::CHLNDTL::field::LDPSERIES())},
                 {::names::tables_exchange::EXSTOCK::field::STOSEQNO(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDISEQNO())},
                 {::names::tables_exchange::EXSTOCK::field::STDATE(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDDATE())},
                 {::names::tables_kn_stock::STOCK::field::STPDCODE(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDPDCODE())},
                 {::names::tables_kn_stock::STOCK::field::STBHNO(),
                  Value(rt::alltrim(tables::field_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDBHNO())))},
                 {::names::tables_kn_stock::STOCK::field::STQTYIN(), Value(qty)},
                 {::names::tables_exchange::EXSTOCK::field::STFREEQTY(), Value(free)},
                 {::names::tables_exchange::EXSTOCK::field::STQTYOUT(), Value(qty + std::trunc(free))},
                 {::names::tables_exchange::EXSTOCK::field::STBOXSIZE(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDBOXSIZE())},
                 {::names::tables_kn_stock::STOCK::field::STSCHBASE(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSCHBASE())},
                 {::names::tables_kn_stock::STOCK::field::STSCHFREE(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSCHFREE())},
                 {::names::tables_kn_stock::STOCK::field::STTXSEQNO(), batch("BHPTXSEQNO", Value(""))},
                 {::names::tables_kn_stock::STOCK::field::STRATE(), batch("BHPPRICE", Value(0))},
                 {::names::tables_kn_stock::STOCK::field::STLOTNO(), batch("LOTNO", Value(""))},
                 {::names::tables_exchange::EXSTOCK::field::STMRP(), mrp != 0 ? Value(mrp) : batch("BHMRP", Value(0))},
                 {::names::tables_exchange::EXSTOCK::field::STLOCCODE(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDLOCCODE())},
                 {::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSPCODE())},
                 {::names::tables_kn_stock::STOCK::field::STOSSR(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDOSSR())},
                 {::names::tables_kn_stock::STOCK::field::STOSERIES(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDOSERIES())},
                 {::names::tables_kn_stock::STOCK::field::STPOSEQNO(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDPOSEQNO())},
                 {::names::tables_kn_stock::STOCK::field::STOISEQNO(),
                  lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDOISEQNO())}};
        if (kn_stock::cargo_used())
            f.push_back({::names::tables_exchange::EXSTOCK::field::STCARGO(),
                         lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDCARGO())});
        if (kn_stock::remark_used())
            f.push_back({::names::tables_kn_stock::STOCK::field::STPART(),
                         lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDPART())});
        if (with_slip) {
            f.push_back({::names::tables_kn_stock::STOCK::field::STCHSEQNO(),
                         lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSEQNO())});
            f.push_back({::names::tables_kn_stock::STOCK::field::STCHSERIES(),
                         lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSERIES())});
        }
        return f;
    }

    // Writes the fields into the current stock row (reused) or into a row
    // appended for them; FALSE when nothing could be written.
    bool write_row(const Fields& f, bool append) {
        if (append) {
            if (!log_.append(stock_)) return false;
        } else if (!stock_.RECLOCK(Value())) {
            return false;
        }
        log_.put_all(stock_, f);
        stock_.COMMITANDUNLOCK();
        rt::fault_step("challan repost");
        return true;
    }

    // The "p" rows of the open lines: the k-th line of a challan in range
    // rewrites the k-th "p" row of the challan; surplus lines get new rows,
    // surplus rows of the range go.
    void open_lines(Stage& s) {
        for (headers_.go_top(); !headers_.eof(); headers_.skip(1)) {
            const std::string series =
                tables::field_text(headers_, ::names::tables_kn_stock::CHLNHDR::field::LHSERIES());
            const Value number = headers_.get(::names::tables_kn_stock::CHLNHDR::field::LHSEQNO());
            const std::string key = series + pad6(number);
            s.line("Checking Data " + key + " Please Wait....");
            auto of_challan = [&] {
                return !stock_.eof() &&
                       tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) == "p" &&
                       same_value(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO()), number) &&
                       rt::rtrim(tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES())) ==
                           rt::rtrim(series);
            };
            stock_.seek(Value("p" + key), false);
            for (lines_.seek(Value(key), true);
                 !lines_.eof() &&
                 tables::field_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDSERIES()) == series &&
                 same_value(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSEQNO()), number);
                 lines_.skip(1)) {
                if (billed(lines_) || !in_range(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDDATE())) continue;
                const bool reuse = of_challan();
                const long at = reuse ? stock_.recno() : 0;
                if (write_row(row_of_line(true, false), !reuse) && reuse) stock_.go_to(at);
                stock_.skip(1);
            }
            for (; of_challan(); stock_.skip(1))
                if (in_range(stock_, ::names::tables_exchange::EXSTOCK::field::STDATE()) && stock_.RECLOCK(Value())) {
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
        std::vector<long> out;
        for (lines_.go_top(); !lines_.eof(); lines_.skip(1))
            if (tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDPSEQNO())) != 0 && keep())
                out.push_back(lines_.recno());
        return out;
    }

    // Detail number, date and MRP of the billed rows that have no detail
    // number yet: two lines of one bill, challan, product and batch take
    // two rows in turn.
    void billed_rows(Stage& s) {
        std::map<std::string, std::list<long>> rows;
        walk_records(stock_, [&] {
            if (tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) == "P" &&
                tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO())) == 0 &&
                tables::num(stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO())) != 0)
                rows[billed_key(stock_, false)].push_back(stock_.recno());
        });
        for (long r : billed_lines([] { return true; })) {
            lines_.go_to(r);
            s.line("Checking MRP,Dates,Sequence of  " +
                   tables::field_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDSERIES()) + "-" +
                   pad6(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSEQNO())) +
                   " Purchase Challan Please Wait....");
            auto it = rows.find(line_billed_key(lines_, false));
            if (it == rows.end() || it->second.empty()) continue;
            stock_.go_to(it->second.front());
            const bool same = tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) == "P" &&
                              same_text(stock_, ::names::tables_kn_stock::STOCK::field::STPDCODE(), lines_,
                                        ::names::tables_kn_stock::CHLNDTL::field::LDPDCODE()) &&
                              same_text(stock_, ::names::tables_kn_stock::STOCK::field::STBHNO(), lines_,
                                        ::names::tables_kn_stock::CHLNDTL::field::LDBHNO()) &&
                              same_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES(), lines_,
                                        ::names::tables_kn_stock::CHLNDTL::field::LDPSERIES()) &&
                              same_number(stock_, ::names::tables_exchange::EXSTOCK::field::STSEQNO(), lines_,
                                          ::names::tables_kn_stock::CHLNDTL::field::LDPSEQNO()) &&
                              same_text(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES(), lines_,
                                        ::names::tables_kn_stock::CHLNDTL::field::LDSERIES()) &&
                              same_number(stock_, ::names::tables_kn_stock::STOCK::field::STCHSEQNO(), lines_,
                                          ::names::tables_kn_stock::CHLNDTL::field::LDSEQNO());
            if (!same || !in_range(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDDATE())) continue;
            if (!same_number(stock_, ::names::tables_exchange::EXSTOCK::field::STMRP(), lines_,
                             ::names::tables_kn_stock::CHLNDTL::field::LDMRP())) {
                trade::validation::RecordWrite w(log_, lines_);
                w.always(::names::tables_kn_stock::CHLNDTL::field::LDMRP(),
                         stock_.get(::names::tables_exchange::EXSTOCK::field::STMRP()));
                if (w.write()) rt::fault_step("challan repost");
            }
            trade::validation::RecordWrite w(log_, stock_);
            w.value(::names::tables_exchange::EXSTOCK::field::STDATE(),
                    lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDDATE()));
            w.number(::names::tables_exchange::EXSTOCK::field::STOSEQNO(),
                     tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDISEQNO())));
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
            // A row with its detail number is no longer among those without.
            if (tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO())) != 0)
                it->second.pop_front();
        }
        stock_.commit();
        lines_.commit();
    }

    // Billed rows holding more than their line are cut to it; missing ones
    // are appended.
    void quantities(Stage& s) {
        std::map<std::string, long> rows;
        walk_records(stock_, [&] {
            if (tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) == "P" &&
                tables::num(stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO())) != 0)
                rows.emplace(billed_key(stock_, true), stock_.recno());
        });
        for (long r :
             billed_lines([&] { return in_range(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDDATE()); })) {
            lines_.go_to(r);
            s.line("Re-Checking " + tables::field_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDSERIES()) +
                   "-" + pad6(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDSEQNO())) +
                   " Purchase Challan Please Wait....");
            const std::string key = line_billed_key(lines_, true);
            auto it = rows.find(key);
            if (it == rows.end()) {
                if (write_row(row_of_line(false, true), true)) rows.emplace(key, stock_.recno());
                continue;
            }
            stock_.go_to(it->second);
            const double qty = tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDQTY())),
                         free = tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDFREEQTY()));
            const double held =
                tables::num(stock_.get(::names::tables_kn_stock::STOCK::field::STQTYIN())) +
                std::trunc(tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STFREEQTY())) +
                           tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STREPLQTY())));
            if (held <= qty + free) continue;
            trade::validation::RecordWrite w(log_, stock_);
            w.number(::names::tables_exchange::EXSTOCK::field::STQTYOUT(), qty + free);
            w.number(::names::tables_kn_stock::STOCK::field::STQTYIN(), qty);
            w.number(::names::tables_exchange::EXSTOCK::field::STFREEQTY(), free);
            w.number(::names::tables_exchange::EXSTOCK::field::STREPLQTY(), 0);
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
        }
        stock_.commit();
    }

    void listed(DBFSERVER& st) {
        const std::string e = tables::field_text(st, ::names::tables_exchange::EXSTOCK::field::STSR()) + "-" +
                              tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STSERIES()) + "-" +
                              pad6(st.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())) + "-" +
                              pad6(st.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()));
        if (std::find(errors.begin(), errors.end(), e) == errors.end()) errors.push_back(e);
    }

    // RECHKPCHALLAN over the challan rows of the range, in stock order.
    void recheck(Stage& s) {
        std::vector<std::pair<std::string, long>> rows;
        walk_records(stock_, [&] {
            const std::string sr = tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR());
            const bool billed_row = sr == "P" &&
                                    tables::num(stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO())) != 0 &&
                                    !blank(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES());
            if ((billed_row || sr == "p") && in_range(stock_, ::names::tables_exchange::EXSTOCK::field::STDATE()))
                rows.emplace_back(sr + tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES()) +
                                      pad6(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())),
                                  stock_.recno());
        });
        std::stable_sort(rows.begin(), rows.end());
        for (const auto& [key, r] : rows) {
            stock_.go_to(r);
            s.line("Recheck Stock " + tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES()) +
                   pad6(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())));
            core::ui().status_text("Recheck Stock " +
                                   tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES()) +
                                   pad6(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())));
            if (tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) == "P") {
                const bool in_order =
                    lines_.seek(Value(tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES()) +
                                      pad6(stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO())) +
                                      pad6(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()))),
                                false) &&
                    same_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDSERIES(), stock_,
                              ::names::tables_kn_stock::STOCK::field::STCHSERIES()) &&
                    same_number(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDSEQNO(), stock_,
                                ::names::tables_kn_stock::STOCK::field::STCHSEQNO()) &&
                    same_number(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDISEQNO(), stock_,
                                ::names::tables_exchange::EXSTOCK::field::STOSEQNO()) &&
                    same_number(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDPSEQNO(), stock_,
                                ::names::tables_exchange::EXSTOCK::field::STSEQNO()) &&
                    same_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDPSERIES(), stock_,
                              ::names::tables_kn_stock::STOCK::field::STSERIES()) &&
                    same_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDPDCODE(), stock_,
                              ::names::tables_kn_stock::STOCK::field::STPDCODE()) &&
                    same_text(lines_, ::names::tables_kn_stock::CHLNDTL::field::LDBHNO(), stock_,
                              ::names::tables_kn_stock::STOCK::field::STBHNO()) &&
                    tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDQTY())) +
                            std::trunc(
                                tables::num(lines_.get(::names::tables_kn_stock::CHLNDTL::field::LDFREEQTY()))) ==
                        tables::num(stock_.get(::names::tables_kn_stock::STOCK::field::STQTYIN())) +
                            std::trunc(tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STFREEQTY())));
                if (!in_order) listed(stock_);
                continue;
            }
            if (!lines_.seek(Value(tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES()) +
                                   pad6(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())) +
                                   pad6(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()))),
                             false)) {
                listed(stock_);
                continue;
            }
            // An open row's line names no bill.
            trade::validation::RecordWrite w(log_, lines_);
            w.number(::names::tables_kn_stock::CHLNDTL::field::LDPSEQNO(), 0);
            w.value(::names::tables_kn_stock::CHLNDTL::field::LDPSERIES(), Value(""));
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
        }
        lines_.commit();
    }
};

}  // namespace challans_cpp

namespace trade {

using namespace challans_cpp;

RepostResult repost_purchase_challans(int32_t from, int32_t to) {
    RepostResult result;
    Tables tables_of_run("The purchase challans were not reposted");
    core::MaintenanceLock lock("Repost Purchase Challan");
    if (!lock.held_or_said()) return result;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW,
                             "The purchase challans were not reposted: the company folder takes no change log.");
        return result;
    }
    DBFSERVER* headers = tables_of_run.open("CHLNHDR", "LH_NO");
    DBFSERVER* lines = headers ? tables_of_run.open("CHLNDTL", "LD_NO") : nullptr;
    DBFSERVER* stock = lines ? tables_of_run.open("STOCK", "St_no") : nullptr;
    DBFSERVER* batches = stock ? tables_of_run.open("BATCH", "BH_PB") : nullptr;
    if (!batches) return result;
    core::ui().status_text("");
    ChallanReposting run(log, *headers, *lines, *stock, *batches, from, to);
    Stages stages;
    run.run(stages);
    core::ui().status_text("");
    if (!stages.finish(log, "The purchase challans were not reposted",
                       "The stock lines and the challans are as they were."))
        return result;
    result.done = true;
    result.errors = run.errors;
    return result;
}

}  // namespace trade
