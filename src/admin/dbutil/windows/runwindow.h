// RUNWINDOW, "Run": the DBF utility's window for an operating-system
// command, for the supervisor only. OK runs the typed text (blanks around
// it removed) by the shell as one argument, never through a script file;
// what it writes shows in the window as it comes, and the window stays
// open for further commands. Closing the window stops reading the output.
#pragma once

#include <memory>
#include <vector>

#include "admin/dbutil/runcommand.h"
#include "admin/dbutil/windows/runwindow.names.h"
#include "ui/framework/dialogwin.h"

class RUNWINDOW : public ui::TBDATADIALOG {
    RT_CLASS(RUNWINDOW)
    RT_METHOD(PBOK, PBCANCEL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TIMER(rt::Args a) override;
    bool PBOK();
    bool PBCANCEL();

    // The refusal shown to a user who is not the supervisor.
    static constexpr const char* kSupervisorOnly = "Only the supervisor may run a command.";

private:
    std::vector<std::unique_ptr<dbutil::CommandRun>> runs_;
    void collect();
};
