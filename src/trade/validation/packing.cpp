#include "trade/validation/packing.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/packing.h"
#include "tables/kn-stock/stock.h"
#include "trade/sales.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/repostkit.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"

using rt::Value;
using trade::validation::RecordWrite;

namespace packing_cpp {

using namespace trade::repostkit;

bool sale_letter(const std::string& sr) { return sr.size() == 1 && std::string("CSAO").find(sr) != std::string::npos; }

// The keys of the stock orders the reposting looks lines up in.
// STCHSERIES+Str(STCHSEQNO,6)+Str(STOSEQNO,6)
std::string by_slip(DBFSERVER& st) {
    return text(st, "STCHSERIES"_sym) + str_n(st.get("STCHSEQNO"_sym), 6) + str_n(st.get("STOSEQNO"_sym), 6);
}
// STSR+STSERIES+Str(STSEQNO,6)+Str(STOSEQNO,6)
std::string by_document(DBFSERVER& st) {
    return text(st, "STSR"_sym) + text(st, "STSERIES"_sym) + str_n(st.get("STSEQNO"_sym), 6) +
           str_n(st.get("STOSEQNO"_sym), 6);
}
// STSR+Str(STOSEQNO,6)+STCHSERIES+Str(STCHSEQNO,6)
std::string by_detail(DBFSERVER& st) {
    return text(st, "STSR"_sym) + str_n(st.get("STOSEQNO"_sym), 6) + text(st, "STCHSERIES"_sym) +
           str_n(st.get("STCHSEQNO"_sym), 6);
}
// The whole identity of an invoice line: letters, numbers, date, product,
// batch, MRP and quantities.
std::string by_identity(DBFSERVER& st) {
    return by_document(st) + dtos_of(st.get("STDATE"_sym)) + text(st, "STPDCODE"_sym) +
           padl(rt::alltrim(text(st, "STBHNO"_sym)), 10) + str_n(st.get("STMRP"_sym), 12) +
           str_n(st.get("STQTYIN"_sym), 6) + str_n(st.get("STFREEQTY"_sym), 6);
}

// The same keys as a packing line looks them up.
std::string slip_by_detail(DBFSERVER& pk) {
    return text(pk, "PKSTSR"_sym) + str_n(pk.get("PKISEQNO"_sym), 6) + text(pk, "PKSERIES"_sym) +
           str_n(pk.get("PKSEQNO"_sym), 6);
}
std::string slip_by_identity(DBFSERVER& pk) {
    return text(pk, "PKSTSR"_sym) + text(pk, "PKSTSERIES"_sym) + str_n(pk.get("PKSTSEQNO"_sym), 6) +
           str_n(pk.get("PKISEQNO"_sym), 6) + dtos_of(pk.get("PKDATE"_sym)) + text(pk, "PKPDCODE"_sym) +
           padl(rt::alltrim(text(pk, "PKBHNO"_sym)), 10) + str_n(pk.get("PKMRP"_sym), 12) +
           str_n(pk.get("PKQTY"_sym), 6) + str_n(pk.get("PKFREEQTY"_sym), 6);
}
std::string slip_by_slip(DBFSERVER& pk) {
    return text(pk, "PKSERIES"_sym) + str_n(pk.get("PKSEQNO"_sym), 6) + str_n(pk.get("PKISEQNO"_sym), 6);
}
std::string slip_k_line(DBFSERVER& pk) {
    return "K" + text(pk, "PKSERIES"_sym) + str_n(pk.get("PKSEQNO"_sym), 6) + str_n(pk.get("PKISEQNO"_sym), 6);
}

bool converted(DBFSERVER& pk) {
    return !blank(pk, "PKSTSR"_sym) && !blank(pk, "PKSTSEQNO"_sym) && !blank(pk, "PKSTSERIES"_sym);
}

class SlipReposting {
public:
    SlipReposting(core::UndoLog& log, DBFSERVER& stock, DBFSERVER& packing, DBFSERVER& headers, int32_t from, int32_t to)
        : log_(log), stock_(stock), packing_(packing), headers_(headers), from_(from), to_(to) {}

