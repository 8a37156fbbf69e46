// In-memory rows of the VAT register: one per voucher, one per tax line.
#pragma once

#include "platform/gui/arrayserver.h"
#include "trade/vatarrays.names.h"

class VATHDRARRAY : public gui::BARRAYSERVER {
    RT_CLASS(VATHDRARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class VATDTLARRAY : public gui::BARRAYSERVER {
    RT_CLASS(VATDTLARRAY)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};
