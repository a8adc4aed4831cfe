/*
 * Turns the JSON definitions of an object's parts into components on that object. BuildParts calls
 * a builder for each definition that is not null; the builder opens a PartReader on its node, adds
 * the component and sets its fields from the file or from a fallback. The reader strikes off the
 * keys it is asked for, and whatever is left when it goes out of scope is an error, so a builder
 * must ask for each key it means to allow. Names of other objects can't be looked up while the
 * tree is still being built, so BindButtonTarget resolves them in a second pass.
 */
#include "platform/scene/PartBuilders.h"

#include <limits>
#include <set>

#include "platform/media/AssetStore.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

// Reads the keys of one part, failing on unknown keys and wrong types.
class PartReader {
  public:
    // Keeps references to `node` and `context`, so both must outlive the reader. The set starts
    // with all the keys of the node and shrinks as they are read.
    PartReader(const nlohmann::json& node, const PartContext& context, std::string part)
        : node(node), context(context), part(std::move(part)) {
        for (auto& [key, value] : node.items()) keys.insert(key);
    }
    // Unknown keys are reported when the reader goes, unless something already failed.
    ~PartReader() noexcept(false) {  // NOLINT(bugprone-exception-escape)
        // Throwing while another exception unwinds the stack would end the program, so after a
        // Fail the leftover keys go unreported. The set is sorted, so of several unknown keys the
        // alphabetically first is named: with "colour" and "alpha" left over, it is "alpha".
        if (std::uncaught_exceptions() == 0 && !keys.empty()) Fail(*keys.begin(), "unknown key");
    }

    // The message reads file, object path, part.key and reason, so a text given for a sprite's
    // order ends in `sprite.order: must be a number`.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw SceneError(context.file + ": object \"" + context.path + "\": " + part + "." + key +
                         ": " + what);
    }
    // Looks without striking the key off; a builder that relies on this alone must still read or
    // Consume the key, or the destructor rejects it.
    bool Has(const std::string& key) const { return node.contains(key); }
    float Number(const std::string& key, float fallback) {
        if (!Use(key)) return fallback;
        if (!IsFloatNumber(node[key])) Fail(key, "must be a number");
        return node[key].get<float>();
    }
    // A count or a drawing order: a number from `lowest` to `highest`, its fraction dropped.
    int Whole(const std::string& key, int fallback, int lowest = std::numeric_limits<int>::min(),
              int highest = std::numeric_limits<int>::max()) {
        if (!Use(key)) return fallback;
        if (!node[key].is_number()) Fail(key, "must be a number");
        const double value = node[key].get<double>();
        // Compared as doubles, so the margin of 1 can't overflow an int, and the cast below then
        // has a value that fits. With 0 to 10000, -0.5 gives 0 and 10000.9 gives 10000, while -1
        // and 10001 fail. The negated test also refuses a NaN.
        if (!(value > lowest - 1.0 && value < highest + 1.0))
            Fail(key, "must be a number from " + std::to_string(lowest) + " to " +
                          std::to_string(highest));
        return static_cast<int>(value);
    }
    bool Flag(const std::string& key, bool fallback) {
        if (!Use(key)) return fallback;
        if (!node[key].is_boolean()) Fail(key, "must be true or false");
        return node[key].get<bool>();
    }
    std::string Text(const std::string& key, const std::string& fallback) {
        if (!Use(key)) return fallback;
        if (!node[key].is_string()) Fail(key, "must be a text");
        return node[key].get<std::string>();
    }
    glm::vec2 Vec2(const std::string& key, glm::vec2 fallback) {
        if (!Use(key)) return fallback;
        auto& v = node[key];
        if (!v.is_array() || v.size() != 2 || !IsFloatNumber(v[0]) || !IsFloatNumber(v[1]))
            Fail(key, "must be [x, y]");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    Color ReadColor(const std::string& key, Color fallback) {
        if (!Use(key)) return fallback;
        auto& v = node[key];
        if (!v.is_array() || v.size() < 3 || v.size() > 4) Fail(key, "must be [r, g, b(, a)]");
        Color c;
        c.r = v[0].get<float>();
        c.g = v[1].get<float>();
        c.b = v[2].get<float>();
        c.a = v.size() == 4 ? v[3].get<float>() : 1.0f;
        return c;
    }
    // An absent key gives an empty list, which BuildCollider accepts unless the shape is a polygon
    // that is not taken from a picture.
    std::vector<glm::vec2> Points(const std::string& key) {
        std::vector<glm::vec2> out;
        if (!Use(key)) return out;
        for (auto& p : node[key]) {
            if (!p.is_array() || p.size() != 2) Fail(key, "must be a list of [x, y]");
            out.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        return out;
    }
    // `required` is about the key, not the value: an absent key fails, while an explicit null
    // gives no picture even when required. A picture that could not be loaded also comes back
    // empty, so callers must cope with an empty Sprite.
    Sprite PictureAt(const std::string& key, bool required) {
        if (!Use(key)) {
            if (required) Fail(key, "missing");
            return nullptr;
        }
        if (node[key].is_null()) return nullptr;
        if (!node[key].is_string()) Fail(key, "must name a picture");
        return context.assets.PictureOrNothing(node[key].get<std::string>());
    }
    ClipRef ClipAt(const std::string& key) {
        if (!Use(key) || node[key].is_null()) return nullptr;
        if (!node[key].is_string()) Fail(key, "must name a sound");
        return context.assets.ClipOrNothing(node[key].get<std::string>());
    }

    Sprite PictureNamed(const std::string& name, const std::string&) const {
        return context.assets.PictureOrNothing(name);
    }
    // For keys read straight from the node, as PictureList and the particle colours are; without
    // it the destructor would call them unknown.
    void Consume(const std::string& key) { keys.erase(key); }

  private:
    // Strikes the key off whether or not the node has it, and tells whether there is a value to
    // read. Callers must not index the node on false: `node` is const, and looking up an absent
    // key in a const JSON object is undefined.
    bool Use(const std::string& key) {
        keys.erase(key);
        return node.contains(key);
    }
    const nlohmann::json& node;
    const PartContext& context;
    std::string part;
    std::set<std::string> keys;
};

void BuildSprite(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "sprite");
    auto& sprite = object.Add<SpriteRenderer>();
    // A missing picture is allowed here and leaves the renderer with an empty sprite, which
    // BuildCollider allows for.
    sprite.sprite = in.PictureAt("picture", false);
    // Passing the component's own value as the fallback keeps its default in one place, the
    // component class.
    sprite.color = in.ReadColor("color", sprite.color);
    sprite.visible = in.Flag("visible", true);
    sprite.order = in.Whole("order", 0);
    sprite.flipX = in.Flag("flipX", false);
}

