// The second edition's document lists that bring in documents another
// installation exported: the proforma list PERFORMAHDRBROWSER (over the
// sales-invoice list's fields, SALESINVOICEBROWSER) and the sales-return
// list SALESRETURNBROWSER. Each lists its documents (the proformas of
// C_PERHDR through PERFORMAHDR_PATIENT, the returns of C_SRHDR through
// SRHDR_PAT, with the patients' and doctors' names) in number order.
// Their import command opens the exported document list
// INVOICESELECTIONWINDOW (import kind "O" or "R") at the list's place and
// disables the list; the window hands back the documents (ODATASERVER,
// ADTLDATA, ADTLFIELD ...) and sends CHANGEPDCODE, which gathers the
// chosen documents' products (one row per product code and sending party,
// the own product of a saved link or empty) and opens the product-link
// list PRODUCTLISTBROWSER on them; with no product nothing is opened. That
// list, when left with every product mapped, sends the list TBADD with
// IMPORTFLAG set: the list's entry for imported documents, which writes
// the ticked documents into its tables (docimport::write_documents), says
// how many came in under which numbers (or why none did) and stands on the
// first of them. Documents are entered by hand in no list of this program:
// the lists offer no Add, Modify or Remove of their own.
//
// STOCKDTARRAY: a stock line as on a date, a plain record created by class
// name; INIT stores its fifteen values converted to the fields' types.
#pragma once

#include <string>

#include "admin/corruption/windows/qxdocimport.names.h"
#include "ui/window/table.h"

namespace corruption_windows {

class SALESINVOICEBROWSER : public ui::TBTABLE {
    RT_CLASS(SALESINVOICEBROWSER)
    RT_IVAR(MINVSYM, CANCELMODE, OLDSSR, PATMSTTBL, OSIPRINT, TMPBRASKASQZ, AFIELDSMAPED, AHEADDATA, AHEADFIELD)
    RT_IVAR(ADTLDATA, ADTLFIELD, ODATASERVER, ODTLDATASERVER, MPDARRAY, IMPORTFLAG, PDLINKTBL, PD1MSTTBL)
    RT_METHOD(DESTROY)
public:
    rt::Value MINVSYM;
    bool CANCELMODE = false;
    std::string OLDSSR;
    rt::Value PATMSTTBL, OSIPRINT;
    bool TMPBRASKASQZ = false;
    rt::Array AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD;
    rt::Value ODATASERVER, ODTLDATASERVER;
    rt::Array MPDARRAY;
    bool IMPORTFLAG = false;
    rt::Value PDLINKTBL, PD1MSTTBL;

    rt::Value DESTROY(rt::Args a) override;
};

class PERFORMAHDRBROWSER : public SALESINVOICEBROWSER {
    RT_CLASS(PERFORMAHDRBROWSER)
    RT_METHOD(IMPORTPERFORMAINVOICE, CHANGEPDCODE)
    RT_METHOD(TBADD)
public:
    rt::Value ODOCTORTBL;  // the doctor master the list's doctor names come from
    rt::Value POSTINIT(rt::Args a) override;
    bool IMPORTPERFORMAINVOICE();
    bool CHANGEPDCODE();
    rt::Value TBADD(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
};

class SALESRETURNBROWSER : public ui::TBTABLE {
    RT_CLASS(SALESRETURNBROWSER)
    RT_IVAR(OSRPRINT, AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD, ODATASERVER, ODTLDATASERVER)
    RT_IVAR(MPDARRAY, IMPORTFLAG, PDLINKTBL, PD1MSTTBL)
    RT_METHOD(IMPORTSALESRETURN, CHANGEPDCODE, DESTROY)
    RT_METHOD(TBADD)
public:
    rt::Value OSRPRINT;
    rt::Array AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD;
    rt::Value ODATASERVER, ODTLDATASERVER;
    rt::Array MPDARRAY;
    bool IMPORTFLAG = false;
    rt::Value PDLINKTBL, PD1MSTTBL;

    rt::Value PATMSTTBL;  // the patient master the list's patient names come from
    rt::Value POSTINIT(rt::Args a) override;
    bool IMPORTSALESRETURN();
    // The returns' products mapped as the proformas' are (no return comes in
    // with another installation's product codes).
    bool CHANGEPDCODE();
    rt::Value TBADD(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
};

class STOCKDTARRAY : public rt::Object {
    RT_CLASS(STOCKDTARRAY)
    RT_IVAR(STSR, STSEQSR, STSEQNO, STDATE, QTYASONDATE, FRQTYASONDATE, NETAMT, RATE, DDISCRT, TAXCD, PURCHAMT)
    RT_IVAR(DISCAMT, TAXAMT, QTYPURCHASED, FRQTYPURCHASED)
    RT_METHOD(INIT)
public:
    std::string STSR, STSEQSR;
    int32_t STSEQNO = 0;
    rt::Value STDATE{rt::Value::empty_date()};
    double QTYASONDATE = 0, FRQTYASONDATE = 0, NETAMT = 0, RATE = 0, DDISCRT = 0;
    std::string TAXCD;
    double PURCHAMT = 0, DISCAMT = 0, TAXAMT = 0, QTYPURCHASED = 0, FRQTYPURCHASED = 0;

    rt::Value INIT(rt::Args a);
};

// The main window's IMPORTPERFORMAINVOICE and IMPORTSALESRETURN: the list,
// when its class is part of the program, created with the main window as
// owner, TBDIRECTADDFLAG off, shown and sent its import.
void add_document_import_commands(const rt::Class& main_window);

}  // namespace corruption_windows
