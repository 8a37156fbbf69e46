// A station's turn at a series' voucher numbers: the lock file
// "VOUCHERS.LCK" of the company folder held (with waits) while a number is
// chosen and its voucher written, so that a station choosing at the same
// time sees the voucher. The number chosen is the series' next after its
// last voucher that no voucher has and that no other station holds in the
// number table for a voucher in entry.
#pragma once

#include <string>

class GLOBALTABLE;

namespace accounts::vouchers {

class NumberTurn {
public:
    NumberTurn();
    ~NumberTurn();
    NumberTurn(const NumberTurn&) = delete;
    NumberTurn& operator=(const NumberTurn&) = delete;

    // FALSE when the turn could not be had within the waits.
    bool held() const { return held_; }
    // The number (six digits) for a voucher of the series; "" without the turn.
    std::string number(const std::string& series);

private:
    GLOBALTABLE* table_ = nullptr;
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace accounts::vouchers