    std::vector<std::string> errors;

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

private:
    core::UndoLog& log_;
    DBFSERVER& stock_;
    DBFSERVER& packing_;
    DBFSERVER& headers_;
    int32_t from_, to_;
    // The "K" lines by their document key, each key's lines in record order.
    std::map<std::string, std::vector<long>> k_lines_;
    // The converted invoice lines and "K" lines of the range, in the order
    // of their document key (steps after the "K" lines).
    std::vector<std::pair<std::string, long>> checked_;

    bool in_range(DBFSERVER& t, rt::Symbol date) const { return day_in(t.get(date), from_, to_); }

    // The packing lines of the range that pass `keep`, in slip order.
    std::vector<long> slip_lines(const std::function<bool(DBFSERVER&)>& keep) {
        std::vector<long> out;
        for (packing_.go_top(); !packing_.eof(); packing_.skip(1))
            if (in_range(packing_, "PKDATE"_sym) && keep(packing_)) out.push_back(packing_.recno());
        return out;
    }

    // The first stock line in key order (the lowest record of a key) for
    // each of the keys asked, among the lines that pass `keep`.
    std::unordered_map<std::string, long> first_lines(const std::unordered_set<std::string>& asked,
                                                      const std::function<bool(DBFSERVER&)>& keep,
                                                      const std::function<std::string(DBFSERVER&)>& key) {
        std::unordered_map<std::string, long> out;
        if (asked.empty()) return out;
        walk_records(stock_, [&] {
            if (!keep(stock_)) return;
            const std::string k = key(stock_);
            if (asked.count(k)) out.emplace(k, stock_.recno());
        });
        return out;
    }

    std::string slip_status(const char* what) {
        return what + number_text(packing_.get("PKSEQNO"_sym)) + "-" + rt::rtrim(text(packing_, "PKPDCODE"_sym)) + "-" +
               rt::alltrim(text(packing_, "PKBHNO"_sym));
    }

