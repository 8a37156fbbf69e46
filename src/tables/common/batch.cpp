#include "tables/common/batch.h"

#include <algorithm>
#include <vector>

#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-masters/schemetext.h"
#include "tables/tablekit.h"
#include "util/words.h"

using rt::Value;

std::string batch_pb_key(DBFSERVER&) { return "BHPDCODE+" + tables::batch_key_part("BHNO"); }

std::string batch_px_key(DBFSERVER&) {
    const bool by_expiry = tables::sys_int("STOCKBASIS"_sym, 2) == 1;
    return std::string("BHPDCODE+DTOS(") + (by_expiry ? "BHEXPIRY" : "BHSTOCKDT") + ")+" +
           tables::batch_key_part("BHNO");
}

namespace BATCH_decl {

constexpr core::FieldDecl kFields[] = {
    {"BHNO", "BHNO", "BNOWIDTHFS", "Batch No."},
    {"BHPDCODE", "BHPDCODE", "CHARACTER12", "Product Code"},
    {"BHSTOCKDT", "BHSTOCKDT", "DATEFS", "Stock Date"},
    {"BHEXPIRY", "BHEXPIRY", "DATEFS", "Expiry Date"},
    {"BHMRP", "BHMRP", "RATEFS", "M.R.P."},
    {"BHLTI", "BHLTI", "LOGICALFS", "Local Tax Incl."},
    {"BHPPRICE", "BHPPRICE", "RATEFS3DEC", "Purchase Price"},
    {"BHTPRICE", "BHTPRICE", "RATEFS", "Trade Price"},
    {"BHSPRICE", "BHSPRICE", "RATEFS", "Sales Price"},
    {"BHIPRICE", "BHIPRICE", "RATEFS", "Inst. Price"},
    {"BHNPRICE", "BHNPRICE", "RATEFS", "Net Price"},
    {"BHOPQTY", "BHOPQTY", "QTYWIDTHFS(3)", "Opening Qty."},
    {"BHOPFRQTY", "BHOPFRQTY", "NUMERIC12_4", "Opening Free Qty."},
    {"BHTRANSFER", "BHTRANSFER", "QTYWIDTHFS(2)", "Transfer"},
    {"BHFRTRANS", "BHFRTRANS", "NUMERIC10_2", "Free Transfer"},
    {"BHCURQTY", "BHCURQTY", "QTYWIDTHFS(3)", "Current Qty."},
    {"BHCURFRQTY", "BHCURFRQTY", "NUMERIC12_4", "Current Free Qty."},
    {"BHEXDUTY", "BHEXDUTY", "NUMERIC11_4", "Excise Duty"},
    {"BHTPR", "BHTPR", "NUMERIC7_2", "TPR"},
    {"BHBOXSIZE", "BHBOXSIZE", "BOXSIZEFS", "Boxsize"},
    {"BHMFG", "BHMFG", "DATEFS", "Manufacturing Date"},
    {"BHINACTIVE", "BHINACTIVE", "LOGICFS", "Inactive Flag"},
    {"BHSTXSEQNO", "BHSTXSEQNO", "CHARACTER7", "Tax Type For Sale"},
    {"BHPTXSEQNO", "BHPTXSEQNO", "CHARACTER7", "Tax Type For Purchase"},
    {"BHPART", "BHPART", "CHARACTER20", "Scheme Qty"},
    {"BHOPQTY2", "BHOPQTY2", "QTYWIDTHFS(2)", "Opening Qty.2"},
    {"BHCURQTY2", "BHCURQTY2", "QTYWIDTHFS(2)", "Current Qty.2"},
    {"LT", "LT", "CHARACTER1", "Local Tax"},
    {"LTRT", "LTRT", "NUMERIC5_2", "Local Tax Rate"},
    {"PURRTINCTX", "PURRTINCTX", "LOGICALFS", "Purchase Rate Includes Tax"},
    {"VATPERUNIT", "VATPERUNIT", "RATEFS", "VAT Per Unit"},
    {"ADJQTY1", "ADJQTY1", "NUMERIC15", "Adjustment Qty."},
    {"ADJQTY2", "ADJQTY2", "NUMERIC15", "Adjustment Qty2"},
    {"LOTNO", "LOTNO", "NUMERIC15", "BarCode"},
    {"BHMFGCD", "BHMFGCD", "CHARACTER7", "Group"},
};
constexpr core::TagDecl kTags[] = {
    {"BH_PX", batch_px_key}, {"BH_PB", batch_pb_key}, {"BH_NO", "BHNO"}, {"BH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "LOTNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"BATCH.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BATCH_decl

namespace EXBATCH_decl {

constexpr core::TagDecl kTags[] = {
    {"BH_PX", batch_px_key}, {"BH_PB", batch_pb_key}, {"BH_NO", "BHNO"}, {"EXBH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "LOTNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"ExBatch.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // BATCH's fields

}  // namespace EXBATCH_decl

namespace batch_cpp {

// MM/YYYY, or "  /    " for an empty date.
std::string month_year4(const Value& d) {
    if (!d.is_date() || d.date_value() == 0) return "  /    ";
    return rt::substr(rt::dtoc(d.date_value(), "DD/MM/YYYY"), 4);
}

// DD/MM/YY, or "  /  /  " for an empty date.
std::string day_month_year2(const Value& d) {
    if (!d.is_date() || d.date_value() == 0) return "  /  /  ";
    return rt::left(DTOC2(d), 8);
}

// A purchase line that carries a scheme: free goods, or a percentage scheme discount.
bool scheme_purchase(DBFSERVER& stock) {
    const std::string sr = tables::text_of(stock, "STSR"_sym);
    if (sr != "P" && sr != "p") return false;
    const double free = tables::num(stock.get("STFREEQTY"_sym));
    return free > 0 || (free == 0 && tables::text_of(stock, "STSDISCTYP"_sym) == "%" &&
                        tables::num(stock.get("STSDISCOUN"_sym)) > 0);
}

}  // namespace batch_cpp

std::string BATCH::CURQTY() { return tables::pair_text(*this, "BHCURQTY"_sym, 6, "BHCURQTY2"_sym, 6); }
std::string BATCH::OPQTY() { return tables::pair_text(*this, "BHOPQTY"_sym, 6, "BHOPQTY2"_sym, 6); }
std::string BATCH::EXPDT() { return tables::month_year2(get("BHEXPIRY"_sym)); }
std::string BATCH::MFGDT() { return tables::month_year2(get("BHMFG"_sym)); }
std::string BATCH::BHCEXPIRY() { return batch_cpp::month_year4(get("BHEXPIRY"_sym)); }
std::string BATCH::BHCEXPIRYDD() { return batch_cpp::day_month_year2(get("BHEXPIRY"_sym)); }
std::string BATCH::BHCMFG() { return batch_cpp::month_year4(get("BHMFG"_sym)); }
std::string BATCH::BHCMFGDD() { return batch_cpp::day_month_year2(get("BHMFG"_sym)); }
double BATCH::BHLOOSEMRP() { return tables::num(get("BHMRP"_sym)) / tables::at_least_one(get("BHBOXSIZE"_sym)); }
double BATCH::BHLOOSEPPRICE() { return tables::num(get("BHPPRICE"_sym)) / tables::at_least_one(get("BHBOXSIZE"_sym)); }
double BATCH::BHLOOSEOCQTY() {
    return tables::num(get("BHOPQTY"_sym)) -
           static_cast<double>(static_cast<int64_t>(tables::num(get("BHOPFRQTY"_sym))));
}
std::string BATCH::BHBOXLOOSEFLAG() { return tables::num(get("BHBOXSIZE"_sym)) > 1 ? "*" : " "; }
std::string BATCH::BHBOXLOOSECTQTY() { return tables::box_loose_qty(get("BHCURQTY"_sym), get("BHBOXSIZE"_sym), 0, 13); }
std::string BATCH::BHBOXLOOSECFQTY() {
    return tables::box_loose_qty(get("BHCURFRQTY"_sym), get("BHBOXSIZE"_sym), 2, 13);
}
std::string BATCH::BHBOXLOOSEOTQTY() { return tables::box_loose_qty(get("BHOPQTY"_sym), get("BHBOXSIZE"_sym), 0, 13); }
std::string BATCH::BHBOXLOOSEOFQTY() {
    return tables::box_loose_qty(get("BHOPFRQTY"_sym), get("BHBOXSIZE"_sym), 2, 13);
}
std::string BATCH::BHBOXLOOSEOCQTY() {
    return tables::box_loose_qty(Value(BHLOOSEOCQTY()), get("BHBOXSIZE"_sym), 0, 13);
}

void BATCH::fill_after_upgrade(const Value& old, bool whole) {
    rt::Ref<DBFSERVER> product =
        tables::open_table("PRODUCT"_sym, {Value(), Value(), Value(), Value(), Value("PD_CD")});
    if (tables::open_self_natural(*this)) {
        lib_setorder(Value("BH_PX"));
        if (product) {
            // The batches of each product, product by product in code order.
            auto each_batch = [&](const std::function<void(const std::string& code)>& body) {
                tables::each_record(*product, [&] {
                    const std::string code = tables::text_of(*product, "PDCODE"_sym);
                    seek(Value(code), false);
                    while (!eof() && tables::text_of(*this, "BHPDCODE"_sym) == code) {
                        body(code);
                        skip(1);
                    }
                });
            };
            if (!tables::had_field(old, "BHSTXSEQNO")) {
                each_batch([&](const std::string&) {
                    put("BHSTXSEQNO"_sym, product->get("PDSTXSEQNO"_sym));
                    put("BHPTXSEQNO"_sym, product->get("PDPTXSEQNO"_sym));
                });
            }
            if (whole && !tables::had_field(old, "BHMFGCD")) {
                each_batch([&](const std::string& code) {
                    tables::send_status("Update GpCode of Product " + code, 4);
                    put("BHMFGCD"_sym, product->get("PDGPCODE"_sym));
                });
            }
        }
        tables::close_self(*this);
    }
    if (product) product->CLOSE();
    if (!whole || tables::sys_text("PACKAGE"_sym) == "QX") return;

    rt::Ref<DBFSERVER> stock = tables::open_foreign("STOCK"_sym, true, {});
    if (!stock) return;
    if (!tables::had_field(old, "BHPART") && tables::open_self_natural(*this)) {
        lib_setorder(Value("BH_PB"));
        // The purchase lines with a scheme in product, batch and date order
        // (lines of one key in record order): the latest purchase of a batch
        // writes its text last.
        struct Line {
            std::string key, code;
            Value batch, qty, free;
        };
        std::vector<Line> lines;
        stock->lib_setorder(Value(0));
        tables::each_record(*stock, [&] {
            if (!batch_cpp::scheme_purchase(*stock)) return;
            const std::string code = tables::text_of(*stock, "STPDCODE"_sym);
            const Value date = stock->get("STDATE"_sym);
            lines.push_back(
                {tables::batch_key(code, stock->get("STBHNO"_sym)) + rt::dtos(date.is_date() ? date.date_value() : 0),
                 code, stock->get("STBHNO"_sym), stock->get("STQTYIN"_sym), stock->get("STFREEQTY"_sym)});
        });
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.key < b.key; });
        for (const Line& l : lines) {
            tables::send_status("Generating BhPart For Product: " + l.code + " Batch:" + rt::string_or_empty(l.batch),
                                4);
            if (seek(Value(tables::batch_key(l.code, l.batch)), false))
                put("BHPART"_sym, Value(GETSCHEMESTRING(l.qty, l.free, Value(0), Value("%"))));
        }
        tables::close_self(*this);
    }
    stock->CLOSE();
}

// Fills what the older layout lacked: the tax types from the product, the
// group code and, in the first edition, the scheme text of the batch's
// purchase with a scheme.
Value BATCH::POSTCHANGE(rt::Args a) {
    fill_after_upgrade(a[0], true);
    return Value(true);
}

// The expired-stock table takes only the tax types from the product.
Value EXBATCH::POSTCHANGE(rt::Args a) {
    fill_after_upgrade(a[0], false);
    return Value(true);
}

const rt::Class& BATCH::static_class() {
    using T = BATCH;
    static const rt::Class& c = core::table_class<T>("BATCH", PDBFSERVER::static_class(), BATCH_decl::kTable)
                                    .access("CURQTY", &T::CURQTY)
                                    .access("OPQTY", &T::OPQTY)
                                    .access("EXPDT", &T::EXPDT)
                                    .access("MFGDT", &T::MFGDT)
                                    .access("BHCEXPIRY", &T::BHCEXPIRY)
                                    .access("BHCEXPIRYDD", &T::BHCEXPIRYDD)
                                    .access("BHCMFG", &T::BHCMFG)
                                    .access("BHCMFGDD", &T::BHCMFGDD)
                                    .access("BHLOOSEMRP", &T::BHLOOSEMRP)
                                    .access("BHLOOSEPPRICE", &T::BHLOOSEPPRICE)
                                    .access("BHLOOSEOCQTY", &T::BHLOOSEOCQTY)
                                    .access("BHBOXLOOSEFLAG", &T::BHBOXLOOSEFLAG)
                                    .access("BHBOXLOOSECTQTY", &T::BHBOXLOOSECTQTY)
                                    .access("BHBOXLOOSECFQTY", &T::BHBOXLOOSECFQTY)
                                    .access("BHBOXLOOSEOTQTY", &T::BHBOXLOOSEOTQTY)
                                    .access("BHBOXLOOSEOFQTY", &T::BHBOXLOOSEOFQTY)
                                    .access("BHBOXLOOSEOCQTY", &T::BHBOXLOOSEOCQTY)
                                    .method("POSTCHANGE", &T::POSTCHANGE)
                                    .build();
    return c;
}

const rt::Class& EXBATCH::static_class() {
    static const rt::Class& c = core::table_class<EXBATCH>("EXBATCH", BATCH::static_class(), EXBATCH_decl::kTable)
                                    .method("POSTCHANGE", &EXBATCH::POSTCHANGE)
                                    .build();
    return c;
}
