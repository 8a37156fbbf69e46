// LPARRAY: an array server without rows in the shape of an export row of
// the exported document tables (DOCSR, DOCSEQNO, DOCISEQNO, TRNTYPE,
// COLUMNID, VALUE, FIELDID), offered to the XML input of the exported
// document list.
#pragma once

#include "exchange/windows/lparray.names.h"
#include "ui/grid/arrays.h"

namespace exchange_windows {

class LPARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(LPARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

}  // namespace exchange_windows
