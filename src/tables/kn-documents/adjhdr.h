// The headers of the first edition's stock adjustments ADJHDR (kept per principal).
#pragma once

#include "core/pdbfserver.h"
#include "tables/kn-documents/adjhdr.names.h"

class ADJHDR : public PDBFSERVER {
    RT_CLASS(ADJHDR)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};
