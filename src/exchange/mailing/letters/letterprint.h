// LMPRINT: the print of one letter. The first print renders the letter into
// its letter file (nnnnn.LET): the type's print script runs once against
// the letter's row of the type's data table, the letter and its addressee,
// each script line writing one line through the engine's file output. The
// file is then the letter: shown in the editing preview first when its type
// asks for changes, and printed in lines of 77 columns on the output the
// user chose. Later prints reuse the file, edits included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/mailing/letters/letterprint.names.h"
#include "platform/runtime/dynvars.h"
#include "reports/fmtreport.h"

namespace mailing::letters {

// The text cut into lines of at most `width` columns, a long line wrapped
// at its last blank within the width (cut there when it has none).
std::vector<std::string> wrap_lines(const std::string& text, size_t width);
// The letter reference: the letter date's year, "/", the number, padded to 10.
std::string letter_reference(const rt::Value& date, long number);

}  // namespace mailing::letters

class LMPRINT : public TBWINFMTREPORT {
    RT_CLASS(LMPRINT)
    RT_IVAR(MLETNO, PRNFILE, LEDITABLE)
    // The letter file and whether it opens in the editing preview.
    RT_OUTLET(PRNFILE, LEDITABLE)
    RT_METHOD(EXPOSE, DRAWWINDOW, UPDATEPARAM, START, RUNSTART, CREATELETFILE, PRINTLETTER, EDITSAVE, EDITQUIT)
    // The mailing book as the letter's lines read it while the letter is made.
    RT_PRIVATE(ONAME)
public:
    int64_t MLETNO = 0;
    std::string PRNFILE;
    bool LEDITABLE = false;

    // EXPOSE(letter number).
    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value START(rt::Args a) override;
    rt::Value RUNSTART(rt::Args a);
    // Makes the letter file ready: rendered at the first print, an empty
    // file where the type lacks its table or script. TRUE.
    rt::Value CREATELETFILE(rt::Args a);
    rt::Value PRINTLETTER(rt::Args a);
    rt::Value EDITSAVE(rt::Args a);
    rt::Value EDITQUIT(rt::Args a);

    // What the letter's rendering said went wrong (a script line that does
    // not compile, a letter the type's table has no row for), "" when nothing.
    std::string render_fault;
};
