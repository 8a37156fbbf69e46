/*
 * Fills the open company's address book, with its stations and categories, from other master
 * tables. The three imports from another company first make sure of their source files, then open
 * a Run, which remembers the parties already there by key and writes stations, categories and
 * parties through its own tables. import_own_masters works without a Run, because it recognises a
 * party by its code and not by category, station and name. All of them count into an ImportReport,
 * which report_text turns into the closing message; a run that stops early returns one made by
 * refused.
 */
#include "exchange/mailing/imports.h"

#include <cstdio>
#include <map>

#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/os/files.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/places.names.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"

using rt::Value;

namespace mailing {

namespace {

// A field that holds no number counts as 0, so such a row is treated as belonging to schedule 0.
long number(DBFSERVER& t, const rt::Symbol& field) {
    const Value v = t.get(field);
    return v.is_number() ? static_cast<long>(v.as_long()) : 0;
}
// Pads with zeros on the left: 7 gives "007", which makes the category code PF007 and fills the
// five characters that Run::key keeps for it.
std::string digits3(long n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03ld", n);
    return buf;
}
// A company file of the other company's folder.
std::string file_in(const std::string& dir, const core::CompanyFile& file) {
    // A separator is added only where the folder does not end in one already; an empty folder
    // gives the bare file name.
    std::string d = dir;
    if (!d.empty() && d.back() != '\\' && d.back() != '/') d += '\\';
    return d + file.name();
}

// A source table of the other company, opened for this run alone.
rt::Ref<DBFSERVER> source(const std::string& path, const core::Order& order) {
    rt::Ref<DBFSERVER> t = core::make_table(names::core::cls::DBFSERVER(), {.file = path, .shared = false});
    // An empty reference tells the caller that the file, which it has already found on disk, could
    // not be opened; the caller answers with kInUse.
    if (!t || !t->used()) return {};
    if (!order.natural()) t->lib_setorder(order);
    // The move to the top follows the choice of order, so the first row read is the first of that
    // order and not of the file.
    t->go_top();
    return t;
}

// Tries prefix and number one after another until the address book has no such code, and leaves
// the number used in n. With A0001 to A0003 and A0005 taken, n = 1 gives A0004 and n becomes 4;
// the caller adds one before asking again, so the next search starts at 5 and gives A0006.
std::string code_from(DBFSERVER& book, const std::string& prefix, long& n) {
    book.lib_setorder(names::NAME::Tag::NM_CD());
    for (long k = n; k <= 9999; ++k) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%04ld", k);
        const std::string candidate = prefix + buf;
        if (!book.seek(Value(candidate), false)) {
            n = k;
            return candidate;
        }
    }
    return prefix + "9999";
}

// One run over the open company's address book.
class Run {
public:
    explicit Run(const StatusLine& status) : status_(status) {}
    ~Run() { close(); }

    bool open() {
        namespace m = names::tables_kn_masters::cls;
        book_ = tables::open_checked(m::NAME(), names::NAME::Tag::NM_CD());
        // The address book is opened a second time for code searches alone, so their seeks do not
        // move the record that book_ stands on.
        codes_ = tables::open_checked(m::NAME(), names::NAME::Tag::NM_CD());
        places_ = tables::open_checked(m::PLACE(), names::PLACE::Tag::PL_NM());
        cats_ = tables::open_checked(m::PROF(), names::PROF::Tag::PF_NM());
        // Tables that did open stay open here until the destructor closes them.
        if (!book_ || !codes_ || !places_ || !cats_) return false;
        // The parties already there, by category, station and name.
        for (book_->go_top(); !book_->eof(); book_->skip(1))
            known_.emplace(key(tables::field_text(*book_, names::NAME::Fld::CSPFCD()),
                               tables::field_text(*book_, names::NAME::Fld::CSPLNAME()),
                               tables::field_text(*book_, names::NAME::Fld::CSNAME())),
                           book_->recno());
        return true;
    }
    void close() {
        for (rt::Ref<DBFSERVER>* t : {&book_, &codes_, &places_, &cats_}) {
            tables::close_table(*t);
            *t = {};
        }
    }
    // Lays the three parts out in fixed widths, 5 + 20 + 30 characters, so that the end of one
    // cannot run into the next. Only the name is upper-cased; category and station count as
    // written. "MEHTA MEDICAL AND GENERAL STORES CAMP" and a name ending in "STORES MG ROAD" both
    // shorten to "MEHTA MEDICAL AND GENERAL STOR" and are one party.
    static std::string key(const std::string& category, const std::string& station, const std::string& name) {
        return rt::padr(category, 5) + rt::padr(station, 20) + rt::padr(rt::upper(name), 30);
    }
    void say(const std::string& s) {
        // The status line is optional: calling an empty std::function would throw, so the text is
        // dropped when none was given.
        if (status_) status_(s);
    }

