#pragma once

#include <cstdint>
#include <string>

#include "economy/CreditSource.h"
#include "economy/CurrencyTypes.h"
#include "platform/core/Core.h"
#include "platform/core/EngineModule.h"

// What happens in play, told to whoever watches it (sim's lines, the browser's console, tests):
// an engine module that the watcher adds and subscribes to. Without it nothing is told.
class PlayReport : public platform::EngineModule {
  public:
    // The layout file a run scene is built from.
    static void Layout(const std::string& file);
    // A run's health as it starts, and its maximum.
    static void Health(float health, float maximum);
    // A punch's damage and the health it leaves.
    static void Punch(float damage, float health);
    // A counted blade hit: the body part and the hit points it leaves.
    static void Hit(const platform::SceneObject& part, float hitPoints);
    static void Kill(const platform::SceneObject& enemy);
    // A balance changed: by how much, in which currency, from where, and the balance now.
    static void Credit(int64_t amount, CurrencyTypes type, CreditSource source, int64_t balance);
    // A finish block as it is set up and after each cut: its hit points, cuts and whether it broke.
    static void Block(const platform::SceneObject& block, float hitPoints, int cuts, bool broken);

    platform::Event<const std::string&> OnLayout;
    platform::Event<float, float> OnHealth;
    platform::Event<float, float> OnPunch;
    platform::Event<const platform::SceneObject&, float> OnHit;
    platform::Event<const platform::SceneObject&> OnKill;
    platform::Event<int64_t, CurrencyTypes, CreditSource, int64_t> OnCredit;
    platform::Event<const platform::SceneObject&, float, int, bool> OnBlock;

  private:
    // The running engine's report, or none.
    static PlayReport* Get();
};
