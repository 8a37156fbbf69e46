// The address book's windows: the list MAILINGLISTBROWSER ("Mailing List",
// also the pick list of the lookup edits ECODESLE and ENAMESLE), its entry
// form MAILINGLISTWINDOW ("Mailing List Data Entry") and the read-only
// VIEWINFORMATIONWINDOW ("Mailing List Complete Information"). The
// address book's structure is not fixed: the form's labels and edits take
// their captions and sizes from NAME:FIELDDESC when it is made, every field
// without a label (the print name and the user's own fields) is edited on
// the "Extra Information" page, and the list shows every field unless a
// column layout was saved in "Name.Rep".
#pragma once

#include <string>

#include "exchange/windows/mailing/addressbook.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class MAILINGLISTWINDOW : public ui::TBFORM {
    RT_CLASS(MAILINGLISTWINDOW)
    RT_IVAR(AEXTRA, CAPTIONLEN, OPARAMWIN)
    RT_METHOD(TBVALID_MCSNAME, TBVALID_MCSCD, TBSLEVALID_MCSPFCD, TBSLEVALID_MPFNAME, PBEXTRAINFO, NEUPDATEPARAM)
    RT_ACCESS(GLOBALNMCD)
public:
    // {field symbol, value, field spec, caption} of each field without a label.
    rt::Value AEXTRA{rt::Array{}};
    int32_t CAPTIONLEN = 0;
    rt::Value OPARAMWIN;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    // Leaving the name while adding: the alias proposed from its initials.
    bool TBVALID_MCSNAME(rt::Args a);
    // Leaving the alias: unique in the address book, then held in the
    // number table (series "NMCD").
    bool TBVALID_MCSCD(rt::Args a);
    rt::Value TBSLEVALID_MCSPFCD(rt::Args a);
    rt::Value TBSLEVALID_MPFNAME(rt::Args a);
    rt::Value PBEXTRAINFO(rt::Args a);
    // The extra page's OK: its values back into AEXTRA.
    rt::Value NEUPDATEPARAM(rt::Args a);
    std::string GLOBALNMCD() { return "NMCD"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    std::string text(const rt::Symbol& member);
    bool hold_code(const std::string& code, const rt::Value& control);
    bool held_ = false;
    bool held_adding_ = false;
    std::string held_code_;
};

class MAILINGLISTBROWSER : public ui::TBTABLE {
    RT_CLASS(MAILINGLISTBROWSER)
    RT_METHOD(GETBROWSERCOLS, GETCOLARRAY, TBEXIT, TBORDER_, VIEWDETAIL, TBPRINT_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    // One column {caption, field symbol, width} per field of the server.
    rt::Value GETBROWSERCOLS(const rt::Value& server);
    // The column rows of a saved layout text ("caption,field,width;" ...).
    rt::Value GETCOLARRAY(const rt::Value& text);
    // Exit: the column layout saved in "Name.Rep", then the base's exit.
    rt::Value TBEXIT(rt::Args a) override;
    // Order: the current column chooses the tag.
    rt::Value TBORDER_(rt::Args a);
    rt::Value VIEWDETAIL(rt::Args a);
    rt::Value TBPRINT_(rt::Args a);
    // The layout text of the grid's open columns.
    std::string layout_text();
};

class VIEWINFORMATIONWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(VIEWINFORMATIONWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    // SHOW(show state, server): the texts from the server's current party.
    rt::Value SHOW(rt::Args a) override;
};

namespace mailing_windows {

// The alias proposed for a name: its first character and the first
// character after each run of blanks, at most five.
std::string alias_of(const std::string& name);

}  // namespace mailing_windows
