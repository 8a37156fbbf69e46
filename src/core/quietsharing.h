// Opening tables while another station may hold them: a scope in which a
// sharing or lock violation of an open is no error.
#pragma once

namespace core {

// Makes sharing and lock violations of opens quiet (the open just fails)
// while it lives; other errors go to the handler that was installed.
class QuietSharingScope {
public:
    QuietSharingScope();
    ~QuietSharingScope();
    QuietSharingScope(const QuietSharingScope&) = delete;
    QuietSharingScope& operator=(const QuietSharingScope&) = delete;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace core
