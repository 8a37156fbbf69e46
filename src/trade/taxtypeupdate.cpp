/*
 * Turns sales tax types with an included rate into new types under new codes, then moves groups
 * and products to those codes. The tax table is walked to the end first, and the chosen changes
 * are held in memory, so the walk meets old rows alone. New rows and code changes are then staged
 * in one unit's log and finished together. The tax table must be open in code order, because
 * finding a free code relies on seeks.
 */
#include "trade/taxtypeupdate.h"

#include <vector>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "core/walk.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/values.h"
#include "trade/codesuggest.h"
#include "trade/codeunit.h"
#include "util/context.h"

using rt::Value;

namespace taxtypeupdate_cpp {

rt::Ref<DBFSERVER> open_update_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

}  // namespace taxtypeupdate_cpp

namespace trade {

using namespace taxtypeupdate_cpp;

// Builds a base code from the current record's flags, rate and old code, then adds a counter until
// the code is free. An empty string comes back when the value passed holds no tax type table.
std::string NEWTAXCODE(const Value& taxes_given, const std::string& taken) {
    core::TableOf<TAXTYPE>* taxes = tables::table_of(taxes_given);
    if (!taxes) return std::string();
    const long here = taxes->recno();
    const bool inter_state = rt::is_true(taxes->get(names::TAXTYPE::Fld::TXCSTFLAG()));
    const std::string kind = tables::field_text(*taxes, names::TAXTYPE::Fld::TXFLAG());
    // An inter-state type takes "I" when its kind is "S" and "C" for other kinds; a type that is
    // not inter-state keeps its own kind as prefix.
    const std::string prefix = inter_state ? (kind == "S" ? "I" : "C") : kind;
    const std::string old_code = tables::field_text(*taxes, names::TAXTYPE::Fld::TXSEQNO());
    // Characters of the old code after the third are carried over: "ABCD" adds "D", while "X" adds
    // nothing.
    const std::string base =
        rt::alltrim(prefix + CGETTAXTYPE(Value(old_code), inter_state) +
                    CGETTAXRATE(tables::num(taxes->get(names::TAXTYPE::Fld::TXRSTRATE())), inter_state) +
                    (old_code.size() > 3 ? old_code.substr(3) : std::string()));
    std::string candidate = base;
    // The slashes make the search match whole codes, so "/SV1_1/" in the list does not block
    // "SV1". With SV1 in the table and SV1_1 taken, the candidates run SV1, SV1_1, SV1_2 and the
    // last is returned.
    for (int n = 1; taxes->seek(Value(candidate), false) || taken.find("/" + candidate + "/") != std::string::npos; ++n)
        candidate = base + "_" + std::to_string(n);
    // The seeks moved the table; without this the caller's walk would go on from the wrong record.
    taxes->go_to(here);
    return candidate;
}

// Returns true on every path, so the result does not tell a caller whether anything was converted.
bool UPDATETAXPOSTCHANGE() try {
    // The new tax types and the groups and products moved onto them, whole
    // or not at all.
    CodeUnit unit("Update Tax Type");
    if (!unit.ready("The tax types with included tax were not converted")) return true;
    auto taxes = open_update_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    if (!taxes->used()) return true;
    // Old types keep their included rate, so a second run would pick them again; a sales type
    // already marked inclusive is the sign that stops it.
    core::Walk first(*taxes);
    for (; first.on(); first.next())
        if (rt::is_true(taxes->get(names::TAXTYPE::Fld::TXVATINCL())) &&
            tables::field_text(*taxes, names::TAXTYPE::Fld::TXFLAG()) == "S") {
            core::ui().info_box(GOMAINWINDOW, "Information", "Tax Type Already Generated");
            taxes->CLOSE();
            return true;
        }
    struct Change {
        std::string old_code, new_code;
        Value fields;
    };
    std::vector<Change> changes;
    // Codes chosen in this walk are not in the table yet, so a seek cannot find them; this list
    // keeps two types with equal base codes apart.
    std::string taken = "/";
    core::Walk walk(*taxes);
    for (; walk.on(); walk.next()) {
        if (tables::field_text(*taxes, names::TAXTYPE::Fld::TXFLAG()) != "S" ||
            !(tables::num(taxes->get(names::TAXTYPE::Fld::TXINCL())) > 0))
            continue;
        Value fields(taxes->FIELDCOPYARRAY());
        taxes->COPYTOFIELDARRAY(fields);
        const std::string code = NEWTAXCODE(Value(taxes.get()), taken);
        taken += code + "/";
        changes.push_back({tables::field_text(*taxes, names::TAXTYPE::Fld::TXSEQNO()), code, fields});
    }
    if (first.failed() || walk.failed()) unit.walk_failed();
    // The new tax types, each a copy of its old one under the new code.
    for (const Change& c : changes) {
        std::vector<std::pair<rt::Symbol, Value>> row;
        const rt::Array names_and_values = c.fields.is_array() ? c.fields.array_value() : rt::Array();
        for (const Value& f : names_and_values) {
            if (!f.is_array()) continue;
            const rt::Array pair = f.array_value();
            const Value name = pair.get(1);
            // A field left blank stays blank in the new row.
            if ((!name.is_symbol() && !name.is_string()) || pair.get(2).is_nil()) continue;
            row.emplace_back(name.is_symbol() ? name.symbol_value() : rt::Symbol(rt::string_or_empty(name)),
                             pair.get(2));
        }
        // A field named by its symbol is the row's field of that stored name.
        auto set = [&](rt::Symbol field, const Value& v) {
            // Positions count from 1 and 0 means no such field, hence the test before indexing
            // with pos - 1.
            const size_t pos = taxes->field_pos(Value(field));
            dbf::WorkArea* area = taxes->area();
            if (pos && area) field = rt::Symbol(area->table().fields()[pos - 1].name);
            for (auto& [f, value] : row)
                if (f == field) {
                    value = v;
                    return;
                }
            // Reached when the old field was blank and so left out of the row above.
            row.emplace_back(field, v);
        };
        set(names::TAXTYPE::Fld::TXSEQNO(), Value(c.new_code));
        set(names::TAXTYPE::Fld::TXINCL(), Value(0));
        set(names::TAXTYPE::Fld::TXVATINCL(), Value(true));
        set(names::TAXTYPE::Fld::TXABATERT(), Value(0));
        unit.log().stage_append(*taxes, row);
    }
    auto groups = open_update_table(names::tables_common::cls::GROUP(), {});
    auto products = open_update_table(names::tables_common::cls::PRODUCT(), {});
    // A new code was free in the tax table while each old code stands in it, so a row moved by one
    // change is not matched again by a later one.
    for (const Change& c : changes) {
        core::ui().status_text("Update Tax in Group Please Wait...");
        if (groups->used()) {
            core::Walk g(*groups);
            for (; g.on(); g.next())
                if (tables::field_text(*groups, names::GROUP::Fld::TXSCD()) == c.old_code)
                    unit.log().stage(*groups, {{names::GROUP::Fld::TXSCD(), Value(c.new_code)}});
            if (g.failed()) unit.walk_failed();
        }
        if (products->used()) {
            core::Walk p(*products);
            for (; p.on(); p.next()) {
                core::ui().status_text("Update " + c.new_code + " In Product " +
                                       tables::field_text(*products, names::PRODUCT::Fld::PDCODE()) +
                                       " Please Wait...");
                if (tables::field_text(*products, names::PRODUCT::Fld::PDSTXSEQNO()) == c.old_code)
                    unit.log().stage(*products, {{names::PRODUCT::Fld::PDSTXSEQNO(), Value(c.new_code)}});
            }
            if (p.failed()) unit.walk_failed();
        }
    }
    // Finished while the tables are still open; the result decides only whether "Completed" is
    // shown.
    const bool whole = unit.finish("The tax types with included tax were not converted");
    if (groups->used()) groups->CLOSE();
    if (products->used()) products->CLOSE();
    core::ui().status_text("");
    if (whole) core::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    taxes->CLOSE();
    return true;
} catch (const core::LogRefused&) {
    // The function's locals, the unit and table references among them, are already destroyed when
    // this handler runs, so it can only report.
    core::ui().error_box(GOMAINWINDOW,
                         "The tax types were not updated: a write failed (the disk may be full). Every "
                         "table is as it was.");
    return true;
}

}  // namespace trade
