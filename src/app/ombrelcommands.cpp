/*
 * Turns named commands into jobs for the companion program, sent to the main window as OMBRELMAIN
 * with the values by position. Most commands are rows of one table that differ in job text and a
 * few values; those with logic of their own are closures. Registration gives TEMPCLASS the working
 * method and MAINWINDOW a forwarder of the same name, in both cases only where the class has none
 * yet.
 */
#include "app/ombrelcommands.h"

#include "app/mainwindow.h"
#include "app/tempclass.h"
#include "core/context.h"
#include "names/admin_closing_windows.h"
#include "names/app.h"
#include "names/exchange_online.h"
#include "names/tables.h"
#include "names/util.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace app {

const std::vector<OmbrelCommand>& ombrel_command_family() {
    // Static because the closures registered below keep references to its rows; a row must stay at
    // its address as long as the commands can be called.
    static const std::vector<OmbrelCommand> family{
        {"OMBRELSTOCK", "UPLOADS_STOCKS", "FALSE", nullptr, false},
        {"OMBRELSTOCKONETIME", "UPLOADS_STOCKS", "TRUE", nullptr, false},
        {"OMBRELPRICELIST", "UPLOADS_PRICES", "TRUE", nullptr, false},
        {"OMBRELSCHEME", "UPLOADS_SCHEMEOFFERS", "TRUE", nullptr, false},
        {"OMBRELUSERCATMAP", "UPLOADS_USERCATEGORYMAPPING", "TRUE", nullptr, false},
        {"OMBRELUPLOADSALESINVOICE", "UPLOADS_SALESINVBULK", "TRUE", nullptr, false},
        {"RELOADSALEINV", "UPLOADS_SALESINVBULK", "TRUE", nullptr, false},
        {"OMBRELUPLOADCUSTOMERLIST", "UPCMAPPING_UPLOADSFORPARTNERMAPPING", "TRUE", nullptr, false},
        {"MAPMYPARTNERS", "UPCMAPPING_GETMYPARTNERS", "TRUE", nullptr, false},
        {"OMBRELDOWNLOADCUSTOMER", "UPCMAPPING_PARTNERSUPDBYCODE", "TRUE", nullptr, false},
        {"OMBRELUPCDOWNLOAD", "UPCMAPPING_DOWNLOADPRODUCTWITHUPC", "TRUE", nullptr, false},
        {"OMBRELUPLOADBRASKORDER", "ORDERS_UPLOADORDERBULK", nullptr, nullptr, false},
        {"OMBRELUPLOADPURCHASEORDER", "ORDERS_UPLOADORDERBULK", nullptr, nullptr, false},
        {"OMBRELPURCHASECSVDOWNLOAD", "INVOICE_INVOICETOUSER", nullptr, nullptr, false},
        {"OMBRELDOWNLOADINPURCHASEINVOICE", "MTDFILEUPLOADS_DOWNLOADINVINCSV", "TRUE", nullptr, true},
        {"OMBRELDOWNLOADINPURCHASEINVOICEQX", "MTDFILEUPLOADS_DOWNLOADINVINCSV", "TRUE", nullptr, true},
        {"OMBRELDOWNLOADINPURCHASERETURN", "CRDRNOTE_DEBITNOTESTOUSER", "TRUE", nullptr, false},
        {"OMBRELUPLOADPURCHASERETURN", "CRDRNOTE_DEBITNOTESFROMUSER", nullptr, nullptr, false},
    };
    return family;
}

namespace {

// Hands the command text and its values to the companion program, the
// three leading values read afresh from the settings.
void hand_over(const std::string& text, const std::vector<Value>& more) {
    // Places 0 to 3 of OMBRELMAIN; whatever the caller adds starts at place 4. MULTIPCOMP travels
    // as the word TRUE or FALSE, not as a logical.
    std::vector<Value> args{core::setting(GOSYSCONST, ::names::tables::setting::PACKAGE()), core::setting(GOKNCONST, ::names::admin_closing_windows::CLOSEDATA::PCOMP()),
                            Value(core::flag(GOSYSCONST, ::names::util::setting::MULTIPCOMP()) ? "TRUE" : "FALSE"), Value(text)};
    args.insert(args.end(), more.begin(), more.end());
    // Without a main window the job is dropped silently, and the commands that call this answer
    // the same as after a hand-over.
    if (GOMAINWINDOW.is_object())
        rt::try_send(GOMAINWINDOW, ::names::exchange_online::msg::OMBRELMAIN(), rt::Args(args.data(), args.size()));
}

// The company's data folder without its trailing backslash.
std::string data_folder() {
    std::string folder = rt::alltrim(rt::settings().default_dir);
    if (!folder.empty()) folder.pop_back();
    return folder;
}

// A row with data_folder needs p5 as well, or the folder slips from place 6 to 5.
// OMBRELDOWNLOADINPURCHASEINVOICE with the folder "Z:\DATA\" adds "TRUE", nil and "Z:\DATA" as
// places 4, 5 and 6.
void family_member(const OmbrelCommand& c) {
    std::vector<Value> more;
    if (c.p5) more.push_back(Value(c.p5));
    if (c.data_folder) {
        more.push_back(Value());  // position 6 not given: the companion reads "NIL"
        more.push_back(Value(data_folder()));
    }
    hand_over(c.text, more);
}

void send_main(rt::Symbol command, std::vector<Value> args = {}) {
    if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, command, rt::Args(args.data(), args.size()));
}

