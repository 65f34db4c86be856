/*
 * Supplies the looks that the card widgets share: rarity colours and names, animator controllers,
 * bars, frames and a helper that attaches button actions. The controllers find what they move by
 * the path of a child object, so the tree they are put on must contain that name. The widget
 * builders create ready-made objects under a given parent and return the parts the caller has to
 * keep. Rarity is an index from 0 to kRarityCount - 1 throughout.
 */
#include <string>

#include "content/armory/CardsParts.h"
#include "content/kit/CardPictures.h"
#include "content/kit/UiAnimations.h"
#include "content/kit/UiKit.h"
#include "platform/anim/Animator.h"

using namespace platform;
using namespace content::ui;
using namespace Wexa::Cards;
namespace pal = content::ui::palette;

namespace content::cards {

// The position is the rarity, in the same order as the names below; the two lists have to change
// together.
const std::array<Color, kRarityCount> kRarityColors{
    Color(0.62f, 0.66f, 0.72f, 1.0f), Color(0.30f, 0.80f, 0.40f, 1.0f),
    Color(0.25f, 0.55f, 1.00f, 1.0f), Color(0.68f, 0.35f, 0.95f, 1.0f),
    Color(1.00f, 0.72f, 0.10f, 1.0f)};
const std::array<const char*, kRarityCount> kRarityNames{"Common", "Uncommon", "Rare", "Epic",
                                                         "Legendary"};

// For a window that pops in and shrinks away. The clips change just the scale of the object at
// `path`, so switching the object off after Hide is left to whoever fires the trigger.
std::shared_ptr<const AnimatorController> ShowHideController(const std::string& path) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"show", AnimatorParameterType::Trigger, false},
                              {"hide", AnimatorParameterType::Trigger, false}};
    controller->states.push_back({"Shown", Clip("Shown", path, AnimatedProperty::LocalScale, 0.1f,
                                                false, {{0.0f, Vector3(1.0f)}})});
    // Grows past full size to 1.06 at 0.14 s and settles at 1, where the Shown state holds it too.
    controller->states.push_back(
        {"Show", Clip("Show", path, AnimatedProperty::LocalScale, 0.2f, false,
                      {{0.0f, Vector3(0.6f)}, {0.14f, Vector3(1.06f)}, {0.2f, Vector3(1.0f)}})});
    controller->states.push_back(
        {"Hide", Clip("Hide", path, AnimatedProperty::LocalScale, 0.1f, false,
                      {{0.0f, Vector3(1.0f)}, {0.1f, Vector3(0.6f)}})});
    controller->transitions = {{"", "Show", {{"show", true}}}, {"", "Hide", {{"hide", true}}}};
    return controller;
}

// Moves the slot's child "Body": Shake tilts it, Reminder swells it once, Idle brings it to rest.
std::shared_ptr<const AnimatorController> SlotController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"idle", AnimatorParameterType::Trigger, false},
                              {"shake", AnimatorParameterType::Trigger, false},
                              {"reminder", AnimatorParameterType::Trigger, false}};
    // Writes the angle 0 and does not merely stop, because Shake may be left in the middle of a
    // tilt.
    controller->states.push_back({"Idle", Clip("Idle", "Body", AnimatedProperty::LocalEulerAngles,
                                               0.1f, false, {{0.0f, Vector3(0.0f)}})});
    // Swings 6 degrees to either side and repeats; the first and last keys are both 0, so the loop
    // has no jump.
    controller->states.push_back(
        {"Shake", Clip("Shake", "Body", AnimatedProperty::LocalEulerAngles, 0.36f, true,
                       {{0.0f, Vector3(0.0f)},
                        {0.09f, Vector3(0.0f, 0.0f, 6.0f)},
                        {0.27f, Vector3(0.0f, 0.0f, -6.0f)},
                        {0.36f, Vector3(0.0f)}})});
    controller->states.push_back(
        {"Reminder", Clip("Reminder", "Body", AnimatedProperty::LocalScale, 0.6f, false,
                          {{0.0f, Vector3(1.0f)}, {0.3f, Vector3(1.12f)}, {0.6f, Vector3(1.0f)}})});
    // The last transition has no trigger: Reminder goes back to Idle by itself when its 0.6 s clip
    // has run to the end.
    controller->transitions = {{"", "Idle", {{"idle", true}}},
                               {"", "Shake", {{"shake", true}}},
                               {"", "Reminder", {{"reminder", true}}},
                               {"Reminder", "Idle", {}, 1.0f}};
    return controller;
}

