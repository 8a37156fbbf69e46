// CURCOMPANYCLASS: the firm and financial year the user works in. One
// instance lives in GOCURCOMPANY. The company list loads the chosen row of
// the company table into it (UPDATE) and makes it current (SETASCURRENT):
// the company's folder becomes the default folder, the year's dates and the
// supervisor flags reach the global settings, the start method's restore
// block runs, the caption is rebuilt and the number table is opened, unless
// another station is reindexing, verifying structures or backing up.
// GETCOMP publishes the company's texts as dynamic variables (MNAME,
// MADDRESS, ...) for print formats and reports.
//
// The company table is the class COMPANY (COMPANY.DBF, order "CO_SR" on the
// company code), found by name.
#pragma once

#include "platform/runtime/object.h"

#define CURCOMPANY_FIELDS(X)                                                                                       \
    X(ISNO) X(NAME) X(DIR) X(ADDRESS) X(ADDRESS1) X(ADDRESS2) X(STATION) X(PHONE1) X(PHONE2) X(RESPHONE) X(MOBILE) \
    X(STATE) X(COUNTRY) X(PIN) X(TELEX) X(FAX) X(EMAIL) X(SIGNAUTH) X(STARTDT) X(ENDDT) X(PASSWORD) X(SUPERPWD)    \
    X(RSTNO) X(RSTDATE) X(CSTNO) X(CSTDATE) X(LICNO) X(LICNO2) X(LICDATE) X(ENTEREDPWD) X(REMARKS) X(PANNO)       \
    X(TDSACNO) X(STREGNO) X(CINNO)

class CURCOMPANYCLASS : public rt::Object {
    RT_CLASS(CURCOMPANYCLASS)
    RT_METHOD(INIT, UPDATE, GETCOMP, SETASCURRENT)
public:
#define CURCOMPANY_MEMBER(N) rt::Value N;
    CURCOMPANY_FIELDS(CURCOMPANY_MEMBER)
#undef CURCOMPANY_MEMBER

    // A blank company.
    rt::Value INIT(rt::Args a);
    // Loads the company of that code from the company table given (or
    // opened here); FALSE and a blank object when there is none.
    bool UPDATE(const rt::Value& code, const rt::Value& table);
    // Publishes the company's texts (this object's when the code is its own).
    bool GETCOMP(const rt::Value& code);
    // Makes the company current; FALSE when another running instance holds
    // its folder (the object is then blank).
    bool SETASCURRENT(const rt::Value& window, const rt::Value& after, const rt::Value& check);
};

namespace core {

// The folder of a stored company folder text: a drive-relative C:DATA is
// put under that drive's current folder, a trailing point dropped, and a
// folder beginning with "\" gets the drive of the company table's file.
std::string complete_company_dir(std::string dir, const std::string& table_drive);

// The work a company's data needs before anything reads it (the ledger's
// vouchers whose writer died are finished), given by the area that owns
// it: SETASCURRENT runs it once the company's folder is the default folder,
// before the restore block and the windows.
using CompanyOpening = void (*)();
void set_company_opening(CompanyOpening work);

}  // namespace core
