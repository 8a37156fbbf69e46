/*
 * Pins down how a connection string is read into a Login, what counts as a missing part, how
 * values are quoted, and the exact ODBC text written for the three brace styles. The parsing tests
 * go through parsed(), which also expects an empty error, while the refusal test calls
 * parse_connection_string itself and looks for a piece of the message. The ODBC tests fill a Login
 * by hand, so they don't depend on the parser. They compare whole strings, so a change in the
 * order of attributes or in a brace shows up as a failure.
 */
#include "platform/ado/connstr.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// EXPECT_EQ doesn't stop the test, so after a refusal the caller still gets the login and its own
// checks run too; the string is printed to tell the cases apart.
Login parsed(std::string_view s) {
    ParsedLogin p = parse_connection_string(s);
    EXPECT_EQ(p.error, "") << s;
    return p.login;
}

}  // namespace

// The blank after the last ";" must not be taken for a piece without "=", and the blank before
// ";User Id" must not end up in the database name.
TEST(ConnectionString, TheProgramsStringReadsIntoItsParts) {
    // As the retail windows build it: blanks before ";User Id" and after the last ";".
    Login l = parsed("Data Source=SRV01\\SQLEXPRESS;Initial Catalog=Larkspindle ;User Id=sa;Password=pw; ");
    EXPECT_EQ(l.server, "SRV01\\SQLEXPRESS");
    EXPECT_EQ(l.port, "");
    EXPECT_EQ(l.database, "Larkspindle");
    EXPECT_EQ(l.user, "sa");
    EXPECT_EQ(l.password, "pw");
    EXPECT_FALSE(l.integrated);
    EXPECT_EQ(missing_login_part(l), "");

    l = parsed("Data Source=10.0.0.5,1433;Initial Catalog=db ;User Id=;Password=; Integrated Security=SSPI;");
    EXPECT_EQ(l.server, "10.0.0.5");
    EXPECT_EQ(l.port, "1433");
    EXPECT_TRUE(l.integrated);
    EXPECT_EQ(missing_login_part(l), "");  // the system's account needs no login name
}

TEST(ConnectionString, KeywordSpellingsAndLocalServer) {
    // Persist Security Info is accepted although Login has no field for it, so it must not be
    // refused as an unknown keyword.
    Login l = parsed(
        "server=(local);DATABASE=x;uid=u;pwd=p;Connect Timeout=7;Persist Security Info=False;"
        "provider=SQLOLEDB.1");
    EXPECT_EQ(l.server, "localhost");
    EXPECT_EQ(l.database, "x");
    EXPECT_EQ(l.user, "u");
    EXPECT_EQ(l.password, "p");
    EXPECT_EQ(l.timeout, 7);
    EXPECT_EQ(l.provider, "SQLOLEDB.1");
    EXPECT_EQ(parsed("Data Source=.;User Id=u").server, "localhost");
}

TEST(ConnectionString, WhatALoginLacks) {
    // The empty password isn't reported in either case: a login may have none.
    EXPECT_EQ(missing_login_part(parsed("Data Source=;Initial Catalog=db ;User Id=sa;Password=; ")),
              "the name of the server (Data Source)");
    EXPECT_EQ(missing_login_part(parsed("Data Source=srv;Initial Catalog=db ;User Id=;Password=; ")),
              "a login name (User Id)");
}

TEST(ConnectionString, QuotedValuesRoundTrip) {
    // Unquoted, "x;Data Source=evil" would give the server a second time; quoted, the whole text
    // must come back as the password.
    const char* values[] = {"plain", "a;b", "with \"quote\"", "it's", " lead", "trail ", "x;Data Source=evil", ""};
    for (const char* v : values) {
        std::string s = "Data Source=srv;User Id=u;Password=" + quote_value(v) + "; ";
        EXPECT_EQ(parsed(s).password, v) << s;
    }
    EXPECT_EQ(quote_value("plain"), "plain");  // an ordinary value is written as typed
    // Inside single quotes the ";" is plain text and the doubled quote stands for one, so 'a;''b'
    // reads as a;'b.
    EXPECT_EQ(parsed("Password='a;''b'").password, "a;'b");
}

