// Written by cmake/declared_classes.py from src/tables/common: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_common::cls {

// Gives the class names used by the common tables as functions, each returning its name as a
// runtime symbol. Code that opens or creates a table by class passes such a symbol, so it needs
// the name only and not the class's header. A misspelt function name stops the compile, while a
// misspelt string would show up only at run time. The functions are inline because several sources
// may include the header.
inline const rt::Symbol& BATCH() { return "BATCH"_sym; }
inline const rt::Symbol& BATCHPD() { return "BATCHPD"_sym; }
// The same spelling is also a class at global scope in medicine.h. The namespace keeps the two
// apart, so call this one qualified or through a namespace alias.
inline const rt::Symbol& BRAND() { return "BRAND"_sym; }
inline const rt::Symbol& CASHREG() { return "CASHREG"_sym; }
inline const rt::Symbol& CATMST() { return "CATMST"_sym; }
inline const rt::Symbol& CRDRARRAY() { return "CRDRARRAY"_sym; }
inline const rt::Symbol& CUDLTBL() { return "CUDLTBL"_sym; }
inline const rt::Symbol& CUEXPORT() { return "CUEXPORT"_sym; }
inline const rt::Symbol& CUSTOMER() { return "CUSTOMER"_sym; }
inline const rt::Symbol& C_BATCHPD() { return "C_BATCHPD"_sym; }
inline const rt::Symbol& C_CNDTLSTOCK() { return "C_CNDTLSTOCK"_sym; }
inline const rt::Symbol& C_FDDTL() { return "C_FDDTL"_sym; }
inline const rt::Symbol& C_PDMST() { return "C_PDMST"_sym; }
inline const rt::Symbol& C_UNIT() { return "C_UNIT"_sym; }
inline const rt::Symbol& DOCEXPO() { return "DOCEXPO"_sym; }
inline const rt::Symbol& DXIDTL() { return "DXIDTL"_sym; }
inline const rt::Symbol& DXIHDR() { return "DXIHDR"_sym; }
inline const rt::Symbol& EXBATCH() { return "EXBATCH"_sym; }
inline const rt::Symbol& EXPMSG() { return "EXPMSG"_sym; }
inline const rt::Symbol& GENMAST() { return "GENMAST"_sym; }
inline const rt::Symbol& GROUP() { return "GROUP"_sym; }
inline const rt::Symbol& IMCSVDTL() { return "IMCSVDTL"_sym; }
inline const rt::Symbol& IMCSVHDR() { return "IMCSVHDR"_sym; }
// A view class with a name of its own but no file of its own: its PREINIT points it at
// C_FDDTL.DBF.
inline const rt::Symbol& ORDERBOOKDETAILBROWSER_FDDTL() { return "ORDERBOOKDETAILBROWSER_FDDTL"_sym; }
inline const rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
inline const rt::Symbol& PD1_GPGEN() { return "PD1_GPGEN"_sym; }
inline const rt::Symbol& PD1_GROUPGEN() { return "PD1_GROUPGEN"_sym; }
inline const rt::Symbol& PDGROUPGEN() { return "PDGROUPGEN"_sym; }
inline const rt::Symbol& PDLINK() { return "PDLINK"_sym; }
inline const rt::Symbol& POSTDUE() { return "POSTDUE"_sym; }
inline const rt::Symbol& PRODUCT() { return "PRODUCT"_sym; }
// The second view over C_FDDTL.DBF. The text has to equal the name its static_class registers.
inline const rt::Symbol& PURCHASEORDERDETAIL_FDDTL() { return "PURCHASEORDERDETAIL_FDDTL"_sym; }
inline const rt::Symbol& QUERYDTL() { return "QUERYDTL"_sym; }
inline const rt::Symbol& QUERYHDR() { return "QUERYHDR"_sym; }
inline const rt::Symbol& SHDMAS() { return "SHDMAS"_sym; }
inline const rt::Symbol& STENTRYWIN_PD1MST() { return "STENTRYWIN_PD1MST"_sym; }
inline const rt::Symbol& STOCKDETAILSERVER() { return "STOCKDETAILSERVER"_sym; }
inline const rt::Symbol& STOCKEXTENDED() { return "STOCKEXTENDED"_sym; }
inline const rt::Symbol& SUPPLIER() { return "SUPPLIER"_sym; }
inline const rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
inline const rt::Symbol& UPC() { return "UPC"_sym; }

}  // namespace names::tables_common::cls
