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
// company code), found by name; the library that declares it gives the
// columns each value is read from (core::set_company_columns).
#pragma once

#include <span>

#include "core/curcompany.names.h"
#include "platform/runtime/object.h"

class CURCOMPANYCLASS : public rt::Object {
    RT_CLASS(CURCOMPANYCLASS)
public:
    // The company's values, loaded from its row of the company table (UPDATE)
    // and read and set by these names.
    RT_IVAR(ISNO, NAME, DIR, ADDRESS, ADDRESS1, ADDRESS2, STATION, PHONE1, PHONE2, RESPHONE, MOBILE, STATE)
    RT_IVAR(COUNTRY, PIN, TELEX, FAX, EMAIL, SIGNAUTH, STARTDT, ENDDT, PASSWORD, SUPERPWD, RSTNO, RSTDATE)
    RT_IVAR(CSTNO, CSTDATE, LICNO, LICNO2, LICDATE, ENTEREDPWD, REMARKS, PANNO, TDSACNO, STREGNO, CINNO)
    rt::Value ISNO, NAME, DIR, ADDRESS, ADDRESS1, ADDRESS2, STATION, PHONE1, PHONE2, RESPHONE, MOBILE, STATE;
    rt::Value COUNTRY, PIN, TELEX, FAX, EMAIL, SIGNAUTH, STARTDT, ENDDT, PASSWORD, SUPERPWD, RSTNO, RSTDATE;
    rt::Value CSTNO, CSTDATE, LICNO, LICNO2, LICDATE, ENTEREDPWD, REMARKS, PANNO, TDSACNO, STREGNO, CINNO;

    RT_METHOD(INIT, UPDATE, GETCOMP, SETASCURRENT)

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

// The column of the company table's row a value of the company is read
// from, named by the table's own field constant (&names::COMPANY::Fld::CONAME).
// The table class belongs to the library above that keeps the companies,
// whose field constants core cannot include: that library gives its columns
// here as it registers its classes. Until then no row of the table is
// loaded: UPDATE finds no company and the company list is empty.
struct CompanyColumn {
    rt::Value CURCOMPANYCLASS::*value;
    rt::NameConstant column;
};
void set_company_columns(std::span<const CompanyColumn> columns);
// The column the value is read from; nullptr when none was given for it.
const rt::Symbol* company_column(rt::Value CURCOMPANYCLASS::*value);

}  // namespace core
