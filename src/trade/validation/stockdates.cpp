#include "trade/validation/stockdates.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string_view>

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
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "trade/validation/missinglist.h"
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

// The invoice tables keep date, location and party under SI... names; the
// wholesale invoices under CM... names.
rt::Symbol invoice_field(DBFSERVER& t, const char* what) {
    const rt::Symbol si(std::string("SI") + what);
    if (t.field_pos(Value(si)) != 0) return si;
    return rt::Symbol(std::string("CM") + what);
}

// A header table of the step, its invoice fields named once, and the key
// it was last sought by: the lines of one document lie together, and a
// line of the document whose header the table stands on needs no seek.
struct Header {
    rt::Ref<DBFSERVER> t;
    rt::Symbol date, loc, stockist;
    bool sought = false, found = false;
    std::string key;

    DBFSERVER* operator->() { return t.get(); }
    bool seek(const std::string& k) {
        if (sought && k == key) return found;
        found = t->seek(Value(k), false);
        sought = true;
        key = k;
        return found;
    }
};

// The header tables, opened once for the step; a table the company does
// not have is left out (its documents are listed as missing).
class Headers {
public:
    Header* get(const char* cls, const char* order) {
        for (auto& [name, h] : open_)
            if (name == cls || std::strcmp(name, cls) == 0) return h.t ? &h : nullptr;
        std::string file;
        Header h;
        h.t = tables::open_as_it_stands(rt::Symbol(cls), order, file);
        if (h.t) {
            h.date = invoice_field(*h.t, "DATE");
            h.loc = invoice_field(*h.t, "LOCCODE");
            h.stockist = invoice_field(*h.t, "STOCKIST");
        }
        open_.emplace_back(cls, std::move(h));
        return open_.back().second.t ? &open_.back().second : nullptr;
    }
    ~Headers() {
        for (auto& [cls, h] : open_) tables::close_table(h.t);
    }

private:
    std::deque<std::pair<const char*, Header>> open_;
};

enum class Rule { invoice, purchase, replacement, party_slip, party_challan, none, adjustment };

struct Kind {
    Rule rule;
    const char* table = nullptr;
    const char* order = nullptr;
};

