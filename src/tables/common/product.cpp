#include "tables/common/product.h"

#include <cstdlib>
#include <functional>

#include "core/companyfiles.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exports.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace PRODUCT_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDCODE", &fsc::CHARACTER12, "Code"},
    {"PDNAME", &fsc::CHARACTER40, "Name"},
    {"PDPACKING", &fsc::CHARACTER10, "Packing"},
    {"PDCASELOT", &fsc::NUMERIC6, "Cases"},
    {"PDOPQTY", {&fsc::QTYWIDTHFS, "3,1"}, "Opening Qty."},
    {"PDOPFRQTY", &fsc::NUMERIC12_4, "Op. Free Qty."},
    {"PDTRANSFER", {&fsc::QTYWIDTHFS, "2,1"}, "Transfer"},
    {"PDFRTRANS", &fsc::NUMERIC10_2, "Free Transfer"},
    {"PDCURQTY", {&fsc::QTYWIDTHFS, "3,1"}, "Current Qty."},
    {"PDCURFRQTY", &fsc::NUMERIC12_4, "Cur. Free Qty."},
    {"PDGPCODE", &fsc::CHARACTER7, "Group Code"},
    {"PDPRINTORD", &fsc::NUMERIC2, "Print Order"},
    {"PDMINSTOCK", {&fsc::QTYWIDTHFS, "2,1"}, "Minimum Stock"},
    {"PDMAXSTOCK", {&fsc::QTYWIDTHFS, "2,1"}, "Maximum Stock"},
    {"PDDISDT", &dbfsc::DATEFS, "Discontinue Date"},
    {"PDWT", &fsc::NUMERIC8_3, "Weight"},
    {"PDOCTROI", &fsc::LOGICALFS, "Octroi"},
    {"PDOCTROIRT", &fsc::NUMERIC8_4, "Octroi Rate"},
    {"PDSTXSEQNO", &fsc::CHARACTER7, "Sales Tax Type"},
    {"PDPTXSEQNO", &fsc::CHARACTER7, "Purch. Tax Type"},
    {"PDKTSCODE", &fsc::CHARACTER12, "KTS Code"},
    {"PDKTSRATE", &fsc::RATEFS4DEC, "KTS Rate"},
    {"PDLOWUNIT", &fsc::NUMERIC8_3, "Strip Size"},
    {"PDBOXSIZE", &fsc::BOXSIZEFS, "Box size"},
    {"PDPDISC", &fsc::NUMERIC5_2, "Purch. Discount"},
    {"PDSHELFID", &fsc::CHARACTER15, "Shelf Id"},
    {"PDGENCODE", &fsc::CHARACTER5, "Generic Code"},
    {"PDLTI", &fsc::LOGICALFS, "Local Tax"},
    {"PDOPQTY2", {&fsc::QTYWIDTHFS, "2,1"}, "Opening Qty.2"},
    {"PDCURQTY2", {&fsc::QTYWIDTHFS, "2,1"}, "Current Qty.2"},
    {"PDCATCD", &fsc::CHARACTER3, "Product Type"},
    {"UDF1", &fsc::CHARACTER20, "UDF1 Name"},
    {"UDF2", &fsc::CHARACTER20, "UDF2 Name"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"ADJQTY1", &fsc::NUMERIC15, "Adjustment Qty1"},
    {"ADJQTY2", &fsc::NUMERIC15, "Adjustment Qty2"},
    {"UNITCD", &fsc::CHARACTER5, "Unit Code"},
    {"UNITPUR", &fsc::LOGICALFS, "Unit Purchase"},
    {"SCHEDULE", &fsc::LOGICALFS, "Scheduled Product"},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
    {"RECONDATE", &dbfsc::DATEFS, "Reconcile Date"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"UPC", &fsc::CHARACTER20, "UPC"},
    {"UPCPDNAME", &fsc::CHARACTER50, "UPC Name"},
    {"PDDISCADJ", &fsc::NUMERIC6_2, "Prod. Adj"},
    {"PDMODIFYDT", &fsc::DATEFSYYYY, "Modify Date"},
    {"PDMODIFYTM", &fsc::CHARACTER8, "Modify Time"},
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

