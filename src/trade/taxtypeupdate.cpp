#include "trade/taxtypeupdate.h"

#include <vector>

#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/ui.h"
#include "names/settings/field.h"
#include "names/tables_common/GROUP.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/TAXTYPE.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/attached.h"
#include "tables/kit/values.h"
#include "trade/codesuggest.h"
#include "util/context.h"

using rt::Value;

namespace taxtypeupdate_cpp {

rt::Ref<DBFSERVER> open_update_table(const char* cls, const char* order) {
    return rt::ref_cast<DBFSERVER>(rt::create(
        rt::Symbol(cls),
        {Value(), Value(), Value(), Value(), order ? Value(order) : Value(), Value(), Value(), Value(true)}));
}

}  // namespace taxtypeupdate_cpp

namespace trade {

using namespace taxtypeupdate_cpp;

std::string NEWTAXCODE(const Value& taxes_given, const std::string& taken) {
    DBFSERVER* taxes = tables::table_of(taxes_given);
    if (!taxes) return std::string();
    const long here = taxes->recno();
    const bool inter_state = rt::is_true(taxes->get(names::tables_common::TAXTYPE::field::TXCSTFLAG()));
    const std::string kind = tables::field_text(*taxes, names::tables_common::TAXTYPE::field::TXFLAG());
    const std::string prefix = inter_state ? (kind == "S" ? "I" : "C") : kind;
    const std::string old_code = tables::field_text(*taxes, names::tables_common::TAXTYPE::field::TXSEQNO());
    const std::string base =
        rt::alltrim(prefix + CGETTAXTYPE(Value(old_code), inter_state) +
                    CGETTAXRATE(tables::num(taxes->get(names::settings::field::TXRSTRATE())), inter_state) +
                    (old_code.size() > 3 ? old_code.substr(3) : std::string()));
    std::string candidate = base;
    for (int n = 1; taxes->seek(Value(candidate), false) || taken.find("/" + candidate + "/") != std::string::npos; ++n)
        candidate = base + "_" + std::to_string(n);
    taxes->go_to(here);
    return candidate;
}

bool UPDATETAXPOSTCHANGE() {
    core::MaintenanceLock lock("Update Tax Type");
    if (!lock.held_or_said()) return true;
    auto taxes = open_update_table("TAXTYPE", "Tx_NO");
    if (!taxes->used()) return true;
    for (taxes->go_top(); !taxes->eof(); taxes->skip(1))
        if (rt::is_true(taxes->get(names::tables_common::TAXTYPE::field::TXVATINCL())) &&
            tables::field_text(*taxes, names::tables_common::TAXTYPE::field::TXFLAG()) == "S") {
            core::ui().info_box(GOMAINWINDOW, "Information", "Tax Type Already Generated");
            taxes->CLOSE();
            return true;
        }
    struct Change {
        std::string old_code, new_code;
        Value fields;
    };
    std::vector<Change> changes;
    std::string taken = "/";
    for (taxes->go_top(); !taxes->eof(); taxes->skip(1)) {
        if (tables::field_text(*taxes, names::tables_common::TAXTYPE::field::TXFLAG()) != "S" ||
            !(tables::num(taxes->get(names::tables_common::TAXTYPE::field::TXINCL())) > 0))
            continue;
        Value fields(taxes->FIELDCOPYARRAY());
        taxes->COPYTOFIELDARRAY(fields);
        const std::string code = NEWTAXCODE(Value(taxes.get()), taken);
        taken += code + "/";
        changes.push_back({tables::field_text(*taxes, names::tables_common::TAXTYPE::field::TXSEQNO()), code, fields});
    }
    // The new tax types first, so that no group or product is moved to a
    // code the table does not hold.
    std::vector<const Change*> made;
    for (const Change& c : changes) {
        if (!taxes->APPEND(Value())) continue;
        taxes->COPYFROMFIELDARRAY(c.fields);
        taxes->put(names::tables_common::TAXTYPE::field::TXSEQNO(), Value(c.new_code));
        taxes->put(names::tables_common::TAXTYPE::field::TXINCL(), Value(0));
        taxes->put(names::tables_common::TAXTYPE::field::TXVATINCL(), Value(true));
        taxes->put(names::tables_common::TAXTYPE::field::TXABATERT(), Value(0));
        taxes->COMMITANDUNLOCK();
        made.push_back(&c);
    }
    auto groups = open_update_table("GROUP", nullptr);
    auto products = open_update_table("PRODUCT", nullptr);
    for (const Change* c : made) {
        core::ui().status_text("Update Tax in Group Please Wait...");
        if (groups->used())
            for (groups->go_top(); !groups->eof(); groups->skip(1))
                if (tables::field_text(*groups, names::tables_common::GROUP::field::TXSCD()) == c->old_code &&
                    groups->RECLOCK(Value())) {
                    groups->put(names::tables_common::GROUP::field::TXSCD(), Value(c->new_code));
                    groups->COMMITANDUNLOCK();
                }
        if (products->used())
            for (products->go_top(); !products->eof(); products->skip(1)) {
                core::ui().status_text("Update " + c->new_code + " In Product " +
                                       tables::field_text(*products, names::tables_common::PRODUCT::field::PDCODE()) +
                                       " Please Wait...");
                if (tables::field_text(*products, names::tables_common::PRODUCT::field::PDSTXSEQNO()) == c->old_code &&
                    products->RECLOCK(Value())) {
                    products->put(names::tables_common::PRODUCT::field::PDSTXSEQNO(), Value(c->new_code));
                    products->COMMITANDUNLOCK();
                }
            }
    }
    if (groups->used()) groups->CLOSE();
    if (products->used()) products->CLOSE();
    core::ui().status_text("");
    core::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    taxes->CLOSE();
    return true;
}

}  // namespace trade
