#include "tables/kn-stock/packing.h"

#include <algorithm>

#include "core/context.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kn-stock/stock.h"
#include "tables/tablekit.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

namespace PACKING_decl {

constexpr core::FieldDecl kFields[] = {
    {"PKSERIES", "PKSERIES", "CHARACTER1", "Series"},
    {"PKSEQNO", "PKSEQNO", "NUMERIC6", "Entry No."},
    {"PKLOCCODE", "PKLOCCODE", "CHARACTER2", "Location"},
    {"PKISEQNO", "PKISEQNO", "NUMERIC6", "Detail No."},
    {"PKDATE", "PKDATE", "DATEFS", "Date"},
    {"PKSTOCKIST", "PKSTOCKIST", "CHARACTER7", "Stockist Code"},
    {"PKPDCODE", "PKPDCODE", "CHARACTER12", "Product Code"},
    {"PKBHNO", "PKBHNO", "BNOWIDTHFS", "Batch No."},
    {"PKRATE", "PKRATE", "RATEFS", "Rate"},
    {"PKDISCOUNT", "PKDISCOUNT", "STDISCOUNTFS", "Discount"},
    {"PKDISCTPR", "PKDISCTPR", "STDISCTPRFS", "Net Discount"},
    {"PKDISCTYPE", "PKDISCTYPE", "CHARACTER1", "Discount Type"},
    {"PKSDISCTYP", "PKSDISCTYP", "CHARACTER1", "Scheme Disc Type"},
    {"PKSDISCOUN", "PKSDISCOUN", "NUMERIC7_2", "Scheme Discount"},
    {"PKLOTDISC", "PKLOTDISC", "NUMERIC8_2", "Lot Discount"},
    {"PKQTY", "PKQTY", "QTYWIDTHFS", "Quantity"},
    {"PKFREEQTY", "PKFREEQTY", "NUMERIC8_2", "Free Qty."},
    {"PKSCHBASE", "PKSCHBASE", "NUMERIC4", "Scheme Base Qty"},
    {"PKSCHFREE", "PKSCHFREE", "NUMERIC3", "Scheme Free Qty"},
    {"PKBOXSIZE", "PKBOXSIZE", "BOXSIZEFS", "Box Size"},
    {"PKREPLQTY", "PKREPLQTY", "NUMERIC5", "Replacement Qty."},
    {"PKTXSEQNO", "PKTXSEQNO", "CHARACTER7", "Tax Type"},
    {"PKSTSR", "PKSTSR", "CHARACTER1", "Converted Series"},
    {"PKSTSERIES", "PKSTSERIES", "CHARACTER1", "Converted SSeries"},
    {"PKSTSEQNO", "PKSTSEQNO", "NUMERIC6", "Converted Entry No."},
    {"PKPART", "PKPART", "STPARTFS", ""},  // captioned by the remark prompt of the settings
    {"PKCARGO", "PKCARGO", "STCARGOFS", "Cargo"},
    {"PKTOSALE", "PKTOSALE", "LOGICALFS", "Subject To Sales"},
    {"PKMRP", "PKMRP", "RATEFS", "M.R.P."},
};
constexpr size_t kPartRow = 26;
constexpr core::TagDecl kTags[] = {
    {"PK_NO", "PKSERIES+padl(PKSEQNO,6,\"0\")+padl(PKISEQNO,6,\"0\")", "", core::kKeyBlock},
    {"PK_ST", "PKSTOCKIST+DTOS(PKDATE)", "", core::kKeyBlock},
    {"PK_DT", "DTOS(PKDATE)+PKSERIES+STR(PKSEQNO,6)", "", core::kKeyBlock},
    {"PK_PD", "PKPDCODE+DTOS(PKDATE)"},
};
constexpr core::IndexDecl kIndexes[] = {{"PACKING.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // FIELDDESC is the class's own

}  // namespace PACKING_decl

Value PACKING::FIELDDESC() {
    rt::Array rows = core::build_fields(PACKING_decl::kFields);
    Value prompt = core::setting(GOSYSCONST, "INVREMPROMPT"_sym);
    rows.at(PACKING_decl::kPartRow).array_value().at(4) = Value(rt::string_or_empty(prompt));
    return Value(rows);
}

double PACKING::PKAMOUNT() {
    double charged = tables::num(get("PKQTY"_sym)) - tables::num(DECPART(get("PKFREEQTY"_sym)));
    return charged * tables::num(get("PKRATE"_sym)) / tables::at_least_one(get("PKBOXSIZE"_sym));
}

Value PACKING::PKCHARGEDQTY() {
    return Value::number(kn_stock::charged_qty(tables::num(get("PKQTY"_sym)), tables::num(get("PKFREEQTY"_sym))), 2);
}

rt::Array PACKING::PKRATEDETAIL() { return rt::Array{get("PKRATE"_sym), get("PKBOXSIZE"_sym)}; }

Value PACKING::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, "PKSERIES"_sym, tables::sys_text("DEFAULTSSR"_sym, "A"));
        tables::each_record_natural(*this, [this] {
            Value sr = get("PKSTSR"_sym);
            if (get("PKSTSERIES"_sym).is_empty() && !sr.is_empty()) put("PKSTSERIES"_sym, sr);
        });
        tables::fill_empty(*this, "PKLOCCODE"_sym, tables::sys_text("DEFLOCATION"_sym, "01"));
        CLOSE();
    }
    if (!tables::had_field(old, "PKTOSALE")) rt::try_send(GOMAINWINDOW, "CONVERTPACKINGCRDREXIST"_sym);
    if (!tables::had_field(old, "PKMRP")) {
        auto product = tables::table_by_name("PRODUCT"_sym);
        auto batch = tables::table_by_name("BATCH"_sym);
        if (product && batch && product->used() && batch->used() && tables::open_self_ordered(*this, false)) {
            product->SETORDER(Value("PD_CD"), Value());
            batch->SETORDER(Value("BH_PB"), Value());
            tables::each_record_natural(*this, [&] {
                Value code = get("PKPDCODE"_sym);
                std::string bhno = rt::alltrim(rt::string_or_empty(get("PKBHNO"_sym)));
                if (!batch->seek(Value(tables::batch_key(rt::string_or_empty(code), Value(bhno))), false)) return;
                if (!product->seek(code, false)) return;
                tables::status_message("Updating Packing No. " + tables::six_digits(get("PKSEQNO"_sym)), 1);
                put("PKMRP"_sym,
                    kn_stock::line_mrp(tables::num(get("PKBOXSIZE"_sym)), tables::num(batch->get("BHMRP"_sym)),
                                       tables::num(batch->get("BHBOXSIZE"_sym)),
                                       tables::num(product->get("PDBOXSIZE"_sym)), true));
            });
            CLOSE();
        }
        tables::close_table(product);
        tables::close_table(batch);
    }
    tables::status_message("", 4);
    return Value(true);
}

