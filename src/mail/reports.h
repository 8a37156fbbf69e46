// The scheduled report mailing of a first-edition company: each report row
// of the mail schedule that falls due on the working date and has not run on
// it writes one report file per recipient, queues one e-mail (the file
// attached) or SMS per recipient, and is stamped with the date; the sender
// programs are started at the end. A recipient whose code could not name
// its report's file in the company folder (a separator, a drive, "..") is
// passed over, as one without an address is.
#pragma once

#include "platform/runtime/value.h"

namespace mail {

// INSERTREPORTSINTOMRWLMAIL([flag]) -> TRUE when something was queued and
// the senders were started.
bool INSERTREPORTSINTOMRWLMAIL(rt::Args a);

}  // namespace mail