// The export copy of the products (PDEXPORT): the first 42 of their
// columns, the quantities in narrower fields, and tags of its own.
namespace PDEXPORT_decl {

constexpr core::FieldDecl kChanged[] = {
    {"PDOPQTY", {&fsc::QTYWIDTHFS, "2"}, "Opening Qty."},
    {"PDOPFRQTY", &fsc::NUMERIC10_2, "Op. Free Qty."},
    {"PDTRANSFER", {&fsc::QTYWIDTHFS, "2"}, "Transfer"},
    {"PDCURQTY", {&fsc::QTYWIDTHFS, "2"}, "Current Qty."},
    {"PDCURFRQTY", &fsc::NUMERIC10_2, "Cur. Free Qty."},
    {"PDMINSTOCK", {&fsc::QTYWIDTHFS, "2"}, "Minimum Stock"},
    {"PDMAXSTOCK", {&fsc::QTYWIDTHFS, "2"}, "Maximum Stock"},
    {"PDOPQTY2", {&fsc::QTYWIDTHFS, "2"}, "Opening Qty.2"},
    {"PDCURQTY2", {&fsc::QTYWIDTHFS, "2"}, "Current Qty.2"},
};
constexpr auto kFields = core::fields_changed<42>(PRODUCT_decl::kFields, kChanged);
constexpr core::TagDecl kTags[] = {
    {"PD_CD", "PDCODE"},
    {"PD_NM", "UPPER(PDNAME)", "", core::kKeyBlock},
    {"PD_GP", "PDGPCODE+PadL(PDPRINTORD,2,\"0\")+PDNAME"},
    {"PD_SH", "PDSHELFID", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PRODUCTEX.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PDEXPORT_decl

std::span<const core::FieldDecl> product_field_rows() { return PRODUCT_decl::kFields; }

namespace C_PDMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"PDNAME", &fsc::CHARACTER40, "Product Name"},
    {"PACKING", &fsc::CHARACTER7, "Packing"},
    {"PDCATCD", &fsc::CHARACTER3, "Product Type"},
};
constexpr core::TagDecl kTags[] = {
    {"PD_CD", "PDCD"},
    {"PD_NM", "UPPER(PDNAME)"},
    {"PD_CT", "PDCATCD+UPPER(PDNAME)"},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PDMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_PDMST_decl

std::string PRODUCT::CURQTY() {
    return tables::pair_text(*this, ::names::PRODUCT::Fld::PDCURQTY(), 8, ::names::PRODUCT::Fld::PDCURQTY2(), 4);
}
std::string PRODUCT::OPQTY() {
    return tables::pair_text(*this, ::names::PRODUCT::Fld::PDOPQTY(), 8, ::names::PRODUCT::Fld::PDOPQTY2(), 4);
}
std::string PRODUCT::PDBOXLOOSECTQTY() {
    return tables::box_loose_qty(get(::names::PRODUCT::Fld::PDCURQTY()), get(::names::PRODUCT::Fld::PDBOXSIZE()), 0,
                                 15);
}
std::string PRODUCT::PDBOXLOOSECFQTY() {
    return tables::box_loose_qty(get(::names::PRODUCT::Fld::PDCURFRQTY()), get(::names::PRODUCT::Fld::PDBOXSIZE()), 2,
                                 15);
}
std::string PRODUCT::PDBOXLOOSEOTQTY() {
    return tables::box_loose_qty(get(::names::PRODUCT::Fld::PDOPQTY()), get(::names::PRODUCT::Fld::PDBOXSIZE()), 0, 15);
}
std::string PRODUCT::PDBOXLOOSEOFQTY() {
    return tables::box_loose_qty(get(::names::PRODUCT::Fld::PDOPFRQTY()), get(::names::PRODUCT::Fld::PDBOXSIZE()), 2,
                                 15);
}

rt::Array PRODUCT::PACKINGDETAIL() {
    return rt::Array{get(::names::PRODUCT::Fld::PDPACKING()), get(::names::PRODUCT::Fld::PDLOWUNIT()),
                     get(::names::PRODUCT::Fld::PDBOXSIZE()), get(::names::PRODUCT::Fld::PDCASELOT())};
}

std::string PRODUCT::GETPACKSIZE(const Value&, const Value& multiplier, const Value& code) {
    if (!rt::alltrim(rt::string_or_empty(code)).empty()) seek(Value(rt::padr(rt::string_or_empty(code), 12)), false);
    std::string text = tables::field_text(*this, ::names::PRODUCT::Fld::PDPACKING());
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::SALESINBOX()) ||
        tables::sys_flag(names::SYSCONSTCLASS::Msg::PURCHINBOX())) {
        const Value strip = get(::names::PRODUCT::Fld::PDLOWUNIT());
        if (tables::num(strip) > 1) text = rt::ltrim(rt::transform(strip, "999")) + " " + text;
        const double times = multiplier.is_number() ? multiplier.number_value() : 1;
        if (times > 1) text = rt::ltrim(rt::transform(Value(times), "9999")) + "x" + text;
    }
    return text;
}

