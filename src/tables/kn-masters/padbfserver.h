// PADBFSERVER: the base of the address-book and letter tables; NAME, the
// address book (NAME.DBF), whose structure grows by the field definitions
// of NAMEEXT; the station and category masters PLACE and PROF; the letter
// types LETHDR with their parameter fields LETDTL, and the letters LETMAST;
// and PAMAILINGLIST, the view of the address book the letter printing opens.
#pragma once

#include <string_view>

#include "core/dbfserver.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/padbfserver.names.h"

class PADBFSERVER : public DBFSERVER {
    RT_CLASS(PADBFSERVER)
public:
    RT_METHOD(PREINIT)
    rt::Value PREINIT(rt::Args a);
};

// The address book: one row per addressee, keyed by its alias CSCD. Its
// fields are the declared ones as NAMEEXT changes them, then the user's own;
// its tags the declared ones, then one per user field marked as index key.
class NAME : public PADBFSERVER {
    RT_CLASS(NAME)
public:
    RT_ACCESS(FIELDDESC, INDEXLIST, PACODE, PANAME)
    rt::Value FIELDDESC();
    rt::Array fielddesc() override { return rows_of(FIELDDESC()); }
    rt::Value INDEXLIST();
    rt::Array indexlist() override { return rows_of(INDEXLIST()); }
    rt::Value PACODE();
    rt::Value PANAME();
    RT_METHOD(APPENDSTRU, APPENDINDEX)
    // The field rows changed in place by the definitions of NAMEEXT.
    rt::Value APPENDSTRU(const rt::Value& rows);
    // The tag rows (by reference) with a tag per indexed definition.
    rt::Value APPENDINDEX(const rt::Value& tags);
};

// The field definitions of the address book.
class NAMEEXT : public PADBFSERVER {
    RT_CLASS(NAMEEXT)
};

class PLACE : public PADBFSERVER {
    RT_CLASS(PLACE)
};

class PROF : public PADBFSERVER {
    RT_CLASS(PROF)
};

class LETHDR : public PADBFSERVER {
    RT_CLASS(LETHDR)
};

class LETDTL : public PADBFSERVER {
    RT_CLASS(LETDTL)
};

class LETMAST : public PADBFSERVER {
    RT_CLASS(LETMAST)
};

class PAMAILINGLIST : public NAME {
    RT_CLASS(PAMAILINGLIST)
public:
    RT_METHOD(PREINIT)
    rt::Value PREINIT(rt::Args a);
};

namespace tables {

// Whether a name written into a field definition may name a field of the
// address book: letters, digits and underscores, beginning with a letter, at
// most ten characters (blanks around it are allowed). Anything else would
// be compiled as an expression by the index of the address book, and is
// refused.
bool plain_field_name(std::string_view name);

// The address book's and the letters' files the year closing carries into
// the new year, as closing-list rows {name, .F., .F., .F., copy kind}: the
// seven tables (the letters themselves as an empty table), then each letter
// type's script, template and data table, copied when present. A letter
// type whose code could name a file outside the company folder (a path
// separator, a drive colon, "..") lends no file names.
rt::Array address_book_closing_list();

// Re-indexes each letter type's data table (code + ".DBF") in the company
// folder in a progress window captioned "Indexing (Data Files)": one tag
// named like the code on the letter number FLMNO, in code + ".CDX". A type
// without its table (or whose code could name a file elsewhere) is named in
// an "Error" box and passed over. TRUE.
bool index_letter_data_tables();

}  // namespace tables
