/*
 * Turns a press into damage: Update casts a ray from the camera through the pointer and gives
 * TapDamage to the enemy it meets. The damage is worked out anew for each hit, so it follows the
 * attack stat and the equipped cards of that moment. Start writes the figure of its own moment to
 * the text.
 */
#include "stats/PlayerBehaviour.h"

#include <array>
#include <charconv>
#include <string>

#include "cards/CardsHandler.h"
#include "helpers/NumberExtensions.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "stats/EnemyBehaviour.h"
#include "stats/RunBonus.h"
#include "stats/StatsHandler.h"

using platform::Input;

namespace Wexa::Stats {

namespace {

// A value as the log writes numbers: its shortest exact form, 11.6 rather than 11.600000381.
std::string ShortestText(float value) {
    std::array<char, 32> buffer{};
    // to_chars writes no closing zero, so the text's end is taken from result.ptr.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

// The cards' damage is added after the multiplication: base 5, attack 1.5 and cards worth 4 give
// 11.5. A missing collection adds 0, but a stats handler with an Attack stat must exist.
float PlayerBehaviour::TapDamage() const {
    const Wexa::Cards::CardsHandler* collection = Wexa::Cards::CardsHandler::GetInstance();
    const float fromCards = collection ? EquippedBonus(*collection).damage : 0.0f;
    return baseDamage * StatsHandler::GetInstance()->GetStatValue(StatTypes::Attack) + fromCards;
}

void PlayerBehaviour::Start() {
    if (const Wexa::Cards::CardsHandler* collection = Wexa::Cards::CardsHandler::GetInstance()) {
        for (const Wexa::Cards::CardPtr& card : collection->GetEquippedCards()) {
            if (!card) continue;
            platform::Log::Info(card->Name());
            platform::Log::Info(ShortestText(card->Damage()));
        }
    }
    if (tapDamageText)
        tapDamageText->text =
            "Tap damage " + Wexa::Helpers::NumberExtensions::ToOneDecimalString(TapDamage());
}

void PlayerBehaviour::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    const platform::Vector2 pointer = Input::MousePosition();
    const platform::Ray ray = cam->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
    platform::RaycastHit hit;
    // Only the Enemy layer is tested, so an object of another layer in front doesn't block the
    // tap. Enemies farther than 100 units are out of reach.
    if (!platform::Physics::Raycast(ray, hit, 100.0f, platform::LayerMask::GetMask("Enemy"))) {
        return;
    }
    // Something on the enemy layer that is no enemy takes no damage.
    auto* enemy = hit.collider->GetComponent<EnemyBehaviour>();
    if (!enemy) return;
    enemy->TakeDamage(TapDamage());
}

}  // namespace Wexa::Stats
