/*
 * Defines the order book's fields and orders, and carries its rows over when the table's layout
 * changes. PRECHANGE saves what the copy of the rows would lose, and POSTCHANGE puts it back and
 * fills the newer fields; the two are linked by a side file whose rows match the table's by
 * position alone. The accessors work on the current record. The two view classes reuse all of this
 * and differ in their class name and in setting the file name before the base initialises.
 */
#include "tables/common/orderbook.h"

#include <cstdlib>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.file.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/ttran.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/files.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_FDDTL_decl {

// Each row gives the field's name, a pointer to its type and its caption. The names are repeated
// in the key expressions below and in names::C_FDDTL::Fld, so a rename has to be made in all
// three. POSTCHANGE also looks for some of them in the old layout, and a renamed field would count
// as new there.
constexpr core::FieldDecl kFields[] = {
    {"FDSR", &fsc::CHARACTER1, "Series"},
    {"FDSSR", &fsc::CHARACTER1, "Entry Series"},
    {"FDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"FDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"QTY1", &fsc::NUMERIC8_2, "Total Qty1"},
    {"QTY2", &fsc::NUMERIC8_2, "Total Qty2"},
    {"RATE", &fsc::RATEFS, "Rate"},
    {"ORDERED", &fsc::LOGICALFS, "Ordered to Supplier"},
    {"SUPPLIED", &fsc::LOGICALFS, "Supplied by Supplier"},
    {"PURCDATE", &dbfsc::DATEFS, "Supplied On"},
    {"FDISEQNO", &fsc::NUMERIC6, "Seq.No."},
    {"UPC", &fsc::CHARACTER20, "UPC"},
    {"SKU", &fsc::CHARACTER20, "SKU"},
    {"WORDERNO", &fsc::CHARACTER25, "Web Order No"},
    {"BATCHID", &fsc::CHARACTER50, "Batch ID"},
    {"SUPID", &fsc::CHARACTER20, "SUppplierID"},
    {"SUPPDCD", &fsc::CHARACTER20, "Supplier Product Code"},
    {"BUYPDCD", &fsc::CHARACTER20, "Buyer Product Code"},
    {"BUYPDNAME", &fsc::CHARACTER40, "Buyer Product Name"},
    {"BUYPDPACK", &fsc::CHARACTER10, "Buyer Product Packing"},
    {"RECDDATE", &dbfsc::DATEFS, "Received Date"},
    {"BUYERID", &fsc::CHARACTER30, "BuyerID"},
    {"INVSR", &fsc::CHARACTER2, "Invoice Series"},
    {"INVSEQSR", &fsc::CHARACTER1, "Series"},
    {"INVSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"DUEQTY", &fsc::NUMERIC8_2, "Due Qty"},
    {"CHECKED", &fsc::LOGICALFS, "Checked"},
    {"FDREMARK", &fsc::CHARACTER250, "Remark"},
    {"FDPCCODE", &fsc::CHARACTER1, "Principle code"},
    {"FDSPCODE", &fsc::CHARACTER5, "Sales Person"},
};
constexpr core::TagDecl kTags[] = {
    {"FD_NO", "FDSR+FDSSR+PadL(FDSEQNO,6,'0')+PadL(FDISEQNO,6,'0')+WORDERNO", "", core::kKeyBlock},
    {"FD_SUP", "SUPCD+DTOS(FDDATE)", "", core::kKeyBlock},
    {"FD_PD", "FDSR+FDSSR+PDCD"},
    {"FD_IN", "FDISEQNO", "", core::kKeyBlock},
    {"FD_SU", "SUPID+UPC", "", core::kKeyBlock},
    {"FD_WB", "DTOS(FDDATE)+WORDERNO", "", core::kKeyBlock},
    {"FD_INV", "FDPCCODE+INVSR+INVSEQSR+PadL(INVSEQNO,6,'0')", "", core::kKeyBlock},
    {"FD_BY", "BUYERID+DTOS(FDDATE)", "", core::kKeyBlock},
    {"FD_WI", "SUPCD+WORDERNO+BATCHID", "", core::kKeyBlock},
    {"FD_IW", "FDPCCODE+FDSR+INVSR+WORDERNO", "", core::kKeyBlock},
};
// All the orders live in one index file, C_FDDTL.CDX.
constexpr core::IndexDecl kIndexes[] = {{"C_FDDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_FDDTL_decl

namespace orderbook_cpp {

// A plain server over a file of the company folder (exclusive use).
rt::Ref<DBFSERVER> plain(const std::string& path) {
    // The result can be empty when the file does not open, so callers test it before use. The file
    // is opened as a bare DBFSERVER, without C_FDDTL's own behaviour.
    return core::open_table(names::core::cls::DBFSERVER(), {.file = path, .shared = false});
}

// The supplier of an order-form header: its PARTYCD, or the SUPCD field of
// a header opened without its class.
Value supplier_of(DBFSERVER& header) {
    // The access is tried first because a header opened under its class answers PARTYCD, while a
    // bare server knows only its fields.
    if (rt::is_access(header, names::TTRAN::Fld::PARTYCD())) return rt::access(header, names::TTRAN::Fld::PARTYCD());
    return header.get(names::C_FHHDR::Fld::SUPCD());
}

}  // namespace orderbook_cpp

// Works on the current record and does no rounding: rate 12.50 and QTY1 10 give 125. QTY2 takes no
// part.
double C_FDDTL::FDAMOUNT() {
    return tables::num(get(::names::C_FDDTL::Fld::RATE())) * tables::num(get(::names::C_FDDTL::Fld::QTY1()));
}
Value C_FDDTL::PARTYCD() { return get(::names::C_FDDTL::Fld::SUPCD()); }
// Writes SUPCD of the current record, so the caller holds the record lock, as POSTCHANGE does.
// static_class registers it as the assignment to PARTYCD.
Value C_FDDTL::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(::names::C_FDDTL::Fld::SUPCD()), v); }

// Before the rows of a layout whose entry number was text are copied, the
// numbers are kept in record order in the side file SEQFDD.DBF.
Value C_FDDTL::PRECHANGE(rt::Args a) {
    const std::string side = DEFAULTDIR(core::CompanyFiles::SEQFDD_DBF);
    // Nothing needs saving unless the old entry number was text. A side file that already exists
    // is kept and not written again.
    if (tables::old_type(a[0], ::names::C_FDDTL::Fld::FDSEQNO()) != "C" || core::file_exists(side)) return Value(true);
    // One numeric column, six digits and no decimals. There is no key to the order row: the
    // record's position is the only link.
    rt::Array layout{
        Value(rt::Array{Value(names::tables_common::file::SEQFDD::INVNO().name()), Value("N"), Value(6), Value(0)})};
    DBFCREATE({Value(side), Value(layout)});
    rt::Ref<DBFSERVER> numbers = orderbook_cpp::plain(side);
    rt::Ref<DBFSERVER> old = orderbook_cpp::plain(pcomp_file(DBFPATH() + rt::string_or_name(CNAME)));
    if (numbers && old) {
        // Order 0 is plain record order. Under an index order the numbers would be saved in
        // another sequence and later land on the wrong rows.
        old->lib_setorder(Value(0));
        tables::each_record(*old, [&] {
            tables::send_status("Appending C_FDDTL Invoice NoPlease Wait ", 1);
            if (!numbers->APPEND(Value())) return;
            // atol reads the leading digits: "000123" becomes 123, "12A" becomes 12, and blank
            // text becomes 0.
            numbers->put(names::tables_common::file::SEQFDD::INVNO(),
                         Value(static_cast<int64_t>(
                             std::atol(tables::trimmed(*old, ::names::C_FDDTL::Fld::FDSEQNO()).c_str()))));
        });
    }
    // Both files were opened for exclusive use, so they must be released here; POSTCHANGE opens
    // the side file exclusively again.
    if (numbers) tables::close_self(*numbers);
    if (old) old->CLOSE();
    tables::send_status("", 1);
    return Value(true);
}

// Fills the series letters of every row, and what a newer layout added: the
// date, supplier and line numbers from the order-form headers, the entry
// numbers kept by PRECHANGE, the invoice's entry series and the principal.
Value C_FDDTL::POSTCHANGE(rt::Args a) {
    // The old layout, which decides below which steps have work to do.
    const Value& old = a[0];
    if (tables::open_self_natural(*this)) {
        // Only blank series letters are filled, so existing ones survive. Both letters have to be
        // in place before the header lookup below, which builds its key from them.
        tables::replace_all(
            *this, ::names::C_FDDTL::Fld::FDSR(), [] { return Value("E"); },
            [this] { return tables::trimmed(*this, ::names::C_FDDTL::Fld::FDSR()).empty(); });
        tables::replace_all(
            *this, ::names::C_FDDTL::Fld::FDSSR(), [] { return Value("A"); },
            [this] { return tables::trimmed(*this, ::names::C_FDDTL::Fld::FDSSR()).empty(); });
        // Skipped when the old layout already had line numbers, so existing dates, suppliers and
        // numbers are not overwritten.
        if (!tables::had_field(old, ::names::C_FDDTL::Fld::FDISEQNO())) {
            if (rt::Ref<DBFSERVER> header =
                    tables::open_foreign(names::tables_second_edition_stock::cls::C_FHHDR(), false,
                                         {.order = names::C_FHHDR::Tag::FH_NO(), .open = core::Opening::Checked})) {
                tables::each_record(*this, [&] {
                    // The key has the shape of the header's FH_NO order: series E and A with entry
                    // 42 give "EA000042".
                    const std::string key =
                        tables::field_text(*this, ::names::C_FDDTL::Fld::FDSR()) +
                        tables::field_text(*this, ::names::C_FDDTL::Fld::FDSSR()) +
                        rt::padl(tables::number_text(get(::names::C_FDDTL::Fld::FDSEQNO())), 6, '0');
                    // The lock is tried only after the header is found, so an order row without a
                    // header is passed over with no lock left on it.
                    if (!header->seek(Value(key), false) || !RECLOCK(Value())) return;
                    put(::names::C_FDDTL::Fld::FDDATE(), header->get(names::C_FHHDR::Fld::FHDATE()));
                    SET_PARTYCD(orderbook_cpp::supplier_of(*header));
                    // The next line number is looked up through the FD_IN order, whose key is
                    // FDISEQNO itself.
                    put(::names::C_FDDTL::Fld::FDISEQNO(),
                        GENSEQNO(Value(this), tables::next_number_rule(::names::C_FDDTL::Fld::FDISEQNO()),
                                 ::names::C_FDDTL::Tag::FD_IN()));
                    // Each row is committed before the next one asks for its number.
                    COMMITANDUNLOCK();
                });
                header->CLOSE();
            }
        }
        tables::close_self(*this);
    }
    const std::string side = DEFAULTDIR(core::CompanyFiles::SEQFDD_DBF);
    // Runs on the same condition under which PRECHANGE saves the numbers, and only if the side
    // file is there.
    if (tables::old_type(old, ::names::C_FDDTL::Fld::FDSEQNO()) == "C" && core::file_exists(side)) {
        rt::Ref<DBFSERVER> numbers = orderbook_cpp::plain(side);
        if (numbers && tables::open_self_natural(*this)) {
            numbers->go_top();
            // Walks both files in step: the third record here receives the third saved number.
            // Both skips stand outside the lock test, so a row that cannot be locked keeps its
            // value without shifting the numbers of the rows after it.
            while (!eof()) {
                tables::send_status("Updating C_FDDTL Invoice No Please Wait.... ", 1);
                if (RECLOCK(Value())) {
                    put(::names::C_FDDTL::Fld::FDSEQNO(), numbers->get(names::tables_common::file::SEQFDD::INVNO()));
                    COMMITANDUNLOCK();
                }
                skip(1);
                numbers->skip(1);
            }
            tables::close_self(*this);
        }
        if (numbers) numbers->CLOSE();
        // Erased once closed, because PRECHANGE saves nothing while the file exists; a later
        // change would otherwise find these old numbers.
        core::erase_file(side);
        tables::send_status("", 1);
    }
    // Fills one field that the old layout lacked. If the layout already had it, the table is not
    // even opened. Each call opens and closes the table by itself, so the calls do not depend on
    // one another.
    auto fill = [&](const rt::Symbol& field, const char* text, const std::function<Value()>& value,
                    const std::function<bool()>& condition) {
        if (tables::had_field(old, field) || !tables::open_self_natural(*this)) return;
        tables::send_status(text, 4);
        tables::replace_all(*this, field, value, condition);
        tables::close_self(*this);
        tables::send_status("", 4);
    };
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    // Only rows that carry an invoice entry number get the series; the others stay blank.
    fill(
        ::names::C_FDDTL::Fld::INVSEQSR(), "Updating C_FDDTL Please Wait... ", [&] { return Value(sub_series); },
        [this] { return !get(::names::C_FDDTL::Fld::INVSEQNO()).is_empty(); });
    const std::string principal = tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP(), "1");
    // FDPCCODE leads the keys of FD_INV and FD_IW, so a row left blank would not be found under
    // its principal in those orders.
    fill(
        ::names::C_FDDTL::Fld::FDPCCODE(), "Updating C_FDDTL FDPCCODE Please Wait... ",
        [&] { return Value(principal); },
        [this] { return tables::trimmed(*this, ::names::C_FDDTL::Fld::FDPCCODE()).empty(); });
    return Value(true);
}

