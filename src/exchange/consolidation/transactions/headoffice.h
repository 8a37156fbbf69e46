// The head office's database as the transaction consolidation reaches it:
// one connection (through the ADO classes), the head office's stored
// procedures each handed the text of one XML data set, and the branch's
// later corrections of invoice parties and return lines (P1, R1) sent as
// statements on the head office's stock tables.
//
// Login: the second edition's settings ODBCDATASOURCE (server),
// ODBCDATANAME (database), ODBCUSERNAME (shipped value "Larkspindle" when
// blank) and ODBCPASSWORD (kept in the user's protected store). Nothing
// asks for a missing part: it is said. Both the log-in and every call wait
// a limited time. No message names the password or the connection string.
//
// Every call says how it ended, so that a run can stop at the first step
// the head office did not take: the driver's or the server's own message,
// a missing XML file named as such.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"

namespace consolidation {

struct HeadOfficeLogin {
    std::string server;
    std::string database;
    std::string user;
    std::string password;
};

// The login the edition settings give.
HeadOfficeLogin head_office_login();

// How a call to the head office ended: "" when it was taken, else why not.
struct Answer {
    std::string problem;
    bool done() const { return problem.empty(); }
};

// Seconds the log-in and each call may take.
inline constexpr int kLoginSeconds = 30;
inline constexpr int kCallSeconds = 600;

class HeadOffice {
public:
    using Status = std::function<void(const std::string&)>;

    HeadOffice() = default;
    ~HeadOffice();
    HeadOffice(const HeadOffice&) = delete;
    HeadOffice& operator=(const HeadOffice&) = delete;

    // OPENCONNECTION: an open connection is closed first.
    Answer open(const HeadOfficeLogin& login);
    bool is_open() const { return connection_.is_object(); }
    void close();

    // RUNCONSPFORXML(procedure, XML name, branch id, date): the text of the
    // XML folder's file XML name + ".xml" (when a name is given) and the
    // branch id and the date as eight digits (when given): {branch, date}
    // without a file, {text} with a file and no date, {text, branch, date}
    // with both.
    Answer run(const std::string& procedure, const std::string& xml_name, const std::string& branch,
               const rt::Value& date);

    // UPDATEPATIENT: the unsent rows of P1 sent in file order, each marked
    // sent once the head office took it. Stops at the first it did not.
    Answer update_patients(const Status& status);
    // UPDATEPURCHASERETURN: the unsent rows of R1, the same way.
    Answer update_returns(const Status& status);

private:
    Answer execute(const std::string& text, int type, const rt::Array& params, const std::string& what);
    rt::Value connection_;
};

// The text a stored procedure receives for an XML file's bytes: the data
// set read as UTF-8 into the program's code page, without the declaration
// (a server reading a wide text refuses one naming a byte encoding).
std::string xml_text_for_server(const std::string& file_bytes);

}  // namespace consolidation
