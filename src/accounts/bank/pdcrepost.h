// Reposting of post-dated cheques: the bill link of every line of the
// cheques of a date range not yet presented is written again where it is
// missing, a cheque whose voucher is gone becomes unpresented, links left
// by deleted or converted cheques are removed, and the balance validation
// then rebuilds every ledger line's link totals from the links. The whole
// run holds the maintenance lock (core/maintrun.h): it does not start while
// documents are open for entry on any station, and none is opened until it
// ends. It changes the tables or leaves them as they were (undolog.h). Its
// parameter window PDCREPOST and the main window's command are in
// accounts/windows/bank/pdcrepost.h.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"


namespace accounts::bank {

struct ChequeReposting {
    rt::Value from{}, to{};
    rt::Value owner{};  // the parameter window the messages sit on, NIL: the main window
    // Each step's text, also shown in the status bar.
    std::function<void(const std::string&)> progress{};
};
// The run over from..to, balance validation included. FALSE when it was
// refused or undone (message shown).
bool repost_cheques(const ChequeReposting& req);

}  // namespace accounts::bank
