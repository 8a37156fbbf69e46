// The second edition's closing: the documents still open at the closing
// date carried into the new year under their last year's series (the
// series code + 128 + the last digit of the closed year's first year), and
// the first edition's wholesale documents a second-edition company keeps
// beside its own carried by the first edition's rules. The old year is only
// read; the packing-slip lines carried are marked in it when the closing
// commits.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <unordered_map>

#include "admin/closing/qxclosing.h"
#include "admin/closing/rows.h"
#include "admin/closing/yearclosing.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

using closing::rows::open_new;
using closing::rows::Rows;
using closing::rows::table_in;
using rt::Value;

// The second edition's tables the closing carries, by their classes (their
// files are named after them).
namespace qx_stock = names::tables_second_edition_stock::cls;
namespace qx_sales = names::tables_second_edition_sales::cls;

namespace qxcarry_cpp {

std::string plain(const Value& v) { return rt::rtrim(rt::string_or_empty(v)); }
double figure(const Value& v) { return tables::num(v); }

// An entry number as the six digits of a document key.
std::string entry(const Value& v) {
    char b[32];
    std::snprintf(b, sizeof b, "%06lld", static_cast<long long>(std::llround(figure(v))));
    return b;
}

// One character of a key: the field's first, or a blank.
std::string code(const Value& v) {
    const std::string s = rt::string_or_empty(v);
    return s.empty() ? std::string(" ") : s.substr(0, 1);
}

// A document's records of one table in the new year's layout, copied with
// the fields named changed.
struct Copier {
    Rows& from;
    Rows& to;
    long& count;
    void operator()(uint32_t recno, const std::function<void(std::string&)>& change) {
        const std::string old = from.record(recno);
        std::string rec = to.from(from, old.data());
        change(rec);
        to.append(rec);
        ++count;
    }
};

}  // namespace qxcarry_cpp

std::string CGETNEWSSR(const Value& series) {
    const std::string s = rt::string_or_empty(series);
    const unsigned char first = s.empty() ? ' ' : static_cast<unsigned char>(s[0]);
    if (first >= 128) return std::string(1, static_cast<char>(first));
    Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    if (!start.is_date() || start.date_value() == 0)
        start = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT());
    const int year = start.is_date() && start.date_value() ? rt::day_to_ymd(start.date_value()).year : 0;
    // A code that would pass 255 comes round into the carried codes again
    // (128 on): the translation stays one character and stays a carried one.
    const int translated = 128 + (first + ((year % 10) + 10) % 10) % 128;
    return std::string(1, static_cast<char>(translated));
}

