/*
 * Builds a small glTF model in memory, writes it to a temporary directory and reads it back with
 * read_model_file. One test compares the whole result with the numbers put in, after the change to
 * the engine's axes. Another spoils one detail at a time and expects a problem that names the
 * exact field and fault. The last goes through shared_model with files that cannot be read at all.
 * The JSON document and the binary buffer of GltfFixture must agree with each other, so accessors
 * are added only through its helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/animation/ModelFile.h"
#include "support/Logged.h"
#include "support/TempDir.h"

namespace hg::engine {
namespace {

using nlohmann::json;

// A small skinned model as an artist's tool would write it: two joints in a row, one triangle
// weighted to them, a grey material and a clip that raises the tip with a marker at its top.
class GltfFixture {
public:
    // Holds no buffers entry until write adds one to a copy, because the buffer's final length is
    // known only then.
    json document;
    std::vector<unsigned char> buffer;

    GltfFixture() {
        const float half_turn = std::sqrt(0.5f);
        // Accessors are numbered in the order of these calls: positions 0, normals 1, joints 2,
        // weights 3, indices 4, binds 5, times 6, turns 7. The cases that spoil the data use these
        // numbers directly, so a new accessor belongs at the end.
        const int positions = floats({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3");
        const int normals = floats({0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3");
        const int joints = bytes({0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0}, "VEC4");
        // The first vertex's weights add up to only 0.5 on purpose, so the reader has to scale
        // them to 0.5 and 0.5.
        const int weights = floats({0.25f, 0.25f, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0}, "VEC4");
        const int indices = shorts({0, 1, 2});
        // glTF stores matrices column by column, so the last four numbers of each are its
        // translation. The second undoes the Tip's offset of (1, 2, 3).
        const int binds = floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0,  0,  1,  //
                                  1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -2, -3, 1},
                                 "MAT4");
        const int times = floats({0.0f, 0.5f}, "SCALAR");
        // Quaternions are stored as x, y, z, w. The second key has the sine and cosine of 45
        // degrees, both the square root of 0.5, which is a turn of 90 degrees about x.
        const int turns = floats({0, 0, 0, 1, half_turn, 0, 0, half_turn}, "VEC4");
        document["asset"] = {{"version", "2.0"}};
        document["scene"] = 0;
        document["scenes"] = json::array({{{"nodes", {0, 2}}}});
        // Body carries the mesh and the skin but is not among the skin's joints, so the reader
        // must not turn it into a bone.
        document["nodes"] = json::array({{{"name", "Root"}, {"children", {1}}},
                                         {{"name", "Tip"}, {"translation", {1, 2, 3}}},
                                         {{"name", "Body"}, {"mesh", 0}, {"skin", 0}}});
        document["skins"] = json::array({{{"joints", {0, 1}}, {"inverseBindMatrices", binds}}});
        document["materials"] =
            json::array({{{"pbrMetallicRoughness", {{"baseColorFactor", {0.5, 0.5, 0.5, 1}}}}}});
        document["meshes"] = json::array({{{"primitives", json::array({{{"attributes",
                                                                         {{"POSITION", positions},
                                                                          {"NORMAL", normals},
                                                                          {"JOINTS_0", joints},
                                                                          {"WEIGHTS_0", weights}}},
                                                                        {"indices", indices},
                                                                        {"material", 0}}})}}});
        // The clip lasts until its last key at 0.5 seconds. The marker sits exactly there, which
        // still counts as within the clip.
        document["animations"] = json::array(
            {{{"name", "Raise"},
              {"samplers", json::array({{{"input", times}, {"output", turns}}})},
              {"channels", json::array({{{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}}})},
              {"extras", {{"markers", {{"top", 0.5}}}}}}});
    }

    // Bytes of an accessor's data, where a test wants to spoil them.
    unsigned char* data_of(int accessor) {
        // Goes from the accessor to its view and on to the byte offset. The pointer is good only
        // until the buffer grows, so it is used once all the data is in.
        const json& view = document["bufferViews"][document["accessors"][accessor]["bufferView"].get<int>()];
        return buffer.data() + view["byteOffset"].get<std::size_t>();
    }

    std::filesystem::path write(const testing::TempDir& dir) const {
        // Works on a copy, so the fixture stays unchanged and could be written again.
        json written = document;
        written["buffers"] = json::array({{{"uri", "model.bin"}, {"byteLength", buffer.size()}}});
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before anyone reads it.
        std::ofstream{dir / "model.bin", std::ios::binary}.write(reinterpret_cast<const char*>(buffer.data()),
                                                                 static_cast<std::streamsize>(buffer.size()));
        std::ofstream{dir / "model.gltf"} << written.dump();
        return dir / "model.gltf";
    }

private:
    int add(const void* data, std::size_t size, std::size_t count, int component, const char* type) {
        while (buffer.size() % 4) buffer.push_back(0);
        // The padding before this starts each block at a multiple of four, as glTF asks for
        // four-byte components. The six bytes of indices, for example, are followed by two of
        // padding.
        const std::size_t offset = buffer.size();
        buffer.resize(offset + size);
        std::memcpy(buffer.data() + offset, data, size);
        document["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}});
        // Each call adds one view and one accessor, so the new accessor refers to the view just
        // added. The returned index is what the document uses to refer to the data.
        document["accessors"].push_back({{"bufferView", document["bufferViews"].size() - 1},
                                         {"componentType", component},
                                         {"count", count},
                                         {"type", type}});
        return static_cast<int>(document["accessors"].size() - 1);
    }
    static std::size_t components(const char* type) {
        const std::string name = type;
        // For the vector types the last character is the count: the '3' of VEC3 gives 3.
        return name == "SCALAR" ? 1 : name == "MAT4" ? 16 : static_cast<std::size_t>(name.back() - '0');
    }
    int floats(const std::vector<float>& values, const char* type) {
        return add(values.data(), values.size() * 4, values.size() / components(type), 5126, type);
    }
    int bytes(const std::vector<unsigned char>& values, const char* type) {
        return add(values.data(), values.size(), values.size() / components(type), 5121, type);
    }
    int shorts(const std::vector<std::uint16_t>& values) {
        return add(values.data(), values.size() * 2, values.size(), 5123, "SCALAR");
    }
};

TEST(ModelFile, ReadsTheSkeletonSkinMaterialAndClipsInTheEnginesAxes) {
    testing::TempDir dir;
    AssetProblems problems;
    const std::optional<Model> model = read_model_file(GltfFixture{}.write(dir), problems);
    ASSERT_TRUE(model) << problems.lines("model.gltf").front();
    EXPECT_TRUE(problems.found.empty());

    ASSERT_EQ(model->skeleton.bones.size(), 2u) << "the skinned mesh's node is no bone";
    EXPECT_EQ(model->skeleton.bones[0].name, "Root");
    EXPECT_EQ(model->skeleton.bones[1].parent, 0);
    // glTF's +x is the model's left; the engine's is its right.
    EXPECT_EQ(model->skeleton.bones[1].rest.translation, glm::vec3(-1, 2, 3));
    // Column 3 of a glm matrix is its translation. The file has (-1, -2, -3), and mirroring x
    // turns that into (1, -2, -3), in step with the bone's rest position.
    EXPECT_EQ(model->skeleton.bones[1].inverse_bind[3], glm::vec4(1, -2, -3, 1));

    ASSERT_EQ(model->vertices.size(), 3u);
    EXPECT_EQ(model->indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(model->vertices[1].position, glm::vec3(-1, 0, 0));
    EXPECT_EQ(model->vertices[0].weights, glm::vec4(0.5f, 0.5f, 0, 0)) << "weights add up to one";
    // Bone numbers refer to the skeleton; the second vertex's first joint is Tip, number 1.
    EXPECT_EQ(model->vertices[1].bones.x, 1);
    // A linear 0.5 becomes about 0.73 when it is encoded for display.
    EXPECT_NEAR(model->vertices[0].color.r, std::pow(0.5f, 1.0f / 2.2f), 1e-4f)
        << "linear colour, shown as such";

    ASSERT_EQ(model->clips.clips.size(), 1u);
    const AnimationClip& raise = model->clips.clips[0];
    EXPECT_EQ(raise.name, "Raise");
    EXPECT_FLOAT_EQ(raise.duration, 0.5f);
    EXPECT_EQ(raise.marker_time("top"), 0.5f);
    Pose pose = model->clips.rig.rest_pose();
    // Sampled at the very end of the clip, where the last key applies in full, so the angle is 90
    // degrees without any blending.
    raise.sample(0.5f, false, pose);
    EXPECT_NEAR(glm::degrees(glm::angle(pose[1].rotation)), 90.0f, 1e-3f);
    EXPECT_NEAR(glm::axis(pose[1].rotation).x, 1.0f, 1e-4f) << "a turn about x is the same turn mirrored";
}

TEST(ModelFile, ABrokenModelNamesWhatIsWrongWhereAndIsNotRead) {
    // The field and what texts are compared whole, so rewording a message in the reader means
    // changing it here too.
    struct Case {
        const char* broken;
        std::function<void(GltfFixture&)> spoil;
        const char* field;
        const char* what;
    };
    // Each case breaks one thing in a fresh fixture. A count of 40 positions needs 480 bytes, more
    // than the whole buffer has. Byte 16 of the weights is where the second vertex starts, with
    // four floats of four bytes each. Byte 2 of the indices is the low half of the second one. A
    // key at -1 falls before the first at 0, and a marker at 3 lies after the clip's end at 0.5.
    const std::vector<Case> cases{
        {"no positions",
         [](GltfFixture& f) { f.document["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
         "meshes[0].primitives[0].attributes", "has no POSITION"},
        {"joint beyond the skin", [](GltfFixture& f) { f.data_of(2)[0] = 5; },
         "meshes[0].primitives[0].attributes.JOINTS_0", "vertex 0 names joint 5 of a skin with 2"},
        {"vertex beyond the mesh", [](GltfFixture& f) { f.data_of(4)[2] = 7; },
         "meshes[0].primitives[0].indices", "names vertex 7 of 3"},
        {"accessor past its buffer", [](GltfFixture& f) { f.document["accessors"][0]["count"] = 40; },
         "meshes[0].primitives[0].attributes.POSITION (accessors[0])", "reaches past the end of its buffer"},
        {"weightless vertex", [](GltfFixture& f) { std::memset(f.data_of(3) + 16, 0, 16); },
         "meshes[0].primitives[0].attributes.WEIGHTS_0", "vertex 1 has no weight"},
        {"keys out of order", [](GltfFixture& f) { reinterpret_cast<float*>(f.data_of(6))[1] = -1.0f; },
         "animations[0].samplers[0].input", "key times do not rise at key 1"},
        {"marker after the end",
         [](GltfFixture& f) { f.document["animations"][0]["extras"]["markers"]["top"] = 3; },
         "animations[0].extras.markers.top", "is not a time within the clip"},
    };
    for (const Case& broken : cases) {
        testing::TempDir dir;
        GltfFixture fixture;
        broken.spoil(fixture);
        AssetProblems problems;
        EXPECT_FALSE(read_model_file(fixture.write(dir), problems)) << broken.broken;
        // Stops the test here if nothing was reported, as found[0] would otherwise read past an
        // empty list.
        ASSERT_FALSE(problems.found.empty()) << broken.broken;
        EXPECT_EQ(problems.found[0].field, broken.field) << broken.broken;
        EXPECT_EQ(problems.found[0].what, broken.what) << broken.broken;
    }
}

TEST(ModelFile, AMissingOrUnreadableFileIsLoggedWithItsNameAndYieldsNone) {
    testing::TempDir dir;
    // Starts with the four letters that open a binary glTF file, but what follows is plain text
    // and no valid header.
    std::ofstream{dir / "torn.glb", std::ios::binary} << "glTF and nothing more";
    log::capture();
    for (const char* name : {"missing.glb", "torn.glb"}) {
        EXPECT_EQ(shared_model(dir / name), nullptr) << name;
        // The problem concerns the file as a whole, so (file) stands where the name of a field
        // would be.
        EXPECT_TRUE(testing::logged((dir / name).string() + ": (file): ")) << name;
    }
    // Leaves none of these expected complaints behind for a later test that looks through the log.
    log::clear_recent();
}

}  // namespace
}  // namespace hg::engine
