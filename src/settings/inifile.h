// INIFILESPEC: an INI file read and written by section and key with the
// semantics of the Windows profile functions. The program keeps one over
// "MRWLAPP.INI" in the Windows folder (GOINIFILE), where the browse grids
// keep their column layouts.
//
// A FILESPEC of the runtime (drive, path, file name, extension
// and full path) with a file-available flag: TRUE when the file existed or could be created, then
// the result of the last write. While it is FALSE reads give blanks, 0 or
// an empty list.
#pragma once

#include <string>

#include "platform/dbf/classes.h"
#include "settings/inifile.names.h"

// The program's INI file, made at start-up (NIL until then).
extern rt::Value GOINIFILE;

class INIFILESPEC : public FILESPEC {
    RT_CLASS(INIFILESPEC)
    RT_METHOD(INIT, GETSTRING, GETINT, GETSECTION, WRITESTRING, WRITEINT, WRITESECTION, SHOW)
public:
    // INIT(file name): the extension becomes ".INI" unless it is exactly
    // that; a name without drive and folder is placed in the current
    // default folder. A missing file is created empty; when that fails an
    // error box (owned by the main window) gives the system's reason.
    void INIT(const rt::Value& file);

    // The key's value as a text of exactly the default's length (a value
    // is read up to 253 characters); the default when the key is missing.
    std::string GETSTRING(const rt::Value& section, const rt::Value& key, const rt::Value& def) const;
    // The key's value as a whole number (0 when missing or not a number).
    int32_t GETINT(const rt::Value& section, const rt::Value& key) const;
    // The section's entries {key, value} (texts) in file order; entries
    // without "=" are left out.
    rt::Array GETSECTION(const rt::Value& section) const;
    // Write a key, a number, or the whole section (pairs {key, value}; keys
    // and values trimmed, values as text). Each answers the new flag.
    bool WRITESTRING(const rt::Value& section, const rt::Value& key, const rt::Value& value);
    bool WRITEINT(const rt::Value& section, const rt::Value& key, const rt::Value& value);
    bool WRITESECTION(const rt::Value& section, const rt::Value& pairs);
    // Shows the file's text in the information window captioned "Text of "
    // and the full path; answers the flag.
    bool SHOW(const rt::Value& show_mode) const;

    bool available() const { return available_; }

private:
    bool available_ = false;
};
