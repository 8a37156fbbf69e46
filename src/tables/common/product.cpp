#include "tables/common/product.h"

#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/tablekit.h"
#include "util/context.h"

using rt::Value;

namespace PRODUCT_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDCODE", "PDCODE", "CHARACTER12", "Code"},
    {"PDNAME", "PDNAME", "CHARACTER40", "Name"},
    {"PDPACKING", "PDPACKING", "CHARACTER10", "Packing"},
    {"PDCASELOT", "PDCASELOT", "NUMERIC6", "Cases"},
    {"PDOPQTY", "PDOPQTY", "QTYWIDTHFS(3,1)", "Opening Qty."},
    {"PDOPFRQTY", "PDOPFRQTY", "NUMERIC12_4", "Op. Free Qty."},
    {"PDTRANSFER", "PDTRANSFER", "QTYWIDTHFS(2,1)", "Transfer"},
    {"PDFRTRANS", "PDFRTRANS", "NUMERIC10_2", "Free Transfer"},
    {"PDCURQTY", "PDCURQTY", "QTYWIDTHFS(3,1)", "Current Qty."},
    {"PDCURFRQTY", "PDCURFRQTY", "NUMERIC12_4", "Cur. Free Qty."},
    {"PDGPCODE", "PDGPCODE", "CHARACTER7", "Group Code"},
    {"PDPRINTORD", "PDPRINTORD", "NUMERIC2", "Print Order"},
    {"PDMINSTOCK", "PDMINSTOCK", "QTYWIDTHFS(2,1)", "Minimum Stock"},
    {"PDMAXSTOCK", "PDMAXSTOCK", "QTYWIDTHFS(2,1)", "Maximum Stock"},
    {"PDDISDT", "PDDISDT", "DATEFS", "Discontinue Date"},
    {"PDWT", "PDWT", "NUMERIC8_3", "Weight"},
    {"PDOCTROI", "PDOCTROI", "LOGICALFS", "Octroi"},
    {"PDOCTROIRT", "PDOCTROIRT", "NUMERIC8_4", "Octroi Rate"},
    {"PDSTXSEQNO", "PDSTXSEQNO", "CHARACTER7", "Sales Tax Type"},
    {"PDPTXSEQNO", "PDPTXSEQNO", "CHARACTER7", "Purch. Tax Type"},
    {"PDKTSCODE", "PDKTSCODE", "CHARACTER12", "KTS Code"},
    {"PDKTSRATE", "PDKTSRATE", "RATEFS4DEC", "KTS Rate"},
    {"PDLOWUNIT", "PDLOWUNIT", "NUMERIC8_3", "Strip Size"},
    {"PDBOXSIZE", "PDBOXSIZE", "BOXSIZEFS", "Box size"},
    {"PDPDISC", "PDPDISC", "NUMERIC5_2", "Purch. Discount"},
    {"PDSHELFID", "PDSHELFID", "CHARACTER15", "Shelf Id"},
    {"PDGENCODE", "PDGENCODE", "CHARACTER5", "Generic Code"},
    {"PDLTI", "PDLTI", "LOGICALFS", "Local Tax"},
    {"PDOPQTY2", "PDOPQTY2", "QTYWIDTHFS(2,1)", "Opening Qty.2"},
    {"PDCURQTY2", "PDCURQTY2", "QTYWIDTHFS(2,1)", "Current Qty.2"},
    {"PDCATCD", "PDCATCD", "CHARACTER3", "Product Type"},
    {"UDF1", "UDF1", "CHARACTER20", "UDF1 Name"},
    {"UDF2", "UDF2", "CHARACTER20", "UDF2 Name"},
    {"LT", "LT", "CHARACTER1", "Local Tax"},
    {"ADJQTY1", "ADJQTY1", "NUMERIC15", "Adjustment Qty1"},
    {"ADJQTY2", "ADJQTY2", "NUMERIC15", "Adjustment Qty2"},
    {"UNITCD", "UNITCD", "CHARACTER5", "Unit Code"},
    {"UNITPUR", "UNITPUR", "LOGICALFS", "Unit Purchase"},
    {"SCHEDULE", "SCHEDULE", "LOGICALFS", "Scheduled Product"},
    {"LOTNO", "LOTNO", "NUMERIC15", "BarCode"},
    {"RECONDATE", "RECONDATE", "DATEFS", "Reconcile Date"},
    {"LTRT", "LTRT", "NUMERIC5_2", "Local Tax Rate"},
    {"UPC", "UPC", "CHARACTER20", "UPC"},
    {"UPCPDNAME", "UPCPDNAME", "CHARACTER50", "UPC Name"},
    {"PDDISCADJ", "PDDISCADJ", "NUMERIC6_2", "Prod. Adj"},
    {"PDMODIFYDT", "PDMODIFYDT", "DATEFSYYYY", "Modify Date"},
    {"PDMODIFYTM", "PDMODIFYTM", "CHARACTER8", "Modify Time"},
};
constexpr core::TagDecl kTags[] = {
    {"PD_CD", "PDCODE"},
    {"PD_NM", "UPPER(PDNAME)", "", core::kKeyBlock},
    {"PD_GP", "PDGPCODE+PADL(PDPRINTORD,2,\"0\")+PDNAME", "", core::kKeyBlock},
    {"PD_SH", "PDSHELFID+UPPER(PDNAME)", "", core::kKeyBlock},
    {"PD_GN", "PDGENCODE", "", core::kKeyBlock},
    {"PD1_LN", "LOTNO", "", core::kKeyBlock},
    {"PD1_CT", "PDCATCD+Upper(PDNAME)", "", core::kKeyBlock},
    {"PD1_NM1", "UPPER(PDNAME)", "", core::kKeyBlock},
    {"PD_UPC", "UPC", "", core::kKeyBlock},
    {"PD1_PK", "UPPER(PDNAME)+Upper(PDPACKING)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PRODUCT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PRODUCT_decl

namespace C_PDMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDCD", "PDCD", "CHARACTER12", "Product Code"},
    {"PDNAME", "PDNAME", "CHARACTER40", "Product Name"},
    {"PACKING", "PACKING", "CHARACTER7", "Packing"},
    {"PDCATCD", "PDCATCD", "CHARACTER3", "Product Type"},
};
constexpr core::TagDecl kTags[] = {
    {"PD_CD", "PDCD"},
    {"PD_NM", "UPPER(PDNAME)"},
    {"PD_CT", "PDCATCD+UPPER(PDNAME)"},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PDMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_PDMST_decl

std::string PRODUCT::CURQTY() { return tables::pair_text(*this, "PDCURQTY"_sym, 8, "PDCURQTY2"_sym, 4); }
std::string PRODUCT::OPQTY() { return tables::pair_text(*this, "PDOPQTY"_sym, 8, "PDOPQTY2"_sym, 4); }
std::string PRODUCT::PDBOXLOOSECTQTY() {
    return tables::box_loose_qty(get("PDCURQTY"_sym), get("PDBOXSIZE"_sym), 0, 15);
}
std::string PRODUCT::PDBOXLOOSECFQTY() {
    return tables::box_loose_qty(get("PDCURFRQTY"_sym), get("PDBOXSIZE"_sym), 2, 15);
}
std::string PRODUCT::PDBOXLOOSEOTQTY() {
    return tables::box_loose_qty(get("PDOPQTY"_sym), get("PDBOXSIZE"_sym), 0, 15);
}
std::string PRODUCT::PDBOXLOOSEOFQTY() {
    return tables::box_loose_qty(get("PDOPFRQTY"_sym), get("PDBOXSIZE"_sym), 2, 15);
}

rt::Array PRODUCT::PACKINGDETAIL() {
    return rt::Array{get("PDPACKING"_sym), get("PDLOWUNIT"_sym), get("PDBOXSIZE"_sym), get("PDCASELOT"_sym)};
}

std::string PRODUCT::GETPACKSIZE(const Value&, const Value& multiplier, const Value& code) {
    if (!rt::alltrim(rt::string_or_empty(code)).empty()) seek(Value(rt::padr(rt::string_or_empty(code), 12)), false);
    std::string text = tables::text_of(*this, "PDPACKING"_sym);
    if (tables::sys_flag("SALESINBOX"_sym) || tables::sys_flag("PURCHINBOX"_sym)) {
        const Value strip = get("PDLOWUNIT"_sym);
        if (tables::num(strip) > 1) text = rt::ltrim(rt::transform(strip, "999")) + " " + text;
        const double times = multiplier.is_number() ? multiplier.number_value() : 1;
        if (times > 1) text = rt::ltrim(rt::transform(Value(times), "9999")) + "x" + text;
    }
    return text;
}

bool PRODUCT::CHKDISCONTINUED(const Value& date) {
    const Value since = get("PDDISDT"_sym);
    const int32_t on = date.is_date() ? date.date_value() : util::current_date();
    if (since.is_date() && since.date_value() != 0 && on >= since.date_value())
        core::ui().warning_box(GOMAINWINDOW, "WARNING", "Product already Discontinued");
    return true;
}

// Every upgrade gives empty box sizes 1; the upgrade that adds PDLTI gives
// each product the local-tax flag of its batch with the latest stock date.
Value PRODUCT::POSTCHANGE(rt::Args a) {
    if (!tables::open_self_natural(*this)) return Value(this);
    tables::replace_all(
        *this, "PDBOXSIZE"_sym, [] { return Value(1); }, [this] { return tables::num(get("PDBOXSIZE"_sym)) == 0; });
    go_top();
    if (!tables::had_field(a[0], "PDLTI")) {
        if (rt::Ref<DBFSERVER> batch = tables::open_table("BATCH"_sym, {Value(), Value(false)})) {
            const std::string key = "BHPDCODE+DtoS(BHSTOCKDT)";
            rt::send(*batch, "CREATEORDER"_sym,
                     {Value("BH_PXN"), Value(batch->DBFPATH() + "BH_PXN.CDX"), Value(key), Value(rt::compile(key)),
                      Value(false)});
            batch->lib_setorder(Value("BH_PXN"));
            tables::each_record(*this, [&] {
                const std::string code = tables::text_of(*this, "PDCODE"_sym);
                batch->seek(Value(tables::after_code(code)), true);
                batch->skip(-1);
                if (!batch->bof() && !batch->eof() && tables::text_of(*batch, "BHPDCODE"_sym) == code &&
                    RECLOCK(Value())) {
                    put("PDLTI"_sym, batch->get("BHLTI"_sym));
                    COMMITANDUNLOCK();
                }
            });
            batch->CLOSE();
        }
    }
    tables::close_self(*this);
    return Value(this);
}

namespace product_cpp {

template <class V>
Value open_product_file(V& view, rt::Args a, const char* file) {
    view.CNAME = Value(file);
    return view.PRODUCT::PREINIT(a);
}

}  // namespace product_cpp

Value PD1_GPGEN::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, "Product.DBF"); }
Value PD1_GROUPGEN::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, "Product.DBF"); }
Value PDGROUPGEN::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, "PRODUCT.DBF"); }
Value STENTRYWIN_PD1MST::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, "Product.DBF"); }

