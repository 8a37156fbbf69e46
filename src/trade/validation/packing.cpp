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
#include "names/tables_exchange/EXSTOCK.h"
#include "names/tables_kn_stock/PACKING.h"
#include "names/tables_kn_stock/PKHDR.h"
#include "names/tables_kn_stock/STOCK.h"
#include "names/trade/cls.h"
#include "names/trade/setting.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/existingtable.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/handle.h"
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
    return tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STCHSERIES()) +
           str_n(st.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO()), 6) +
           str_n(st.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()), 6);
}
// STSR+STSERIES+Str(STSEQNO,6)+Str(STOSEQNO,6)
std::string by_document(DBFSERVER& st) {
    return tables::field_text(st, ::names::tables_exchange::EXSTOCK::field::STSR()) +
           tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STSERIES()) +
           str_n(st.get(::names::tables_exchange::EXSTOCK::field::STSEQNO()), 6) +
           str_n(st.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()), 6);
}
// STSR+Str(STOSEQNO,6)+STCHSERIES+Str(STCHSEQNO,6)
std::string by_detail(DBFSERVER& st) {
    return tables::field_text(st, ::names::tables_exchange::EXSTOCK::field::STSR()) +
           str_n(st.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()), 6) +
           tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STCHSERIES()) +
           str_n(st.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO()), 6);
}
// The whole identity of an invoice line: letters, numbers, date, product,
// batch, MRP and quantities.
std::string by_identity(DBFSERVER& st) {
    return by_document(st) + dtos_of(st.get(::names::tables_exchange::EXSTOCK::field::STDATE())) +
           tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STPDCODE()) +
           padl(rt::alltrim(tables::field_text(st, ::names::tables_kn_stock::STOCK::field::STBHNO())), 10) +
           str_n(st.get(::names::tables_exchange::EXSTOCK::field::STMRP()), 12) +
           str_n(st.get(::names::tables_kn_stock::STOCK::field::STQTYIN()), 6) +
           str_n(st.get(::names::tables_exchange::EXSTOCK::field::STFREEQTY()), 6);
}

// The same keys as a packing line looks them up.
std::string slip_by_detail(DBFSERVER& pk) {
    return tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSTSR()) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKISEQNO()), 6) +
           tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSERIES()) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKSEQNO()), 6);
}
std::string slip_by_identity(DBFSERVER& pk) {
    return tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSTSR()) +
           tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSTSERIES()) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKSTSEQNO()), 6) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKISEQNO()), 6) +
           dtos_of(pk.get(::names::tables_kn_stock::PACKING::field::PKDATE())) +
           tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKPDCODE()) +
           padl(rt::alltrim(tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKBHNO())), 10) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKMRP()), 12) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKQTY()), 6) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKFREEQTY()), 6);
}
std::string slip_by_slip(DBFSERVER& pk) {
    return tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSERIES()) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKSEQNO()), 6) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKISEQNO()), 6);
}
std::string slip_k_line(DBFSERVER& pk) {
    return "K" + tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSERIES()) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKSEQNO()), 6) +
           str_n(pk.get(::names::tables_kn_stock::PACKING::field::PKISEQNO()), 6);
}

