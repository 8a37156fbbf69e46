// PADBFSERVER: the base of the address-book and letter tables; NAME, the
// address book (NAME.DBF) with its declared fields, and PAMAILINGLIST, the
// view of the address book the letter printing opens.
#pragma once

#include "core/dbfserver.h"

class PADBFSERVER : public DBFSERVER {
    RT_CLASS(PADBFSERVER)
public:
    rt::Value PREINIT(rt::Args a);
};

// The address book: one row per addressee, keyed by its alias CSCD.
class NAME : public PADBFSERVER {
    RT_CLASS(NAME)
};

class PAMAILINGLIST : public NAME {
    RT_CLASS(PAMAILINGLIST)
public:
    rt::Value PREINIT(rt::Args a);
};
