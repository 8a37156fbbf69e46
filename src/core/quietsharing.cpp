#include "core/quietsharing.h"

#include <optional>

#include "platform/runtime/error.h"

namespace core {

struct QuietSharingScope::Impl {
    rt::ErrorHandler previous;
    std::optional<rt::ErrorHandlerScope> scope;
};

QuietSharingScope::QuietSharingScope() : impl_(new Impl) {
    impl_->previous = rt::error_handler();
    rt::ErrorHandler prev = impl_->previous;
    impl_->scope.emplace([prev](rt::Error& e) -> rt::Value {
        if (e.gencode == rt::EG_OPEN && (e.oscode == 32 || e.oscode == 33)) return rt::Value(false);
        if (prev) return prev(e);
        throw e;
    });
}

QuietSharingScope::~QuietSharingScope() { delete impl_; }

struct QuietWritesScope::Impl {
    rt::ErrorHandler previous;
    std::optional<rt::ErrorHandlerScope> scope;
};

QuietWritesScope::QuietWritesScope() : impl_(new Impl) {
    impl_->previous = rt::error_handler();
    rt::ErrorHandler prev = impl_->previous;
    impl_->scope.emplace([prev](rt::Error& e) -> rt::Value {
        if (e.gencode == rt::EG_WRITE || e.gencode == rt::EG_CREATE) return rt::Value(false);
        if (prev) return prev(e);
        throw e;
    });
}

QuietWritesScope::~QuietWritesScope() { delete impl_; }

}  // namespace core
