// Registration of the mail and SMS windows.
#pragma once

namespace mail_windows {

// Registers the window framework, mail and SMS (mail/register.h) and then
// these windows with CONV2ARRAY, declares the schedule's methods on the
// entry-form base and installs the selection window as the mail schedule's
// recipient picker; once.
void register_classes();

}  // namespace mail_windows