Kind kind_of(const std::string& sr) {
    auto in = [&](std::string_view set) { return !sr.empty() && set.find(sr) != std::string_view::npos; };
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
    trade::MissingList missing;
    try {
        Headers headers;
        std::string shown, number_text;
        Value number;
        bool number_done = false;
        // In record order: a date written moves the line in the orders by
        // date, and a walk in such an order would pass lines over.
        const Value order = rt::send(stock, dbf::msg::INDEXORD());
        stock.lib_setorder(Value(0));
        for (stock.go_top(); !stock.eof(); stock.skip(1)) {
            const std::string sr = text(stock, ::names::tables_exchange::EXSTOCK::field::STSR());
            const std::string series = text(stock, ::names::tables_kn_stock::STOCK::field::STSERIES());
            // The lines of one document lie together: its number is put in
            // six digits once.
            const Value seqno = stock.get(::names::tables_exchange::EXSTOCK::field::STSEQNO());
            if (!number_done || !rt::exact_equal(seqno, number)) {
                number = seqno;
                number_text = tables::six_digits(seqno);
                number_done = true;
            }
            const std::string& no = number_text;
            const std::string doc = sr + series + no;
            if (doc != shown) say("Update " + (shown = doc) + " Date and Stockist");
            auto listed = [&] { return sr + "-" + series + no; };
            auto through_challan = [&] {
                return !empty_text(stock, ::names::tables_kn_stock::STOCK::field::STCHSEQNO()) ||
                       !empty_text(stock, ::names::tables_exchange::EXSTOCK::field::STOSEQNO());
            };
            const Kind k = kind_of(sr);
            RecordWrite w(log, stock);
            switch (k.rule) {
                case Rule::none:
                    continue;
                case Rule::invoice:
                case Rule::purchase: {
                    Header* h = headers.get(k.table, k.order);
                    if (!h || !h->seek(series + no)) {
                        missing.add(listed() + " Not Found in Header Table");
                        continue;
                    }
                    if (k.rule == Rule::invoice) {
                        if (!through_challan()) {
                            w.value(::names::tables_exchange::EXSTOCK::field::STDATE(), (*h)->get(h->date));
                            w.value(::names::tables_exchange::EXSTOCK::field::STLOCCODE(), (*h)->get(h->loc));
                        }
                        w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(), (*h)->get(h->stockist));
                    } else {
                        if (!through_challan())
                            w.value(::names::tables_exchange::EXSTOCK::field::STDATE(),
                                    (*h)->get(::names::tables_kn_documents::PIHDR::field::PIDATE()));
                        w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                                (*h)->get(::names::tables_kn_documents::PIHDR::field::PISPCD()));
                    }
                    break;
                }
                case Rule::party_slip:
                case Rule::party_challan: {
                    Header* h = headers.get(k.table, k.order);
                    if (h && h->seek(series + no))
                        w.value(
                            ::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                            (*h)->get(k.rule == Rule::party_slip ? ::names::tables_kn_stock::PKHDR::field::PHSTOCKIST()
                                                              : ::names::tables_kn_stock::CHLNHDR::field::LHSPCD()));
                    break;
                }
                case Rule::adjustment: {
                    Header* h = headers.get(k.table, k.order);
                    if (!h || !h->seek(sr + series + no)) {
                        missing.add(listed() + " Not Found in Header Table");
                        continue;
                    }
                    w.value(::names::tables_exchange::EXSTOCK::field::STDATE(),
                            (*h)->get(::names::tables_kn_documents::ADJHDR::field::ADDATE()));
                    w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(),
                            (*h)->get(::names::tables_kn_documents::ADJHDR::field::ADACCD()));
                    break;
                }
                case Rule::replacement: {
                    const std::string letter = sr == "r" ? "o" : "m";
                    Header* note_header = headers.get("CRDRHDR", "CH_NO");
                    if (!note_header || !note_header->seek(letter + series + no)) {
                        missing.add(listed() +
                                          (sr == "r" ? " Not Found in Credit Note" : " Not Found in Replacement Note"));
                        continue;
                    }
                    DBFSERVER* notes = note_header->t.get();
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
                    Header* note_lines = headers.get("CRDRDTL", "CD_NO");
                    if (!note_lines ||
                        !note_lines->seek(
                            letter + text(*notes, ::names::tables_kn_stock::CR2HDR::field::CHSSR()) +
                            tables::six_digits(notes->get(::names::tables_kn_stock::CR2HDR::field::CHSEQNO()))))
                        continue;
                    DBFSERVER* lines = note_lines->t.get();
                    const Kind inv = invoice_of(text(*lines, ::names::tables_kn_stock::CR2DTL::field::CDSICMSR()));
                    if (inv.rule == Rule::none) continue;
                    Header* h = headers.get(inv.table, inv.order);
                    if (!h || !h->seek(text(*lines, ::names::tables_kn_stock::CR2DTL::field::CDSICMSERI()) +
                                       tables::six_digits(
                                           lines->get(::names::tables_kn_stock::CR2DTL::field::CDSICMNO()))))
                        continue;
                    const Value day = (*h)->get(h->date);
                    RecordWrite note(log, *notes);
                    note.value(::names::tables_kn_stock::CR2HDR::field::CHREPLDATE(), day);
                    note.write();
                    w.value(::names::tables_exchange::EXSTOCK::field::STDATE(), day);
                    w.value(::names::tables_exchange::EXSTOCK::field::STSTOCKIST(), (*h)->get(h->stockist));
                    w.value(::names::tables_exchange::EXSTOCK::field::STLOCCODE(), (*h)->get(h->loc));
                    break;
                }
            }
            // Written with the other lines' changes after one flush of the
            // log for them all; no line is read again in this walk.
            w.stage();
        }
        log.write_staged();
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
    result.missing = missing.count();
    if (missing.count()) {
        const std::string path = DEFAULTDIR(Value("ChKInv.PRN"));
        const std::string linux_path = os::resolve(path);
        if (!missing.write(linux_path.empty() ? path : linux_path)) {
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
