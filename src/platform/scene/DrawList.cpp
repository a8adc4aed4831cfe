/*
 * Flattens the runtime's current state into a back-to-front list of items with their screen
 * geometry worked out, and compares such lists. BuildDrawList makes three passes: world sprites
 * and particles through the main camera, interface parts in tree order, then overlays. Its helpers
 * fill in bounds beside the geometry, so BoundsOf can unite an object's items whatever their kind.
 * Nothing is kept between calls, but items borrow raw pointers to objects and pictures, which must
 * outlive the drawing of the list.
 */
#include "platform/scene/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/LineBreaking.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TextWords.h"

namespace ff {

namespace {

// Exactly one of the two pointers is set, and the drawing loop tells which by `sprite`. A particle
// system sorts as one entry, so its particles never interleave with other sprites.
struct WorldSprite {
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
    int order;
    float z;
};

void AddParticles(const ParticleSystem& system, const Camera& camera,
                  std::vector<DrawItem>& items) {
    const auto& particles = system.Particles();
    for (size_t i = 0; i < particles.size(); ++i) {
        const Picture* picture = system.PictureOf(i);
        if (!picture) continue;
        const auto& p = particles[i];
        // The share of life spent. At age 1.5 of 2, t is 0.75: shrinking leaves a quarter of the
        // size.
        float t = p.age / p.life;
        float s = p.size * (system.shrink ? 1.0f - t : 1.0f);
        float aspect =
            picture->height > 0 ? static_cast<float>(picture->width) / picture->height : 1.0f;
        // `size` is the height, and the width follows the picture: 200 by 100 at size 1 gives
        // halves of 1 and 0.5.
        glm::vec2 half{s * 0.5f * aspect, s * 0.5f};
        float c = std::cos(glm::radians(p.angle)), sn = std::sin(glm::radians(p.angle));
        const glm::vec2 local[4] = {
            {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
        DrawItem item;
        item.object = &system.Object();
        item.picture = picture;
        item.tint = p.color;
        // Full strength through the first half of life, then a straight fall to nothing: at t =
        // 0.75 the factor is 0.5.
        if (system.fadeOut) item.tint.a *= std::clamp((1.0f - t) * 2.0f, 0.0f, 1.0f);
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (int k = 0; k < 4; ++k) {
            // Turns the corner about the particle's centre, then moves it there. Particles are
            // projected at depth 0; their system's z only decides the sorting.
            glm::vec2 w{p.position.x + local[k].x * c - local[k].y * sn,
                        p.position.y + local[k].x * sn + local[k].y * c};
            item.corners[k] = camera.WorldToScreen({w, 0.0f});
            lo = glm::min(lo, item.corners[k]);
            hi = glm::max(hi, item.corners[k]);
        }
        item.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        items.push_back(item);
    }
}

// Reads the picture without a check: BuildDrawList lets in only visible sprites that have one.
DrawItem WorldItem(const SpriteRenderer& sprite, const Camera& camera) {
    DrawItem item;
    item.object = &sprite.Object();
    item.picture = sprite.sprite.get();
    item.tint = sprite.color;
    float hw = sprite.sprite->WorldWidth() * 0.5f, hh = sprite.sprite->WorldHeight() * 0.5f;
    // A negative half width swaps the left and right corners, which mirrors the picture. The
    // bounds come from min and max, so they stay the same.
    if (sprite.flipX) hw = -hw;
    glm::mat4 m = sprite.Object().WorldMatrix();
    const glm::vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        glm::vec3 world = glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f));
        item.corners[i] = camera.WorldToScreen(world);
        lo = glm::min(lo, item.corners[i]);
        hi = glm::max(hi, item.corners[i]);
    }
    item.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return item;
}

DrawItem RectItem(const SceneObject& object, const Picture& picture, ScreenRect rect, Color tint,
                  bool preserveAspect) {
    if (preserveAspect && picture.width > 0 && picture.height > 0) {
        // The smaller ratio makes the whole picture fit. A 200 by 100 picture in a 100 by 100 rect
        // gets scale 0.5, becomes 100 by 50 and moves down 25 to sit centred.
        float scale = std::min(rect.w / picture.width, rect.h / picture.height);
        float w = picture.width * scale, h = picture.height * scale;
        rect = {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
    }
    DrawItem item;
    item.object = &object;
    item.picture = &picture;
    item.tint = tint;
    item.corners = {glm::vec2{rect.x, rect.y}, glm::vec2{rect.x + rect.w, rect.y},
                    glm::vec2{rect.x + rect.w, rect.y + rect.h},
                    glm::vec2{rect.x, rect.y + rect.h}};
    item.bounds = rect;
    return item;
}

// Finds the label's lit word among the lines it broke into, which hold its words in order.
void LightWord(DrawItem& item, const TextLabel& label) {
    // Counts the label's word index down through the lines: word 5, with 3 words on the first
    // line, leaves 2, the third word of the second line. An index past the last word lights
    // nothing, as litLine stays -1.
    int remaining = label.LitWord();
    if (remaining < 0) return;
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
        const std::vector<WordSpan> words = TextWords(item.lines[i]);
        const auto count = static_cast<int>(words.size());
        if (remaining >= count) {
            remaining -= count;
            continue;
        }
        const WordSpan& word = words[static_cast<std::size_t>(remaining)];
        item.litLine = static_cast<int>(i);
        item.litBegin = word.begin;
        item.litEnd = word.end;
        item.litTint = label.litColor;
        // The rise is a share of the text size, rounded to whole pixels: 0.1 at 48 pixels gives 5.
        item.litRise = std::round(label.litRise * static_cast<float>(item.pixelSize));
        return;
    }
}

// The shadow's offset as a share of the text's pixel size, and its least.
constexpr float kShadowShare = 1.0f / 14.0f;
constexpr float kLeastShadow = 1.0f;
// How far a plate reaches past the lines, as shares of the text's pixel size.
constexpr glm::vec2 kPlateMargin{0.35f, 0.1f};

DrawItem TextItem(const SceneObject& object, const TextLabel& label, ScreenRect rect, float scale,
                  const TextMeasure& measure) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.object = &object;
    item.tint = label.color;
    item.outline = label.outline;
    // At least one pixel, however small the screen makes the scale.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(label.FontSize() * scale)));
    if (label.breaking == LineBreaking::Phrases) {
        BrokenText broken = BreakAtPhrases(label.Text(), {rect.w, rect.h}, pixelSize, measure);
        item.lines = std::move(broken.lines);
        // Breaking at phrases also settles the text size, so everything below must use
        // item.pixelSize and not the size asked for.
        item.pixelSize = broken.pixelSize;
    } else {
        item.lines = BreakAtWords(label.Text(), rect.w, pixelSize, measure);
        item.pixelSize = pixelSize;
    }
    if (label.shadow.a > 0.0f) {
        item.shadow = label.shadow;
        // 42 pixels give an offset of 3; at 6 the share rounds to 0 and is raised to 1.
        item.shadowOffset = std::max(kLeastShadow, std::round(item.pixelSize * kShadowShare));
    }
    float lineHeight = item.pixelSize * kLineHeight;
    float total = lineHeight * static_cast<float>(item.lines.size());
    // The alignment's value is read as a cell of a 3 by 3 grid, row by row: 5 is column 2, row 1,
    // so right and middle. The enum's order must keep to this.
    int align = static_cast<int>(label.Alignment());
    int column = align % 3, row = align / 3;
    float top = row == 0   ? rect.y
                : row == 1 ? rect.y + (rect.h - total) * 0.5f
                           : rect.y + rect.h - total;
    // Starts with the sides swapped so that the loop closes in on the lines' real extent, not the
    // label's rect. The height is already known from the block.
    glm::vec2 lo(rect.x + rect.w, top), hi(rect.x, top + total);
    for (size_t i = 0; i < item.lines.size(); ++i) {
        float w = measure.Width(item.lines[i], item.pixelSize);
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.w - w) * 0.5f
                                : rect.x + rect.w - w;
        // One origin per line, at the same index: drawing relies on the two lists matching.
        item.lineOrigins.push_back({x, top + lineHeight * static_cast<float>(i)});
        lo.x = std::min(lo.x, x);
        hi.x = std::max(hi.x, x + w);
    }
    // Needs the lines and the final pixel size, so it comes after breaking.
    LightWord(item, label);
    // With no lines the swapped sides would give a negative width, so the bounds become an empty
    // box instead.
    if (item.lines.empty())
        item.bounds = {rect.x + rect.w * 0.5f, top, 0, 0};
    else
        item.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return item;
}

