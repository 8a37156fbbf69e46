// The bar-code catalogue (the UPC table) as a list to look up and pick an
// entry from: UPCBROWSER "UPC List", which adds, changes and removes
// nothing; and UPCWIN "Upc Window", a plain data window without controls
// that shows the table it is given (nothing in the program opens it).
#pragma once

#include "platform/gui/datawindow.h"
#include "trade/windows/productmasters/upclist.names.h"
#include "ui/window/table.h"

class UPCBROWSER : public ui::TBTABLE {
    RT_CLASS(UPCBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

class UPCWIN : public gui::DATAWINDOW {
    RT_CLASS(UPCWIN)
public:
    // INIT(owner, layout (nil: its own), table, extra)
    rt::Value INIT(rt::Args a) override;
};
