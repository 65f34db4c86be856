/*
 * Looks for a fixed set of components on an object and copies a value from those it finds into one
 * JSON entry; a missing component adds no field. Some share a field name, and there the later
 * check has the last word.
 */
#include "app/ObjectFields.h"

#include "app/Numbers.h"
#include "finish/FinishCutter.h"
#include "forge/Gem.h"
#include "forge/Upgrade.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "run/Cut.h"
#include "stats/HoldButton.h"

namespace app {

void AddObjectFields(const platform::SceneObject& object, platform::Json& entry) {
    if (const auto* control = object.GetComponent<platform::Selectable>())
        entry["interactable"] = control->IsInteractable();
    if (const auto* hold = object.GetComponent<Wexa::Stats::HoldButton>())
        entry["interactable"] = hold->buttonValues.interactable && hold->IsActiveAndEnabled();
    if (const auto* label = object.GetComponent<platform::Text>()) entry["text"] = label->text;
    if (const auto* piece = object.GetComponent<Gem>()) entry["grade"] = piece->gemIndex;
    if (const auto* slot = object.GetComponent<Upgrade>()) entry["grade"] = slot->Grade();
    // Shortest keeps a float's digits short: 0.1f is written as 0.1, not 0.10000000149011612.
    if (const auto* part = object.GetComponent<Cut>()) entry["hp"] = Shortest(part->heal);
    if (const auto* block = object.GetComponent<FinishCutter>())
        entry["hp"] = Shortest(block->Indexhealth);
}

}  // namespace app
