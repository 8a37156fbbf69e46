// Registration helpers of the settings objects (included by their .cpp
// files only): typed settings held in C++ members and registered as
// instance variables, so that they are read and assigned by name; date
// settings held as values that accept dates only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/object.h"
#include "settings/kinds.h"

namespace settings {

// The empty value of each kind.
inline void clear_setting(bool& b) { b = false; }
inline void clear_setting(int32_t& n) { n = 0; }
inline void clear_setting(uint32_t& n) { n = 0; }
inline void clear_setting(double& n) { n = 0; }
inline void clear_setting(std::string& s) { s.clear(); }
inline void clear_setting(rt::Value& date) { date = rt::Value::empty_date(); }
inline void clear_setting(rt::Array& a) { a = rt::Array(); }

template <class T>
class SettingsDef : public rt::ClassDef<T> {
public:
    explicit SettingsDef(std::string_view name) : rt::ClassDef<T>(name) {}

    // A date setting: reads give the date; assignments take a date (NIL
    // gives the empty date) and refuse other kinds with an argument error.
    void date_ivar(std::string_view name, rt::Value T::*member) {
        this->add_ivar_name(name);
        this->add_getter(name, [member](rt::Object& o) { return static_cast<T&>(o).*member; }, false);
        date_setter(name, member);
    }

    // The date check of a date setting already registered under its name
    // (in place of the setter that takes any value).
    void date_setter(std::string_view name, rt::Value T::*member) {
        std::string what(name);
        this->add_setter(
            name,
            [member, what](rt::Object& o, const rt::Value& v) {
                static_cast<T&>(o).*member = v.is_nil() ? rt::Value::empty_date() : rt::Value::date(v.as_date(what.c_str()));
                return v;
            },
            false);
    }

    template <class M>
    void field(std::string_view name, M T::*member) {
        if constexpr (std::is_same_v<M, rt::Value>)
            date_ivar(name, member);
        else
            this->ivar(name, member);
    }
};

}  // namespace settings
