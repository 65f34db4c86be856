/*
 * Credits the wallet directly, with no flight or pop, and saves.
 */
#include "economy/CurrencyAdder.h"

#include "economy/CurrenciesHandler.h"

void CurrencyAdder::AddCurrency() {
    CurrenciesHandler::GetInstance()->UpdateCurrency(1000, currencyType, false, false);
}
