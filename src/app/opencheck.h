// The company-open checks of both editions (TEMPCLASS's
// CHECKKNDATASECURITY and CHECKQXDATASECURITY) and their helpers.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace app {

// The first edition's checks; the argument is the mail-queued flag used
// when no report mailing runs.
bool check_kn_data(const rt::Value& mail_queued);
bool check_qx_data();

// The batch-number width: the settings raised to the batch table's width,
// then every table's structure checked and the indexes rebuilt.
bool CHECKBHWIDTH();
// The built-in localities put into an empty locality table.
bool ADDLOCALITYINMASTER();
bool INSERTWISHESINTOMRWLMAIL();
// The town whose companies get the built-in localities, and the list.
extern const char* const kHomeTown;
const std::vector<std::string>& built_in_localities();
// The information shown when the sales history is empty.
std::string history_message();

// The second edition's first-run updates.
bool UPDATELINKSR(const rt::Value& link);
bool UPDATECOUNTERDATE();
bool UPDATETAXBEFOREDISCOUNT();

}  // namespace app
