#include "trade/validation/stockdates.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "names/tables_common.h"
#include "names/tables_exchange.h"
#include "names/tables_kn_documents.h"
#include "names/tables_kn_stock.h"
#include "platform/dbf/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "trade/validation/recordwrite.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"

using rt::Value;
using trade::validation::RecordWrite;

namespace stockdates_cpp {

std::string text(DBFSERVER& t, rt::Symbol f) { return tables::field_text(t, f); }

bool empty_text(DBFSERVER& t, rt::Symbol f) {
    const Value v = t.get(f);
    if (v.is_number()) return v.number_value() == 0;
    return rt::alltrim(rt::string_or_empty(v)).empty();
}

// The header tables, opened once for the step; a table the company does
// not have is left out (its documents are listed as missing).
class Headers {
public:
    DBFSERVER* get(const char* cls, const char* order) {
        auto it = open_.find(cls);
        if (it != open_.end()) return it->second.get();
        std::string file;
        rt::Ref<DBFSERVER> t = tables::open_as_it_stands(rt::Symbol(cls), order, file);
        open_[cls] = t;
        return t.get();
    }
    ~Headers() {
        for (auto& [cls, t] : open_) tables::close_table(t);
    }

private:
    std::map<std::string, rt::Ref<DBFSERVER>> open_;
};

// The invoice tables keep date, location and party under SI... names; the
// wholesale invoices under CM... names.
rt::Symbol invoice_field(DBFSERVER& t, const char* what) {
    const rt::Symbol si(std::string("SI") + what);
    if (t.field_pos(Value(si)) != 0) return si;
    return rt::Symbol(std::string("CM") + what);
}

enum class Rule { invoice, purchase, replacement, party_slip, party_challan, none, adjustment };

struct Kind {
    Rule rule;
    const char* table = nullptr;
    const char* order = nullptr;
};

Kind kind_of(const std::string& sr) {
    auto in = [&](const char* set) { return !sr.empty() && std::string(set).find(sr) != std::string::npos; };
    if (in("Ccw")) return {Rule::invoice, "CMHDR", "CM_NO"};
    if (in("Ssd")) return {Rule::invoice, "SIHDR", "SI_NO"};
    if (in("Aab")) return {Rule::invoice, "SI2HDR", "S2_NO"};
    if (in("Ouv")) return {Rule::invoice, "TOHDR", "TO_NO"};
    if (in("Pet")) return {Rule::purchase, "PIHDR", "PI_NO"};
    if (in("Iij")) return {Rule::purchase, "TIHDR", "TI_NO"};
    if (in("rM")) return {Rule::replacement};
    if (sr == "K") return {Rule::party_slip, "PKHDR", "PH_NO"};
    if (sr == "p") return {Rule::party_challan, "CHLNHDR", "LH_NO"};
    if (in("omTERNGX")) return {Rule::none};
    return {Rule::adjustment, "ADJHDR", "Ad_no"};
}

// The invoice table of a note's adjusted-invoice kind letter.
Kind invoice_of(const std::string& letter) {
    if (letter == "C") return {Rule::invoice, "CMHDR", "CM_NO"};
    if (letter == "S") return {Rule::invoice, "SIHDR", "SI_NO"};
    if (letter == "A") return {Rule::invoice, "SI2HDR", "S2_NO"};
    if (letter == "O") return {Rule::invoice, "TOHDR", "TO_NO"};
    return {Rule::none};
}

bool write_list(const std::string& path, const std::vector<std::string>& entries) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fputs("Please Check Following Entries\r\n------------------------------\r\n", f) >= 0;
    for (const std::string& e : entries) ok = ok && std::fputs((e + "\r\n").c_str(), f) >= 0;
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

}  // namespace stockdates_cpp

