// DISCONTINUEWIN ("Update Discountinue Date"): the discontinue dates of many
// products set or cleared at once. The user chooses product groups ("Group
// List"), lists their products with their present dates ("Show Products"),
// edits a date per product in the grid or gives every listed product the
// date typed ("Update Same Date To All"; an empty date only when confirmed)
// and writes every listed row to the product master in one step ("&Update
// Date", which then closes the dialog). The write holds the company's
// maintenance lock and changes every product it can lock or none, through
// the journal of trade/productmasters/productwrite.h, so a run cut short is
// put back; the products another station held are named. "E&xit" drops the
// dates.
#pragma once

#include "trade/windows/productmasters/discontinue.names.h"
#include "ui/framework/dialogwin.h"

class DISCONTINUEWIN : public ui::TBDATADIALOG {
    RT_CLASS(DISCONTINUEWIN)
    RT_IVAR(PRODTBL, OARRSERVER, MACARR, MACRNGARR)
    RT_METHOD(INIT, POSTINIT, PBGROUPLIST, PBSHOW, PBUPDATE, PBOK, PBEXIT, CELLEDIT, DESTROY)
public:
    rt::Value PRODTBL, OARRSERVER;
    rt::Value MACARR{rt::Array()}, MACRNGARR{rt::Array()};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    // (show = TRUE): the group picker.
    rt::Value PBGROUPLIST(rt::Args a);
    rt::Value PBSHOW();
    rt::Value PBUPDATE();
    rt::Value PBOK();
    rt::Value PBEXIT();
    rt::Value CELLEDIT(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
};
