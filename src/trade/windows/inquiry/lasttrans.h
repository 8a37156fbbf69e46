// LASTTRNBROWSER: the grid an entry window lays over its group box
// ODCLASTRCPTGROUP to show the latest four purchase or sale lines of the
// product being entered (GETLASTSIPIDTL), newest first; hidden with the
// group box when there are none.
//
// Created as any grid (owner, id, origin, size, style); SHOWLASTPIDTL and
// SHOWLASTSIDTL(party, product at full width, -) fill it.
#pragma once

#include "trade/windows/inquiry/lasttrans.names.h"
#include "ui/grid/browser.h"

class LASTTRNBROWSER : public ui::TBBROWSER {
    RT_CLASS(LASTTRNBROWSER)
    RT_METHOD(INIT, SHOWLASTPIDTL, SHOWLASTSIDTL)
public:
    rt::Value INIT(rt::Args a) override;
    bool SHOWLASTPIDTL(rt::Args a);
    bool SHOWLASTSIDTL(rt::Args a);

private:
    bool show_last(rt::Args a, rt::Symbol kind);
};
