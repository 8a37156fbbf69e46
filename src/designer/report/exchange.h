// The exchange of report definitions between companies: chosen definitions
// copied into five exchange tables in a folder ("EXRepMst.Dbf" heads,
// "EXRepDtl.Dbf" columns, "EXRepFle.Dbf" files and loops, "EXRepNte.Dbf"
// note blocks, "EXRepPar.Dbf" parameter rows), each with the structure of
// its definition table and every row stamped with one client code; and
// such a folder read back into the company's definition tables under a
// client code. An import of a definition the company already has asks
// before it overwrites it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace designer {

// The five exchange files, heads first.
const std::vector<std::string>& exchange_files();
// The folder text of a typed folder: trimmed, ending in "\".
std::string exchange_folder(std::string_view typed);

// A definition of the company's list: its key (client code and report
// code, six characters each) and its list text.
struct DefinitionEntry {
    std::string key;
    std::string text;  // client code, two blanks, report code, two blanks, name
};
std::vector<DefinitionEntry> definition_list();

// Writes the definitions of the keys, in that order, into the five
// exchange files of the folder (replacing them), every row with the client
// code given. Answers false with why when a file could not be written;
// nothing half written is left then.
bool export_definitions(const std::string& folder, const std::vector<std::string>& keys, std::string_view client,
                        std::string* why = nullptr);

// The client code of the first head in the folder's exchange head table;
// false when the folder holds none.
bool exchange_client_code(const std::string& folder, std::string* client);
// Whether the folder holds any of the four detail exchange files.
bool has_exchange_details(const std::string& folder);

struct ImportResult {
    int imported = 0;  // definitions written
    int kept = 0;      // definitions the user chose to keep as they were
};
// Reads the folder's definitions into the company's tables under the
// client code (padded to its six places). For each definition whose key
// the company has already, overwrite(report code, name in the company)
// decides: false keeps the company's definition and its rows untouched.
// The company's rows of an imported definition become exactly its rows in
// the files, in their order.
// The question before an existing definition is overwritten (Yes overwrites).
bool ask_overwrite(const rt::Value& owner, const std::string& rep, const std::string& name);

ImportResult import_definitions(const std::string& folder, std::string_view client,
                                const std::function<bool(const std::string&, const std::string&)>& overwrite);

}  // namespace designer
