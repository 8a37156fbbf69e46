// The first edition's saved stock valuations (kept per principal): headers
// SVHDR, lines by product SVDTL1 and lines by purchase SVDTL2.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-documents/stockval.names.h"

class SVHDR : public PDBFSERVER {
    RT_CLASS(SVHDR)
};

class SVDTL1 : public PDBFSERVER {
    RT_CLASS(SVDTL1)
    RT_ACCESS(SV1SCHEME)
public:
    // "     10+      1": base and free quantity.
    std::string SV1SCHEME();
};

class SVDTL2 : public PDBFSERVER {
    RT_CLASS(SVDTL2)
    RT_ACCESS(SV2SCHEME)
    RT_METHOD(POSTCHANGE)
public:
    // "     10 +       1": base and free quantity.
    std::string SV2SCHEME();
    rt::Value POSTCHANGE(rt::Args a);
};
