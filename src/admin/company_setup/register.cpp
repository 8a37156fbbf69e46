/*
 * Makes the company set-up routines reachable by name, as runtime functions and as methods of the
 * two classes the caller passes in. register_setup fills the function table once per process;
 * add_setup_commands runs it first, so the functions are in place before the methods are added. A
 * command sits on the command class, and a forwarder of the same name on the main window creates
 * an object of that class and sends it the command. Three further methods of the window call their
 * routines directly. A method that exists already is kept, so a repeated call adds nothing.
 */
#include "admin/company_setup/register.h"

#include <mutex>

#include "accounts/register.h"
#include "admin/company_setup/chart.h"
#include "admin/company_setup/converters.h"
#include "admin/company_setup/masterdata.h"
#include "admin/company_setup/names.fn.h"
#include "admin/company_setup/names.msg.h"
#include "admin/company_setup/newcompany.h"
#include "admin/names.msg.h"
#include "admin/register.h"
#include "formats/register.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "seed/register.h"

using rt::Value;

namespace company_setup {

namespace register_cpp {

// The routine is a template argument, so each use is a plain function of its own with nothing to
// capture. It fits only routines that take no parameters and return bool; the arguments of the
// call are dropped.
template <bool (*F)()>
Value call(rt::Args) {
    return Value(F());
}

}  // namespace register_cpp
using namespace register_cpp;

void register_setup() {
    // The flag is static, so repeated calls run the list once, and a second thread waits until the
    // first has finished. If a step throws, the flag stays unset and the next call starts again
    // from the seeds.
    static std::once_flag once;
    std::call_once(once, [] {
        seed::register_seeds();
        admin::register_classes();
        accounts::register_classes();
        formats::register_classes();
        register_new_company();
        rt::register_function("UPDATEDATAINNEWGROUP", &call<UPDATEDATAINNEWGROUP>);
        rt::register_function("UPDATEDATAINNEWPRODUCT", &call<UPDATEDATAINNEWPRODUCT>);
        rt::register_function("UPDATEDATAINNEWBATCH", &call<UPDATEDATAINNEWBATCH>);
        rt::register_function("UPDATEDATAINNEWGENMAST", &call<UPDATEDATAINNEWGENMAST>);
        rt::register_function("UPDATEDATAINNEWTAX", &call<UPDATEDATAINNEWTAX>);
        rt::register_function("UPDATEDATAINPDCAT", &call<UPDATEDATAINPDCAT>);
        rt::register_function("UPDATEDATAINNEWCUSTOMER", &call<UPDATEDATAINNEWCUSTOMER>);
        rt::register_function("UPDATEDATAINNEWSUPPLIER", &call<UPDATEDATAINNEWSUPPLIER>);
        rt::register_function("ADDDATATOCOUNTER", &call<ADDDATATOCOUNTER>);
        rt::register_function("UPDATEDATAINNEWPERFORMA", &call<UPDATEDATAINNEWPERFORMA>);
        rt::register_function("UPDATEDATAINKNDISCOUNT", &call<UPDATEDATAINKNDISCOUNT>);
        rt::register_function("UPDATEDATAINKNSCHEME", &call<UPDATEDATAINKNSCHEME>);
        rt::register_function("UPDATEDATAINKNSALEORDER", &call<UPDATEDATAINKNSALEORDER>);
        rt::register_function("UPDATEDATAINKNPACKING", &call<UPDATEDATAINKNPACKING>);
        rt::register_function("UPDATEPACKINGNETAMT", &call<UPDATEPACKINGNETAMT>);
        rt::register_function("UPDATEDATAINKNINVOICE", &call<UPDATEDATAINKNINVOICE>);
        rt::register_function("UPDATEBATCHTABLE", &call<UPDATEBATCHTABLE>);
        rt::register_function("UPDATECUSTOMER", &call<UPDATECUSTOMER>);
        rt::register_function("UPDATEGROUP", &call<UPDATEGROUP>);
        rt::register_function("UPDATEDATAINKNSRETURN", &call<UPDATEDATAINKNSRETURN>);
        rt::register_function("UPDATEDATAINKNRECEIPT", &call<UPDATEDATAINKNRECEIPT>);
        rt::register_function("DELETEFROMGRLEDGER", &call<DELETEFROMGRLEDGER>);
        rt::register_function("UPDATEPARTYDATA", &call<UPDATEPARTYDATA>);
        rt::register_function("CONVERTFORMAT", &call<CONVERTFORMAT>);
        // This one and the two after it do not fit call: two take strings, and GETSRDATA returns
        // an array of pairs.
        rt::register_function("STRFORMATTRAN", [](rt::Args a) {
            return Value(
                STRFORMATTRAN(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), rt::string_or_empty(a[2])));
        });
        rt::register_function("MYTIME", [](rt::Args a) { return Value(MYTIME(rt::string_or_empty(a[0]))); });
        rt::register_function("GETSRDATA", [](rt::Args) { return Value(GETSRDATA()); });
    });
}

