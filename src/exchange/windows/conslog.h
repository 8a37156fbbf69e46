// The consolidation's status log: CONSSERVER, the steps of a run branch by
// branch with the time each began and ended, kept in memory only; and
// CONSLOGWIN "Consolidation Status ", the grid that shows it while the run
// goes on and afterwards, until OK. The window belongs to the main window,
// so it stays after the consolidation window has closed; closing it does
// not touch the run, which keeps writing to the server.
#pragma once

#include <string>

#include "exchange/windows/conslog.names.h"
#include "platform/gui/arrayserver.h"
#include "ui/framework/datawin.h"

class CONSSERVER : public gui::BARRAYSERVER {
    RT_CLASS(CONSSERVER)
    RT_METHOD(INIT)
public:
    // No arguments: DESCRIPTION C 50, STARTTIME C 15, ENDTIME C 15, no row.
    rt::Value INIT(rt::Args a) override;
};

class CONSLOGWIN : public ui::TBDATAWINDOW {
    RT_CLASS(CONSLOGWIN)
    RT_IVAR(OCONSARRSERVER)
    RT_METHOD(GETBROWSERCOL, PBOK)
public:
    rt::Value OCONSARRSERVER;

    // INIT(owner, id, server, the CONSSERVER to show)
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // {caption, field, width} of the grid's three columns.
    rt::Value GETBROWSERCOL();
    rt::Value PBOK();
};

namespace exchange_windows {

// A step written to the log: its row, with the description and the time it
// began, is appended at once; `done` sets the time it ended and commits the
// row. The grid follows the server, so the row shows while the step runs.
class LoggedStep {
public:
    LoggedStep(CONSSERVER& log, const std::string& description);
    void done();

private:
    CONSSERVER& log_;
    int record_ = 0;
};

}  // namespace exchange_windows
