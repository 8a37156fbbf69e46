// Reposting of post-dated cheques: the bill link of every line of the
// cheques of a date range not yet presented is written again where it is
// missing, a cheque whose voucher is gone becomes unpresented, links left
// by deleted or converted cheques are removed, and the balance validation
// then rebuilds every ledger line's link totals from the links. The whole
// run holds the maintenance lock (core/maintrun.h): it does not start while
// documents are open for entry on any station, and none is opened until it
// ends. It changes the tables or leaves them as they were (undolog.h).
#pragma once

#include "platform/runtime/object.h"

class PDCREPOST : public rt::Object {
    RT_CLASS(PDCREPOST)
    RT_IVAR(OPARAMWIN, IDATE, LDATE)
    RT_METHOD(SHOW, UPDATEPARAM)
public:
    rt::Value OPARAMWIN, IDATE, LDATE;

    rt::Value SHOW(const rt::Value& owner);
    bool UPDATEPARAM(const rt::Value& window);
    // The run over IDATE..LDATE, balance validation included. FALSE when
    // it was undone (message shown).
    bool run();
};

namespace accounts::bank {

// The main window's PDCREPOST command; a method the class has already is
// left as it is.
void add_cheque_commands(const rt::Class& main_window);

}  // namespace accounts::bank
