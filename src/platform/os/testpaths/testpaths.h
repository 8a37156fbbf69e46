// Tests and benchmarks only: where this checkout and its build keep what the
// tests read and start. Only testpaths.cpp knows the paths.
#pragma once

#include <string>

namespace os::test {

// The checkout's own folder.
std::string source_dir();
// testdata/ of the checkout: the shared fixtures.
std::string fixtures_dir();
// The net layer's test servers (smtp_server.py, http_server.py).
std::string net_testdata_dir();
// The build's folder of the mail and SMS sender programs.
std::string senders_dir();
// The sample company's maker and the program.
std::string sample_company_exe();
std::string program_exe();

}  // namespace os::test
