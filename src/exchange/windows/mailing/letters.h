// The letters of the address book: the list LETMASTBROWSER ("Letter
// Entry"), the letter's heading form LETMASTWINDOW (number, date, sender,
// party, type, remark) and its parameter page LETTYPEWINDOW, on which the
// values of the type's parameters are typed. The heading is a LETMAST row;
// the values are the letter's row of the type's data table, found by the
// letter number. A new letter is printed as soon as it is saved; removing a
// letter erases its letter file and its row of values.
#pragma once

#include <string>
#include <vector>

#include "core/order.h"
#include "exchange/mailing/letters/types.h"
#include "exchange/windows/mailing/letters.names.h"
#include "ui/dialogs/paramwin.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class LETMASTWINDOW : public ui::TBFORM {
    RT_CLASS(LETMASTWINDOW)
    RT_METHOD(TBVALID_MLMNO, TBVALID, GETLETDATA)
    RT_METHOD(TBSLEVALID_MLMCLCODE, TBSLEVALID_MCLNAME, TBSLEVALID_MLMLHCODE, TBSLEVALID_MLHNAME)
    RT_ACCESS(GLOBALSR)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    bool TBVALID_MLMNO(rt::Args a);
    // The framework's checks, then, on OK, the parameter page: the letter is
    // saved only when the page was left with OK.
    rt::Value TBVALID(rt::Args a) override;
    // The page shown with the type's parameters; its answer.
    rt::Value GETLETDATA(rt::Args a);
    rt::Value TBSLEVALID_MLMCLCODE(rt::Args a);
    rt::Value TBSLEVALID_MCLNAME(rt::Args a);
    rt::Value TBSLEVALID_MLMLHCODE(rt::Args a);
    rt::Value TBSLEVALID_MLHNAME(rt::Args a);
    std::string GLOBALSR() { return "LTNO"; }

    long number();
    std::string type_code();
    // The type boxes are fixed once values were written for the type.
    void fix_type();

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    // The field of the row the lookup's list stands on, "" when none.
    std::string list_field(const rt::Symbol& member, const core::Order& tag, rt::Symbol field);
};

// One parameter of the letter's type as the page enters it.
struct LetterEntry {
    mailing::letters::Parameter parameter;
    rt::Value spec, initial;
    bool check_box = false;
};

class LETTYPEWINDOW : public ui::PARAMETERWINDOW {
    RT_CLASS(LETTYPEWINDOW)
    RT_METHOD(AGETARR)
public:
    // SHOW(entries): the page laid out and shown; TRUE after OK.
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // The entries as {name, field, initial value, width} rows.
    rt::Value AGETARR(rt::Args a);

    std::vector<LetterEntry> entries;

private:
    LETMASTWINDOW* letter();
};

// The page's entries for a type: one per parameter row, in entry order.
std::vector<LetterEntry> letter_entries(const std::string& code);

class LETMASTBROWSER : public ui::TBTABLE {
    RT_CLASS(LETMASTBROWSER)
    RT_METHOD(TBPRINT_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    // The current letter handed to its print.
    rt::Value TBPRINT_(rt::Args a);
};
