// Written by cmake/declared_classes.py from src/ui/picklists: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::cls {

// Each name here is a function and not a constant, so a constexpr control table can hold its
// address, as in &plc::EDOCTORCODESLE, and the symbol is asked for only when the table is used.
// Being inline, it can be included by many sources without a duplicate definition.
inline const rt::Symbol& ACTCLASSSLE() { return "ACTCLASSSLE"_sym; }
inline const rt::Symbol& ARRAYSLE() { return "ARRAYSLE"_sym; }
inline const rt::Symbol& ARRAYSLEBROWSER() { return "ARRAYSLEBROWSER"_sym; }
inline const rt::Symbol& CBATCHARRAYBROWSER() { return "CBATCHARRAYBROWSER"_sym; }
inline const rt::Symbol& CBATCHARRAYSERVER() { return "CBATCHARRAYSERVER"_sym; }
inline const rt::Symbol& CFILTERCHLNDTLSERVER() { return "CFILTERCHLNDTLSERVER"_sym; }
inline const rt::Symbol& CFILTERCRDRDTLSERVER() { return "CFILTERCRDRDTLSERVER"_sym; }
// The second edition's menu panel, registered under this string in panels.cpp with
// MAINOPTIONWINDOW as its base. Its POSTINIT also uses the symbol as the name of the window's
// hyperlabel.
inline const rt::Symbol& CMAINOPTIONWINDOW() { return "CMAINOPTIONWINDOW"_sym; }
inline const rt::Symbol& CPENDCRDRDTLARRAYBROWSER() { return "CPENDCRDRDTLARRAYBROWSER"_sym; }
inline const rt::Symbol& CPRETPENDCRDRDTLARRAYBROWSER() { return "CPRETPENDCRDRDTLARRAYBROWSER"_sym; }
// A list class derived directly from TBTABLE, and the one EPRODUCTCODENACSLE makes as its table.
// It is a different symbol from PRODUCTLISTBROWSER and PRODUCTBARRAYBROWSER below, and since they
// share one type the compiler does not notice a mix-up.
inline const rt::Symbol& CPRODUCTBROWSER() { return "CPRODUCTBROWSER"_sym; }
inline const rt::Symbol& CSRETPENDCRDRDTLARRAYBROWSER() { return "CSRETPENDCRDRDTLARRAYBROWSER"_sym; }
inline const rt::Symbol& EBATCHARRPXSLE() { return "EBATCHARRPXSLE"_sym; }
// PREFERED, with a single R before the last ED, is the spelling of the symbol itself in this and
// the next two names. Writing it another way would name another class.
inline const rt::Symbol& EPREFEREDSUPARRSLE() { return "EPREFEREDSUPARRSLE"_sym; }
inline const rt::Symbol& EPREFEREDSUPCDARRSLE() { return "EPREFEREDSUPCDARRSLE"_sym; }
inline const rt::Symbol& EPREFEREDSUPNAMEARRSLE() { return "EPREFEREDSUPNAMEARRSLE"_sym; }
inline const rt::Symbol& EPRODUCTNAMEBARRAYSLE() { return "EPRODUCTNAMEBARRAYSLE"_sym; }
inline const rt::Symbol& FIELDSLE() { return "FIELDSLE"_sym; }
inline const rt::Symbol& FIELDSPECSLE() { return "FIELDSPECSLE"_sym; }
inline const rt::Symbol& FILESLE() { return "FILESLE"_sym; }
inline const rt::Symbol& INFORMATIONWINDOW() { return "INFORMATIONWINDOW"_sym; }
// The first edition's menu panel, which also holds the behaviour that CMAINOPTIONWINDOW inherits.
inline const rt::Symbol& MAINOPTIONWINDOW() { return "MAINOPTIONWINDOW"_sym; }
inline const rt::Symbol& PDSERVER() { return "PDSERVER"_sym; }
inline const rt::Symbol& PD_GPGENBARRAY() { return "PD_GPGENBARRAY"_sym; }
inline const rt::Symbol& PINVPENDCHLNARRAYBROWSER() { return "PINVPENDCHLNARRAYBROWSER"_sym; }
inline const rt::Symbol& PRODUCTBARRAYBROWSER() { return "PRODUCTBARRAYBROWSER"_sym; }
inline const rt::Symbol& PRODUCTLISTBROWSER() { return "PRODUCTLISTBROWSER"_sym; }
inline const rt::Symbol& PURCHORDERARRAYBROWSER() { return "PURCHORDERARRAYBROWSER"_sym; }
inline const rt::Symbol& PURCHPENDCHLNARRAYBROWSER() { return "PURCHPENDCHLNARRAYBROWSER"_sym; }
inline const rt::Symbol& PURRETURNARRAYBROWSER() { return "PURRETURNARRAYBROWSER"_sym; }
inline const rt::Symbol& SRETARRAYBROWSER() { return "SRETARRAYBROWSER"_sym; }
inline const rt::Symbol& STOCKQRYDETAIL() { return "STOCKQRYDETAIL"_sym; }
inline const rt::Symbol& SUPPLIERARRAYBROWSER() { return "SUPPLIERARRAYBROWSER"_sym; }
inline const rt::Symbol& TAXDETAILWINDOW() { return "TAXDETAILWINDOW"_sym; }
inline const rt::Symbol& TBCOLSLE() { return "TBCOLSLE"_sym; }
inline const rt::Symbol& WINVRETURNARRAYBROWSER() { return "WINVRETURNARRAYBROWSER"_sym; }
inline const rt::Symbol& WPENDCHLNARRAYBROWSER() { return "WPENDCHLNARRAYBROWSER"_sym; }

