/*
 * Gives the main window's class a set of commands, each of which opens one dialog, created by
 * class symbol through the runtime. A command passes its class and caption texts to one of two
 * helpers, or does the same steps itself, and the helper creates the dialog, keeps it in the main
 * window's CALLCLASS and sends it SHOW. Commands that must have the company to themselves ask
 * alone() before anything is created, so a refusal leaves no window behind. The SHOW arguments are
 * read by position, so an empty Value holds the place of one left out. add_code_change_commands
 * has to run on the class before the commands can be sent to its objects.
 */
#include "accounts/windows/codecommands.h"

#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/names.msg.h"
#include "accounts/windows/names.upper.h"
#include "accounts/windows/vouchers/names.cls.h"
#include "core/context.h"
#include "core/filesystem.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "util/context.h"

using rt::Value;

namespace accounts_windows {

namespace codecommands_cpp {

// Creates a new object at each call, so two arguments or two openings do not share one. There is
// no is_class test here, unlike for the dialogs: the core classes named by the commands are
// expected to be registered.
Value spec(const rt::Symbol& cls) { return Value(rt::create(cls)); }

// A main window without CALLCLASS is passed over, and the dialog is then held only by the local
// reference of the command that made it. With CALLCLASS, each new dialog replaces the one kept
// before.
void keep_called(rt::Object& main, const Value& o) {
    if (rt::is_access(main, names::accounts_windows::msg::CALLCLASS())) rt::assign(main, names::accounts_windows::msg::CALLCLASS(), o);
}

// The company for this station alone: FALSE (the message shown) when
// another station has it open.
bool alone() { return !GLOBALISUSEDBYOTHERNODE(Value(true)); }

// A code-change dialog of the class, shown with its texts.
Value code_dialog(rt::Object& main, rt::Symbol cls, rt::Args show_args, bool destroy_after) {
    // The class is looked up before alone() is asked, so a program without this dialog neither
    // touches the shared table nor shows the sharing message.
    if (!rt::is_class(cls)) return Value(false);
    // Must come before the create: on a refusal the command ends with FALSE, and CALLCLASS still
    // holds whatever it held before.
    if (!alone()) return Value(false);
    // These dialogs take the owner and two FALSE values, where master_dialog passes the owner
    // alone.
    rt::Ref<rt::Object> w = rt::create(cls, {Value(&main), Value(false), Value(false)});
    // Kept before SHOW, so the dialog can already be reached through CALLCLASS while it is on the
    // screen.
    keep_called(main, Value(w));
    rt::send(*w, gui::msg::SHOW(), show_args);
    // Asked for by the copy command only. The user may have closed the window already by the time
    // SHOW returns, so DESTROY goes through try_send here.
    if (destroy_after) rt::try_send(Value(w), gui::msg::DESTROY());
    return Value(true);
}

// The dialog builds its captions from the second argument: "Voucher No." becomes "Change Voucher
// No." for the window and "Old Voucher No." and "New Voucher No." for the two fields. Changing
// this text therefore changes all three.
Value change_voucher_no(rt::Object& main, rt::Args) {
    return code_dialog(main, names::accounts_windows_vouchers::cls::CHANGEVOUCHERNO(),
                       {Value(), Value("Voucher No."), Value("Voucher Type"), spec(names::core::cls::CHARACTER6()),
                        spec(names::core::cls::CHARACTER2())},
                       false);
}

// The word "Copy" in the label changes the captions: the window reads "Copy Voucher No." and the
// old number's label "Old  Voucher No.", with two blanks where the word stood.
Value copy_voucher_no(rt::Object& main, rt::Args) {
    return code_dialog(main, names::accounts_windows_vouchers::cls::COPYVOUCHERNO(),
                       {Value(), Value("Copy Voucher No."), Value("Voucher Type"), spec(names::core::cls::CHARACTER6()),
                        spec(names::core::cls::CHARACTER2())},
                       true);
}

// The empty fifth argument keeps the lookup's name in the sixth place, where the dialog expects
// it.
Value change_account_code(rt::Object& main, rt::Args) {
    return code_dialog(main, names::accounts_windows_masters::cls::CHANGEACCOUNTCODE(),
                       {Value(), Value("Account Code"), Value("Account Name"), spec(names::core::cls::CHARACTER7()),
                        Value(), Value("EACCOUNTNAMESLE")},
                       false);
}

// Four arguments only: no second format and no lookup, so the places after the fourth are simply
// not sent.
Value change_schedule_no(rt::Object& main, rt::Args) {
    return code_dialog(main, names::accounts_windows_masters::cls::CHANGESCHEDULENO(),
                       {Value(), Value("Schedule No."), Value("Schedule Name"), spec(names::core::cls::NUMERIC3())},
                       false);
}

// Does not go through code_dialog because its object is created without arguments and gets the
// main window with SHOW instead. The || still asks for the class first and calls alone() only when
// the class exists.
Value resequence_voucher_no(rt::Object& main, rt::Args) {
    if (!rt::is_class(names::accounts_windows_vouchers::cls::RESEQUENCEVOUCHERNO()) || !alone()) return Value(false);
    rt::Ref<rt::Object> o = rt::create(names::accounts_windows_vouchers::cls::RESEQUENCEVOUCHERNO());
    keep_called(main, Value(o));
    rt::send(*o, gui::msg::SHOW(), {Value(&main)});
    return Value(true);
}

// No alone() here, so the command also opens while other stations work in the company, and the
// dialog is not kept in CALLCLASS.
Value missing_voucher_no(rt::Object& main, rt::Args) {
    if (!rt::is_class(names::accounts_windows_vouchers::cls::MISSINGVOUCHERNO())) return Value(false);
    rt::Ref<rt::Object> w = rt::create(names::accounts_windows_vouchers::cls::MISSINGVOUCHERNO(), {Value(&main)});
    rt::send(*w, gui::msg::SHOW());
    return Value(true);
}

// The code changes of the masters: the dialog of the class created with
// the main window as owner, kept in CALLCLASS and shown with its texts;
// nothing when the class is not part of the program. No shared-use check
// but where the change is the accounts' own (it rewrites the vouchers and
// ledgers of the company: the company for this station alone). NIL.
Value master_dialog(rt::Object& main, rt::Symbol cls, std::vector<Value> show_args, bool alone_first = false) {
    // NIL is the answer both for an absent class and after a dialog was shown; only the refusal
    // below gives FALSE. A caller cannot tell from the result whether a dialog appeared.
    if (!rt::is_class(cls)) return Value();
    // The flag stands first so that alone(), which can show a message, is not called for dialogs
    // that do not ask for it.
    if (alone_first && !alone()) return Value(false);
    rt::Ref<rt::Object> w = rt::create(cls, {Value(&main)});
    keep_called(main, Value(w));
    // The Args are made from a pointer and a length over the vector. As a by-value parameter it
    // lives until this function returns, and so for the whole of SHOW.
    rt::send(*w, gui::msg::SHOW(), rt::Args(show_args.data(), show_args.size()));
    return Value();
}

// A class of its own, opened without the station check; CHANGECUSTOMERCODE below uses the account
// code dialog and does make the check.
Value change_cust_code(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows::upper::CHANGECUSTCODE(),
                         {Value(), Value(" Customer Code"), Value("Customer Name"),
                          spec(names::core::cls::CHARACTER7()), Value(), Value("ECUSTNAMESLE")});
}

// The same dialog class as change_account_code, but opened through master_dialog: the result is
// NIL where that command gives TRUE, and the lookup is the customers' own.
Value change_customer_code(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows_masters::cls::CHANGEACCOUNTCODE(),
                         {Value(), Value("Customer Code"), Value("Customer Name"), spec(names::core::cls::CHARACTER7()),
                          Value(), Value("ECUSTOMERNAMESLE")},
                         true);
}

