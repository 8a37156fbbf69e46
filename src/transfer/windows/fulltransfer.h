// TRANSFERFILESVRQ: sends a month's VRQ files of the full products (sales,
// purchase or MRP/PTR) to VRQ: asks for the month and a destination (a
// drive, or "E-Mail"), checks the files and the destination, packs the
// files into one zip archive in the process and, for e-mail, hands the
// archive to the e-mail window.
#pragma once

#include <string>

#include "platform/runtime/object.h"
#include "transfer/windows/fulltransfer.names.h"

namespace transfer {

class TRANSFERFILESVRQ : public rt::Object {
    RT_CLASS(TRANSFERFILESVRQ)
    RT_IVAR(PATH, DRIVEL, MTRANDATE, MSTKCODE, LSALEFLAG, LPURCHASEFLAG, OPARAMWIN)
    RT_METHOD(SHOW, POSTINIT, LISTBOXSELECT, UPDATEPARAM, RUN, CHECK_DRIVE)
public:
    std::string PATH;
    std::string DRIVEL = "A";
    rt::Value MTRANDATE;
    std::string MSTKCODE;
    bool LSALEFLAG = false;
    bool LPURCHASEFLAG = false;
    rt::Value OPARAMWIN;

    // SHOW(owner, sales, purchase): the parameter window; answers the object.
    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value LISTBOXSELECT(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    bool RUN();
    bool CHECK_DRIVE();
};

}  // namespace transfer
