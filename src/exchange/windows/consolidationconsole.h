// VELMORACONSOLE, "Create Files ": the second edition's transaction
// consolidation, which sends the branch's data for a period to the head
// office's database (exchange/consolidation/transactions/run.h). A
// parameter data window: the first day, the last day, "Collect Adjustment
// Data" (not for the accounts user ACCNT). Opening it removes the old work
// files, makes the empty work tables and connects to the head office, and
// says so when the head office cannot be reached. OK checks the period,
// runs it, and closes the window with the run's start and end times only
// when the whole run went through; a run that stopped names the day and
// the reason and leaves the window open. Closing it removes the work files
// and closes the connection.
#pragma once

#include <memory>
#include <string>

#include "exchange/consolidation/transactions/headoffice.h"
#include "exchange/consolidation/transactions/run.h"
#include "exchange/windows/consolidationconsole.names.h"
#include "ui/dialogs/paramwin.h"

namespace exchange_windows {

class VELMORACONSOLE : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(VELMORACONSOLE)
    RT_IVAR(MDATEFROM, MDATEUPTO, PDATE, COLLECTADJ, EXPORTACCOUNT)
    RT_METHOD(SHOW, POSTINIT, PUSHOKBUTTON, DELETEFILES, CREATEFILES, OPENCONNECTION, DESTROY)
public:
    rt::Value MDATEFROM;
    rt::Value MDATEUPTO;
    rt::Value PDATE;
    bool COLLECTADJ = false;
    bool EXPORTACCOUNT = false;

    rt::Value SHOW(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    bool DELETEFILES();
    bool CREATEFILES();
    bool OPENCONNECTION();

    // How the last run ended.
    const consolidation::RunReport& last_report() const { return report_; }
    // Why the head office could not be reached when the window opened ("").
    const std::string& connection_problem() const { return connection_problem_; }

private:
    rt::Value param(const rt::Symbol& field);
    consolidation::HeadOffice head_office_;
    consolidation::RunReport report_;
    std::string connection_problem_;
};

}  // namespace exchange_windows