    // The invoice lines take the number, series and date of the invoice
    // their packing line names.
    void invoice_numbers_and_dates(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return !blank(pk, "PKSTSR"_sym) && !blank(pk, "PKSTSERIES"_sym) && tables::num(pk.get("PKSTSEQNO"_sym)) > 0 &&
                   upper_first(text(pk, "PKSTSERIES"_sym));
        });
        std::unordered_set<std::string> asked;
        for (long r : lines) {
            packing_.go_to(r);
            asked.insert(slip_by_detail(packing_));
        }
        const auto found = first_lines(asked, [](DBFSERVER&) { return true; }, by_detail);
        for (long r : lines) {
            packing_.go_to(r);
            s.line(slip_status("Update Seqno of "));
            auto it = found.find(slip_by_detail(packing_));
            if (it == found.end()) continue;
            stock_.go_to(it->second);
            RecordWrite w(log_, stock_);
            w.number("STSEQNO"_sym, tables::num(packing_.get("PKSTSEQNO"_sym)));
            w.value("STSERIES"_sym, packing_.get("PKSTSERIES"_sym));
            w.value("STDATE"_sym, packing_.get("PKDATE"_sym));
            if (!w.empty() && w.write()) rt::fault_step("packing repost");
        }
    }

    // UPDCHLNNO: the invoice line of the same identity takes the slip as its
    // reference when it names none.
    void slip_references(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return !blank(pk, "PKSTSR"_sym) && tables::num(pk.get("PKSTSEQNO"_sym)) > 0 &&
                   !blank(pk, "PKSTSERIES"_sym);
        });
        std::unordered_set<std::string> asked;
        for (long r : lines) {
            packing_.go_to(r);
            asked.insert(slip_by_identity(packing_));
        }
        const auto found = first_lines(asked, [](DBFSERVER&) { return true; }, by_identity);
        for (long r : lines) {
            packing_.go_to(r);
            s.line(slip_status("Update stchseqno,stchseries of Packing "));
            auto it = found.find(slip_by_identity(packing_));
            if (it == found.end()) continue;
            stock_.go_to(it->second);
            if (!blank(stock_, "STCHSERIES"_sym) || !blank(stock_, "STCHSEQNO"_sym)) continue;
            RecordWrite w(log_, stock_);
            w.value("STCHSERIES"_sym, packing_.get("PKSERIES"_sym));
            w.number("STCHSEQNO"_sym, tables::num(packing_.get("PKSEQNO"_sym)));
            if (!w.empty() && w.write()) rt::fault_step("packing repost");
        }
        stock_.commit();
    }

    // UPDSTK / ADDUPDSTKPACK(TRUE): a packing line made into an invoice line
    // records that invoice.
    void packing_links(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER&) { return true; });
        std::unordered_set<std::string> asked;
        for (long r : lines) {
            packing_.go_to(r);
            asked.insert(slip_by_slip(packing_));
        }
        const auto found =
            first_lines(asked, [](DBFSERVER& st) { return sale_letter(text(st, "STSR"_sym)); }, by_slip);
        for (long r : lines) {
            packing_.go_to(r);
            s.line("Checking Challan No :" + tables::six_digits(packing_.get("PKSEQNO"_sym)));
            // The second look-up of ADDUPDSTKPACK(TRUE) asks the same order
            // for the same key: what the first did not find it does not.
            auto it = found.find(slip_by_slip(packing_));
            if (it == found.end()) continue;
            stock_.go_to(it->second);
            RecordWrite w(log_, packing_);
            w.value("PKSTSR"_sym, stock_.get("STSR"_sym));
            w.number("PKSTSEQNO"_sym, tables::num(stock_.get("STSEQNO"_sym)));
            w.value("PKSTSERIES"_sym, stock_.get("STSERIES"_sym));
            if (!w.empty() && w.write()) rt::fault_step("packing repost");
        }
    }

    // ADDUPDSTKPACK(FALSE): a packing line not converted has its "K" line
    // and no invoice mark.
    void unconverted_lines(Stage& s) {
        walk_records(stock_, [&] {
            if (text(stock_, "STSR"_sym) == "K") k_lines_[by_document(stock_)].push_back(stock_.recno());
        });
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return (upper_first(text(pk, "PKSERIES"_sym)) && blank(pk, "PKSTSR"_sym)) ||
                   tables::num(pk.get("PKSTSEQNO"_sym)) == 0;
        });
        auto* ledger = dynamic_cast<STOCK*>(&stock_);
        for (long r : lines) {
            packing_.go_to(r);
            s.line("Updateing Stock For " + tables::six_digits(packing_.get("PKSEQNO"_sym)));
            const std::string key = slip_k_line(packing_);
            auto& held = k_lines_[key];
            if (held.empty() && ledger && log_.append(stock_)) {
                ledger->UPDATEFROMPK(Value(&packing_), Value("K"));
                stock_.COMMITANDUNLOCK();
                held.push_back(stock_.recno());
                rt::fault_step("packing repost");
            }
            RecordWrite w(log_, packing_);
            w.value("PKSTSR"_sym, Value(""));
            w.number("PKSTSEQNO"_sym, 0);
            w.value("PKSTSERIES"_sym, Value(""));
            if (!w.empty() && w.write()) rt::fault_step("packing repost");
        }
        stock_.commit();
    }

    // The packing-line rebuild from a "K" line (of_invoice FALSE) or from an
    // invoice line made from a slip; the header is the slip's.
    void rebuild_packing_line(bool of_invoice) {
        if (!log_.append(packing_)) return;
        auto put = [&](const char* pk, const char* st) { packing_.put(rt::Symbol(pk), stock_.get(rt::Symbol(st))); };
        packing_.put("PKSTOCKIST"_sym, headers_.get("PHSTOCKIST"_sym));
        put("PKSEQNO", of_invoice ? "STCHSEQNO" : "STSEQNO");
        put("PKISEQNO", "STOSEQNO");
        put("PKSERIES", of_invoice ? "STCHSERIES" : "STSERIES");
        if (of_invoice) {
            put("PKSTSEQNO", "STSEQNO");
            put("PKSTSERIES", "STSERIES");
            put("PKSTSR", "STSR");
        }
        for (const auto& [pk, st] : {std::pair{"PKDATE", "STDATE"},       {"PKPDCODE", "STPDCODE"},
                                     {"PKBHNO", "STBHNO"},                {"PKRATE", "STRATE"},
                                     {"PKDISCOUNT", "STDISCOUNT"},        {"PKDISCTPR", "STDISCTPR"},
                                     {"PKQTY", "STQTYIN"},                {"PKFREEQTY", "STFREEQTY"},
                                     {"PKSCHBASE", "STSCHBASE"},          {"PKSCHFREE", "STSCHFREE"},
                                     {"PKREPLQTY", "STREPLQTY"},          {"PKBOXSIZE", "STBOXSIZE"},
                                     {"PKTXSEQNO", "STTXSEQNO"},          {"PKSDISCTYP", "STSDISCTYP"},
                                     {"PKSDISCOUN", "STSDISCOUN"},        {"PKLOTDISC", "STLOTDISC"},
                                     {"PKMRP", "STMRP"},                  {"PKLOCCODE", "STLOCCODE"}})
            put(pk, st);
        if (kn_stock::own_disc_type_used()) put("PKDISCTYPE", "STDISCTYPE");
        if (kn_stock::remark_used()) put("PKPART", "STPART");
        if (kn_stock::cargo_used()) put("PKCARGO", "STCARGO");
        packing_.COMMITANDUNLOCK();
        rt::fault_step("packing repost");
    }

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
                if (stock_.eof() || text(stock_, "STSR"_sym) != "K") continue;
                s.line("Update Stock " + text(stock_, "STSR"_sym) + number_text(stock_.get("STSEQNO"_sym)) +
                       " Please Wait....");
                if (!in_range(stock_, "STDATE"_sym)) continue;
                const std::string series = text(stock_, "STSERIES"_sym);
                const std::string no = tables::six_digits(stock_.get("STSEQNO"_sym));
                if (packing_.seek(Value(series + no + tables::six_digits(stock_.get("STOSEQNO"_sym))), false)) {
                    if (converted(packing_)) {
                        core::ui().status_text("Deleting Stock Record No." + std::to_string(stock_.recno()) +
                                               " and Packing No " + number_text(packing_.get("PKSTSEQNO"_sym)) +
                                               " Please Wait..");
                        delete_stock_line();
                    }
                } else if (headers_.seek(Value(series + no), false)) {
                    rebuild_packing_line(false);
                } else {
                    delete_stock_line();
                }
            }
        stock_.commit();
        packing_.commit();
        // What the later steps walk: the converted invoice lines and the "K"
        // lines of the range, in document-key order.
        walk_records(stock_, [&] {
            const std::string sr = text(stock_, "STSR"_sym);
            const bool invoice =
                sale_letter(sr) && tables::num(stock_.get("STCHSEQNO"_sym)) != 0 && !blank(stock_, "STCHSERIES"_sym);
            if ((invoice || sr == "K") && in_range(stock_, "STDATE"_sym))
                checked_.emplace_back(by_document(stock_), stock_.recno());
        });
        std::stable_sort(checked_.begin(), checked_.end());
    }

    // APPENDINPACKING: an invoice line made from a slip whose packing line
    // is gone gets it back while the slip's header is there.
    void lost_packing_lines(Stage& s) {
        for (const auto& [key, r] : checked_) {
            stock_.go_to(r);
            if (!sale_letter(text(stock_, "STSR"_sym)) || !upper_first(text(stock_, "STCHSERIES"_sym))) continue;
            s.line("Check Converted Packing " + text(stock_, "STCHSERIES"_sym) +
                   number_text(stock_.get("STCHSEQNO"_sym)));
            const std::string slip = text(stock_, "STCHSERIES"_sym) + tables::six_digits(stock_.get("STCHSEQNO"_sym));
            if (packing_.seek(Value(slip + tables::six_digits(stock_.get("STOSEQNO"_sym))), false)) continue;
            if (!headers_.seek(Value(slip), false)) continue;
            rebuild_packing_line(true);
        }
        packing_.commit();
    }

    void listed(const std::string& entry) {
        if (std::find(errors.begin(), errors.end(), entry) == errors.end()) errors.push_back(entry);
    }

    // RECHKPACKING over the lines of the range.
    void recheck(Stage& s) {
        for (const auto& [key, r] : checked_) {
            stock_.go_to(r);
            if (stock_.eof()) continue;
            const std::string sr = text(stock_, "STSR"_sym);
            const std::string series = text(stock_, "STSERIES"_sym);
            s.line("Recheck Stock " + series + tables::six_digits(stock_.get("STSEQNO"_sym)));
            if (sr == "K") {
                if (!packing_.seek(Value(series + tables::six_digits(stock_.get("STSEQNO"_sym)) +
                                         tables::six_digits(stock_.get("STOSEQNO"_sym))),
                                   false)) {
                    listed(sr + series + tables::six_digits(stock_.get("STSEQNO"_sym)));
                    continue;
                }
                // A slip that still has its "K" line is not converted.
                RecordWrite w(log_, packing_);
                w.value("PKSTSR"_sym, Value(""));
                w.value("PKSTSERIES"_sym, Value(""));
                w.number("PKSTSEQNO"_sym, 0);
                if (!w.empty() && w.write()) rt::fault_step("packing repost");
                continue;
            }
            const std::string slip = text(stock_, "STCHSERIES"_sym);
            const Value slip_no = stock_.get("STCHSEQNO"_sym);
            const bool agrees =
                packing_.seek(Value(slip + tables::six_digits(slip_no) + tables::six_digits(stock_.get("STOSEQNO"_sym))),
                              false) &&
                tables::num(packing_.get("PKSEQNO"_sym)) == std::trunc(tables::num(slip_no)) &&
                same_text(packing_, "PKSERIES"_sym, stock_, "STCHSERIES"_sym) &&
                same_number(packing_, "PKISEQNO"_sym, stock_, "STOSEQNO"_sym) &&
                same_text(packing_, "PKSTSR"_sym, stock_, "STSR"_sym) &&
                same_number(packing_, "PKSTSEQNO"_sym, stock_, "STSEQNO"_sym) &&
                same_text(packing_, "PKPDCODE"_sym, stock_, "STPDCODE"_sym) &&
                same_text(packing_, "PKBHNO"_sym, stock_, "STBHNO"_sym) &&
                std::fabs(kn_stock::physical_qty(tables::num(packing_.get("PKQTY"_sym)),
                                                 tables::num(packing_.get("PKFREEQTY"_sym)),
                                                 tables::num(packing_.get("PKREPLQTY"_sym))) -
                          kn_stock::physical_qty(tables::num(stock_.get("STQTYIN"_sym)),
                                                 tables::num(stock_.get("STFREEQTY"_sym)),
                                                 tables::num(stock_.get("STREPLQTY"_sym)))) < 0.005;
            if (!agrees) listed(sr + slip + tables::six_digits(slip_no));
        }
        packing_.commit();
    }
};

}  // namespace packing_cpp

