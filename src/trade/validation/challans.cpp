#include "trade/validation/challans.h"

#include <cmath>
#include <list>
#include <map>
#include <utility>

#include "core/maintlock.h"
#include "platform/runtime/faultstep.h"
#include "tables/kit/batchkey.h"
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
    return text(st, "STSR"_sym) + text(st, "STSERIES"_sym) + str_n(st.get("STSEQNO"_sym), 6) +
           (with_detail ? str_n(st.get("STOSEQNO"_sym), 6) : std::string()) + text(st, "STCHSERIES"_sym) +
           str_n(st.get("STCHSEQNO"_sym), 6) + product_batch(text(st, "STPDCODE"_sym), text(st, "STBHNO"_sym));
}
std::string line_billed_key(DBFSERVER& ld, bool with_detail) {
    return "P" + text(ld, "LDPSERIES"_sym) + str_n(ld.get("LDPSEQNO"_sym), 6) +
           (with_detail ? str_n(ld.get("LDISEQNO"_sym), 6) : std::string()) + text(ld, "LDSERIES"_sym) +
           str_n(ld.get("LDSEQNO"_sym), 6) + product_batch(text(ld, "LDPDCODE"_sym), text(ld, "LDBHNO"_sym));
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
    bool billed(DBFSERVER& ld) const { return !blank(ld, "LDPSEQNO"_sym) || !blank(ld, "LDPSERIES"_sym); }

    // The stock row of the current challan line ("p" open, "P" billed).
    Fields row_of_line(bool open_row, bool with_slip) {
        const bool found = batches_.seek(Value(tables::batch_key(text(lines_, "LDPDCODE"_sym), lines_.get("LDBHNO"_sym))), false);
        auto batch = [&](const char* f, const Value& blank_value) {
            return found ? batches_.get(rt::Symbol(f)) : blank_value;
        };
        const double mrp = tables::num(lines_.get("LDMRP"_sym));
        const double qty = tables::num(lines_.get("LDQTY"_sym));
        const double free = tables::num(lines_.get("LDFREEQTY"_sym));
        Fields f{{"STSR"_sym, Value(open_row ? "p" : "P")},
                 {"STSEQNO"_sym, lines_.get(open_row ? "LDSEQNO"_sym : "LDPSEQNO"_sym)},
                 {"STSERIES"_sym, lines_.get(open_row ? "LDSERIES"_sym : "LDPSERIES"_sym)},
                 {"STOSEQNO"_sym, lines_.get("LDISEQNO"_sym)},
                 {"STDATE"_sym, lines_.get("LDDATE"_sym)},
                 {"STPDCODE"_sym, lines_.get("LDPDCODE"_sym)},
                 {"STBHNO"_sym, Value(rt::alltrim(text(lines_, "LDBHNO"_sym)))},
                 {"STQTYIN"_sym, Value(qty)},
                 {"STFREEQTY"_sym, Value(free)},
                 {"STQTYOUT"_sym, Value(qty + std::trunc(free))},
                 {"STBOXSIZE"_sym, lines_.get("LDBOXSIZE"_sym)},
                 {"STSCHBASE"_sym, lines_.get("LDSCHBASE"_sym)},
                 {"STSCHFREE"_sym, lines_.get("LDSCHFREE"_sym)},
                 {"STTXSEQNO"_sym, batch("BHPTXSEQNO", Value(""))},
                 {"STRATE"_sym, batch("BHPPRICE", Value(0))},
                 {"STLOTNO"_sym, batch("LOTNO", Value(""))},
                 {"STMRP"_sym, mrp != 0 ? Value(mrp) : batch("BHMRP", Value(0))},
                 {"STLOCCODE"_sym, lines_.get("LDLOCCODE"_sym)},
                 {"STSTOCKIST"_sym, lines_.get("LDSPCODE"_sym)},
                 {"STOSSR"_sym, lines_.get("LDOSSR"_sym)},
                 {"STOSERIES"_sym, lines_.get("LDOSERIES"_sym)},
                 {"STPOSEQNO"_sym, lines_.get("LDPOSEQNO"_sym)},
                 {"STOISEQNO"_sym, lines_.get("LDOISEQNO"_sym)}};
        if (kn_stock::cargo_used()) f.push_back({"STCARGO"_sym, lines_.get("LDCARGO"_sym)});
        if (kn_stock::remark_used()) f.push_back({"STPART"_sym, lines_.get("LDPART"_sym)});
        if (with_slip) {
            f.push_back({"STCHSEQNO"_sym, lines_.get("LDSEQNO"_sym)});
            f.push_back({"STCHSERIES"_sym, lines_.get("LDSERIES"_sym)});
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
            const std::string series = text(headers_, "LHSERIES"_sym);
            const Value number = headers_.get("LHSEQNO"_sym);
            const std::string key = series + pad6(number);
            s.line("Checking Data " + key + " Please Wait....");
            auto of_challan = [&] {
                return !stock_.eof() && text(stock_, "STSR"_sym) == "p" && same_value(stock_.get("STSEQNO"_sym), number) &&
                       rt::rtrim(text(stock_, "STSERIES"_sym)) == rt::rtrim(series);
            };
            stock_.seek(Value("p" + key), false);
            for (lines_.seek(Value(key), true);
                 !lines_.eof() && text(lines_, "LDSERIES"_sym) == series && same_value(lines_.get("LDSEQNO"_sym), number);
                 lines_.skip(1)) {
                if (billed(lines_) || !in_range(lines_, "LDDATE"_sym)) continue;
                const bool reuse = of_challan();
                const long at = reuse ? stock_.recno() : 0;
                if (write_row(row_of_line(true, false), !reuse) && reuse) stock_.go_to(at);
                stock_.skip(1);
            }
            for (; of_challan(); stock_.skip(1))
                if (in_range(stock_, "STDATE"_sym) && stock_.RECLOCK(Value())) {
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
            if (tables::num(lines_.get("LDPSEQNO"_sym)) != 0 && keep()) out.push_back(lines_.recno());
        return out;
    }

    // Detail number, date and MRP of the billed rows that have no detail
    // number yet: two lines of one bill, challan, product and batch take
    // two rows in turn.
    void billed_rows(Stage& s) {
        std::map<std::string, std::list<long>> rows;
        walk_records(stock_, [&] {
            if (text(stock_, "STSR"_sym) == "P" && tables::num(stock_.get("STOSEQNO"_sym)) == 0 &&
                tables::num(stock_.get("STCHSEQNO"_sym)) != 0)
                rows[billed_key(stock_, false)].push_back(stock_.recno());
        });
        for (long r : billed_lines([] { return true; })) {
            lines_.go_to(r);
            s.line("Checking MRP,Dates,Sequence of  " + text(lines_, "LDSERIES"_sym) + "-" +
                   pad6(lines_.get("LDSEQNO"_sym)) + " Purchase Challan Please Wait....");
            auto it = rows.find(line_billed_key(lines_, false));
            if (it == rows.end() || it->second.empty()) continue;
            stock_.go_to(it->second.front());
            const bool same = text(stock_, "STSR"_sym) == "P" && same_text(stock_, "STPDCODE"_sym, lines_, "LDPDCODE"_sym) &&
                              same_text(stock_, "STBHNO"_sym, lines_, "LDBHNO"_sym) &&
                              same_text(stock_, "STSERIES"_sym, lines_, "LDPSERIES"_sym) &&
                              same_number(stock_, "STSEQNO"_sym, lines_, "LDPSEQNO"_sym) &&
                              same_text(stock_, "STCHSERIES"_sym, lines_, "LDSERIES"_sym) &&
                              same_number(stock_, "STCHSEQNO"_sym, lines_, "LDSEQNO"_sym);
            if (!same || !in_range(lines_, "LDDATE"_sym)) continue;
            if (!same_number(stock_, "STMRP"_sym, lines_, "LDMRP"_sym)) {
                trade::validation::RecordWrite w(log_, lines_);
                w.always("LDMRP"_sym, stock_.get("STMRP"_sym));
                if (w.write()) rt::fault_step("challan repost");
            }
            trade::validation::RecordWrite w(log_, stock_);
            w.value("STDATE"_sym, lines_.get("LDDATE"_sym));
            w.number("STOSEQNO"_sym, tables::num(lines_.get("LDISEQNO"_sym)));
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
            // A row with its detail number is no longer among those without.
            if (tables::num(stock_.get("STOSEQNO"_sym)) != 0) it->second.pop_front();
        }
        stock_.commit();
        lines_.commit();
    }

    // Billed rows holding more than their line are cut to it; missing ones
    // are appended.
    void quantities(Stage& s) {
        std::map<std::string, long> rows;
        walk_records(stock_, [&] {
            if (text(stock_, "STSR"_sym) == "P" && tables::num(stock_.get("STCHSEQNO"_sym)) != 0)
                rows.emplace(billed_key(stock_, true), stock_.recno());
        });
        for (long r : billed_lines([&] { return in_range(lines_, "LDDATE"_sym); })) {
            lines_.go_to(r);
            s.line("Re-Checking " + text(lines_, "LDSERIES"_sym) + "-" + pad6(lines_.get("LDSEQNO"_sym)) +
                   " Purchase Challan Please Wait....");
            const std::string key = line_billed_key(lines_, true);
            auto it = rows.find(key);
            if (it == rows.end()) {
                if (write_row(row_of_line(false, true), true)) rows.emplace(key, stock_.recno());
                continue;
            }
            stock_.go_to(it->second);
            const double qty = tables::num(lines_.get("LDQTY"_sym)), free = tables::num(lines_.get("LDFREEQTY"_sym));
            const double held = tables::num(stock_.get("STQTYIN"_sym)) +
                                std::trunc(tables::num(stock_.get("STFREEQTY"_sym)) + tables::num(stock_.get("STREPLQTY"_sym)));
            if (held <= qty + free) continue;
            trade::validation::RecordWrite w(log_, stock_);
            w.number("STQTYOUT"_sym, qty + free);
            w.number("STQTYIN"_sym, qty);
            w.number("STFREEQTY"_sym, free);
            w.number("STREPLQTY"_sym, 0);
            if (!w.empty() && w.write()) rt::fault_step("challan repost");
        }
        stock_.commit();
    }

    void listed(DBFSERVER& st) {
        const std::string e = text(st, "STSR"_sym) + "-" + text(st, "STSERIES"_sym) + "-" + pad6(st.get("STSEQNO"_sym)) +
                              "-" + pad6(st.get("STOSEQNO"_sym));
        if (std::find(errors.begin(), errors.end(), e) == errors.end()) errors.push_back(e);
    }

    // RECHKPCHALLAN over the challan rows of the range, in stock order.
    void recheck(Stage& s) {
        std::vector<std::pair<std::string, long>> rows;
        walk_records(stock_, [&] {
            const std::string sr = text(stock_, "STSR"_sym);
            const bool billed_row =
                sr == "P" && tables::num(stock_.get("STCHSEQNO"_sym)) != 0 && !blank(stock_, "STCHSERIES"_sym);
            if ((billed_row || sr == "p") && in_range(stock_, "STDATE"_sym))
                rows.emplace_back(sr + text(stock_, "STSERIES"_sym) + pad6(stock_.get("STSEQNO"_sym)), stock_.recno());
        });
        std::stable_sort(rows.begin(), rows.end());
        for (const auto& [key, r] : rows) {
            stock_.go_to(r);
            s.line("Recheck Stock " + text(stock_, "STSERIES"_sym) + pad6(stock_.get("STSEQNO"_sym)));
            core::ui().status_text("Recheck Stock " + text(stock_, "STSERIES"_sym) + pad6(stock_.get("STSEQNO"_sym)));
            if (text(stock_, "STSR"_sym) == "P") {
                const bool in_order =
                    lines_.seek(Value(text(stock_, "STCHSERIES"_sym) + pad6(stock_.get("STCHSEQNO"_sym)) +
                                      pad6(stock_.get("STOSEQNO"_sym))),
                                false) &&
                    same_text(lines_, "LDSERIES"_sym, stock_, "STCHSERIES"_sym) &&
                    same_number(lines_, "LDSEQNO"_sym, stock_, "STCHSEQNO"_sym) &&
                    same_number(lines_, "LDISEQNO"_sym, stock_, "STOSEQNO"_sym) &&
                    same_number(lines_, "LDPSEQNO"_sym, stock_, "STSEQNO"_sym) &&
                    same_text(lines_, "LDPSERIES"_sym, stock_, "STSERIES"_sym) &&
                    same_text(lines_, "LDPDCODE"_sym, stock_, "STPDCODE"_sym) &&
                    same_text(lines_, "LDBHNO"_sym, stock_, "STBHNO"_sym) &&
                    tables::num(lines_.get("LDQTY"_sym)) + std::trunc(tables::num(lines_.get("LDFREEQTY"_sym))) ==
                        tables::num(stock_.get("STQTYIN"_sym)) + std::trunc(tables::num(stock_.get("STFREEQTY"_sym)));
                if (!in_order) listed(stock_);
                continue;
            }
            if (!lines_.seek(Value(text(stock_, "STSERIES"_sym) + pad6(stock_.get("STSEQNO"_sym)) +
                                   pad6(stock_.get("STOSEQNO"_sym))),
                             false)) {
                listed(stock_);
                continue;
            }
            // An open row's line names no bill.
            trade::validation::RecordWrite w(log_, lines_);
            w.number("LDPSEQNO"_sym, 0);
            w.value("LDPSERIES"_sym, Value(""));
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
