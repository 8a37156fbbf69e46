/*
 * Declares the sales order header and line tables, fills in the columns that rows of an older
 * layout lacked, and works out the values shown for an order line. Each table's constant
 * declaration reaches the runtime through its static_class(). The two POSTCHANGE methods receive
 * the old structure as their first argument and touch only what that structure did not have. The
 * two view classes add no columns: they name their parent's file in PREINIT and read customer or
 * product data from tables that their owner attaches.
 */
#include "tables/kn-documents/salesorder.h"

#include <algorithm>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/salesorder.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace POHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"ORDSR", &fsc::CHARACTER1, "Series"},
    {"ORDSSR", &fsc::CHARACTER1, "Entry Series"},
    {"ORDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"DOCNAME", &fsc::CHARACTER40, "Document Name"},
    {"ORDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"REFNO", &fsc::CHARACTER10, "Reference No."},
    {"REFDATE", &dbfsc::DATEFS, "Reference Date"},
    {"ORDCUCODE", &fsc::CHARACTER7, "Party Code"},
    {"ADDR1", &fsc::CHARACTER30, "Address1"},
    {"ADDR2", &fsc::CHARACTER30, "Address2"},
    {"RATEFLAG", &fsc::CHARACTER1, "Value On"},
    {"AL1TYPE", &fsc::CHARACTER1, "Add/Less Flag1"},
    {"AL1DESC", &fsc::CHARACTER30, "Description1"},
    {"AL1AMT", &fsc::NUMERIC8_2, "Add/Less Amount1"},
    {"AL1RSPER", &fsc::CHARACTER1, "Rs1/Per1"},
    {"AL2TYPE", &fsc::CHARACTER1, "Add/Less Flag2"},
    {"AL2DESC", &fsc::CHARACTER30, "Description2"},
    {"AL2AMT", &fsc::NUMERIC8_2, "Add/Less Amount2"},
    {"AL2RSPER", &fsc::CHARACTER1, "Rs2/Per2"},
    {"URCODE", &fsc::CHARACTER5, "User Code"},
    {"ORDTIME", &fsc::CHARACTER5, "Time"},
    {"ORDLOCCODE", &fsc::CHARACTER2, "Location"},
    {"ORDPER1", &fsc::NUMERIC6_2, "Order% 1"},
    {"ORDPER2", &fsc::NUMERIC5_2, "Order% 2"},
    {"ORDPER3", &fsc::NUMERIC5_2, "Order% 3"},
    {"ORDCASELOT", &fsc::LOGICALFS, "Consider Case Lot"},
    {"ORDPRINTED", &fsc::LOGICALFS, "Printed"},
    {"ORMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"ORMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// The number is padded with zeros so that text order equals number order: series "g", entry series
// "A" and number 42 give "gA000042". Without the padding 10 would sort before 9.
constexpr core::TagDecl kTags[] = {
    {"PO_NO", "ORDSR+ORDSSR+PadL(ORDSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"POHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace POHDR_decl

namespace PORDER_decl {

// A column added here is absent from tables stored earlier, so if blank is not a fitting value for
// old rows, POSTCHANGE needs a had_field() step for it.
constexpr core::FieldDecl kFields[] = {
    {"POORDSR", &fsc::CHARACTER1, "Seq. No."},
    {"POORDSSR", &fsc::CHARACTER1, "Series"},
    {"POSEQNO", &fsc::NUMERIC6, "Seq. No."},
    {"POORDNO", &fsc::CHARACTER10, "Order No."},
    {"POINVSR", &fsc::CHARACTER2, "InvoiceSr."},
    {"POINVNO", &fsc::NUMERIC6, "Invoice No."},
    {"PODATE", &dbfsc::DATEFS, "Date"},
    {"POCUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"POPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"POORDQTY", &fsc::NUMERIC7, "Order Qty."},
    {"POORDFRQTY", &fsc::NUMERIC7, "Free Qty."},
    {"PODUEQTY", &fsc::NUMERIC7, "Due Qty."},
    {"POCANCLQTY", &fsc::NUMERIC7, "Cancel Qty."},
    {"POBOXSIZE", &fsc::BOXSIZEFS, "Box Size"},
    {"POTMORDNO", &fsc::CHARACTER20, "Tamsor Order No."},
    {"PORATE", &fsc::RATEFS, "Rate"},
    {"POISEQNO", &fsc::NUMERIC6, "ISeq.No."},
    {"POREMARK", &fsc::CHARACTER255, "Remark"},
    {"POCASES", &fsc::NUMERIC5, "Cases"},
    {"POQTY1", &fsc::QTYWIDTHFS, "Quantity 1"},
    {"POQTY2", &fsc::QTYWIDTHFS, "Quantity 2"},
    {"POQTY3", &fsc::QTYWIDTHFS, "Quantity 3"},
    {"POSCHDT1", &dbfsc::DATEFS, "Date From"},
    {"POSCHDT2", &dbfsc::DATEFS, "Date Upto"},
    {"PODISC", &fsc::NUMERIC7_3, "Discount"},
    {"POTXSEQNO", &fsc::CHARACTER7, "Tax Code"},
    {"POLOCCODE", &fsc::CHARACTER2, "Location"},
};
constexpr core::TagDecl kTags[] = {
    {"PO_IN", "POORDSR+POORDSSR+PadL(POSEQNO,6,'0')+PadL(POISEQNO,6,'0')", "", core::kKeyBlock},
    {"PO_CU", "POCUCODE+DTOS(PODATE)+POORDSR+POORDSSR+PADL(POSEQNO,6,\"0\")+PadL(POISEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PORDER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PORDER_decl

// The modify date and time that an older layout lacked.
Value POHDR::POSTCHANGE(rt::Args a) {
    // The two columns are tested separately, so a table that already has one of them keeps its
    // values and gets only the other.
    if (!tables::had_field(a[0], names::POHDR::Fld::ORMODIFYDT()))
        tables::upgrade_step(*this, "Updating  modify date Please Wait....", 4, [this] {
            // The value is passed as a function because it differs by row: each order takes its
            // own entry date as its modify date.
            tables::replace_all(*this, names::POHDR::Fld::ORMODIFYDT(),
                                [this] { return get(names::POHDR::Fld::ORDDATE()); });
        });
    if (!tables::had_field(a[0], names::POHDR::Fld::ORMODIFYTM())) {
        // The clock is read once, before the rows are walked, so the whole table gets one and the
        // same time however long the walk takes.
        const Value now(rt::time_of_day());
        tables::upgrade_step(*this, "Updating  modify time Please Wait....", 4,
                             [&] { tables::replace_all(*this, names::POHDR::Fld::ORMODIFYTM(), [&] { return now; }); });
    }
    return Value(true);
}

// This and the next three methods raise the box size to at least 1 before splitting the quantity,
// so a row with a blank or zero size is treated as having boxes of one unit.
std::string PORDER::POBOXLOOSEQTY() {
    return tables::box_loose_qty(get(::names::PORDER::Fld::POORDQTY()),
                                 Value(tables::at_least_one(get(::names::PORDER::Fld::POBOXSIZE()))));
}
std::string PORDER::POBOXLOOSEFREEQTY() {
    return tables::box_loose_qty(get(::names::PORDER::Fld::POORDFRQTY()),
                                 Value(tables::at_least_one(get(::names::PORDER::Fld::POBOXSIZE()))));
}
std::string PORDER::POBOXLOOSEDUEQTY() {
    return tables::box_loose_qty(get(::names::PORDER::Fld::PODUEQTY()),
                                 Value(tables::at_least_one(get(::names::PORDER::Fld::POBOXSIZE()))));
}
std::string PORDER::POBOXLOOSECANCLQTY() {
    return tables::box_loose_qty(get(::names::PORDER::Fld::POCANCLQTY()),
                                 Value(tables::at_least_one(get(::names::PORDER::Fld::POBOXSIZE()))));
}
// From here the box size goes to box_loose_qty as stored, zero included, so these three are not
// interchangeable with the methods above for rows without a box size.
std::string PORDER::POORDBOXLOOSEQTY() {
    return tables::box_loose_qty(get(::names::PORDER::Fld::POORDQTY()), get(::names::PORDER::Fld::POBOXSIZE()));
}
std::string PORDER::PODUEBOXLOOSEQTY() {
    return tables::box_loose_qty(get(::names::PORDER::Fld::PODUEQTY()), get(::names::PORDER::Fld::POBOXSIZE()));
}
std::string PORDER::POCANCLBOXLOOSEQTY() {
    return tables::box_loose_qty(get(::names::PORDER::Fld::POCANCLQTY()), get(::names::PORDER::Fld::POBOXSIZE()));
}
// Marks lines that are really packed in boxes: size 10 gives "*", while 1, 0 or blank gives a
// space. Both results are one character wide, which keeps a column aligned.
std::string PORDER::POBOXLOOSEFLAG() { return tables::num(get(::names::PORDER::Fld::POBOXSIZE())) > 1 ? "*" : " "; }

// PORATE is the price of a whole box, hence the division: rate 120, quantity 25 and box size 10
// give 120 * 25 / 10 = 300. at_least_one keeps a zero box size from dividing by zero; the rate
// then counts per unit.
double PORDER::POAMOUNT() {
    return tables::num(get(::names::PORDER::Fld::PORATE())) * tables::num(get(::names::PORDER::Fld::POORDQTY())) /
           tables::at_least_one(get(::names::PORDER::Fld::POBOXSIZE()));
}

// The result changes type: a line without an invoice number gives the date value itself, any other
// line gives text. Callers must accept both. With series "SA", number 1234 and width 6 the text is
// "INVSA001234".
Value PORDER::POORDDATE() {
    const Value invoice = get(::names::PORDER::Fld::POINVNO());
    if (invoice.is_empty()) return get(::names::PORDER::Fld::PODATE());
    const int width = tables::sys_int(names::SYSCONSTCLASS::Msg::CMNOWIDTH(), 6);
    return Value("INV" + tables::field_text(*this, ::names::PORDER::Fld::POINVSR()) +
                 rt::padl(tables::number_text(invoice), static_cast<size_t>(width), '0'));
}

// Box sizes, invoice series and order references that an older layout
// lacked; with the order's entry series also the order references of the
// sale-invoice lines of the stock ledger.
Value PORDER::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    // If the table cannot be opened nothing is changed, yet the answer is still true. Natural
    // order matters because the steps below rewrite columns that are part of the index keys, and a
    // walk along an index could skip or repeat rows as their keys move.
    if (!tables::open_self_natural(*this)) return Value(true);
    // A size of 1 leaves POAMOUNT at plain rate times quantity for the old rows.
    if (!tables::had_field(old, ::names::PORDER::Fld::POBOXSIZE()))
        tables::replace_all(*this, ::names::PORDER::Fld::POBOXSIZE(), [] { return Value(1); });
    if (!tables::had_field(old, ::names::PORDER::Fld::POINVSR())) {
        // With YOMFLAG set the series is "S" plus the default sub-series, for example "SA";
        // otherwise it is "SS". Only lines that carry an invoice number receive it, since POINVSR
        // has no meaning without one.
        const Value series(tables::kn_flag(names::KNCONSTCLASS::Msg::YOMFLAG()) ? "S" + sub_series : std::string("SS"));
        tables::replace_all(
            *this, ::names::PORDER::Fld::POINVSR(), [&] { return series; },
            [this] { return !get(::names::PORDER::Fld::POINVNO()).is_empty(); });
    }
    // The lack of POORDSSR alone decides this whole block, so the other three columns are
    // overwritten as well, even where the old table already had them.
    if (!tables::had_field(old, ::names::PORDER::Fld::POORDSSR())) {
        const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
        tables::each_record(*this, [&] {
            put(::names::PORDER::Fld::POORDSR(), Value("g"));
            put(::names::PORDER::Fld::POORDSSR(), Value(sub_series));
            put(::names::PORDER::Fld::POISEQNO(), Value(1));
            put(::names::PORDER::Fld::POLOCCODE(), Value(location));
        });
        // The stock ledger is opened for exclusive use. If that yields nothing, only the ledger
        // part is passed over, and the order lines keep the values just written.
        if (rt::Ref<DBFSERVER> stock =
                tables::open_foreign(names::tables_kn_stock::cls::STOCK(), true, {.shared = false})) {
            // Order 0 is the natural record order, chosen for the same reason as for this table:
            // the loop may change columns that an index depends on.
            stock->lib_setorder(Value(0));
            tables::each_record(*stock, [&] {
                const std::string letter = tables::trimmed(*stock, names::STOCK::Fld::STSR());
                // The length test is needed because find() also succeeds for an empty string, at
                // position 0, and for a pair such as "AS". Only a single C, A, S or O counts as a
                // sale.
                const bool sale = letter.size() == 1 && std::string("CASO").find(letter) != std::string::npos;
                // A row must be a sale, have an order number in STOSEQNO and have nothing in
                // STCHSEQNO. The return leaves only the lambda, so the walk goes on with the next
                // row.
                if (!sale || stock->get(names::STOCK::Fld::STOSEQNO()).is_empty() ||
                    !stock->get(names::STOCK::Fld::STCHSEQNO()).is_empty())
                    return;
                stock->put(names::STOCK::Fld::STOSERIES(), Value("g"));
                stock->put(names::STOCK::Fld::STOSSR(), Value(sub_series));
                stock->put(names::STOCK::Fld::STPOSEQNO(), stock->get(names::STOCK::Fld::STOSEQNO()));
                stock->put(names::STOCK::Fld::STOISEQNO(), Value(1));
            });
            stock->commit();
            stock->CLOSE();
        }
    }
    // Pairs with open_self_natural above; every path that opened the table comes through here.
    tables::close_self(*this);
    return Value(true);
}

Value ORDERFORMBROWSERDETAIL_POHDR::PREINIT(rt::Args a) {
    // The view has a class name of its own but works on its parent's file, so the file name is set
    // before the inherited PREINIT runs.
    CNAME = Value("POHDR.DBF");
    return POHDR::PREINIT(a);
}

Value ORDERFORMDETAIL_PORDER::PREINIT(rt::Args a) {
    CNAME = Value("PORDER.DBF");
    return PORDER::PREINIT(a);
}

// Looks up this order's party code in the customer table attached as CUSTTBL; string_or_empty
// turns the result into plain text, so the caller gets a string in every case.
std::string ORDERFORMBROWSERDETAIL_POHDR::ORDCUNAME() {
    return rt::string_or_empty(
        tables::attached_field(CUSTTBL, get(names::POHDR::Fld::ORDCUCODE()), names::CUSTOMER::Fld::CUNAME()));
}

// No search by POPDCODE happens here: the name comes from the row on which PRODTBL currently
// stands. The owner must move that table to the line's product first, or the name of another
// product is shown. Without an attached table the result is an empty value.
Value ORDERFORMDETAIL_PORDER::POPDNAME() {
    core::TableOf<PRODUCT>* products = tables::table_of(PRODTBL);
    return products ? products->get(names::PRODUCT::Fld::PDNAME()) : Value();
}

std::string ORDERFORMDETAIL_PORDER::POPDPACKING() {
    rt::Ref<DBFSERVER> products = tables::attached(PRODTBL);
    if (!products) return std::string();
    // Unlike POPDNAME, this passes the line's own product code along, so the packing does not rely
    // on the owner having placed the product table. The call goes by message name, so the attached
    // server's class need not be known here.
    return rt::string_or_empty(rt::send(*products, names::PRODUCT::Msg::GETPACKSIZE(),
                                        {Value(), Value(1), get(::names::PORDER::Fld::POPDCODE())}));
}

const rt::Class& POHDR::static_class() {
    static const rt::Class& c = core::table_class<POHDR>("POHDR", PDBFSERVER::static_class(), POHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PORDER::static_class() {
    using T = PORDER;
    static const rt::Class& c = core::table_class<T>("PORDER", PDBFSERVER::static_class(), PORDER_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ORDERFORMBROWSERDETAIL_POHDR::static_class() {
    using T = ORDERFORMBROWSERDETAIL_POHDR;
    // The views use ClassDef instead of table_class because they have no table declaration of
    // their own; fields and indexes come from the parent class given here.
    static const rt::Class& c = rt::ClassDef<T>("ORDERFORMBROWSERDETAIL_POHDR", POHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ORDERFORMDETAIL_PORDER::static_class() {
    using T = ORDERFORMDETAIL_PORDER;
    static const rt::Class& c = rt::ClassDef<T>("ORDERFORMDETAIL_PORDER", PORDER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
