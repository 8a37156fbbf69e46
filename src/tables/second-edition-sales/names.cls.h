// Written by cmake/declared_classes.py from src/tables/second-edition-sales: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_sales::cls {

// The functions return references, so the symbol behind each must outlive the call. They are
// inline because several source files include this header. Callers that use them instead of
// strings get a compile error for a misspelled name.
inline const rt::Symbol& CASHDTLC() { return "CASHDTLC"_sym; }
// Easily confused with CASHDTLC above: two separate classes whose INVNO columns differ in width.
inline const rt::Symbol& CCASHDTL() { return "CCASHDTL"_sym; }
inline const rt::Symbol& C_CNDTL() { return "C_CNDTL"_sym; }
inline const rt::Symbol& C_CNHDR() { return "C_CNHDR"_sym; }
inline const rt::Symbol& C_COUNT() { return "C_COUNT"_sym; }
// C_COUNTER::PRECHANGE passes this name when it saves entry numbers; C_COUNT has the same columns
// but a file of its own.
inline const rt::Symbol& C_COUNTER() { return "C_COUNTER"_sym; }
inline const rt::Symbol& C_INVHDR() { return "C_INVHDR"_sym; }
// Must stay the same text that C_NCDTL::static_class registers, since PRECHANGE identifies the
// table by this name alone.
inline const rt::Symbol& C_NCDTL() { return "C_NCDTL"_sym; }
inline const rt::Symbol& C_NCHDR() { return "C_NCHDR"_sym; }
inline const rt::Symbol& C_ORDDTL() { return "C_ORDDTL"_sym; }
inline const rt::Symbol& C_ORDHDR() { return "C_ORDHDR"_sym; }
inline const rt::Symbol& C_PERHDR() { return "C_PERHDR"_sym; }
inline const rt::Symbol& C_PIHDR() { return "C_PIHDR"_sym; }
inline const rt::Symbol& C_RCDTL() { return "C_RCDTL"_sym; }
inline const rt::Symbol& C_RCHDR() { return "C_RCHDR"_sym; }
inline const rt::Symbol& C_RETHDR() { return "C_RETHDR"_sym; }
inline const rt::Symbol& C_SIHDR() { return "C_SIHDR"_sym; }
inline const rt::Symbol& C_SRHDR() { return "C_SRHDR"_sym; }
inline const rt::Symbol& INVHDR_CUMST() { return "INVHDR_CUMST"_sym; }
inline const rt::Symbol& INVOICEHDRSERVER() { return "INVOICEHDRSERVER"_sym; }
inline const rt::Symbol& NACDETAIL_NCDTL() { return "NACDETAIL_NCDTL"_sym; }
// A view's name is not its file's name: this class works on C_NCHDR.DBF, so a path cannot be
// formed from the symbol.
inline const rt::Symbol& NCHDR_PATIENT() { return "NCHDR_PATIENT"_sym; }
inline const rt::Symbol& ORDHDR_CUMST() { return "ORDHDR_CUMST"_sym; }
inline const rt::Symbol& PERDETAILBROWSER_STOCK() { return "PERDETAILBROWSER_STOCK"_sym; }
inline const rt::Symbol& PERDTL() { return "PERDTL"_sym; }
inline const rt::Symbol& PERFORMAHDR_PATIENT() { return "PERFORMAHDR_PATIENT"_sym; }
inline const rt::Symbol& PIHDR_SUPMST() { return "PIHDR_SUPMST"_sym; }
inline const rt::Symbol& RETHDR_CUMST() { return "RETHDR_CUMST"_sym; }
inline const rt::Symbol& RETURNHDRSERVER() { return "RETURNHDRSERVER"_sym; }
// Another view, which reads C_ORDDTL.DBF.
inline const rt::Symbol& SALESORDERDETAIL_ORDDTL() { return "SALESORDERDETAIL_ORDDTL"_sym; }
inline const rt::Symbol& SIHDR_PATIENT() { return "SIHDR_PATIENT"_sym; }
inline const rt::Symbol& SRHDR_PAT() { return "SRHDR_PAT"_sym; }

}  // namespace names::tables_second_edition_sales::cls
