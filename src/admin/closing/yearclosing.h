// The first edition's year closing, built so that nothing can be lost: the
// new financial year is built in a folder of its own under a temporary name
// while the old year stays as it was; only when every step of the build has
// succeeded are the moved documents taken out of the old year, through a
// change log kept in the build folder, and the journal in the old folder
// records that before the log goes: until then the changes are given back,
// after it they stand. Then the old tables are packed, the new folder given
// its name, the company row added and the old year marked closed. A closing
// stopped anywhere leaves the old year whole and no company row pointing at
// a half-made year; the next run reads the journal and finishes what the
// stopped one began (a build not yet committed is thrown away and made
// again), and the next opening of the old company settles a commit cut
// short (settle_cut_short_closing). A year marked closed is not closed
// again.
//
// The run holds the old company alone: it does not start while another
// station has the company open (its number table GLOBAL.DBF is then held
// shared) or while a document is open for entry or a maintenance tool runs
// (the maintenance lock, core/maintlock.h), and holds both to its end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace util {
class Progress;
}
class SERIES;
class DBFSERVER;
namespace core {
class UndoLog;
}

namespace closing {

// The journal of a closing in the old company's folder, and the record
// numbers of the documents the build copied.
inline constexpr const char* kJournal = "YEARCLOS.JRN";
inline constexpr const char* kMovedList = "YEARCLOS.LST";
// The new year's folder while it is built: its final path with this ending.
inline constexpr const char* kBuildSuffix = ".NEW";
// The old year's stock tables as the commit will leave them, validated
// there while the new year is built: its final path with this ending.
inline constexpr const char* kBalanceSuffix = ".BAL";
// In the folder being built: the data folder of the company it is built
// from, so that a run of that company's closing takes up a folder a stopped
// run left, and a closing of another company passes it over.
inline constexpr const char* kBuildOwner = "YEARCLOS.OWN";
// In the old folder once a closing of either edition has finished: the new
// year's company and its years. A year is closed once.
inline constexpr const char* kClosedMark = "YEARCLOS.END";

// Where a closing stands, as its journal records it.
enum class Phase { None, Building, Built, Deleted, Validated, Renamed };

struct Summary {
    bool done = false;
    std::string message;    // why the closing stopped, or what it did
    std::string code;       // the new company's code (= its folder's name)
    std::string folder;     // the new company's data folder (full path)
    long documents = 0;     // records moved into the new year
    long carried = 0;       // pending documents and lines carried forward
    long balances = 0;      // master rows given their opening balances
    long files = 0;         // files the lists carried
    // What the steps had to say on the way (a step refused, a share kept).
    std::vector<std::string> notices;
    // A refusal said in boxes of its own, in order (the files the old
    // folder lacks, those the new one holds, what to do): each box's
    // caption and text. The message is then the last box's text.
    struct Box {
        std::string caption, text;
    };
    std::vector<Box> boxes;
};

// What the first edition's wholesale carries did between two folders of a
// second-edition company (carry_wholesale).
struct WholesaleCarry {
    std::string error;     // why a carry could not be done
    bool refused = false;  // the slips not carried: the new year holds slips
    long carried = 0;
    std::vector<std::string> notices;
    // The old year's PACKING records to be marked carried (-1).
    std::vector<uint32_t> marked;
};

// The first edition's packing slips (slips) and credit/debit notes (notes;
// widen takes the notes not adjusted too) of a second-edition company that
// keeps the first edition's wholesale tables, carried from the old folder
// into the new one by the first edition's rules, a note's line adjusted
// against an entry keeping that entry's series under the negative number;
// the carried series registered in the new folder's series table. The old
// folder is only read.
WholesaleCarry carry_wholesale(const rt::Value& date, const std::string& old_folder, const std::string& new_folder,
                               bool slips, bool notes, bool widen);

// One closing of the current company (the default folder is its data
// folder) at a closing date within its financial year.
class FirstEditionClosing {
public:
    explicit FirstEditionClosing(const rt::Value& closing_date);

    // The whole closing, from wherever a stopped run left it. With a
    // progress window each step shows its text; a Quit before the closing
    // has committed throws the half-made year away and leaves the old one
    // as it was, a Quit after it is not taken (the run must finish).
    Summary run(util::Progress* progress = nullptr);