    // The category of a schedule: the one of that name, else a new one
    // under the proposed code.
    std::string category(const std::string& proposed, const std::string& name) {
        // The answer is kept per proposed code, so each schedule is looked up or added once in a
        // run, and the name passed with later calls no longer matters.
        auto hit = cache_.find(proposed);
        if (hit != cache_.end()) return hit->second;
        std::string code = proposed;
        cats_->lib_setorder(names::PROF::Tag::PF_NM());
        // The name is filled to 30 characters before the search, so a short name does not match a
        // longer one that begins with it.
        if (cats_->seek(Value(rt::upper(rt::padr(name, 30))), false)) {
            // The category found keeps its own code, which may differ from the proposed one:
            // "SUNDRY DEBTORS" proposed as PF007 becomes SD when the table lists that name under
            // SD.
            code = tables::field_text(*cats_, names::PROF::Fld::PFCD());
        } else if (cats_->APPEND(Value())) {
            cats_->put(names::PROF::Fld::PFCD(), Value(proposed));
            cats_->put(names::PROF::Fld::PFNAME(), Value(name));
            cats_->COMMITANDUNLOCK();
            ++report.categories_added;
        } else {
            ++report.not_written;
        }
        // Remembered after a refused append too, so the refusal is counted once and not again for
        // every party of the schedule.
        cache_[proposed] = code;
        return code;
    }
    // A station looked up without regard to case; added as `stored` when missing.
    void station(const std::string& stored) {
        places_->lib_setorder(names::PLACE::Tag::PL_NM());
        // The search value is upper-cased but `stored` is written as it came, so "thane" finds
        // THANE and adds nothing, while a missing "Navi Mumbai" keeps its mixed case.
        if (places_->seek(Value(rt::upper(rt::padr(stored, 20))), false)) return;
        if (!places_->APPEND(Value())) {
            ++report.not_written;
            return;
        }
        places_->put(names::PLACE::Fld::PLNAME(), Value(stored));
        places_->COMMITANDUNLOCK();
        ++report.stations_added;
    }

    using Fields = std::vector<std::pair<rt::Symbol, Value>>;
    // The party of the key: a new row with a new code (prefix, counter),
    // or, when `rewrite`, the row there brought up to date.
    void party(const std::string& k, const std::string& prefix, long& n, bool rewrite, const Fields& fields) {
        // known_ decides between new and existing without searching the table; it covers the rows
        // read by open() and those added since.
        auto hit = known_.find(k);
        if (hit != known_.end()) {
            if (!rewrite) return;
            book_->go_to(hit->second);
            // The row is locked before any field is put, because another user may hold it; a
            // refused lock leaves the row as it is and is counted.
            if (!book_->RECLOCK(Value())) {
                ++report.not_written;
                return;
            }
            // CSCD is not among the fields the imports pass, which is how a rewritten party keeps
            // its code. Fields not passed at all keep what the row holds.
            for (const auto& [f, v] : fields) book_->put(f, v);
            book_->COMMITANDUNLOCK();
            ++report.parties_updated;
            return;
        }
        // The code is looked for only once the party is known to be new, so a party already there
        // uses none up.
        const std::string code = code_from(*codes_, prefix, n);
        if (!book_->APPEND(Value())) {
            ++report.not_written;
            return;
        }
        book_->put(names::NAME::Fld::CSCD(), Value(code));
        for (const auto& [f, v] : fields) book_->put(f, v);
        book_->COMMITANDUNLOCK();
        // Entered at once, so a later source row with the same key finds this party in the same
        // run: accounts then leave it alone, customers and doctors rewrite it and count it as
        // updated.
        known_.emplace(k, book_->recno());
        ++report.parties_added;
    }

    ImportReport report;

private:
    StatusLine status_;
    rt::Ref<DBFSERVER> book_, codes_, places_, cats_;
    // From key() to the record number in book_, which party() uses to go straight to the row.
    std::map<std::string, long> known_;
    // From the proposed category code to the code actually used.
    std::map<std::string, std::string> cache_;
};

// Leaves `ran` false, so report_text shows the reason alone and no counts.
ImportReport refused(const std::string& why) {
    ImportReport r;
    r.failure = why;
    return r;
}

const char* const kInUse = "The tables of that company could not be opened: another station may be using them.";

}  // namespace

