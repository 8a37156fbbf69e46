// The main window's one timer and what hangs on it: the ticker of expired
// and near-expiry batches in the status bar, the login heartbeat, and the
// start of the mail and SMS senders, the medicine-search companion program
// and the online-service jobs when they fall due. GETNEAREXP sets it up at
// every company open; each timer event runs one tick (TEMPCLASS:TIMER).
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace app {

// GETNEAREXP(days, wait = TRUE, -): the near-expiry list, the counters and
// the timer.
bool GETNEAREXP(const rt::Value& days, const rt::Value& wait = {});
bool CHECKNETCONNECTION();
// One tick.
bool timer_tick();
// The login heartbeat.
bool UPDLASTDTTM();
// Starts the companion program "Pellucor.exe" of the program folder with
// the values of pellucor_argv, one argument each; FALSE when the program is
// not there or did not start.
bool EXPORTPELLUCORDATA(const rt::Value& store_id, const rt::Value& store_name, const rt::Value& qty_format = {},
                        const rt::Value& medicines_only = {});
// The companion program's arguments: quantity format ("C" when none is
// given), ".T." or ".F.", the data folder, store id and name trimmed.
std::vector<std::string> pellucor_argv(const rt::Value& qty_format, const rt::Value& medicines_only,
                                       const std::string& data_folder, const rt::Value& store_id,
                                       const rt::Value& store_name);
// The same as one line, blanks between.
std::string pellucor_arguments(const rt::Value& qty_format, const rt::Value& medicines_only,
                               const std::string& data_folder, const rt::Value& store_id, const rt::Value& store_name);
// The ticker's text of a near-expiry row on a working date.
std::string ticker_text(const rt::Array& row, int32_t working_date);

}  // namespace app
