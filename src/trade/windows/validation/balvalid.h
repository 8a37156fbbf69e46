// BALVALID, the first edition's item balance validation: a parameter window
// of check boxes, then the chosen repairs in their fixed order (credit
// notes reposted in stock, batch numbers, duplicate batches, item balances,
// dates and parties of the stock lines, expired and breakage balances,
// stock by location), each reporting
// on the window's progress line or on the caller's control. Called with
// "ask" FALSE (the year closing, the import of opening balances) it runs at
// once without a window.
//
// The run holds the company's maintenance lock from the first step to the
// last, so no station enters a document in between, and every step writes
// through the undo log (trade/validation/).
#pragma once

#include <functional>

#include "platform/runtime/object.h"
#include "trade/windows/validation/balvalid.names.h"

namespace trade_windows {

class BALVALID : public rt::Object {
    RT_CLASS(BALVALID)
    RT_IVAR(OPARAMWIN, LCHECKBHNO, LVALIDATEBAL, LVALIDATEEXBAL, LCHECKDUPLICATEBH, LCHECKDATES, LREPOSTCRNOTE)
    RT_IVAR(ASKQUESTION, LLOCATIONWISE, SSYN, MSGCONTROL, PRODTBL, BATCHTBL, EXBATCHTBL, STOCKTBL, EXBATCHTBL1)
    RT_IVAR(BATCHTBL1)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM, SHOWMSG, CHECKBHNO, REPOSTCRNOTE, CHECKDATES, VALIDATEEXBALANCES)
    RT_METHOD(CHECKBHNOOFCURREC, CHECKDUPLICATEBH, VALIDATEBALANCES)
public:
    rt::Value OPARAMWIN;
    bool LCHECKBHNO = false;
    bool LVALIDATEBAL = false;
    bool LVALIDATEEXBAL = false;
    bool LCHECKDUPLICATEBH = false;
    bool LCHECKDATES = false;
    bool LREPOSTCRNOTE = false;
    bool ASKQUESTION = true;
    bool LLOCATIONWISE = false;
    bool SSYN = false;
    rt::Value MSGCONTROL;
    rt::Value PRODTBL, BATCHTBL, EXBATCHTBL, STOCKTBL, EXBATCHTBL1, BATCHTBL1;

    // (owner, ask, batch numbers, item balances, duplicate batches, dates,
    // credit notes, expired balances, message control): TRUE when the steps
    // ran.
    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    // Runs the chosen steps; TRUE (the window closes).
    rt::Value UPDATEPARAM(rt::Args a);
    // The progress text on the message control; TRUE.
    rt::Value SHOWMSG(rt::Args a);
    // The batch check of the stock ledgers, then of the credit and debit
    // notes' expiry and breakage lines; TRUE.
    rt::Value CHECKBHNO(rt::Args a);
    // The stock lines of every credit note and return to supplier rebuilt
    // from the notes' lines; TRUE when done.
    rt::Value REPOSTCRNOTE(rt::Args a);
    // (products, batches, other batches, product code, batch number, box
    // size, expiry, document text, MRP): the batch a credit or debit note's
    // line names made sure of in `batches`: one found keeps its number
    // trimmed of leading blanks, one missing is added (priced from the
    // other batches) and said on the message control. TRUE when it ran.
    rt::Value CHECKBHNOOFCURREC(rt::Args a);
    // The duplicate batches merged in the command's batch and expired batch
    // tables (each in order "BH_PB", so expired batches of one number but
    // other dates are merged too), with a reminder after a table that had
    // any unless its balance step is chosen. LCHECKDUPLICATEBH reads FALSE
    // afterwards when the expired batches had a duplicate. TRUE when done.
    rt::Value CHECKDUPLICATEBH(rt::Args a);
    // The command's own narrower balance recomputation over its tables: the
    // first edition's ledger only, SSYN as the auto-adjust flag, neither
    // second quantity written, an empty print order from the name as
    // stored; the step sequence runs the function VALIDATEBALANCES instead.
    // TRUE when done.
    rt::Value VALIDATEBALANCES(rt::Args a);
    rt::Value CHECKDATES(rt::Args a);
    rt::Value VALIDATEEXBALANCES(rt::Args a);

    // Whether every step chosen ran whole (a refused or undone step said
    // why).
    bool all_done = true;

private:
    void show(const std::string& text);
    bool open_tables();
    void close_tables();
    // step run over the command's tables: opened for it and closed after
    // when `probe` shows the caller has not opened them.
    rt::Value on_tables(const rt::Value& probe, const std::function<rt::Value()>& step);
};

// The main window's commands BALVALID and POBALVALID: each creates its
// command object and sends it SHOW with the main window as owner (a
// command the main window has already stays as it is).
void add_validation_commands(const rt::Class& main_window);

}  // namespace trade_windows
