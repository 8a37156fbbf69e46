// CHLNSTCHECK: the parameter window of the purchase challan check "Check
// Purchase Challan" (validation::CHALLANCHECKREPORT,
// admin/validation/challancheck.h): three boxes, the recalculation of the
// pending challans, the header data into the challan lines and the invoice
// lists, whose values OK hands to the report as its options. The main
// window's command CHLNSTCHECK makes it with the main window as owner.
#pragma once

#include "admin/validation/challancheck.h"
#include "admin/validation/windows/challancheck.names.h"

namespace validation_windows {

class CHLNSTCHECK : public validation::CHALLANCHECKREPORT {
    RT_CLASS(CHLNSTCHECK)
    RT_IVAR(RECALCPENDINGCHALLAN, LUPDATEDTL, LUPDATEINV)
    RT_METHOD(EXPOSE)
public:
    bool RECALCPENDINGCHALLAN = true;
    bool LUPDATEDTL = true;
    bool LUPDATEINV = false;

    rt::Value EXPOSE(rt::Args a);
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};

// The main window's CHLNSTCHECK: the window above with the main window as
// owner, kept in CALLCLASS and exposed.
void add_challan_check_command(const rt::Class& main_window);

}  // namespace validation_windows
