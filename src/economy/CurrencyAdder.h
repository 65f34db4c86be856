#pragma once

#include "economy/CurrencyTypes.h"
#include "platform/core/Component.h"

// A control that adds 1000 of one currency at once (a testing aid bound to a button).
class CurrencyAdder : public platform::Component {
  public:
    CurrencyTypes currencyType = CurrencyTypes::Coins;

    void AddCurrency();
};
