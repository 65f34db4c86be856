#include "stats/StatsHandler.h"

#include <cstdint>
#include <utility>

#include "economy/CurrenciesHandler.h"
#include "helpers/NumberExtensions.h"
#include "shell/Feedback.h"

using platform::Ref;
using Wexa::Helpers::NumberExtensions;

namespace Wexa::Stats {

StatsHandler::StatUnit::StatUnit(std::shared_ptr<Stat> shown, StatUI* row)
    : statType(shown->StatType()), stat(std::move(shown)), statUI(row) {
    statUI->Init(stat);
}

void StatsHandler::StatUnit::Init() {
    stat = StatsHandler::GetInstance()->GetStat(statType);
    stat->Init();
    // A unit carries on from the saved level, so a stat bought to its limit stays there in
    // every scene and the price is the one of the next level.
    level = stat->Level();
    price += offset * static_cast<float>(level);
    const Ref<StatsHandler> handler(StatsHandler::GetInstance());
    const int index = id;
    statUI->onPurchased += [handler, index] {
        if (handler) handler->stats[static_cast<std::size_t>(index)].Buy();
    };
    statUI->Init(stat);
}

void StatsHandler::StatUnit::Buy() {
    StatsHandler* handler = StatsHandler::GetInstance();
    CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
    // A row can stay usable for one change after the balance dropped: never charge past it.
    if (level >= stat->MaxLevel() || !wallet->CanBuy(price, handler->BuyCurrencyType())) {
        statUI->UpdateUI(price, CanBuy());
        return;
    }
    level += 1;
    statUI->OnPurchasedSucceeded();
    Feedback::StatBought();
    wallet->UpdateCurrency(-static_cast<int64_t>(price), handler->BuyCurrencyType(), false, false,
                           CreditSource::Stat);
    price += offset;
    handler->UpgradeStat(id);
    // The wallet refreshed every row before the charge: the others may now show a price the
    // balance no longer covers.
    handler->UpdatePurchaseUI();
}

void StatsHandler::StatUnit::UpdatePurchaseUI() {
    statUI->UpdateUI(price, CanBuy());
}

void StatsHandler::StatUnit::SetText(const Stat& shown) {
    const auto written = [this](float value) {
        const float v = offset + UITextMultiplier * value;
        return prefix +
               (isUsingUnitText ? NumberExtensions::ToUnitString(v)
                                : NumberExtensions::ToOneDecimalString(v)) +
               suffix;
    };
    statUI->SetFromToTexts(written(shown.ValueAt(shown.Level())),
                           written(shown.ValueAt(shown.Level() + 1)));
}

StatsHandler* StatsHandler::GetInstance() {
    if (!Instance) Instance = platform::FindObjectOfType<StatsHandler>(true);
    return Instance.Get();
}

void StatsHandler::UpgradeStat(int i) {
    StatUnit& unit = stats[static_cast<std::size_t>(i)];
    unit.stat->Upgrade();
    unit.SetText(*unit.stat);
    OnStatChanged.Invoke();
}

void StatsHandler::Awake() {
    Instance = this;
    for (StatUnit& unit : stats)
        unit.Init();
}

void StatsHandler::Start() {
    for (StatUnit& unit : stats)
        unit.SetText(*unit.stat);
    const Ref<StatsHandler> self(this);
    CurrenciesHandler::GetInstance()->OnCurrencyChanged += [self] {
        if (self) self->UpdatePurchaseUI();
    };
    UpdatePurchaseUI();
}

void StatsHandler::UpdatePurchaseUI() {
    for (StatUnit& unit : stats)
        unit.UpdatePurchaseUI();
}

}  // namespace Wexa::Stats
