// HISTORYMSG ("History"): a customer's bought, returned, expired and broken
// quantities of one batch and the net sold quantity, from the figures its
// opener passes; "Product Detail" replaces them with the sums over every
// batch of the product from the sales history, "Go To Detail" opens the
// transaction query for the customer and the product.
//
// SHOW(customer, product, batch, net, sold, returned, expired, broken,
// calling window): codes as the tables store them.
#pragma once

#include "trade/windows/inquiry/historymsg.names.h"
#include "ui/framework/dialogwin.h"

class HISTORYMSG : public ui::TBDIALOGWINDOW {
    RT_CLASS(HISTORYMSG)
    RT_IVAR(CUSTCODE, PRODCODE, BATCHNO, OCALLINGWIN, PRODUCTFLAG)
    RT_METHOD(INIT, SHOW, PBPRODUCT, PBF6, PBEXIT)
public:
    std::string CUSTCODE, PRODCODE, BATCHNO;
    rt::Value OCALLINGWIN;
    bool PRODUCTFLAG = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    bool PBPRODUCT();
    bool PBF6();
    rt::Value PBEXIT();
};
