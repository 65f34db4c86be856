/*
 * Keeps the lists of enabled drawable components and turns them into one RenderFrame for the
 * device. Components register and unregister themselves; OnRender then calls BuildFrame, which
 * picks the environment, runs the Collect methods in a fixed order and hands over frame_. That
 * frame is a member filled again each time, so each list in it has to be emptied before its first
 * collector adds to it. Some collectors share a list: trails and debug lines both fill the
 * ribbons, and the interface, the particles over it and the notice all fill the ui list.
 */
#include "platform/render/RenderModule.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/UiPainter.h"
#include "platform/render/Volume.h"

namespace platform {

RenderModule& RenderModule::Get() {
    return Engine::Current().Module<RenderModule>();
}

uint32_t RenderModule::NextEffectSeed() {
    // Weyl steps of the golden ratio spread consecutive seeds; zero would stall the generator.
    effectSeeds_ += 0x9e3779b9u;
    return effectSeeds_ == 0 ? 1u : effectSeeds_;
}

void RenderModule::AddCamera(Camera& camera) {
    cameras_.emplace_back(&camera);
}

void RenderModule::RemoveCamera(Camera& camera) {
    // Also drops references whose camera is already gone, so they do not pile up in the list.
    std::erase_if(cameras_, [&camera](const Ref<Camera>& c) { return !c || c.Get() == &camera; });
}

// Cameras are tried in the order they were added, so with several tagged ones the earliest that is
// active wins. Callers must handle null.
Camera* RenderModule::MainCamera() const {
    for (const Ref<Camera>& ref : cameras_) {
        Camera* camera = ref.Get();
        if (camera && camera->IsActiveAndEnabled() && camera->Owner().CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

// Registering twice is harmless, as DrawList skips an item that already holds a slot; the same
// goes for removing one that is not listed.
void RenderModule::Register(Renderer* renderer) {
    renderers_.Add(renderer);
}
void RenderModule::Register(ParticleEffect* effect) {
    particles_.Add(effect);
}
void RenderModule::Register(TrailRenderer* trail) {
    trails_.Add(trail);
}
void RenderModule::Register(Volume* volume) {
    volumes_.Add(volume);
}

// Enabled again, a lighting moves to the end: the one enabled last is seen.
void RenderModule::Register(Lighting* lighting) {
    // Add ignores an item that is already listed, so without this Remove a lighting registered
    // again would keep its old place.
    lightings_.Remove(lighting);
    lightings_.Add(lighting);
}

void RenderModule::Unregister(Renderer* renderer) {
    renderers_.Remove(renderer);
}
void RenderModule::Unregister(ParticleEffect* effect) {
    particles_.Remove(effect);
}
void RenderModule::Unregister(TrailRenderer* trail) {
    trails_.Remove(trail);
}
void RenderModule::Unregister(Volume* volume) {
    volumes_.Remove(volume);
}
void RenderModule::Unregister(Lighting* lighting) {
    lightings_.Remove(lighting);
}

void RenderModule::OnRender() {
    // Without a device no frame is built at all, so the collecting work is skipped too.
    if (!device_ || Engine::Current().GraphicsContextLost()) return;
    device_->Draw(BuildFrame());
}

void RenderModule::OnGraphicsContextLost() {
    if (!device_) return;
    device_->ContextLost();
    Log::Warning("the graphics context was lost: nothing is drawn until it comes back");
}

bool RenderModule::OnGraphicsContextRestored() {
    // With no device there is nothing to rebuild, which counts as success; false is kept for a
    // device that cannot start again.
    if (!device_) return true;
    if (!device_->ContextRestored()) {
        Log::Error("the graphics context came back, but the renderer cannot start on it");
        return false;
    }
    Log::Info("the graphics context is back: every mesh, picture and text is uploaded again");
    return true;
}

void RenderModule::CollectNotice() {
    if (notice.empty()) return;
    // A thin strip along the top edge, sized by the screen's height, above the game's own bar.
    const auto width = static_cast<float>(frame_.width);
    const auto height = static_cast<float>(frame_.height);
    // On a screen 1120 pixels high the font is 20 pixels and the strip 32 pixels tall.
    const float fontSize = height / 56.0f;
    const Vector2 min(0.0f, height - fontSize * 1.6f);
    const Vector2 max(width, height);
    frame_.ui.Add(UiShape::Rect, min, max, Color(0.1f, 0.08f, 0.08f, 0.85f));
    UiDraw& text = frame_.ui.Add(UiShape::Text, min, max, Color(1.0f, 0.86f, 0.5f, 1.0f));
    text.text = notice;
    text.fontSize = fontSize;
}

// Blends the active volumes from lowest to highest priority, each pulling the result towards its
// own values by its weight. Intensity 0.4 at weight 1, followed by 0.8 at weight 0.5, gives 0.6.
Vignette RenderModule::CurrentVignette() const {
    std::vector<const Volume*> active;
    // Entries may hold empty references, hence the null check; Items would close the gaps, which a
    // const method cannot do.
    for (const Ref<Volume>& r : volumes_.Entries()) {
        if (const Volume* v = r.Get(); v && v->IsActiveAndEnabled() && v->vignette.enabled)
            active.push_back(v);
    }
    // Stable, so volumes of equal priority keep their list order and the later one is blended
    // last, with the stronger say.
    std::stable_sort(active.begin(), active.end(),
                     [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    Vignette result;
    for (const Volume* v : active) {
        const float w = std::clamp(v->weight, 0.0f, 1.0f);
        result.intensity = glm::mix(result.intensity, v->vignette.intensity, w);
        result.color = glm::mix(result.color, v->vignette.color, w);
        result.smoothness = glm::mix(result.smoothness, v->vignette.smoothness, w);
    }
    result.enabled = result.intensity > 0.0f;
    return result;
}

const Environment& RenderModule::CurrentEnvironment() const {
    const std::vector<Ref<Lighting>>& lightings = lightings_.Entries();
    // Walks backwards because the lighting enabled last sits at the end. Removed ones leave empty
    // entries, which are skipped; when none is active, the module's own environment is used.
    for (auto it = lightings.rbegin(); it != lightings.rend(); ++it) {
        if (const Lighting* l = it->Get(); l && l->IsActiveAndEnabled()) return l->environment;
    }
    return environment;
}

// The result refers to frame_, and its draws point at meshes and materials owned elsewhere, so it
// has to be used before the next build and before those change.
const RenderFrame& RenderModule::BuildFrame() {
    frame_.width = std::max(1, Screen::Width());
    frame_.height = std::max(1, Screen::Height());
    frame_.deviceWidth = std::max(1, Screen::DeviceWidth());
    frame_.deviceHeight = std::max(1, Screen::DeviceHeight());
    frame_.viewportX = Screen::Viewport().x;
    frame_.viewportY = Screen::Viewport().y;
    frame_.besideScreen = besideScreen;
    const Environment& seen = CurrentEnvironment();
    frame_.clearColor = seen.backgroundColor;
    frame_.skyColor = seen.skyColor;
    frame_.light = seen.light;
    // An authored direction need not have unit length (the default is about 1.15 long), but it
    // must not be zero, which cannot be normalized.
    frame_.light.direction = glm::normalize(seen.light.direction);
    frame_.ambient = seen.ambientLight;
    frame_.fogDensity = seen.fogDensity;
    CollectCamera();
    CollectMeshes();
    CollectParticles();
    // Trails go before debug lines: CollectTrails empties the ribbon list and CollectDebugLines
    // only appends, so the other order would lose the lines.
    CollectTrails();
    CollectDebugLines();
    frame_.ui.Clear();
    if (UiModule* ui = Engine::Current().GetModule<UiModule>()) PaintUi(*ui, uiScratch_, frame_.ui);
    CollectParticlesOverInterface();
    CollectNotice();
    // Runs once every text is in the list, the notice included.
    texts_.Fill(frame_.ui);
    frame_.vignette = CurrentVignette();
    return frame_;
}

void RenderModule::CollectMeshes() {
    frame_.meshes.clear();
    for (const Ref<Renderer>& r : renderers_.Items()) {
        Renderer* renderer = r.Get();
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const Mesh* mesh = renderer->DrawnMesh();
        // A renderer may have no mesh to draw, and a mesh without indices has no triangles.
        if (!mesh || mesh->indices.empty()) continue;
        const Matrix4 model = renderer->Owner().LocalToWorldMatrix();
        const int subMeshes = mesh->SubMeshCount();
        for (int s = 0; s < subMeshes; ++s) {
            MeshDraw& draw = frame_.meshes.emplace_back();
            draw.mesh = mesh;
            draw.meshId = mesh->Id();
            draw.revision = renderer->DrawnRevision();
            draw.subMesh = s;
            draw.model = model;
            const auto& list = renderer->materials;
            // Sub-meshes beyond the list reuse its last material: with two materials, sub-mesh 3
            // takes material 1.
            draw.material = list.empty() ? &renderer->GetMaterial()
                                         : &list[std::min<std::size_t>(s, list.size() - 1)];
        }
    }
}

// A particle grows by half as it ages.
float RenderModule::GrownSize(const ParticleEffect::Particle& particle) {
    // A particle of size 0.2 is 0.25 at half life and 0.3 at the end.
    const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return particle.size * (1.0f + 0.5f * life);
}

void RenderModule::CollectParticles() {
    frame_.billboards.clear();
    for (const Ref<ParticleEffect>& r : particles_.Items()) {
        const ParticleEffect* effect = r.Get();
        // Effects over the interface are left to CollectParticlesOverInterface, so no particle is
        // drawn twice.
        if (!effect || !effect->IsActiveAndEnabled() || effect->overInterface) continue;
        for (const ParticleEffect::Particle& p : effect->Particles())
            frame_.billboards.push_back(Billboard{p.position, GrownSize(p), effect->ColorOf(p)});
    }
}

void RenderModule::CollectParticlesOverInterface() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Pixels per world unit at a depth of one unit.
    const float scale = static_cast<float>(frame_.height) * 0.5f /
                        std::tan(glm::radians(camera->ScreenFieldOfView()) * 0.5f);
    for (const Ref<ParticleEffect>& r : particles_.Items()) {
        const ParticleEffect* effect = r.Get();
        if (!effect || !effect->IsActiveAndEnabled() || !effect->overInterface) continue;
        for (const ParticleEffect::Particle& p : effect->Particles()) {
            const Vector3 at = camera->WorldToScreenPoint(p.position);
            // Points behind the camera would get a negative radius, and depth zero would divide by
            // zero.
            if (at.z <= 0.0f) continue;
            const float radius = GrownSize(p) * 0.5f * scale / at.z;
            const Vector2 centre(at.x, at.y);
            frame_.ui.Add(UiShape::Circle, centre - radius, centre + radius, effect->ColorOf(p));
        }
    }
}

void RenderModule::CollectDebugLines() {
    const DebugDrawModule* debug = Engine::Current().GetModule<DebugDrawModule>();
    if (!debug) return;
    constexpr float kHalfWidth = 0.02f;
    for (const DebugLine& line : debug->lines) {
        const Vector3 along = line.end - line.start;
        const Vector3 toCamera = frame_.cameraPosition - line.start;
        // Perpendicular to both the line and the direction to the camera, so the strip turns its
        // flat side to the viewer.
        Vector3 side = glm::cross(along, toCamera);
        if (glm::dot(side, side) < 1e-12f) continue;  // a point, or seen end on
        side = glm::normalize(side) * kHalfWidth;
        const RibbonVertex a{line.start - side, line.color}, b{line.start + side, line.color};
        const RibbonVertex c{line.end + side, line.color}, d{line.end - side, line.color};
        // Two triangles, a-b-c and a-c-d, form the quad, as the ribbon list has no shared
        // vertices.
        frame_.ribbons.insert(frame_.ribbons.end(), {a, b, c, a, c, d});
    }
}

void RenderModule::CollectTrails() {
    frame_.ribbons.clear();
    const double now = Time::GameClock();
    for (const Ref<TrailRenderer>& r : trails_.Items()) {
        const TrailRenderer* trail = r.Get();
        // One point makes no segment, and edge(0) reads points[1].
        if (!trail || !trail->IsActiveAndEnabled() || trail->Points().size() < 2) continue;
        const auto& points = trail->Points();
        // Finds the two border points and the colour at point i. The direction comes from the
        // segment ending there, or for point 0 from the first segment.
        const auto edge = [&](std::size_t i, Vector3& left, Vector3& right, Color& color) {
            const std::size_t a = i == 0 ? 0 : i - 1;
            const std::size_t b = i == 0 ? 1 : i;
            Vector3 along = points[b].position - points[a].position;
            const Vector3 toCamera = frame_.cameraPosition - points[i].position;
            Vector3 side = glm::cross(along, toCamera);
            const float length = glm::length(side);
            // Repeated points, or a segment seen end on, give no usable side; straight up stands
            // in, avoiding a division by zero.
            side = length > 1e-6f ? side / length : Vector3(0, 1, 0);
            // Age as a share of the trail's time: a point 0.5 s old in a 2 s trail is a quarter of
            // the way to the end width and colour. A trail time of zero uses the end values
            // throughout.
            const float age = trail->time > 0.0f
                                  ? static_cast<float>((now - points[i].time) / trail->time)
                                  : 1.0f;
            const float t = std::clamp(age, 0.0f, 1.0f);
            const float width = glm::mix(trail->startWidth, trail->endWidth, t);
            color = glm::mix(trail->startColor, trail->endColor, t);
            left = points[i].position - side * (width * 0.5f);
            right = points[i].position + side * (width * 0.5f);
        };
        Vector3 l0, r0;
        Color c0;
        edge(0, l0, r0, c0);
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vector3 l1, r1;
            Color c1;
            edge(i, l1, r1, c1);
            frame_.ribbons.insert(
                frame_.ribbons.end(),
                {RibbonVertex{l0, c0}, RibbonVertex{r0, c0}, RibbonVertex{r1, c1},
                 RibbonVertex{l0, c0}, RibbonVertex{r1, c1}, RibbonVertex{l1, c1}});
            // The next quad starts on the edge this one ended with, so the ribbon has no gaps at
            // its bends.
            l0 = l1;
            r0 = r1;
            c0 = c1;
        }
    }
}

}  // namespace platform