// CNAME is set before the base PREINIT runs, so that the base starts with the shared file's name.
// The arguments pass through unchanged.
Value ORDERBOOKDETAILBROWSER_FDDTL::PREINIT(rt::Args a) {
    CNAME = Value("C_FDDTL.DBF");
    return C_FDDTL::PREINIT(a);
}

// Same order as in the other view: the file name first, then the base. PRECHANGE also builds its
// path from CNAME.
Value PURCHASEORDERDETAIL_FDDTL::PREINIT(rt::Args a) {
    CNAME = Value("C_FDDTL.DBF");
    return C_FDDTL::PREINIT(a);
}

// Looks up the current row's PDCD in the attached table, so the result follows the record pointer.
// This class does not open PD1MSTTBL itself.
rt::Value C_FDDTL::PDNAME() {
    return tables::attached_field(PD1MSTTBL, get(::names::C_FDDTL::Fld::PDCD()), names::C_PDMST::Fld::PDNAME());
}

rt::Array C_FDDTL::PURCHORDERBROWSERCOLS() {
    // The table holds pointers to the name functions, which are called only when the list is
    // built. The row order is the column order, and "Series" here shows the entry series FDSSR,
    // not FDSR.
    static const struct {
        const char* caption;
        rt::NameConstant field;
        int width;
    } cols[] = {{"Series", &Fld::FDSSR, 10}, {"Entry No.", &Fld::FDSEQNO, 10}, {"Date", &Fld::FDDATE, 12},
                {"Pd Cd", &Fld::PDCD, 10},   {"Qty1", &Fld::QTY1, 10},         {"Qty2", &Fld::QTY2, 10},
                {"Rate", &Fld::RATE, 12}};
    // A new array is built on each call, so a caller may change its copy without touching the
    // static table.
    rt::Array out;
    for (const auto& c : cols)
        out.add(rt::Value(rt::Array{rt::Value(c.caption), rt::Value(c.field()), rt::Value(c.width)}));
    return out;
}

const rt::Class& C_FDDTL::static_class() {
    using T = C_FDDTL;
    // Built once, on the first call, with the fields and orders of kTable. The text "PARTYCD" must
    // match the access name, so that reading and assigning go under one name.
    static const rt::Class& c = core::table_class<T>("C_FDDTL", DBFSERVER::static_class(), C_FDDTL_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .build();
    return c;
}

const rt::Class& ORDERBOOKDETAILBROWSER_FDDTL::static_class() {
    using T = ORDERBOOKDETAILBROWSER_FDDTL;
    // Asking for the base's static_class first makes sure C_FDDTL is registered before its view.
    // No table declaration is given here; it belongs to the base.
    static const rt::Class& c = rt::ClassDef<T>("ORDERBOOKDETAILBROWSER_FDDTL", C_FDDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PURCHASEORDERDETAIL_FDDTL::static_class() {
    using T = PURCHASEORDERDETAIL_FDDTL;
    // The registered text is the name by which the class is created, so it must stay equal to the
    // one in names.cls.h.
    static const rt::Class& c = rt::ClassDef<T>("PURCHASEORDERDETAIL_FDDTL", C_FDDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
