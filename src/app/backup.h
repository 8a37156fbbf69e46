// Backups of a company's data, and of the whole program folder.
//
// BACKUPDATA is the object behind the daily, monthly and hard-disk backup
// commands: it asks for the destination in a parameter window, keeps the
// drive, the path and the archiver per company (WBACKUP.REP, WBKUPAPP.REP)
// and writes the archive. BACKUPDATAATSTART is the quick backup offered when
// work in a company starts and when the main window closes.
//
// Archives are zip files written in the process: under a temporary name
// first, read back and checked, and only then put in place under their own
// name. A backup that fails is reported with the file it concerns and leaves
// the company's data and any earlier archive of that name as they were.
#pragma once

#include <string>
#include <vector>

#include "app/backup.names.h"
#include "platform/os/archive.h"
#include "platform/runtime/object.h"
#include "ui/framework/dialogwin.h"

namespace app {

// "BK" + ddmmyy of a date + the extension: BK050914.Zip.
std::string backup_date_name(int32_t date, const std::string& ext);

// The files of a backup. With a data folder: the program folder's tables
// (the company list among them) at the top of the archive, then the
// company's tables, memos, report parameters, print and query files and
// XML files under the folder's name. Without one: those kinds of files of
// the whole program folder, with its sub-folders. `masks` are the
// extensions of the company's files (upper case, without the point).
std::vector<os::ZipSource> backup_sources(const std::string& program_dir, const std::string& data_dir,
                                          const std::vector<std::string>& masks);
// The extensions of a company backup.
const std::vector<std::string>& company_backup_masks();

// Writes the archive of the sources and reads it back; all or nothing.
os::ArchiveResult write_backup(const std::string& archive, const std::vector<os::ZipSource>& sources);

// A disk is ready in the drive: a test file "CONTROL" can be written in its
// root (and is erased again); otherwise Retry/Cancel is asked until Retry
// succeeds or the user cancels.
bool CHECK_DRIVE(const rt::Value& drive);

// The backup classes and the main window's backup commands.
void register_backup();

}  // namespace app

class BACKUPDATA : public rt::Object {
    RT_CLASS(BACKUPDATA)
    RT_IVAR(PATH, DRIVEL, MCOMPANY, MDATADIR, OPARAMWIN, OOWNER, BACKUP, CFILENAME, CEXT, MSTATION, MMONTH, MDATE)
    RT_IVAR(LALLDRIVES, LASKMNTH, ASKCOMPANY, BACKUPOK, BACKUPAPP)
    RT_METHOD(SHOW, POSTINIT, LISTBOXSELECT, TBSLEVALID_MCOMPANY, UPDATEPARAM, RUN, DIRECTHDBACKUP)
    RT_METHOD(RUN7ZIP, RUNNTBACKUP)
public:
    std::string PATH;
    std::string DRIVEL = "A";
    std::string MCOMPANY;
    std::string MDATADIR;
    rt::Value OPARAMWIN;
    rt::Value OOWNER;
    int32_t BACKUP = 0;
    std::string CFILENAME;
    std::string CEXT;
    std::string MSTATION;
    std::string MMONTH;
    rt::Value MDATE;
    bool LALLDRIVES = false;
    bool LASKMNTH = false;
    bool ASKCOMPANY = false;
    bool BACKUPOK = false;
    std::string BACKUPAPP;
    rt::Value month_table_;

    // SHOW(owner, kind, caption, [file name], [all drives], [ext], [ask
    // month], [data folder], [company name], [OK caption], [Exit caption]).
    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value LISTBOXSELECT(rt::Args a);
    rt::Value TBSLEVALID_MCOMPANY(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value RUN(rt::Args a = {});
    bool RUN7ZIP();
    bool RUNNTBACKUP();
    // DIRECTHDBACKUP(owner, [archive name], data folder).
    rt::Value DIRECTHDBACKUP(rt::Args a);

    // The archive's name and full path for the current fields ("" when
    // there is none).
    std::string archive_name() const;
    std::string archive_path() const;
    bool diskette() const;
};

class BACKUPDATAATSTART : public ui::TBDIALOGWINDOW {
    RT_CLASS(BACKUPDATAATSTART)
    RT_IVAR(LBACKUP)
    RT_METHOD(INIT, POSTINIT, SHOW, PBYES, PBNO, DESTROY)
    RT_METHOD(YESOPTION)
public:
    bool LBACKUP = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBYES(rt::Args a);
    rt::Value PBNO(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
    bool YESOPTION();
    bool NOOPTION(bool after_yes = false);

private:
    bool closing_ = false;
    std::string folder();
};
