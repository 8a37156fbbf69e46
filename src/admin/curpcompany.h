// CURPCOMPANYCLASS: the current principal of the session (GOCURPCOMPANY).
// OLDPCCODE is the principal code last used (the principal list puts
// "DontOpenPCBrowser" there while it reopens the previous company) and
// OLDCOISNO the company number last used.
#pragma once

#include "platform/runtime/object.h"

extern rt::Value GOCURPCOMPANY;

class CURPCOMPANYCLASS : public rt::Object {
    RT_CLASS(CURPCOMPANYCLASS)
public:
    rt::Value OLDPCCODE{std::string()};
    rt::Value OLDCOISNO{std::string()};
};