bool PRODUCT::CHKDISCONTINUED(const Value& date) {
    const Value since = get(::names::PRODUCT::Fld::PDDISDT());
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
        *this, ::names::PRODUCT::Fld::PDBOXSIZE(), [] { return Value(1); },
        [this] { return tables::num(get(::names::PRODUCT::Fld::PDBOXSIZE())) == 0; });
    go_top();
    if (!tables::had_field(a[0], ::names::PRODUCT::Fld::PDLTI())) {
        if (rt::Ref<DBFSERVER> batch = core::open_table(::names::tables_common::cls::BATCH(), {.shared = false})) {
            const std::string key = "BHPDCODE+DtoS(BHSTOCKDT)";
            batch->create_order(Value("BH_PXN"), batch->DBFPATH() + "BH_PXN.CDX", key, Value(rt::compile(key)));
            batch->lib_setorder(Value("BH_PXN"));
            tables::each_record(*this, [&] {
                const std::string code = tables::field_text(*this, ::names::PRODUCT::Fld::PDCODE());
                batch->seek(Value(tables::after_code(code)), true);
                batch->skip(-1);
                if (!batch->bof() && !batch->eof() &&
                    tables::field_text(*batch, names::BATCH::Fld::BHPDCODE()) == code && RECLOCK(Value())) {
                    put(::names::PRODUCT::Fld::PDLTI(), batch->get(names::BATCH::Fld::BHLTI()));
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
Value open_product_file(V& view, rt::Args a, const core::CompanyFile& file) {
    view.CNAME = Value(file.name());
    return view.PRODUCT::PREINIT(a);
}

}  // namespace product_cpp

Value PD1_GPGEN::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, core::CompanyFiles::Product_DBF); }
Value PD1_GROUPGEN::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, core::CompanyFiles::Product_DBF); }
Value PDGROUPGEN::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, core::CompanyFile::dbf(::names::tables_common::cls::PRODUCT())); }
Value STENTRYWIN_PD1MST::PREINIT(rt::Args a) { return product_cpp::open_product_file(*this, a, core::CompanyFiles::Product_DBF); }

// ---- Codes, unit prompts, the stock guard and the last batch --------------------------------

namespace product_cpp {

// Order and record of a table, given back when the object goes.
struct KeepPlace {
    DBFSERVER& t;
    Value order;
    long record;
    explicit KeepPlace(DBFSERVER& table) : t(table), order(Value(table.indexord())), record(table.recno()) {}
    ~KeepPlace() {
        t.lib_setorder(order);
        t.go_to(record);
    }
    KeepPlace(const KeepPlace&) = delete;
    KeepPlace& operator=(const KeepPlace&) = delete;
};

const std::string kGenerated("\x80\x80");

}  // namespace product_cpp