// OMBRELDOWNLOADORDER(show, mode): mode "E" (exactly) asks the companion to
// fetch the orders placed with the store; no other mode has order lines to
// import, which the user is told when the show flag is on and the status
// bar says otherwise, so that a run that imported nothing never passes for
// one that did.
Value download_order(rt::Args a) {
    const bool show = a[0].is_nil() || rt::is_true(a[0]);
    // A mode not given counts as "E"; an empty string does not, and ends in the "No Orders"
    // message.
    const std::string mode = a[1].is_nil() ? std::string("E") : rt::string_or_empty(a[1]);
    if (mode == "E") {
        hand_over("ORDERS_ORDERSTOUSER", {Value("TRUE")});
        return Value();
    }
    if (show)
        util::ui().info_box(GOMAINWINDOW, "Download Orders", "No Orders for Download");
    else
        send_main(gui::msg::STATUSMESSAGE(), {Value("No Orders for Download"), Value(4)});
    return Value();
}

}  // namespace

// Works in two passes: the first fills TEMPCLASS and collects the names, the second gives
// MAINWINDOW a forwarder for each. A new command must go through the local helper, or the main
// window will not answer to it.
void add_ombrel_service_commands() {
    auto& commands = const_cast<rt::Class&>(TEMPCLASS::static_class());
    auto& main = const_cast<rt::Class&>(MAINWINDOW::static_class());
    std::vector<rt::Symbol> names;
    auto command = [&](const char* name, rt::MethodFn fn) {
        const rt::Symbol s(name);
        // A method already on TEMPCLASS is kept, yet its name is still collected, so the main
        // window can forward to it.
        if (!commands.find_method(s)) commands.add_method(s, std::move(fn));
        names.push_back(s);
    };
    for (const OmbrelCommand& c : ombrel_command_family())
        command(c.name, [&c](rt::Object&, rt::Args) {
            family_member(c);
            return Value(true);
        });
    command("OMBRELDOWNLOADORDER", [](rt::Object&, rt::Args a) { return download_order(a); });
    command("CRESTARTSERVICE", [](rt::Object&, rt::Args) {
        // The command is looked up when this runs, not when it is registered, so the forwarder
        // added further down is in place by then.
        send_main(::names::app::msg::OMBRELDOWNLOADINPURCHASEINVOICEQX());
        return Value(true);
    });
    command("OMBRELCUSTOMERIDDOWNLOAD", [](rt::Object&, rt::Args) {
        send_main(::names::app::msg::OMBRELDOWNLOADCUSTOMER());
        return Value(true);
    });
    command("OMBRELSUPPLIERIDDOWNLOAD", [](rt::Object&, rt::Args a) {
        send_main(::names::app::msg::OMBRELDOWNLOADSUPPLIER(), {a[0]});
        return Value(true);
    });
    command("UPCMAPPING", [](rt::Object&, rt::Args a) {
        // The file takes place 6. Any value but a string becomes the word "NIL", while an empty
        // string goes on as it is.
        const std::string file = a[0].is_string() ? rt::string_or_empty(a[0]) : std::string("NIL");
        hand_over("UPCMAPPING_UPLOADSFORUPCMAPPING", {Value("TRUE"), Value("BID"), Value(file)});
        return Value(true);
    });
    for (const char* starter : {"CREATEEMAILTHREAD", "CREATESMSTHREAD"})
        command(starter, [starter](rt::Object&, rt::Args) {
            // Where no function of that name is registered the command does nothing and still
            // answers TRUE.
            if (rt::is_function(rt::Symbol(starter))) rt::call_function(rt::Symbol(starter), {});
            return Value(true);
        });
    for (rt::Symbol name : names)
        if (!main.find_method(name))
            main.add_method(name, [name](rt::Object& m, rt::Args a) {
                if (auto* w = dynamic_cast<MAINWINDOW*>(&m)) return Value(w->forward(name, a));
                return Value(true);
            });
}

}  // namespace app
