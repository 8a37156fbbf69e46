// The second edition's closing from end to end: the new year built beside
// the old one under a temporary name, the old year only read until every
// step has succeeded, then the commit (the carried packing-slip lines
// marked through the undo log, the folder named, the company row added),
// each phase recorded in a journal in the old folder so that a closing
// stopped anywhere is finished by the next run.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "admin/closing/filelists.h"
#include "admin/closing/qxclosing.h"
#include "admin/closing/yearclosing.h"
#include "admin/company.h"
#include "core/companyfiles.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/filesystem.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/undolog.h"
#include "formats/exchange/restparams.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/qxconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/packing.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace qxrun_cpp {

const char* const kPhases[] = {"", "BUILDING", "BUILT", "MARKED", "RENAMED"};

// A small file written whole or not at all.
bool write_journal_file(const std::string& path, const std::string& text) {
    const std::string tmp = path + "$";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    ::unlink(tmp.c_str());
    return false;
}

bool clear_folder(const std::string& folder) {
    if (!os::is_dir(folder)) return true;
    if (auto files = os::list_dir(os::join_path(folder, "*.*"), false, true))
        for (const os::FileInfo& f : files.value) os::erase_file(os::join_path(folder, f.name));
    return os::remove_dir(folder).ok();
}

std::string upper_ext(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : rt::upper(name.substr(dot));
}

}  // namespace qxrun_cpp

namespace closing {

using namespace qxrun_cpp;

void CCLOSEDATA::step(const std::string& text) {
    if (on_step) on_step(text);
    if (progress) {
        // The upper bar counts the steps of the whole closing; the lower
        // one starts again with each step and follows its records.
        ++steps_;
        progress->main_update(std::min(steps_, total_steps_), total_steps_, text);
        progress->update(0, 1, text, false);
        if (!committed_ && !progress->ok()) throw Cancelled{};
    }
}

void CCLOSEDATA::write_journal(int phase) {
    std::ostringstream s;
    s << "PHASE=" << kPhases[phase] << "\nCODE=" << company_->code_ << "\nREUSED=" << (company_->reused_row_ ? 1 : 0)
      << "\nDATE=" << MDATE.date_value() << "\nCARRIED=" << carried << "\nBALANCED=" << balanced
      << "\nREMOVED=" << removed << "\nFILES=" << files_ << "\nPRINT=" << print_ << "\nMARKS=";
    for (size_t i = 0; i < marked.size(); ++i) s << (i ? "," : "") << marked[i];
    s << "\nNOTICES=";
    for (const std::string& n : notices) {
        std::string flat = n;
        for (char& c : flat)
            if (c == '\n') c = '\x1f';
        s << flat << '\x1e';
    }
    s << "\n";
    if (!write_journal_file(os::resolve(os::join_path(old_, kQxJournal)), s.str()))
        throw rt::Error::file(0, kQxJournal, "The year closing's journal could not be written");
}

int CCLOSEDATA::read_journal() {
    std::ifstream in(os::resolve(os::join_path(old_, kQxJournal)));
    if (!in) return 0;
    std::string line, phase;
    marked.clear();
    notices.clear();
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = line.substr(0, eq), v = line.substr(eq + 1);
        if (k == "PHASE")
            phase = v;
        else if (k == "CODE")
            company_->code_ = v;
        else if (k == "REUSED")
            company_->reused_row_ = v == "1";
        else if (k == "DATE" && std::atol(v.c_str()))
            MDATE = Value::date(static_cast<int32_t>(std::atol(v.c_str())));
        else if (k == "CARRIED")
            carried = std::atol(v.c_str());
        else if (k == "BALANCED")
            balanced = std::atol(v.c_str());
        else if (k == "REMOVED")
            removed = std::atol(v.c_str());
        else if (k == "FILES")
            files_ = std::atol(v.c_str());
        else if (k == "PRINT")
            print_ = v;
        else if (k == "MARKS") {
            std::istringstream list(v);
            for (std::string n; std::getline(list, n, ',');)
                if (!n.empty()) marked.push_back(static_cast<uint32_t>(std::atol(n.c_str())));
        } else if (k == "NOTICES") {
            std::istringstream list(v);
            for (std::string n; std::getline(list, n, '\x1e');) {
                for (char& c : n)
                    if (c == '\x1f') c = '\n';
                if (!n.empty()) notices.push_back(n);
            }
        }
    }
    company_->MCLOSINGDATE = MDATE;
    company_->OLDDIR = old_;
    company_->NEWDIR = os::join_path(admin::program_folder(), company_->code_);
    company_->build_dir_ = company_->NEWDIR + kBuildSuffix;
    for (int p = 1; p <= 4; ++p)
        if (phase == kPhases[p]) return p;
    return 0;
}

