/*
 * Supplies the starting text of a letter template and opens the template for editing.
 * EDITBANKLETTER finds the path in the data folder, calls DEFBANKLET when no file is there, and
 * then starts the editor on it; DEFBANKLET gets its bytes from default_bank_letter. Nothing is
 * remembered between calls: the presence of the file alone decides whether the default is written.
 */
#include "exchange/mailing/letters/bankletter.h"

#include <fstream>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/value.h"
#include "util/files.h"
#include "util/helpers.h"

namespace mailing::letters {

// The words marked with & go into the file as they stand; nothing is filled in here. Blanks within
// the quotes are layout and must survive edits, such as the 35 before "Drawn On".
std::string default_bank_letter() {
    static const char* const kLines[] = {
        "&_EXP &mname &_cEXP_OFF",
        "&mADDRESS1",
        "",
        "",
        "_______________________________________________________________________________",
        "",
        "",
        "Letter No. :&_INVNO",
        "",
        "",
        "To,",
        "    The Manager                    Ref. & Subject : Despatch of goods.",
        "    &_BANKNAME Inv. No. &_SERIES &_INVNO dt. &_INVDATE Rs. &_INVAMT",
        "    &_BANKADDRESS Due Date : &_DUEDATE",
        "    &_STATION Lorry Receipt No. &_LRNO dt. &_LRDATE",
        "    &_STATION_",
        "",
        "",
        "                                   Drawn On M/s &_CUNAME",
        "                                            &_CUADD1",
        "                                            &_CUADD2",
        "                                            &_STATION",
        "                                            &_STATION_",
        "",
        "",
        "Dear Sir,",
        "",
        "We are forwarding you the above documents. Please arrange to deliver the same ",
        "to above drawee on realisation of Rs. &_AMTWORDS",
        "and collect all your handling charges from drawee. Please collect Over Due",
        "interest at the rate of &_CINTRATE per annum from &_NEXTDUEDATE",
        "",
        "Please return the document if not retired on or before &_LASTDUEDATE.",
        "",
        "Yours faithfully,",
        "&mname",
        "",
        "",
        "&mSIGNAUTH",
        "",
        "Encl. : 1. Invoice No. &_SERIES &_INVNO",
        "        2. L. R. No. &_LRNO dt. &_LRDATE",
        "",
        "CC    : M/s &_CUNAME &_STATION",
        "",
        "Note : It is very important to make payment on due date",
    };
    std::string text;
    // The last line gets its CR LF too, so an empty entry becomes a bare CR LF and the text splits
    // back into exactly the entries above.
    for (const char* line : kLines) text += std::string(line) + "\r\n";
    return text;
}

// Replaces whatever the file holds without asking, so a caller that wants to keep a user's text
// has to test for the file first.
bool DEFBANKLET(const std::string& file) {
    // The file takes its name only once it is whole, over the earlier one.
    return os::write_file_whole(file, default_bank_letter()).ok();
}

bool EDITBANKLETTER() {
    const std::string file = DEFAULTDIR(core::CompanyFiles::WBankLT_DBF);
    if (!os::is_file(file)) DEFBANKLET(file);
    NOTEPADDISPLAY(rt::Value(file));
    return true;
}

}  // namespace mailing::letters
