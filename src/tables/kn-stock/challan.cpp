#include "tables/kn-stock/challan.h"

#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/location.names.h"
#include "tables/names.msg.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace CHLNHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"LHSERIES", &fsc::CHARACTER1, "Series"},
    {"LHLOCCODE", &fsc::CHARACTER2, "Location"},
    {"LHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"LHDATE", &dbfsc::DATEFS, "Entry Date"},
    {"LHCHALANNO", &fsc::CHARACTER10, "Challan No."},
    {"LHCHALANDT", &dbfsc::DATEFS, "Challan Date"},
    {"LHSPCD", &fsc::CHARACTER7, "Stockist Code"},
    {"LHURCODE", &fsc::CHARACTER5, "User CODE"},
    {"LHTIME", &fsc::CHARACTER5, "Time"},
    {"LHPRINTED", &fsc::LOGICALFS, "Printed"},
    {"LHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"LHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
constexpr core::TagDecl kTags[] = {
    {"LH_NO", "LHSERIES+PadL(LHSEQNO,6,'0')", "", core::kKeyBlock},
    {"LH_CH", "LHSPCD+Upper(LHCHALANNO)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CHLNHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CHLNHDR_decl

namespace CHLNDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"LDSERIES", &fsc::CHARACTER1, "Series"},
    {"LDLOCCODE", &fsc::CHARACTER2, "Location"},
    {"LDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"LDISEQNO", &fsc::NUMERIC6, "Detail No."},
    {"LDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"LDSPCODE", &fsc::CHARACTER7, "Stockist Code"},
    {"LDPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"LDBHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"LDQTY", &fsc::QTYWIDTHFS, "Quantity"},
    {"LDFREEQTY", &fsc::NUMERIC8_2, "Free Qty"},
    {"LDSCHBASE", &fsc::NUMERIC4, "Scheme Base Qty"},
    {"LDSCHFREE", &fsc::NUMERIC3, "Scheme Free Qty"},
    {"LDBOXSIZE", &fsc::BOXSIZEFS, "Boxsize"},
    {"LDPART", &fsc::STPARTFS, ""},  // caption: the remark prompt
    {"LDCARGO", &fsc::STCARGOFS, "Cargo"},
    {"LDMRP", &fsc::RATEFS, "M.R.P."},
    {"LDPSERIES", &fsc::CHARACTER1, "Purchase Series"},
    {"LDPSEQNO", &fsc::NUMERIC6, "Purchase Bill No."},
    {"LDOSERIES", &fsc::CHARACTER1, "AdjustedSeries"},
    {"LDOSSR", &fsc::CHARACTER1, "Adjusted SSr"},
    {"LDPOSEQNO", &fsc::NUMERIC6, "Adjusted Order Seqno."},
    {"LDOISEQNO", &fsc::NUMERIC6, "Adjusted Order iSeqno."},
};
constexpr core::TagDecl kTags[] = {
    {"LD_NO", "LDSERIES+PADL(LDSEQNO,6,\"0\")+PADL(LDISEQNO,6,\"0\")", "", core::kKeyBlock},
    {"LD_ST", "LDSPCODE+LDSERIES+padl(LDSEQNO,6,\"0\")", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CHLNDTL.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // fields: FIELDDESC

}  // namespace CHLNDTL_decl

namespace challan_cpp {

bool empty_text(DBFSERVER& s, rt::Symbol field) { return tables::trimmed(s, field).empty(); }

}  // namespace challan_cpp

// Every upgrade fills empty series and locations; the modify stamps when
// the upgrade adds them.
Value CHLNHDR::POSTCHANGE(rt::Args a) {
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
    tables::upgrade_step(*this, "Updating Challan Please Wait... ", 4, [&] {
        tables::replace_all(
            *this, names::CHLNHDR::Fld::LHSERIES(), [&] { return Value(sub_series); },
            [this] { return challan_cpp::empty_text(*this, names::CHLNHDR::Fld::LHSERIES()); });
        tables::replace_all(
            *this, names::CHLNHDR::Fld::LHLOCCODE(), [&] { return Value(location); },
            [this] { return challan_cpp::empty_text(*this, names::CHLNHDR::Fld::LHLOCCODE()); });
    });
    if (!tables::had_field(a[0], names::CHLNHDR::Fld::LHMODIFYDT()))
        tables::upgrade_step(*this, "Updating  modify date Please Wait....", 4, [&] {
            tables::replace_all(*this, names::CHLNHDR::Fld::LHMODIFYDT(),
                                [this] { return get(names::CHLNHDR::Fld::LHDATE()); });
        });
    if (!tables::had_field(a[0], names::CHLNHDR::Fld::LHMODIFYTM())) {
        const Value now(rt::time_of_day());
        tables::upgrade_step(*this, "Updating  modify time Please Wait....", 4, [&] {
            tables::replace_all(*this, names::CHLNHDR::Fld::LHMODIFYTM(), [&] { return now; });
        });
    }
    return Value(true);
}

rt::Array CHLNDTL::FIELDDESC() {
    return tables::fields_with_caption(CHLNDTL_decl::kFields, names::CHLNDTL::Fld::LDPART(), tables::remark_prompt());
}

std::string CHLNDTL::LDBOXLOOSEFLAG() { return tables::num(get(::names::CHLNDTL::Fld::LDBOXSIZE())) > 1 ? "*" : " "; }
std::string CHLNDTL::LDBOXLOOSECQTY() {
    return tables::box_loose_qty(get(::names::CHLNDTL::Fld::LDQTY()), get(::names::CHLNDTL::Fld::LDBOXSIZE()), 0, 13);
}
std::string CHLNDTL::LDBOXLOOSEFQTY() {
    return tables::box_loose_qty(get(::names::CHLNDTL::Fld::LDFREEQTY()), get(::names::CHLNDTL::Fld::LDBOXSIZE()), 2,
                                 13);
}

// The series letters and locations that the layout with the purchase
// series lacked, and the MRP of each line (per its box size) recomputed
// from its batch when the upgrade adds the location.
Value CHLNDTL::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    if (!tables::had_field(old, ::names::CHLNDTL::Fld::LDPSERIES()) && tables::open_self_natural(*this)) {
        const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
        tables::send_status("Updating Challan dtl Please Wait... ", 4);
        tables::replace_all(*this, ::names::CHLNDTL::Fld::LDSERIES(), [&] { return Value(sub_series); });
        tables::replace_all(
            *this, ::names::CHLNDTL::Fld::LDPSERIES(), [] { return Value("P"); },
            [this] { return tables::num(get(::names::CHLNDTL::Fld::LDPSEQNO())) != 0; });
        tables::replace_all(
            *this, ::names::CHLNDTL::Fld::LDOSSR(), [&] { return Value(sub_series); },
            [this] {
                return challan_cpp::empty_text(*this, ::names::CHLNDTL::Fld::LDOSSR()) &&
                       tables::num(get(::names::CHLNDTL::Fld::LDPOSEQNO())) != 0;
            });
        tables::replace_all(
            *this, ::names::CHLNDTL::Fld::LDLOCCODE(), [&] { return Value(location); },
            [this] { return challan_cpp::empty_text(*this, ::names::CHLNDTL::Fld::LDLOCCODE()); });
        tables::close_self(*this);
    }
    if (!tables::had_field(old, ::names::CHLNDTL::Fld::LDLOCCODE())) {
        rt::Ref<DBFSERVER> products =
            core::open_table(names::tables_common::cls::PRODUCT(), {.order = names::PRODUCT::Tag::PD_CD()});
        rt::Ref<DBFSERVER> batches =
            core::open_table(names::tables_common::cls::BATCH(), {.order = names::BATCH::Tag::BH_PB()});
        if (products && batches && tables::open_self_natural(*this)) {
            tables::each_record(*this, [&] {
                tables::send_status("Updating Challan No. " +
                                        rt::padl(tables::number_text(get(::names::CHLNDTL::Fld::LDSEQNO())), 6, '0'),
                                    4);
                const std::string code = tables::field_text(*this, ::names::CHLNDTL::Fld::LDPDCODE());
                products->seek(Value(code), false);
                batches->seek(Value(tables::batch_key(code, get(::names::CHLNDTL::Fld::LDBHNO()))), false);
                const double mrp = tables::num(batches->get(names::BATCH::Fld::BHMRP()));
                const double batch_box = tables::num(batches->get(names::BATCH::Fld::BHBOXSIZE()));
                const double line_box = tables::num(get(::names::CHLNDTL::Fld::LDBOXSIZE()));
                double value = mrp;
                if (line_box > 1 && batch_box == 1)
                    value = mrp * tables::num(products->get(names::PRODUCT::Fld::PDBOXSIZE()));
                else if (line_box == 1 && batch_box > 1)
                    value = mrp / batch_box;
                put(::names::CHLNDTL::Fld::LDMRP(), Value(value));
            });
            tables::close_self(*this);
        }
        if (products) products->CLOSE();
        if (batches) batches->CLOSE();
    }
    tables::send_status("", 4);
    return Value(true);
}

Value CHLNHDRBROWSERDETAIL_CHLNHDR::PREINIT(rt::Args a) {
    CNAME = Value("CHLNHDR.DBF");
    return CHLNHDR::PREINIT(a);
}

Value CHLNDTLWINDOW_CHLNDTL::PREINIT(rt::Args a) {
    CNAME = Value("CHLNDTL.DBF");
    return CHLNDTL::PREINIT(a);
}

std::string CHLNHDRBROWSERDETAIL_CHLNHDR::LHSPNAME() {
    return rt::string_or_empty(
        tables::attached_field(SUPTBL, get(names::CHLNHDR::Fld::LHSPCD()), names::SUPPLIER::Fld::SUNAME()));
}

std::string CHLNHDRBROWSERDETAIL_CHLNHDR::LHSTATION() {
    return rt::string_or_empty(
        tables::attached_field(SUPTBL, get(names::CHLNHDR::Fld::LHSPCD()), names::SUPPLIER::Fld::SUSTATION()));
}

std::string CHLNHDRBROWSERDETAIL_CHLNHDR::LHLOCATION() {
    return rt::string_or_empty(
        tables::attached_field(LOCTBL, get(names::CHLNHDR::Fld::LHLOCCODE()), names::LOCATION::Fld::LOCNAME()));
}

Value CHLNDTLWINDOW_CHLNDTL::LDPDNAME() {
    core::TableOf<PRODUCT>* products = tables::table_of(PRODTBL);
    return products ? products->get(names::PRODUCT::Fld::PDNAME()) : Value();
}

std::string CHLNDTLWINDOW_CHLNDTL::LDPDPACKING() {
    rt::Ref<DBFSERVER> products = tables::attached(PRODTBL);
    if (!products) return std::string();
    return rt::string_or_empty(
        rt::send(*products, names::PRODUCT::Msg::GETPACKSIZE(),
                 {Value(), get(::names::CHLNDTL::Fld::LDBOXSIZE()), get(::names::CHLNDTL::Fld::LDPDCODE())}));
}

Value CHLNDTLWINDOW_CHLNDTL::batch_field(rt::Symbol field) {
    rt::Ref<DBFSERVER> batches = tables::attached(BATCHTBL);
    return batches ? batches->get(field) : Value();
}

Value CHLNDTLWINDOW_CHLNDTL::EXPDATE() { return batch_field(names::BATCH::Fld::BHEXPIRY()); }
Value CHLNDTLWINDOW_CHLNDTL::MFGDATE() { return batch_field(names::BATCH::Fld::BHMFG()); }
Value CHLNDTLWINDOW_CHLNDTL::MRP() { return batch_field(names::BATCH::Fld::BHMRP()); }
Value CHLNDTLWINDOW_CHLNDTL::PPRICE() { return batch_field(names::BATCH::Fld::BHPPRICE()); }
Value CHLNDTLWINDOW_CHLNDTL::SPRICE() { return batch_field(names::BATCH::Fld::BHSPRICE()); }

const rt::Class& CHLNHDR::static_class() {
    static const rt::Class& c = core::table_class<CHLNHDR>("CHLNHDR", PDBFSERVER::static_class(), CHLNHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CHLNDTL::static_class() {
    using T = CHLNDTL;
    static const rt::Class& c = core::table_class<T>("CHLNDTL", PDBFSERVER::static_class(), CHLNDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CHLNHDRBROWSERDETAIL_CHLNHDR::static_class() {
    using T = CHLNHDRBROWSERDETAIL_CHLNHDR;
    static const rt::Class& c = rt::ClassDef<T>("CHLNHDRBROWSERDETAIL_CHLNHDR", CHLNHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CHLNDTLWINDOW_CHLNDTL::static_class() {
    using T = CHLNDTLWINDOW_CHLNDTL;
    static const rt::Class& c = rt::ClassDef<T>("CHLNDTLWINDOW_CHLNDTL", CHLNDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
