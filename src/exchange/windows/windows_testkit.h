// What the exchange windows' robot tests share: a table's rows as
// python3-dbfread reads them back, the form a list opened and the detail
// form that form opened, and a window's control by its member's name.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/testkit.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

namespace exwintest {

// The rows of a table file, each row's fields joined as rows_by_dbfread
// joins them; none (and a failure) without python3-dbfread.
inline std::vector<std::string> dbf_rows(const std::string& path, const char* fields) {
    auto rows = testkit::rows_by_dbfread(path, fields);
    if (!rows) ADD_FAILURE() << "python3-dbfread is not installed";
    return rows.value_or(std::vector<std::string>{});
}

// The entry form a list opened (its TBWINDOW), of the class the test
// expects; `what` names it in the exception when there is none.
template <class Form, class List>
Form& opened_form(List& list, const char* what) {
    auto* f = ui::as<Form>(list.TBWINDOW);
    if (!f) throw std::runtime_error(std::string("the list has no ") + what);
    return *f;
}

// The detail form an entry form opened (its TBDETAILWINDOW).
template <class Detail, class Form>
Detail& opened_detail(Form& form, const char* what) {
    auto* d = ui::as<Detail>(form.TBDETAILWINDOW);
    if (!d) throw std::runtime_error(std::string("the form has no ") + what);
    return *d;
}

inline rt::Value control_of(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }
// A control's value as text, untrimmed.
inline std::string control_text(rt::Object& w, const char* member) {
    return rt::string_or_text(rt::access(control_of(w, member), gui::msg::VALUE()));
}
inline bool control_enabled(rt::Object& w, const char* member) {
    return ui::as<gui::Element>(control_of(w, member))->enabled();
}

}  // namespace exwintest