// The print-parameter files, the formats their saved values name and the
// print formats the company's settings name, each when the old folder holds
// it (a name with a folder of its own is not the company's and is left).
rt::Array CCLOSEDATA::format_files(const std::string& old_folder) const {
    rt::Array out;
    // A name read at run time: a setting, a saved choice, a parameter set's.
    auto add_named = [&](const std::string& name) {
        const std::string n = rt::alltrim(name);
        if (n.empty() || n.find('/') != std::string::npos || n.find('\\') != std::string::npos) return false;
        if (!os::is_file(os::resolve(os::join_path(old_folder, n)))) return false;
        out.add(Value(rt::Array{Value(n), Value(false), Value(false), Value(false), Value(1)}));
        return true;
    };
    auto add_file = [&](const core::CompanyFile& file) { return add_named(file.name()); };
    auto setting = [&](const rt::Symbol& name) { add_named(rt::string_or_empty(core::setting(GOQXCONST, name))); };
    struct Row {
        const char* parameters;
        std::vector<rt::Symbol> formats;
    };
    using S = names::QXCONSTCLASS::Msg;
    const Row rows[] = {
        {"WINVPRN.REP", {S::WINVFMT(), S::WINVDFMT()}},
        {"WNACPRN.REP", {S::WNACFMT(), S::WNACDFMT()}},
        {"WRTNPRN.REP", {S::WSRFMT(), S::WSRDFMT()}},
        {"WSALEFMT.REP", {S::WSALEFMT()}},
        {"WFFPRINT.REP", {S::WFORDFMT()}},
        {"WRCPRINT.REP", {S::WRCFMT()}},
        {"WSINVFMT.REP", {S::WSINVFMT()}},
        {"PINVFMT.REP", {S::PINVFMT()}},
        {"SCHLNFMT.REP", {S::SCHLNFMT()}},
        {"PCHLNFMT.REP", {S::PCHLNFMT()}},
        {"CPURFMT.REP", {S::CPURFMT()}},
        {"RETOFMT.REP", {S::RETOFMT()}},
        {"RETNFMT.REP", {S::RETNFMT()}},
        {"RETTFMT.REP", {S::RETTFMT()}},
        {"RETMFMT.REP", {S::RETMFMT()}},
        {"WPHLabel.DBF", {}},
    };
    for (const Row& r : rows) {
        // A print-parameter file, then the format its saved values name
        // (the user's own choice first): the third value of the invoice,
        // note, return and label choices, the first of the others.
        if (add_named(r.parameters)) {
            std::vector<Value> saved(3);
            if (formats::exchange::restore_user_params(Value(std::string(r.parameters)), saved)) {
                const std::string p = r.parameters;
                const bool third =
                    p == "WINVPRN.REP" || p == "WNACPRN.REP" || p == "WRTNPRN.REP" || p == "WPHLabel.DBF";
                const Value& chosen = saved[third ? 2 : 0];
                if (chosen.is_string()) add_named(std::string(chosen.string_value()));
            }
        }
        if (std::string(r.parameters) == "WINVPRN.REP")
            add_file(core::CompanyFile::fpt(::names::tables_common::cls::QUERYDTL()));
        for (const rt::Symbol& f : r.formats) setting(f);
    }
    add_file(core::CompanyFiles::WPRNTYPE_DBF);
    return out;
}

