// The report base class TBWINREPORT. So far it carries what every report
// shares with the VAT reports: the report's parameter window and the
// rebuilding of the VAT work file for a period (TRNDATATOVATHDR), with the
// series of each document kind asked of the user or taken from the
// defaults, the choice kept in "VatFrmSR.REP" and the series taken listed
// in TRNVATSERIES.
#pragma once

#include <string>

#include "platform/runtime/object.h"

class TBWINREPORT : public rt::Object {
    RT_CLASS(TBWINREPORT)
public:
    // The series codes the builds on this report took, each followed by "/".
    std::string TRNVATSERIES;

    // The report's parameter window (NIL while it has none).
    rt::Value PARAMWINDOW() const { return param_window_; }
    rt::Value SET_PARAMWINDOW(const rt::Value& w) { return param_window_ = w; }

    // TRNDATATOVATHDR(first date, last date, ask sales, ask purchases, ask
    // sales returns, ask purchase returns, second switch of the sales-return
    // question = TRUE, defaults without questions = FALSE, build = TRUE):
    // the builder of the running edition; its answer.
    bool TRNDATATOVATHDR(rt::Args a);
    // The second edition's builder: the same arguments, a ninth that is not
    // read, and the build switch tenth. FALSE when the work file or a source
    // table could not be opened (told in a box; the work file and the saved
    // choice stay as they were), else TRUE.
    bool QXTRNDATATOVATHDR(rt::Args a);

private:
    rt::Value param_window_;
};

// The first edition's report base: the file a report writes when asked to
// (COPTFILENAME) and whether it was asked for a mailing (LMAILFLAG).
class TBWINREPORTKN : public TBWINREPORT {
    RT_CLASS(TBWINREPORTKN)
public:
    std::string COPTFILENAME;
    bool LMAILFLAG = false;
};