// Classes made without RT_CLASS.
inline const rt::Symbol& RELATEDCOLORCONDITION() { return "RELATEDCOLORCONDITION"_sym; }
// The lookup edits begin here. Those the tests create by name take an owner and a control id, and
// have their list and server after CREATETABLE.
inline const rt::Symbol& EBATCHNOSLE() { return "EBATCHNOSLE"_sym; }
inline const rt::Symbol& ECATEGORYCODESLE() { return "ECATEGORYCODESLE"_sym; }
inline const rt::Symbol& ECATEGORYNAMESLE() { return "ECATEGORYNAMESLE"_sym; }
// Works in both directions: the edit shows the customer's name while RETURNVALUE holds the code,
// and assigning a code brings up the name.
inline const rt::Symbol& ECUSTNAMESLE() { return "ECUSTNAMESLE"_sym; }
// Leaving this edit with an unknown code such as D99 is refused, but a code of seven Zs passes
// without being in the master.
inline const rt::Symbol& EDOCTORCODESLE() { return "EDOCTORCODESLE"_sym; }
inline const rt::Symbol& EDOCTORNAMESLE() { return "EDOCTORNAMESLE"_sym; }
inline const rt::Symbol& EGENERICMSTSLE() { return "EGENERICMSTSLE"_sym; }
inline const rt::Symbol& EGROUPCODESLE() { return "EGROUPCODESLE"_sym; }
// The tables say group, but the user sees "Company List" as the list's title; RETURNVALUE gives
// the GPCODE of the chosen row.
inline const rt::Symbol& EGROUPNAMESLE() { return "EGROUPNAMESLE"_sym; }
inline const rt::Symbol& ENACPDNAMESLE() { return "ENACPDNAMESLE"_sym; }
// Carries an instance variable FIREOK, which the eleven other lookups checked beside it in the
// tests do not have.
inline const rt::Symbol& EPATIENTNAMESLE() { return "EPATIENTNAMESLE"_sym; }
inline const rt::Symbol& EPATIENTREGNOSLE() { return "EPATIENTREGNOSLE"_sym; }
inline const rt::Symbol& EPRESCRIPTIONNAMESLE() { return "EPRESCRIPTIONNAMESLE"_sym; }
// Its TAG takes a batch number and limits the products to that batch; assigning the same number
// again keeps the current row.
inline const rt::Symbol& EPRODUCTCODEBYBATCHSLE() { return "EPRODUCTCODEBYBATCHSLE"_sym; }
inline const rt::Symbol& EPRODUCTCODENACSLE() { return "EPRODUCTCODENACSLE"_sym; }
inline const rt::Symbol& ESALESPERSONNAMESLE() { return "ESALESPERSONNAMESLE"_sym; }
inline const rt::Symbol& ESUPNAMESLE() { return "ESUPNAMESLE"_sym; }
// Differs from CBATCHARRAYBROWSER above by the word ARRAY alone; both are plain symbols, so using
// one for the other still compiles.
inline const rt::Symbol& CBATCHBROWSER() { return "CBATCHBROWSER"_sym; }
inline const rt::Symbol& CATEGORYBROWSER() { return "CATEGORYBROWSER"_sym; }
inline const rt::Symbol& DOCTORBROWSER() { return "DOCTORBROWSER"_sym; }
// The leading C is part of some list names and not of others: CGROUPBROWSER and CCUSTOMERBROWSER
// have it, DOCTORBROWSER and PATIENTBROWSER do not.
inline const rt::Symbol& CGROUPBROWSER() { return "CGROUPBROWSER"_sym; }
inline const rt::Symbol& NACPDBROWSER() { return "NACPDBROWSER"_sym; }
inline const rt::Symbol& PATIENTBROWSER() { return "PATIENTBROWSER"_sym; }
inline const rt::Symbol& PRESCRIPTIONBROWSER() { return "PRESCRIPTIONBROWSER"_sym; }
inline const rt::Symbol& PRODUCTBYBATCHBROWSER() { return "PRODUCTBYBATCHBROWSER"_sym; }
inline const rt::Symbol& CSPMASBROWSER() { return "CSPMASBROWSER"_sym; }
inline const rt::Symbol& CCUSTOMERBROWSER() { return "CCUSTOMERBROWSER"_sym; }
inline const rt::Symbol& GENERICBROWSER() { return "GENERICBROWSER"_sym; }
inline const rt::Symbol& CSUPPLIERBROWSER() { return "CSUPPLIERBROWSER"_sym; }
inline const rt::Symbol& CEPENDCRDRDTLSLE() { return "CEPENDCRDRDTLSLE"_sym; }
inline const rt::Symbol& EPINVPENDCHALLANSLE() { return "EPINVPENDCHALLANSLE"_sym; }
inline const rt::Symbol& EWINVPENDCHALLANSLE() { return "EWINVPENDCHALLANSLE"_sym; }
inline const rt::Symbol& EPURCHASEORDERSLE() { return "EPURCHASEORDERSLE"_sym; }
// This name and the next two are mirrored by the three WINV names that follow: RETURN, GOODSRETURN
// and GOODSREPLNOTE in the same order.
inline const rt::Symbol& EPURRETURNSLE() { return "EPURRETURNSLE"_sym; }
inline const rt::Symbol& EPURGOODSRETURNSLE() { return "EPURGOODSRETURNSLE"_sym; }
inline const rt::Symbol& EPURGOODSREPLNOTESLE() { return "EPURGOODSREPLNOTESLE"_sym; }
inline const rt::Symbol& EWINVRETURNSLE() { return "EWINVRETURNSLE"_sym; }
inline const rt::Symbol& EWINVGOODSRETURNSLE() { return "EWINVGOODSRETURNSLE"_sym; }
inline const rt::Symbol& EWINVGOODSREPLNOTESLE() { return "EWINVGOODSREPLNOTESLE"_sym; }
inline const rt::Symbol& ESALESRETURNSLE() { return "ESALESRETURNSLE"_sym; }

}  // namespace names::ui_picklists::cls