Value PRODUCT::PDGPNAME() {
    return tables::attached_field(GRPTBL, get(::names::PRODUCT::Fld::PDGPCODE()), names::GROUP::Fld::GPNAME());
}

std::string PRODUCT::GETPDCD(const Value& name, const Value& packing) {
    std::string code;
    {
        product_cpp::KeepPlace keep(*this);
        SETORDER(::names::PRODUCT::Tag::PD_CD(), Value());
        seek(Value(std::string("\x80\x81")), false);
        skip(-1);
        const std::string last = tables::field_text(*this, ::names::PRODUCT::Fld::PDCODE());
        long number = 1;
        if (last.compare(0, 2, product_cpp::kGenerated) == 0)
            number = std::atol(rt::alltrim(rt::right(last, 10)).c_str()) + 1;
        code = product_cpp::kGenerated + rt::left(rt::padl(std::to_string(number), 5, '0'), 5);
        if (APPEND(Value())) {
            put(::names::PRODUCT::Fld::PDCODE(), Value(code));
            put(::names::PRODUCT::Fld::PDNAME(), name);
            put(::names::PRODUCT::Fld::PDLOWUNIT(), Value(1));
            put(::names::PRODUCT::Fld::PDCATCD(), Value("M"));
            put(::names::PRODUCT::Fld::PDSTXSEQNO(), Value("SV1"));
            put(::names::PRODUCT::Fld::PDPTXSEQNO(), Value("PV1"));
            if (!packing.is_nil()) put(::names::PRODUCT::Fld::PDPACKING(), packing);
            put(::names::PRODUCT::Fld::PDGPCODE(), Value("***"));
            put(::names::PRODUCT::Fld::UNITCD(), Value("***"));
            put(::names::PRODUCT::Fld::LT(), Value("E"));
            put(::names::PRODUCT::Fld::LTRT(), Value(0));
            COMMITANDUNLOCK();
        }
    }
    return code;
}

bool PRODUCT::unit_prompts(const Value& code, const Value& units, std::string& upper, std::string& lower) {
    seek(code, false);
    const Value unit = get(::names::PRODUCT::Fld::UNITCD());  // blanks at end of file
    core::TableOf<C_UNIT>* u = tables::table_of(units);
    if (u && u->seek(unit, false)) {
        upper = rt::proper(rt::alltrim(tables::field_text(*u, names::C_UNIT::Fld::UNIT1())));
        const std::string second = rt::alltrim(tables::field_text(*u, names::C_UNIT::Fld::UNIT2()));
        lower = second.empty() ? " " : rt::proper(second);
        return true;
    }
    upper = rt::proper(rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::STRIPPRMPT())));
    lower = rt::proper(rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::TABPRMPT())));
    return false;
}

// By name the two names go to the arguments passed by reference (see the
// registration).
bool PRODUCT::GETUNITPROMPTS(const Value& code, const Value& units, const Value&, const Value&) {
    std::string upper, lower;
    return unit_prompts(code, units, upper, lower);
}

