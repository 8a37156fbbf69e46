// The outside programs the main window starts: the MIS viewer of both
// editions with its path and query files, the online service's program, the
// quick-support and support-centre programs, the DOS and chat programs, the
// VAT-forms component, and the label printer's test label.
//
// Every program is started with an argument vector (no shell reads its
// arguments) from a folder of the program's settings (os/config.h: the
// [Folders] and [Programs] entries of platform.ini), never waited for. A
// program that is not there is named in an error box. A start answers as
// the shell does: above 32 when the program started, else the error code
// (2 not found, 5 not allowed to run).
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace app {

// The maker's folder (C:\Mrwl unless set as [Folders] Maker), without a
// trailing backslash; the MIS viewer in it ([Programs] MisViewer).
std::string maker_folder();
std::string mis_viewer();
// The company's data folder (the current default folder, trimmed) without
// its trailing backslash.
std::string data_folder();
// The MIS viewer's arguments for a query: the edition, then the query, with
// the principal's code in front of it and after it when there is one.
std::vector<std::string> mis_arguments(const std::string& edition, const std::string& query,
                                       const std::string& principal);
// The date text the VAT-forms component reads: the year right-aligned in
// ten characters, "/", month and day in two digits; "    /  /  " for an
// empty date.
std::string CONVERTINTOMRWLDATE(const rt::Value& date);
// The query files CLINKMIS writes into the data folder when missing.
std::string mis_query_text(const std::string& query);
// The test label's command stream.
std::string bar_test_label();

// LINKMIS, LINKOMBREL, CLINKMIS, CONEMISUTLPRINT, QXDOS, CHATROOM,
// VOUCHERBROWSERDOS, ONLINESUPPORT, BRINDLECOTE, SHOWDATAONNET, CREATEBARFMT
// and the function CONVERTINTOMRWLDATE.
void add_outside_commands();

}  // namespace app
