/*
 * Passes what happens in play on to the running engine's report. Each static call looks the report
 * up anew through Get and raises the matching event with its arguments unchanged; no pointer is
 * kept between calls. Without an engine or the module the call does nothing, so callers need no
 * check of their own.
 */
#include "shell/PlayReport.h"

#include "platform/core/Engine.h"

// Current is asked for only after HasCurrent says yes. Null is a normal answer here.
PlayReport* PlayReport::Get() {
    return platform::Engine::HasCurrent() ? platform::Engine::Current().GetModule<PlayReport>()
                                          : nullptr;
}

void PlayReport::Layout(const std::string& file) {
    if (PlayReport* report = Get()) report->OnLayout(file);
}

void PlayReport::Health(float health, float maximum) {
    if (PlayReport* report = Get()) report->OnHealth(health, maximum);
}

void PlayReport::Punch(float damage, float health) {
    if (PlayReport* report = Get()) report->OnPunch(damage, health);
}

void PlayReport::Hit(const platform::SceneObject& part, float hitPoints) {
    if (PlayReport* report = Get()) report->OnHit(part, hitPoints);
}

void PlayReport::Kill(const platform::SceneObject& enemy) {
    if (PlayReport* report = Get()) report->OnKill(enemy);
}

void PlayReport::Credit(int64_t amount, CurrencyTypes type, CreditSource source, int64_t balance) {
    if (PlayReport* report = Get()) report->OnCredit(amount, type, source, balance);
}

void PlayReport::Block(const platform::SceneObject& block, float hitPoints, int cuts, bool broken) {
    if (PlayReport* report = Get()) report->OnBlock(block, hitPoints, cuts, broken);
}
