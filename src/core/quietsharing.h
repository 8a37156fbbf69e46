// Opening tables while another station may hold them: a scope in which a
// sharing or lock violation of an open is no error. Finishing what another
// station's writer left: a scope in which its refused writes are not told.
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

// Makes the write and create errors of this thread (a full disk) quiet
// while it lives: answered as a default answer does (the work goes on, and
// rt::errors_handled() still counts them), told to no one. For the finish
// of what a dead writer of another station left, before a write of this
// station's own: that work keeps its journal or log for the next time, and
// the user hears of his own write only. Other errors go to the handler
// that was installed.
class QuietWritesScope {
public:
    QuietWritesScope();
    ~QuietWritesScope();
    QuietWritesScope(const QuietWritesScope&) = delete;
    QuietWritesScope& operator=(const QuietWritesScope&) = delete;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace core
