// CURPCOMPANYCLASS: the current principal of the session (GOCURPCOMPANY):
// the loaded row of PCOMPANY.DBF, OLDPCCODE the principal code last used
// (the principal list puts "DontOpenPCBrowser" there while it reopens the
// previous company) and OLDCOISNO the company number last used.
#pragma once

#include "platform/runtime/object.h"

extern rt::Value GOCURPCOMPANY;

class CURPCOMPANYCLASS : public rt::Object {
    RT_CLASS(CURPCOMPANYCLASS)
public:
    rt::Value NAME, PCCODE, ADDR1, ADDR2, DIR, REMARKS, ALIAS, DCFLAG, OLDPCCODE, OLDCOISNO;

    // Every field blank.
    rt::Value INIT(rt::Args a);
};