Value PKHDRDETAIL_PACKING::PREINIT(rt::Args a) {
    CNAME = Value("PACKING.DBF");
    return PACKING::PREINIT(a);
}

const rt::Class& PACKING::static_class() {
    using T = PACKING;
    static const rt::Class& c = core::table_class<T>("PACKING", PDBFSERVER::static_class(), PACKING_decl::kTable)
                                    .access("FIELDDESC", &T::FIELDDESC)
                                    .access("PKAMOUNT", &T::PKAMOUNT)
                                    .access("PKCHARGEDQTY", &T::PKCHARGEDQTY)
                                    .access("PKRATEDETAIL", &T::PKRATEDETAIL)
                                    .method("CALCITVALUE", &T::CALCITVALUE)
                                    .method("PKCALCARRAY", &T::PKCALCARRAY)
                                    .method("POSTCHANGE", &T::POSTCHANGE)
                                    .build();
    return c;
}

const rt::Class& PKHDRDETAIL_PACKING::static_class() {
    using T = PKHDRDETAIL_PACKING;
    static const rt::Class& c = rt::ClassDef<T>("PKHDRDETAIL_PACKING", PACKING::static_class())
                                    .creatable()
                                    .ivar("BATCHTBL", &T::BATCHTBL)
                                    .ivar("PRODTBL", &T::PRODTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}
