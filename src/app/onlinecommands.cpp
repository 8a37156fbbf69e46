/*
 * Puts the online service's commands on the command class and forwarders of the same names on the
 * main window, so that a message to the window ends in a body found here. Most bodies take a row
 * of a fixed table, put the edition, the principal and the several-principals flag in front and
 * send the list to the window's OMBRELMAIN. Others send the window a further message, or first do
 * work of their own, as the supplier download and the UPC-mapping list do. The setting objects and
 * the window are process-wide globals read at the time of the call, so a changed setting counts
 * from the next command on. Without a window, messages to it are dropped silently.
 */
#include "app/onlinecommands.h"

#include "app/mainwindow.h"
#include "app/names.command.h"
#include "app/names.msg.h"
#include "app/tempclass.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "exchange/online/names.msg.h"
#include "exchange/online/orders.names.h"
#include "exchange/online/suppliers.h"
#include "exchange/online/upcmapping.h"
#include "platform/gui/messages.h"
#include "platform/gui/shell.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace app {

// Built at the first call and then kept for the life of the program. The registered commands hold
// references to its rows, so the rows must not move or change afterwards. A nullptr as third entry
// means that the hand-over ends after the command text. Two commands may share a text: OMBRELSTOCK
// and OMBRELSTOCKONETIME differ just in "FALSE" and "TRUE".
const std::vector<OmbrelCommand>& ombrel_command_family() {
    static const std::vector<OmbrelCommand> family{
        {::names::app::command::OMBRELSTOCK(), "UPLOADS_STOCKS", "FALSE", nullptr, false},
        {::names::app::command::OMBRELSTOCKONETIME(), "UPLOADS_STOCKS", "TRUE", nullptr, false},
        {::names::app::command::OMBRELPRICELIST(), "UPLOADS_PRICES", "TRUE", nullptr, false},
        {::names::app::command::OMBRELSCHEME(), "UPLOADS_SCHEMEOFFERS", "TRUE", nullptr, false},
        {::names::app::command::OMBRELUSERCATMAP(), "UPLOADS_USERCATEGORYMAPPING", "TRUE", nullptr, false},
        {::names::app::command::OMBRELUPLOADSALESINVOICE(), "UPLOADS_SALESINVBULK", "TRUE", nullptr, false},
        {::names::app::command::RELOADSALEINV(), "UPLOADS_SALESINVBULK", "TRUE", nullptr, false},
        {::names::app::command::OMBRELUPLOADCUSTOMERLIST(), "UPCMAPPING_UPLOADSFORPARTNERMAPPING", "TRUE", nullptr,
         false},
        {::names::app::command::MAPMYPARTNERS(), "UPCMAPPING_GETMYPARTNERS", "TRUE", nullptr, false},
        {::names::app::command::OMBRELDOWNLOADCUSTOMER(), "UPCMAPPING_PARTNERSUPDBYCODE", "TRUE", nullptr, false},
        {::names::app::command::OMBRELUPCDOWNLOAD(), "UPCMAPPING_DOWNLOADPRODUCTWITHUPC", "TRUE", nullptr, false},
        {::names::app::command::OMBRELUPLOADBRASKORDER(), "ORDERS_UPLOADORDERBULK", nullptr, nullptr, false},
        {::names::app::command::OMBRELUPLOADPURCHASEORDER(), "ORDERS_UPLOADORDERBULK", nullptr, nullptr, false},
        {::names::app::command::OMBRELPURCHASECSVDOWNLOAD(), "INVOICE_INVOICETOUSER", nullptr, nullptr, false},
        {::names::app::command::OMBRELDOWNLOADINPURCHASEINVOICE(), "MTDFILEUPLOADS_DOWNLOADINVINCSV", "TRUE", nullptr,
         true},
        {::names::app::command::OMBRELDOWNLOADINPURCHASEINVOICEQX(), "MTDFILEUPLOADS_DOWNLOADINVINCSV", "TRUE", nullptr,
         true},
        {::names::app::command::OMBRELDOWNLOADINPURCHASERETURN(), "CRDRNOTE_DEBITNOTESTOUSER", "TRUE", nullptr, false},
        {::names::app::command::OMBRELUPLOADPURCHASERETURN(), "CRDRNOTE_DEBITNOTESFROMUSER", nullptr, nullptr, false},
    };
    return family;
}

