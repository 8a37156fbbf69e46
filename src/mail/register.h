// Entry of the mail and SMS classes and functions into the runtime.
#pragma once

namespace mail {

// The four tables only (what the sender programs need).
void register_tables();
// Every class and function of mail and SMS without their windows (those
// are mail_windows::register_classes(), mail/windows/register.h). Safe to
// call more than once.
void register_classes();

}  // namespace mail
