/*
 * Decides where a VAT-forms command goes on, running the tax-code check when the setting UPDATETAX
 * says it is still to be done. The two gates read the flag in opposite senses: the second edition
 * checks while it is TRUE and clears it, the first edition checks while it is FALSE and sets it.
 */
#include "trade/vatforms.h"

#include "core/ui.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "settings/edconst.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "trade/codesuggest.h"
#include "trade/names.fn.h"
#include "util/context.h"

using rt::Value;

namespace vatforms_cpp {

void set_update_flag(bool on) { rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::UPDATETAX(), Value(on)); }

}  // namespace vatforms_cpp

namespace trade {

using namespace vatforms_cpp;

VatFormsNext second_edition_vat_gate() {
    rt::Array rows;
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::UPDATETAX())) {
        RESQXCONST();
        // The flag is saved before the codes are looked at, so the next use goes straight to the
        // forms even if this check finds codes to update.
        set_update_flag(false);
        SAVEQXCONST();
        rows = GENTAXCODE();
    }
    if (!rows.empty()) {
        core::ui().info_box(GOMAINWINDOW, "Tax Code", "Some Tax Codes not Proper, Update Tax Codes First");
        return VatFormsNext::UpdateCodes;
    }
    return VatFormsNext::Forms;
}

VatFormsNext first_edition_vat_gate() {
    rt::Array rows;
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::UPDATETAX())) {
        RESKNCONST();
        set_update_flag(true);
        SAVEKNCONST();
        // The first edition's check of the tax codes, where the program has it.
        if (rt::is_function(names::trade::fn::GETTAXARRAY())) {
            // Anything but an array counts as no codes found, and the gate answers Forms.
            const Value found = rt::call_function(names::trade::fn::GETTAXARRAY(), {});
            if (found.is_array()) rows = found.array_value();
        }
    }
    if (!rows.empty()) {
        if (!core::ui().yes_no_box(GOMAINWINDOW, "Tax Code", "Some Tax Codes not Proper, Update Tax Codes First"))
            return VatFormsNext::Nothing;
        return VatFormsNext::UpdateCodes;
    }
    return VatFormsNext::Forms;
}

}  // namespace trade
