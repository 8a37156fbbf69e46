// What the designers' tests on the toolkit share: a control's value set as
// the user's typing leaves it, and a column of a company table read back.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace designerqt {

inline void put(rt::Object& w, const char* member, const rt::Value& v) {
    rt::assign(ui::control(w, rt::Symbol(member)), "VALUE"_sym, v);
}

// The field of every record of the company's table, right blanks cut.
inline std::vector<std::string> texts_of(const char* table, const char* field) {
    auto t = qtcompany::table(rt::Symbol(table));
    std::vector<std::string> out;
    for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(rt::rtrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
    t->CLOSE();
    return out;
}

}  // namespace designerqt
