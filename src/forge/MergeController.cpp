/*
 * Runs the forge board from the saved counts to the next save. Start turns the counts into pieces
 * and builds a few spares; then Update handles press, drag and release, and a release lets the
 * piece fall or has Gem merge it, slot it or slide it back. gemList holds the pieces on the board
 * and in slots alike, and the slots' own records tell them apart when counting or saving.
 * selectObject is the held model, not its piece, and Gem asks for it through IsHeld before letting
 * a model fall.
 */
#include "forge/MergeController.h"

#include <algorithm>
#include <array>

#include "economy/CurrenciesHandler.h"
#include "economy/SaveLoadManager.h"
#include "forge/Gem.h"
#include "forge/Upgrade.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiModule.h"
#include "shell/Feedback.h"

using platform::Input;
using platform::Log;
using platform::Ref;
using platform::SceneObject;
using platform::Sequence;
using platform::Store;
using platform::Tween;
using platform::Vector3;

namespace {

// Nor a count of ores bought above this; it also keeps the price inside an int.
constexpr int kMostOresBought = 100000000;
// A piece nearer than this to a spawn point, across the board, lies on it.
constexpr float kSpawnClearance = 1.0f;

bool TutorialRunning() {
    return Store::GetInt(SaveLoadManager::forgeTutorial) == 0;
}

}  // namespace

// A saved count out of range is pulled to the nearer end: -5 becomes 0, 200000000 becomes
// 100000000.
int MergeController::ShardCount() {
    const int saved = Store::GetInt("ShardCount");
    if (saved >= 0 && saved <= kMostOresBought) return saved;
    const int kept = saved < 0 ? 0 : kMostOresBought;
    Log::Warning("ShardCount holds " + std::to_string(saved) +
                 ", which no player bought: it counts as " + std::to_string(kept));
    // Saved back, so the fault is told once and not at every refresh of the price.
    Store::SetInt("ShardCount", kept);
    return kept;
}

int MergeController::Price() {
    // No ore bought gives 10, three give 25; at the highest count the price is 500000010, still
    // inside a 32-bit int. AddOre works out the same sum itself, so the two must change together.
    return 5 * ShardCount() + 10;
}

std::string MergeController::GemKey(int grade) {
    return "Gem" + std::to_string(grade);
}

bool MergeController::IsHeld(const SceneObject* model) const {
    return model && selectObject.Get() == model;
}

void MergeController::Awake() {
    instance = this;
}

void MergeController::Start() {
    UpdateButton();
    // Coins earned while the forge is open (the test key) make the ore affordable at once.
    Ref<MergeController> self(this);
    // The Ref lets the callback do nothing once the controller is gone, and isLeaving keeps it off
    // the button after SaveGems.
    CurrenciesHandler::GetInstance()->AddCurrencyOnChangedAction(CurrencyTypes::Coins, [self] {
        if (self && !self->isLeaving) self->UpdateButton();
    });
    std::array<int, Gem::kMaxGrade + 1> pieces{};
    int room = kMostPiecesOnTheBoard;
    // Counting down gives the highest grades the room first: with 100 saved of grade 10 and 50 of
    // grade 1, all 100 are placed, then 20 of grade 1, and 30 go to waiting.
    for (int n = Gem::kMaxGrade; n >= 1; --n) {
        int saved = Store::GetInt(GemKey(n));
        if (saved < 0 || saved > kMostOresBought) {
            const int kept = saved < 0 ? 0 : kMostOresBought;
            Log::Warning(GemKey(n) + " holds " + std::to_string(saved) +
                         " pieces, which no player bought: it counts as " + std::to_string(kept));
            saved = kept;
        }
        pieces[n] = std::min(saved, room);
        room -= pieces[n];
        waiting[n] = saved - pieces[n];
        if (waiting[n] > 0) {
            Log::Warning(GemKey(n) + " holds " + std::to_string(saved) +
                         " pieces; the board takes " + std::to_string(pieces[n]) +
                         ", as it holds " + std::to_string(kMostPiecesOnTheBoard) +
                         " in all, the highest grades first: the other " +
                         std::to_string(waiting[n]) +
                         " stay saved until the board has room for them at a later visit");
        }
    }
    for (int n = 1; n <= Gem::kMaxGrade; ++n) {
        for (int k = 0; k < pieces[n]; ++k) {
            const int spawn = platform::Random::Range(0, static_cast<int>(spawnPositions.size()));
            SceneObject* piece = CopyGem(spawn);
            // The grade is set before activation, as Gem::Start picks the model to scale in by
            // gemIndex.
            piece->GetComponent<Gem>()->gemIndex = n;
            piece->SetActive(true);
        }
    }
    // No more spares than the board has room for now: with 115 pieces on it, 5 are built, not 12.
    const int spares = std::min(kSpareOre, kMostPiecesOnTheBoard - PiecesOnTheBoard());
    for (int i = 0; i < spares; ++i)
        spareOre.emplace_back(gemTemplate.Instantiate());
    SwordIndexStart();
}

