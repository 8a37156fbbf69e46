#include "platform/os/testpaths/testpaths.h"

namespace os::test {

std::string source_dir() { return VRQ_SOURCE_DIR; }
std::string fixtures_dir() { return source_dir() + "/testdata"; }
std::string net_testdata_dir() { return source_dir() + "/src/platform/net/testdata"; }
std::string senders_dir() { return VRQ_SENDERS_DIR; }
std::string sample_company_exe() { return VRQ_SAMPLE_EXE; }
std::string program_exe() { return VRQ_EXE; }

}  // namespace os::test
