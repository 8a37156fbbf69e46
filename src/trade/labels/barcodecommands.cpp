/*
 * Carries out the bar-code maintenance commands and lets callers reach the label pickers by
 * argument position. The by-position functions turn a loose argument list into a typed request,
 * call the function of the same kind in labels, and store the resulting arrays back into the
 * caller's arguments. The two bulk runs open the tables they need, hand them to the writers
 * declared elsewhere, and turn the returned result into one message box. add_barcode_commands
 * links the menu to this: the main window's method creates a command object and sends it the same
 * name, which ends in resequence_command.
 */
#include "trade/labels/barcodecommands.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/labels/barcodechange.h"
#include "trade/labels/pickers.h"
#include "trade/names.msg.h"
#include "util/arrayscan.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace barcodecommands_cpp {

// Null for a value that is no object and for an object of another class, so a caller needs one
// test before using the table.
DBFSERVER* command_server(const Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}

// An argument past the end of a short call reads as nil, which lets the pickers below apply their
// defaults without counting arguments.
Value arg(rt::Args a, size_t i) { return i < a.size() ? a[i] : Value(); }

}  // namespace barcodecommands_cpp

using namespace barcodecommands_cpp;

namespace labels {

bool update_lot_numbers(const LotUpdate& req) {
    // A bulk rewrite of the batches: not while documents are entered.
    core::MaintenanceLock lock("Update Lot No");
    // The lock is a local of this function, so it lasts through the write and the message box, up
    // to whichever return is taken.
    if (!lock.held_or_said()) return false;
    DBFSERVER* p = command_server(req.products);
    // The product table belongs to the caller: it must arrive open and is left open. Only the
    // batch table, opened below, is closed here.
    if (!p || !p->used()) {
        util::ui().error_box(GOMAINWINDOW, "The lot numbers were not updated: the product list could not be opened.");
        return false;
    }
    std::string file;
    rt::Ref<DBFSERVER> b =
        tables::open_as_it_stands(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), file);
    if (!b) {
        util::ui().error_box(GOMAINWINDOW, "The lot numbers were not updated: " + file + " could not be opened.");
        return false;
    }
    const labels::LotWriteResult r = labels::update_lot_in_batches(
        *p, *b, req.chosen, [](const std::string&) { rt::fault_step("lot number update"); });
    // Closed before any box is shown, so the batch table is not kept open while the user reads the
    // message.
    tables::close_table(b);
    const std::string report = labels::lot_write_report(r);
    if (!r.written) {
        // Nothing was written (a run cut off elsewhere is still alive, or
        // the journal could not be made): say why, not "Completed".
        util::ui().error_box(GOMAINWINDOW, report);
        return false;
    }
    // A successful run can still have something to report, which then follows "Completed" on a new
    // line.
    util::ui().info_box(GOMAINWINDOW, "Information", report.empty() ? "Completed" : "Completed\r\n" + report);
    return true;
}

}  // namespace labels

bool GETPRODLISTOFBARCODE(rt::Args a) {
    // The by-name call of the label pickers' bar-code product list.
    labels::BarcodeProductPick p;
    // Only a real logical TRUE ticks the rows at the start; a number or a text in this place
    // counts as FALSE.
    p.mark = arg(a, 3).is_logical() && arg(a, 3).logical_value();
    // The reverse default: showing is on unless a logical FALSE is passed, so a short call still
    // shows the picker.
    p.show = !arg(a, 4).is_logical() || arg(a, 4).logical_value();
    p.reduce = arg(a, 5).is_logical() && arg(a, 5).logical_value();
    // A missing argument means sorted; one that is given is judged by its truth value.
    p.sort = arg(a, 6).is_nil() || rt::is_true(arg(a, 6));
    p.caption = arg(a, 7);
    p.origin = arg(a, 8);
    // Without a number the request keeps its own default. A fraction is cut off, so 10.7 gives 10.
    if (arg(a, 9).is_number()) p.rows = static_cast<int>(arg(a, 9).number_value());
    if (arg(a, 10).is_number()) p.width = static_cast<int>(arg(a, 10).number_value());
    p.owner = arg(a, 11);
    p.discontinued = rt::is_true(arg(a, 12));
    const Value groups = arg(a, 2);
    rt::Array list;
    const bool answer = labels::GETPRODLISTOFBARCODE(arg(a, 0), list,
                                                     groups.is_array() ? groups.array_value() : rt::Array(), p);
    // The list goes back into the second argument whatever the answer is, so the caller must look
    // at the answer and not just at the list.
    rt::store(a, 1, Value(list));
    return answer;
}

