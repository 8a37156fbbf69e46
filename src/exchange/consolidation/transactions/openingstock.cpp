#include "exchange/consolidation/transactions/openingstock.h"

#include <algorithm>

#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "names/admin/field.h"
#include "names/exchange_consolidation/field.h"
#include "names/tables_common/BATCH.h"
#include "names/tables_common/GROUP.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/cls.h"
#include "names/tables_exchange/T1.h"
#include "names/tables_exchange/cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kit/closedatend.h"

namespace consolidation {

using rt::Value;

namespace {

double number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

}  // namespace

std::string CALCOPBAL(DBFSERVER& categories, DBFSERVER& groups, DBFSERVER& products, DBFSERVER& t1,
                      DBFSERVER& batches, const std::string& branch) {
    const std::string code = rt::string_or_text(products.get(::names::exchange_consolidation::field::PDCODE()));
    const double strip = number(products.get(::names::tables_common::PRODUCT::field::PDLOWUNIT()));
    const Value opening = opening_date();
    const std::string product_name = name_with_packing(products);  // cut to 50
    std::string problem;
    batches.seek(Value(code), true);
    for (; !batches.eof(); batches.skip(1)) {
        if (rt::string_or_text(batches.get(::names::tables_common::BATCH::field::BHPDCODE())) != code) break;
        const double q1 = number(batches.get(::names::tables_common::BATCH::field::BHOPQTY())), q2 = number(batches.get(::names::tables_common::BATCH::field::BHOPQTY2()));
        if (q1 + q2 == 0) continue;
        const double quantity = rt::round_half_away(q1 + (strip == 0 ? 0.0 : q2 / strip), 4);
        const double net = number(batches.get(::names::tables_common::BATCH::field::BHNPRICE()));
        if (!append_row(t1, rt::rtrim(code), problem)) return problem;
        t1.put(::names::tables_exchange::T1::field::Z(), Value(branch));
        t1.put(::names::tables_exchange::T1::field::C(), Value("Op00001"));
        t1.put(::names::tables_exchange::T1::field::D(), opening);
        t1.put(::names::tables_exchange::T1::field::P(), batches.get(::names::tables_common::BATCH::field::BHPDCODE()));
        t1.put(::names::tables_exchange::T1::field::B(), batches.get(::names::tables_common::BATCH::field::BHNO()));
        t1.put(::names::tables_exchange::T1::field::M(), batches.get(::names::tables_common::BATCH::field::BHMRP()));
        t1.put(::names::tables_exchange::T1::field::R(), Value(net));
        t1.put(::names::tables_exchange::T1::field::A(), Value(quantity * net));
        t1.put(::names::tables_exchange::T1::field::A2(), opening);
        t1.put(::names::tables_exchange::T1::field::A3(), Value(q1));
        t1.put(::names::tables_exchange::T1::field::A4(), Value(q2));
        t1.put(::names::tables_exchange::T1::field::A8(), Value(strip));
        t1.put(::names::tables_exchange::T1::field::A9(), Value(net));
        t1.put(::names::tables_exchange::T1::field::B1(), batches.get(::names::tables_common::BATCH::field::BHTPR()));
        t1.put(::names::tables_exchange::T1::field::B2(),
               flag(batches.get(::names::tables_common::BATCH::field::PURRTINCTX())));
        t1.put(::names::tables_exchange::T1::field::B3(), batches.get(::names::tables_common::BATCH::field::LT()));
        t1.put(::names::tables_exchange::T1::field::B4(), batches.get(::names::tables_common::BATCH::field::LTRT()));
        t1.put(::names::tables_exchange::T1::field::C4(), batches.get(::names::tables_common::BATCH::field::LOTNO()));
        t1.put(::names::tables_exchange::T1::field::C5(),
               Value(product_name.substr(0, std::min<size_t>(product_name.size(), 50))));
        t1.put(::names::tables_exchange::T1::field::C6(),
               products.get(::names::tables_common::PRODUCT::field::PDSTXSEQNO()));
        t1.put(::names::tables_exchange::T1::field::C7(),
               products.get(::names::tables_common::PRODUCT::field::PDPTXSEQNO()));
        t1.put(::names::tables_exchange::T1::field::E8(), Value(strip));
        t1.put(::names::tables_exchange::T1::field::X(), batches.get(::names::tables_common::BATCH::field::BHEXPIRY()));
        // A product without its category or group row gets blank names.
        t1.put(::names::tables_exchange::T1::field::F1(), categories.eof() ? Value("") : categories.get(::names::admin::field::PDCATNAME()));
        t1.put(::names::tables_exchange::T1::field::F2(), groups.eof() ? Value("") : groups.get(::names::tables_common::GROUP::field::GPNAME()));
        t1.put(::names::tables_exchange::T1::field::F3(), batches.get(::names::tables_common::BATCH::field::BHPPRICE()));
        t1.put(::names::tables_exchange::T1::field::F4(), batches.get(::names::tables_common::BATCH::field::BHSPRICE()));
        t1.put(::names::tables_exchange::T1::field::F5(), batches.get(::names::tables_common::BATCH::field::LT()));
        t1.put(::names::tables_exchange::T1::field::F6(), batches.get(::names::tables_common::BATCH::field::LTRT()));
        t1.put(::names::tables_exchange::T1::field::F7(), flag(batches.get(::names::tables_common::BATCH::field::PURRTINCTX())));
        t1.put(::names::tables_exchange::T1::field::Q(), Value(quantity));
        commit_row(t1);
    }
    return {};
}

std::string EXPORT_PRODUCT() {
    namespace c = ::names::tables_common::cls;
    const std::string branch = branch_id();
    std::string problem;
    rt::Ref<DBFSERVER> t1 = emptied_work_table(::names::tables_exchange::cls::T1(), problem);
    if (!t1) return problem;
    rt::Ref<DBFSERVER> products = source_table(c::PRODUCT(), problem);
    rt::Ref<DBFSERVER> batches = products ? related_table(c::BATCH(), "BH_PB", problem) : nullptr;
    rt::Ref<DBFSERVER> groups = batches ? related_table(c::GROUP(), "GP_CD", problem) : nullptr;
    rt::Ref<DBFSERVER> categories = groups ? related_table(c::CATMST(), "CT_CD", problem) : nullptr;
    tables::ClosedAtEnd closed{&products, &batches, &groups, &categories, &t1};
    if (!categories) return problem;
    for (products->go_top(); !products->eof(); products->skip(1)) {
        show_status("Generating Product " +
                    rt::string_or_text(products->get(::names::tables_common::PRODUCT::field::PDCODE())));
        follow(*groups, products->get(::names::tables_common::PRODUCT::field::PDGPCODE()));
        follow(*categories, products->get(::names::tables_common::PRODUCT::field::PDCATCD()));
        if (std::string p = CALCOPBAL(*categories, *groups, *products, *t1, *batches, branch); !p.empty()) return p;
    }
    t1->commit();
    return {};
}

}  // namespace consolidation