bool CCLOSEDATA::build(const std::string& old_folder, const std::string& fresh) {
    if (!clear_folder(fresh)) return fail("The folder " + fresh + " of a stopped closing could not be removed");
    if (!os::make_dir(fresh).ok() || !os::is_dir(fresh)) return fail("Unable to Create New DATA DIR: " + fresh);
    if (!write_journal_file(os::resolve(os::join_path(fresh, kBuildOwner)), os::resolve(old_folder) + "\n"))
        return fail("The folder " + fresh + " could not be written");
    auto copied = [&](const std::string& why) { return why.empty() || fail(why); };
    step("Creating Master Files...");
    const rt::Array master = GETMASTERFILESQX(GETACCOUNTSFILES(GETMASTERFILESKN(Value(rt::Array()), Value(true))));
    step("Creating Data Files...");
    if (!copied(transfer_files(GETCOMMANFILES(GETACCOUNTSFILES(GETMASTERFILESKN(Value(rt::Array()), Value(true)))),
                               old_folder, fresh, &notices)) ||
        !copied(transfer_files(GETDATAFILESKN(Value(""), Value(true)), old_folder, fresh, &notices)))
        return false;
    const rt::Array data = GETDATAFILESQX(rt::Array());
    step("Creating Master Files Existence...");
    CHECKEXISTENCE(old_folder, fresh, master, missing_, existing_);
    step("Creating Data Files Existence...");
    CHECKEXISTENCE(old_folder, fresh, data, missing_, existing_);
    step("Copying Master Files... ");
    if (!copied(COPYFILES(old_folder, fresh, master, true))) return false;
    if (!TRANSFERDISCONTCUST && !TRANSFERCUSTOMERS(fresh)) return false;
    if (!TRANSFERDISCONTPROD && !TRANSFERPRODUCT(fresh)) return false;
    step("Copying Data Files... ");
    if (!copied(COPYFILES(old_folder, fresh, data, false)) ||
        !copied(transfer_files(GETOTHERFILESKN(Value(true), Value(""), Value(old_folder)), old_folder, fresh, &notices)))
        return false;
    step("Copying Format Files... ");
    if (!copied(COPYFILES(old_folder, fresh, format_files(old_folder), true))) return false;
    step("Updating Balances... ");
    if (!UPDATEBALANCE(fresh, old_folder)) return false;
    step("Writing the new year's settings");
    if (!company_->REFRESHNEWCOMPANY()) return fail(company_->error_);
    for (const std::string& n : company_->notices_) notices.push_back(n);
    const bool wholesale = rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::COMDATAKNQX()));
    struct Carry {
        bool wanted;
        const char* text;
        bool (CCLOSEDATA::*run)(const std::string&, const std::string&);
        bool may_refuse;
    };
    const Carry carries[] = {
        {TRANSFERPHRTN, "Updating Pending Purchase Returns...", &CCLOSEDATA::TRANSFERPENDINGPURCHASERETURN, false},
        {wholesale && TRANSFERWHRTN, "Updating Pending Cr./Dr. Notes...", &CCLOSEDATA::TRANSFERPENDINGWHOLESALERETURN,
         false},
        {TRANSFERPHCHLN, "Updating Pending Purchase Challans...", &CCLOSEDATA::TRANSFERPENDINGPURCHASECHALLAN, false},
        {wholesale && TRANSFERWHCHLN, "Updating Pending Wholesale Challans...",
         &CCLOSEDATA::TRANSFERPENDINGWHOLESALECHALLAN, true},
    };
    for (const Carry& c : carries) {
        if (!c.wanted) continue;
        step(c.text);
        if (!(this->*c.run)(old_folder, fresh) && !(c.may_refuse && error_.empty())) return false;
    }
    step("Updating VAT Credit...");
    if (!TRANSFERVATCREDIT(old_folder, fresh)) return false;
    step("Updating Bank Reconciliation...");
    if (!TRANSFERBANKRECN(old_folder, fresh)) return false;
    step("Updating Interest Lines...");
    if (!TRANSFERPENDINGINTCRDR(old_folder, fresh)) return false;
    // The tables written record by record above are indexed last.
    step("Indexing the new year's tables");
    if (!company_->index_new_year()) return fail(company_->error_);
    if (auto files = os::list_dir(os::join_path(fresh, "*.*"))) files_ = static_cast<long>(files.value.size());
    return true;
}

