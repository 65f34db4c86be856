#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/RectTransform.h"

// The interface as the frame draws it, for tests that look at what the player sees.
struct DrawnItem {
    platform::UiShape shape;
    platform::Rect rect;
    platform::Color color;
    uint64_t imageId;  // an Image's picture
    std::string text;  // a Text's
};

// Every item of the frame drawn now that lies wholly within `area` (screen pixels), from the
// first one that covers all of it (the element's own backdrop) on: what is drawn under that is
// hidden from the player.
inline std::vector<DrawnItem> DrawnWithin(platform::Rect area) {
    const float slack = 1.0f;
    const auto within = [&](const platform::UiDraw& d) {
        return d.min.x >= area.x - slack && d.min.y >= area.y - slack &&
               d.max.x <= area.x + area.width + slack && d.max.y <= area.y + area.height + slack;
    };
    const auto covers = [&](const platform::UiDraw& d) {
        return within(d) && d.min.x <= area.x + slack && d.min.y <= area.y + slack &&
               d.max.x >= area.x + area.width - slack && d.max.y >= area.y + area.height - slack;
    };
    const std::vector<platform::UiDraw>& items =
        platform::RenderModule::Get().BuildFrame().ui.items;
    const auto backdrop = std::find_if(items.begin(), items.end(), covers);
    std::vector<DrawnItem> drawn;
    for (auto it = backdrop == items.end() ? items.begin() : backdrop; it != items.end(); ++it) {
        if (!within(*it)) continue;
        drawn.push_back({it->shape, platform::Rect::MinMax(it->min, it->max), it->color,
                         it->imageId, std::string(it->text)});
    }
    return drawn;
}

// What is drawn within an element's rectangle: its own look and its children's.
inline std::vector<DrawnItem> DrawnIn(platform::SceneObject& element) {
    return DrawnWithin(element.GetComponent<platform::RectTransform>()->ScreenRect());
}

inline bool Shows(const std::vector<DrawnItem>& drawn, uint64_t imageId) {
    for (const DrawnItem& item : drawn) {
        if (item.shape == platform::UiShape::Image && item.imageId == imageId &&
            item.color.a > 0.99f)
            return true;
    }
    return false;
}

inline bool ShowsColour(const std::vector<DrawnItem>& drawn, platform::Color colour) {
    for (const DrawnItem& item : drawn) {
        if (glm::distance(item.color, colour) < 1e-3f) return true;
    }
    return false;
}

inline std::vector<std::string> Texts(const std::vector<DrawnItem>& drawn) {
    std::vector<std::string> texts;
    for (const DrawnItem& item : drawn) {
        if (item.shape == platform::UiShape::Text) texts.push_back(item.text);
    }
    return texts;
}
