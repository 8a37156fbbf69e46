// The voucher headers (VHEADER) with their narrations in the ledger's
// narration store (GLPART, tables/accounts/ledger.h), the voucher types
// (VNTYPE) and the standard narrations (STDPART).
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/accounts/vouchers.names.h"

class GLPART;

class VHEADER : public DBFSERVER {
    RT_CLASS(VHEADER)
    RT_IVAR(VHNARTBL)
    RT_METHOD(CLOSE, VHNARRATIONOPEN, GETNARRATION, PUTNARRATION)
    RT_ACCESS(VHNARRATION)
    RT_METHOD(DELETEPART, UPDATERECORD, POSTCHANGE)
public:
    rt::Value VHNARTBL;  // the narration object (GLPART) of this header object

    rt::Value CLOSE() override;
    // VHNARRATIONOPEN(file, order, force): as GRLEDGER:GLNARRATIONOPEN,
    // keeping the object in VHNARTBL; TRUE.
    bool VHNARRATIONOPEN(const rt::Value& file, const rt::Value& order, const rt::Value& force);
    std::string GETNARRATION(const rt::Value& series, const rt::Value& no);
    std::string PUTNARRATION(const rt::Value& series, const rt::Value& no, const rt::Value& text);
    std::string VHNARRATION();
    rt::Value SET_VHNARRATION(const rt::Value& text);
    bool DELETEPART();
    // UPDATERECORD(append, series, number, date, ref no, ref date, amount,
    // account, narration): writes one header. TRUE.
    bool UPDATERECORD(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);

private:
    GLPART& narrations();
};

class VNTYPE : public DBFSERVER {
    RT_CLASS(VNTYPE)
    RT_METHOD(APPENDRECORD, POSTCHANGE)
public:
    // APPENDRECORD(twenty values): seeds a voucher type; TRUE when the
    // series was there already (its empty blocks filled), FALSE when added.
    bool APPENDRECORD(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

class STDPART : public DBFSERVER {
    RT_CLASS(STDPART)
};