// The carried packing-slip lines marked in the old year through a change
// log kept in the build folder, and the journal's record that the closing
// has committed: until the journal says so the marks are given back (here
// when a step fails, by the next run after a kill), once it says so they
// stand.
bool CCLOSEDATA::mark_old_year() {
    step("Marking the carried packing slips in the old year");
    CommitLog commit(company_->build_dir_);
    if (!commit.ok()) return fail(commit.refused("nothing was marked in the old year"));
    const unsigned long errors = rt::errors_handled();
    rt::Ref<DBFSERVER> t;
    if (!marked.empty()) {
        t = core::make_table(names::tables_kn_stock::cls::PACKING(), {.principal = Value("")});
        if (!t || !t->used()) return fail("PACKING of the old year could not be opened");
        for (uint32_t r : marked) {
            t->go_to(static_cast<long>(r));
            if (t->eof()) continue;
            if (!t->rlock_current()) return fail("PACKING of the old year is held by another user");
            commit.log().put(*t, names::PACKING::Fld::PKSTSEQNO(), Value(-1));
            if (on_step) on_step("Marking the carried packing slips in the old year");
        }
        t->commit();
    }
    if (rt::errors_handled() != errors)
        return fail(commit.give_back()
                        ? "The old year could not be written: nothing was marked in it, the closing can be run again"
                        : "The old year could not be written");
    step("The carried packing slips are marked");
    write_journal(3);
    step("The closing has committed");
    commit.done();
    if (t) t->CLOSE();
    return true;
}

