// The ADO classes as the program sees them (see ado.h).
//
//   ADOCONNECTION  CONNECTIONTIMEOUT (seconds, 0 no limit; 15), PROVIDER
//                  ("MSDASQL"), CONNECTIONSTRING, CURSORLOCATION (2),
//                  PROPERTIES(name) -> ADOPROPERTY, OPEN(), CLOSE()
//   ADOCOMMAND     ACTIVECONNECTION (an ADOCONNECTION), COMMANDTEXT,
//                  COMMANDTYPE (1 text, 4 stored procedure, 8 unknown: text),
//                  COMMANDTIMEOUT (seconds, 0 no limit; 30),
//                  EXECUTE(affected, parameters) -> ADORECORDSET
//   ADORECORDSET   EOF, MOVEFIRST(), MOVENEXT(), FIELDGET(name or number), CLOSE()
//   ADOPROPERTY    NAME, VALUE
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/classes.names.h"
#include "platform/runtime/object.h"

namespace ado::detail {
class Session;
class Cursor;
}  // namespace ado::detail

namespace ado {
// A cell of a row read as text by a reader of many rows
// (ADORECORDSET::texts): its text, NULL told apart, and the room the text
// is made in where it is not the driver's own buffer.
struct CellText {
    std::string_view text;
    bool null = true;
    std::string room;
};
}  // namespace ado

// A provider property reached through PROPERTIES(name). None has a meaning
// for the ODBC drivers: "Prompt" (the provider's own login dialog) is kept
// and ignored, since no dialog comes from this layer; a login that lacks the
// server or the login name fails with a message naming what is missing.
class ADOPROPERTY : public rt::Object {
    RT_CLASS(ADOPROPERTY)
    RT_IVAR(NAME, VALUE)
public:
    rt::Value NAME, VALUE;
};

class ADOCONNECTION : public rt::Object {
    RT_CLASS(ADOCONNECTION)
    RT_IVAR(CONNECTIONTIMEOUT, PROVIDER, CONNECTIONSTRING, CURSORLOCATION)
    RT_METHOD(PROPERTIES, OPEN, CLOSE)
public:
    ADOCONNECTION();
    ~ADOCONNECTION() override;

    rt::Value CONNECTIONTIMEOUT, PROVIDER, CONNECTIONSTRING, CURSORLOCATION;

    rt::Value PROPERTIES(rt::Args a);
    // Opens the connection (an open one is closed first). Runtime error when
    // the string cannot be read, lacks the server or login, names a provider
    // that is not served, or the driver refuses.
    rt::Value OPEN(rt::Args a);
    // Closes the connection and every record set still open on it.
    rt::Value CLOSE(rt::Args a);

    // The open session; runtime error when closed.
    std::shared_ptr<ado::detail::Session> session() const;

private:
    std::shared_ptr<ado::detail::Session> session_;
    std::vector<rt::Ref<ADOPROPERTY>> properties_;
};

class ADOCOMMAND : public rt::Object {
    RT_CLASS(ADOCOMMAND)
    RT_IVAR(COMMANDTEXT, COMMANDTYPE, COMMANDTIMEOUT)
    RT_METHOD(EXECUTE)
public:
    ADOCOMMAND();

    rt::Value COMMANDTEXT, COMMANDTYPE, COMMANDTIMEOUT;

    rt::Value active_connection() const { return connection_; }
    rt::Value set_active_connection(const rt::Value& v);

    // EXECUTE(affected, parameters, options): runs the command with the
    // parameters (an array, each value bound in its place: "?" markers of a
    // text, the arguments of a stored procedure) and gives the record set of
    // its first result that has columns (one at its end when there is none).
    // `affected` and `options` are not used.
    rt::Value EXECUTE(rt::Args a);

private:
    rt::Value connection_;
};

class ADORECORDSET : public rt::Object {
    RT_CLASS(ADORECORDSET)
    RT_ACCESS(eof)
    RT_METHOD(MOVEFIRST, MOVENEXT, FIELDGET, CLOSE)
public:
    ADORECORDSET() = default;
    explicit ADORECORDSET(std::shared_ptr<ado::detail::Cursor> c);
    ~ADORECORDSET() override;

    bool eof() const;
    // To the first row: nothing to do while the record set stands on it;
    // a record set read forwards cannot go back (runtime error).
    rt::Value MOVEFIRST(rt::Args a);
    rt::Value MOVENEXT(rt::Args a);
    // The current row's value of a column by name (without regard to case)
    // or by number from 1; NIL for NULL.
    rt::Value FIELDGET(rt::Args a);
    rt::Value CLOSE(rt::Args a);
    // For a reader of many rows, without a message a cell: the number from 1
    // of a column by name (without regard to case, 0 when there is none),
    // found once, and the current row's value of a column by that number,
    // as FIELDGET gives it (the same errors).
    int column_number(std::string_view name) const;
    rt::Value field(int number) const;
    // The same cell as text, no value made: false for NULL (out empty).
    // Texts as field() gives them, decimals as the driver wrote them, whole
    // numbers in digits, other numbers in their shortest exact form,
    // logicals 1 or 0, dates yyyy-mm-dd, date-times as field() shows them.
    // The view holds until the record set moves or the column is read as
    // text again.
    bool text(int number, std::string_view& out) const;
    // The current row's cells of the columns by number, each as text()
    // gives it, in one call a row: cells[k] the cell of numbers[k] (NULL
    // in its `null`). field()'s errors, the row and every number checked
    // once a call; a column may be given twice. The views hold until the
    // record set moves or the cell's room changes.
    void texts(std::span<const int> numbers, std::span<ado::CellText> cells) const;

private:
    ado::detail::Cursor& open_cursor() const;
    // The open cursor standing on a row that has the column (field()'s errors).
    const ado::detail::Cursor& current_row(int number) const;
    std::shared_ptr<ado::detail::Cursor> cursor_;
};