bool UGETGPARR(rt::Args a) {
    // A seventh argument names what to list instead of the groups by name:
    // this picker lists nothing then, and says nothing.
    rt::store(a, 1, Value(rt::Array()));
    // Both outputs are emptied before the early returns, so a refused call leaves no rows from an
    // earlier one in the caller's variables.
    rt::store(a, 2, Value(rt::Array()));
    if (!rt::alltrim(rt::string_or_empty(arg(a, 6))).empty()) return false;
    if (!command_server(arg(a, 0))) return false;
    labels::CompanyPick p;
    p.mark = rt::is_true(arg(a, 3));
    // Here a missing argument means FALSE, unlike the product picker above, where showing is the
    // default.
    p.show = rt::is_true(arg(a, 4));
    p.reduce = rt::is_true(arg(a, 5));
    p.caption = arg(a, 7);
    p.origin = arg(a, 8);
    if (arg(a, 9).is_number()) p.rows = static_cast<int>(arg(a, 9).number_value());
    if (arg(a, 10).is_number()) p.width = static_cast<int>(arg(a, 10).number_value());
    p.owner = arg(a, 11);
    rt::Array names, codes;
    const bool answer = labels::GETGPARR(arg(a, 0), names, codes, p);
    rt::store(a, 1, Value(names));
    rt::store(a, 2, Value(codes));
    return answer;
}

rt::Array REMOVE_UNSELECTED(const Value& rows) {
    // The caller's rows stay as they are: the ticked ones of a copy.
    rt::Array copy = rows.is_array() ? rows.array_value().clone() : rt::Array();
    return labels::REMOVE_UNSELECTED(copy);
}

namespace labels {

bool resequence_command(bool first_edition) {
    rt::Ref<DBFSERVER> stock = core::open_table(
        first_edition ? ::names::tables_kn_stock::cls::STOCK() : ::names::tables_second_edition_stock::cls::C_STOCK(),
        {.shared = true, .order = first_edition ? names::STOCK::Tag::St_pb() : names::C_STOCK::Tag::St_pb()});
    rt::Ref<DBFSERVER> batches =
        core::open_table(::names::tables_common::cls::BATCH(), {.shared = true, .order = names::BATCH::Tag::BH_PB()});
    // The number the renumbering starts from, taken from the system settings.
    const double first = tables::num(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::FIRSTLOTNO()));
    auto& ui = util::ui();
    // The test stops at the first table that did not open, so the question is put only when the
    // run could really start.
    if (stock && batches && ui.yes_no_box(GOMAINWINDOW, "Resequence Barcode", "Are You Sure To Resequence Barcode?")) {
        const LotWriteResult r = first_edition ? resequence_stock_barcodes(*batches, *stock, first)
                                               : resequence_barcodes(*batches, *stock, first);
        const std::string report = lot_write_report(r);
        if (r.written)
            ui.info_box(GOMAINWINDOW, "Information", report.empty() ? "Completed" : "Completed\r\n" + report);
        else
            ui.error_box(GOMAINWINDOW, report);
    }
    // Each table is closed if it opened, also when the other one failed or the user said no.
    if (stock) stock->CLOSE();
    if (batches) batches->CLOSE();
    return true;
}

void add_barcode_commands(const rt::Class& main_window, const rt::Class& command_class) {
    // Methods are added to the very classes passed in, so the const of the parameters has to be
    // lifted.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    rt::Class& commands = const_cast<rt::Class&>(command_class);
    // Kept as a symbol and copied into the lambda below, because the method runs long after this
    // call has returned.
    const rt::Symbol command_cls(command_class.name());
    for (const auto& [name, first_edition] : {std::pair{::names::trade::msg::CRESEQUENCEBARCODE(), false},
                                              std::pair{::names::trade::msg::RESEQUENCEBARCODE(), true}}) {
        // Testing first makes a second call harmless: the methods it added before are found and
        // kept.
        if (!commands.find_method(name))
            commands.add_method(name, [first_edition = first_edition](rt::Object&, rt::Args) {
                return Value(resequence_command(first_edition));
            });
        if (!main.find_method(name))
            main.add_method(name, [command_cls, name = name](rt::Object& m, rt::Args) {
                // If no command object can be created, the menu method answers TRUE without
                // running anything.
                rt::Ref<rt::Object> o = rt::try_create(command_cls);
                if (!o) return Value(true);
                // The window is given the command object before the command runs, but only if it
                // has such an access.
                if (rt::is_access(m, ::names::trade::msg::CALLCLASS()))
                    rt::assign(m, ::names::trade::msg::CALLCLASS(), Value(o));
                // Sent by name, so a method the command class already had is the one that runs.
                return rt::send(*o, name);
            });
    }
}

}  // namespace labels

