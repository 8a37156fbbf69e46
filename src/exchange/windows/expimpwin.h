// EXPIMPWIN, "Export Import Window": CSV import format definitions written
// to exchange files, one per definition, or read back from the files of a
// folder (exchange/csv/definitions.h). Created with the owner and the mode
// (TRUE: export; anything else: import). The list button offers the
// definitions or the folder's ".csv" files, all chosen; the action button
// exports or imports what is chosen and closes the dialog. An import of a
// definition the company has already asks whether to replace it; refused
// ones are kept as they are and named, as are files that could not be read
// and definitions that could not be written.
#pragma once

#include <string>
#include <vector>

#include "exchange/csv/definitions.h"
#include "exchange/windows/expimpwin.names.h"
#include "ui/framework/dialogwin.h"
#include "ui/windecl.h"

namespace exchange_windows {

// What the exchange dialogs of the format definitions and of the queries
// share: the label's font and the mode's captions, the folder typed, the
// names chosen in the file list, the list of a folder's ".csv" files, the
// question before what the company has already is replaced, what an import
// left out, the close, and the layout of the queries' dialog, made of the
// definitions dialog's rows.
namespace exchange_files {
void bold_label(rt::Object& w);
void mode_captions(rt::Object& w, bool exporting);
std::string folder(rt::Object& w);
std::vector<std::string> chosen(const rt::Array& rows);
// The folder's ".csv" files into the two arrays, all chosen, and the file
// list shown; FALSE, after saying so, without a folder.
bool list_folder_files(rt::Object& w, rt::Array& shown, rt::Array& rows);
// "what" names the kind of key: "definitions of these names".
csvformats::Duplicate ask_replace(rt::Object& w, const std::vector<std::string>& present, const std::string& what);
void say_left_out(const csvformats::ImportedDefinitions& done);
// The question before an export replaces a file that is there already.
csvformats::MayReplace ask_overwrite(rt::Object& w);
bool close(gui::Element& w);
// The layout of the queries' dialog (EXPIMPQRYWIN) over EXPIMPWIN's rows.
const ui::WindowDecl& query_window();
}  // namespace exchange_files

class EXPIMPWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(EXPIMPWIN)
    RT_IVAR(CSVARRAY, CSVRNGARRAY, LEXPORTFLAG)
    RT_METHOD(PBEXPORTFILES, PBEXIT, PBEXPORT, PBIMPORT, PBEXPORTIMPORT, PBEXPORTIMPORTFILES, PBIMPORTFILES)
public:
    rt::Array CSVARRAY, CSVRNGARRAY;
    bool LEXPORTFLAG = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    bool PBEXPORTFILES();
    bool PBEXIT();
    bool PBEXPORT();
    bool PBIMPORT();
    bool PBEXPORTIMPORT();
    bool PBEXPORTIMPORTFILES();
    bool PBIMPORTFILES();
};

}  // namespace exchange_windows
