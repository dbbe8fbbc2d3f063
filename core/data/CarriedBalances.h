#pragma once
// The credit balances that a month's declaration carries forward into the
// next month, of its own operations and of tax substitution: each the
// balance of its period (PeriodBalance) over that declaration's own totals
// and its own opening balance. A new declaration starts from them and the
// validation checks a declaration's openings against them, both through
// this one routine.

#include "platform/base/Currency.h"

#include <optional>

struct CarriedBalances {
    Currency own;
    Currency taxSubstitution;
};

// What the taxpayer's declaration of the month before `month` of `year`
// (December of the year before for January) carries forward, cut to cents:
// that of the declaration with the highest key, so a rectifying one wins
// over the one it rectifies; none when the taxpayer has no declaration that
// month. The queries run on DMDefGeral.cdsAuxiliar; one that fails shows the
// message of a failing query and aborts silently.
std::optional<CarriedBalances> BalancesCarriedInto(qint64 registration, int year, int month);
