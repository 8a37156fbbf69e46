#include "accounts/windows/codecommands.h"

#include "core/filesystem.h"
#include "core/globaltable.h"
#include "names/accounts_windows_masters.h"
#include "names/accounts_windows_vouchers.h"
#include "names/tables_accounts.h"
#include "names/trade.h"
#include "platform/gui/messages.h"

using rt::Value;

namespace accounts_windows {

namespace codecommands_cpp {

Value spec(const char* cls) { return Value(rt::create(rt::Symbol(cls))); }

void keep_called(rt::Object& main, const Value& o) {
    if (rt::is_access(main, names::trade::msg::CALLCLASS())) rt::assign(main, names::trade::msg::CALLCLASS(), o);
}

// The company for this station alone: FALSE (the message shown) when
// another station has it open.
bool alone() { return !GLOBALISUSEDBYOTHERNODE(Value(true)); }

// A code-change dialog of the class, shown with its texts.
Value code_dialog(rt::Object& main, rt::Symbol cls, rt::Args show_args, bool destroy_after) {
    if (!rt::is_class(cls)) return Value(false);
    if (!alone()) return Value(false);
    rt::Ref<rt::Object> w = rt::create(cls, {Value(&main), Value(false), Value(false)});
    keep_called(main, Value(w));
    rt::send(*w, gui::msg::SHOW(), show_args);
    if (destroy_after) rt::try_send(Value(w), gui::msg::DESTROY());
    return Value(true);
}

Value change_voucher_no(rt::Object& main, rt::Args) {
    return code_dialog(main, names::tables_accounts::GLPART::CHANGEVOUCHERNO(),
                       {Value(), Value("Voucher No."), Value("Voucher Type"), spec("CHARACTER6"), spec("CHARACTER2")},
                       false);
}

Value copy_voucher_no(rt::Object& main, rt::Args) {
    return code_dialog(
        main, names::accounts_windows_vouchers::cls::COPYVOUCHERNO(),
        {Value(), Value("Copy Voucher No."), Value("Voucher Type"), spec("CHARACTER6"), spec("CHARACTER2")}, true);
}

Value change_account_code(rt::Object& main, rt::Args) {
    return code_dialog(
        main, names::accounts_windows_masters::cls::CHANGEACCOUNTCODE(),
        {Value(), Value("Account Code"), Value("Account Name"), spec("CHARACTER7"), Value(), Value("EACCOUNTNAMESLE")},
        false);
}

Value change_schedule_no(rt::Object& main, rt::Args) {
    return code_dialog(main, names::accounts_windows_masters::cls::CHANGESCHEDULENO(),
                       {Value(), Value("Schedule No."), Value("Schedule Name"), spec("NUMERIC3")}, false);
}

Value resequence_voucher_no(rt::Object& main, rt::Args) {
    if (!rt::is_class(names::accounts_windows_vouchers::cls::RESEQUENCEVOUCHERNO()) || !alone()) return Value(false);
    rt::Ref<rt::Object> o = rt::create(names::accounts_windows_vouchers::cls::RESEQUENCEVOUCHERNO());
    keep_called(main, Value(o));
    rt::send(*o, gui::msg::SHOW(), {Value(&main)});
    return Value(true);
}

Value missing_voucher_no(rt::Object& main, rt::Args) {
    if (!rt::is_class(names::accounts_windows_vouchers::cls::MISSINGVOUCHERNO())) return Value(false);
    rt::Ref<rt::Object> w = rt::create(names::accounts_windows_vouchers::cls::MISSINGVOUCHERNO(), {Value(&main)});
    rt::send(*w, gui::msg::SHOW());
    return Value(true);
}

}  // namespace codecommands_cpp

void add_code_change_commands(const rt::Class& main_window) {
    using namespace codecommands_cpp;
    rt::Class& main = const_cast<rt::Class&>(main_window);
    const std::pair<const char*, Value (*)(rt::Object&, rt::Args)> commands[] = {
        {"CHANGEVOUCHERNO", change_voucher_no},         {"COPYVOUCHERNO", copy_voucher_no},
        {"RESEQUENCEVOUCHERNO", resequence_voucher_no}, {"CHANGEACCOUNTCODE", change_account_code},
        {"CHANGESCHEDULENO", change_schedule_no},       {"MISSINGVOUCHERNO", missing_voucher_no},
    };
    for (const auto& [name, fn] : commands)
        if (!main.find_method(rt::Symbol(name))) main.add_method(rt::Symbol(name), fn);
}

}  // namespace accounts_windows
