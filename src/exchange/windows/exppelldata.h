// EXPPELLDATA: the store settings the companion medicine-search program
// needs (store id, store name, quantity format, "Upload Master Data"),
// shown from the global settings; Export starts the companion of the
// program folder with the company's data folder and the values typed, then
// keeps the four values among the rezu settings and closes; Exit closes
// and keeps nothing. A companion that is not there or does not start is
// said; the values are kept all the same.
#pragma once

#include "exchange/windows/exppelldata.names.h"
#include "ui/framework/datawin.h"

namespace exchange_windows {

class EXPPELLDATA : public ui::TBDATAWINDOW {
    RT_CLASS(EXPPELLDATA)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, PBEXPORT, PBEXIT)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value PBEXPORT();
    rt::Value PBEXIT();
};

}  // namespace exchange_windows
