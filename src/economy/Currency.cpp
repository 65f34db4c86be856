/*
 * Holds the balance rules of one currency. Init loads the saved amount and creates the coin pool;
 * after that every change goes through Update, which adds with saturation, refreshes the counter,
 * tells the listeners and saves.
 */
#include <limits>
#include <string>

#include "economy/CurrenciesHandler.h"
#include "economy/SaveLoadManager.h"
#include "helpers/NumberExtensions.h"
#include "platform/core/Log.h"

using Currency = CurrenciesHandler::Currency;

namespace {

// A balance stops at the 64-bit limits instead of wrapping round to the other end.
int64_t SaturatedSum(int64_t amount, int64_t value, const std::string& name) {
    int64_t sum = 0;
    // The builtin returns true on overflow. Only a positive change can pass the upper limit and
    // only a negative one the lower, so the sign of value picks the end.
    if (!__builtin_add_overflow(amount, value, &sum)) return sum;
    sum = value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    platform::Log::Warning("Currency: a change of " + std::to_string(value) + " to the " + name +
                           " balance of " + std::to_string(amount) +
                           " passes the limit; the balance stops at " + std::to_string(sum));
    return sum;
}

}  // namespace

void Currency::Init() {
    Load();
    spawnedObjs = Wexa::Helpers::Pool<platform::Rigidbody>(coinTemplate, true, 3.0f);
}

void Currency::Update(int64_t value, bool playAnim, bool fromStart) {
    amount = SaturatedSum(amount, value, name);
    if (amountText) amountText->text = Wexa::Helpers::NumberExtensions::ToUnitString(amount);
    // Listeners run after the balance and its text are set but before this change is saved.
    OnChanged.Invoke();
    // A caller that asks for the animation needs anim to be set; the counter text, in contrast, is
    // optional.
    if (playAnim) anim->SetTrigger("pop");
    // At the start the amount has just come from the save, so there is nothing to write.
    if (!fromStart) Save();
}

void Currency::Save() {
    SaveLoadManager::SetCurrency(CurrencyTypeName(type), amount);
}

void Currency::Load() {
    amount = SaveLoadManager::GetCurrency(CurrencyTypeName(type));
    if (amount >= 0) return;
    platform::Log::Warning("Currency: the saved balance \"Currency_" +
                           std::string(CurrencyTypeName(type)) + "\" is " + std::to_string(amount) +
                           ", below 0; it reads as 0");
    amount = 0;
    // Written back, so the damaged balance is reported once and not again in every scene.
    Save();
}
