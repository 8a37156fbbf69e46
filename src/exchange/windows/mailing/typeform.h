// The base of the mailing windows' forms that define a field (a letter
// type's parameter, an address book's field): its data type picked from a
// list of the four types, the width and decimals the type leaves open.
#pragma once

#include "ui/framework/form.h"

namespace mailing_windows {

class TypedFieldForm : public ui::TBFORM {
public:
    // A type picked from the list: the width and decimals it leaves open.
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    // The width and decimals the type on screen fixes or leaves open. TRUE.
    virtual bool ENABLEDISABLECTRL() = 0;

protected:
    // The member of the type's list.
    virtual const rt::Symbol& type_member() const = 0;
    // The type's list filled with Character, Date, Numeric and Logical.
    void fill_types();

    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
};

}  // namespace mailing_windows
