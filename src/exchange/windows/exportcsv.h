// EXPORTCSV, "Export": the second edition's export of documents as
// interchange CSV files (exchange/csv/export.h). The user picks a kind in
// the transaction list, types the series and the numbers, picks the folder
// and the format ("MRWL CSV" or "CSV") and presses "&Ok"; the kind's writer
// writes one file per document, and the window says what came of it: "Export
// Completed" only when every document found was written (with the values
// whose commas became blanks named), the files that could not be written
// otherwise, and that nothing was found when the range holds no document.
// The format option is kept for the next opening; the window stays open.
#pragma once

#include <string>
#include <vector>

#include "exchange/csv/export.h"
#include "exchange/windows/exportcsv.names.h"
#include "ui/framework/datawin.h"

namespace exchange_windows {

class EXPORTCSV : public ui::TBDATAWINDOW {
    RT_CLASS(EXPORTCSV)
    RT_IVAR(FMTOPT)
    RT_METHOD(PBOK, PBEXIT, EXPORTPURCHASEORDER, EXPORTPURCHASERETURN, EXPORTTRANSFEROUT, EXPORTTRANSFEROUTEXPIRY)
    RT_METHOD(EXPORTWHOLESALEINVOICE, EXPORTRETAILINVOICE, EXPORTPURCHASEINVOICE)
public:
    std::string FMTOPT = "S";

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    bool PBOK();
    bool PBEXIT();
    bool EXPORTPURCHASEORDER();
    bool EXPORTPURCHASERETURN();
    bool EXPORTTRANSFEROUT();
    bool EXPORTTRANSFEROUTEXPIRY();
    bool EXPORTWHOLESALEINVOICE();
    bool EXPORTRETAILINVOICE();
    bool EXPORTPURCHASEINVOICE();

    // What the last writer did.
    const csvexport::ExportOutcome& last_outcome() const { return outcome_; }

private:
    bool run(csvexport::Kind kind);
    csvexport::ExportRequest request();
    csvexport::ExportOutcome outcome_;
};

// The message after an export: the caption's box kind (true: an error) and
// its text.
struct ExportMessage {
    bool failed = false;
    std::string text;
};
ExportMessage export_message(const csvexport::ExportOutcome& o, const csvexport::ExportRequest& r);
// At most `most` entries of a list, each on a line of its own after a line
// break, then how many more there are.
std::string list_lines(const std::vector<std::string>& list, size_t most = 15);

}  // namespace exchange_windows