void BuildCamera(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "camera");
    auto& camera = object.Add<Camera>();
    camera.orthographicSize = in.Number("size", 5.0f);
    camera.background = in.ReadColor("background", camera.background);
}

void BuildAudio(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "audio");
    auto& audio = object.Add<AudioSource>();
    audio.clip = in.ClipAt("clip");
    audio.volume = in.Number("volume", 1.0f);
    audio.loop = in.Flag("loop", false);
    audio.playOnAwake = in.Flag("playOnAwake", false);
}

void BuildUi(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "ui");
    auto& ui = object.Add<UiElement>();
    ui.anchor = in.Vec2("anchor", ui.anchor);
    ui.pivot = in.Vec2("pivot", ui.pivot);
    ui.position = in.Vec2("position", ui.position);
    ui.size = in.Vec2("size", ui.size);
    ui.stretch = in.Flag("stretch", false);
    ui.stretchX = in.Flag("stretchX", false);
    ui.margin = in.Vec2("margin", ui.margin);
}

void BuildImage(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "image");
    auto& image = object.Add<Image>();
    image.sprite = in.PictureAt("picture", false);
    image.color = in.ReadColor("color", image.color);
    image.preserveAspect = in.Flag("preserveAspect", true);
}

void BuildLabel(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "label");
    auto& label = object.Add<TextLabel>();
    label.SetText(in.Text("text", ""));
    label.SetFontSize(in.Whole("size", 24));
    TextAlign align = TextAlign::MiddleCenter;
    std::string alignName = in.Text("align", "MiddleCenter");
    if (!ParseTextAlign(alignName, align))
        in.Fail("align", "unknown alignment \"" + alignName + "\"");
    label.SetAlignment(align);
    label.color = in.ReadColor("color", label.color);
    label.outline = in.ReadColor("outline", label.outline);
    label.shadow = in.ReadColor("shadow", label.shadow);
    label.plate = in.ReadColor("plate", label.plate);
    const std::string breakingName = in.Text("breaking", "words");
    if (!ParseLineBreaking(breakingName, label.breaking))
        in.Fail("breaking", "unknown line breaking \"" + breakingName + "\"");
}

void BuildButton(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "button");
    auto& button = object.Add<Button>();
    // Read only to check the type and strike the keys off. The values are dropped, and
    // BindButtonTarget takes them again from the definition.
    in.Text("target", "");  // resolved once the whole tree exists
    in.Text("gate", "");
    button.behaviour = in.Text("behaviour", "");
    button.operation = in.Text("operation", "");
    // Has looks for the key itself, which keeps an argument of "" apart from no argument at all.
    button.hasArgument = in.Has("argument");
    button.argument = in.Text("argument", "");
    button.holdSeconds = in.Number("hold", 0.0f);
    button.interactable = in.Flag("interactable", true);
    if (button.behaviour.empty() || button.operation.empty())
        in.Fail("operation", "a button needs a \"behaviour\" and an \"operation\"");
}