bool PRODUCT::CHECKNEWSTOCK(const Value& batches, const Value& code, const Value& old_code, const Value& batch_no,
                            const Value& old_batch, const Value& qty, const Value& old_qty, const Value& location) {
    const std::string control = tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL(), "1");
    if ((!control.empty() && std::string("3/4").find(control) != std::string::npos) ||
        tables::sys_flag(names::SYSCONSTCLASS::Msg::STFALLOW()))
        return true;
    const std::string c = rt::string_or_empty(code), oc = rt::string_or_empty(old_code);
    const std::string b = rt::string_or_empty(batch_no), ob = rt::string_or_empty(old_batch);
    if (c == oc && b == ob && tables::num(qty) == tables::num(old_qty)) return true;
    bool ok = true;
    if (control == "2") {
        product_cpp::KeepPlace keep(*this);
        SETORDER(::names::PRODUCT::Tag::PD_CD(), Value());
        if (seek(code, false)) {
            const double left = tables::num(get(::names::PRODUCT::Fld::PDCURQTY())) - tables::num(qty) +
                                (c == oc ? tables::num(old_qty) : 0);
            if (left < 0) {
                core::ui().error_box(GOMAINWINDOW, "Product Stock will become negative can't delete or change");
                ok = false;
            }
        }
    } else if (control == "1") {
        const bool same = c == oc && b == ob;
        const std::string key = tables::batch_key(c, batch_no);
        if (core::TableOf<BATCH>* bt = tables::table_of(batches)) {
            product_cpp::KeepPlace keep(*bt);
            bt->SETORDER(names::BATCH::Tag::BH_PB(), Value());
            if (bt->seek(Value(key), false)) {
                const double left = tables::num(bt->get(names::BATCH::Fld::BHCURQTY())) - tables::num(qty) +
                                    (same ? tables::num(old_qty) : 0);
                if (left < 0) {
                    core::ui().error_box(GOMAINWINDOW,
                                         rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME())) +
                                             " Stock will become negative can't delete or change");
                    ok = false;
                }
            }
        }
        if (ok && tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) {
            rt::Ref<DBFSERVER> places = tables::open_foreign(::names::tables_kn_stock::cls::STKLOC(), true, {});
            if (places && places->used()) {
                places->SETORDER(names::STKLOC::Tag::STK_LC(), Value());
                if (places->seek(Value(rt::string_or_empty(location) + key), false)) {
                    const double left = tables::num(places->get(names::STKLOC::Fld::CURQTY())) - tables::num(qty) +
                                        (same ? tables::num(old_qty) : 0);
                    if (left < 0) {
                        core::ui().error_box(GOMAINWINDOW,
                                             "Location Stock will become negative can't delete or change");
                        ok = false;
                    }
                }
            }
            tables::close_table(places);
        }
    }
    return ok;
}

bool LASTBATCHINFONEW(DBFSERVER& product, core::TableOf<BATCH>& batches, const std::string& code, LastBatchInfo& out) {
    out.exduty = Value(0);
    batches.SUSPENDNOTIFICATION({});
    const long batch_record = batches.recno();
    const std::string padded = rt::padr(code, 12);
    std::string after = padded.substr(0, 11);
    after += static_cast<char>(static_cast<unsigned char>(padded[11]) + 1);
    batches.seek(Value(after), true);
    batches.skip(-1);
    const long product_record = product.recno();
    const bool product_found = product.seek(Value(code), false) &&
                               tables::trimmed(product, ::names::PRODUCT::Fld::PDCODE()) == rt::alltrim(code);
    bool found = false;
    if (!batches.eof() && !batches.bof() &&
        tables::trimmed(batches, names::BATCH::Fld::BHPDCODE()) == rt::alltrim(code)) {
        found = true;
        out.expiry = batches.get(names::BATCH::Fld::BHEXPIRY());
        out.lt = product_found ? product.get(::names::PRODUCT::Fld::LT()) : batches.get(names::BATCH::Fld::LT());
        out.ltrt = product_found ? product.get(::names::PRODUCT::Fld::LTRT()) : batches.get(names::BATCH::Fld::LTRT());
        out.mrp = batches.get(names::BATCH::Fld::BHMRP());
        out.pprice = batches.get(names::BATCH::Fld::BHPPRICE());
        out.nprice = batches.get(names::BATCH::Fld::BHNPRICE());
        out.sprice = batches.get(names::BATCH::Fld::BHSPRICE());
        out.tpr = batches.get(names::BATCH::Fld::BHTPR());
        out.iprice = batches.get(names::BATCH::Fld::BHIPRICE());
        out.tprice = batches.get(names::BATCH::Fld::BHTPRICE());
        out.curqty = batches.get(names::BATCH::Fld::BHCURQTY());
        out.curqty2 = batches.get(names::BATCH::Fld::BHCURQTY2());
        out.exduty = batches.get(names::BATCH::Fld::BHEXDUTY());
        out.purrtinctx = batches.get(names::BATCH::Fld::PURRTINCTX());
    } else {
        if (product_found) {
            out.lt = product.get(::names::PRODUCT::Fld::LT());
            out.ltrt = product.get(::names::PRODUCT::Fld::LTRT());
        }
        out.expiry = Value::empty_date();
        for (Value* v : {&out.mrp, &out.pprice, &out.sprice, &out.nprice, &out.tpr, &out.iprice, &out.tprice,
                         &out.curqty, &out.curqty2, &out.exduty})
            *v = Value(0);
    }
    product.go_to(product_record);
    batches.go_to(batch_record);
    batches.RESETNOTIFICATION({});
    return found;
}

