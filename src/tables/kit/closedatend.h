// The tables a run opened, closed at its end.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/runtime/ref.h"

class DBFSERVER;

namespace tables {

// Closes the tables the references hold when it goes out of scope (what
// each holds then, so a table opened or dropped later is seen).
class ClosedAtEnd {
public:
    ClosedAtEnd(std::initializer_list<rt::Ref<DBFSERVER>*> tables);
    ~ClosedAtEnd();
    ClosedAtEnd(const ClosedAtEnd&) = delete;
    ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

private:
    std::vector<rt::Ref<DBFSERVER>*> tables_;
};

}  // namespace tables
