// The tables of the branch consolidation. At the head office: the list of
// branches (LOCDIR), the monthly account and tax totals gathered from them
// (ACSUM, TXSUM) and the maps from each branch's accounts, schedules and tax
// codes to the head office's (ACCMAST, SCHMAST, TAXMAST). At a branch: the
// transfer files filled for a date range and sent as data sets (masters M1,
// M2, M4, M5, M6, T3; transactions M3, T1, T1TEMP, T2), the queues of later
// changes (P1, R1) and the layout D1.
//
// Every transfer file begins with the branch id Z and a date D; a
// transaction is identified by Z and its transaction id C. The work files
// have no index and are created by the consolidation itself.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/exchange/consolidation.names.h"

class LOCDIR : public DBFSERVER {
    RT_CLASS(LOCDIR)
};

class ACSUM : public DBFSERVER {
    RT_CLASS(ACSUM)
};

class TXSUM : public DBFSERVER {
    RT_CLASS(TXSUM)
};

class ACCMAST : public DBFSERVER {
    RT_CLASS(ACCMAST)
};

class SCHMAST : public DBFSERVER {
    RT_CLASS(SCHMAST)
};

class TAXMAST : public DBFSERVER {
    RT_CLASS(TAXMAST)
};

class M1 : public DBFSERVER {
    RT_CLASS(M1)
};

class M2 : public DBFSERVER {
    RT_CLASS(M2)
};

class M4 : public DBFSERVER {
    RT_CLASS(M4)
};

class M5 : public DBFSERVER {
    RT_CLASS(M5)
};

class M6 : public DBFSERVER {
    RT_CLASS(M6)
};

class T3 : public DBFSERVER {
    RT_CLASS(T3)
};

class M3 : public DBFSERVER {
    RT_CLASS(M3)
};

class T1 : public DBFSERVER {
    RT_CLASS(T1)
};

class T1TEMP : public DBFSERVER {
    RT_CLASS(T1TEMP)
};

class T2 : public DBFSERVER {
    RT_CLASS(T2)
};

class P1 : public DBFSERVER {
    RT_CLASS(P1)
};

class R1 : public DBFSERVER {
    RT_CLASS(R1)
};

class D1 : public DBFSERVER {
    RT_CLASS(D1)
};

namespace tables {

// The transaction id C of a stock document in the transfer files and in the
// correction queues (M3, T1, P1, R1, seven characters): the document's kind
// letter, its entry series and its number in five characters. A number up
// to 99,999 is written in five digits ("SA00123"); a larger one as "A"
// followed by four base-36 digits (0-9, A-Z) of its excess over 99,999, up to
// 1,779,615. So every number keeps an id of its own, no id is cut, ids sort
// as their numbers do, and upper and lower case never tell two apart (the
// head office compares them without case). Empty for a number outside that
// range, which no id can hold.
std::string transfer_id(char kind, char series, long number);
// The document number as the work tables' five-character number fields
// hold it: the digits without leading zeros up to 99,999, the last five
// characters of its transfer id above; empty where transfer_id is.
std::string document_number_text(long number);

}  // namespace tables