void BuildCheckBox(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "checkbox");
    auto& box = object.Add<CheckBox>();
    box.isOn = in.Flag("on", true);
    box.box = in.PictureAt("box", true);
    box.tick = in.PictureAt("tick", true);
}

void BuildCollider(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "collider");
    auto& collider = object.Add<Collider2D>();
    std::string shape = in.Text("shape", "box");
    if (shape == "box")
        collider.shape = Collider2D::Shape::Box;
    else if (shape == "circle")
        collider.shape = Collider2D::Shape::Circle;
    else if (shape == "polygon")
        collider.shape = Collider2D::Shape::Polygon;
    else
        in.Fail("shape", "must be \"box\", \"circle\" or \"polygon\"");
    collider.offset = in.Vec2("offset", collider.offset);
    collider.size = in.Vec2("size", collider.size);
    collider.radius = in.Number("radius", collider.radius);
    collider.points = in.Points("points");
    collider.fromPicture = in.Flag("fromPicture", false);
    collider.enabled = in.Flag("enabled", true);
    collider.isTrigger = in.Flag("trigger", false);
    collider.touchable = in.Flag("touchable", true);
    collider.friction = in.Number("friction", collider.friction);
    collider.restitution = in.Number("restitution", collider.restitution);
    collider.density = in.Number("density", collider.density);
    // This comes after the fields have been read, so the fit works on a collider that already has
    // its shape and offset from the file. The renderer must exist by now, which is why BuildParts
    // builds the sprite before the collider.
    if (collider.fromPicture) {
        auto* sprite = object.Get<SpriteRenderer>();
        if (!sprite) in.Fail("fromPicture", "the object has no picture to take the shape from");
        // A picture that could not be loaded leaves the default shape.
        if (sprite->sprite) FitColliderToPicture(collider, *sprite->sprite);
    } else if (collider.shape == Collider2D::Shape::Polygon && collider.points.size() < 3) {
        // Two points enclose no area. Points listed for a box or circle are not counted, nor is
        // the count checked when the shape comes from the picture.
        in.Fail("points", "a polygon needs at least three points");
    }
}

void BuildBody(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "body");
    auto& body = object.Add<Rigidbody2D>();
    std::string type = in.Text("type", "dynamic");
    if (type == "dynamic")
        body.bodyType = Rigidbody2D::Type::Dynamic;
    else if (type == "kinematic")
        body.bodyType = Rigidbody2D::Type::Kinematic;
    else if (type == "static")
        body.bodyType = Rigidbody2D::Type::Static;
    else
        in.Fail("type", "must be \"dynamic\", \"kinematic\" or \"static\"");
    body.gravityScale = in.Number("gravityScale", body.gravityScale);
    body.simulated = in.Flag("simulated", body.simulated);
    body.mass = in.Number("mass", body.mass);
    body.linearDamping = in.Number("linearDamping", body.linearDamping);
    body.angularDamping = in.Number("angularDamping", body.angularDamping);
    body.fixedRotation = in.Flag("fixedRotation", body.fixedRotation);
    // Kept as the initial velocity because no body exists yet: PhysicsBridge gives it to the body
    // on creation, unless code has set a velocity by then.
    glm::vec2 v = in.Vec2("velocity", {0, 0});
    body.initialVelocity = v;
}

// Gives one entry for each name, so a picture that could not be loaded still holds its place, and
// the callers' checks for an empty list count names, not loaded pictures. An absent key gives an
// empty list.
std::vector<Sprite> PictureList(PartReader& in, const nlohmann::json& node,
                                const std::string& key) {
    std::vector<Sprite> out;
    if (!in.Has(key)) return out;
    if (!node[key].is_array()) in.Fail(key, "must be a list of pictures");
    for (auto& name : node[key]) {
        if (!name.is_string()) in.Fail(key, "must be a list of pictures");
        out.push_back(in.PictureNamed(name.get<std::string>(), key));
    }
    in.Consume(key);
    return out;
}

// Far more than any effect shows; what one system holds stays bounded whatever a file asks.
constexpr int kMostParticles = 10000;