// A single state with no triggers, so the pop plays once when the tile's animator starts.
std::shared_ptr<const AnimatorController> TilePopController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(
        {"Pop", Clip("Pop", "Body", AnimatedProperty::LocalScale, 0.25f, false,
                     {{0.0f, Vector3(0.3f)}, {0.18f, Vector3(1.08f)}, {0.25f, Vector3(1.0f)}})});
    return controller;
}

// A slider used as a progress display, made of a dark track, an inset area and a coloured fill.
Slider* Bar(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
            Color fill) {
    RectTransform* track = Node(name, parent, position, size);
    AddImage(*track, Sprite::RoundedRect(size, size.y * 0.5f), Color(0.03f, 0.04f, 0.09f, 1.0f));
    // Taking 24 off both sides leaves a rim of 12 all round: a bar of 2100 by 130 has an area of
    // 2076 by 106.
    RectTransform* area = Node("FillArea", &track->Owner(), {0.0f, 0.0f}, size - Vector2(24.0f));
    RectTransform* fillRect = RectTransform::Create("Fill", &area->Owner());
    AddImage(*fillRect, Sprite::RoundedRect({100.0f, size.y - 24.0f}, (size.y - 24.0f) * 0.5f),
             fill);
    auto* slider = track->Owner().AddComponent<Slider>();
    // The slider sizes the fill from its value, which is why the fill gets no size here.
    slider->fillRect = fillRect;
    // Keeps the player from dragging the progress.
    slider->SetInteractable(false);
    return slider;
}

// Makes one frame for each rarity, all in the same place and all off. The list index is the
// rarity, so the caller shows a card's rarity by turning on that one entry.
std::vector<Ref<SceneObject>> RarityFrames(SceneObject* parent, Vector2 size, float markY) {
    std::vector<Ref<SceneObject>> frames;
    for (int r = 0; r < kRarityCount; ++r) {
        RectTransform* frame =
            Node(std::string("Frame") + kRarityNames[static_cast<std::size_t>(r)], parent,
                 {0.0f, 0.0f}, size);
        AddImage(*frame, Sprite::RoundedRect(size, 70.0f),
                 kRarityColors[static_cast<std::size_t>(r)]);
        // 44 smaller than the frame, so the rarity's colour stays visible as a border 22 wide
        // around the dark middle.
        RectTransform* inner = Node("Inner", &frame->Owner(), {0.0f, 0.0f}, size - Vector2(44.0f));
        AddImage(*inner, Sprite::RoundedRect(size - Vector2(44.0f), 56.0f),
                 Color(0.10f, 0.11f, 0.19f, 1.0f));
        // The width and height factors keep the mark at 4 to 1: a frame 1000 wide gets one of 620
        // by 155.
        RectTransform* mark =
            Node("Mark", &frame->Owner(), {0.0f, markY}, {size.x * 0.62f, size.x * 0.155f});
        AddImage(*mark, RarityMark(r), kRarityColors[static_cast<std::size_t>(r)]);
        frame->Owner().SetActive(false);
        frames.emplace_back(&frame->Owner());
    }
    return frames;
}

// Hands back the button it was given, so that creating, wiring and storing one fits in a single
// expression. Actions added earlier stay in place.
Button* Wire(Button* button, std::function<void()> action) {
    button->onClick += std::move(action);
    return button;
}

}  // namespace content::cards
