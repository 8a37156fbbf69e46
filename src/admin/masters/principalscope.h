// The first edition's principal-bound tables take the principal of their
// creation only while another principal than the main one is current: a
// PrincipalScope makes the principal given current for its life (nothing
// for an empty code).
#pragma once

#include <string>

#include "core/context.h"
#include "platform/runtime/object.h"
#include "settings/knconst.names.h"

namespace masters {

class PrincipalScope {
public:
    explicit PrincipalScope(const std::string& principal) : on_(!principal.empty() && GOKNCONST.is_object()) {
        if (!on_) return;
        was_ = rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), rt::Value(principal));
    }
    ~PrincipalScope() {
        if (on_) rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), was_);
    }
    PrincipalScope(const PrincipalScope&) = delete;
    PrincipalScope& operator=(const PrincipalScope&) = delete;

private:
    bool on_;
    rt::Value was_;
};

}  // namespace masters