bool converted(DBFSERVER& pk) {
    return !blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSR()) &&
           !blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSEQNO()) &&
           !blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSERIES());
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
    tables::TableOf<PACKING>& packing_;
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
            if (in_range(packing_, ::names::tables_kn_stock::PACKING::field::PKDATE()) && keep(packing_))
                out.push_back(packing_.recno());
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
        return what + number_text(packing_.get(::names::tables_kn_stock::PACKING::field::PKSEQNO())) + "-" +
               rt::rtrim(tables::field_text(packing_, ::names::tables_kn_stock::PACKING::field::PKPDCODE())) + "-" +
               rt::alltrim(tables::field_text(packing_, ::names::tables_kn_stock::PACKING::field::PKBHNO()));
    }

    // The invoice lines take the number, series and date of the invoice
    // their packing line names.
    void invoice_numbers_and_dates(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return !blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSR()) &&
                   !blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSERIES()) &&
                   tables::num(pk.get(::names::tables_kn_stock::PACKING::field::PKSTSEQNO())) > 0 &&
                   upper_first(tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSTSERIES()));
        });
        std::unordered_set<std::string> asked;
        for (long r : lines) {
            packing_.go_to(r);
            asked.insert(slip_by_detail(packing_));
        }
        const auto found = first_lines(asked, [](DBFSERVER&) { return true; }, by_detail);
        // One pass over the lines: each line's status, then its stock line
        // found as it was before the passes, and what the pass writes there.
        auto pass = [&](const char* status, const auto& fill) {
            for (long r : lines) {
                packing_.go_to(r);
                s.line(slip_status(status));
                auto it = found.find(slip_by_detail(packing_));
                if (it == found.end()) continue;
                stock_.go_to(it->second);
                RecordWrite w(log_, stock_);
                fill(w);
                if (!w.empty() && w.write()) rt::fault_step("packing repost");
            }
        };
        pass("Update Seqno of ", [&](RecordWrite& w) {
            w.number(::names::tables_exchange::EXSTOCK::field::STSEQNO(),
                     tables::num(packing_.get(::names::tables_kn_stock::PACKING::field::PKSTSEQNO())));
            w.value(::names::tables_kn_stock::STOCK::field::STSERIES(),
                    packing_.get(::names::tables_kn_stock::PACKING::field::PKSTSERIES()));
        });
        // The dates in a pass of their own over the same lines.
        pass("Update Date of ", [&](RecordWrite& w) {
            w.value(::names::tables_exchange::EXSTOCK::field::STDATE(),
                    packing_.get(::names::tables_kn_stock::PACKING::field::PKDATE()));
        });
    }

    // UPDCHLNNO: the invoice line of the same identity takes the slip as its
    // reference when it names none.
    void slip_references(Stage& s) {
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return !blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSR()) &&
                   tables::num(pk.get(::names::tables_kn_stock::PACKING::field::PKSTSEQNO())) > 0 &&
                   !blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSERIES());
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
            if (!blank(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES()) ||
                !blank(stock_, ::names::tables_kn_stock::STOCK::field::STCHSEQNO()))
                continue;
            RecordWrite w(log_, stock_);
            w.value(::names::tables_kn_stock::STOCK::field::STCHSERIES(),
                    packing_.get(::names::tables_kn_stock::PACKING::field::PKSERIES()));
            w.number(::names::tables_kn_stock::STOCK::field::STCHSEQNO(),
                     tables::num(packing_.get(::names::tables_kn_stock::PACKING::field::PKSEQNO())));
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
        const auto found = first_lines(
            asked,
            [](DBFSERVER& st) {
                return sale_letter(tables::field_text(st, ::names::tables_exchange::EXSTOCK::field::STSR()));
            },
            by_slip);
        for (long r : lines) {
            packing_.go_to(r);
            s.line("Checking Challan No :" +
                   tables::six_digits(packing_.get(::names::tables_kn_stock::PACKING::field::PKSEQNO())));
            // The second look-up of ADDUPDSTKPACK(TRUE) asks the same order
            // for the same key: what the first did not find it does not.
            auto it = found.find(slip_by_slip(packing_));
            if (it == found.end()) continue;
            stock_.go_to(it->second);
            RecordWrite w(log_, packing_);
            w.value(::names::tables_kn_stock::PACKING::field::PKSTSR(),
                    stock_.get(::names::tables_exchange::EXSTOCK::field::STSR()));
            w.number(::names::tables_kn_stock::PACKING::field::PKSTSEQNO(),
                     tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())));
            w.value(::names::tables_kn_stock::PACKING::field::PKSTSERIES(),
                    stock_.get(::names::tables_kn_stock::STOCK::field::STSERIES()));
            if (!w.empty() && w.write()) rt::fault_step("packing repost");
        }
    }

    // ADDUPDSTKPACK(FALSE): a packing line not converted has its "K" line
    // and no invoice mark.
    void unconverted_lines(Stage& s) {
        walk_records(stock_, [&] {
            if (tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) == "K")
                k_lines_[by_document(stock_)].push_back(stock_.recno());
        });
        const auto lines = slip_lines([](DBFSERVER& pk) {
            return (upper_first(tables::field_text(pk, ::names::tables_kn_stock::PACKING::field::PKSERIES())) &&
                    blank(pk, ::names::tables_kn_stock::PACKING::field::PKSTSR())) ||
                   tables::num(pk.get(::names::tables_kn_stock::PACKING::field::PKSTSEQNO())) == 0;
        });
        auto* ledger = dynamic_cast<STOCK*>(&stock_);
        for (long r : lines) {
            packing_.go_to(r);
            s.line("Updateing Stock For " +
                   tables::six_digits(packing_.get(::names::tables_kn_stock::PACKING::field::PKSEQNO())));
            const std::string key = slip_k_line(packing_);
            auto& held = k_lines_[key];
            if (held.empty() && ledger && log_.append(stock_)) {
                ledger->UPDATEFROMPK(Value(&packing_), Value("K"));
                stock_.COMMITANDUNLOCK();
                held.push_back(stock_.recno());
                rt::fault_step("packing repost");
            }
            RecordWrite w(log_, packing_);
            w.value(::names::tables_kn_stock::PACKING::field::PKSTSR(), Value(""));
            w.number(::names::tables_kn_stock::PACKING::field::PKSTSEQNO(), 0);
            w.value(::names::tables_kn_stock::PACKING::field::PKSTSERIES(), Value(""));
            if (!w.empty() && w.write()) rt::fault_step("packing repost");
        }
        stock_.commit();
    }

    // The packing-line rebuild from a "K" line (of_invoice FALSE) or from an
    // invoice line made from a slip; the header is the slip's.
    void rebuild_packing_line(bool of_invoice) {
        if (!log_.append(packing_)) return;
        auto put = [&](const char* pk, const char* st) { packing_.put(rt::Symbol(pk), stock_.get(rt::Symbol(st))); };
        packing_.put(::names::tables_kn_stock::PACKING::field::PKSTOCKIST(),
                     headers_.get(::names::tables_kn_stock::PKHDR::field::PHSTOCKIST()));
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
                if (stock_.eof() || tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) != "K")
                    continue;
                s.line("Update Stock " + tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR()) +
                       number_text(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())) +
                       " Please Wait....");
                if (!in_range(stock_, ::names::tables_exchange::EXSTOCK::field::STDATE())) continue;
                const std::string series =
                    tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES());
                const std::string no =
                    tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO()));
                if (packing_.seek(
                        Value(series + no +
                              tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()))),
                        false)) {
                    if (converted(packing_)) {
                        core::ui().status_text(
                            "Deleting Stock Record No." + std::to_string(stock_.recno()) + " and Packing No " +
                            number_text(packing_.get(::names::tables_kn_stock::PACKING::field::PKSTSEQNO())) +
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
            const std::string sr = tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR());
            const bool invoice = sale_letter(sr) &&
                                 tables::num(stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO())) != 0 &&
                                 !blank(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES());
            if ((invoice || sr == "K") && in_range(stock_, ::names::tables_exchange::EXSTOCK::field::STDATE()))
                checked_.emplace_back(by_document(stock_), stock_.recno());
        });
        std::stable_sort(checked_.begin(), checked_.end());
    }

    // APPENDINPACKING: an invoice line made from a slip whose packing line
    // is gone gets it back while the slip's header is there.
    void lost_packing_lines(Stage& s) {
        for (const auto& [key, r] : checked_) {
            stock_.go_to(r);
            if (!sale_letter(tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR())) ||
                !upper_first(tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES())))
                continue;
            s.line("Check Converted Packing " +
                   tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES()) +
                   number_text(stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO())));
            const std::string slip =
                tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES()) +
                tables::six_digits(stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO()));
            if (packing_.seek(
                    Value(slip + tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()))),
                    false))
                continue;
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
            const std::string sr = tables::field_text(stock_, ::names::tables_exchange::EXSTOCK::field::STSR());
            const std::string series = tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STSERIES());
            s.line("Recheck Stock " + series +
                   tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())));
            if (sr == "K") {
                if (!packing_.seek(
                        Value(series +
                              tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())) +
                              tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()))),
                        false)) {
                    listed(sr + series +
                           tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STSEQNO())));
                    continue;
                }
                // A slip that still has its "K" line is not converted.
                RecordWrite w(log_, packing_);
                w.value(::names::tables_kn_stock::PACKING::field::PKSTSR(), Value(""));
                w.value(::names::tables_kn_stock::PACKING::field::PKSTSERIES(), Value(""));
                w.number(::names::tables_kn_stock::PACKING::field::PKSTSEQNO(), 0);
                if (!w.empty() && w.write()) rt::fault_step("packing repost");
                continue;
            }
            const std::string slip = tables::field_text(stock_, ::names::tables_kn_stock::STOCK::field::STCHSERIES());
            const Value slip_no = stock_.get(::names::tables_kn_stock::STOCK::field::STCHSEQNO());
            const bool agrees =
                packing_.seek(
                    Value(slip + tables::six_digits(slip_no) +
                          tables::six_digits(stock_.get(::names::tables_exchange::EXSTOCK::field::STOSEQNO()))),
                    false) &&
                tables::num(packing_.get(::names::tables_kn_stock::PACKING::field::PKSEQNO())) ==
                    std::trunc(tables::num(slip_no)) &&
                same_text(packing_, ::names::tables_kn_stock::PACKING::field::PKSERIES(), stock_,
                          ::names::tables_kn_stock::STOCK::field::STCHSERIES()) &&
                same_number(packing_, ::names::tables_kn_stock::PACKING::field::PKISEQNO(), stock_,
                            ::names::tables_exchange::EXSTOCK::field::STOSEQNO()) &&
                same_text(packing_, ::names::tables_kn_stock::PACKING::field::PKSTSR(), stock_,
                          ::names::tables_exchange::EXSTOCK::field::STSR()) &&
                same_number(packing_, ::names::tables_kn_stock::PACKING::field::PKSTSEQNO(), stock_,
                            ::names::tables_exchange::EXSTOCK::field::STSEQNO()) &&
                same_text(packing_, ::names::tables_kn_stock::PACKING::field::PKPDCODE(), stock_,
                          ::names::tables_kn_stock::STOCK::field::STPDCODE()) &&
                same_text(packing_, ::names::tables_kn_stock::PACKING::field::PKBHNO(), stock_,
                          ::names::tables_kn_stock::STOCK::field::STBHNO()) &&
                std::fabs(kn_stock::physical_qty(
                              tables::num(packing_.get(::names::tables_kn_stock::PACKING::field::PKQTY())),
                              tables::num(packing_.get(::names::tables_kn_stock::PACKING::field::PKFREEQTY())),
                              tables::num(packing_.get(::names::tables_kn_stock::PACKING::field::PKREPLQTY()))) -
                          kn_stock::physical_qty(
                              tables::num(stock_.get(::names::tables_kn_stock::STOCK::field::STQTYIN())),
                              tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STFREEQTY())),
                              tables::num(stock_.get(::names::tables_exchange::EXSTOCK::field::STREPLQTY())))) < 0.005;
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
    for (; slip && !lines.eof() &&
           tables::num(lines.get(::names::tables_kn_stock::PACKING::field::PKSEQNO())) == number &&
           rt::string_or_empty(lines.get(::names::tables_kn_stock::PACKING::field::PKSERIES())) == series;
         lines.skip(1))
        slip->CALCITVALUE(Value(&engine), taxes, batches, Value(1));
    return packing_net_of_engine(engine, day);
}

