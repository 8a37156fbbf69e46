// The CSV import format definitions' windows over IMCSVHDR and IMCSVDTL
// (exchange/csv/definitions.h).
//
// IMPORTCSVBROWSER ("Import Csv"): the list of definitions by name. For a
// user whose disabled menu items hold 4144, and for the user "ACCNT", it is
// a list to look at only: no Add, Modify, Remove, nor Import. "Export" and
// "Import" hand the company's definitions to the analysis component; the
// list closes after an import, and says so when the component is missing.
//
// IMPORTCSVWIN ("Import Csv File"): a definition's name, separator, sample
// file path, the three switches and the grid of its lines. A saved
// definition keeps its header as it is; only its lines change. Lines are
// linked to their definition by name alone, so a new definition of a name
// the company has already is refused, or replaces that definition (its
// header and lines removed when the new one is first saved), as the user
// chooses. While open, a definition is held under "IM" and its name, so
// that no other station opens it.
//
// IMPORTCSVDTL ("DataWindow Caption"): one line: record type, program
// field, column of the file (the sample file's headings or the spreadsheet
// column letters) and value format; the width typed.
#pragma once

#include <string>

#include "exchange/windows/csvdefs.names.h"
#include "exchange/windows/mailing/masters.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

namespace exchange_windows {

// Whether the menu item is among the current user's disabled menu items
// (the per-user menu-rights table, the id as five digits).
bool CHECKMENUFORLOCK(const rt::Value& menu_id);

// What the Export and Import buttons of the definition lists share: the two
// buttons after the list's own, and the hand-over to the analysis component
// (the company folder without its closing backslash, the kind, FALSE).
// FALSE, after saying so, when the program has no analysis component.
void add_analysis_buttons(ui::TBTABLE& list, bool import_allowed);
bool hand_to_analysis(ui::TBTABLE& list, rt::Symbol method, const char* kind);

}  // namespace exchange_windows

class IMPORTCSVBROWSER : public ui::TBTABLE {
    RT_CLASS(IMPORTCSVBROWSER)
    RT_METHOD(POSTINIT, ADDTOOLBAR, EXPORTFORMAT, IMPORTFORMAT)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    bool EXPORTFORMAT();
    bool IMPORTFORMAT();

    // The list lets nothing be changed.
    bool VIEWONLY = false;
};

class IMPORTCSVWIN : public ui::TBFORM {
    RT_CLASS(IMPORTCSVWIN)
    RT_IVAR(EXPARRAY)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(TBVALID_MFORMATFILENAME, ADDTOOLBAR)
public:
    // The column choices {caption, number} the line form offers, rebuilt by
    // it from the header boxes as they stand.
    rt::Array EXPARRAY;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    std::string GLOBALSR() { return "IM"; }
    // A new definition's name: one the company has already is refused or,
    // when the user agrees, replaced. The name is then held.
    bool TBVALID_MFORMATFILENAME(rt::Args a);
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;

    // The boxes as they stand on the screen.
    std::string name_box();
    std::string separator_box();
    std::string path_box();
    bool headings_box();

private:
    rt::Value ctl(const rt::Symbol& member);
    void enable_header(bool on);
    // "" when the name is free or is to be replaced; else why it is refused.
    std::string check_name(const std::string& name);
    mailing_windows::HeldValues held_;
    // The name (trimmed, upper-cased) whose definition this one replaces.
    std::string replacing_;
};

class IMPORTCSVDTL : public ui::TBFORM {
    RT_CLASS(IMPORTCSVDTL)
    RT_METHOD(FILLCOMBO)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    // The program fields, the columns and the value formats anew from the
    // record type and the header form's boxes. TRUE.
    bool FILLCOMBO();

private:
    rt::Value ctl(const rt::Symbol& member);
    IMPORTCSVWIN* header();
    void fill_formats(bool choose_first);
};
