/*
 * Lists what is still to be ordered by walking the order book once in its FD_BY order and looking
 * up each item's product and supplier by code. The result is an array of arrays whose positions
 * follow OrderRowField. suppliers_of_rows then takes such rows and turns their supplier ids into a
 * list for choosing from, so the two functions meet only in that row layout. Each function opens
 * its own tables and keeps nothing between calls.
 */
#include "exchange/online/orderlist.h"

#include <cmath>

#include "exchange/csv/reading.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/values.h"

namespace exchange_online {

using csvexport::Table;
using rt::Value;

namespace {

// Trims before testing, so a field holding only padding counts as not filled in.
bool blank(const Value& v) { return rt::alltrim(rt::string_or_empty(v)).empty(); }

}  // namespace

rt::Array pending_order_rows(bool reload) {
    rt::Array rows;
    Table book(names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_BY());
    // A book that does not open gives the same empty list as a book with nothing pending; the
    // caller cannot tell the two apart.
    if (!book.open()) return rows;
    Table products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()),
        suppliers(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    for (book.top(); book.more(); book.skip()) {
        if (rt::alltrim(book.text(names::C_FDDTL::Fld::FDSR())) != "F") continue;
        const bool ordered = rt::is_true(book.field(names::C_FDDTL::Fld::ORDERED()));
        const bool uninvoiced = blank(book.field(names::C_FDDTL::Fld::INVSR())) &&
                                blank(book.field(names::C_FDDTL::Fld::INVSEQSR())) &&
                                tables::num(book.field(names::C_FDDTL::Fld::INVSEQNO())) == 0;
        // Without reload a row stays only when it is neither ordered nor invoiced. With reload it
        // is dropped only when it is both: an ordered item with blank INVSR and INVSEQSR and
        // INVSEQNO 0 is skipped by the first rule and listed by the second.
        if (reload ? !(!ordered || uninvoiced) : (ordered || !uninvoiced)) continue;
        const std::string product = book.text(names::C_FDDTL::Fld::PDCD()),
                          supplier = book.text(names::C_FDDTL::Fld::SUPCD());
        // Declared inside the loop so that a failed seek leaves them empty instead of carrying
        // over the previous item's values.
        std::string name, pack, upc, id;
        if (products.seek(Value(product))) {
            name = products.text(names::PRODUCT::Fld::PDNAME());
            pack = products.text(names::PRODUCT::Fld::PDPACKING());
            upc = products.text(names::PRODUCT::Fld::UPC());
        }
        if (suppliers.seek(Value(supplier))) id = suppliers.text(names::SUPPLIER::Fld::ESUP());
        // The amount is taken from QTY1 alone: 10 at a rate of 4.5 gives 45, whatever QTY2 holds.
        const double qty = tables::num(book.field(names::C_FDDTL::Fld::QTY1())),
                     rate = tables::num(book.field(names::C_FDDTL::Fld::RATE()));
        // The order here must match OrderRowField, since readers fetch by position: the id is
        // value 15, kRowSupplierId.
        rows.add(Value(rt::Array{
            Value(true), Value(product), Value(name), Value(pack), Value(book.text(names::C_FDDTL::Fld::FDSR())),
            Value(book.text(names::C_FDDTL::Fld::FDSSR())),
            Value(tables::num(book.field(names::C_FDDTL::Fld::FDSEQNO()))),
            Value(tables::num(book.field(names::C_FDDTL::Fld::FDISEQNO()))), book.field(names::C_FDDTL::Fld::FDDATE()),
            Value(qty), Value(tables::num(book.field(names::C_FDDTL::Fld::QTY2()))), Value(rate),
            Value(rt::round2(qty * rate)), Value(upc), Value(id), Value(supplier)}));
    }
    return rows;
}

std::vector<ServiceSupplier> suppliers_of_rows(const rt::Array& rows) {
    std::vector<ServiceSupplier> out;
    // Ordered by SU_EM here, because the search is by service id and not by supplier code as
    // above.
    Table suppliers(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM());
    for (const Value& r : rows) {
        if (!r.is_array()) continue;
        const std::string id = rt::string_or_empty(r.array_value().get(kRowSupplierId));
        // Only the test trims. The id itself is kept as it stands, so two ids that differ in
        // padding are two entries.
        if (rt::alltrim(id).empty()) continue;
        bool known = false;
        for (const ServiceSupplier& s : out) known = known || s.id == id;
        if (known) continue;
        ServiceSupplier s;
        s.id = id;
        // A miss still adds the entry, with name and code empty, so no id of the rows is lost.
        if (suppliers.seek(Value(id))) {
            s.name = suppliers.text(names::SUPPLIER::Fld::SUNAME());
            s.code = suppliers.text(names::SUPPLIER::Fld::SUCODE());
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace exchange_online
