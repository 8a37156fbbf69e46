/*
 * Collects the SMS gateway's description from the settings object GOGLOBALCONST and uses it either
 * to send one message or to ask for the balance. SENDSMS asks for the settings again on each call,
 * so a changed setting counts from the next call on. The message goes through send_sms, while the
 * balance query builds its own parameters here. What the user sees of either goes through the main
 * window GOMAINWINDOW.
 */
#include "mail/sms.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "mail/names.fn.h"
#include "platform/gui/shell.names.h"
#include "platform/net/http.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace mail {

namespace {

std::string global(const rt::Symbol& name) { return rt::string_or_empty(core::setting(GOGLOBALCONST, name)); }

// Does nothing when there is no main window object or it has no SHOWBALLOONTRAYTIP, so SENDSMS
// also works without one.
void balloon(const std::string& text) {
    if (GOMAINWINDOW.is_object() &&
        rt::is_method(*GOMAINWINDOW.object_value(), names::gui::SHELLWINDOW::Msg::SHOWBALLOONTRAYTIP()))
        rt::send(GOMAINWINDOW, names::gui::SHELLWINDOW::Msg::SHOWBALLOONTRAYTIP(),
                 {Value("SMS"), Value(text), Value(1000), Value(1)});
}

}  // namespace

// The settings come in pairs, a parameter's name and its value: "u" in SMSUSERIDKEY and "acct" in
// SMSUSERIDINFO are sent as u=acct. Mind that SMSPASSWORD holds the name of the password parameter
// and SMSPWD the password itself.
SmsGateway gateway_of_settings() {
    SmsGateway g;
    g.url = global(names::GLOBALCONSTCLASS::Msg::SMSSENDMSG());
    g.user_key = global(names::GLOBALCONSTCLASS::Msg::SMSUSERIDKEY());
    g.password_key = global(names::GLOBALCONSTCLASS::Msg::SMSPASSWORD());
    g.sender_key = global(names::GLOBALCONSTCLASS::Msg::SMSSENDORIDKEY());
    g.receipt_key = global(names::GLOBALCONSTCLASS::Msg::SMSRECEIPTIDKEY());
    g.message_key = global(names::GLOBALCONSTCLASS::Msg::SMSMESSAGEKEY());
    g.user = global(names::GLOBALCONSTCLASS::Msg::SMSUSERIDINFO());
    g.password = global(names::GLOBALCONSTCLASS::Msg::SMSPWD());
    g.sender = global(names::GLOBALCONSTCLASS::Msg::SMSSENDERIDINFO());
    g.method = global(names::GLOBALCONSTCLASS::Msg::SMSMETHOD());
    return g;
}

bool SENDSMS(const std::string& mobile, const std::string& text, bool balance) {
    // Runs before the settings are read, so any change RUNDLLS makes to them counts for this call.
    if (rt::is_function(names::mail::fn::RUNDLLS())) rt::call_function(names::mail::fn::RUNDLLS(), {});
    SmsGateway g = gateway_of_settings();
    if (balance) {
        net::HttpParams p;
        // A parameter with a blank name is left out. The name is trimmed, the value goes as it is
        // set.
        if (!rt::alltrim(g.user_key).empty()) p.emplace_back(rt::alltrim(g.user_key), g.user);
        if (!rt::alltrim(g.password_key).empty()) p.emplace_back(rt::alltrim(g.password_key), g.password);
        // " get " gives GET; an empty setting or any other word gives POST.
        const std::string method = rt::upper(rt::alltrim(g.method)) == "GET" ? "GET" : "POST";
        const net::HttpResult r =
            net::http_request(method, rt::alltrim(global(names::GLOBALCONSTCLASS::Msg::SMSBALANCE())), p);
        // A failed query shows nothing, and the caller gets the same false as after an answer.
        if (r.ok) util::ui().info_box(GOMAINWINDOW, "SMS", r.body);
        return false;
    }
    std::string error;
    const bool ok = send_sms(g, mobile, text, &error);
    balloon((ok ? "SMS Sent Successfully To " : "SMS Not Sent Successfully To ") + rt::alltrim(mobile));
    return ok;
}

}  // namespace mail
