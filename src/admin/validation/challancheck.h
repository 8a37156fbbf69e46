// The purchase challan check of the second edition ("Check Purchase
// Challan"): the links between purchase challans (C_PKHDR, C_PKDTL) and the
// stock ledger (C_STOCK) checked and repaired, and the problems printed:
//   1. (asked) the header's date, challan number and supplier copied into
//      its lines;
//   2. the challan references of purchase stock lines completed with the
//      line number of the challan line of the same product, batch and
//      quantity, and the invoice lists of challan lines brought to one form
//      (a letter and six digits an entry, commas between);
//   3. purchase stock lines that an invoice list names but the ledger lacks
//      made from their challan line and printed;
//   4. (asked) purchase stock lines whose challan line does not list them:
//      added to its list, or, without a challan line, their reference
//      cleared; printed;
//   5. (asked) the pending quantities of every challan line recalculated
//      from the purchase lines that bill it, and the pending-challan lines
//      ("K") kept only for challan lines without invoices, one each.
//
// The check holds the maintenance lock and writes through the undo log: a
// check stopped anywhere, kill -9 included, leaves the three tables as
// before or as after it. The look-ups are built in memory from one walk of
// each table; no tag is added to their index files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/tbwinreport.h"

namespace validation {

struct ChallanOptions {
    bool recalculate = true;    // pending quantities and "K" lines
    bool update_lines = true;   // header data into the challan lines
    bool update_lists = false;  // invoice lists from the purchase stock lines
};

struct ChallanCheck {
    bool done = false;
    std::vector<std::string> lines;  // the report's lines
    long changed = 0;                // rows rewritten, added or deleted
    std::string error;               // why nothing was changed (said already)
};

ChallanCheck check_purchase_challans(const ChallanOptions& o);

// The report "Check Purchase Challan" (CHALLANCHECKREPORT): the check's
// lines as its output, run from its options. Its parameter window is
// CHLNSTCHECK's, in the validation windows
// (admin/validation/windows/challancheck.h), which fills the options from
// the window's three boxes.
class CHALLANCHECKREPORT : public TBWINREPORT {
    RT_CLASS(CHALLANCHECKREPORT)
public:
    ChallanOptions options;

    void take(const ChallanOptions& o) { options = o; }

    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;
};

}  // namespace validation
