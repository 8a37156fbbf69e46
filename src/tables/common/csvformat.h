// The CSV import formats: IMCSVHDR, one row per format, and IMCSVDTL,
// which column of which line kind feeds which program field.
#pragma once

#include "core/dbfserver.h"
#include "tables/common/csvformat.names.h"

class IMCSVHDR : public DBFSERVER {
    RT_CLASS(IMCSVHDR)
};

class IMCSVDTL : public DBFSERVER {
    RT_CLASS(IMCSVDTL)
};