const rt::Class& PRODUCT::static_class() {
    using T = PRODUCT;
    static const rt::Class& c = core::table_class<T>("PRODUCT", PDBFSERVER::static_class(), PRODUCT_decl::kTable)
                                    .ivar("GRPTBL", &T::GRPTBL)
                                    .access("CURQTY", &T::CURQTY)
                                    .access("OPQTY", &T::OPQTY)
                                    .access("PDBOXLOOSECFQTY", &T::PDBOXLOOSECFQTY)
                                    .access("PDBOXLOOSECTQTY", &T::PDBOXLOOSECTQTY)
                                    .access("PDBOXLOOSEOFQTY", &T::PDBOXLOOSEOFQTY)
                                    .access("PDBOXLOOSEOTQTY", &T::PDBOXLOOSEOTQTY)
                                    .access("PACKINGDETAIL", &T::PACKINGDETAIL)
                                    .method("GETPACKSIZE", &T::GETPACKSIZE)
                                    .method("CHKDISCONTINUED", &T::CHKDISCONTINUED)
                                    .method("POSTCHANGE", &T::POSTCHANGE)
                                    .build();
    return c;
}

const rt::Class& C_PDMST::static_class() {
    static const rt::Class& c =
        core::table_class<C_PDMST>("C_PDMST", DBFSERVER::static_class(), C_PDMST_decl::kTable).build();
    return c;
}