namespace closing {

using namespace qxcarry_cpp;

// Purchase challans with a line not billed (no invoice reference) or billed
// in part (a pending quantity): the header, those lines and their stock
// entries, under the translated series; a line's first invoice reference
// takes the translated series too.
bool CCLOSEDATA::TRANSFERPENDINGPURCHASECHALLAN(const std::string& old_folder, const std::string& new_folder) {
    try {
        Rows oh, od, os_;
        if (!od.open(table_in(old_folder, qx_stock::C_PKDTL()))) return true;
        oh.open(table_in(old_folder, qx_stock::C_PKHDR()));
        os_.open(table_in(old_folder, qx_stock::C_STOCK()));
        tick(0, 0, "Updating Pending Purchase Challans...");
        // {series + entry + line number, record} of the pending lines.
        std::vector<std::pair<std::string, uint32_t>> lines;
        od.each([&](uint32_t r, const char* rec) {
            const bool pending = plain(od.get(rec, names::C_PKDTL::Fld::PHSEQNO())).empty() ||
                                 figure(od.get(rec, names::C_PKDTL::Fld::PENDQTY1())) > 0 ||
                                 figure(od.get(rec, names::C_PKDTL::Fld::PENDQTY2())) > 0;
            if (pending)
                lines.emplace_back(code(od.get(rec, names::C_PKDTL::Fld::LDSSR())) +
                                       entry(od.get(rec, names::C_PKDTL::Fld::LDSEQNO())) +
                                       rt::padr(rt::string_or_empty(od.get(rec, names::C_PKDTL::Fld::LDISEQNO())), 2),
                                   r);
        });
        if (lines.empty()) return true;
        std::stable_sort(lines.begin(), lines.end());
        std::unordered_map<std::string, uint32_t> headers, stock;
        oh.each([&](uint32_t r, const char* rec) {
            headers.emplace(
                code(oh.get(rec, names::C_PKHDR::Fld::LHSSR())) + entry(oh.get(rec, names::C_PKHDR::Fld::LHSEQNO())),
                r);
        });
        os_.each([&](uint32_t r, const char* rec) {
            if (plain(os_.get(rec, names::C_STOCK::Fld::STSR())) != "K") return;
            stock.emplace(code(os_.get(rec, names::C_STOCK::Fld::STSEQSR())) +
                              entry(os_.get(rec, names::C_STOCK::Fld::STSEQNO())) +
                              rt::padr(rt::string_or_empty(os_.get(rec, names::C_STOCK::Fld::STISEQNO())), 2),
                          r);
        });
        Rows nh, nd, ns;
        if ((oh.used() && !open_new(nh, table_in(new_folder, qx_stock::C_PKHDR()), oh)) ||
            !open_new(nd, table_in(new_folder, qx_stock::C_PKDTL()), od) ||
            (os_.used() && !open_new(ns, table_in(new_folder, qx_stock::C_STOCK()), os_))) {
            error_ = "The new year's purchase challans could not be opened";
            return false;
        }
        Copier header{oh, nh, carried}, line{od, nd, carried}, entry_line{os_, ns, carried};
        std::string last;
        long done = 0;
        for (const auto& [key, r] : lines) {
            tick(++done, static_cast<long>(lines.size()), "Updating Pending Purchase Challans...");
            const std::string document = key.substr(0, 7);
            const std::string series = CGETNEWSSR(Value(document.substr(0, 1)));
            if (document != last) {
                last = document;
                auto h = headers.find(document);
                if (h != headers.end())
                    header(h->second,
                           [&](std::string& rec) { nh.put(rec, names::C_PKHDR::Fld::LHSSR(), Value(series)); });
            }
            line(r, [&](std::string& rec) {
                nd.put(rec, names::C_PKDTL::Fld::LDSSR(), Value(series));
                const std::string refs = rt::string_or_empty(nd.get(rec.data(), names::C_PKDTL::Fld::PHSEQNO()));
                if (!plain(Value(refs)).empty())
                    nd.put(rec, names::C_PKDTL::Fld::PHSEQNO(),
                           Value(CGETNEWSSR(Value(refs.substr(0, 1))) + refs.substr(1)));
            });
            auto s = stock.find(key);
            if (s != stock.end())
                entry_line(s->second,
                           [&](std::string& rec) { ns.put(rec, names::C_STOCK::Fld::STSEQSR(), Value(series)); });
        }
    } catch (const rt::Error& e) {
        error_ = "The pending purchase challans could not be carried into the new year: " + e.text();
        return false;
    }
    return true;
}

// Purchase returns to be settled by a replacement (adjusted, not posted,
// not replaced yet): the header, its lines not adjusted against an invoice
// and their stock entries, under the translated series.
bool CCLOSEDATA::TRANSFERPENDINGPURCHASERETURN(const std::string& old_folder, const std::string& new_folder) {
    try {
        Rows oh, od, os_;
        if (!od.open(table_in(old_folder, qx_sales::C_CNDTL()))) return true;
        oh.open(table_in(old_folder, qx_sales::C_CNHDR()));
        os_.open(table_in(old_folder, qx_stock::C_STOCK()));
        tick(0, 0, "Updating Pending Purchase Returns...");
        std::vector<std::pair<std::string, uint32_t>> lines;
        od.each([&](uint32_t r, const char* rec) {
            if (!plain(od.get(rec, names::C_CNDTL::Fld::CDINVSSR())).empty() ||
                figure(od.get(rec, names::C_CNDTL::Fld::CDINVNO())) != 0)
                return;
            lines.emplace_back(code(od.get(rec, names::C_CNDTL::Fld::CNSERIES())) +
                                   code(od.get(rec, names::C_CNDTL::Fld::CDSSR())) +
                                   entry(od.get(rec, names::C_CNDTL::Fld::CDSEQNO())) +
                                   rt::padr(rt::string_or_empty(od.get(rec, names::C_CNDTL::Fld::CDISEQNO())), 2),
                               r);
        });
        if (lines.empty()) return true;
        std::stable_sort(lines.begin(), lines.end());
        // The returns that qualify, by kind + series + entry.
        std::unordered_map<std::string, uint32_t> qualifying, stock;
        oh.each([&](uint32_t r, const char* rec) {
            if (!rt::is_true(oh.get(rec, names::C_CNHDR::Fld::ADJ())) ||
                rt::is_true(oh.get(rec, names::C_CNHDR::Fld::POSTAC())))
                return;
            const Value replaced = oh.get(rec, names::C_CNHDR::Fld::REPLDATE());
            if (replaced.is_date() && replaced.date_value() != 0) return;
            qualifying.emplace(code(oh.get(rec, names::C_CNHDR::Fld::CNSERIES())) +
                                   code(oh.get(rec, names::C_CNHDR::Fld::CNSSR())) +
                                   entry(oh.get(rec, names::C_CNHDR::Fld::CNSEQNO())),
                               r);
        });
        os_.each([&](uint32_t r, const char* rec) {
            stock.emplace(code(os_.get(rec, names::C_STOCK::Fld::STSR())) +
                              code(os_.get(rec, names::C_STOCK::Fld::STSEQSR())) +
                              entry(os_.get(rec, names::C_STOCK::Fld::STSEQNO())) +
                              rt::padr(rt::string_or_empty(os_.get(rec, names::C_STOCK::Fld::STISEQNO())), 2),
                          r);
        });
        Rows nh, nd, ns;
        if ((oh.used() && !open_new(nh, table_in(new_folder, qx_sales::C_CNHDR()), oh)) ||
            !open_new(nd, table_in(new_folder, qx_sales::C_CNDTL()), od) ||
            (os_.used() && !open_new(ns, table_in(new_folder, qx_stock::C_STOCK()), os_))) {
            error_ = "The new year's purchase returns could not be opened";
            return false;
        }
        Copier header{oh, nh, carried}, line{od, nd, carried}, entry_line{os_, ns, carried};
        std::string last;
        for (const auto& [key, r] : lines) {
            const std::string document = key.substr(0, 8);
            auto h = qualifying.find(document);
            if (h == qualifying.end()) continue;
            const std::string series = CGETNEWSSR(Value(document.substr(1, 1)));
            if (document != last) {
                last = document;
                header(h->second, [&](std::string& rec) { nh.put(rec, names::C_CNHDR::Fld::CNSSR(), Value(series)); });
            }
            line(r, [&](std::string& rec) { nd.put(rec, names::C_CNDTL::Fld::CDSSR(), Value(series)); });
            auto s = stock.find(key);
            if (s != stock.end())
                entry_line(s->second,
                           [&](std::string& rec) { ns.put(rec, names::C_STOCK::Fld::STSEQSR(), Value(series)); });
        }
    } catch (const rt::Error& e) {
        error_ = "The pending purchase returns could not be carried into the new year: " + e.text();
        return false;
    }
    return true;
}

// Sale returns of the series "R" still pending (not cancelled, posted "I",
// settled neither by a receipt nor against an invoice), with their stock
// entries, under the translated series.
bool CCLOSEDATA::TRANSFERPENDINGSALESRETURN(const std::string& old_folder, const std::string& new_folder) {
    try {
        Rows oh, os_;
        if (!oh.open(table_in(old_folder, qx_sales::C_SRHDR()))) return true;
        os_.open(table_in(old_folder, qx_stock::C_STOCK()));
        tick(0, 0, "Updating Pending Sales Returns...");
        std::vector<std::pair<std::string, uint32_t>> returns;
        oh.each([&](uint32_t r, const char* rec) {
            if (plain(oh.get(rec, names::C_SRHDR::Fld::SRSERIES())) != "R" ||
                rt::alltrim(rt::string_or_empty(oh.get(rec, names::C_SRHDR::Fld::PATIENT()))) == "CANCL")
                return;
            if (plain(oh.get(rec, names::C_SRHDR::Fld::POSTFLAG())) != "I" ||
                figure(oh.get(rec, names::C_SRHDR::Fld::RCNO())) != 0 ||
                figure(oh.get(rec, names::C_SRHDR::Fld::SHINVNO())) != 0)
                return;
            returns.emplace_back(
                code(oh.get(rec, names::C_SRHDR::Fld::SRSSR())) + entry(oh.get(rec, names::C_SRHDR::Fld::SRNO())), r);
        });
        if (returns.empty()) return true;
        std::stable_sort(returns.begin(), returns.end());
        std::unordered_map<std::string, std::vector<uint32_t>> stock;
        os_.each([&](uint32_t r, const char* rec) {
            if (plain(os_.get(rec, names::C_STOCK::Fld::STSR())) == "R")
                stock[code(os_.get(rec, names::C_STOCK::Fld::STSEQSR())) +
                      entry(os_.get(rec, names::C_STOCK::Fld::STSEQNO()))]
                    .push_back(r);
        });
        Rows nh, ns;
        if (!open_new(nh, table_in(new_folder, qx_sales::C_SRHDR()), oh) ||
            (os_.used() && !open_new(ns, table_in(new_folder, qx_stock::C_STOCK()), os_))) {
            error_ = "The new year's sale returns could not be opened";
            return false;
        }
        Copier header{oh, nh, carried}, entry_line{os_, ns, carried};
        for (const auto& [key, r] : returns) {
            const std::string series = CGETNEWSSR(Value(key.substr(0, 1)));
            header(r, [&](std::string& rec) { nh.put(rec, names::C_SRHDR::Fld::SRSSR(), Value(series)); });
            for (uint32_t s : stock[key])
                entry_line(s, [&](std::string& rec) { ns.put(rec, names::C_STOCK::Fld::STSEQSR(), Value(series)); });
        }
    } catch (const rt::Error& e) {
        error_ = "The pending sale returns could not be carried into the new year: " + e.text();
        return false;
    }
    return true;
}

// The first edition's packing slips and credit/debit notes of a company
// that keeps them, carried by the first edition's steps between the two
// folders; the slips' lines carried are marked in the old year at the
// commit.
bool CCLOSEDATA::TRANSFERPENDINGWHOLESALECHALLAN(const std::string& old_folder, const std::string& new_folder) {
    WholesaleCarry w = carry_wholesale(MDATE, old_folder, new_folder, true, false, TRANSFERWHRTN);
    carried += w.carried;
    for (const std::string& n : w.notices) notices.push_back(n);
    for (uint32_t r : w.marked) marked.push_back(r);
    if (!w.error.empty()) error_ = w.error;
    return w.error.empty() && !w.refused;
}

bool CCLOSEDATA::TRANSFERPENDINGWHOLESALERETURN(const std::string& old_folder, const std::string& new_folder) {
    WholesaleCarry w = carry_wholesale(MDATE, old_folder, new_folder, false, true, TRANSFERWHRTN);
    carried += w.carried;
    for (const std::string& n : w.notices) notices.push_back(n);
    if (!w.error.empty()) error_ = w.error;
    return w.error.empty();
}

}  // namespace closing