namespace {

// Hands the command text and its values to the companion program, the
// three leading values read afresh from the settings.
void hand_over(const std::string& text, const std::vector<Value>& more) {
    // The receiver goes by position, so these four keep their order, and the flag is passed as the
    // text "TRUE" or "FALSE". With edition KN, principal 2 and the flag off, OMBRELSTOCK becomes
    // KN,2,FALSE,UPLOADS_STOCKS,FALSE.
    std::vector<Value> args{core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE()),
                            core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                            Value(core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()) ? "TRUE" : "FALSE"),
                            Value(text)};
    args.insert(args.end(), more.begin(), more.end());
    // Before the main window exists, or after it has gone, the command is dropped without a
    // message. The answer of the send is not looked at, so the callers do not learn whether the
    // companion started.
    if (GOMAINWINDOW.is_object())
        rt::try_send(GOMAINWINDOW, ::names::exchange_online::msg::OMBRELMAIN(), rt::Args(args.data(), args.size()));
}

// The company's data folder without its trailing backslash.
std::string data_folder() {
    std::string folder = rt::alltrim(rt::settings().default_dir);
    // The last character goes without being looked at, so the setting has to end in its backslash:
    // "C:\KN\0001\" gives "C:\KN\0001". The check for an empty text is needed because pop_back on
    // an empty string is undefined.
    if (!folder.empty()) folder.pop_back();
    return folder;
}

// Turns a table row into the values from position 5 on. A row with data_folder needs a p5 as well:
// without it the nil and the folder would move up to positions 5 and 6.
void family_member(const OmbrelCommand& c) {
    std::vector<Value> more;
    if (c.p5) more.push_back(Value(c.p5));
    if (c.data_folder) {
        more.push_back(Value());  // position 6 not given: the companion reads "NIL"
        more.push_back(Value(data_folder()));
    }
    hand_over(c.text, more);
}

// The vector is taken by value because rt::Args refers to its storage, which has to last until the
// send returns.
void send_main(rt::Symbol command, std::vector<Value> args = {}) {
    if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, command, rt::Args(args.data(), args.size()));
}