const rt::Class& PD1_GPGEN::static_class() {
    using T = PD1_GPGEN;
    static const rt::Class& c = rt::ClassDef<T>("PD1_GPGEN", PRODUCT::static_class())
                                    .creatable()
                                    .ivar("GROUPTBL", &T::GROUPTBL)
                                    .ivar("GENMSTTBL", &T::GENMSTTBL)
                                    .ivar("PDTYPETBL", &T::PDTYPETBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}

const rt::Class& PD1_GROUPGEN::static_class() {
    using T = PD1_GROUPGEN;
    static const rt::Class& c = rt::ClassDef<T>("PD1_GROUPGEN", PRODUCT::static_class())
                                    .creatable()
                                    .ivar("PDTYPETBL", &T::PDTYPETBL)
                                    .ivar("GROUPTBL", &T::GROUPTBL)
                                    .ivar("GENMSTTBL", &T::GENMSTTBL)
                                    .ivar("BATCHTBL", &T::BATCHTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}

const rt::Class& PDGROUPGEN::static_class() {
    using T = PDGROUPGEN;
    static const rt::Class& c = rt::ClassDef<T>("PDGROUPGEN", PRODUCT::static_class())
                                    .creatable()
                                    .ivar("GENMSTTBL", &T::GENMSTTBL)
                                    .ivar("BATCHTBL", &T::BATCHTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}

const rt::Class& STENTRYWIN_PD1MST::static_class() {
    using T = STENTRYWIN_PD1MST;
    static const rt::Class& c = rt::ClassDef<T>("STENTRYWIN_PD1MST", PRODUCT::static_class())
                                    .creatable()
                                    .ivar("PDTYPETBL", &T::PDTYPETBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}