    // TRUE when the old company's stock ledger holds lines dated after the
    // closing date (documents of the new year entered in the old one).
    bool CHECKNEWYEARDATA();
    // The file check of a closing list, before anything is made: each row
    // whose file (".DBF" when its name has no point) the old folder lacks
    // is marked missing in source, each whose file the new year's folder
    // holds already is marked present in target. TRUE when no row was
    // marked.
    bool CHECKEXIST(rt::Array& list) const;
    // The rows CHECKEXIST marked, said in the refusal's boxes ("Some Files
    // Does not exist in Source Directory.", "Some Files already exist in
    // Target Directory.", then what to do); FALSE.
    bool DISPERRORLIST(const rt::Array& list);
    // The boxes DISPERRORLIST said.
    const std::vector<Summary::Box>& boxes() const { return boxes_; }
    // Asked, on a closing that starts afresh, when CHECKNEWYEARDATA is TRUE:
    // FALSE stops the closing before anything is made. Unset: the closing
    // goes on (it moves those documents into the new year).
    std::function<bool()> confirm_new_year_data;

    // The new company's code and folder, chosen by the company's name and
    // the closing date among 99 names; "" when none is free. Nothing is
    // written: the row is added when the closing has committed.
    std::string ADDNEWCOMPANY();
    // Moves the documents dated after the closing date into the new year's
    // tables (the build folder), headers first, then the lines whose header
    // moved or that have none. Copies only: the old tables are untouched.
    bool TRANSFERRECORDS();
    bool TRANSRECORDSFROMPCOMPFILE(const rt::Symbol& table, const rt::Symbol& date_field);
    bool TRANSPCOMPDETAILRECORDS(const rt::Symbol& header, const rt::Symbol& lines,
                                 const std::vector<rt::Symbol>& header_key, const rt::Symbol& header_date,
                                 const std::vector<rt::Symbol>& line_key);

    // The pending documents of the old year carried into the new one
    // (the new year's copies only; what the old year must lose or change
    // is kept for the commit).
    bool TRANSFERPENDINGCRNOTE();
    bool TRANSFERPURCHASERETURN();
    bool TRANSFERPENDINGPKSLIP();
    // The older carry (MDELPACK), which takes the slips out of the last
    // year; sets `transferred` when it reached an old slip.
    bool TRANSFERPENDINGPKSLIPOLD(bool& transferred);
    bool TRANSFERPENDINGPURCHORD();
    bool TRANSFERPENDINGSALESORDER();
    bool TRANSFERUNPAIDBILLSOFSALESPERSON();
    bool TRANSFERHOLDRELESE();
    bool TRANSFERPENDINGINTCRDR();
    bool TRANSFERCHEQUEISSUE();
    // The VAT adjustments still running and the bank lines the bank had not
    // cleared by the closing date, handed by the old year's table to the new
    // year's (the old table is only read).
    bool TRANSFERVATCREDIT();
    bool TRANSFERBANKRECN();
    // The opening balances of the new year's masters and the old stock
    // ledger kept as the new year's history.
    bool UPDATEBATCH(bool transferred);
    bool UPDATEEXBATCH(bool transferred);
    bool UPDATEPRODUCT();
    bool UPDATESTOCKLOCATION(bool transferred);
    bool COPYSTOCKFILE(const std::string& pcomp);
    // The balance step of the pass: with "Re-Calculate Product Balances" (or
    // slips moved out of the old year) the old year's balances validated as
    // the commit will leave them (in a copy of its stock tables; the old
    // year itself is validated the same way once the closing has
    // committed), then the openings of the four masters.
    bool UPDATEBALANCE(bool transferred);
    // The new company's settings that change with the year (last-year
    // links, start date), written into its parameter table.
    bool REFRESHNEWCOMPANY();

    // Called before each step with its name (kill trials, progress).
    std::function<void(const std::string&)> on_step;
    // The balance validation runs' progress texts.
    std::function<void(const std::string&)> on_balance_message;