Value change_sup_code(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows::upper::CHANGESUPCODE(),
                         {Value(), Value(" Supplier Code"), Value("Supplier Name"),
                          spec(names::core::cls::CHARACTER7()), Value(), Value("ESUPNAMESLE")});
}

// The tenth argument reaches the dialog's LSUPFLAG, which stays FALSE for customers. The three
// empty values fill places seven to nine; dropping one would move TRUE to another parameter.
Value change_supplier_code(rt::Object& main, rt::Args) {
    // The supplier's variant: TRUE in the tenth place, after three empty.
    return master_dialog(main, names::accounts_windows_masters::cls::CHANGEACCOUNTCODE(),
                         {Value(), Value("Supplier Code"), Value("Supplier Name"), spec(names::core::cls::CHARACTER7()),
                          Value(), Value("ESUPPLIERNAMESLE"), Value(), Value(), Value(), Value(true)},
                         true);
}

Value change_group_code(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows::upper::CHANGEGROUPCODE(),
                         {Value(), Value("Group Code"), Value("Group Name"), spec(names::core::cls::CHARACTER7())});
}

Value change_master_group_code(rt::Object& main, rt::Args) {
    return master_dialog(
        main, names::accounts_windows::upper::CHANGEMASTERGROUPCODE(),
        {Value(), Value("Master Group Code"), Value("Master Group Name"), spec(names::core::cls::CHARACTER7())});
}

