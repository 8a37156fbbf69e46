// The entry form's state checked when a call that changes it returns, in
// the checked build only (platform/runtime/checked.h). Private to the form's
// files.
#pragma once

#include "platform/runtime/checked.h"

#ifdef VRQ_CHECKED
#include <exception>

#include "ui/framework/form.h"

namespace ui::formcheck {

class FormStateCheck {
public:
    explicit FormStateCheck(const TBFORM& f) : f_(f), exceptions_(std::uncaught_exceptions()) {}
    ~FormStateCheck() {
        if (std::uncaught_exceptions() == exceptions_) VRQ_INVARIANT("entry form", f_.state_faults());
    }
    FormStateCheck(const FormStateCheck&) = delete;
    FormStateCheck& operator=(const FormStateCheck&) = delete;

private:
    const TBFORM& f_;
    int exceptions_;
};

}  // namespace ui::formcheck
#endif

#define VRQ_FORM_CHECK VRQ_CHECKED_ONLY(const ::ui::formcheck::FormStateCheck form_check_on_return(*this);)