    rt::Value MCLOSINGDATE;
    std::string OLDDIR, NEWDIR, PCOMP;
    // The closing's options.
    bool LRECALCPRODBAL = false, MDISCONTINUED = false, MTRANSPKSLIP = false, MTRANSSTOCK = true, MTRANSPRET = false,
         MTRANSHOLD = true, MTRANSCRNOTE = false, MTRANSUNPAIDBILLS = false, MDELPACK = false;

private:
    friend WholesaleCarry carry_wholesale(const rt::Value& date, const std::string& old_folder,
                                          const std::string& new_folder, bool slips, bool notes, bool widen);
    // The second edition's closing makes its company, folder and settings
    // the same way.
    friend class CCLOSEDATA;
    bool build();
    bool build_new_year(bool again);
    // The file checks of every principal's pass; FALSE with the refusal's
    // boxes when a file is missing or already there.
    bool check_files();
    // The half-made year and the run's files thrown away (a closing that
    // stops before it has committed).
    void abandon();
    // Whether the build was made for this company (its owner file).
    bool built_here(const std::string& folder) const;
    // The rows moved and fields changed are each as the commit leaves them
    // (TRUE) or all as the build found them (FALSE).
    bool commit_deletions();
    bool pack_old_tables();
    bool rename_folder();
    bool add_company_row();
    void step(const std::string& name);
    bool cancelled();
    bool fail(const std::string& message);
    void write_journal(Phase p);
    Phase read_journal();
    void write_moved();
    void read_moved();

    bool carry_notes(const rt::Symbol& header, const rt::Symbol& lines, const std::vector<std::string>& kinds,
                     bool returns);
    bool carry_running(const rt::Symbol& table);
    bool validate_old_year();
    bool validate_new_year();
    bool validate_here(const std::string& folder, const char* what);
    bool index_new_year();
    bool check_receipts();
    bool opening_balances();
    bool company_tables();
    // A record of the old year to be deleted, or one of its fields to be
    // written, when the closing has committed (values are final, so the
    // commit can be made again after a stop).
    void old_delete(const rt::Symbol& table, uint32_t recno);
    void old_set(const rt::Symbol& table, uint32_t recno, const rt::Symbol& field, const rt::Value& v);
    // The old year's value of a field as the commit will leave it.
    rt::Value old_value(const rt::Symbol& table, uint32_t recno, const rt::Symbol& field, const rt::Value& now) const;
    bool is_moved(const rt::Symbol& table, uint32_t recno) const;
    std::string keyed(const rt::Symbol& table) const;
    static std::pair<std::string, std::string> split_key(const std::string& key);
    // The principals' prefixes, one pass each ("" alone without several
    // principals); FALSE (the closing stops) when a principal has no
    // settings.
    bool principal_passes();
    bool carry_pass();
    bool carry_once();
    bool run_steps(const std::vector<std::pair<const char*, std::function<bool()>>>& steps);
    std::string reread_file(const rt::Symbol& table) const;
    rt::Value reread_value(const rt::Symbol& table, uint32_t recno, const rt::Symbol& field,
                           const rt::Value& now) const;
    std::string new_file(const rt::Symbol& table) const;
    std::string old_file(const rt::Symbol& table) const;
    void register_series(const std::string& series, const std::string& location);
    // The rows of the new year's masters (every principal's products,
    // batches, expired batches and stock by location) that open with a
    // quantity or a free quantity: the balances the closing opened.
    long count_openings() const;
    // With the old year's balances recalculated: the new year's master
    // taken as the recalculated copy holds it (its current quantities the
    // old year's closing stock), before its openings are set.
    bool take_recalculated(const rt::Symbol& table);
    int32_t year_start() const;
    int32_t year_end() const;