// OMBRELDOWNLOADORDER(show, mode): mode "E" (exactly) asks the companion to
// fetch the orders placed with the store; no other mode has order lines to
// import, which the user is told when the show flag is on and the status
// bar says otherwise, so that a run that imported nothing never passes for
// one that did.
Value download_order(rt::Args a) {
    // A show flag that was not given counts as on, so a call without arguments reports in a box.
    const bool show = a[0].is_nil() || rt::is_true(a[0]);
    const std::string mode = a[1].is_nil() ? std::string("E") : rt::string_or_empty(a[1]);
    // The comparison is exact: "e" and "E " are other modes and lead to the message below.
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

void balloon(const std::string& title, const std::string& text) {
    // The window is asked whether it has the balloon method at all; one without it shows nothing,
    // and the caller goes on.
    if (GOMAINWINDOW.is_object() &&
        rt::is_method(*GOMAINWINDOW.object_value(), names::gui::SHELLWINDOW::Msg::SHOWBALLOONTRAYTIP()))
        rt::send(GOMAINWINDOW, names::gui::SHELLWINDOW::Msg::SHOWBALLOONTRAYTIP(),
                 {Value(title), Value(text), Value(1000), Value(1)});
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    // The line break is added in front of a line once there is some text, so none is left at the
    // end: "a" and "b" give "a\r\nb".
    for (const std::string& l : lines) s += (s.empty() ? "" : "\r\n") + l;
    return s;
}

// Says what went wrong: in a box when the user asked for the run, on the
// status bar otherwise.
void report_problem(bool show, const std::string& caption, const std::string& text) {
    if (show)
        util::ui().warning_box(GOMAINWINDOW, caption, text);
    else
        send_main(gui::msg::STATUSMESSAGE(), {Value(text), Value(4)});
}

// OMBRELDOWNLOADSUPPLIER(show): the partners from the UPC-mapping
// component into Supplier.CSV and the suppliers' service ids. A call that
// failed keeps the last file and the master as they are and says why.
Value download_supplier(rt::Args a) {
    const bool show = a[0].is_nil() || rt::is_true(a[0]);
    const Value component = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OAPPEDE2UPCMAPPING());
    const Value user = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXCODE());
    const Value password = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD());
    // Checked before the first send, which needs an object to go to.
    if (!component.is_object()) {
        report_problem(show, "Download Suppliers", "The online service's UPC mapping component is not available");
        return Value();
    }
    std::vector<std::string> lines;
    const Value answer =
        rt::send(component, names::exchange_online::VOR2_UPCMAPPING::Msg::GETMYPARTNERSSTR(), {user, password});
    // An answer that is not an array counts as no lines; whether that was a failure is settled by
    // the error text read next.
    if (answer.is_array())
        for (const Value& v : answer.array_value()) lines.push_back(rt::string_or_empty(v));
    // Read directly after the call it belongs to, before the lookups by licence send further calls
    // to the same component. The message name comes from the VOR2_ORDERS list, but the receiver is
    // the UPC-mapping component.
    const std::string failure =
        rt::string_or_empty(rt::send(component, names::exchange_online::VOR2_ORDERS::Msg::LASTERROR()));
    // Stops when there are no lines and an error text is set. Lines that did arrive are worked on
    // even if the component also names an error, and an empty answer without an error goes on as
    // an empty list.
    if (lines.empty() && !failure.empty()) {
        report_problem(show, "Download Suppliers", failure);
        return Value();
    }
    // The lookup that download_suppliers calls back with two licence texts. It captures the
    // component and the login by reference, so it must not outlive this call.
    const auto by_licence = [&](const std::string& l1, const std::string& l2, std::string& error) {
        std::vector<std::vector<std::string>> rows;
        const Value r = rt::send(component, names::exchange_online::VOR2_UPCMAPPING::Msg::GETMYPARTNERBYDRUGLICSTR(),
                                 {user, password, Value(l1), Value(l2)});
        if (r.is_array())
            for (const Value& row : r.array_value()) {
                std::vector<std::string> f;
                // A row that is not an array still adds an entry, an empty one, so the number of
                // rows stays that of the answer.
                if (row.is_array())
                    for (const Value& v : row.array_value()) f.push_back(rt::string_or_empty(v));
                rows.push_back(std::move(f));
            }
        // Set anew at each lookup, so an error text from an earlier one does not stick to a later
        // one that went well.
        error = rt::string_or_empty(rt::send(component, names::exchange_online::VOR2_ORDERS::Msg::LASTERROR()));
        return rows;
    };
    const exchange_online::SupplierDownload d = exchange_online::download_suppliers(lines, by_licence);
    std::vector<std::string> problems = d.problems;
    // The general error is put ahead of the single problems and so heads the joined message.
    if (!d.error.empty()) problems.insert(problems.begin(), d.error);
    if (!problems.empty()) report_problem(show, "Download Suppliers", joined(problems));
    // Not an alternative to the problems above: a run that took some partners and had trouble with
    // others reports both. The balloon comes with or without the show flag, the box just with it.
    if (d.partners > 0) {
        balloon("Download Suppliers", "Download Supplier Successfully");
        if (show) util::ui().info_box(GOMAINWINDOW, "Download Suppliers", "Download Supplier Successfully");
    }
    return Value();
}

// TOPUPCMAPPING(count): the product list for UPC mapping, handed over when
// the service is on and connected and the file was written. Without a
// count, the window's preset 5000.
Value top_upc_mapping(rt::Args a) {
    // A count with decimals is cut off, not rounded: 12.9 becomes 12.
    const long count = a[0].is_number() ? static_cast<long>(a[0].number_value()) : 5000;
    const exchange_online::UpcMappingFile f = exchange_online::write_upc_mapping(count);
    // The file is written before the service flags are looked at, so with the service off it is
    // still brought up to date. If writing failed, the command ends here, and the companion is not
    // pointed at a file that is missing or out of date.
    if (!f.error.empty()) {
        send_main(gui::msg::STATUSMESSAGE(), {Value(f.error + ": nothing was handed to the online service"), Value(4)});
        return Value();
    }
    if (!f.changed.empty()) send_main(gui::msg::STATUSMESSAGE(), {Value(joined(f.changed)), Value(4)});
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OMBRELFLAG()) &&
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()))
        hand_over("UPCMAPPING_UPLOADSFORUPCMAPPING", {Value("TRUE"), Value("BID"), Value(f.file)});
    return Value();
}

}  // namespace