Value change_product_code(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows::upper::CHANGEPRODUCTCODE(),
                         {Value(), Value("Product Code"), Value("Product Name"), spec(names::core::cls::CHARACTER12()),
                          Value(), Value("EPRODUCTNAMESLE")});
}

Value change_attributes_code(rt::Object& main, rt::Args) {
    return master_dialog(
        main, names::accounts_windows::upper::CHANGEATTRIBUTESCODE(),
        {Value(), Value(" Attribute Code"), Value(" Attributes Name"), spec(names::core::cls::CHARACTER3())});
}

// The fourth place carries a numeric format, as a discount is entered here and not a code, and the
// fifth, empty in most of these commands, a second format.
Value change_group_disc(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows::upper::CHANGEGROUPDISC(),
                         {Value(), Value("Purchase Disc"), Value("Group Name"), spec(names::core::cls::NUMERIC5_2()),
                          spec(names::core::cls::CHARACTER5())});
}

// The second edition's doctor, company and product code changes.
Value change_doctor_code(rt::Object& main, rt::Args) {
    // Read at each call, so a changed setting shows at the next opening. With the setting "Doctor
    // " the trimmed label gives " Doctor Code" and "Doctor Name"; a NIL setting counts as empty
    // text and leaves "  Code" and " Name".
    const std::string label =
        rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::DTPRMPT())));
    return master_dialog(main, names::accounts_windows::upper::CHANGEDOCTORCODE(),
                         {Value(), Value(" " + label + " Code"), Value(label + " Name"),
                          spec(names::core::cls::CHARACTER7()), Value(), Value("EDOCTORNAMESLE")});
}

// Captioned as a company though the class and the lookup speak of groups; CHANGEGROUPCODE is a
// separate command with a class and captions of its own.
Value cchange_group_code(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows::upper::CCHANGEGROUPCODE(),
                         {Value(), Value(" Company Code"), Value("Company Name"), spec(names::core::cls::CHARACTER7()),
                          Value(), Value("EGROUPNAMESLE")});
}

Value cchange_product_code(rt::Object& main, rt::Args) {
    return master_dialog(main, names::accounts_windows::upper::CCHANGEPRODUCTCODE(),
                         {Value(), Value(" Product Code"), Value("Product Name"), spec(names::core::cls::CHARACTER12()),
                          Value(), Value("EPRODUCTNAMESLE")});
}

}  // namespace codecommands_cpp

void add_code_change_commands(const rt::Class& main_window) {
    using namespace codecommands_cpp;
    // The registry hands classes out as const, but methods are added to the class object itself,
    // so every object of the class gains them, those already created included.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    // The text is the message name the main window answers to, and the function has to have
    // exactly this signature. A function left out of the table compiles but cannot be reached as a
    // command.
    const std::pair<const char*, Value (*)(rt::Object&, rt::Args)> commands[] = {
        {"CHANGEVOUCHERNO", change_voucher_no},
        {"COPYVOUCHERNO", copy_voucher_no},
        {"RESEQUENCEVOUCHERNO", resequence_voucher_no},
        {"CHANGEACCOUNTCODE", change_account_code},
        {"CHANGESCHEDULENO", change_schedule_no},
        {"MISSINGVOUCHERNO", missing_voucher_no},
        {"CHANGECUSTCODE", change_cust_code},
        {"CHANGECUSTOMERCODE", change_customer_code},
        {"CHANGESUPCODE", change_sup_code},
        {"CHANGESUPPLIERCODE", change_supplier_code},
        {"CHANGEGROUPCODE", change_group_code},
        {"CHANGEMASTERGROUPCODE", change_master_group_code},
        {"CHANGEPRODUCTCODE", change_product_code},
        {"CHANGEATTRIBUTESCODE", change_attributes_code},
        {"CHANGEGROUPDISC", change_group_disc},
        {"CHANGEDOCTORCODE", change_doctor_code},
        {"CCHANGEGROUPCODE", cchange_group_code},
        {"CCHANGEPRODUCTCODE", cchange_product_code},
    };
    // Looking first keeps a main window's own version of a command, and makes a second call for
    // the same class harmless: it finds every name present and adds nothing.
    for (const auto& [name, fn] : commands)
        if (!main.find_method(rt::Symbol(name))) main.add_method(rt::Symbol(name), fn);
}

}  // namespace accounts_windows
