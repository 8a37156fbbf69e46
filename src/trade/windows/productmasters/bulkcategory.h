// UPDCATEGORYWIN ("Update Product Category"): the categories of many
// products set at once. The user chooses product groups ("Group List"),
// lists their products with their present category names ("Show
// Products"), changes the category per product in the grid or for every
// listed product ("Update Category To All") and writes them all to the
// product master in one step ("&Update Category", which then closes the
// window). The write holds the company's maintenance lock (refused, the
// window stays open, while documents are open for entry on any station),
// changes every product it can lock or none, and names
// the products another station held (trade/productmasters/productwrite.h).
// "E&xit" and closing the window drop the changes.
#pragma once

#include "trade/windows/productmasters/bulkcategory.names.h"
#include "ui/framework/dialogwin.h"

class UPDCATEGORYWIN : public ui::TBDATADIALOG {
    RT_CLASS(UPDCATEGORYWIN)
    RT_IVAR(GROUPTBL, PRODTBL, CATTBL, OARRSERVER, MACARR, MACRNGARR)
    RT_METHOD(INIT, POSTINIT, PBGROUPLIST, PBSHOW, PBUPDATE, PBOK, PBEXIT, CELLEDIT, DESTROY)
public:
    rt::Value GROUPTBL, PRODTBL, CATTBL, OARRSERVER;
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
