// Named values of one section of the per-user settings store (REGSETUP),
// and a recorder of labelled clock times for timing a piece of work
// (TIMECHECKER).
#pragma once

#include <cstdint>
#include <string>

#include "core/regsetup.names.h"
#include "platform/runtime/object.h"

namespace core {

class REGSETUP : public rt::Object {
    RT_CLASS(REGSETUP)
    RT_METHOD(INIT, QUERYSTRING, QUERYINT, QUERYVALUE, SETSTRING, SETINT)
public:
    // REGSETUP(section): "EMail" when the section is empty.
    rt::Value INIT(rt::Args a);
    std::string QUERYSTRING(const rt::Value& name) const;
    // The integer value as an unsigned 32-bit number; 0 when missing.
    int64_t QUERYINT(const rt::Value& name) const;
    // The integer value when it is not 0, else the text value.
    rt::Value QUERYVALUE(const rt::Value& name) const;
    bool SETSTRING(const rt::Value& name, const rt::Value& value);
    bool SETINT(const rt::Value& name, const rt::Value& value);

    const std::string& section() const { return section_; }

private:
    std::string section_ = "EMail";
};

class TIMECHECKER : public rt::Object {
    RT_CLASS(TIMECHECKER)
    RT_IVAR(ATIMES)
    RT_METHOD(INIT, ADDTIME, PRINT)
public:
    rt::Value ATIMES;  // rows {"hh:mm:ss", label}, in the order added
    rt::Value INIT(rt::Args a);
    bool ADDTIME(const rt::Value& label);
    // Adds "Ending Timer", writes one line per row to the file (completed
    // with the default folder and ".PRN") and empties the rows.
    bool PRINT(const rt::Value& file);
};

}  // namespace core
