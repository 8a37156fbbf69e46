// The transaction-log browser (TRNLOGBROWSER): the log rows of one
// document type, or of one document, in a browse list with the logged
// record image split into columns; rows are marked verified there and
// removed through TRNLOGREMOVEWINDOW.
#pragma once

#include <string>

#include "ui/core/trnlogbrowser.names.h"
#include "ui/dialogs/paramwin.h"
#include "ui/window/table.h"

namespace ui {

class TRNLOGBROWSER : public TBTABLE {
    RT_CLASS(TRNLOGBROWSER)
    RT_IVAR(CTRNID, LSENDTRNLOGSELECT, MSEQNO, CPROMPT)
    RT_METHOD(POSTINIT, GETBROWSERCOL, TBSELECT_, UPDATEVERIFIED, TBREMOVE_, TRNLOGSELECT, UTRNLOGSELECT)
    RT_METHOD(CTRNLOGSELECT)
public:
    rt::Value CTRNID;
    bool LSENDTRNLOGSELECT = false;
    rt::Value MSEQNO;
    rt::Value CPROMPT;

    // POSTINIT(owner, x2, x3, {caption, table class, prefix, kinds [, key]}).
    rt::Value POSTINIT(rt::Args a) override;
    // The grid's columns for a record layout.
    rt::Array GETBROWSERCOL(const rt::Value& layout);
    rt::Value TBSELECT_(rt::Args a);
    rt::Value UPDATEVERIFIED(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);
    // Hands a row's id and key to the edition's document opener
    // (CTRNLOGSELECT for the second edition, UTRNLOGSELECT otherwise) when
    // the browser has it.
    rt::Value TRNLOGSELECT(rt::Args a);
    // The first edition's row (transaction id, key): the document's list
    // opened on it by OPENKNBROWSER, this browser as the calling window;
    // an id of no document list opens nothing. TRUE.
    rt::Value UTRNLOGSELECT(rt::Args a);
    // The second edition's: OPENQXBROWSER with the kind and series the id
    // and the key's first letters give, the number from its last six. TRUE.
    rt::Value CTRNLOGSELECT(rt::Args a);
    // The log object bound to the grid.
    rt::Value log() { return server(); }
};

class TRNLOGREMOVEWINDOW : public PARAMETERWINDOW {
    RT_CLASS(TRNLOGREMOVEWINDOW)
    RT_IVAR(OTRNLOGBROWSER)
    RT_METHOD(SHOW, PUSHOKBUTTON)
public:
    rt::Value OTRNLOGBROWSER;
    // SHOW(browser): the three choices, then the modal window.
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
};

}  // namespace ui

namespace ui {

// VIEWGLOBAL: every row of the number table as it changes (refreshed once a
// second), with "Mark Cancel" to free a row left behind.
class VIEWGLOBAL : public TBTABLE {
    RT_CLASS(VIEWGLOBAL)
    RT_METHOD(POSTINIT, ADDTOOLBAR, GETCOLS, MARKCANCEL, TIMER, DESTROY)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Array GETCOLS();
    bool MARKCANCEL();
    rt::Value TIMER(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;

private:
    rt::Value table_;
};

}  // namespace ui
