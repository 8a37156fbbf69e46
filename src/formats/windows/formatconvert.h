// FORMATCONVERTWINDOW, "Format File Conversion": a print format of the DOS
// programs converted into a format file of the Windows format language.
// The user names the DOS format file (typed, or picked with the edit's
// button among the output and text files of the company folder) and a new
// format file; "&Ok" (CONVERTFILE) converts, writes the new file and
// test-loads it, says how that went and closes the window; a failed check
// says why and leaves it open. "&Cancel" and Esc (without Shift, Ctrl or
// Alt) close it. Each name is completed with the company folder and ".DBF".
//
// GETWINFMTARRAY is the same conversion for a caller that wants the lines:
// on a window made without owner and never shown, it writes the converted
// text beside the DOS file with the extension ".Win", gives back its lines
// and closes the window. The work itself is the exchange's
// (formats::exchange::DosConversion), which the import of old text formats
// runs without a window; the pair builders and the replacements are
// reachable here under their own names over this window's MREPLSTRARR and
// MDATA.
#pragma once

#include <string>

#include "formats/windows/formatconvert.names.h"
#include "ui/framework/datawin.h"

namespace formats_windows {

class FORMATCONVERTWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(FORMATCONVERTWINDOW)
    RT_IVAR(MREPLSTRARR, MDATA)
    RT_METHOD(INIT, CONVERTFILE, GETFIELDSARRAYOFSERVER, STRTRAN, GETFONTARRAY, GETBARARRAY, GETCOMMANARRAY,
              GETOTHERARRAY, SEEKTRAN, GETWINFMTARRAY, GETFIELDSARRAY, GETEXTRAARRAY)
public:
    // The pairs {old text, new text[, kind]} and the text of the last
    // conversion.
    rt::Array MREPLSTRARR;
    std::string MDATA;

    rt::Value INIT(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;

    // The "&Ok" button: FALSE after a refused check (the window stays),
    // TRUE once converted (the window closes).
    bool CONVERTFILE();
    // GETWINFMTARRAY(DOS file, lines by reference): FALSE for an empty name;
    // else TRUE with the lines of the converted ".Win" file, the window
    // closed.
    rt::Value GETWINFMTARRAY(rt::Args a);

    bool GETFIELDSARRAYOFSERVER(const rt::Value& table, const rt::Value& old_prefix, const rt::Value& new_prefix);
    // STRTRAN(text, old, new[, in quoted texts too]).
    std::string STRTRAN(const rt::Value& text, const rt::Value& old_text, const rt::Value& new_text,
                        const rt::Value& in_quotes = {});
    bool GETFIELDSARRAY();
    bool GETFONTARRAY();
    bool GETBARARRAY();
    bool GETCOMMANARRAY();
    bool GETEXTRAARRAY();
    bool GETOTHERARRAY();
    std::string SEEKTRAN(const rt::Value& text);

private:
    void close();
};

}  // namespace formats_windows
