// SMS through the gateway the settings describe: SENDSMS sends one message
// or asks for the balance. The SMS settings dialog SMSSETUP is the mail
// windows' (mail/windows/smswin.h).
#pragma once

#include <string>

#include "mail/delivery.h"

namespace mail {

// The gateway of the global settings (password from the settings object,
// which reads it from the protected store).
SmsGateway gateway_of_settings();

// SENDSMS(mobile, text, balance = FALSE): TRUE when a message was sent; a
// balloon tip at the main window's tray icon tells the result. With
// balance, asks the balance address and shows the answer; FALSE.
bool SENDSMS(const std::string& mobile, const std::string& text, bool balance);

}  // namespace mail