void BuildParticles(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "particles");
    auto& p = object.Add<ParticleSystem>();
    p.pictures = PictureList(in, node, "pictures");
    if (p.pictures.empty()) in.Fail("pictures", "a particle system needs at least one picture");
    p.duration = in.Number("duration", p.duration);
    p.loop = in.Flag("loop", p.loop);
    p.playOnAwake = in.Flag("playOnAwake", p.playOnAwake);
    p.rate = in.Number("rate", p.rate);
    // The bound applies to a single burst; maxParticles limits what is alive at once. A file
    // asking for a burst of 10001 is refused, not cut down.
    p.burst = in.Whole("burst", 0, 0, kMostParticles);
    p.area = in.Vec2("area", p.area);
    p.lifetime = in.Vec2("lifetime", p.lifetime);
    p.speed = in.Vec2("speed", p.speed);
    p.direction = in.Number("direction", p.direction);
    p.spread = in.Number("spread", p.spread);
    p.gravity = in.Number("gravity", p.gravity);
    p.size = in.Vec2("size", p.size);
    p.spinRange = in.Vec2("spin", p.spinRange);
    p.sway = in.Number("sway", p.sway);
    if (in.Has("colors")) {
        // The file's list replaces the default colour instead of adding to it. An empty list is
        // accepted, and ParticleSystem::Emit then uses a default Color.
        p.colors.clear();
        for (auto& c : node["colors"]) {
            if (!c.is_array() || c.size() < 3)
                in.Fail("colors", "must be a list of [r, g, b(, a)]");
            p.colors.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                c.size() > 3 ? c[3].get<float>() : 1.0f});
        }
        in.Consume("colors");
    }
    p.fadeOut = in.Flag("fadeOut", p.fadeOut);
    p.shrink = in.Flag("shrink", p.shrink);
    p.order = in.Whole("order", 0);
    // A limit of 0 is allowed and means the system emits nothing, since Full is then true from the
    // start.
    p.maxParticles = in.Whole("max", p.maxParticles, 0, kMostParticles);
    p.ownDraws = in.Flag("ownDraws", p.ownDraws);
}

void BuildAnimation(SceneObject& object, const nlohmann::json& node, const PartContext& context) {
    PartReader in(node, context, "animation");
    auto& a = object.Add<FrameAnimation>();
    a.frames = PictureList(in, node, "frames");
    if (a.frames.empty()) in.Fail("frames", "an animation needs at least one frame");
    a.framesPerSecond = in.Number("fps", a.framesPerSecond);
    a.loop = in.Flag("loop", a.loop);
    a.enabled = in.Flag("enabled", a.enabled);
}

}  // namespace

// A null definition means the object lacks the part; an empty object `{}` adds it with its
// defaults where no key is needed. The sprite has to come before the collider, which may take its
// shape from the SpriteRenderer. A SceneError leaves the parts built so far on the object.
void BuildParts(SceneObject& object, const ObjectDef& def, const PartContext& context) {
    if (!def.sprite.is_null()) BuildSprite(object, def.sprite, context);
    if (!def.camera.is_null()) BuildCamera(object, def.camera, context);
    if (!def.audio.is_null()) BuildAudio(object, def.audio, context);
    if (!def.ui.is_null()) BuildUi(object, def.ui, context);
    if (!def.image.is_null()) BuildImage(object, def.image, context);
    if (!def.label.is_null()) BuildLabel(object, def.label, context);
    if (!def.button.is_null()) BuildButton(object, def.button, context);
    if (!def.checkbox.is_null()) BuildCheckBox(object, def.checkbox, context);
    if (!def.collider.is_null()) BuildCollider(object, def.collider, context);
    if (!def.body.is_null()) BuildBody(object, def.body, context);
    if (!def.particles.is_null()) BuildParticles(object, def.particles, context);
    if (!def.animation.is_null()) BuildAnimation(object, def.animation, context);
}

// Does nothing for an object without a Button. Otherwise `def` must be the definition the button
// was built from: value() needs a JSON object, and BuildButton has already made sure that gate and
// target, where given, are texts.
void BindButtonTarget(SceneObject& object, const ObjectDef& def,
                      const std::vector<SceneObject*>& scope, const BehaviourRegistry& registry) {
    auto* button = object.Get<Button>();
    if (!button) return;
    std::string where = def.file + ": object \"" + object.Path() + "\": button.";
    if (!registry.Has(button->behaviour))
        throw SceneError(where + "behaviour: no behaviour type \"" + button->behaviour + "\"");
    std::string gateName = def.button.value("gate", std::string());
    if (!gateName.empty()) {
        // `scope` has to hold the finished tree, since a button may name an object that was built
        // after it.
        button->gate = ResolveObject(scope, gateName, false);
        if (!button->gate) throw SceneError(where + "gate: no object named \"" + gateName + "\"");
    }
    std::string targetName = def.button.value("target", std::string());
    // A button may go without a target; its `target` pointer then stays as it was. The gate has
    // been bound by now, so this return must stay below it.
    if (targetName.empty()) return;
    button->target = ResolveObject(scope, targetName, false);
    if (!button->target) throw SceneError(where + "target: no object named \"" + targetName + "\"");
}

}  // namespace ff
