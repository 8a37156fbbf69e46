// RESEQUENCEVOUCHERNO: the renumbering of one series in date order
// (numbertools.h resequence_series), asked in a parameter window. The
// main window's command holds the number table GLOBAL.DBF exclusively
// while it runs; closing the window gives it back shared and, after a
// renumbering, rebuilds the indexes of every table.
#pragma once

#include "accounts/windows/vouchers/resequence.names.h"
#include "platform/runtime/object.h"

class RESEQUENCEVOUCHERNO : public rt::Object {
    RT_CLASS(RESEQUENCEVOUCHERNO)
    RT_IVAR(OPARAMWIN, MSERIES)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM, RUN, DESTROY)
public:
    rt::Value OPARAMWIN;
    rt::Value MSERIES;

    // SHOW(owner): the parameter window with the series row.
    rt::Value SHOW(const rt::Value& owner);
    rt::Value POSTINIT(const rt::Value& window);
    // OK: the renumbering of the series shown; TRUE lets the window close.
    bool UPDATEPARAM(const rt::Value& window);
    bool RUN();
    // The window closes: GLOBAL.DBF shared again, the indexes rebuilt after
    // a renumbering.
    rt::Value DESTROY(const rt::Value& window);
};
