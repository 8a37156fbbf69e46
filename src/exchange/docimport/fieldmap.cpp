/*
 * Builds the field map and the row structures for imported documents by listing table descriptions
 * rather than naming each field. A single Builder starts the header and line structures with fixed
 * columns, then adds the described fields of the tables picked by the import kind, then a few
 * extra line columns. Each added field goes into the map and into one structure together. The
 * order of the calls is the order of the resulting columns, so moving a call moves positions.
 */
#include "exchange/docimport/fieldmap.h"

#include <initializer_list>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "tables/exchange/names.cls.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/names.cls.h"

namespace docimport {

namespace {

using rt::Value;

Value column(const char* name, const char* type, int len, int dec) {
    return Value(rt::Array{Value(name), Value(type), Value(len), Value(dec)});
}

struct Fixed {
    const char* name;
    const char* type;
    int len, dec;
};

// Order matters: products_to_map reads a line's series and number as elements 2 and 3, which are
// RecSR and RecSeqNo here. A new column belongs after the eighth, or those positions shift.
constexpr Fixed kHeadFixed[] = {{"Selected", "L", 1, 0}, {"RecSR", "C", 1, 0},    {"RecSeqNo", "C", 10, 0},
                                {"RecISeqno", "N", 5, 0}, {"RecID", "C", 20, 0},   {"PARTYCD", "C", 7, 0},
                                {"RecSSR", "C", 1, 0},    {"RecDate", "D", 8, 0}};
// The line structure takes the first five entries of the list above, so its first table field is
// element 6, while the header's is element 9.
constexpr int kLineFixedCount = 5;  // Selected .. RecID

struct Extra {
    const char* name;
    const char* type;
    int len, dec;
    const char* caption;
};

// The map is built by one of these, which keeps the three arrays in step.
class Builder {
public:
    explicit Builder(const char* kind_text) : kind_(kind_text) {
        // The fixed columns go into the structures only. They get no row in the map, so a position
        // in the map is not a position in a structure.
        for (const Fixed& f : kHeadFixed) map_.head.add(column(f.name, f.type, f.len, f.dec));
        for (int i = 0; i < kLineFixedCount; ++i)
            map_.lines.add(column(kHeadFixed[i].name, kHeadFixed[i].type, kHeadFixed[i].len, kHeadFixed[i].dec));
    }
    // Every field of a table class's description, in description order,
    // into the map and the header or line structure. The table is made
    // without being opened: only its description is read.
    void table(const rt::Symbol& cls, bool header) {
        rt::Ref<DBFSERVER> o = core::make_table(cls, {.open = core::Opening::Closed});
        DBFSERVER* t = o.get();
        // A table that could not be made adds no fields and reports nothing; the map is then
        // simply shorter.
        if (!t) return;
        for (const Value& r : t->FIELDDESCSTRUCTWITHREMARK()) {
            const rt::Array& f = r.array_value();
            // The fifth element is the caption that serves as column id. One that is not a string
            // becomes an empty id, so the row keeps its five elements.
            const Value caption = f.get(5).is_string() ? f.get(5) : Value("");
            add(f.get(1), f.get(2), f.get(3), f.get(4), caption, header);
        }
    }
    void extra(const Extra& e) {
        add(Value(e.name), Value(e.type), Value(e.len), Value(e.dec), Value(e.caption), false);
    }
    FieldMap take() { return std::move(map_); }

private:
    void add(const Value& name, const Value& type, const Value& len, const Value& dec, const Value& caption,
             bool header) {
        rt::Array row{name, type, len, dec, caption};
        // Added as a sixth element, and only when the builder was given a kind text; map_fields_kn
        // passes null and gets rows of five.
        if (kind_) row.add(Value(header ? "Transaction" : "Detail"));
        map_.fields.add(Value(row));
        (header ? map_.head : map_.lines).add(Value(rt::Array{name, type, len, dec}));
    }
    const char* kind_;  // the retail map's rows carry their row kind
    FieldMap map_;
};

}  // namespace

FieldMap map_fields_kn(char kind) {
    Builder b(nullptr);
    switch (kind) {
        case 'P':
            b.table(names::tables_second_edition_sales::cls::C_PIHDR(), true);
            break;
        case 'R':
            b.table(names::tables_second_edition_sales::cls::C_SRHDR(), true);
            break;
        case 'O':
            b.table(names::tables_second_edition_sales::cls::C_PERHDR(), true);
            break;
        // Another kind gets no header table: its header structure stays at the eight fixed
        // columns, and its lines come from C_STOCK below.
        default: break;
    }
    b.table(kind == 'O' ? names::tables_second_edition_sales::cls::PERDTL()
                        : names::tables_second_edition_stock::cls::C_STOCK(),
            false);
    for (const Extra& e : {Extra{"PDNAME", "C", 40, 0, "Product Name"}, Extra{"PACKING", "C", 10, 0, "Packing"},
                           Extra{"MRP", "N", 10, 2, "M.R.P."}, Extra{"NETAMT", "N", 10, 2, "Net Amount"}})
        b.extra(e);
    // Purchases alone take a second line table, placed after the extra columns, with RATE as the
    // last column.
    if (kind == 'P') {
        b.table(names::tables_second_edition_sales::cls::C_CNDTL(), false);
        b.extra({"RATE", "N", 10, 2, "Price"});
    }
    return b.take();
}

FieldMap map_fields_lp(char kind) {
    Builder b("lp");
    // Only purchases have a header table here; for 'O' and 'R' the header structure is the fixed
    // columns alone.
    if (kind == 'P') b.table(names::tables_exchange::cls::PIHDRLP(), true);
    b.table(kind == 'O' ? names::tables_second_edition_sales::cls::PERDTL() : names::tables_exchange::cls::STOCKLP(),
            false);
    for (const Extra& e : {Extra{"PDNAME", "C", 40, 0, "NameToPrint"}, Extra{"PACKING", "C", 10, 0, "Packing"},
                           Extra{"MRP", "N", 10, 2, "MRP"}, Extra{"TOTQTY1", "N", 7, 0, "TOTQTY1"},
                           Extra{"TOTQTY2", "N", 4, 0, "TOTQTY2"}})
        b.extra(e);
    return b.take();
}

}  // namespace docimport
