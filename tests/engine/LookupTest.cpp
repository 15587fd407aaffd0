/*
 * Checks that finding objects and components by type, name or tag stays right while the scene
 * changes between the calls. Each test makes a lookup, changes something it depends on, and
 * repeats the lookup, so that a remembered answer left over from before would show. Results are
 * compared by address and in order. The last test covers tags that a game has not declared, which
 * are reported as wiring errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "support/WiringErrors.h"

namespace hg::engine {
namespace {

struct Marker : Component {};
// Derives from Marker so that a lookup of the base type has to find it as well.
struct SpecialMarker : Marker {};
struct Other : Component {};

// The engine keeps its lookups between frames; these follow the changes that must reach them.
class LookupTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(LookupTest, TypeLookupsFollowAddedAndDestroyedComponentsInCreationOrder) {
    SceneObject& first = engine.create_object("first");
    SceneObject& second = engine.create_object("second");
    Marker& on_second = second.add_component<Marker>();
    EXPECT_EQ(engine.find_objects_of_type<Marker>(), std::vector<Marker*>{&on_second});
    EXPECT_EQ(engine.find_objects_of_type<Other>(), std::vector<Other*>{});

    // Added later to the older object, it still comes first: the order is the objects'.
    SpecialMarker& on_first = first.add_component<SpecialMarker>();
    EXPECT_EQ(engine.find_objects_of_type<Marker>(), (std::vector<Marker*>{&on_first, &on_second}));
    EXPECT_EQ(engine.find_object_of_type<SpecialMarker>(), &on_first);

    // The component is gone from lookups at once, before any frame runs; the frame afterwards must
    // not bring it back or upset the rest.
    engine.destroy(first);
    EXPECT_EQ(engine.find_objects_of_type<Marker>(), std::vector<Marker*>{&on_second});
    engine.run_frames(1);
    EXPECT_EQ(engine.find_objects_of_type<Marker>(), std::vector<Marker*>{&on_second});
    EXPECT_EQ(engine.find_object_of_type<SpecialMarker>(), nullptr);
}

TEST_F(LookupTest, InactiveObjectsAreFoundOnlyWhenAskedFor) {
    SceneObject& parent = engine.create_object("parent");
    SceneObject& child = engine.create_object("child", &parent);
    Marker& marker = child.add_component<Marker>();
    child.set_tag("Guard");
    // Only the parent is switched off, yet the child below it counts as inactive for lookups by
    // type and by tag.
    parent.set_active(false);
    EXPECT_EQ(engine.find_object_of_type<Marker>(), nullptr);
    EXPECT_EQ(engine.find_object_of_type<Marker>(true), &marker);
    EXPECT_EQ(engine.find_with_tag("Guard"), nullptr);
    parent.set_active(true);
    EXPECT_EQ(engine.find_with_tag("Guard"), &child);
}

TEST_F(LookupTest, NameAndTagLookupsFollowRenamesRetagsAndDestruction) {
    SceneObject& a = engine.create_object("a");
    SceneObject& b = engine.create_object("b");
    EXPECT_EQ(engine.find("a"), &a);
    EXPECT_EQ(engine.find_with_tag("Untagged"), &a);
    EXPECT_EQ(engine.find_with_tag("Guard"), nullptr);

    // Tagged in the reverse of creation order, yet a comes first in the result: the order follows
    // the objects, not the tagging.
    b.set_tag("Guard");
    a.set_tag("Guard");
    EXPECT_EQ(engine.find_all_with_tag("Guard"), (std::vector<SceneObject*>{&a, &b}));
    EXPECT_EQ(engine.find_with_tag("Untagged"), nullptr);

    a.set_name("renamed");
    EXPECT_EQ(engine.find("a"), nullptr);
    EXPECT_EQ(engine.find("renamed"), &a);

    // Takes the name that a gave up, so the lookup that just returned null must now find the new
    // object. It has the tag Untagged without being given one.
    SceneObject& late = engine.create_object("a");
    EXPECT_EQ(engine.find("a"), &late);
    EXPECT_EQ(engine.find_with_tag("Untagged"), &late);

    engine.destroy(a);
    engine.run_frames(1);
    EXPECT_EQ(engine.find("renamed"), nullptr);
    EXPECT_EQ(engine.find_all_with_tag("Guard"), std::vector<SceneObject*>{&b});
}

TEST_F(LookupTest, OnceAScenesTagsAreDeclaredAnUnknownTagIsAWiringErrorNamedOnce) {
    // Has to exist before the calls below, as its messages are what the test compares.
    testing::CollectedWiringErrors errors;
    engine.create_object("before").set_tag("Anything");
    EXPECT_EQ(engine.find_with_tag("Whatever"), nullptr);
    EXPECT_TRUE(errors.messages.empty()) << "nothing is declared yet";

    engine.scenes().declare_tags({"Guard", "MainCamera"});
    engine.scenes().add("Yard", [](Engine& e) { e.create_object("guard").set_tag("Guard"); });
    engine.open_first_scene("Yard");
    EXPECT_NE(engine.find_with_tag("Guard"), nullptr);
    // Untagged is not among the declared tags but is accepted without an error.
    EXPECT_EQ(engine.find_with_tag("Untagged"), nullptr);
    EXPECT_TRUE(errors.messages.empty());

    // Two objects get the same wrong tag, and only the first is named. Likewise the wrong tag
    // looked up twice below, through two different functions, gives a single message.
    engine.create_object("gaurd").set_tag("Gaurd");
    engine.create_object("another").set_tag("Gaurd");
    EXPECT_EQ(engine.find_all_with_tag("MainCamra"), std::vector<SceneObject*>{});
    EXPECT_EQ(engine.find_with_tag("MainCamra"), nullptr);
    EXPECT_EQ(errors.messages, (std::vector<std::string>{
                                   R"(tag "Gaurd" given to gaurd is not one of the game's tags)",
                                   R"(tag "MainCamra" looked up is not one of the game's tags)",
                               }));
}

}  // namespace
}  // namespace hg::engine