std::string company_data_dir(const std::string& path, const std::string& codir) {
    // Blanks after the folder name go first, as from a fixed-width field: "C01       " under " \KN
    // " gives "\KN\C01". Only a backslash marks a complete path, so "D:\DATA\C01" is returned
    // without `path`, and an empty folder gives "\KN\".
    const std::string folder = rt::rtrim(codir);
    if (folder.find('\\') != std::string::npos) return folder;
    return rt::alltrim(path) + "\\" + folder;
}

std::string GETNEWCODE(const std::string& prefix, long& number) {
    rt::Ref<DBFSERVER> book = tables::open_checked(names::tables_kn_masters::cls::NAME(), names::NAME::Tag::NM_CD());
    if (!book) return prefix + "9999";
    // `number` is passed on by reference and moves to the number used, so a caller that wants
    // several codes can go on from there.
    const std::string code = code_from(*book, prefix, number);
    book->CLOSE();
    return code;
}

ImportReport import_accounts(const std::string& dir, const std::vector<std::pair<int, std::string>>& schedules,
                             const StatusLine& status) {
    const std::string path = file_in(dir, core::CompanyFiles::Account_DBF);
    if (!os::is_file(path)) return refused("Account table does not exist at the specified path.");
    // An empty order means record order. The source is opened before the address book, so a run
    // that cannot read it has touched nothing.
    rt::Ref<DBFSERVER> accounts = source(path, {});
    if (!accounts) return refused(kInUse);
    Run run(status);
    if (!run.open()) {
        // This function closes its source by hand, so a return added after the table is open needs
        // its own CLOSE.
        accounts->CLOSE();
        return refused("The address book could not be opened.");
    }
    long n = 1;
    for (; !accounts->eof(); accounts->skip(1)) {
        const long sc = number(*accounts, names::ACCOUNT::Fld::ACSCISNO());
        const std::pair<int, std::string>* schedule = nullptr;
        // The first entry with the account's schedule number wins. An account of a schedule not in
        // the list is passed over and does not advance n.
        for (const auto& s : schedules)
            if (s.first == sc) {
                schedule = &s;
                break;
            }
        if (!schedule) continue;
        run.say("Please Wait... Appending Account No." + std::to_string(n));
        const std::string cat = run.category("PF" + digits3(schedule->first), schedule->second);
        // A blank station becomes EMPTY, so the party still names a station that exists in the
        // station table.
        std::string st = rt::alltrim(tables::field_text(*accounts, names::ACCOUNT::Fld::ACSTATION())).empty()
                             ? "EMPTY"
                             : tables::field_text(*accounts, names::ACCOUNT::Fld::ACSTATION());
        // Upper-cased and filled to 20 characters before it goes into the key, the station table
        // and the party alike; "pune" and "Pune" therefore give the same party key.
        const std::string station = rt::padr(rt::upper(st), 20);
        run.station(station);
        const std::string name = tables::field_text(*accounts, names::ACCOUNT::Fld::ACNAME());
        // With `rewrite` false an existing party keeps its fields, so the empty addresses and
        // phones below reach new rows only.
        run.party(Run::key(cat, station, name), "A", n, false,
                  {{names::NAME::Fld::CSPFCD(), Value(cat)},
                   {names::NAME::Fld::CSNAME(), Value(rt::upper(name))},
                   {names::NAME::Fld::CSPNAME(), Value(rt::proper(name))},
                   {names::NAME::Fld::CSADDR1(), Value("")},
                   {names::NAME::Fld::CSADDR2(), Value("")},
                   {names::NAME::Fld::CSADDR3(), Value("")},
                   {names::NAME::Fld::CSADDR4(), Value("")},
                   {names::NAME::Fld::CSPLNAME(), Value(station)},
                   {names::NAME::Fld::CSPIN(), Value("")},
                   {names::NAME::Fld::CSPHONE1(), Value("")},
                   {names::NAME::Fld::CSPHONE2(), Value("")},
                   {names::NAME::Fld::CSFAX(), Value("")}});
        // n is both the number in the progress text and the start of the next code search. It
        // rises for accounts already there as well, and jumps with party() when codes are taken.
        ++n;
    }
    run.say("");
    accounts->CLOSE();
    run.report.ran = true;
    return run.report;
}

