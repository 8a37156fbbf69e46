// The program's array servers over the grid library's BARRAYSERVER.
//
// MRWLBARRAYSERVER answers the table questions the framework asks of a
// server (CNAME, COUNT, FILTERUSUAL, INDEXORD: the number of its order in
// force, INDEXLISTARRAY: one row per order, {"001", key text + "Ascending"
// or "Descending"}).
//
// FILTERARRAYSERVER(table) holds a copy of chosen rows of a table: each row
// the table's fields and, last, REC_OF_DS, the row's record number in the
// table. CLEAR, then ADDREC on each wanted record of the table, then USEREC
// shows them; RECNOOFSERVER / POSITIONSERVER lead back to the table.
//
// TBARRAYSERVER(table) holds only record numbers (NRECNO) of a table:
// fields, searches and orders are the table's, and each movement of the
// array (by its methods) moves the table to the matching record. FILL(seek
// value, while block, for block, ...) rebuilds it from the table.
#pragma once

#include <string>

#include "platform/gui/arrayserver.h"
#include "ui/grid/arrays.names.h"

namespace ui {

class MRWLBARRAYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(MRWLBARRAYSERVER)
    RT_IVAR(CNAME)
    RT_METHOD(INDEXLISTARRAY)
public:
    std::string CNAME;
    rt::Array INDEXLISTARRAY();
};

class FILTERARRAYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(FILTERARRAYSERVER)
    RT_METHOD(INIT)
    RT_IVAR(OSERVER, ASTRU, AFIELDS, FCOUNT, ADATAREC)
    RT_METHOD(ADDREC, CLEAR, CLOSE, USEREC, POSITIONSERVER)
    RT_ACCESS(RECNOOFSERVER)
public:
    rt::Value OSERVER;
    rt::Array ASTRU;
    rt::Array AFIELDS;
    int32_t FCOUNT = 0;
    rt::Array ADATAREC;

    rt::Value INIT(rt::Args a) override;
    bool ADDREC();
    bool CLEAR();
    rt::Value CLOSE();
    rt::Value USEREC();
    int RECNOOFSERVER();
    bool POSITIONSERVER();
};

class TBARRAYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(TBARRAYSERVER)
    RT_METHOD(INIT)
    RT_IVAR(OATTECHEDSERVER)
    RT_METHOD(FILL)
    RT_METHOD(POSITIONSERVER)
public:
    rt::Value OATTECHEDSERVER;

    rt::Value INIT(rt::Args a) override;
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
    bool POSITIONSERVER();
    rt::Value FILL(rt::Args a);
    int attached_recno();
    void set_attached_recno(int recno);
};

}  // namespace ui
