/*
 * Makes the validation tools callable by name at run time. add_validation_commands first has the
 * classes and GETGLLINKVHR registered, then puts each repair on the command class and a forwarder
 * of the same name on the main window. A forwarder creates a command object, notes it in CALLCLASS
 * where the window has that member, and sends it the message with the caller's arguments. A name
 * that find_method already finds is left alone, so the existing method stays in force.
 */
#include "admin/validation/register.h"

#include <mutex>

#include "admin/validation/challancheck.h"
#include "admin/validation/ledgerlinks.h"
#include "admin/validation/names.cls.h"
#include "admin/validation/names.msg.h"
#include "admin/validation/receiptlinks.h"
#include "admin/validation/register.names.h"
#include "admin/validation/repairs.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "tables/register.h"
#include "tables/second-edition-sales/names.msg.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

// The underscore is needed because a C++ member function cannot bear its class's name; the message
// itself is CHKRECPTBYINV. The validation:: prefix picks the free function of that name.
Value CHKRECPTBYINV::CHKRECPTBYINV_(rt::Args) {
    validation::CHKRECPTBYINV();
    return Value(true);
}

const rt::Class& CHKRECPTBYINV::static_class() {
    static const rt::Class& c = rt::ClassDef<CHKRECPTBYINV>("CHKRECPTBYINV").creatable().declared().build();
    return c;
}

namespace validation {

namespace register_cpp {

// Readers go by position: 1 to 3 the row's own side, 4 to 6 the linked side, 7 the amount.
Value link_row(const LinkRow& r) {
    return Value(rt::Array{Value(r.series), Value(r.voucher), Value(r.item), Value(r.linked_series),
                           Value(r.linked_voucher), Value(r.linked_item), Value(r.amount)});
}

Value getgllinkvhr(rt::Args a) {
    // A single line is looked up only when series, voucher and item are all strings. With one of
    // them missing, say a series and voucher without an item, all links are rebuilt instead and
    // argument 3 is not touched.
    const bool one = a[0].is_string() && a[1].is_string() && a[2].is_string();
    if (!one) {
        rebuild_links();
        return Value(true);
    }
    std::vector<LinkRow> rows;
    line_links(std::string(a[0].string_value()), std::string(a[1].string_value()), std::string(a[2].string_value()),
               rows);
    // Rows are appended to an array the caller already passed, so several lookups can gather in
    // one array; anything else starts an empty one.
    rt::Array out = a[3].is_array() ? a[3].array_value() : rt::Array();
    for (const LinkRow& r : rows) out.add(link_row(r));
    rt::store(a, 3, Value(out));
    return Value(true);
}

}  // namespace register_cpp

void register_validation() {
    // add_validation_commands comes through here on each call; the flag lets the registration run
    // once.
    static std::once_flag once;
    std::call_once(once, [] {
        tables::register_classes();
        ::CHKRECPTBYINV::static_class();
        CHALLANCHECKREPORT::static_class();
        rt::register_function("GETGLLINKVHR", &register_cpp::getgllinkvhr);
    });
}

void add_validation_commands(const rt::Class& main_window, const rt::Class& command_class) {
    register_validation();
    auto& main = const_cast<rt::Class&>(main_window);
    auto& commands = const_cast<rt::Class&>(command_class);
    struct Command {
        rt::Symbol name;
        Value (*run)(rt::Args);
    };
    const Command repairs[] = {
        {names::admin_validation::msg::UPDATEGLLINK(),
         [](rt::Args) {
             rebuild_links();
             return Value(true);
         }},
        {names::admin_validation::msg::UPDATELINK(),
         [](rt::Args) {
             repoint(Pointers::Link);
             return Value();
         }},
        {names::admin_validation::msg::UPDATERCDTL2(),
         [](rt::Args) {
             repoint(Pointers::ReceiptBills);
             return Value();
         }},
        {names::admin_validation::msg::UPDATEPDC(),
         [](rt::Args a) {
             // Only an explicit FALSE passes false; a missing or non-logical argument counts as
             // TRUE.
             repoint(Pointers::ChequeBills, !a[0].is_logical() || a[0].logical_value());
             return Value();
         }},
        {names::admin_validation::msg::DELETEDUPLICATEPRODUCT(),
         [](rt::Args) {
             DELETEDUPLICATEPRODUCT();
             return Value(true);
         }},
        // FALSE only when the user declined.
        {names::admin_validation::msg::PHPOSTCHECK(),
         [](rt::Args) {
             // A declined run has done FALSE and an empty error, while a refused one carries its
             // reason and so answers TRUE.
             const Repair r = PHPOSTCHECK();
             return Value(r.done || !r.error.empty());
         }},
        {names::tables_second_edition_sales::msg::UPDPDLTFROMLASTBH(),
         [](rt::Args) {
             UPDPDLTFROMLASTBH();
             return Value(true);
         }},
        {names::admin_validation::msg::UPDATEACSUMHO(),
         [](rt::Args) {
             UPDATEACSUMHO();
             return Value(true);
         }},
    };
    const rt::Symbol cls(command_class.name());
    for (const Command& r : repairs) {
        if (!commands.find_method(r.name))
            commands.add_method(r.name, [run = r.run](rt::Object&, rt::Args a) { return run(a); });
        if (!main.find_method(r.name))
            main.add_method(r.name, [cls, name = r.name](rt::Object& m, rt::Args a) {
                // The object is created when the command runs, not here. The repair's own answer
                // is dropped: the window answers TRUE even if PHPOSTCHECK was declined.
                rt::Ref<rt::Object> o = rt::try_create(cls);
                if (!o) return Value(true);
                if (rt::is_access(m, names::admin_validation::msg::CALLCLASS()))
                    rt::assign(m, names::admin_validation::msg::CALLCLASS(), Value(o));
                rt::send(*o, name, a);
                return Value(true);
            });
    }
    if (!main.find_method(names::CHKRECPTBYINV::Msg::CHKRECPTBYINV()))
        main.add_method(names::CHKRECPTBYINV::Msg::CHKRECPTBYINV(), [](rt::Object& m, rt::Args) {
            // The command answers nothing, asked or not.
            if (!util::ui().ok_cancel_box(Value(&m), "Receipt Links", "Validate Receipt Links ?")) return Value();
            rt::Ref<rt::Object> o = rt::try_create(names::admin_validation::cls::CHKRECPTBYINV());
            if (!o) return Value();
            if (rt::is_access(m, names::admin_validation::msg::CALLCLASS()))
                rt::assign(m, names::admin_validation::msg::CALLCLASS(), Value(o));
            rt::send(*o, names::CHKRECPTBYINV::Msg::CHKRECPTBYINV());
            return Value();
        });
    // The account balance validation's links part: BAL_VALID with its flags
    // defaulting to run now, no reposting, links only.
    if (!main.find_method(names::admin_validation::msg::BAL_VALIDUPDLINK()))
        main.add_method(names::admin_validation::msg::BAL_VALIDUPDLINK(), [](rt::Object& m, rt::Args a) {
            // Each flag falls back by itself: a call with only FALSE sends FALSE, FALSE, TRUE.
            auto flag = [&](size_t i, bool d) { return Value(a[i].is_logical() ? a[i].logical_value() : d); };
            // Set before the send, so that FLAGG is already TRUE while BAL_VALID runs.
            if (GOGLOBALCONST.is_object())
                rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::FLAGG(), Value(true));
            rt::try_send(Value(&m), names::admin_validation::msg::BAL_VALID(),
                         {flag(0, true), flag(1, false), flag(2, true)});
            return Value(true);
        });
}

}  // namespace validation
