// The first edition's functions of stock and item lines that stored
// formats and report expressions call by name: the money of a line after
// its discounts and the net purchase rate (lineamounts.cpp), quantities as
// boxes and loose units (boxloose.cpp), the series letters of stock lines
// and their captions (series.cpp; the series picker GETSERIES opens a
// window and lives with the windows, formats/windows/seriespicker.h),
// landed purchase rates of batches and products (purchaserates.cpp) and the
// short-stock list (shortstock.cpp).
//
// Every function takes its arguments by position; a result that does not
// fit the return value goes back through an argument passed by reference
// (marked "out"). Tables are the caller's, open; unless said otherwise a
// function puts their order and record back before it returns.
#pragma once

#include "platform/runtime/value.h"

namespace formats {

// ---- Line amounts, discounts and the net purchase rate

// DISCOUNTEDAMT(quantity, free quantity, rate per unit, item discount, item
// discount type, item discount amount (out), special discount, special
// discount type, special discount amount (out)): the line's value after
// its special (scheme) discount and then its item discount, to 2 decimals.
// The two-decimal fraction of the free quantity is charged inside the
// quantity; a quantity of 0 or below values nothing. "R" and "W" discounts
// are amounts per unit (negated on a negative rate), any other type a
// percentage.
rt::Value DISCOUNTEDAMT(rt::Args a);
// NETDISCRATE(first, second, third percentage): the three applied one after
// the other as one percentage (10, 10 and 10 give 27.1).
rt::Value NETDISCRATE(rt::Args a);
// CALCPDDISC(stock line): the item discount of the line per unit: the
// discount itself when the line's type (GETDISCTYPE) is "R" or "W",
// otherwise that percentage of its rate.
rt::Value CALCPDDISC(rt::Args a);
// CALCSTDISCOUNT(discount, type, rate, pack factor, trade-basis value,
// multiplier, rate code, batch table, tax-type table, tax code): a
// percentage given on the settings' discount basis (DISCBASIS: "T" the
// trade price, "B" the billing rate, "P" the billing rate less the tax on
// MRP, "M" the MRP) as a percentage of the line's rate, to 2 x DISCWIDTH +
// 2 decimals; a rate-wise discount per unit of the pack.
rt::Value CALCSTDISCOUNT(rt::Args a);
// GETPINETRT(27 values): argument 22, set to the batch net rate
// (CALCBHNETRT, called by name) of the values when the tax code (argument
// 4) is the TAXCD of one of the tax rows (argument 1).
rt::Value GETPINETRT(rt::Args a);

// ---- Box and loose quantities

// BOXLOOSEARR(): the unit choices {{"Loose", "L"}, {"Box  ", "B"}}.
rt::Value BOXLOOSEARR(rt::Args a);
// ASSIGNBOXSIZE(product table, batch table, first switch, second switch,
// box size, alternate factor, unit, second unit, quantity factor (out),
// count, box-size factor (out)): the two conversion factors of an entry
// line; TRUE.
rt::Value ASSIGNBOXSIZE(rt::Args a);
// GETPSFACTOR(unit from, unit to, box size, factor, work (out)): the
// factor of a change of unit; 1 while boxes are not used.
rt::Value GETPSFACTOR(rt::Args a);
// PRNCDQTY(quantity in decimal boxes, box size := 100): the quantity as
// boxes.loose (the two decimals hold the loose units).
rt::Value PRNCDQTY(rt::Args a);
// GETPRNQTYFMT(quantity, free quantity, replacement quantity, box size,
// column width := 10, text (out), box part (out), loose part (out), print
// mode (out), sales-in-box text (out)): the printed text of a quantity in
// boxes and loose units with its free and replacement parts.
rt::Value GETPRNQTYFMT(rt::Args a);

// ---- Series letters of stock lines

// ISSUESERIES() ... REPLRECDSERIES(): the letter sets (settings/knconst.h).
rt::Value ISSUESERIES(rt::Args a);
rt::Value RECEIPTSERIES(rt::Args a);
rt::Value PRETSERIES(rt::Args a);
rt::Value SRETSERIES(rt::Args a);
rt::Value REPLISUSERIES(rt::Args a);
rt::Value REPLRECDSERIES(rt::Args a);
// GETSRDESC(-, rate (out), value (out), stock line): the eight-character
// caption of the line's series, with its rate per unit and its value.
rt::Value GETSRDESC(rt::Args a);
// SERIESCHOICE(series letter, seven numbers): the number of the letter S,
// T, I, P, N, M or K (in that order), 0 for any other. Not callable by name.
rt::Value SERIESCHOICE(rt::Args a);

// ---- Purchase rates

// GETBHNETPURCHRT(batch table, tax-type table, discount percent, tax
// sequence number, per box := TRUE, box size (out)): the batch's purchase
// price less the discount, with the purchase taxes of the tax type.
rt::Value GETBHNETPURCHRT(rt::Args a);
// GETPDPURCHRATE(product table, batch table, tax-type table, product code,
// rate (out), KTS rate (out), report missing := FALSE, box size (out),
// keep current batch := FALSE): the net purchase rate per unit of the
// product's latest batch (or of the batch the table stands on, when asked
// and it is one of the product's); TRUE.
rt::Value GETPDPURCHRATE(rt::Args a);

// ---- Short stock

// SSLIST(product table, group table, master-group table, from date, to
// date): the short-stock rows of the dates added up per product as
// {master group name, product name, packing detail, invoice quantity, stock
// quantity}, sorted by master group and product name. The three tables are
// left where the look-ups put them.
rt::Value SSLIST(rt::Args a);

// Enters the functions above (but SERIESCHOICE) under their names.
void register_line_functions();

namespace detail {
void add_line_amounts();
void add_box_loose();
void add_series();
void add_purchase_rates();
void add_short_stock();
}  // namespace detail

}  // namespace formats
