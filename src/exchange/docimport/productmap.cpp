/*
 * Collects the distinct product codes of chosen documents into rows for mapping, filling in the
 * company's own product where a link leads to one. Column positions are looked up once in the line
 * structure; then, for each chosen document, the lines are scanned from the start to its block of
 * rows. Each new pair of code and party is looked up in the links, and the linked code in the
 * product master. Both lookups move the record position of the tables passed in.
 */
#include "exchange/docimport/productmap.h"

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/product.names.h"

namespace docimport {

namespace {

using rt::Value;

// Positions count from 1, so 0 is free to mean that the column is absent. The name passed in must
// be in capitals.
size_t pm_position(const rt::Array& structure, const char* name) {
    for (size_t i = 1; i <= structure.size(); ++i)
        if (rt::upper(rt::alltrim(rt::string_or_text(structure.get(i).array_value().get(1)))) == name) return i;
    return 0;
}

// The width the table declares for a field (0 when it has no such field).
size_t declared_width(DBFSERVER& t, rt::Symbol field) {
    dbf::WorkArea* a = t.area();
    const size_t pos = a ? t.field_pos(Value(field)) : 0;
    // The field position counts from 1 but the table's list from 0, hence the subtraction. Without
    // a work area the width is 0 too.
    return pos ? a->table().fields()[pos - 1].len : 0;
}

// The link of the supplier's code (order PDL_SP: supplier code, then the
// supplier's product code, each padded to its field): the whole key, so
// that "P 1" does not find the link of "P 10", and a code longer than its
// field finds nothing rather than the link of its first characters.
bool seek_link(core::TableOf<PDLINK>& links, const std::string& party, const std::string& code) {
    const size_t party_width = declared_width(links, names::PDLINK::Fld::PDLSUPCODE()),
                 code_width = declared_width(links, names::PDLINK::Fld::PDLSPDCODE());
    if (!party_width || !code_width) return false;
    // Blanks at the end of the party do not count towards its width, as the padding below would
    // fill them in anyway.
    if (rt::rtrim(party).size() > party_width || code.size() > code_width) return false;
    return links.seek(Value(rt::padr(party, static_cast<int>(party_width)) + rt::padr(code, static_cast<int>(code_width))),
                      false);
}

}  // namespace

rt::Array products_to_map(const std::vector<ChosenDocument>& chosen, const rt::Array& lines,
                          const rt::Array& line_structure, core::TableOf<PDLINK>* links,
                          core::TableOf<PRODUCT>* products) {
    rt::Array out;
    const size_t p_code = pm_position(line_structure, "PDCD"), p_name = pm_position(line_structure, "PDNAME"),
                 p_pack = pm_position(line_structure, "PACKING"), p_mrp = pm_position(line_structure, "MRP");
    // Without a code column no row could be identified, so the result is empty; the other three
    // columns may be missing.
    if (!p_code) return out;
    auto cell = [](const rt::Array& row, size_t pos) { return pos ? row.get(pos) : Value(""); };
    // A product is the same only for the same party: P1 from S1 in two documents gives one row, P1
    // from S2 another.
    auto listed = [&out](const std::string& code, const std::string& party) {
        for (const Value& r : out)
            if (rt::string_or_text(r.array_value().get(1)) == code &&
                rt::string_or_text(r.array_value().get(7)) == party)
                return true;
        return false;
    };
    for (const ChosenDocument& doc : chosen) {
        bool inside = false;
        for (const Value& lv : lines) {
            if (!lv.is_array()) continue;
            const rt::Array& line = lv.array_value();
            const bool ours =
                rt::string_or_text(line.get(2)) == doc.series && rt::string_or_text(line.get(3)) == doc.number;
            if (!ours) {
                // Relies on a document's rows being neighbours; a later separate block of the same
                // document would not be read.
                if (inside) break;  // the document's rows end here
                continue;
            }
            inside = true;
            // Only blanks at the end are cut, so codes that differ in leading or inner blanks stay
            // different.
            const std::string code = rt::rtrim(rt::string_or_text(line.get(p_code)));
            if (rt::alltrim(code).empty() || listed(code, doc.party)) continue;
            Value own_code(""), own_name(""), own_packing(""), how("");
            if (links && links->used() && seek_link(*links, doc.party, code)) {
                // Set as soon as the link is found, before the product is sought: a link to a
                // product that is gone gives "L" with empty own fields.
                how = Value("L");
                if (products && products->used() &&
                    products->seek(links->get(names::PDLINK::Fld::PDLMPDCODE()), false)) {
                    own_code = products->get(names::PRODUCT::Fld::PDCODE());
                    own_name = products->get(names::PRODUCT::Fld::PDNAME());
                    own_packing = products->get(names::PRODUCT::Fld::PDPACKING());
                }
            }
            // The order is fixed by its readers, and the check for repeats above reads elements 1
            // and 7. A missing name or packing column gives "", a missing MRP column 0.
            out.add(Value(rt::Array{Value(code), cell(line, p_name), cell(line, p_pack), own_code, own_name,
                                    own_packing, Value(doc.party), p_mrp ? line.get(p_mrp) : Value(0), Value(""),
                                    Value(0), how}));
        }
    }
    return out;
}

}  // namespace docimport