// Fills both classes in two passes: first the command bodies, while their names are collected,
// then one forwarder per collected name. The order matters, as the second pass works from the list
// that the first one leaves.
void add_ombrel_service_commands() {
    // static_class gives the class as const; the cast is what allows methods to be added to it at
    // run time.
    auto& commands = const_cast<rt::Class&>(TEMPCLASS::static_class());
    auto& main = const_cast<rt::Class&>(MAINWINDOW::static_class());
    std::vector<rt::Symbol> names;
    auto command = [&](const rt::Symbol& name, rt::MethodFn fn) {
        // A body that is already there stays as it is, but its name is collected all the same, so
        // the window still gets its forwarder.
        if (!commands.find_method(name)) commands.add_method(name, std::move(fn));
        names.push_back(name);
    };
    // The lambda keeps a reference to the row, not a copy. That holds because the table is a
    // static that is never changed.
    for (const OmbrelCommand& c : ombrel_command_family())
        command(c.name, [&c](rt::Object&, rt::Args) {
            family_member(c);
            return Value(true);
        });
    command(::names::app::command::OMBRELDOWNLOADORDER(), [](rt::Object&, rt::Args a) { return download_order(a); });
    command(::names::app::command::OMBRELDOWNLOADSUPPLIER(),
            [](rt::Object&, rt::Args a) { return download_supplier(a); });
    command(::names::app::command::TOPUPCMAPPING(), [](rt::Object&, rt::Args a) { return top_upc_mapping(a); });
    command(::names::app::command::CRESTARTSERVICE(), [](rt::Object&, rt::Args) {
        // Sent through the window and not called directly, so it takes the same way as a command
        // sent from outside, by the forwarder to the body.
        send_main(::names::app::msg::OMBRELDOWNLOADINPURCHASEINVOICEQX());
        return Value(true);
    });
    command(::names::app::command::OMBRELCUSTOMERIDDOWNLOAD(), [](rt::Object&, rt::Args) {
        send_main(::names::app::msg::OMBRELDOWNLOADCUSTOMER());
        return Value(true);
    });
    command(::names::app::command::OMBRELSUPPLIERIDDOWNLOAD(), [](rt::Object&, rt::Args a) {
        // The caller's show flag is passed on; if it was not given it stays nil, which the
        // supplier download reads as on.
        send_main(::names::app::msg::OMBRELDOWNLOADSUPPLIER(), {a[0]});
        return Value(true);
    });
    command(::names::app::command::UPCMAPPING(), [](rt::Object&, rt::Args a) {
        // Anything but a string, a missing argument included, is handed over as the text "NIL".
        // Unlike TOPUPCMAPPING, this command writes no file and does not look at the service flags
        // itself.
        const std::string file = a[0].is_string() ? rt::string_or_empty(a[0]) : std::string("NIL");
        hand_over("UPCMAPPING_UPLOADSFORUPCMAPPING", {Value("TRUE"), Value("BID"), Value(file)});
        return Value(true);
    });
    // The symbol serves both as the command's name and as the name of the function to run. The
    // lambda copies it, because the list in the loop head is gone once the loop ends. Where no
    // such function is registered, the command does nothing and still answers TRUE.
    for (const rt::Symbol& starter :
         {::names::app::command::CREATEEMAILTHREAD(), ::names::app::command::CREATESMSTHREAD()})
        command(starter, [starter](rt::Object&, rt::Args) {
            if (rt::is_function(starter)) rt::call_function(starter, {});
            return Value(true);
        });
    for (rt::Symbol name : names)
        if (!main.find_method(name))
            main.add_method(name, [name](rt::Object& m, rt::Args a) {
                // The method receives a general object, so the cast finds out whether it is a main
                // window. For one it answers what forward returns; for another object it answers
                // TRUE and does nothing.
                if (auto* w = dynamic_cast<MAINWINDOW*>(&m)) return Value(w->forward(name, a));
                return Value(true);
            });
}

}  // namespace app
