// The bar-code catalogue (the UPC table) as a list to look up and pick an
// entry from: UPCBROWSER "UPC List", which adds, changes and removes
// nothing.
#pragma once

#include "ui/window/table.h"

class UPCBROWSER : public ui::TBTABLE {
    RT_CLASS(UPCBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};