ImportReport import_customers(const std::string& dir, const StatusLine& status) {
    // All three files must be there before the first is opened; one missing file refuses the whole
    // run.
    for (const core::FileSpelling& f :
         {core::CompanyFiles::Customer_dbf, core::CompanyFiles::Station_DBF, core::CompanyFiles::Schedule_dbf})
        if (!os::is_file(file_in(dir, f))) return refused("Tables does not exist at the specified path.");
    rt::Ref<DBFSERVER> customers =
        source(file_in(dir, core::CompanyFiles::Customer_dbf), names::CUSTOMER::Tag::CU_CD());
    rt::Ref<DBFSERVER> stations = source(file_in(dir, core::CompanyFiles::Station_DBF), names::STATION::Tag::Sn_nm());
    rt::Ref<DBFSERVER> schedules =
        source(file_in(dir, core::CompanyFiles::Schedule_dbf), names::SCHEDULE::Tag::SC_SR());
    // Set up before the check below, so a return for one missing table also covers those that did
    // open.
    tables::ClosedAtEnd closed{&customers, &stations, &schedules};
    if (!customers || !stations || !schedules) return refused(kInUse);
    Run run(status);
    if (!run.open()) return refused("The address book could not be opened.");
    run.say("Please Wait... Appending Stations");
    // The whole station table is copied, including stations no customer names. The customer loop
    // adds no stations of its own.
    for (; !stations->eof(); stations->skip(1))
        run.station(tables::field_text(*stations, names::STATION::Fld::SNNAME()));
    long n = 1;
    for (; !customers->eof(); customers->skip(1), ++n) {
        run.say("Please Wait... Appending Customer No." + std::to_string(n));
        const long sc = number(*customers, names::CUSTOMER::Fld::CUSCISNO());
        std::string schedule_name;
        // The name is cleared for each customer, so a schedule that is not found cannot pass on
        // the name of the one before.
        if (schedules->seek(Value(static_cast<double>(sc)), false))
            schedule_name = tables::field_text(*schedules, names::SCHEDULE::Fld::SCNAME());
        // PF and the schedule number are only the proposal; a category that already has the
        // schedule's name gives its own code instead.
        const std::string cat = run.category("PF" + digits3(sc), schedule_name);
        const std::string station = tables::field_text(*customers, names::CUSTOMER::Fld::CUSTATION());
        const std::string name = tables::field_text(*customers, names::CUSTOMER::Fld::CUNAME());
        // With `rewrite` true every field listed is written over an existing party, the empty
        // third and fourth address lines included. Pager, mobile, e-mail and web are not listed
        // and stay as they are.
        run.party(
            Run::key(cat, station, name), "C", n, true,
            {{names::NAME::Fld::CSPFCD(), Value(cat)},
             {names::NAME::Fld::CSNAME(), Value(rt::upper(name))},
             {names::NAME::Fld::CSPNAME(), Value(rt::proper(name))},
             {names::NAME::Fld::CSADDR1(), Value(tables::field_text(*customers, names::CUSTOMER::Fld::CUADDRESS1()))},
             {names::NAME::Fld::CSADDR2(), Value(tables::field_text(*customers, names::CUSTOMER::Fld::CUADDRESS2()))},
             {names::NAME::Fld::CSADDR3(), Value("")},
             {names::NAME::Fld::CSADDR4(), Value("")},
             {names::NAME::Fld::CSPLNAME(), Value(station)},
             {names::NAME::Fld::CSPIN(), Value(tables::field_text(*customers, names::CUSTOMER::Fld::CUPINCODE()))},
             {names::NAME::Fld::CSPHONE1(),
              Value(rt::alltrim(tables::field_text(*customers, names::CUSTOMER::Fld::CUPHONE())))},
             {names::NAME::Fld::CSPHONE2(),
              Value(rt::alltrim(tables::field_text(*customers, names::CUSTOMER::Fld::CURESPHONE())))},
             {names::NAME::Fld::CSFAX(),
              Value(rt::alltrim(tables::field_text(*customers, names::CUSTOMER::Fld::CUFAX())))}});
    }
    run.say("");
    run.report.ran = true;
    return run.report;
}