// Takes spares from the back, dropping those whose object is gone, and builds a piece only when
// none is left. The caller sets any grade other than the template's and activates the piece.
SceneObject* MergeController::CopyGem(int spawnIndex) {
    const Vector3 at = spawnPositions[spawnIndex]->Position();
    const platform::Quaternion upright(1.0f, 0.0f, 0.0f, 0.0f);
    SceneObject* piece = nullptr;
    while (!piece && !spareOre.empty()) {
        piece = spareOre.back().Get();
        spareOre.pop_back();
    }
    if (piece) {
        // Last among the scene's objects, where a copy made now would be.
        piece->SetAsLastSibling();
        piece->SetPosition(at);
        piece->SetRotation(upright);
    } else {
        piece = gemTemplate.Instantiate(at, upright);
    }
    // Listed at once, so that a save in this frame already counts it.
    gemList.push_back(piece);
    return piece;
}

// Height is left out, so a piece still falling or lifted above the point takes it too. The model
// is asked because it, not the piece, is what moves.
bool MergeController::IsFree(const SceneObject& spawn) const {
    const platform::Vector2 at(spawn.Position().x, spawn.Position().z);
    return std::none_of(gemList.begin(), gemList.end(), [&](const Ref<SceneObject>& piece) {
        if (!piece) return false;
        const Vector3 p = piece->GetComponent<Gem>()->Model()->Position();
        return glm::distance(platform::Vector2(p.x, p.z), at) < kSpawnClearance;
    });
}

// Counted, then the chosen one found again: a purchase's frame takes no memory for the list.
int MergeController::FreeSpawnOr(int r) const {
    const auto free = [this](int i) {
        return IsFree(*spawnPositions[static_cast<std::size_t>(i)]);
    };
    const int spawns = static_cast<int>(spawnPositions.size());
    int frees = 0;
    for (int i = 0; i < spawns; ++i)
        frees += free(i) ? 1 : 0;
    if (frees == 0) return r;
    // Picks one free point by its rank: with points 2, 5 and 9 free and left at 1, point 2 lowers
    // it to 0 and point 5 is returned. Taken points do not lower it, as && stops before the
    // decrement.
    int left = platform::Random::Range(0, frees);
    for (int i = 0; i < spawns; ++i) {
        if (free(i) && left-- == 0) return i;
    }
    return r;
}

void MergeController::Update() {
    if (Input::GetMouseButtonDown(0)) Press();
    if (Input::GetMouseButton(0)) Hold();
    if (Input::GetMouseButtonUp(0)) Release();
    // Comes after Release, so that a slot goes dark in the frame its piece is dropped.
    ShowTargetSlot();
    if (Input::GetKeyDown(platform::KeyCode::Alpha5))
        levelUps.push_back(StartSequence(SetUpgradeSword(1)));
}

void MergeController::Press() {
    // A press meant for a button, a slider or an open panel is not the board's.
    if (isLeaving || platform::Time::TimeScale() == 0.0f || platform::Ui::IsPointerOverInput())
        return;
    platform::Camera* camera = platform::Camera::Main();
    const platform::Ray ray = camera->ScreenPointToRay(Vector3(Input::MousePosition(), 0.0f));
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray, hit, 100.0f, layerMask)) return;
    SceneObject* object = hit.object;
    if (!object || !object->CompareTag("Shard")) return;
    SceneObject* model = object->Parent();
    SceneObject* piece = model->Parent();
    Gem* gem = piece->GetComponent<Gem>();
    if (gem->IsMerging()) return;

    Log::Info("Gem");
    for (const Ref<Upgrade>& slot : upgrades) {
        // A piece lifted out of a slot is still in gemList; emptying the slot before SaveBoard
        // makes it count on the board again.
        if (slot->Gem.Get() != piece) continue;
        slot->GiveSword();
        slot->Gem = nullptr;
        slot->isEmpty = true;
        SwordIndexStart();
        SaveBoard();
    }
    selectObject = model;
    gem->Pick();
    Feedback::PiecePicked();
    model->GetComponent<platform::Rigidbody>()->SetIsKinematic(true);
    Tween::MoveY(model, 4.0f, 0.1f);
    Tween::Rotate(model, Vector3(0.0f), 0.1f);
    StartSequence(SetDown());
    if (TutorialRunning()) handTutorial->SetActive(false);
}

