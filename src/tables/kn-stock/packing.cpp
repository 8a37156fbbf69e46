#include "tables/kn-stock/packing.h"

#include <algorithm>

#include "core/context.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kn-stock/stock.h"
#include "tables/upgradesteps.h"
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

namespace kn_packing {

double number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }
double box(const Value& v) { return std::max(number(v), 1.0); }

// A system setting as text, with the default when it is not set.
Value sys_text(rt::Symbol name, const char* dflt) {
    Value v = core::setting(GOSYSCONST, name);
    return v.is_string() ? v : Value(dflt);
}

}  // namespace kn_packing

Value PACKING::FIELDDESC() {
    rt::Array rows = core::build_fields(PACKING_decl::kFields);
    Value prompt = core::setting(GOSYSCONST, "INVREMPROMPT"_sym);
    rows.at(PACKING_decl::kPartRow).array_value().at(4) = Value(rt::string_or_empty(prompt));
    return Value(rows);
}

double PACKING::PKAMOUNT() {
    using namespace kn_packing;
    double charged = number(get("PKQTY"_sym)) - number(DECPART(get("PKFREEQTY"_sym)));
    return charged * number(get("PKRATE"_sym)) / box(get("PKBOXSIZE"_sym));
}

Value PACKING::PKCHARGEDQTY() {
    using namespace kn_packing;
    return Value::number(kn_stock::charged_qty(number(get("PKQTY"_sym)), number(get("PKFREEQTY"_sym))), 2);
}

rt::Array PACKING::PKRATEDETAIL() { return rt::Array{get("PKRATE"_sym), get("PKBOXSIZE"_sym)}; }

Value PACKING::POSTCHANGE(rt::Args a) {
    using namespace kn_packing;
    const Value& old = a[0];
    if (tables::open_self(*this, false)) {
        tables::fill_empty(*this, "PKSERIES"_sym, sys_text("DEFAULTSSR"_sym, "A"));
        tables::for_each_record(*this, [this] {
            Value sr = get("PKSTSR"_sym);
            if (get("PKSTSERIES"_sym).is_empty() && !sr.is_empty()) put("PKSTSERIES"_sym, sr);
        });
        tables::fill_empty(*this, "PKLOCCODE"_sym, sys_text("DEFLOCATION"_sym, "01"));
        CLOSE();
    }
    if (tables::is_new_field(old, "PKTOSALE")) rt::try_send(GOMAINWINDOW, "CONVERTPACKINGCRDREXIST"_sym);
    if (tables::is_new_field(old, "PKMRP")) {
        auto product = tables::table_by_name("PRODUCT"_sym);
        auto batch = tables::table_by_name("BATCH"_sym);
        if (product && batch && product->used() && batch->used() && tables::open_self(*this, false)) {
            product->SETORDER(Value("PD_CD"), Value());
            batch->SETORDER(Value("BH_PB"), Value());
            const int64_t width = core::setting(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10)).as_int();
            tables::for_each_record(*this, [&] {
                Value code = get("PKPDCODE"_sym);
                std::string bhno = rt::alltrim(rt::string_or_empty(get("PKBHNO"_sym)));
                if (!batch->seek(Value(rt::string_or_empty(code) + rt::padl(bhno, width)), false)) return;
                if (!product->seek(code, false)) return;
                tables::status_message("Updating Packing No. " + tables::six_digits(get("PKSEQNO"_sym)), 1);
                put("PKMRP"_sym, kn_stock::line_mrp(number(get("PKBOXSIZE"_sym)), number(batch->get("BHMRP"_sym)),
                                                    number(batch->get("BHBOXSIZE"_sym)),
                                                    number(product->get("PDBOXSIZE"_sym)), true));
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