ImportReport import_doctors(const std::string& dir, const StatusLine& status) {
    const std::string path = file_in(dir, core::CompanyFile::dbf(names::tables_qx_masters::cls::C_DOCTOR()));
    if (!os::is_file(path)) return refused("Doctor table does not exist at the specified path.");
    // Record order: the order only decides which doctor gets which new code.
    rt::Ref<DBFSERVER> doctors = source(path, {});
    tables::ClosedAtEnd closed{&doctors};
    if (!doctors) return refused(kInUse);
    Run run(status);
    if (!run.open()) return refused("The address book could not be opened.");
    const std::string station = rt::padr("LOCAL STATION", 20);
    // Station and category are made before the loop, so they are there even when the doctor table
    // has no rows.
    run.station(station);
    const std::string cat = run.category("DOCTR", rt::padr("DOCTORS", 30));
    long n = 1;
    for (; !doctors->eof(); doctors->skip(1), ++n) {
        run.say("Please Wait... Appending Doctor No." + std::to_string(n));
        const std::string name = tables::field_text(*doctors, names::C_DOCTOR::Fld::DTNAME());
        // Category and station are the same for every doctor, so the name's first 30 characters
        // alone tell doctors apart. Second phone and fax are not listed and survive a rewrite.
        run.party(Run::key(cat, station, name), "D", n, true,
                  {{names::NAME::Fld::CSPFCD(), Value(cat)},
                   {names::NAME::Fld::CSNAME(), Value(rt::upper(name))},
                   {names::NAME::Fld::CSPNAME(), Value(rt::proper(name))},
                   {names::NAME::Fld::CSADDR1(), Value(tables::field_text(*doctors, names::C_DOCTOR::Fld::ADDRESS1()))},
                   {names::NAME::Fld::CSADDR2(), Value(tables::field_text(*doctors, names::C_DOCTOR::Fld::ADDRESS2()))},
                   {names::NAME::Fld::CSADDR3(), Value("")},
                   {names::NAME::Fld::CSADDR4(), Value("")},
                   {names::NAME::Fld::CSPLNAME(), Value(station)},
                   {names::NAME::Fld::CSPIN(), Value("")},
                   {names::NAME::Fld::CSPHONE1(), Value(tables::field_text(*doctors, names::C_DOCTOR::Fld::PHONE()))}});
    }
    run.report.ran = true;
    return run.report;
}

