// The first edition's question of the group kind (reports::GroupKindQuestion):
// the "Customer List Option" or "Supplier List Option" window with its one
// row, "Customer List For" / "Supplier List For" over the kinds offered, and
// LISTOPTION, its event target, which reads the kind chosen back on OK.
#pragma once

#include "platform/runtime/object.h"
#include "reports/runwindows.h"
#include "reports/windows/kn/groupkind.names.h"

class LISTOPTION : public rt::Object {
    RT_CLASS(LISTOPTION)
    RT_METHOD(CUSTLISTOPTWINUPDATEPARAM, SUPLISTOPTWINUPDATEPARAM)
public:
    explicit LISTOPTION(reports::GroupKindQuestion& ask) : ask_(&ask) {}

    // OK of the customers' and of the suppliers' window: (window).
    bool CUSTLISTOPTWINUPDATEPARAM(const rt::Value& window);
    bool SUPLISTOPTWINUPDATEPARAM(const rt::Value& window);

    // The question is answered: the window's late events do nothing.
    void let_go() { ask_ = nullptr; }

private:
    bool take(const rt::Value& window, const rt::Symbol& field);
    reports::GroupKindQuestion* ask_;
};

namespace reports_windows {

// Shows the window modally over the question's owner and answers in it.
void ask_group_kind(reports::GroupKindQuestion& ask);

}  // namespace reports_windows
