// CREATERETAILDATA, "Create Data For Larkspindle": writes, from the open
// second-edition company, the data set with which the retail product takes
// the company over, into an export folder the user names (never the
// company's own folder or one inside it). "&Ok" runs the whole data set in
// one pass (exchange/retail: the system constants, the twelve converted
// tables, the batches' last purchases, the other files copied, the index
// files built by the main window's index maintenance with the export folder
// as the default folder, and the repeated codes removed with Duplicate.txt
// shown when there were any), puts the company folder back as the default
// folder and closes the window; "Completed" is said only when every step
// went through, otherwise what was not done is named. "Balance Validation"
// opens the balance validation and leaves this window open. Opened by class
// name.
#pragma once

#include "exchange/retail/outcome.h"
#include "exchange/windows/createretaildata.names.h"
#include "ui/framework/datawin.h"

namespace exchange_windows {

class CREATERETAILDATA : public ui::TBDATAWINDOW {
    RT_CLASS(CREATERETAILDATA)
    RT_METHOD(INIT, SHOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    bool PBOK();
    bool PBEXIT();
    bool PBBALANCEVALIDATION();

    // What the last run could not do (empty when it went through).
    const exchange_retail::StepOutcome& last_outcome() const { return outcome_; }

private:
    exchange_retail::StepOutcome outcome_;
};

}  // namespace exchange_windows
