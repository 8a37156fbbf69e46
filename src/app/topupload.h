// TOPUPLOAD: how many of the products without a UPC go to the online
// service for UPC mapping (1000 to 10000, 5000 preset); "Upload Products"
// sends TOPUPCMAPPING with the number to the main window and closes.
#pragma once

#include "app/topupload.names.h"
#include "ui/framework/datawin.h"

class TOPUPLOAD : public ui::TBDATAWINDOW {
    RT_CLASS(TOPUPLOAD)
    RT_METHOD(INIT, POSTINIT, SHOW, PBUPLOAD, PBEXIT)
public:
    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBUPLOAD();
    rt::Value PBEXIT();
};
