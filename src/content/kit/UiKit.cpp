/*
 * Builds interface elements in code, as objects under a given parent. Node makes the sized,
 * centred rectangle on which Panel, Label and TextButton put their components, while FullScreen
 * and SafeLayer make layers without a size of their own.
 */
#include "content/kit/UiKit.h"

#include "shell/Feedback.h"

using namespace platform;

namespace content::ui {

// Both anchors are one point, so the size delta is the real size and the position runs from that
// point to the node's centre.
RectTransform* Node(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
                    Vector2 anchor) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* FullScreen(const std::string& name, SceneObject* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Stretch();
    return rect;
}

// Sets no anchors itself, unlike FullScreen, and leaves the rectangle to SafeArea.
RectTransform* SafeLayer(const std::string& name, SceneObject* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Owner().AddComponent<SafeArea>();
    return rect;
}

Image* AddImage(RectTransform& node, SpritePtr sprite, Color color, bool raycastTarget) {
    Image* image = node.Owner().AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

Image* Panel(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
             Color color, float cornerRadius) {
    RectTransform* node = Node(name, parent, position, size);
    return AddImage(*node, Sprite::RoundedRect(size, cornerRadius), color);
}

Text* Label(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
            const std::string& text, float fontSize, Color color) {
    RectTransform* node = Node(name, parent, position, size);
    Text* label = node->Owner().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

Button* TextButton(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size,
                   const std::string& caption, Color color) {
    RectTransform* node = Node(name, parent, position, size);
    // The image takes raycasts so that the button can be hit. A radius of half the height rounds
    // the ends fully: 40 for a height of 80, with a caption of 33.6.
    AddImage(*node, Sprite::RoundedRect(size, size.y * 0.5f), color, true);
    Label("Caption", &node->Owner(), {0.0f, 0.0f}, size, caption, size.y * 0.42f);
    Button* button = node->Owner().AddComponent<Button>();
    // The callback holds a Ref and tests it before use, as the object may be gone when it runs.
    Ref<SceneObject> self(&node->Owner());
    button->onRefused += [self] {
        if (self) Feedback::Refused(*self);
    };
    return button;
}

}  // namespace content::ui
