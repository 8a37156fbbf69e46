#include "exchange/purchimport/productcode.h"

#include <memory>

#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/turn.h"
#include "core/undolog.h"
#include "exchange/purchimport/stocklines.h"
#include "platform/os/files.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "util/ui.h"

namespace purchimport {

namespace productcode_cpp {

using rt::Value;

constexpr size_t kCodeWidth = 12;
constexpr int kLinkSupplierField = 10;
// The tool's name in the maintenance lock's refusals.
constexpr const char* kCodeChangeTask = "Product Code Change";

// The company's table of a class, opened shared in natural order; null
// when the company has no such file (it is not made here).
rt::Ref<DBFSERVER> company_table(const rt::Symbol& cls) {
    if (!rt::is_class(cls)) return {};
    // Made closed and opened only when its file is there: opening a missing
    // file is an error, not an empty table.
    rt::Ref<DBFSERVER> t = core::make_table(cls, {.shared = true, .open = core::Opening::Closed});
    if (!t) return {};
    std::string folder = t->DBFPATH();
    if (folder.empty()) folder = rt::settings().default_dir;
    if (!os::is_file(t->pcomp_file(folder + rt::string_or_name(t->CNAME)))) return {};
    t->DBFSERVER::OPEN({Value(), Value(true), Value(false)});
    if (!t->used()) return {};
    return t;
}

bool is_product(DBFSERVER& products, const std::string& code) {
    products.SETORDER(names::PRODUCT::Tag::PD_CD(), Value());
    return products.seek(Value(code), false) &&
           rt::rtrim(rt::string_or_text(products.get(names::PRODUCT::Fld::PDCODE()))) == code;
}

}  // namespace productcode_cpp

using namespace productcode_cpp;

const std::vector<std::pair<const char*, const char*>>& product_code_columns() {
    static const std::vector<std::pair<const char*, const char*>> columns = {
        {"PRODUCT", "PDCODE"}, {"BATCH", "BHPDCODE"}, {"C_STOCK", "PDCD"},  {"PERDTL", "PDCD"},
        {"C_CNDTL", "PDCD"},   {"C_NCDTL", "PDCD"},   {"C_PKDTL", "PDCD"},  {"C_SPKDTL", "PDCD"},
        {"C_ORDDTL", "PDCD"},  {"C_FDDTL", "PDCD"},   {"C_SRTSTK", "PDCD"}, {"C_STOCK1", "PDCD"},
        {"C_OPSTK", "PDCD"},   {"C_SVDTL1", "PDCD"},  {"C_SVDTL2", "PDCD"}, {"PDLINK", "PDLMPDCODE"},
        {"PRODREL", "BRPDCD"},
    };
    return columns;
}

std::string product_code_refusal(const std::string& old_code, const std::string& new_code) {
    const std::string from = rt::alltrim(old_code), to = rt::alltrim(new_code);
    if (from.empty()) return "No product code to change";
    if (to.empty()) return "The new product code is empty";
    if (to == from) return "The new product code is the product's code already";
    if (to.size() > kCodeWidth)
        return "The new product code " + to + " is longer than a product code (" + std::to_string(kCodeWidth) +
               " characters)";
    rt::Ref<DBFSERVER> products = company_table(names::tables_common::cls::PRODUCT());
    if (!products) return "The product table could not be opened";
    std::string refusal;
    if (!is_product(*products, from))
        refusal = "There is no product " + from;
    else if (is_product(*products, to))
        refusal = "The product code " + to + " is in use by another product";
    products->CLOSE();
    return refusal;
}

bool change_product_code(const std::string& old_code, const std::string& new_code, util::Progress* progress,
                         std::string& problem) {
    // From the check of the new code to the last row written no other
    // station changes a code (two checks finding one code free would give
    // it to two products) and no document is entered.
    const core::MaintenanceLock lock(kCodeChangeTask);
    if (!lock.held()) {
        problem = lock.refusal();
        return false;
    }
    // The rows that name the product read and rewritten with no writer of
    // stock half way at another station (core/turn.h): a purchase import's
    // line of the old code written after the walk would name a product that
    // is no more.
    const std::unique_ptr<core::StockTurn> turn = core::stock_recount_turn();
    if (!turn) {
        problem = core::stock_recount_refused(kCodeChangeTask);
        return false;
    }
    problem = product_code_refusal(old_code, new_code);
    if (!problem.empty()) return false;
    const std::string from = rt::alltrim(old_code), to = rt::alltrim(new_code);
    const auto& columns = product_code_columns();
    std::vector<rt::Ref<DBFSERVER>> open;
    auto close_all = [&] {
        for (auto& t : open) t->CLOSE();
        open.clear();
    };
    core::UndoLog log;
    if (!log.ok()) {
        problem = log.refused("the product code was not changed");
        return false;
    }
    long done = 0;
    const long total = static_cast<long>(columns.size());
    try {
        for (const auto& [cls, field] : columns) {
            ++done;
            rt::Ref<DBFSERVER> t = company_table(rt::Symbol(cls));
            if (!t) continue;
            open.push_back(t);
            if (progress) {
                if (!progress->ok()) {
                    problem = "Stopped: nothing was changed";
                    log.roll_back();
                    close_all();
                    return false;
                }
                progress->update(done, total, "Changing " + from + " in " + cls + " . . .", false);
            }
            const rt::Symbol f(field);
            if (!t->field_pos(Value(f))) continue;
            // Every row of the table, in natural order: the code's rows
            // staged, written with the others once every table is read.
            t->SETORDER(Value(0), Value());
            for (t->go_top(); !t->eof();) {
                if (rt::rtrim(rt::string_or_text(t->get(f))) == from) log.stage(*t, {{f, Value(to)}});
                const long at = t->recno();
                if (!step_on(*t))
                    throw rt::Error::file(0, cls, "The table could not be read past record " + std::to_string(at));
            }
        }
        if (log.write_staged() != 0) {
            problem = "A row of product " + from + " is in use on another station: nothing was changed";
            log.roll_back();
            close_all();
            return false;
        }
        log.commit();
    } catch (const rt::Error& e) {
        problem = e.text() + ": nothing was changed";
        log.roll_back();
        close_all();
        return false;
    }
    close_all();
    return true;
}

LinkChanges change_codes_by_link(const std::string& supplier, util::Progress* progress) {
    LinkChanges out;
    // One lock for the whole walk: each change below shares it.
    const core::MaintenanceLock lock(kCodeChangeTask);
    if (!lock.held()) {
        out.refused.push_back(lock.refusal());
        return out;
    }
    const std::string sup = rt::rtrim(supplier);
    rt::Ref<DBFSERVER> links = company_table(names::tables_common::cls::PDLINK());
    if (!links || sup.empty()) return out;
    using L = names::PDLINK::Fld;
    links->SETORDER(names::PDLINK::Tag::PDL_SP(), Value());
    // Gathered first: each change rewrites links of this table.
    std::vector<std::pair<std::string, std::string>> todo;
    for (links->seek(Value(rt::padr(sup, kLinkSupplierField)), true);
         !links->eof() && rt::rtrim(rt::string_or_text(links->get(L::PDLSUPCODE()))) == sup;) {
        ++out.links;
        todo.emplace_back(rt::string_or_text(links->get(L::PDLMPDCODE())),
                          rt::rtrim(rt::string_or_text(links->get(L::PDLSPDCODE()))));
        const long at = links->recno();
        if (!step_on(*links)) {
            out.refused.push_back("PDLINK could not be read past record " + std::to_string(at) +
                                  ": the links after it were not walked");
            break;
        }
    }
    links->CLOSE();
    long done = 0;
    for (const auto& [stored, to] : todo) {
        const std::string from = rt::rtrim(stored);
        if (progress) {
            if (!progress->ok()) {
                out.stopped = true;
                break;
            }
            progress->update(done, static_cast<long>(todo.size()),
                             "Changing " + rt::alltrim(stored.size() > 4 ? stored.substr(4) : std::string()) + " . . .",
                             false);
        }
        ++done;
        if (from.empty() || from == to) continue;
        std::string problem;
        if (change_product_code(from, to, progress, problem))
            out.changed.emplace_back(from, to);
        else
            out.refused.push_back(from + " into " + to + ": " + problem);
    }
    return out;
}

}  // namespace purchimport
