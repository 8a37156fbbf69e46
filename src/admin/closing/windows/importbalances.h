// The second edition's opening balances taken over from last year's
// company (admin/closing/openings.h), as the main window's commands
// IMPORTPTBAL and CIMPORTPDBAL start them: a parameter window offering the
// companies whose books end the day before this company's begin, a check
// that the chosen one is installed, an OK/Cancel question, then the import
// under a progress window with Quit and what it did, or why it stopped.
//
// IMPPTBAL: the patients' opening balances, and with "Update A/c Balances"
// their accounts' openings (then the account-balance validation of the main
// window). CIMPPDBAL: the batches' and products' opening stock, refused
// while the company holds a stock movement.
#pragma once

#include <string>

#include "admin/closing/windows/importbalances.names.h"
#include "platform/runtime/object.h"

namespace closing_windows {

class IMPPTBAL : public rt::Object {
    RT_CLASS(IMPPTBAL)
    RT_IVAR(OWNERWIN, STOCKTBL, OPARAMWINDOW, MZEROBALANCE, MNEGATIVEBAL, MCOMPANY, MOLDCOMP, MOLDCOALIAS, MOLDDIR)
    RT_IVAR(LUPDATE)
    RT_METHOD(SHOW, POSTINIT, EDITFOCUSCHANGE, UPDATEPARAM, IMPPTBAL_)
public:
    rt::Value OWNERWIN, STOCKTBL, OPARAMWINDOW;
    bool MZEROBALANCE = false;
    bool MNEGATIVEBAL = false;
    std::string MCOMPANY, MOLDCOMP, MOLDCOALIAS, MOLDDIR;
    bool LUPDATE = false;

    // (owner): the parameter window shown.
    rt::Value SHOW(rt::Args a);
    // (window): the source companies offered.
    rt::Value POSTINIT(const rt::Value& window);
    // (window, control, got focus): the source company checked when its
    // list loses the focus; FALSE after refusing it.
    bool EDITFOCUSCHANGE(rt::Args a);
    // (window) OK: TRUE closes the window.
    bool UPDATEPARAM(const rt::Value& window);
    // The import itself; TRUE.
    bool IMPPTBAL_();
};

class CIMPPDBAL : public rt::Object {
    RT_CLASS(CIMPPDBAL)
    RT_IVAR(OWNERWIN, STOCKTBL, OPARAMWINDOW, MZEROBALANCE, MNEGATIVEBAL, MCOMPANY, MOLDCOMP, MOLDCOALIAS, MOLDDIR)
    RT_METHOD(SHOW, POSTINIT, EDITFOCUSCHANGE, UPDATEPARAM, CIMPPDBAL_)
public:
    rt::Value OWNERWIN, STOCKTBL, OPARAMWINDOW;
    bool MZEROBALANCE = false;
    bool MNEGATIVEBAL = false;
    std::string MCOMPANY, MOLDCOMP, MOLDCOALIAS, MOLDDIR;

    // (owner): refused while the company holds a stock movement (FALSE),
    // else the parameter window shown.
    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(const rt::Value& window);
    bool EDITFOCUSCHANGE(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);
    bool CIMPPDBAL_();
};

}  // namespace closing_windows