// Grows the text's measured bounds, so the text must be laid out first. At 40 pixels the margin is
// 14 at each side and 4 above and below. Corners stay unset, as a fill is drawn and compared by
// its bounds.
DrawItem PlateItem(const DrawItem& text, Color plate) {
    DrawItem item;
    item.kind = DrawItem::Kind::Fill;
    item.object = text.object;
    item.tint = plate;
    const glm::vec2 margin = kPlateMargin * static_cast<float>(text.pixelSize);
    item.bounds = {text.bounds.x - margin.x, text.bounds.y - margin.y, text.bounds.w + 2 * margin.x,
                   text.bounds.h + 2 * margin.y};
    return item;
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const Runtime& runtime,
                                    glm::vec2 (*measure)(void*, const std::string&, int),
                                    void* context) {
    std::vector<DrawItem> items;
    // The objects that draw, active in the hierarchy, in the order of the tree.
    const std::vector<const SceneObject*>& drawing = runtime.World().DrawingObjects();

    // Without a main camera the world is left out, while the interface and overlays are still
    // built.
    if (const Camera* camera = runtime.MainCamera()) {
        std::vector<WorldSprite> sprites;
        for (auto* object : drawing) {
            const auto ownSprites = object->Parts<SpriteRenderer>();
            const auto systems = object->Parts<ParticleSystem>();
            if (ownSprites.empty() && systems.empty()) continue;
            const float z = object->Position().z;
            // The sprites of an object, then its particle systems.
            for (const SpriteRenderer* sprite : ownSprites)
                if (sprite->visible && sprite->sprite)
                    sprites.push_back({sprite, nullptr, sprite->order, z});
            for (const ParticleSystem* system : systems)
                sprites.push_back({nullptr, system, system->order, z});
        }
        // Stable, so that equal entries keep the order of the tree, and an object's sprites stay
        // before its particle systems.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](const WorldSprite& a, const WorldSprite& b) {
                             if (a.order != b.order) return a.order < b.order;
                             return a.z > b.z;  // farther from the camera first
                         });
        for (auto& s : sprites) {
            if (s.sprite)
                items.push_back(WorldItem(*s.sprite, *camera));
            else
                AddParticles(*s.particles, *camera, items);
        }
    }

    // Font sizes are written for the reference height: on a screen half as high, size 40 becomes
    // 20.
    float scale = runtime.ScreenSize().y / kReferenceHeight;
    // One object may give several items, pushed from back to front: image, box, tick, plate, text.
    for (auto* object : drawing) {
        auto* ui = object->Get<UiElement>();
        if (!ui) continue;
        ScreenRect rect = ui->Rect();
        if (auto* image = object->Get<Image>()) {
            // An image with a picture gives an item even when fully transparent; one without gives
            // a plain fill, and only if it would show.
            if (image->sprite) {
                items.push_back(
                    RectItem(*object, *image->sprite, rect, image->color, image->preserveAspect));
            } else if (image->color.a > 0.0f) {
                DrawItem fill;
                fill.kind = DrawItem::Kind::Fill;
                fill.object = object;
                fill.tint = image->color;
                fill.bounds = rect;
                items.push_back(fill);
            }
        }
        if (auto* box = object->Get<CheckBox>()) {
            if (box->box) items.push_back(RectItem(*object, *box->box, rect, {}, true));
            if (box->isOn && box->tick)
                items.push_back(RectItem(*object, *box->tick, rect, {}, true));
        }
        if (auto* label = object->Get<TextLabel>()) {
            DrawItem text = TextItem(*object, *label, rect, scale, {measure, context});
            // Pushed before the text to lie behind it, and built before the text is moved away.
            // Empty text gets no plate, which would otherwise show as a patch of bare margin.
            if (label->plate.a > 0.0f && !text.lines.empty())
                items.push_back(PlateItem(text, label->plate));
            items.push_back(std::move(text));
        }
    }
    // Whole-screen overlays go over everything.
    glm::vec2 screen = runtime.ScreenSize();
    for (auto& overlay : runtime.Overlays()) {
        if (!overlay.picture) continue;
        // The object stays null, so an overlay adds nothing to the bounds of any scene object.
        DrawItem item;
        item.picture = overlay.picture;
        item.tint = {1, 1, 1, overlay.alpha};
        // The area holds x, y, width and height; a width of zero or less means the whole screen.
        const glm::vec4 area =
            overlay.area.z > 0.0f ? overlay.area : glm::vec4{0.0f, 0.0f, screen.x, screen.y};
        const glm::vec2 lo{area.x, area.y};
        const glm::vec2 hi = lo + glm::vec2{area.z, area.w};
        item.corners = {lo, glm::vec2{hi.x, lo.y}, hi, glm::vec2{lo.x, hi.y}};
        item.bounds = {lo.x, lo.y, area.z, area.w};
        items.push_back(item);
    }
    return items;
}

