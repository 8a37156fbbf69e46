// COMPANYWINDOW: the entry form of the company table. Add proposes the
// company code (first letter of the name, a counter, the year of the first
// day of the books) and offers it as the data folder, which must not exist
// in the program folder yet; saving writes the row and makes the folder,
// empty: the company's tables come at its first opening. Modify keeps code
// and folder. Remove deletes row and folder, and is refused while the folder
// holds files. Passwords are stored scrambled as the other stations read
// them.
#pragma once

#include <string>

#include "admin/windows/companywindow.names.h"
#include "ui/framework/form.h"

class COMPANYWINDOW : public ui::TBFORM {
    RT_CLASS(COMPANYWINDOW)
    RT_METHOD(TBVALID_MCONAME, TBVALID_MCOISNO, TBVALID_MCODIR, TBVALID_MCOSUPERPWDCONFIRM, TBVALID_MCOPASSWORDCONFIRM)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    // The company form has no first date control.
    rt::Value FIRSTDATECONTROL(rt::Args) override { return rt::Value(true); }
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    // The labels keep their bold 8-point face on the screen's re-fonting.
    void controls_sized() override { bold_labels(); }
    // GETDATADIR(name, first date): a free company code, or 5 blanks.
    std::string GETDATADIR(const rt::Value& name, const rt::Value& first_date);
    bool TBVALID_MCONAME(rt::Args a);
    bool TBVALID_MCOISNO(rt::Args a);
    bool TBVALID_MCODIR(rt::Args a);
    bool TBVALID_MCOSUPERPWDCONFIRM(rt::Args a);
    bool TBVALID_MCOPASSWORDCONFIRM(rt::Args a);

private:
    // Every label in the bold 8-point face of the window's labels.
    void bold_labels();
    // The form's controls, by their declared names.
    rt::Value ctl(const rt::Symbol& control);
    rt::Value value(const rt::Symbol& control);
    std::string text(const rt::Symbol& control);
    void put(const rt::Symbol& control, const rt::Value& v);
};
