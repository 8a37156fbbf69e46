#include "exchange/consolidation/transactions/xmlexport.h"

#include "platform/os/config.h"
#include "platform/os/ini.h"

namespace consolidation {

bool PUTINISTRING(const std::string& section, const std::string& key, const std::string& file,
                  const std::string& value) {
    const bool bare = file.find_first_of("\\/:") == std::string::npos;
    return static_cast<bool>(
        os::write_profile_string(bare ? os::windows_dir() + "\\" + file : file, section, key, value));
}

}  // namespace consolidation
