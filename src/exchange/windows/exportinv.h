// EXPORTINV, "Export Purchase ": the first edition's export of purchase
// documents (orders, invoices, transfers in) as interchange CSV files
// (exchange/csv/purchase.h), one per document of a series and a range of
// numbers, into a folder, each mailed to its supplier when asked. A
// parameter window: the document type, the series and the numbers, the
// drive or "E-Mail" (which set the folder), the folder, "Send E-Mail" and
// "Export Batch No. ". Ok refuses a reversed range and an empty folder;
// files that cannot be written are named and the window stays open, so no
// one is told the documents went when they did not.
//
// SHOWDIRECT writes one document into a folder without showing anything,
// for the mail message window, which attaches that file to its mail; it
// answers whether the document's file was written.
#pragma once

#include <string>

#include "exchange/csv/purchase.h"
#include "exchange/windows/exportinv.names.h"
#include "ui/dialogs/paramwin.h"

namespace exchange_windows {

class EXPORTINV : public ui::PARAMETERWINDOW {
    RT_CLASS(EXPORTINV)
    RT_IVAR(FIRST, LAST, PATH, DRIVEL, INVSR, LSENDMAIL, MSERIES, LEXPORTBATCH)
    RT_METHOD(SHOW, PUSHOKBUTTON, FILLDRIVEL, SHOWDIRECT, CHECK_DRIVE, EXPORTPURCHASEORDER, EXPORTPURCHASEINVOICE)
    RT_METHOD(EXPORTPURCHASECHALLAN)
public:
    int32_t FIRST = 1;
    int32_t LAST = 999999;
    std::string PATH;
    std::string DRIVEL = "C";
    std::string INVSR = "O";
    bool LSENDMAIL = false;
    std::string MSERIES = "A";
    bool LEXPORTBATCH = true;

    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    bool FILLDRIVEL();
    bool SHOWDIRECT(rt::Args a);
    bool CHECK_DRIVE();
    bool EXPORTPURCHASEORDER();
    bool EXPORTPURCHASEINVOICE();
    bool EXPORTPURCHASECHALLAN();

    // What the last writer did.
    const csvexport::PurchaseOutcome& last_outcome() const { return outcome_; }

private:
    bool run(csvexport::PurchaseOutcome (*writer)(csvexport::PurchaseRequest&));
    rt::Value field_control(const rt::Symbol& field);
    void set_field(const rt::Symbol& field, const rt::Value& v);
    csvexport::PurchaseOutcome outcome_;
};

}  // namespace exchange_windows
