#include "exchange/online/orderlist.h"

#include <cmath>

#include "exchange/csv/reading.h"
#include "names/tables_accounts/IDETAIL.h"
#include "names/tables_common/BATCHPD.h"
#include "names/tables_common/CRDRARRAY.h"
#include "names/tables_common/C_CNDTLSTOCK.h"
#include "names/tables_common/C_FDDTL.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/SUPPLIER.h"
#include "names/tables_common/cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"

namespace exchange_online {

using csvexport::Table;
using rt::Value;

namespace {

bool blank(const Value& v) { return rt::alltrim(rt::string_or_empty(v)).empty(); }

}  // namespace

rt::Array pending_order_rows(bool reload) {
    rt::Array rows;
    Table book(names::tables_common::cls::C_FDDTL(), "FD_BY");
    if (!book.open()) return rows;
    Table products(names::tables_accounts::IDETAIL::PRODUCT(), "PD_CD"), suppliers(names::tables_common::cls::SUPPLIER(), "SU_CD");
    for (book.top(); book.more(); book.skip()) {
        if (rt::alltrim(book.text(names::tables_common::C_FDDTL::field::FDSR())) != "F") continue;
        const bool ordered = rt::is_true(book.field(names::tables_common::C_FDDTL::field::ORDERED()));
        const bool uninvoiced = blank(book.field(names::tables_common::C_FDDTL::field::INVSR())) && blank(book.field(names::tables_common::C_FDDTL::field::INVSEQSR())) &&
                                tables::num(book.field(names::tables_common::C_FDDTL::field::INVSEQNO())) == 0;
        if (reload ? !(!ordered || uninvoiced) : (ordered || !uninvoiced)) continue;
        const std::string product = book.text(names::tables_common::C_CNDTLSTOCK::PDCD()), supplier = book.text(names::tables_common::C_FDDTL::field::SUPCD());
        std::string name, pack, upc, id;
        if (products.seek(Value(product))) {
            name = products.text(names::tables_common::BATCHPD::PDNAME());
            pack = products.text(names::tables_common::PRODUCT::field::PDPACKING());
            upc = products.text(names::tables_common::C_FDDTL::field::UPC());
        }
        if (suppliers.seek(Value(supplier))) id = suppliers.text(names::tables_common::SUPPLIER::field::ESUP());
        const double qty = tables::num(book.field(names::tables_common::C_FDDTL::field::QTY1())), rate = tables::num(book.field(names::tables_common::CRDRARRAY::RATE()));
        rows.add(Value(rt::Array{Value(true), Value(product), Value(name), Value(pack), Value(book.text(names::tables_common::C_FDDTL::field::FDSR())),
                                 Value(book.text(names::tables_common::C_FDDTL::field::FDSSR())), Value(tables::num(book.field(names::tables_common::C_FDDTL::field::FDSEQNO()))),
                                 Value(tables::num(book.field(names::tables_common::C_FDDTL::field::FDISEQNO()))), book.field(names::tables_common::C_FDDTL::field::FDDATE()),
                                 Value(qty), Value(tables::num(book.field(names::tables_common::C_FDDTL::field::QTY2()))), Value(rate),
                                 Value(std::round(qty * rate * 100) / 100), Value(upc), Value(id), Value(supplier)}));
    }
    return rows;
}

std::vector<ServiceSupplier> suppliers_of_rows(const rt::Array& rows) {
    std::vector<ServiceSupplier> out;
    Table suppliers(names::tables_common::cls::SUPPLIER(), "SU_EM");
    for (const Value& r : rows) {
        if (!r.is_array()) continue;
        const std::string id = rt::string_or_empty(r.array_value().get(kRowSupplierId));
        if (rt::alltrim(id).empty()) continue;
        bool known = false;
        for (const ServiceSupplier& s : out) known = known || s.id == id;
        if (known) continue;
        ServiceSupplier s;
        s.id = id;
        if (suppliers.seek(Value(id))) {
            s.name = suppliers.text(names::tables_common::SUPPLIER::field::SUNAME());
            s.code = suppliers.text(names::tables_common::SUPPLIER::field::SUCODE());
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace exchange_online
