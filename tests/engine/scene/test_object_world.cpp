// The object world: objects named by index and generation, freed the moment their
// destroy takes effect whoever still holds their ids; parts found by type through
// each object's index, base types included; the drawing objects kept in tree order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

// What the test reads once the objects are gone: kept outside them.
struct Journal {
    std::vector<std::string> freed;  // parts whose destructors ran, in order
    int routineSteps = 0;
    int scheduledCalls = 0;
    int valueCalls = 0;
    int watcherSawLive = 0;
    int watcherSawEmpty = 0;
};

// A part that notes its own destructor.
class FreeProbe final : public Component {
  public:
    FreeProbe(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    ~FreeProbe() override { journal.freed.push_back(name); }

  private:
    Journal& journal;
    std::string name;
};

Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await WaitForSeconds{0.0};
    }
}

// Lives on the doomed object: a routine, a scheduled call and a value tween's operation.
class Doomed final : public Behaviour {
  public:
    explicit Doomed(Journal& journal) : journal(journal) {}
    const char* TypeName() const override { return "Doomed"; }
    void Awake() override {
        DefineOperation("Tick", [this] { ++this->journal.scheduledCalls; });
        DefineOperation("Value", [this](float) { ++this->journal.valueCalls; });
    }
    void Start() override {
        StartRoutine("count", CountFrames(journal.routineSteps));
        Invoke("Tick", 0.5);
    }

  private:
    Journal& journal;
};

Routine Watch(ObjectRef target, Journal& journal) {
    for (;;) {
        if (target)
            ++journal.watcherSawLive;
        else
            ++journal.watcherSawEmpty;
        co_await WaitForSeconds{0.0};
    }
}

// Lives elsewhere and holds the doomed object's id, a part of it, and a routine that reads it.
class Watcher final : public Behaviour {
  public:
    Watcher(Journal& journal, ObjectRef target) : journal(journal), target(std::move(target)) {}
    const char* TypeName() const override { return "Watcher"; }
    void Start() override {
        sprite = target->Get<SpriteRenderer>();
        StartRoutine("watch", Watch(target, journal));
    }
    // Destroys its target in the middle of the frame's updates when asked.
    void Update() override {
        if (destroyNow) World().Destroy(target);
        destroyNow = false;
    }

    Journal& journal;
    ObjectRef target;
    ComponentRef<SpriteRenderer> sprite;
    bool destroyNow = false;
};

class ObjectWorldTest : public ::testing::Test {
  protected:
    ObjectWorld& World() { return test.Get().World(); }
    // A doomed object with a child, both with probes, a sprite, its behaviour and
    // tweens; a watcher elsewhere holds its id.
    Watcher& Stage() {
        doomed = World().CreateObject("Doomed");
        doomed->Add<FreeProbe>(journal, "Doomed");
        doomed->Add<SpriteRenderer>();
        doomed->Add<Doomed>(journal);
        ObjectRef child = World().CreateObject("Child", doomed.get());
        child->Add<FreeProbe>(journal, "Child");
        childId = child;
        Watcher& watcher = World().CreateObject("Watcher")->Add<Watcher>(journal, doomed);
        TweenSystem& tweens = test.Get().Tweens();
        tweens.MoveTo(doomed, {4, 0, 0}, TweenArgs{.time = 5.0f, .ease = "linear"});
        tweens.ValueTo(doomed, 0, 1, "Value", TweenArgs{.time = 5.0f, .ease = "linear"});
        test.Run(0.1);
        return watcher;
    }
    // Nothing of the doomed object runs any more and everything that named it reads empty.
    void ExpectAllGone(const Watcher& watcher) {
        EXPECT_FALSE(doomed);
        EXPECT_EQ(doomed.get(), nullptr);
        EXPECT_TRUE(doomed == nullptr);
        EXPECT_FALSE(childId);
        EXPECT_FALSE(watcher.target);
        EXPECT_FALSE(watcher.sprite);
        EXPECT_EQ(watcher.sprite.Get(), nullptr);
        EXPECT_THROW(static_cast<void>(doomed->Name()), StaleObject);
        EXPECT_EQ(test.Get().Tweens().TotalCount(), 0);
        const Journal before = journal;
        test.Run(1.0);
        EXPECT_EQ(journal.routineSteps, before.routineSteps);
        EXPECT_EQ(journal.scheduledCalls, 0);
        EXPECT_EQ(journal.valueCalls, before.valueCalls);
        EXPECT_GT(journal.watcherSawEmpty, before.watcherSawEmpty);
        EXPECT_EQ(journal.watcherSawLive, before.watcherSawLive);
        EXPECT_FALSE(test.Get().GetLog().Contains("Error in"));
    }

    test::TestRuntime test;
    Journal journal;
    ObjectRef doomed;
    ObjectRef childId;
};

TEST_F(ObjectWorldTest, ADestroyOutsideTheFrameFreesTheObjectAtOnceWhateverHoldsItsId) {
    const Watcher& watcher = Stage();
    ASSERT_GT(journal.routineSteps, 0);
    ASSERT_GT(journal.valueCalls, 0);
    ASSERT_TRUE(watcher.sprite);
    const std::size_t live = World().LiveCount();
    World().Destroy(doomed);
    // Freed now, parent and child, while the watcher, its routine, the tweens and
    // the schedule all still hold the id.
    EXPECT_EQ(journal.freed, (std::vector<std::string>{"Child", "Doomed"}));
    EXPECT_EQ(World().LiveCount(), live - 2);
    ExpectAllGone(watcher);
}

TEST_F(ObjectWorldTest, ADestroyInAStepFreesTheObjectAtTheEndOfThatFrame) {
    Watcher& watcher = Stage();
    watcher.destroyNow = true;
    test.Get().Frame(1.0 / 60.0);
    EXPECT_EQ(journal.freed.size(), 2u);
    ExpectAllGone(watcher);
}