// `found` tells an object with no items from one whose box is empty.
ScreenRect BoundsOf(const std::vector<DrawItem>& items, const SceneObject* object, bool& found) {
    found = false;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& item : items) {
        if (item.object != object) continue;
        found = true;
        lo = glm::min(lo, glm::vec2(item.bounds.x, item.bounds.y));
        hi = glm::max(hi, glm::vec2(item.bounds.x + item.bounds.w, item.bounds.y + item.bounds.h));
    }
    if (!found) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Compares just what drawing that kind reads, so the owning object is ignored. A new field that
// affects drawing must be added here, or a change in it alone will not be redrawn. Pictures are
// compared by address, not content.
bool SameDrawing(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind || !(a.tint == b.tint)) return false;
    switch (a.kind) {
        case DrawItem::Kind::Picture:
            return a.picture == b.picture && a.corners == b.corners;
        case DrawItem::Kind::Fill:
            return a.bounds.x == b.bounds.x && a.bounds.y == b.bounds.y &&
                   a.bounds.w == b.bounds.w && a.bounds.h == b.bounds.h;
        case DrawItem::Kind::Text:
            return a.pixelSize == b.pixelSize && a.outline == b.outline && a.lines == b.lines &&
                   a.lineOrigins == b.lineOrigins && a.shadow == b.shadow &&
                   a.shadowOffset == b.shadowOffset && a.litLine == b.litLine &&
                   a.litBegin == b.litBegin && a.litEnd == b.litEnd && a.litTint == b.litTint &&
                   a.litRise == b.litRise;
    }
    return false;
}

// Order counts: the same items in another order may overlap differently.
bool SameDrawing(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameDrawing(a[i], b[i])) return false;
    return true;
}

}  // namespace ff
