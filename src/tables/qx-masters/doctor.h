// The second edition's doctor master C_DOCTOR: the doctors that retail
// documents and patients name.
#pragma once

#include "core/dbfserver.h"

class C_DOCTOR : public DBFSERVER {
    RT_CLASS(C_DOCTOR)
};
