/*
 * Asks for the options of the purchase challan check and installs the main window command that
 * opens it. EXPOSE passes the caption to the base report, request_rows describes the boxes from
 * the current members, and take_request brings the answers back into those members and on to the
 * report. The command creates the object with the main window as its argument and then sends it
 * EXPOSE.
 */
#include "admin/validation/windows/challancheck.h"

#include "admin/validation/windows/balancevalidation.h"
#include "admin/validation/windows/challancheck.names.h"
#include "admin/validation/windows/names.cls.h"
#include "admin/validation/windows/names.msg.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "reports/kit.h"

using rt::Value;

namespace validation_windows {

Value CHLNSTCHECK::EXPOSE(rt::Args) { return TBWINREPORT::EXPOSE({Value("Check Purchase Challan")}); }

// A box is tied to its option by the field symbol: take_request reads the flag under the same
// symbol, so the two lists must change together. The members give the starting ticks, so the same
// object asked again starts from the last answers.
std::vector<core::ParamRow> CHLNSTCHECK::request_rows() {
    const Value logical = DBFSERVER::spec(names::core::cls::LOGICALFS());
    auto box = [&](double row, const char* caption, const rt::Symbol& field, bool value) {
        return core::ParamRow{.row = row,
                              .caption = Value(caption),
                              .caption_width = 30,
                              .field = field,
                              .field_width = 1,
                              .value = Value(value),
                              .spec = logical,
                              .kind = core::ParamKind::CheckBox};
    };
    return {
        box(1, "Recalculate Pending Challan", names::validation_windows::CHLNSTCHECK::Msg::RECALCPENDINGCHALLAN(),
            RECALCPENDINGCHALLAN),
        box(2, "Update Challan No in Detail", names::validation_windows::CHLNSTCHECK::Msg::LUPDATEDTL(), LUPDATEDTL),
        box(3, "Update Inv.No", names::validation_windows::CHLNSTCHECK::Msg::LUPDATEINV(), LUPDATEINV)};
}

// The three boxes into the report's options.
void CHLNSTCHECK::take_request(const reports::Request& q) {
    // The members are set before take is called, since the options handed on are built from them.
    RECALCPENDINGCHALLAN = q.flag(names::validation_windows::CHLNSTCHECK::Msg::RECALCPENDINGCHALLAN());
    LUPDATEDTL = q.flag(names::validation_windows::CHLNSTCHECK::Msg::LUPDATEDTL());
    LUPDATEINV = q.flag(names::validation_windows::CHLNSTCHECK::Msg::LUPDATEINV());
    take({.recalculate = RECALCPENDINGCHALLAN, .update_lines = LUPDATEDTL, .update_lists = LUPDATEINV});
}

void add_challan_check_command(const rt::Class& main_window) {
    register_classes();
    auto& main = const_cast<rt::Class&>(main_window);
    // The lookup makes a repeated call harmless: a class that already finds a CHLNSTCHECK method
    // keeps it. The cast is needed because adding a method changes the class.
    if (!main.find_method(names::admin_validation_windows::cls::CHLNSTCHECK()))
        main.add_method(names::admin_validation_windows::cls::CHLNSTCHECK(), [](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> o = rt::try_create(names::admin_validation_windows::cls::CHLNSTCHECK(), {Value(&m)});
            // When no object could be made the command still answers true, and nothing is exposed.
            if (!o) return Value(true);
            // A main window without CALLCLASS can use the command too; the local reference then
            // keeps the object through EXPOSE.
            if (rt::is_access(m, names::admin_validation_windows::msg::CALLCLASS()))
                rt::assign(m, names::admin_validation_windows::msg::CALLCLASS(), Value(o));
            rt::send(*o, gui::msg::EXPOSE());
            return Value(true);
        });
}

const rt::Class& CHLNSTCHECK::static_class() {
    using C = CHLNSTCHECK;
    // Built on the first call and shared afterwards; asking for the base's class here makes sure
    // that one is built first.
    static const rt::Class& c =
        rt::ClassDef<C>("CHLNSTCHECK", validation::CHALLANCHECKREPORT::static_class()).creatable().declared().build();
    return c;
}

}  // namespace validation_windows
