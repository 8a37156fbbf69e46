// Runtime switches, one set per thread. The defaults are the standing
// configuration of this program (deleted rows hidden, exact comparison,
// British dates with century, epoch 1950, five lock tries, driver DBFCDX).
// A job thread (rt::start_thread) starts with a copy of the settings its
// starter had when it started it; after that, a change on one thread is
// never seen by another. Any other thread starts from the defaults.
#pragma once

#include <string>

namespace rt {

struct Settings {
    bool deleted_hidden = true;   // SET DELETED
    bool exact = true;            // SET EXACT
    bool exclusive = false;       // SET EXCLUSIVE
    bool ansi = false;            // table data in the ANSI set (else OEM)
    bool softseek = false;        // SET SOFTSEEK
    std::string driver = "DBFCDX";
    int date_country = 3;         // British
    std::string date_format = "DD/MM/YYYY";
    int epoch = 1950;             // two-digit years read as epoch .. epoch+99
    std::string default_dir;      // SET DEFAULT (with trailing separator when set)
    std::string default_path;     // SET PATH
    int lock_tries = 5;
    int decimals = 2;             // SET DECIMALS
    int digits = 10;              // integer positions of the default number text
    bool error_log = true;
    bool beep = true;

    // Century on: the date format carries four-digit years.
    bool century() const;
    void set_century(bool on);
};

// The settings of the calling thread.
Settings& settings();
// The same, for a routine that changes them for its caller (the SETxxx
// functions): while a stored text runs, its run keeps them as they were
// first and puts them back when it ends (stored.h).
Settings& settings_to_change();

// Restores the calling thread's settings as they were when it goes out of
// scope.
class SettingsScope {
public:
    SettingsScope() : saved_(settings()) {}
    ~SettingsScope() { settings() = saved_; }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;

private:
    Settings saved_;
};

}  // namespace rt
