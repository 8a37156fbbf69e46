// Protected storage for the secret settings of the parameter table (mail,
// SMS gateway and online-service passwords; the second edition's ODBC
// password). A secret row keeps an empty value in the shared company table;
// its value lives in the store of the user's account, keyed by the company
// folder, the principal code and the row name. Readers take the store's
// value when it holds one and the row's own value otherwise, so values
// written by older programs are still read (and move into the store at the
// next save).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // Stores a value (an empty value removes the key); false when the
    // store could not be written.
    virtual bool put(const std::string& key, const std::string& value) = 0;
};

// The store in use: by default a file readable by its owner only
// ("secrets" in the per-user configuration folder).
SecretStore& secret_store();
// Installs another store (null: back to the default); returns the previous.
SecretStore* set_secret_store(SecretStore* store);

// A store kept in one file (mode 0600, replaced atomically on each write;
// the programs of the user save into it one at a time, under the lock of
// the file beside it named as it is with ".lock" added).
std::unique_ptr<SecretStore> make_file_secret_store(const std::string& linux_path);

// Whether a parameter row holds a secret: the rezu rows "MAILURPASS",
// "SMSPWD" and "OBRIXPASSWORD" (blank principal code) and the rows
// "ODBCPASSWORD" of the editions.
bool is_secret_row(std::string_view ppcode, std::string_view row_name);
// The store key of a row of the current company folder's parameter table.
std::string param_secret_key(std::string_view ppcode, std::string_view row_name);

}  // namespace settings
