// The validation tools by name: the command class's methods and the main
// window's commands that reach them, and GETGLLINKVHR as a function.
#pragma once

#include "admin/validation/register.names.h"
#include "platform/runtime/object.h"

// The receipt link check as the main window's command creates it: its one
// method runs validation::CHKRECPTBYINV.
class CHKRECPTBYINV : public rt::Object {
    RT_CLASS(CHKRECPTBYINV)
    RT_METHOD(CHKRECPTBYINV_)
public:
    rt::Value CHKRECPTBYINV_(rt::Args a);
};

namespace validation {

// GETGLLINKVHR (series, voucher number, item number, link rows by
// reference) and the class CHKRECPTBYINV.
void register_validation();

// On the command class: UPDATEGLLINK, UPDATELINK, UPDATERCDTL2, UPDATEPDC,
// DELETEDUPLICATEPRODUCT, PHPOSTCHECK, UPDPDLTFROMLASTBH, UPDATEACSUMHO;
// on the main window: the forwarders of the same names (the new command
// object kept in CALLCLASS), CHKRECPTBYINV (asked first) and
// BAL_VALIDUPDLINK (BAL_VALID with the defaults TRUE, FALSE, TRUE).
void add_validation_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace validation
