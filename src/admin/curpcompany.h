// CURPCOMPANYCLASS: the current principal of the session (GOCURPCOMPANY):
// the loaded row of PCOMPANY.DBF, OLDPCCODE the principal code last used
// (the principal list puts "DontOpenPCBrowser" there while it reopens the
// previous company) and OLDCOISNO the company number last used.
#pragma once

#include "admin/curpcompany.names.h"
#include "platform/runtime/object.h"

extern rt::Value GOCURPCOMPANY;

class CURPCOMPANYCLASS : public rt::Object {
    RT_CLASS(CURPCOMPANYCLASS)
    RT_METHOD(INIT, UPDATE, SETASCURRENT)
    RT_IVAR(NAME, PCCODE, ADDR1, ADDR2, DIR, REMARKS, ALIAS, DCFLAG, OLDPCCODE, OLDCOISNO)
public:
    rt::Value NAME, PCCODE, ADDR1, ADDR2, DIR, REMARKS, ALIAS, DCFLAG, OLDPCCODE, OLDCOISNO;

    // Every field blank.
    rt::Value INIT(rt::Args a);
    // UPDATE(code, PCOMPANY server): the principal's row, or blanks when the
    // code is not in the table.
    bool UPDATE(const rt::Value& code, const rt::Value& server);
    // SETASCURRENT(owner): the principal's prefix for the constants and the
    // tables, the login, the principal's constants, a new main menu, the
    // company-open checks and the caption. Answers whether the prefix in
    // force before was another principal's (not the default "1").
    bool SETASCURRENT(const rt::Value& owner);
    bool changed_prefix = false;
};
