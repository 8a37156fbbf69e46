// The support-ticket tables of a company: PROBMAS.DBF (one row per reported
// problem) and PROBACT.DBF (one row per action on it). The file maintenance
// creates, checks and reindexes them; nothing else reads or writes them.
#pragma once

#include "admin/tickets.names.h"
#include "core/dbfserver.h"

class PROBMAS : public DBFSERVER {
    RT_CLASS(PROBMAS)
};

class PROBACT : public DBFSERVER {
    RT_CLASS(PROBACT)
};
