// The place masters of the accounts side and the account addresses: sales
// areas, regions, stations (towns with their STD code, area, region, octroi
// and state), localities within a town, and one postal address with contact
// details and tax numbers per account of the chart of accounts. Places are
// linked by name; every place table is ordered by its upper-cased name.
#pragma once

#include "core/dbfserver.h"
#include "tables/accounts/places.names.h"

class AREA : public DBFSERVER {
    RT_CLASS(AREA)
};

class REGION : public DBFSERVER {
    RT_CLASS(REGION)
};

class STATION : public DBFSERVER {
    RT_CLASS(STATION)
};

class LOCALITY : public DBFSERVER {
    RT_CLASS(LOCALITY)
};

// ACADDRES: found by the account's code through ACADD_SR.
class ACADDRES : public DBFSERVER {
    RT_CLASS(ACADDRES)
    RT_IVAR(LSENDACCOUNTHEADINGOTHER)
    RT_METHOD(LOADEMAILBOOK)
public:
    rt::Value LSENDACCOUNTHEADINGOTHER = rt::Value(false);

    // Every e-mail address the company knows (account contacts, medical
    // representatives, sales persons): `book` gets {name, e-mail, contact,
    // code, station} and `selection` {code, FALSE, e-mail} for each.
    void email_book(rt::Array& book, rt::Array& selection);
    // (book, selection, show := TRUE, caption := "Email Book", position,
    // rows := 20, width := 70, owner): the book, then the pick window when
    // asked; its answer, or TRUE without it (accounts/heading.cpp).
    bool LOADEMAILBOOK(rt::Args a);
};
