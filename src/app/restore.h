// Putting tables of the current company back from a backup archive.
//
// RESTOREDATA asks for the backup's date and archive, lets the user tick
// the tables to restore and extracts them into the company's folder. The
// archive is read through and checked first; the chosen files are then
// unpacked beside the company's data and only put in place, all together,
// when every one of them is whole. A damaged or unreadable archive, or a
// failure on the way, leaves the company's files as they were.
#pragma once

#include <string>
#include <vector>

#include "app/restore.names.h"
#include "ui/dialogs/paramwin.h"

namespace app {

struct RestoreResult {
    bool ok = false;
    std::string message;                // for the user, when not ok
    std::vector<std::string> restored;  // file names put in place
};

// Extracts the entries of the archive whose last name part matches one of
// the names (any letter case; every entry when names is empty) into the
// folder, without the archive's folder names. A table's memo file (".FPT",
// ".DBT" of the same name) comes with it.
RestoreResult restore_files(const std::string& archive, const std::string& folder,
                            const std::vector<std::string>& names);

// STRARRAYFROMSTRING(text, delimiter = ","): the parts between delimiters;
// a rest of blanks, tabs and line breaks only is left out.
rt::Array STRARRAYFROMSTRING(const rt::Value& text, const rt::Value& delimiter = {});

void register_restore();

}  // namespace app

class RESTOREDATA : public ui::PARAMETERWINDOW {
    RT_CLASS(RESTOREDATA)
    RT_IVAR(MBACKUPFILE, MDATE)
    RT_METHOD(SHOW, GETFILENAMES, PUSHOKBUTTON, RUN, GETFILES)
public:
    rt::Value MBACKUPFILE{std::string()};
    rt::Array AFILENAMES;
    rt::Value MDATE;
    // {class name, prefix} of each chosen table, for the reindexing.
    rt::Array chosen_rows_;

    rt::Value SHOW(rt::Args a) override;
    rt::Value GETFILENAMES(rt::Args a);
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    rt::Value RUN(rt::Args a = {});
    rt::Value GETFILES(rt::Args a);

private:
    rt::Value refuse(const char* text, const rt::Symbol& field);
    std::string completed_archive() const;
};