namespace trade {

using namespace packing_cpp;

RepostResult repost_packing_slips(int32_t from, int32_t to) {
    RepostResult result;
    Tables tables_of_run("The packing slips were not reposted");
    core::MaintenanceLock lock("Repost Packing Slip");
    if (!lock.held_or_said()) return result;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, "The packing slips were not reposted: the company folder takes no change log.");
        return result;
    }
    DBFSERVER* packing = tables_of_run.open("PACKING", "PK_NO");
    DBFSERVER* stock = packing ? tables_of_run.open("STOCK", "St_no") : nullptr;
    DBFSERVER* headers = stock ? tables_of_run.open("PKHDR", "PH_NO") : nullptr;
    if (!headers) return result;
    SlipReposting run(log, *stock, *packing, *headers, from, to);
    Stages stages;
    run.run(stages);
    core::ui().status_text("");
    if (!stages.finish(log, "The packing slips were not reposted",
                       "The stock lines and the packing slips are as they were."))
        return result;
    result.done = true;
    result.errors = run.errors;
    return result;
}

bool show_repost_errors(const std::vector<std::string>& errors) {
    const std::string path = DEFAULTDIR(Value("ChkPkST.PRN"));
    const std::string linux_path = os::resolve(path);
    FILE* f = std::fopen((linux_path.empty() ? path : linux_path).c_str(), "wb");
    bool ok = f != nullptr;
    if (f) {
        ok = std::fputs("Please Check Following Entries\r\n------------------------------\r\n", f) >= 0;
        for (const std::string& e : errors) ok = ok && std::fputs((e + "\r\n").c_str(), f) >= 0;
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

double packing_slip_net_amount(DBFSERVER& lines, SITAXSYSTEM& engine, const Value& taxes, const Value& batches,
                               const std::string& series, double number, const Value& day) {
    engine.INITWITHZERO();
    auto* slip = dynamic_cast<PACKING*>(&lines);
    lines.seek(Value(series + tables::six_digits(Value::number(number, 0))), true);
    for (; slip && !lines.eof() && tables::num(lines.get("PKSEQNO"_sym)) == number &&
           rt::string_or_empty(lines.get("PKSERIES"_sym)) == series;
         lines.skip(1))
        slip->CALCITVALUE(Value(&engine), taxes, batches, Value(1));
    return packing_net_of_engine(engine, day);
}

double packing_net_of_engine(SITAXSYSTEM& engine, const Value& day) {
    const SaleDocumentTotals t = engine.finish(0);
    double amount = rt::round_half_away(t.after_discount + t.tax + t.surcharge + t.additional, 2);
    const Value from = core::setting(GOSYSCONST, "ROUNDDT"_sym);
    if (tables::sys_flag("ROUNDIT"_sym) && day.is_date() && from.is_date() && day.date_value() >= from.date_value()) {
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
        core::ui().error_box(GOMAINWINDOW,
                             "The packing slip amounts were not recalculated: the company folder takes no change log.");
        return false;
    }
    DBFSERVER* lines = tables_of_run.open("PACKING", "PK_NO");
    DBFSERVER* headers = lines ? tables_of_run.open("PKHDR", "PH_NO") : nullptr;
    DBFSERVER* batches = headers ? tables_of_run.open("BATCH", "BH_PB") : nullptr;
    DBFSERVER* taxes = batches ? tables_of_run.open("TAXTYPE", "TX_NO") : nullptr;
    if (!taxes) return false;
    rt::Ref<SITAXSYSTEM> engine = rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
    if (!engine) return false;
    Stages stages;
    stages.stage("Recalculate Packing Slip Amount", [&](Stage& s) {
        for (headers->go_top(); !headers->eof(); headers->skip(1)) {
            if (status) status("Recalculate Packing Slip Amount");
            s.line(text(*headers, "PHSERIES"_sym) + tables::six_digits(headers->get("PHSEQNO"_sym)));
            lines->SUSPENDNOTIFICATION({});
            const double amount = packing_slip_net_amount(*lines, *engine, Value(taxes), Value(batches),
                                                          text(*headers, "PHSERIES"_sym),
                                                          tables::num(headers->get("PHSEQNO"_sym)),
                                                          headers->get("PHDATE"_sym));
            lines->RESETNOTIFICATION({});
            RecordWrite w(log, *headers);
            w.number("PHNETAMT"_sym, amount);
            if (!w.empty() && w.write()) rt::fault_step("packing amount");
        }
        headers->commit();
    });
    if (status) status("");
    return stages.finish(log, "The packing slip amounts were not recalculated", "The packing slips are as they were.");
}

}  // namespace trade