double packing_net_of_engine(SITAXSYSTEM& engine, const Value& day) {
    const SaleDocumentTotals t = engine.finish(0);
    double amount = rt::round_half_away(t.after_discount + t.tax + t.surcharge + t.additional, 2);
    const Value from = core::setting(GOSYSCONST, ::names::trade::setting::ROUNDDT());
    if (tables::sys_flag(::names::trade::setting::ROUNDIT()) && day.is_date() && from.is_date() &&
        day.date_value() >= from.date_value()) {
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
    rt::Ref<SITAXSYSTEM> engine =
        rt::ref_cast<SITAXSYSTEM>(rt::create(::names::trade::cls::SITAXSYSTEM(), {Value(taxes)}));
    if (!engine) return false;
    Stages stages;
    stages.stage("Recalculate Packing Slip Amount", [&](Stage& s) {
        for (headers->go_top(); !headers->eof(); headers->skip(1)) {
            if (status) status("Recalculate Packing Slip Amount");
            s.line(tables::field_text(*headers, ::names::tables_kn_stock::PKHDR::field::PHSERIES()) +
                   tables::six_digits(headers->get(::names::tables_kn_stock::PKHDR::field::PHSEQNO())));
            lines->SUSPENDNOTIFICATION({});
            const double amount = packing_slip_net_amount(
                *lines, *engine, Value(taxes), Value(batches),
                tables::field_text(*headers, ::names::tables_kn_stock::PKHDR::field::PHSERIES()),
                tables::num(headers->get(::names::tables_kn_stock::PKHDR::field::PHSEQNO())),
                headers->get(::names::tables_kn_stock::PKHDR::field::PHDATE()));
            lines->RESETNOTIFICATION({});
            RecordWrite w(log, *headers);
            w.number(::names::tables_kn_stock::PKHDR::field::PHNETAMT(), amount);
            if (!w.empty() && w.write()) rt::fault_step("packing amount");
        }
        headers->commit();
    });
    if (status) status("");
    return stages.finish(log, "The packing slip amounts were not recalculated", "The packing slips are as they were.");
}

}  // namespace trade
