#include "economy/CurrenciesHandler.h"
#include "economy/SaveLoadManager.h"
#include "helpers/NumberExtensions.h"

using Currency = CurrenciesHandler::Currency;

void Currency::Init() {
    Load();
    spawnedObjs = Wexa::Helpers::Pool<platform::Rigidbody>(coinTemplate, true, 3.0f);
}

void Currency::Update(int64_t value, bool playAnim, bool fromStart) {
    amount += value;
    if (amountText) amountText->text = Wexa::Helpers::NumberExtensions::ToUnitString(amount);
    OnChanged.Invoke();
    if (playAnim) anim->SetTrigger("pop");
    if (!fromStart) Save();
}

void Currency::Save() {
    SaveLoadManager::SetCurrency(CurrencyTypeName(type), amount);
}

void Currency::Load() {
    amount = SaveLoadManager::GetCurrency(CurrencyTypeName(type));
}
