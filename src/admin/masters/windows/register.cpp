/*
 * Registers the window framework, this folder's window classes and the patient functions in one
 * guarded step, so repeated or concurrent calls find the work done.
 */
#include "admin/masters/windows/register.h"

#include <mutex>

#include "admin/masters/patientfix.h"
#include "declared_classes/admin_masters_windows.h"
#include "ui/register.h"

namespace masters_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        declared_classes::register_admin_masters_windows();
        masters::register_patient_functions();
    });
}

}  // namespace masters_windows
