// A till and its drawer: members marked one by one, in lists, a member
// whose C++ name ends in an underscore, and a nested class.
#pragma once

#include "platform/runtime/object.h"

namespace shop {

class TILL : public rt::Object {
    RT_CLASS(TILL)
    RT_IVAR(CASH, FLOAT_)
public:
    RT_METHOD(INIT) rt::Value INIT(rt::Args a);
    RT_METHOD(OPEN, CLOSE)
    rt::Value OPEN(rt::Args a);
    rt::Value CLOSE(rt::Args a);
    RT_ACCESS(TOTAL) RT_ASSIGN(TOTAL)
    std::string TOTAL() const;
    rt::Value TOTAL(const rt::Value& v);
    RT_METHOD(DELETE_) rt::Value DELETE_(rt::Args a);  // registered as DELETE
    rt::Value CASH, FLOAT_;
    const char* note = "RT_METHOD(NOTAMEMBER)";  // RT_METHOD(COMMENTED)

    // Nested, and so with no names of its own.
    class SLOT : public rt::Object {
        RT_CLASS(SLOT)
    };
};

class DRAWER : public rt::Object {
    RT_CLASS(DRAWER)
    RT_IVAR(EOF)
public:
    rt::Value EOF;
};

// Declares no member by marker: its rt_members() is empty.
class RECEIPT : public rt::Object {
    RT_CLASS(RECEIPT)
};

#define NOT_SEEN RT_METHOD(HIDDEN)

}  // namespace shop