    std::string code_, build_dir_, error_;
    // The old year's tables as the build found them (old_year_fingerprint).
    std::string print_;
    // Where the re-read openings read the old year (its folder, or the
    // validated copy of its stock tables).
    std::string old_balances_;
    struct OldChange {
        std::string table;
        uint32_t recno;
        std::string field;
        rt::Value value;
    };
    std::vector<OldChange> changes_;
    std::vector<std::pair<std::string, std::string>> series_;
    std::vector<std::string> passes_;
    std::vector<std::string> notices_;
    std::vector<Summary::Box> boxes_;
    long carried_ = 0, balances_ = 0;
    bool reused_row_ = false, committed_ = false;
    // The last-year links taken from the second edition's system constants.
    bool second_edition_links_ = false;
    // The old year's balances are validated when the closing commits.
    bool validate_old_ = false;
    util::Progress* progress_ = nullptr;
    long steps_ = 0;
    long documents_ = 0, files_ = 0;
    // {table file name, record numbers moved}
    std::vector<std::pair<std::string, std::vector<uint32_t>>> moved_;
};

// Whether the year of the company whose data folder is given has been
// closed: the refusal naming its new year ("" when it has not). The mark a
// finished closing leaves in the folder tells, else the company list: a
// company whose parameter table names this one as its last year.
std::string closed_year(const std::string& folder);
// The mark of a finished closing written into the old folder.
void mark_closed(const std::string& folder, const std::string& code, const rt::Value& closing_date);

// The log of the commit's changes to the old year. It is kept in the build
// folder, where no other station's recovery of cut-short changes rolls it
// back: the closing's journal alone decides. Until the journal records the
// commit, the log gives the changes back (here when the commit fails, by
// the next run after a kill); once it does, the log is thrown away.
class CommitLog {
public:
    explicit CommitLog(const std::string& build_folder);
    ~CommitLog();
    CommitLog(const CommitLog&) = delete;
    CommitLog& operator=(const CommitLog&) = delete;
    bool ok() const;
    // The log's refusal of `not_done` when it is not ok() (UndoLog::refused).
    std::string refused(const std::string& not_done) const;
    core::UndoLog& log() { return *log_; }
    // The journal records the commit: the log goes.
    void done();
    // The changes logged given back now: TRUE when they all were (else the
    // log stays for the next opening or run to give back).
    bool give_back();

private:
    std::string folder_;
    std::unique_ptr<core::UndoLog> log_;
};
// The logs of commits a stopped run left in the build folder. The journal
// says the commit stands: they are thrown away (drop); it does not: the
// changes they hold are given back in the old year (FALSE, with why, when
// one could not be wholly).
void drop_stopped_commits(const std::string& build_folder);
bool undo_stopped_commits(const std::string& build_folder, const std::string& old_folder, std::string& why);

// At the opening of a company (the default folder is its data folder): a
// year closing of either edition that its journal says was stopped in or
// after its commit is settled there, so that the year is never worked in
// half-changed. One stopped before its journal recorded the commit has the
// changes it had begun given back and its half-made year thrown away: the
// old year stands as it was before the closing. One stopped after is
// finished as the closing run again finishes it (the documents it took
// out of the old year are in the new one). Either needs the company alone
// (the maintenance lock; the finish also no other station in the company):
// while it cannot be had the closing is left as it stands for the next
// opening or run. "" when there was nothing to settle, else what the user
// is to be told.
std::string settle_cut_short_closing();

// The message of a closing stopped in the folder (why it stopped) with
// what the next opening of the company does with it, as its journal and
// the logs of its commit say: the changes it had begun to write into the
// old year given back, or the closing finished; why alone when it had not
// written into the old year.
std::string with_what_follows(const std::string& why, const std::string& folder);

// The old year's tables as they stand: each table, index and memo file of
// the folder (but the number table, which every opening touches) by name,
// size and last change to the nanosecond, in one text. A closing commits a
// build only over the old year it was built from.
std::string old_year_fingerprint(const std::string& folder);

// The rows of an old year's table that still run on (VATSUM: adjustments
// spread past the date; BLEDGER: lines not cleared by it) handed to the new
// year's table by the table class's TRANSFERDATATONEWTBL, the old table only
// read; the rows the new table then holds are added to `carried`. "" or why
// it could not be done.
std::string hand_on_running_rows(const rt::Symbol& table, const std::string& old_folder, const std::string& new_folder,
                                 const rt::Value& date, long* carried);

}  // namespace closing

// The series a carried document takes in the new year: a series beginning
// with a digit stays, any other becomes the last digit of the year in which
// the document's financial year (April to March) began.
std::string GETNEWSSR(const rt::Value& series, const rt::Value& date);
// Adds the series row for the series and location to the new company's
// series table (set to SR_SR) when it is missing; TRUE.
bool CHECKSERIES(DBFSERVER& series_table, const rt::Value& series, const rt::Value& location);
