// C_NOTE: the free-text remark of a second-edition document (series,
// invoice series, invoice number), kept in consecutive records of 80
// characters. Its upgrade carries invoice numbers over from the older
// layout that kept them as text.
#pragma once

#include "core/dbfserver.h"

class C_NOTE : public DBFSERVER {
    RT_CLASS(C_NOTE)
public:
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};