// Hold leaves the piece alone until isMove is set, which gives the 0.1 s lift time to finish
// first.
Sequence MergeController::SetDown() {
    co_await platform::WaitSeconds(0.1f);
    isMove = true;
}

void MergeController::Hold() {
    platform::Camera* camera = platform::Camera::Main();
    const platform::Ray ray = camera->ScreenPointToRay(Vector3(Input::MousePosition(), 0.0f));
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray, hit, 200.0f, layerMask1)) return;
    if (!selectObject || !isMove) return;
    const Vector3 p = selectObject->Position();
    // Only x and z come from the hit; the height stays, so dragging does not undo the lift.
    selectObject->SetPosition(Vector3(hit.point.x, p.y, hit.point.z));
}

void MergeController::Release() {
    // The piece is let go before its drop is decided: every step of the drop may move it.
    SceneObject* model = selectObject.Get();
    const bool followed = isMove;
    // Gem::SetKinematic refuses to let a held model fall, so without this a merge whose target has
    // vanished would leave the piece hanging.
    selectObject = nullptr;
    isMove = false;
    if (model) {
        const Vector3 p = model->Position();
        Gem* g = model->Parent()->GetComponent<Gem>();
        // The board spans x from -1 to 6.5 and z from 0.4 to 13.5, edges included. A drop at x 7
        // is outside, and MoveField tries the touched slot before sliding the piece back.
        if (p.x > 6.5f || p.x < -1.0f || p.z > 13.5f || p.z < 0.4f) {
            g->MoveField();
            if (TutorialRunning()) EndTutorial();
        } else if (g->isMerge && followed) {
            Log::Info("1");
            // Nothing merges onto the top grade: the piece goes back as one dropped outside.
            if (g->MergeTargetIsTop()) {
                g->MoveBack();
            } else {
                g->MoveMerge();
                if (TutorialRunning()) TutorialStep3();
            }
        } else {
            // A tap that never lifted the piece off a pile drops it where it was.
            Log::Info("2");
            model->GetComponent<platform::Rigidbody>()->SetIsKinematic(false);
        }
    }
}

void MergeController::ShowTargetSlot() {
    const Gem* held = selectObject ? selectObject->Parent()->GetComponent<Gem>() : nullptr;
    for (const Ref<Upgrade>& slot : upgrades) {
        if (!slot->highlight) continue;
        // Gem::MoveField decides by the same two fields, so the lit slot is the one a drop outside
        // the board would try.
        const bool target =
            held && held->isUpgrade && held->upgradeSceneObject.Get() == &slot->Owner();
        if (slot->highlight->ActiveSelf() != target) slot->highlight->SetActive(target);
    }
}

void MergeController::EndTutorial() {
    Store::SetInt(SaveLoadManager::forgeTutorial, 1);
    // Whichever step was showing, none of its hints outlives the tutorial.
    for (SceneObject* hint : {text1.Get(), text2.Get(), text3.Get(), ButtonHands.Get()})
        hint->SetActive(false);
    Tween::Kill(handTutorial);
    handTutorial->SetActive(false);
}

// Counts the listed pieces that still exist, less those in a filled slot: 12 listed with 2 in
// slots give 10. Setting a piece into a slot thus frees a place for a purchase.
int MergeController::PiecesOnTheBoard() const {
    const auto inSlot = [&](const SceneObject* piece) {
        return std::any_of(upgrades.begin(), upgrades.end(), [&](const Ref<Upgrade>& slot) {
            return slot && !slot->isEmpty && slot->Gem.Get() == piece;
        });
    };
    return static_cast<int>(std::count_if(gemList.begin(), gemList.end(), [&](const auto& piece) {
        return piece && !inSlot(piece.Get());
    }));
}

bool MergeController::BoardIsFull() const {
    return PiecesOnTheBoard() >= kMostPiecesOnTheBoard;
}

