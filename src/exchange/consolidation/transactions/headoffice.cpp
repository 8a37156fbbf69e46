/*
 * Logs in to the head office's database over ADO and sends it stored procedure calls and
 * correction statements through one private execute step. A login is taken from the settings,
 * handed to open, and only then do run, update_patients and update_returns reach the server. They
 * share the one connection, which counts as open exactly while it holds an object. Every step
 * returns an Answer with an empty problem on success, and a runtime error raised by the driver
 * becomes its text, so callers can stop at the first failure.
 */
#include "exchange/consolidation/transactions/headoffice.h"

#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "platform/ado/ado.h"
#include "platform/ado/classes.names.h"
#include "platform/ado/names.cls.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"

namespace consolidation {

using rt::Value;
namespace ado_names = ::names::platform_ado;

namespace {

// The user id the head office's database was shipped with.
constexpr const char* kShippedUser = "Larkspindle";

// Character fields come back padded to their width; only the right side is cut, so a leading blank
// stays part of a key.
std::string rtrimmed(const Value& v) { return rt::rtrim(rt::string_or_text(v)); }

std::string eight_digits(const Value& date) {
    // Day number 0 is the empty date. It gives an empty text just as a value that is no date does,
    // and run reads that as no date given; 5 April 2023 gives 20230405.
    if (!date.is_date() || date.date_value() == 0) return {};
    return rt::dtos(date.date_value());
}

// What a runtime error of the data-access layer says, for a message.
std::string reason(const rt::Error& e) {
    // The description alone is the driver's or server's own wording; the full error text serves
    // only when that is blank.
    std::string d = rt::alltrim(e.description);
    return d.empty() ? e.text() : d;
}

}  // namespace

HeadOfficeLogin head_office_login() {
    HeadOfficeLogin l;
    if (const SYSCONSTCLASS* s = settings::sys_const()) {
        l.server = rt::alltrim(s->ODBCDATASOURCE);
        l.database = rt::alltrim(s->ODBCDATANAME);
        l.user = rt::alltrim(s->ODBCUSERNAME);
        // Unlike the other three parts the password is not trimmed, because blanks at its ends can
        // belong to it.
        l.password = s->ODBCPASSWORD;
    }
    // This also covers missing settings: the user is then filled in while server and database stay
    // empty, which open reports before it connects.
    if (l.user.empty()) l.user = kShippedUser;
    return l;
}

std::string xml_text_for_server(const std::string& bytes) {
    std::string_view b(bytes);
    // The byte order mark has to go first, since it would otherwise stand before the declaration
    // and hide it from the test below.
    if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
    size_t i = 0;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\r' || b[i] == '\n')) ++i;
    // Blanks before the declaration go with it, but without a declaration they stay. One that
    // never closes is also left in place, since there is no end to cut at.
    if (b.substr(i, 5) == "<?xml") {
        size_t end = b.find("?>", i);
        if (end != std::string_view::npos) b.remove_prefix(end + 2);
    }
    // The conversion comes last, so the mark and the declaration are looked for in the file's own
    // UTF-8 bytes.
    return os::utf8_to_cp437(b);
}

HeadOffice::~HeadOffice() { close(); }

Answer HeadOffice::open(const HeadOfficeLogin& login) {
    // The old connection goes before the login is checked, so a failed open, even one for a
    // missing server name, leaves the object closed.
    close();
    if (login.server.empty())
        return {"The head office's server is not set: enter its Data Source Name among the default values"};
    if (login.database.empty())
        return {"The head office's database is not set: enter its DataBase Name among the default values"};
    ado::register_library();
    Value c(rt::create(ado_names::cls::ADOCONNECTION()));
    rt::assign(c, names::ADOCONNECTION::Msg::CONNECTIONTIMEOUT(), Value(kLoginSeconds));
    rt::assign(c, names::ADOCONNECTION::Msg::PROVIDER(), Value("SQLOLEDB"));
    // Each value quoted where it must be, so that a ";" typed into one stays
    // inside it.
    std::string text = "Data Source=" + ado::quote_value(login.server) + ";" +
                       "Initial Catalog=" + ado::quote_value(login.database) +
                       " ;User Id=" + ado::quote_value(login.user) + ";Password=" + ado::quote_value(login.password) +
                       "; ";
    rt::assign(c, names::ADOCONNECTION::Msg::CONNECTIONSTRING(), Value(text));
    std::fill(text.begin(), text.end(), '\0');
    // In ADO the value 2 is the server-side cursor. Like the provider, timeout and connection
    // string it is set before OPEN.
    rt::assign(c, names::ADOCONNECTION::Msg::CURSORLOCATION(), Value(2));
    try {
        rt::send(c, names::ADOCONNECTION::Msg::OPEN());
    } catch (const rt::Error& e) {
        // The failed connection object still holds the string with the password, so that is
        // cleared here too before the object is dropped.
        rt::assign(c, names::ADOCONNECTION::Msg::CONNECTIONSTRING(), Value(""));
        return {"The head office's database could not be opened: " + reason(e)};
    }
    // The string held the password; the open connection no longer needs it.
    rt::assign(c, names::ADOCONNECTION::Msg::CONNECTIONSTRING(), Value(""));
    // The member is set only after a successful OPEN, which is what lets is_open test nothing but
    // whether an object is there.
    connection_ = c;
    return {};
}

void HeadOffice::close() {
    if (!connection_.is_object()) return;
    try {
        rt::send(connection_, names::ADOCONNECTION::Msg::CLOSE());
    } catch (const rt::Error&) {
        // Already closed by the server's end: nothing more to do.
    }
    // The reference is dropped even when CLOSE raised, so a connection the server has broken can
    // be replaced by a new open.
    connection_ = Value();
}

// The type is ADO's command type: 1 for a statement whose question marks take the parameters in
// order, 4 for a stored procedure called by name. The text in what opens each failure message, so
// it must tell the user which step failed.
Answer HeadOffice::execute(const std::string& text, int type, const rt::Array& params, const std::string& what) {
    if (!is_open()) return {what + ": the head office's database is not open"};
    Value cmd(rt::create(ado_names::cls::ADOCOMMAND()));
    rt::assign(cmd, names::ADOCOMMAND::Msg::ACTIVECONNECTION(), connection_);
    rt::assign(cmd, names::ADOCOMMAND::Msg::COMMANDTEXT(), Value(text));
    rt::assign(cmd, names::ADOCOMMAND::Msg::COMMANDTYPE(), Value(type));
    rt::assign(cmd, names::ADOCOMMAND::Msg::COMMANDTIMEOUT(), Value(kCallSeconds));
    try {
        Value rs = rt::send(cmd, names::ADOCOMMAND::Msg::EXECUTE(), {Value(), Value(params)});
        // A result set is not read but has to be closed, so that it does not stay open on the
        // connection the next call uses.
        if (rs.is_object()) rt::send(rs, names::ADORECORDSET::Msg::CLOSE());
    } catch (const rt::Error& e) {
        return {what + " failed: " + reason(e)};
    }
    return {};
}

// A file that is missing or unreadable ends the call before anything is sent. With no file the
// branch and date always go, the date as an empty text when there is none.
Answer HeadOffice::run(const std::string& procedure, const std::string& xml_name, const std::string& branch,
                       const Value& date) {
    const std::string what = "The head office's procedure " + procedure;
    rt::Array params;
    const std::string day = eight_digits(date);
    if (!rt::alltrim(xml_name).empty()) {
        const std::string file = xml_folder() + rt::alltrim(xml_name) + ".xml";
        if (!os::is_file(file)) return {what + " was not called: the file " + file + " does not exist"};
        os::Result<std::string> bytes = os::read_file(file);
        if (!bytes) return {what + " was not called: the file " + file + " cannot be read (" +
                            os::error_text(bytes.status.code) + ")"};
        params.add(Value(xml_text_for_server(bytes.value)));
        // With a file the date decides about the branch as well: without a date the procedure gets
        // the text alone, which suits the master procedures that take one parameter.
        if (!day.empty()) {
            params.add(Value(branch));
            params.add(Value(day));
        }
    } else {
        params.add(Value(branch));
        params.add(Value(day));
    }
    return execute(procedure, 4, params, what);
}

// The keys are sent without their trailing blanks: SQL Server compares
// texts without them anyway, and so the server standing in for it finds
// the same rows. The values written go as the fields hold them.
Answer HeadOffice::update_patients(const Status& status) {
    using f = names::P1::Fld;
    // Order 0 walks the rows in file order, so writing the sent mark during the walk cannot move a
    // row to another place in it.
    rt::Ref<DBFSERVER> p1 = tables::open_checked(::names::tables_exchange::cls::P1(), Value(int64_t{0}));
    if (!p1) return {"The invoice party corrections (P1) cannot be opened"};
    tables::ClosedAtEnd closed{&p1};
    const std::string statement =
        "UPDATE Connect_StockMaster SET PartyName = ?, DoctorName = ? WHERE TransactionID = ? AND BranchID = ?";
    core::Walk w(*p1);
    for (; w.on(); w.next()) {
        if (status) status("Update Invoice Party Name Please Wait......");
        if (rt::is_true(p1->get(f::U()))) continue;
        rt::Array params{Value(rt::string_or_text(p1->get(f::S()))), Value(rt::string_or_text(p1->get(f::NN()))),
                         Value(rtrimmed(p1->get(f::C()))), Value(rtrimmed(p1->get(f::Z())))};
        Answer a = execute(statement, 1, params, "The correction of invoice " + rtrimmed(p1->get(f::C())));
        if (!a.done()) return a;
        // The mark is set only after the head office took the statement. If the row cannot be
        // locked the run stops, and the row, still unmarked, is sent again next time; repeating
        // this UPDATE writes the same names.
        if (!p1->RECLOCK(Value())) return {"The correction of invoice " + rtrimmed(p1->get(f::C())) +
                                           " was sent but cannot be marked sent: its row is in use"};
        p1->put(f::U(), Value(true));
        p1->COMMITANDUNLOCK();
    }
    // The loop also ends when the walk itself fails, so reaching this point does not yet mean that
    // every row was seen.
    if (w.failed()) return {core::unfit_index_text(*p1)};
    return {};
}

Answer HeadOffice::update_returns(const Status& status) {
    using f = names::R1::Fld;
    rt::Ref<DBFSERVER> r1 = tables::open_checked(::names::tables_exchange::cls::R1(), Value(int64_t{0}));
    if (!r1) return {"The return line corrections (R1) cannot be opened"};
    tables::ClosedAtEnd closed{&r1};
    const std::string header = "DELETE FROM Connect_StockMaster WHERE TransactionID = ? AND BranchID = ?";
    // A return can hold several equal lines and each R1 row stands for one of them, so the
    // statement removes a single matching row instead of all that match.
    const std::string line = ado::delete_first_row(
        "Connect_StockDetail", "TransactionID = ? AND BranchID = ? AND ProductCode = ? AND BatchNo = ?");
    core::Walk w(*r1);
    for (; w.on(); w.next()) {
        if (rt::is_true(r1->get(f::U()))) continue;
        if (status) status("Update Returns Please Wait......");
        const std::string id = rtrimmed(r1->get(f::C())), branch = rtrimmed(r1->get(f::Z()));
        const std::string what = "The correction of return " + id;
        // A set H removes the document's header as well as the line. The header goes first, and if
        // that is refused neither the line is sent nor the row marked.
        if (rt::is_true(r1->get(f::H()))) {
            Answer a = execute(header, 1, rt::Array{Value(id), Value(branch)}, what);
            if (!a.done()) return a;
        }
        Answer a = execute(line, 1,
                           rt::Array{Value(id), Value(branch), Value(rtrimmed(r1->get(f::P()))),
                                     Value(rtrimmed(r1->get(f::B())))},
                           what);
        if (!a.done()) return a;
        if (!r1->RECLOCK(Value())) return {what + " was sent but cannot be marked sent: its row is in use"};
        r1->put(f::U(), Value(true));
        r1->COMMITANDUNLOCK();
    }
    if (w.failed()) return {core::unfit_index_text(*r1)};
    return {};
}

}  // namespace consolidation
