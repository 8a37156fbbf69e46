// SMS through the gateway the settings describe: SENDSMS sends one message
// or asks for the balance; the SMS settings dialog SMSSETUP shows and saves
// the eleven gateway settings.
#pragma once

#include <string>

#include "mail/delivery.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

namespace mail {

// The gateway of the global settings (password from the settings object,
// which reads it from the protected store).
SmsGateway gateway_of_settings();

// SENDSMS(mobile, text, balance = FALSE): TRUE when a message was sent; a
// balloon tip at the main window's tray icon tells the result. With
// balance, asks the balance address and shows the answer; FALSE.
bool SENDSMS(const std::string& mobile, const std::string& text, bool balance);

}  // namespace mail

class SMSSETUP : public ui::TBDIALOGWINDOW {
    RT_CLASS(SMSSETUP)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    bool PBSAVE();
    rt::Value PBEXIT(rt::Args a);
    bool PBGETBALANCE();
};