void MergeController::AddOre() {
    if (isLeaving || BoardIsFull()) return;
    // Read before it is raised, so the player pays the price shown: with 3 bought this ore costs
    // 25 and the next one 30.
    const int s = ShardCount();
    CurrenciesHandler::GetInstance()->UpdateCurrency(-(5 * s + 10), CurrencyTypes::Coins, false,
                                                     false, CreditSource::Ore);
    Store::SetInt("ShardCount", s + 1);
    const int r = platform::Random::Range(0, static_cast<int>(spawnPositions.size()));
    const int c = count;
    count = c + 1;
    // The first two purchases after opening land on fixed points 4 and 13, so spawnPositions needs
    // at least 14 entries. Later ones take a random free point, or r when none is free.
    const int spawn = c == 0 ? 4 : c == 1 ? 13 : FreeSpawnOr(r);
    SceneObject* piece = CopyGem(spawn);
    piece->SetActive(true);
    // Saved with the coins it cost, in this frame.
    SaveBoard();
    Feedback::OreBought();
    SceneObject& button = buyButton->Owner();
    // Punches only a button at rest, as a quick second purchase would otherwise start a punch from
    // a scale that is not 1.
    if (glm::length2(button.LocalScale() - Vector3(1.0f)) < 1e-10f)
        Tween::PunchScale(&button, Vector3(0.5f), 0.25f, 3, 1.0f);
    UpdateButton();
    if (count == 1) shard1 = piece;
    if (count == 2) {
        shard2 = piece;
        if (TutorialRunning()) TutorialStep2();
    }
}

void MergeController::UpdateButton() {
    const int price = Price();
    const bool full = BoardIsFull();
    buyText->text = full ? "FULL" : std::to_string(price);
    buyText->alignment = full ? platform::TextAlignment::Center : platform::TextAlignment::Left;
    if (buyCoin) buyCoin->SetActive(!full);
    // AddOre does not compare the coins with the price; this switch is what holds back a purchase
    // the player cannot pay.
    buyButton->SetInteractable(
        !full && CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Coins) >= price);
}

void MergeController::TutorialStep2() {
    text1->SetActive(false);
    ButtonHands->SetActive(false);
    text2->SetActive(true);
    // A piece merged away before the second purchase leaves the hand where it was.
    if (shard1 && shard2) PointHand(shard1->Position(), shard2->Position());
}

void MergeController::TutorialStep3() {
    text2->SetActive(false);
    text3->SetActive(true);
    if (!gemList.empty() && gemList.front())
        PointHand(gemList.front()->Position(), upgradeField->Position());
}

void MergeController::PointHand(const Vector3& from, const Vector3& to) {
    // The earlier looping move is stopped first, so that two moves do not pull the hand at once.
    // The hand keeps height 4 whatever the heights of the two ends.
    Tween::Kill(handTutorial);
    handTutorial->SetPosition(Vector3(from.x, 4.0f, from.z));
    handTutorial->SetActive(true);
    Tween::Move(handTutorial, Vector3(to.x, 4.0f, to.z), 2.0f).SetLoops(-1);
}

void MergeController::SaveGems() {
    for (const Ref<Upgrade>& slot : upgrades) {
        if (!slot->isEmpty) Log::Info("Save Gem");
    }
    SaveBoard();
    for (const Ref<Upgrade>& slot : upgrades) {
        if (slot->isEmpty) continue;
        std::erase_if(
            gemList, [&](const Ref<SceneObject>& piece) { return piece.Get() == slot->Gem.Get(); });
    }
    // Set last, so that the save above still refreshes the button; from here on Press and AddOre
    // do nothing.
    isLeaving = true;
}

void MergeController::SaveBoard() {
    for (const Ref<Upgrade>& slot : upgrades) {
        const std::string key = Upgrade::Key(slot->upgradeIndex);
        Store::SetInt(key, slot->isEmpty ? 0 : slot->Grade());
    }
    // The pieces in slots are counted there; the list keeps them, as they may come back out.
    auto inSlot = [&](const SceneObject* piece) {
        return std::any_of(upgrades.begin(), upgrades.end(), [&](const Ref<Upgrade>& slot) {
            return !slot->isEmpty && slot->Gem.Get() == piece;
        });
    };
    std::array<int, Gem::kMaxGrade + 1> pieces{};
    for (const Ref<SceneObject>& piece : gemList) {
        if (!piece || inSlot(piece.Get())) continue;
        const int grade = piece->GetComponent<Gem>()->gemIndex;
        if (grade >= 1 && grade <= Gem::kMaxGrade) ++pieces[static_cast<std::size_t>(grade)];
    }
    for (int n = 1; n <= Gem::kMaxGrade; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // The pieces held back in Start are added again, or the first save would lose them: 7 of a
        // grade on the board and 3 waiting are saved as 10.
        Store::SetInt(GemKey(n), pieces[i] + waiting[i]);
    }
    // A merge or a piece set into a slot makes room for another purchase.
    if (!isLeaving) UpdateButton();
}
