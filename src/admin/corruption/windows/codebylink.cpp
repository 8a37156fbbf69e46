/*
 * Gives the products linked to one supplier that supplier's own product codes. The command reads
 * the suppliers into {name, code} pairs, lets the user pick one by name, and hands only the code
 * to purchimport::change_codes_by_link, which does the change under a progress window. The
 * LinkChanges it returns is the sole source of the closing message. An empty supplier code ends
 * the command before anything is changed.
 */
#include "admin/corruption/windows/codebylink.h"

#include "admin/corruption/commands.h"
#include "admin/corruption/windows/names.cls.h"
#include "admin/corruption/windows/names.msg.h"
#include "core/dbfserver.h"
#include "exchange/purchimport/productcode.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace corruption_windows {

namespace codebylink_cpp {

using rt::Value;

// {name, code} of every supplier, in name order.
rt::Array supplier_choices() {
    // A supplier table that can't be opened gives an empty list, so the box still comes up, with
    // nothing to choose.
    rt::Array out;
    rt::Ref<DBFSERVER> s = tables::table_by_name(names::tables_common::cls::SUPPLIER());
    if (!s || !s->used()) return out;
    s->SETORDER(names::SUPPLIER::Tag::SU_NM(), Value());
    for (s->go_top(); !s->eof(); s->skip(1))
        out.add(Value(rt::Array{s->get(names::SUPPLIER::Fld::SUNAME()), s->get(names::SUPPLIER::Fld::SUCODE())}));
    s->CLOSE();
    return out;
}

// The supplier's code chosen, empty on Exit.
std::string ask_supplier(const Value& owner, const rt::Array& choices) {
    const Value spec(
        rt::create(names::platform_dbf::cls::FIELDSPEC(),
                   {gui::make_hyperlabel(names::SUPPLIER::Fld::SUCODE()), Value("C"), Value(7), Value(0)}));
    rt::Ref<rt::Object> box = rt::try_create(names::ui_dialogs::cls::INPUTBOXCOMBO(), {owner});
    // A box that can't be created gives the same empty answer as Exit, and the caller then changes
    // nothing.
    if (!box) return {};
    const Value answer =
        rt::send(*box, gui::msg::SHOW(),
                 {Value(), Value("Change Product Code"), spec, Value(""), Value(choices), Value(true),
                  gui::make_dimension({200, 22}), Value("Supplier Name"), gui::make_dimension({100, 20})});
    // The blanks are trimmed so that an answer of blanks alone counts as empty.
    return rt::alltrim(rt::string_or_text(answer));
}

// Builds the text of the closing box. A supplier without links gets one sentence of its own;
// otherwise the count of changed codes comes first, then a note if the run was stopped, then the
// refused links.
std::string summary(const purchimport::LinkChanges& c, const std::string& supplier) {
    if (c.links == 0) return "Supplier " + supplier + " has no product links: nothing was changed.";
    std::string text = "Product codes changed: " + std::to_string(c.changed.size());
    if (c.stopped) text += "\nStopped before the last link.";
    if (!c.refused.empty()) {
        text += "\nNot changed:";
        size_t shown = 0;
        for (const std::string& r : c.refused) {
            // At most 20 refusals are listed, to keep the box readable. With 23, the 21st pass
            // finds shown at 21, adds "... and 3 more" and leaves the loop.
            if (++shown > 20) {
                text += "\n... and " + std::to_string(c.refused.size() - 20) + " more";
                break;
            }
            text += "\n" + r;
        }
    }
    return text;
}

Value change_by_link(rt::Object&, rt::Args) {
    const Value owner = GOMAINWINDOW;
    const std::string supplier = ask_supplier(owner, supplier_choices());
    // Nothing was chosen, so no change window is made and no closing box appears.
    if (supplier.empty()) return Value(true);
    // The change window the codes go through; it is not shown.
    rt::Ref<rt::Object> change = rt::try_create(names::admin_corruption_windows::cls::CCHANGEPRODUCTCODE(), {owner});
    purchimport::LinkChanges result;
    // The lambda fills result by reference, so result is declared outside it and read only after
    // run_progress returns.
    util::ui().run_progress(owner, "Change Product Code", true,
                            [&](util::Progress& p) { result = purchimport::change_codes_by_link(supplier, &p); });
    // The hidden window is destroyed only after the run, since the codes go through it, and before
    // the closing box comes up.
    if (change) rt::send(*change, gui::msg::DESTROY());
    util::ui().info_box(owner, "Change Product Code", summary(result, supplier));
    return Value(true);
}

}  // namespace codebylink_cpp

// The handler uses neither its receiver nor its arguments, so the same function serves whichever
// of the two classes gets the message.
void add_code_by_link_command(const rt::Class& main_window, const rt::Class& command_class) {
    corruption::add_command(main_window, command_class, names::admin_corruption_windows::msg::CHANGEPRODUCTCODEBYLINK(),
                            codebylink_cpp::change_by_link);
}

}  // namespace corruption_windows
