// The per-user saved parameter sets URFILE.DBF (URFILESERVER, and URFILE,
// the class the main window opens it through). A set is the list of values
// a window last saved for one user under one name, kept as one text over
// rows of 80 characters; each value is written as a two-letter kind, its
// length in three digits and its text ("LO001T" for TRUE).
#pragma once

#include <string>
#include <vector>

#include "admin/urfile.names.h"
#include "core/dbfserver.h"

class URFILESERVER : public DBFSERVER {
    RT_CLASS(URFILESERVER)
    RT_METHOD(PREINIT, OPEN, POSTCHANGENEWDBF, SAVEPARAMS, RESTPARAMSOFCLASS)
public:
    rt::Value PREINIT(rt::Args a) override;
    // OPEN(order, shared, read-only): the table is created when missing.
    rt::Value OPEN(rt::Args a);
    // Takes over the rows of the older USERFILE.DBF once the table is new.
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;

    // The text of a user's set ("" when there is none); the table stands
    // in the order UR_CN.
    std::string GETDESC(const rt::Value& user, const rt::Value& name);
    // Replaces the user's set by the text; an empty text removes it.
    void PUTDESC(const rt::Value& user, const rt::Value& name, const std::string& text);

    // The session user's set as values, and back.
    rt::Array GETPARAMARR(const rt::Value& name);
    bool PUTPARAMARR(const rt::Value& name, const rt::Array& values);
    // SAVEPARAMS(name, value 1, ..., value 50).
    rt::Value SAVEPARAMS(rt::Args a);
    // Fills the variables from the session user's set: a variable takes its
    // entry when it is NIL or holds a value of the same kind. TRUE when the
    // set holds an entry.
    bool RESTPARAMS(const rt::Value& name, const std::vector<rt::Value*>& variables);
    // RESTPARAMSOFCLASS(object, name, symbol 1, ...): the object's fields of
    // those names take the saved values of their own kind.
    rt::Value RESTPARAMSOFCLASS(rt::Args a);
};

class URFILE : public URFILESERVER {
    RT_CLASS(URFILE)
    RT_METHOD(PREINIT)
public:
    // The principal's "URFILE.DBF".
    rt::Value PREINIT(rt::Args a) override;
};

namespace admin {

// One value as a record of the set text, and a record back as a value.
std::string param_to_text(const rt::Value& v);
rt::Value text_to_param(const std::string& kind, const std::string& data);
// The values of a set text, record by record.
rt::Array decode_params(const std::string& text);

// The session user's code as stored (five characters).
std::string session_user();

}  // namespace admin