namespace register_cpp {

// A command of the command class: the body's answer.
using Body = std::function<Value(rt::Args)>;

void command(rt::Class& c, rt::Symbol name, Body body) {
    // The object is ignored, since the bodies work without it, and the body's answer goes back to
    // the sender unchanged. The method holds its own copy of the body, which therefore outlives
    // this call.
    if (!c.find_method(name)) c.add_method(name, [body](rt::Object&, rt::Args a) { return body(a); });
}

// The main window's forwarder: a new object of the command class kept in
// CALLCLASS and sent the command with the window's arguments; TRUE.
void forwarder(rt::Class& main, rt::Symbol command_cls, rt::Symbol name) {
    if (main.find_method(name)) return;
    main.add_method(name, [command_cls, name](rt::Object& m, rt::Args a) {
        // Each call makes a new object. When none can be made the command is not run, and the
        // window still answers TRUE.
        rt::Ref<rt::Object> o = rt::try_create(command_cls);
        if (!o) return Value(true);
        // Done before the send, so that code run by the command can already reach the object
        // through CALLCLASS. A window without that member skips the step; the local reference
        // keeps the object alive during the send either way.
        if (rt::is_access(m, names::admin_company_setup::msg::CALLCLASS()))
            rt::assign(m, names::admin_company_setup::msg::CALLCLASS(), Value(o));
        // The command's answer is dropped: a FALSE from ADDDEFAULTCB reaches the window's caller
        // as TRUE. Code that needs the answer must send the command to an object of the command
        // class.
        rt::send(*o, name, a);
        return Value(true);
    });
}

}  // namespace register_cpp
using namespace register_cpp;

void add_setup_commands(const rt::Class& main_window, const rt::Class& command_class) {
    register_setup();
    // Adding methods changes the classes themselves, so the const of the parameters is cast away.
    // The objects passed in must not be defined const.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    rt::Class& commands = const_cast<rt::Class&>(command_class);
    // The forwarders keep the class's name and create from it at each call, so they hold no
    // reference to command_class.
    const rt::Symbol cls(command_class.name());
    command(commands, names::admin_company_setup::msg::CREATEACDATA(), [](rt::Args) {
        CREATEACDATA();
        return Value(true);
    });
    command(commands, names::admin_company_setup::msg::CREATEQXDATANEW(),
            [](rt::Args a) { return Value(CREATEQXDATANEW(a[0])); });
    command(commands, names::admin::msg::CREATEUNITMASTER(), [](rt::Args) { return Value(CREATEUNITMASTER()); });
    command(commands, names::admin_company_setup::msg::UNITMASTERUPDATED(),
            [](rt::Args) { return Value(UNITMASTERUPDATED()); });
    command(commands, names::admin_company_setup::msg::ADDDEFAULTCB(), [](rt::Args) { return Value(ADDDEFAULTCB()); });
    command(commands, names::admin_company_setup::msg::CREATEHEADERFILES(),
            [](rt::Args) { return Value(CREATEHEADERFILES()); });
    // A forwarder sends its own name on, so each name here must also be a command above. A new
    // command needs an entry in both places.
    for (rt::Symbol name :
         {names::admin_company_setup::msg::CREATEACDATA(), names::admin_company_setup::msg::CREATEQXDATANEW(),
          names::admin::msg::CREATEUNITMASTER(), names::admin_company_setup::msg::UNITMASTERUPDATED(),
          names::admin_company_setup::msg::ADDDEFAULTCB(), names::admin_company_setup::msg::CREATEHEADERFILES()})
        forwarder(main, cls, name);
    // The last three methods need no object of the command class, and unlike the forwarders they
    // return the routine's own answer.
    if (!main.find_method(names::admin_company_setup::msg::UNZIPMASTERDATA()))
        main.add_method(names::admin_company_setup::msg::UNZIPMASTERDATA(),
                        [](rt::Object&, rt::Args) { return Value(UNZIPMASTERDATA()); });
    if (!main.find_method(names::admin_company_setup::fn::CREATEKNDATA()))
        main.add_method(names::admin_company_setup::fn::CREATEKNDATA(),
                        [](rt::Object&, rt::Args a) { return Value(CREATEKNDATA(a[0])); });
    if (!main.find_method(names::admin_company_setup::msg::BRASKVATPARAMS()))
        main.add_method(names::admin_company_setup::msg::BRASKVATPARAMS(),
                        [](rt::Object&, rt::Args) { return Value(BRASKVATPARAMS()); });
}

}  // namespace company_setup