Summary CCLOSEDATA::run(util::Progress* window) {
    progress = window;
    Summary out;
    auto stop = [&](const std::string& why) {
        out.message = why;
        return out;
    };
    old_ = rt::settings().default_dir;
    if (!MDATE.is_date() || MDATE.date_value() == 0) return stop("No closing date");
    const Value asked = MDATE;
    company_ = std::make_unique<FirstEditionClosing>(MDATE);
    company_->OLDDIR = old_;
    company_->passes_ = {""};
    company_->second_edition_links_ = true;
    {
        // The steps of a whole run: the build's fourteen and one for each
        // pending carry asked for, the commit's six.
        const bool wholesale = rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::COMDATAKNQX()));
        total_steps_ =
            20 + TRANSFERPHRTN + (wholesale && TRANSFERWHRTN) + TRANSFERPHCHLN + (wholesale && TRANSFERWHCHLN);
        steps_ = 0;
    }
    // The company is the closing's alone from here to its end.
    if (GLOBALISUSEDBYOTHERNODE(Value(false))) return stop("Sharing By Others: First Close program from all nodes");
    struct Reopen {
        // The number table opened again for this station. On a full disk
        // its error has been said through the handler; nothing leaves the
        // destructor, which may run while that error unwinds the closing.
        ~Reopen() {
            try {
                GLOBALOPEN();
            } catch (...) {
            }
        }
    } reopen;
    core::MaintenanceLock lock("Year closing", old_);
    if (!lock.held()) return stop(lock.refusal());
    core::UndoLog::recover_cut_short();
    int phase = read_journal();
    // A closing not yet committed starts again at the date asked for.
    if (phase <= 1) MDATE = company_->MCLOSINGDATE = asked;
    if (phase == 0) {
        // A year already closed is not closed again.
        if (std::string closed = closing::closed_year(old_); !closed.empty()) return stop(closed);
        const Value start = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT()),
                    end = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT());
        if (start.is_date() && end.is_date() &&
            (MDATE.date_value() < start.date_value() || MDATE.date_value() > end.date_value()))
            return stop("The closing date lies outside the company's financial year");
    }
    try {
        if (phase == 2) {
            // A commit the journal does not record is given back; a build
            // made over an old year that has changed since (given back, or
            // edited between a stopped run and this one) is not committed:
            // it is made again from the old year as it now stands.
            std::string why;
            if (!closing::undo_stopped_commits(company_->build_dir_, old_, why)) return stop(why);
            if (closing::old_year_fingerprint(old_) != print_) phase = 1;
        } else if (phase >= 3) {
            closing::drop_stopped_commits(company_->build_dir_);
            closing::drop_stopped_commits(company_->NEWDIR);
        }
    } catch (const rt::Error& e) {
        return stop(e.text());
    }
    if (phase <= 1) {
        // Until the commit nothing of the old year changes; a closing that
        // stops here for any reason throws the half-made year away.
        bool built = false;
        const unsigned long errors = rt::errors_handled();
        try {
            if (phase == 1) clear_folder(company_->build_dir_);
            carried = balanced = removed = files_ = 0;
            marked.clear();
            notices.clear();
            missing_.clear();
            existing_.clear();
            step("Creating New Directory...");
            if (company_->ADDNEWCOMPANY().empty()) {
                fail(company_->error_);
            } else {
                write_journal(1);
                built = build(old_, company_->build_dir_);
            }
            if (built && rt::errors_handled() != errors)
                built = fail("A file of the new year could not be written: the old year is as it was");
            if (built) {
                print_ = closing::old_year_fingerprint(old_);
                step("Committing the closing");
                write_journal(2);
            }
        } catch (const Cancelled&) {
            built = fail("The year closing was cancelled: the old year is as it was");
        } catch (const rt::Error& e) {
            built = fail(e.text());
        } catch (const std::exception& e) {
            built = fail(e.what());
        }
        if (!built) {
            // Nothing has been changed in the old year: the half-made new
            // one goes.
            if (!company_->build_dir_.empty()) clear_folder(company_->build_dir_);
            os::erase_file(os::join_path(old_, kQxJournal));
            os::erase_file(os::join_path(old_, std::string(kQxJournal) + "$"));
            return stop(error_);
        }
        phase = 2;
    }
    committed_ = true;
    // Stopped from here on, the closing has begun to write the old year:
    // the message says what the next opening does with it.
    auto stop_committed = [&](const std::string& why) { return stop(closing::with_what_follows(why, old_)); };
    try {
        if (phase == 2) {
            if (!mark_old_year()) return stop_committed(error_);
            phase = 3;
        }
        if (phase == 3) {
            if (!company_->rename_folder()) return stop_committed(company_->error_);
            write_journal(4);
        }
        step("Adding the new company");
        if (!company_->add_company_row()) return stop_committed(company_->error_);
        step("Marking the old year closed");
        closing::mark_closed(old_, company_->code_, MDATE);
        os::erase_file(os::join_path(old_, kQxJournal));
    } catch (const Cancelled&) {
        return stop("The year closing was cancelled: the old year is as it was");
    } catch (const rt::Error& e) {
        return stop_committed(e.text());
    }
    out.done = true;
    out.code = company_->code_;
    out.folder = company_->NEWDIR;
    out.carried = carried;
    out.balances = balanced;
    out.files = files_;
    out.notices = notices;
    out.message = "Completed: " + std::to_string(carried) + " pending documents and lines carried, " +
                  std::to_string(balanced) + " balances opened, " + std::to_string(files_) + " files copied into " +
                  company_->code_;
    return out;
}

}  // namespace closing