ImportReport import_own_masters(const std::vector<std::string>& table_classes) {
    ImportReport report;
    namespace m = names::tables_kn_masters::cls;
    rt::Ref<DBFSERVER> book = tables::open_checked(m::NAME(), names::NAME::Tag::NM_CD());
    rt::Ref<DBFSERVER> places = tables::open_checked(m::PLACE(), names::PLACE::Tag::PL_NM());
    // Categories are opened in code order here, not in name order as in Run, because the import
    // record brings a code to look for.
    rt::Ref<DBFSERVER> cats = tables::open_checked(m::PROF(), names::PROF::Tag::PF_CD());
    tables::ClosedAtEnd closed{&book, &places, &cats};
    if (!book || !places || !cats) return refused("The address book could not be opened.");
    // The address book's fields and the party record's members they take.
    static const std::pair<rt::Symbol, rt::Symbol> kFields[] = {
        {names::NAME::Fld::CSCD(), names::PAIMPORT::Msg::CSCD()},
        {names::NAME::Fld::CSPFCD(), names::PAIMPORT::Msg::CSPFCD()},
        {names::NAME::Fld::CSNAME(), names::PAIMPORT::Msg::CSNAME()},
        {names::NAME::Fld::CSPNAME(), names::PAIMPORT::Msg::CSPNAME()},
        {names::NAME::Fld::CSADDR1(), names::PAIMPORT::Msg::CSADDR1()},
        {names::NAME::Fld::CSADDR2(), names::PAIMPORT::Msg::CSADDR2()},
        {names::NAME::Fld::CSADDR3(), names::PAIMPORT::Msg::CSADDR3()},
        {names::NAME::Fld::CSADDR4(), names::PAIMPORT::Msg::CSADDR4()},
        {names::NAME::Fld::CSPLNAME(), names::PAIMPORT::Msg::CSSTATION()},
        {names::NAME::Fld::CSPIN(), names::PAIMPORT::Msg::CSPINCODE()},
        {names::NAME::Fld::CSPHONE1(), names::PAIMPORT::Msg::CSPHONE1()},
        {names::NAME::Fld::CSPHONE2(), names::PAIMPORT::Msg::CSPHONE2()},
        {names::NAME::Fld::CSFAX(), names::PAIMPORT::Msg::CSFAX()},
        {names::NAME::Fld::CSPAGER(), names::PAIMPORT::Msg::CSPAGER()},
        {names::NAME::Fld::CSMOBILE(), names::PAIMPORT::Msg::CSMOBILE()},
        {names::NAME::Fld::CSEMAIL(), names::PAIMPORT::Msg::CSEMAIL()},
        {names::NAME::Fld::CSWEB(), names::PAIMPORT::Msg::CSWEB()}};
    for (const std::string& cls : table_classes) {
        // Trimmed and upper-cased, so "Customer" finds the class CUSTOMER; the message below
        // repeats the name as the caller gave it.
        const rt::Symbol name(rt::upper(rt::alltrim(cls)));
        if (!rt::is_class(name)) {
            // An unknown class does not end the run: the messages are strung together with blanks
            // and the remaining classes are still read.
            report.failure += (report.failure.empty() ? "" : " ") + std::string("No table ") + cls + ".";
            continue;
        }
        rt::Ref<DBFSERVER> table = tables::table_by_name(name);
        if (!table || !table->used()) {
            // A table that does not open counts as one row not written, whatever number of rows it
            // holds.
            ++report.not_written;
            continue;
        }
        for (table->go_top(); !table->eof(); table->skip(1)) {
            const Value r = rt::send(*table, names::ACCOUNT::Msg::PAIMPORT());
            // A row whose PAIMPORT gives no object is passed over without being counted.
            if (!r.is_object()) continue;
            auto field = [&](const rt::Symbol& f) { return rt::string_or_empty(rt::access(r, f)); };
            // Trimmed for the length test and the search only; the row itself gets the field as
            // the record has it.
            const std::string code = rt::alltrim(field(names::PAIMPORT::Msg::CSCD()));
            // A code the address book's five characters cannot hold whole
            // would be taken for another party's: it is named, not cut.
            if (code.size() > 5) {
                report.codes_too_long.push_back(code);
            } else if (!code.empty() && !book->seek(Value(rt::padr(code, 5)), false)) {
                if (book->APPEND(Value())) {
                    for (const auto& [to, from] : kFields) book->put(to, Value(field(from)));
                    book->COMMITANDUNLOCK();
                    ++report.parties_added;
                } else {
                    ++report.not_written;
                }
            }
            // Station and category are handled whatever became of the party, so a record with a
            // blank, known or too long code can still add them.
            const std::string station = field(names::PAIMPORT::Msg::CSSTATION());
            if (!rt::alltrim(station).empty() && !places->seek(Value(rt::upper(rt::padr(station, 20))), false)) {
                if (places->APPEND(Value())) {
                    places->put(names::PLACE::Fld::PLNAME(), Value(station));
                    places->COMMITANDUNLOCK();
                    ++report.stations_added;
                } else {
                    ++report.not_written;
                }
            }
            const std::string category = field(names::PAIMPORT::Msg::CSPFCD());
            // Categories are matched by code alone; one already listed keeps its name, even if the
            // record brings another.
            if (!rt::alltrim(category).empty() && !cats->seek(Value(rt::padr(category, 5)), false)) {
                if (cats->APPEND(Value())) {
                    cats->put(names::PROF::Fld::PFCD(), Value(category));
                    cats->put(names::PROF::Fld::PFNAME(), Value(field(names::PAIMPORT::Msg::CSPFNAME())));
                    cats->COMMITANDUNLOCK();
                    ++report.categories_added;
                } else {
                    ++report.not_written;
                }
            }
        }
        table->CLOSE();
    }
    // Set even when some or all classes were unknown, so report_text gives the counts first and
    // the failure text last.
    report.ran = true;
    return report;
}

std::string report_text(const ImportReport& r) {
    if (!r.ran) return r.failure;
    auto count = [](long n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string out = "Added " + count(r.parties_added, "party", "parties") + ", " +
                      count(r.stations_added, "station", "stations") + " and " +
                      count(r.categories_added, "category", "categories") + ".";
    // Updates and unwritten rows are mentioned only when there are some; the three counts of added
    // rows always appear, zeros included.
    if (r.parties_updated) out += " " + count(r.parties_updated, "party", "parties") + " brought up to date.";
    if (r.not_written) out += " " + count(r.not_written, "row", "rows") + " could not be written.";
    if (!r.codes_too_long.empty()) {
        out += " Not copied, their codes are longer than five characters:";
        // The first code follows a blank and the others a comma: "... five characters: CUST007,
        // CUST008."
        for (size_t i = 0; i < r.codes_too_long.size(); ++i) out += (i ? ", " : " ") + r.codes_too_long[i];
        out += ".";
    }
    if (!r.failure.empty()) out += " " + r.failure;
    return out;
}

}  // namespace mailing