TEST_F(ObjectWorldTest, AReusedSlotHasANewGenerationAndTheOldIdStaysEmpty) {
    const ObjectRef first = World().CreateObject("First");
    const ObjectId old = first.Id();
    World().Destroy(first);
    const ObjectRef second = World().CreateObject("Second");
    EXPECT_EQ(second.Id().index, old.index);
    EXPECT_NE(second.Id().generation, old.generation);
    EXPECT_FALSE(first);
    EXPECT_EQ(World().Lookup(old), nullptr);
    EXPECT_EQ(World().Lookup(second.Id()), second.get());
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Name(), "Second");
    // A handle made from the object is the same handle.
    EXPECT_EQ(second->Ref(), second);
}

TEST_F(ObjectWorldTest, HandlesReadTheSameWhicheverWayTheyAreEmpty) {
    const ObjectRef live = World().CreateObject("Live");
    ObjectRef gone = World().CreateObject("Gone");
    World().Destroy(gone);
    struct Case {
        const char* what;
        ObjectRef handle;
        bool reads;
        bool names;
    };
    const Case cases[] = {
        {"a default handle", ObjectRef(), false, false},
        {"a null handle", ObjectRef(nullptr), false, false},
        {"a live object's", live, true, true},
        {"a destroyed object's", gone, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(static_cast<bool>(c.handle), c.reads);
        EXPECT_EQ(c.handle.get() != nullptr, c.reads);
        EXPECT_EQ(c.handle == nullptr, !c.reads);
        EXPECT_EQ(c.handle.Names(), c.names);
        if (c.reads)
            EXPECT_EQ(c.handle->Name(), "Live");
        else
            EXPECT_THROW(static_cast<void>(*c.handle), StaleObject);
    }
}

// A base the scenes ask for, with subclasses; a lookup type, so Get<Base> finds them.
class Base : public Behaviour {
  public:
    using LookupSelf = Base;
    using LookupAbove = Behaviour::LookupSelf;
    const char* TypeName() const override { return "Base"; }
};
class Left final : public Base {};
class Right final : public Base {};
// An interface beside Behaviour, found part by part.
class Greeter {
  public:
    virtual ~Greeter() = default;
    virtual const char* Greeting() const = 0;
};
class Plain final : public Behaviour, public Greeter {
  public:
    const char* TypeName() const override { return "Plain"; }
    const char* Greeting() const override { return "hello"; }
};

template <class T>
std::vector<const Component*> Found(const SceneObject& object) {
    std::vector<const Component*> out;
    for (T* part : object.GetAll<T>()) out.push_back(part);
    return out;
}

TEST_F(ObjectWorldTest, PartsAreFoundByTheirClassAndTheirBasesInTheOrderAdded) {
    ObjectRef object = World().CreateObject("Parts");
    auto& plain = object->Add<Plain>();
    auto& right = object->Add<Right>();
    auto& sprite = object->Add<SpriteRenderer>();
    auto& left = object->Add<Left>();
    auto& secondSprite = object->Add<SpriteRenderer>();
    using List = std::vector<const Component*>;
    EXPECT_EQ(Found<Behaviour>(*object), (List{&plain, &right, &left}));
    EXPECT_EQ(Found<Base>(*object), (List{&right, &left}));
    EXPECT_EQ(Found<Left>(*object), (List{&left}));
    EXPECT_EQ(Found<SpriteRenderer>(*object), (List{&sprite, &secondSprite}));
    EXPECT_EQ(Found<AudioSource>(*object), List{});
    EXPECT_EQ(object->Get<Behaviour>(), &plain);
    EXPECT_EQ(object->Get<Base>(), &right);
    EXPECT_EQ(object->Get<SpriteRenderer>(), &sprite);
    EXPECT_EQ(object->Get<AudioSource>(), nullptr);
    ASSERT_NE(object->Get<Greeter>(), nullptr);
    EXPECT_STREQ(object->Get<Greeter>()->Greeting(), "hello");
    EXPECT_EQ(object->Behaviours(), (std::vector<Behaviour*>{&plain, &right, &left}));
    EXPECT_EQ(object->Components().size(), 5u);
    EXPECT_TRUE(object->HasDrawing());
}

std::vector<std::string> DrawingNames(const ObjectWorld& world) {
    std::vector<std::string> names;
    for (const SceneObject* object : world.DrawingObjects()) names.push_back(object->Name());
    return names;
}

TEST_F(ObjectWorldTest, TheDrawingObjectsFollowTheTreeAndItsChanges) {
    ObjectRef a = World().CreateObject("A");
    a->Add<SpriteRenderer>();
    ObjectRef bare = World().CreateObject("Bare", a.get());
    ObjectRef b = World().CreateObject("B", bare.get());
    b->Add<UiElement>();
    ObjectRef c = World().CreateObject("C");
    c->Add<SpriteRenderer>();
    using Names = std::vector<std::string>;
    EXPECT_EQ(DrawingNames(World()), (Names{"A", "B", "C"}));
    bare->SetActive(false);
    EXPECT_EQ(DrawingNames(World()), (Names{"A", "C"}));
    bare->SetActive(true);
    a->SetParent(c.get());
    EXPECT_EQ(DrawingNames(World()), (Names{"C", "A", "B"}));
    World().Destroy(a);
    EXPECT_EQ(DrawingNames(World()), (Names{"C"}));
    bare = World().CreateObject("Late");
    bare->Add<SpriteRenderer>();
    EXPECT_EQ(DrawingNames(World()), (Names{"C", "Late"}));
}

}  // namespace
}  // namespace ff
