// The invoice packages' windows over FILEMAP (exchange/purchimport/packages.h).
//
// EXPIMPBROWSER ("Export-Import Invoice"): the list of package ids, one row
// of EXPIMPARRSERVER each, built once when the list opens from the rules in
// order "MAP_NO". A package has no row of its own in the table, so the
// list's rows come and go with the form's append and delete.
//
// EXPIMPWINDOW ("Export-Import Invoice"): a package's id and the grid of its
// rules, scoped to the id. A new package is saved with its first rule and
// needs one; its id is fixed once saved and must not be the id of another
// package in any case (the rules' order does not tell case apart). Deleting
// a package deletes its rules first, all or none: when a rule is held on
// another station the package stays in the list with all its rules.
//
// EXPIMPDTLWINDOW ("Export-Import Detail"): one rule, in the order of its
// sentence: import in a table, replace a field of it, with a field of a
// table of the exporting side or an expression. The field lists follow the
// tables chosen; a new rule keeps the tables of the rule before it.
#pragma once

#include <string>

#include "exchange/windows/packages.names.h"
#include "platform/gui/arrayserver.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

// The package ids the list shows: one field PACKID, no rows at first.
class EXPIMPARRSERVER : public gui::BARRAYSERVER {
    RT_CLASS(EXPIMPARRSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class EXPIMPBROWSER : public ui::TBTABLE {
    RT_CLASS(EXPIMPBROWSER)
    RT_IVAR(FILEMAPTBL)
    RT_METHOD(POSTINIT, CREATEPACKARR, DESTROY)
public:
    // FILEMAP in order "MAP_NO", shared with the package form.
    rt::Value FILEMAPTBL;

    rt::Value POSTINIT(rt::Args a) override;
    // One row of the list for each package id of the rules, in the order's
    // order. TRUE.
    bool CREATEPACKARR();
    rt::Value DESTROY(rt::Args a) override;
};

class EXPIMPWINDOW : public ui::TBFORM {
    RT_CLASS(EXPIMPWINDOW)
    RT_IVAR(FILEMAPTBL)
    RT_METHOD(TBVALID_MPACKID, ADDTOOLBAR)
public:
    rt::Value FILEMAPTBL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    // A package id already in the list (case and trailing blanks aside) is
    // refused with "Package Id Already Exist".
    bool TBVALID_MPACKID(rt::Args a);
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;

    // The id as the form shows it, 10 wide.
    std::string package_id();
};

class EXPIMPDTLWINDOW : public ui::TBFORM {
    RT_CLASS(EXPIMPDTLWINDOW)
    RT_IVAR(TMPIMPFILE, TMPEXPFILE)
    RT_METHOD(TBSLEVALID_MIMPFILE, TBSLEVALID_MEXPFILE, TBVALID_MIMPFIELD)
public:
    // The tables for which the field lists were last filled.
    std::string TMPIMPFILE, TMPEXPFILE;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    // A table chosen: its field list filled anew when it is another table
    // than the one the list holds. TRUE.
    bool TBSLEVALID_MIMPFILE(rt::Args a);
    bool TBSLEVALID_MEXPFILE(rt::Args a);
    // A field the package already replaces in the import table is refused
    // (the rule being changed aside); an empty one passes.
    bool TBVALID_MIMPFIELD(rt::Args a);

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    // Fills the field list of the import (or export) table when the table
    // differs from the one it was filled for.
    void follow_table(bool import);
    EXPIMPWINDOW* package_form();
};