namespace product_cpp {

// The generic name and the group name of the views.
Value generic_name(PRODUCT& p, const Value& generics) {
    return tables::attached_field(generics, p.get(::names::PRODUCT::Fld::PDGENCODE()), names::GENMAST::Fld::GENNAME());
}
Value group_name(PRODUCT& p, const Value& groups) {
    return tables::attached_field(groups, p.get(::names::PRODUCT::Fld::PDGPCODE()), names::GROUP::Fld::GPNAME());
}

}  // namespace product_cpp

Value PD1_GPGEN::GENERICNAME() { return product_cpp::generic_name(*this, GENMSTTBL); }
Value PD1_GPGEN::GROUPNAME() { return product_cpp::group_name(*this, GROUPTBL); }
Value PD1_GROUPGEN::GENERICNAME() { return product_cpp::generic_name(*this, GENMSTTBL); }
Value PD1_GROUPGEN::GROUPNAME() { return product_cpp::group_name(*this, GROUPTBL); }
Value PDGROUPGEN::GENERICNAME() { return product_cpp::generic_name(*this, GENMSTTBL); }

Value PD1_GROUPGEN::BHMRP() {
    DBFSERVER* batches = tables::table_of(BATCHTBL);
    if (!batches || !batches->used()) return Value(0);
    LastBatchInfo info;
    if (LASTBATCHINFONEW(*this, *batches, tables::field_text(*this, ::names::PRODUCT::Fld::PDCODE()), info))
        return info.mrp;
    return Value(0);
}

Value STENTRYWIN_PD1MST::PDTYPE() {
    core::TableOf<CATMST>* categories = tables::table_of(PDTYPETBL);
    return categories && categories->used() ? categories->get(names::CATMST::Fld::PDCATNAME()) : Value();
}

const rt::Class& PRODUCT::static_class() {
    using T = PRODUCT;
    static const rt::Class& c = core::table_class<T>("PRODUCT", PDBFSERVER::static_class(), PRODUCT_decl::kTable)
                                    .declared()
                                    .method("GETPACKSIZE", std::function<Value(T&, rt::Args)>([](T& p, rt::Args a) {
                                                Value text(p.GETPACKSIZE(a[0], a[1], a[2]));
                                                rt::store(a, 0, text);
                                                return text;
                                            }))
                                    .method("GETUNITPROMPTS", std::function<Value(T&, rt::Args)>([](T& p, rt::Args a) {
                                                std::string upper, lower;
                                                const bool found = p.unit_prompts(a[0], a[1], upper, lower);
                                                rt::store(a, 2, Value(upper));
                                                rt::store(a, 3, Value(lower));
                                                return Value(found);
                                            }))
                                    .build();
    return c;
}

const rt::Class& PDEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<PDEXPORT>("PDEXPORT", PDEXPORT_decl::kTable).build();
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
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PD1_GROUPGEN::static_class() {
    using T = PD1_GROUPGEN;
    static const rt::Class& c = rt::ClassDef<T>("PD1_GROUPGEN", PRODUCT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PDGROUPGEN::static_class() {
    using T = PDGROUPGEN;
    static const rt::Class& c = rt::ClassDef<T>("PDGROUPGEN", PRODUCT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STENTRYWIN_PD1MST::static_class() {
    using T = STENTRYWIN_PD1MST;
    static const rt::Class& c = rt::ClassDef<T>("STENTRYWIN_PD1MST", PRODUCT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