namespace trade {

StockDateResult check_stock_dates(DBFSERVER* given, const std::function<void(const std::string&)>& show) {
    using namespace stockdates_cpp;
    StockDateResult result;
    core::MaintenanceLock lock("Update Date and Stockist In Stock");
    if (!lock.held_or_said()) return result;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, "The stock dates were not corrected: the company folder takes no change log.");
        return result;
    }
    rt::Ref<DBFSERVER> own;
    if (!given) {
        std::string file;
        own = tables::open_as_it_stands(::names::tables_common::C_CNDTLSTOCK::STOCK(), "ST_PB", file);
        if (!own) {
            core::ui().error_box(GOMAINWINDOW, "The stock dates were not corrected: " + file + " could not be opened.");
            return result;
        }
    }
    DBFSERVER& stock = given ? *given : *own;
    auto say = [&](const std::string& t) {
        if (show) show(t);
    };
    say("Please Wait ... Checking Dates");
    std::vector<std::string> missing;
    try {
        Headers headers;
        std::string shown;
        // In record order: a date written moves the line in the orders by
        // date, and a walk in such an order would pass lines over.
        const Value order = rt::send(stock, dbf::msg::INDEXORD());
        stock.lib_setorder(Value(0));
        for (stock.go_top(); !stock.eof(); stock.skip(1)) {
            const std::string sr = text(stock, ::names::tables_exchange::EXSTOCK::field::STSR());
            const std::string series = text(stock, ::names::tables_kn_stock::STOCK::field::STSERIES());
            const std::string no = tables::six_digits(stock.get(::names::tables_exchange::EXSTOCK::field::STSEQNO()));
            const std::string doc = sr + series + no;
            if (doc != shown) say("Update " + (shown = doc) + " Date and Stockist");
            const std::string listed = sr + "-" + series + no;
            const bool through_challan = !empty_text(stock, ::names::tables_kn_stock::STOCK::field::STCHSEQNO()) ||
                                         !empty_text(stock, ::names::tables_exchange::EXSTOCK::field::STOSEQNO());
            const Kind k = kind_of(sr);
            RecordWrite w(log, stock);
            switch (k.rule) {
                case Rule::none:
                    continue;
                case Rule::invoice:
                case Rule::purchase: {
                    DBFSERVER* h = headers.get(k.table, k.order);
                    if (!h || !h->seek(Value(series + no), false)) {
                        missing.push_back(listed + " Not Found in Header Table");
                        continue;
                    }
                    if (k.rule == Rule::invoice) {
                        if (!through_challan) {
                            w.value(::names::tables_exchange::EXSTOCK::field::STDATE(),
                                    h->get(invoice_field(*h, "DATE")));
                            w.value(::names::tables_exchange::EXSTOCK::field::STLOCCODE(),
                                    h->get(invoice_field(*h, "LOCCODE")));
                        }
                        w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                                h->get(invoice_field(*h, "STOCKIST")));
                    } else {
                        if (!through_challan)
                            w.value(::names::tables_exchange::EXSTOCK::field::STDATE(),
                                    h->get(::names::tables_kn_documents::PIHDR::field::PIDATE()));
                        w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                                h->get(::names::tables_kn_documents::PIHDR::field::PISPCD()));
                    }
                    break;
                }
                case Rule::party_slip:
                case Rule::party_challan: {
                    DBFSERVER* h = headers.get(k.table, k.order);
                    if (h && h->seek(Value(series + no), false))
                        w.value(
                            ::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                            h->get(k.rule == Rule::party_slip ? ::names::tables_kn_stock::PKHDR::field::PHSTOCKIST()
                                                              : ::names::tables_kn_stock::CHLNHDR::field::LHSPCD()));
                    break;
                }
                case Rule::adjustment: {
                    DBFSERVER* h = headers.get(k.table, k.order);
                    if (!h || !h->seek(Value(sr + series + no), false)) {
                        missing.push_back(listed + " Not Found in Header Table");
                        continue;
                    }
                    w.value(::names::tables_exchange::EXSTOCK::field::STDATE(),
                            h->get(::names::tables_kn_documents::ADJHDR::field::ADDATE()));
                    w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                            h->get(::names::tables_kn_documents::ADJHDR::field::ADACCD()));
                    break;
                }
                case Rule::replacement: {
                    const std::string letter = sr == "r" ? "o" : "m";
                    DBFSERVER* notes = headers.get("CRDRHDR", "CH_NO");
                    if (!notes || !notes->seek(Value(letter + series + no), false)) {
                        missing.push_back(listed +
                                          (sr == "r" ? " Not Found in Credit Note" : " Not Found in Replacement Note"));
                        continue;
                    }
                    if (sr == "r" && !rt::is_true(notes->get(::names::tables_kn_stock::CR2HDR::field::CHADJ())))
                        continue;
                    const Value replaced = notes->get(::names::tables_kn_stock::CR2HDR::field::CHREPLDATE());
                    if (replaced.is_date() && replaced.date_value() != 0) {
                        if (empty_text(stock, ::names::tables_exchange::EXSTOCK::field::STOSEQNO())) {
                            w.value(::names::tables_exchange::EXSTOCK::field::STDATE(), replaced);
                            w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                                    notes->get(::names::tables_kn_stock::CR2HDR::field::CHSTOCKIST()));
                            w.value(::names::tables_exchange::EXSTOCK::field::STLOCCODE(),
                                    notes->get(::names::tables_kn_stock::CR2HDR::field::CHLOCCODE()));
                        }
                        break;
                    }
                    DBFSERVER* lines = headers.get("CRDRDTL", "CD_NO");
                    if (!lines ||
                        !lines->seek(
                            Value(letter + text(*notes, ::names::tables_kn_stock::CR2HDR::field::CHSSR()) +
                                  tables::six_digits(notes->get(::names::tables_kn_stock::CR2HDR::field::CHSEQNO()))),
                            false))
                        continue;
                    const Kind inv = invoice_of(text(*lines, ::names::tables_kn_stock::CR2DTL::field::CDSICMSR()));
                    if (inv.rule == Rule::none) continue;
                    DBFSERVER* h = headers.get(inv.table, inv.order);
                    if (!h || !h->seek(Value(text(*lines, ::names::tables_kn_stock::CR2DTL::field::CDSICMSERI()) +
                                             tables::six_digits(
                                                 lines->get(::names::tables_kn_stock::CR2DTL::field::CDSICMNO()))),
                                       false))
                        continue;
                    const Value day = h->get(invoice_field(*h, "DATE"));
                    RecordWrite note(log, *notes);
                    note.value(::names::tables_kn_stock::CR2HDR::field::CHREPLDATE(), day);
                    note.write();
                    w.value(::names::tables_exchange::EXSTOCK::field::STDATE(), day);
                    w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                            h->get(invoice_field(*h, "STOCKIST")));
                    w.value(::names::tables_exchange::EXSTOCK::field::STLOCCODE(),
                            h->get(invoice_field(*h, "LOCCODE")));
                    break;
                }
            }
            if (!w.empty()) {
                w.write();
                rt::fault_step("stock date");
            }
        }
        stock.commit();
        stock.lib_setorder(order);
        log.commit();
    } catch (const rt::Error& e) {
        log.roll_back();
        tables::close_table(own);
        core::ui().error_box(GOMAINWINDOW,
                             "The stock dates were not corrected: " + e.text() + ". The stock lines are as they were.");
        return result;
    }
    tables::close_table(own);
    result.done = true;
    std::stable_sort(missing.begin(), missing.end(),
              [](const std::string& a, const std::string& b) { return rt::upper(a) < rt::upper(b); });
    result.missing = missing;
    if (!missing.empty()) {
        const std::string path = DEFAULTDIR(Value("ChKInv.PRN"));
        const std::string linux_path = os::resolve(path);
        if (!write_list(linux_path.empty() ? path : linux_path, missing)) {
            core::ui().error_box(GOMAINWINDOW, "The list of stock lines without their document could not be written to " +
                                                   path + ".");
        } else {
            result.list_file = linux_path.empty() ? path : linux_path;
            NOTEPADDISPLAY(Value(path));
        }
    }
    return result;
}

}  // namespace trade
