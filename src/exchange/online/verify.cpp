/*
 * Lists the order book as rows for the user to tick and copies the ticked ones into INV_DTL.
 * order_book_rows joins each order line with its product and supplier, values() lays a row out in
 * the column order of verify_fields(), and append_verified writes the rows back field by field. A
 * missing product or supplier leaves blanks but does not drop the line. Appending carries on past
 * a row that fails, while a table that cannot be opened ends the run.
 */
#include "exchange/online/verify.h"

#include <cmath>

#include "exchange/csv/reading.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"

namespace exchange_online {

using csvexport::Table;
using rt::Value;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// values() matches these names letter for letter: a column renamed here but not there would fall
// through to the blank for its type.
const std::vector<VerifyField>& verify_fields() {
    static const std::vector<VerifyField> f{
        {"Selected", 'L', 1, 0},    {"TRANSR", 'C', 4, 0},     {"TRANNO", 'N', 6, 0},     {"TRANDT", 'D', 10, 0},
        {"SUPPDNAME", 'C', 40, 0},  {"SUPPDPACK", 'C', 10, 0}, {"SUPNAME", 'C', 40, 0},   {"QTY", 'N', 8, 2},
        {"FRQTY", 'N', 8, 2},       {"RATE", 'N', 8, 2},       {"AMOUNT", 'N', 15, 2},    {"CHNO", 'C', 10, 0},
        {"CHDT", 'D', 10, 0},       {"SUPCODE", 'C', 7, 0},    {"SUPPDCODE", 'C', 12, 0}, {"BUYCODE", 'C', 12, 0},
        {"BUYPDCODE", 'C', 12, 0},  {"UPC", 'C', 20, 0},       {"REASON", 'C', 1, 0},     {"BATCH", 'C', 20, 0},
        {"MRP", 'N', 12, 2},        {"EXPDT", 'D', 10, 0},     {"PACKCONV", 'N', 6, 0},   {"TDISCOUNT", 'N', 5, 2},
        {"TDISCAMT", 'N', 15, 2},   {"ADDSCH", 'N', 8, 4},     {"ADDSCHAMT", 'N', 15, 2}, {"ADDDISC", 'N', 5, 2},
        {"ADDDISCAMT", 'N', 15, 2}, {"VATAPP", 'C', 3, 0},     {"VAT", 'N', 8, 2},        {"ADDTAX", 'N', 8, 2},
        {"DBDISC", 'N', 15, 2},     {"MRPINCL", 'L', 1, 0},    {"CST", 'N', 10, 2},       {"SGST", 'N', 10, 2},
        {"CGST", 'N', 10, 2},       {"IGST", 'N', 10, 2},      {"BASEQTY", 'N', 10, 2},   {"BASEFRQTY", 'N', 10, 2},
        {"DUEDT", 'D', 10, 0},      {"REMARKS", 'C', 255, 0},  {"VERIFY", 'L', 1, 0},     {"BATCHID", 'C', 20, 0},
    };
    return f;
}

// Walks the column list and not the members, so a value's position cannot drift from its column
// when columns are moved.
rt::Array VerifyRow::values() const {
    rt::Array a;
    for (const VerifyField& f : verify_fields()) {
        const std::string n = f.name;
        Value v;
        // The tests by name must come before those by type: TRANSR is a 'C' column and would
        // otherwise come out empty. Columns without a name here get a blank of their type, so CHNO
        // becomes an empty text and CHDT an empty date, while MRP keeps no value.
        if (n == "Selected") v = Value(selected);
        else if (n == "TRANSR") v = Value(series);
        else if (n == "TRANNO") v = Value(number);
        else if (n == "TRANDT") v = date;
        else if (n == "SUPPDNAME") v = Value(product_name);
        else if (n == "SUPPDPACK") v = Value(pack);
        else if (n == "SUPNAME") v = Value(supplier_name);
        else if (n == "QTY") v = Value(quantity);
        else if (n == "FRQTY") v = Value(free_quantity);
        else if (n == "RATE") v = Value(rate);
        else if (n == "AMOUNT") v = Value(amount);
        else if (n == "SUPCODE") v = Value(supplier_code);
        else if (n == "SUPPDCODE") v = Value(product_code);
        else if (f.type == 'C') v = Value("");
        else if (f.type == 'D') v = Value::empty_date();
        else if (f.type == 'L') v = Value(false);
        a.add(v);  // numbers of the service's own data: no value
    }
    return a;
}

std::vector<VerifyRow> order_book_rows() {
    std::vector<VerifyRow> out;
    Table book(names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_NO());
    if (!book.open()) return out;
    Table products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()),
        suppliers(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    for (book.top(); book.more(); book.skip()) {
        // The tick and the series keep their defaults, so each line is offered ticked and as
        // "PORD", whatever series it has in the order book.
        VerifyRow r;
        r.number = tables::num(book.field(names::C_FDDTL::Fld::FDSEQNO()));
        r.date = book.field(names::C_FDDTL::Fld::FDDATE());
        r.product_code = book.text(names::C_FDDTL::Fld::PDCD());
        r.supplier_code = book.text(names::C_FDDTL::Fld::SUPCD());
        // The name and packing are filled only on a hit; the row starts out empty each time round,
        // so nothing from the previous product can remain.
        if (products.seek(Value(r.product_code))) {
            r.product_name = products.text(names::PRODUCT::Fld::PDNAME());
            r.pack = products.text(names::PRODUCT::Fld::PDPACKING());
        }
        if (suppliers.seek(Value(r.supplier_code))) r.supplier_name = suppliers.text(names::SUPPLIER::Fld::SUPNAME());
        r.quantity = tables::num(book.field(names::C_FDDTL::Fld::QTY1()));
        r.free_quantity = tables::num(book.field(names::C_FDDTL::Fld::QTY2()));
        r.rate = tables::num(book.field(names::C_FDDTL::Fld::RATE()));
        // Left unrounded here: 2.5 at a rate of 1.25 stays 3.125 until append_verified rounds it
        // for storing.
        r.amount = r.quantity * r.rate;
        out.push_back(std::move(r));
    }
    return out;
}

// Returns the count and the failures together, so a caller can tell a partial run from a complete
// one.
VerifyOutcome append_verified(const std::vector<VerifyRow>& rows) {
    VerifyOutcome out;
    rt::Ref<DBFSERVER> t;
    for (const VerifyRow& r : rows) {
        if (!r.selected) continue;
        // Opened at the first ticked row and reused after that. With nothing ticked the table is
        // not touched and the outcome is zero rows without a failure.
        if (!t) {
            t = tables::open_checked(names::tables_exchange::cls::INV_DTL(), Value());
            if (!t) {
                // One message stands for all rows, since none of them could be written. No row has
                // been appended at this point, because the open comes before the first append.
                out.failed.push_back("The table INV_DTL could not be opened: no line was verified");
                return out;
            }
        }
        if (!t->APPEND(Value())) {
            // Names the row for the user, for example "Order 122 (P000017): " and then the table's
            // own reason. The remaining rows are still tried.
            out.failed.push_back("Order " + tables::number_text(Value(r.number)) + " (" +
                                 rt::alltrim(r.product_code) + "): " + t->CREATEERRORSTRING());
            continue;
        }
        t->put(names::INV_DTL::Fld::TRANSR(), Value(r.series));
        // Goes in as text, although the listing shows the column as a number: 122 is stored as
        // "122".
        t->put(names::INV_DTL::Fld::TRANNO(), Value(tables::number_text(Value(r.number))));
        // Without a real date the put is left out, and the field keeps what the new record started
        // with.
        if (r.date.is_date()) t->put(names::INV_DTL::Fld::TRANDT(), r.date);
        t->put(names::INV_DTL::Fld::SUPPDNAME(), Value(r.product_name));
        t->put(names::INV_DTL::Fld::SUPPDPACK(), Value(r.pack));
        t->put(names::INV_DTL::Fld::SUPNAME(), Value(r.supplier_name));
        t->put(names::INV_DTL::Fld::QTY(), Value(r.quantity));
        // The listing calls this column FRQTY, but the table's field is FREEQTY; copying by the
        // names in verify_fields() would miss it.
        t->put(names::INV_DTL::Fld::FREEQTY(), Value(r.free_quantity));
        t->put(names::INV_DTL::Fld::RATE(), Value(r.rate));
        // Rounded to two decimals, the number of places the AMOUNT column shows.
        t->put(names::INV_DTL::Fld::AMOUNT(), Value(rt::round2(r.amount)));
        t->put(names::INV_DTL::Fld::SUPCODE(), Value(r.supplier_code));
        t->put(names::INV_DTL::Fld::SUPPDCODE(), Value(r.product_code));
        t->put(names::INV_DTL::Fld::VERIFY(), Value(true));
        t->COMMITANDUNLOCK();
        ++out.appended;
    }
    tables::close_table(t);
    return out;
}

}  // namespace exchange_online
