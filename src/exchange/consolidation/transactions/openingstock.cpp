/*
 * Fills the T1 work table with opening stock by walking the products and, for the product at hand,
 * its batches. EXPORT_PRODUCT opens the tables, places the group and category tables by the
 * product's codes and then calls CALCOPBAL, which reads the record each of them stands on, so the
 * placing has to come first. CALCOPBAL finds the batches by product code and turns a quantity held
 * in two units into one quantity and an amount. Both methods report a failure as text, and the
 * first such text ends the export.
 */
#include "exchange/consolidation/transactions/openingstock.h"

#include <algorithm>

#include "core/tabletools.h"
#include "core/walk.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/closedatend.h"

namespace consolidation {

using rt::Value;

namespace {

// Anything that is not a number counts as 0, so an empty quantity, price or strip size still gives
// a line its figures.
double number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

}  // namespace

// Of the source tables only batches is moved here; products, categories and groups are read where
// the caller left them. The branch is passed in so that it is looked up once for the whole export.
std::string CALCOPBAL(DBFSERVER& categories, DBFSERVER& groups, DBFSERVER& products, DBFSERVER& t1,
                      DBFSERVER& batches, const std::string& branch) {
    const std::string code = rt::string_or_text(products.get(names::PRODUCT::Fld::PDCODE()));
    const double strip = number(products.get(names::PRODUCT::Fld::PDLOWUNIT()));
    const Value opening = opening_date();
    const std::string product_name = name_with_packing(products);  // cut to 50
    std::string problem;
    // The seek may stop on another product's batch when this code has none. The comparison inside
    // the loop therefore decides both whether the first record belongs and where the product's
    // batches end.
    batches.seek(Value(code), true);
    core::Walk w(batches, false);
    for (; w.on(); w.next()) {
        if (rt::string_or_text(batches.get(names::BATCH::Fld::BHPDCODE())) != code) break;
        const double q1 = number(batches.get(names::BATCH::Fld::BHOPQTY())),
                     q2 = number(batches.get(names::BATCH::Fld::BHOPQTY2()));
        if (q1 + q2 == 0) continue;
        // The strip size turns the second unit into a fraction of the first: 5 and 5 with a strip
        // of 10 give 5 + 0.5 = 5.5. With a strip of 0 the division is left out and the second unit
        // adds nothing, so 0 and 4 give quantity 0 and the row is still written.
        const double quantity = rt::round_half_away(q1 + (strip == 0 ? 0.0 : q2 / strip), 4);
        const double net = number(batches.get(names::BATCH::Fld::BHNPRICE()));
        if (!append_row(t1, rt::rtrim(code), problem)) return problem;
        t1.put(names::T1::Fld::Z(), Value(branch));
        t1.put(names::T1::Fld::C(), Value("Op00001"));
        t1.put(names::T1::Fld::D(), opening);
        t1.put(names::T1::Fld::P(), batches.get(names::BATCH::Fld::BHPDCODE()));
        t1.put(names::T1::Fld::B(), batches.get(names::BATCH::Fld::BHNO()));
        t1.put(names::T1::Fld::M(), batches.get(names::BATCH::Fld::BHMRP()));
        t1.put(names::T1::Fld::R(), Value(net));
        // The amount is built on the quantity already rounded to 4 places: 1 of a strip of 3 is
        // 0.3333, and at a price of 10 the amount is 3.333.
        t1.put(names::T1::Fld::A(), Value(quantity * net));
        t1.put(names::T1::Fld::A2(), opening);
        t1.put(names::T1::Fld::A3(), Value(q1));
        t1.put(names::T1::Fld::A4(), Value(q2));
        t1.put(names::T1::Fld::A8(), Value(strip));
        t1.put(names::T1::Fld::A9(), Value(net));
        t1.put(names::T1::Fld::B1(), batches.get(names::BATCH::Fld::BHTPR()));
        t1.put(names::T1::Fld::B2(), flag(batches.get(names::BATCH::Fld::PURRTINCTX())));
        t1.put(names::T1::Fld::B3(), batches.get(names::BATCH::Fld::LT()));
        t1.put(names::T1::Fld::B4(), batches.get(names::BATCH::Fld::LTRT()));
        t1.put(names::T1::Fld::C4(), batches.get(names::BATCH::Fld::LOTNO()));
        t1.put(names::T1::Fld::C5(), Value(product_name.substr(0, std::min<size_t>(product_name.size(), 50))));
        t1.put(names::T1::Fld::C6(), products.get(names::PRODUCT::Fld::PDSTXSEQNO()));
        t1.put(names::T1::Fld::C7(), products.get(names::PRODUCT::Fld::PDPTXSEQNO()));
        t1.put(names::T1::Fld::E8(), Value(strip));
        t1.put(names::T1::Fld::X(), batches.get(names::BATCH::Fld::BHEXPIRY()));
        // A product without its category or group row gets blank names.
        t1.put(names::T1::Fld::F1(), categories.eof() ? Value("") : categories.get(names::CATMST::Fld::PDCATNAME()));
        t1.put(names::T1::Fld::F2(), groups.eof() ? Value("") : groups.get(names::GROUP::Fld::GPNAME()));
        t1.put(names::T1::Fld::F3(), batches.get(names::BATCH::Fld::BHPPRICE()));
        t1.put(names::T1::Fld::F4(), batches.get(names::BATCH::Fld::BHSPRICE()));
        t1.put(names::T1::Fld::F5(), batches.get(names::BATCH::Fld::LT()));
        t1.put(names::T1::Fld::F6(), batches.get(names::BATCH::Fld::LTRT()));
        t1.put(names::T1::Fld::F7(), flag(batches.get(names::BATCH::Fld::PURRTINCTX())));
        t1.put(names::T1::Fld::Q(), Value(quantity));
        commit_row(t1);
    }
    // A failed walk also ends the loop, so it has to be asked for here. Otherwise a product whose
    // batches were only partly read would pass as finished.
    if (w.failed()) return core::unfit_index_text(batches);
    return {};
}

std::string EXPORT_PRODUCT() {
    namespace c = ::names::tables_common::cls;
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> t1 = emptied_work_table(::names::tables_exchange::cls::T1(), problem);
    if (!t1) return problem;
    rt::Ref<DBFSERVER> products = source_table(c::PRODUCT(), problem);
    // Each table is opened only when the one before it was, so problem keeps the text of the first
    // failure and testing the last reference, categories, is enough for the whole chain.
    rt::Ref<DBFSERVER> batches = products ? related_table(c::BATCH(), names::BATCH::Tag::BH_PB(), problem) : nullptr;
    rt::Ref<DBFSERVER> groups = batches ? related_table(c::GROUP(), names::GROUP::Tag::GP_CD(), problem) : nullptr;
    rt::Ref<DBFSERVER> categories = groups ? related_table(c::CATMST(), names::CATMST::Tag::CT_CD(), problem) : nullptr;
    // Set up before the test below, so the early return for a table that did not open passes
    // through it too, with some of the references still null.
    tables::ClosedAtEnd closed{&products, &batches, &groups, &categories, &t1};
    if (!categories) return problem;
    core::Walk w(*products);
    for (; w.on(); w.next()) {
        show_status("Generating Product " + rt::string_or_text(products->get(names::PRODUCT::Fld::PDCODE())));
        // CALCOPBAL tells a missing group or category by eof, so both tables must be placed anew
        // for each product. Left alone, they would lend it the names of the product before.
        follow(*groups, products->get(names::PRODUCT::Fld::PDGPCODE()));
        follow(*categories, products->get(names::PRODUCT::Fld::PDCATCD()));
        if (std::string p = CALCOPBAL(*categories, *groups, *products, *t1, *batches, branch); !p.empty()) return p;
    }
    if (w.failed()) return core::unfit_index_text(*products);
    t1->commit();
    return {};
}

}  // namespace consolidation