TEST(ConnectionString, RefusesWhatCouldSmuggleAnAttribute) {
    // A ";" typed into an unquoted password leaves a piece without "=", or
    // repeats a keyword, or names one the login does not know: all refused.
    struct Case {
        const char* text;
        // A fragment of the message, so the wording around it can change without breaking the
        // case.
        const char* error_part;
    } cases[] = {
        {"Data Source=srv;User Id=u;Password=a;b; ", "without \"=\""},
        {"Data Source=srv;User Id=u;Password=a;Data Source=evil; ", "twice"},
        {"Data Source=srv;User Id=u;Password=a;Driver={X}; ", "a keyword that a SQL Server login does not have"},
        {"Data Source=srv;User Id=u;Password=\"open", "no closing quote"},
        {"Data Source=srv;User Id=u;Password=\"a\"b", "follows a quoted value"},
        {"Data Source=srv,14x3;User Id=u", "port"},
        {"Data Source=srv;Integrated Security=maybe", "SSPI"},
        {"Data Source=srv;Connect Timeout=-1", "seconds"},
    };
    for (const Case& c : cases) {
        ParsedLogin p = parse_connection_string(c.text);
        EXPECT_NE(p.error.find(c.error_part), std::string::npos) << c.text << " -> " << p.error;
    }
}

TEST(ConnectionString, OdbcFormBracesEveryValueAsTheDriverReadsThem) {
    Login l;
    l.server = "srv";
    l.port = "1433";
    l.database = "db}x";
    l.user = "sa";
    l.password = "p;w}d{=";
    // Escaped doubles just the closing brace: db}x becomes {db}}x}, while ";", "{" and "=" in the
    // password stay as they are.
    EXPECT_EQ(odbc_connection_string(l, "ODBC Driver 18 for SQL Server", "", Braces::Escaped).text,
              "Driver={ODBC Driver 18 for SQL Server};Server={srv};Port={1433};Database={db}}x};UID={sa};"
              "PWD={p;w}}d{=};");
    EXPECT_EQ(odbc_connection_string(l, "FreeTDS", "TDS_Version=7.4;").text,
              "Driver={FreeTDS};Server={srv};Port={1433};Database={db}x};UID={sa};PWD={p;w}d{=};TDS_Version=7.4;");

    // FreeTDS ends a value at "};": such a value is refused, never cut.
    l.password = "x;DRIVER={Other};y";
    OdbcText t = odbc_connection_string(l, "FreeTDS", "");
    EXPECT_EQ(t.text, "");
    EXPECT_EQ(t.error, "the database driver cannot take the password as it is written");

    l.password = "pw";
    l.port.clear();
    l.database.clear();
    // The user is still "sa" here, yet Trusted_Connection takes the place of UID and PWD. The
    // cleared port and database leave no empty attribute behind.
    l.integrated = true;
    EXPECT_EQ(odbc_connection_string(l, "FreeTDS", "").text, "Driver={FreeTDS};Server={srv};Trusted_Connection={Yes};");
    // The integrated flag is still set, so a user name with a backslash takes precedence over it
    // and brings UID and PWD back.
    l.user = "CORP\\ravi";  // a domain login signs in with its own password
    EXPECT_EQ(odbc_connection_string(l, "FreeTDS", "").text,
              "Driver={FreeTDS};Server={srv};UID={CORP\\ravi};PWD={pw};");
}

TEST(ConnectionString, DriverThatBracesOnlyThePassword) {
    Login l;
    l.server = "127.0.0.1";
    l.port = "5432";
    l.database = "retail";
    l.user = "sa";
    l.password = "p;w}d";
    OdbcText t = odbc_connection_string(l, "PostgreSQL Unicode", "", Braces::PasswordOnly);
    EXPECT_EQ(t.text, "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=5432;Database=retail;UID=sa;PWD={p;w}}d};");
    EXPECT_EQ(t.error, "");
    // One value for each thing a bare value may not hold: the separator, a brace, and a blank at
    // its end.
    for (const char* bad : {"re;tail", "re{tail", " retail"}) {
        l.database = bad;
        t = odbc_connection_string(l, "PostgreSQL Unicode", "", Braces::PasswordOnly);
        EXPECT_EQ(t.text, "") << bad;
        EXPECT_EQ(t.error, "the database driver cannot take the database name as it is written") << bad;
    }
}

TEST(ConnectionString, SqlServerProviders) {
    for (const char* p : {"SQLOLEDB", "sqloledb.1", "SQLNCLI11", "SQLNCLI10.1", "MSOLEDBSQL", "MSOLEDBSQL19"})
        EXPECT_TRUE(is_sql_server_provider(p)) << p;
    // A version suffix is digits, with or without a dot; the letter in SQLOLEDBX makes it another
    // name.
    for (const char* p : {"MSDASQL", "Microsoft.Jet.OLEDB.4.0", "", "SQLOLEDBX"})
        EXPECT_FALSE(is_sql_server_provider(p)) << p;
}
