// The structure servers of the transaction consolidation's work tables:
// array servers without rows that declare a work table's columns in its
// order (exchange/consolidation/transactions/workfiles.h), from which the
// XML export takes each row's element names.
#pragma once

#include "exchange/windows/workservers.names.h"
#include "ui/grid/arrays.h"

namespace exchange_windows {

class M1ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(M1ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class M2ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(M2ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class M3ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(M3ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class M4ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(M4ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class M6ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(M6ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class T1ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(T1ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class T2ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(T2ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class T3ARRAY : public ui::MRWLBARRAYSERVER {
    RT_CLASS(T3ARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

}  // namespace exchange_windows
