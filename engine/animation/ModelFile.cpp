/*
 * Reads a glTF file into the engine's model and keeps the result for later callers. A path is
 * turned into a file, the file is parsed, and a builder then works in stages: node parents, bones
 * and skins, meshes, clips. Each stage uses the tables of those before it, so the first stage with
 * errors ends the build. An accessor reader checks byte ranges and hands out plain numbers, which
 * are mirrored into the engine's axes as they are read. Problems gather in one list that the
 * caller supplies or that is logged here.
 */
#include "engine/animation/ModelFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <type_traits>

#include <tiny_gltf.h>

#include "engine/Log.h"

namespace hg::engine {

namespace {

// glTF is right-handed with the front along +z, so its +x is the model's left; the engine's +x
// is the right. Mirroring x converts between them.
const glm::mat4 mirror_x =
    glm::mat4{glm::vec4{-1, 0, 0, 0}, glm::vec4{0, 1, 0, 0}, glm::vec4{0, 0, 1, 0}, glm::vec4{0, 0, 0, 1}};

// Serves points and directions alike: (1, 2, 3) becomes (-1, 2, 3).
glm::vec3 to_engine(const glm::vec3& v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps turns about x and reverses those about y and z, so only these two parts change
// sign. A quarter turn about y, w 0.707 and y 0.707, becomes w 0.707 and y -0.707. The constructor
// takes w first.
glm::quat to_engine(const glm::quat& q) { return {q.w, q.x, -q.y, -q.z}; }
// The mirror is its own inverse, so the right factor leads from engine axes to the file's and the
// left one back. With it on both sides, converted matrices can be multiplied: the inner mirrors of
// two neighbours cancel.
glm::mat4 to_engine(const glm::mat4& m) { return mirror_x * m * mirror_x; }

// The file's colours are linear; the renderer works in display values.
glm::vec4 to_display(const glm::vec4& linear) {
    // Clamped first because a negative base would give NaN. Linear 0.5 becomes about 0.73. Alpha
    // is coverage and not light, so it is passed through.
    auto encode = [](float c) { return std::pow(std::clamp(c, 0.0f, 1.0f), 1.0f / 2.2f); };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

// Gives paths such as nodes[3] for problem reports, and names for bones and clips that have none.
std::string indexed(std::string_view list, std::size_t index) {
    return std::string{list} + "[" + std::to_string(index) + "]";
}

// Splits a matrix into its last column as translation, the lengths of the other columns as scale,
// and what remains as rotation. A first column of (0, 2, 0) gives scale 2 and direction (0, 1, 0).
// The columns must have length, as they are divided by it, and be free of shear, which a pose
// cannot hold.
BonePose pose_of(const glm::mat4& m) {
    BonePose pose;
    pose.translation = glm::vec3{m[3]};
    pose.scale = {glm::length(glm::vec3{m[0]}), glm::length(glm::vec3{m[1]}), glm::length(glm::vec3{m[2]})};
    glm::mat3 turn{glm::vec3{m[0]} / pose.scale.x, glm::vec3{m[1]} / pose.scale.y,
                   glm::vec3{m[2]} / pose.scale.z};
    pose.rotation = glm::normalize(glm::quat_cast(turn));
    return pose;
}

// A node's own placement, in the engine's axes.
BonePose node_pose(const tinygltf::Node& node) {
    // A matrix stands for the whole placement, so the separate parts are not looked at.
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        // glTF lists matrices column by column, as glm stores them: element 12 lands in m[3][0],
        // the x of the translation.
        for (int i = 0; i < 16; ++i)
            m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        return pose_of(to_engine(m));
    }
    // Parts the node leaves out keep the defaults of BonePose.
    BonePose pose;
    if (node.translation.size() == 3)
        pose.translation =
            to_engine(glm::vec3{node.translation[0], node.translation[1], node.translation[2]});
    // glTF orders a rotation x, y, z, w while glm takes w first, so index 3 leads.
    if (node.rotation.size() == 4)
        pose.rotation = glm::normalize(
            to_engine(glm::quat{static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])}));
    // Not mirrored: a scale along x is the same size whichever way x points.
    if (node.scale.size() == 3) pose.scale = glm::vec3{node.scale[0], node.scale[1], node.scale[2]};
    return pose;
}

// An accessor's elements as floats, with normalized integers mapped to [0, 1] or [-1, 1].
class AccessorReader {
public:
    AccessorReader(const tinygltf::Model& gltf, AssetProblems& problems) : gltf_(gltf), problems_(problems) {}

    // Fills out as one flat list: component c of element e is at e * components + c, so the y of
    // the third position is at 2 * 3 + 1 = 7. On failure the problem is noted and out is left as
    // it was.
    bool floats(int index, int components, const std::string& field, std::vector<float>& out) {
        const Layout* layout = check(index, components, field);
        if (!layout) return false;
        out.resize(layout->count * static_cast<std::size_t>(components));
        for (std::size_t element = 0; element < layout->count; ++element)
            for (int c = 0; c < components; ++c)
                out[element * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] =
                    as_float(*layout, element, c);
        return true;
    }

    // Lays its list out as floats does. Float data is refused rather than rounded, because these
    // numbers serve as indices.
    bool integers(int index, int components, const std::string& field, std::vector<std::uint32_t>& out) {
        const Layout* layout = check(index, components, field);
        if (!layout) return false;
        if (layout->type == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            problems_.error(field, "holds floats where whole numbers belong");
            return false;
        }
        out.resize(layout->count * static_cast<std::size_t>(components));
        for (std::size_t element = 0; element < layout->count; ++element)
            for (int c = 0; c < components; ++c)
                out[element * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] =
                    as_integer(*layout, element, c);
        return true;
    }

private:
    // A checked view of an accessor's bytes. It points into the parsed file's buffer and owns
    // nothing.
    struct Layout {
        const unsigned char* data = nullptr;
        std::size_t stride = 0;
        std::size_t count = 0;
        int type = 0;
        bool normalized = false;
    };

    // Follows the accessor to its view and buffer and tests each link before using it. The readers
    // below do no range checks of their own, so they must get their layout from here. The result
    // points at one slot that the next call overwrites.
    const Layout* check(int index, int components, const std::string& field) {
        if (index < 0 || static_cast<std::size_t>(index) >= gltf_.accessors.size()) {
            problems_.error(field, "names accessor " + std::to_string(index) + ", which is not in the file");
            return nullptr;
        }
        const tinygltf::Accessor& accessor = gltf_.accessors[static_cast<std::size_t>(index)];
        const std::string where = field + " (" + indexed("accessors", static_cast<std::size_t>(index)) + ")";
        // Tested early because the element size, and so the byte range, is computed from the
        // expected number of components.
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components) {
            problems_.error(where, "has " +
                                       std::to_string(tinygltf::GetNumComponentsInType(
                                           static_cast<std::uint32_t>(accessor.type))) +
                                       " components per element, expected " + std::to_string(components));
            return nullptr;
        }
        if (accessor.sparse.isSparse) {
            problems_.error(where, "is sparse, which models here may not be");
            return nullptr;
        }
        if (accessor.bufferView < 0 ||
            static_cast<std::size_t>(accessor.bufferView) >= gltf_.bufferViews.size()) {
            problems_.error(where, "has no buffer view");
            return nullptr;
        }
        const tinygltf::BufferView& view = gltf_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf_.buffers.size()) {
            problems_.error(where, "lies in a buffer that is not in the file");
            return nullptr;
        }
        const int component_size =
            tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        if (component_size <= 0) {
            problems_.error(where, "has an unknown component type " + std::to_string(accessor.componentType));
            return nullptr;
        }
        const std::size_t element = static_cast<std::size_t>(component_size * components);
        // Stride 0 means that elements are packed, one right behind the other.
        const std::size_t stride = view.byteStride > 0 ? view.byteStride : element;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs its own bytes but not the gap after it: three elements of 12
        // bytes at stride 32 end at 2 * 32 + 12 = 76, not at 96. An empty accessor is handled
        // apart, since count - 1 would wrap round.
        const std::size_t end = accessor.count == 0 ? start : start + stride * (accessor.count - 1) + element;
        const auto& bytes = gltf_.buffers[static_cast<std::size_t>(view.buffer)].data;
        // The range must fit both the view's declared length and the bytes that were really
        // loaded.
        if (end > view.byteOffset + view.byteLength || end > bytes.size()) {
            problems_.error(where, "reaches past the end of its buffer");
            return nullptr;
        }
        layout_ = {bytes.data() + start, stride, accessor.count, accessor.componentType, accessor.normalized};
        return &layout_;
    }

    // Works on a layout that check has passed, for an element below its count.
    static float as_float(const Layout& layout, std::size_t element, int component) {
        const unsigned char* at = layout.data + layout.stride * element;
        switch (layout.type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float value = 0.0f;
                // Copied byte by byte because the buffer does not promise the alignment of a
                // float.
                std::memcpy(&value, at + 4 * component, 4);
                return value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return normalize<std::uint8_t>(at, component, layout.normalized, 255.0f);
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                // Signed bytes reach one step further down than up: normalized, -128 / 127 is
                // about -1.008, which is brought back to -1.
                return std::max(normalize<std::int8_t>(at, component, layout.normalized, 127.0f), -1.0f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return normalize<std::uint16_t>(at, component, layout.normalized, 65535.0f);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return std::max(normalize<std::int16_t>(at, component, layout.normalized, 32767.0f), -1.0f);
            default:
                // Unsigned 32-bit numbers come through here, converted but not normalized.
                return static_cast<float>(as_integer(layout, element, component));
        }
    }

    // Reads one component of type T. A normalized byte of 51 gives 51 / 255 = 0.2; without the
    // flag it stays 51.
    template <class T>
    static float normalize(const unsigned char* at, int component, bool normalized, float largest) {
        T value{};
        std::memcpy(&value, at + sizeof(T) * static_cast<std::size_t>(component), sizeof(T));
        return normalized ? static_cast<float>(value) / largest : static_cast<float>(value);
    }

    // Widens the three unsigned types, which are the ones glTF allows for indices and joints.
    static std::uint32_t as_integer(const Layout& layout, std::size_t element, int component) {
        const unsigned char* at = layout.data + layout.stride * element;
        switch (layout.type) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return at[component];
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t value = 0;
                std::memcpy(&value, at + 2 * component, 2);
                return value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t value = 0;
                std::memcpy(&value, at + 4 * component, 4);
                return value;
            }
            default:
                return 0;
        }
    }

    const tinygltf::Model& gltf_;
    AssetProblems& problems_;
    // The one slot that check fills; floats and integers finish with it before they return.
    Layout layout_;
};

// Turns the parsed file into the engine's model, noting what is wrong on the way.
class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& gltf, AssetProblems& problems)
        : gltf_(gltf), problems_(problems), accessors_(gltf, problems) {}

    // Later stages index the tables of earlier ones without asking whether these are complete,
    // hence the test before each. The model is moved out at the end, so a builder serves for one
    // build.
    std::optional<Model> build() {
        find_parents();
        if (!problems_.has_errors()) choose_bones();
        if (!problems_.has_errors()) add_meshes();
        if (!problems_.has_errors()) add_clips();
        if (problems_.has_errors()) return std::nullopt;
        // Copied last, when the bones have their final inverse bind matrices. The clips need a rig
        // of their own because an animator controller gets the clips without the model.
        model_.clips.rig = model_.skeleton;
        return std::move(model_);
    }

private:
    // Leads from the joint numbers that vertices use to bones of the skeleton: with bones {4, 7},
    // joint 1 is bone 7.
    struct Skin {
        std::vector<int> bones;  // per joint
    };

    // A file that names no default scene gives -1, which is taken as scene 0. With no scenes at
    // all, the nodes without a parent are the roots, so find_parents must have run.
    std::vector<int> scene_nodes() const {
        std::vector<int> roots;
        if (!gltf_.scenes.empty()) {
            const auto scene = static_cast<std::size_t>(std::max(gltf_.defaultScene, 0));
            if (scene < gltf_.scenes.size()) roots = gltf_.scenes[scene].nodes;
        } else {
            for (std::size_t node = 0; node < gltf_.nodes.size(); ++node)
                if (parents_[node] < 0) roots.push_back(static_cast<int>(node));
        }
        return roots;
    }

    bool valid_node(int node) const {
        return node >= 0 && static_cast<std::size_t>(node) < gltf_.nodes.size();
    }

    // Inverts the lists of children. A second parent is an error, because one slot per node could
    // not hold it and add_bone_tree would give a shared child two bones.
    void find_parents() {
        parents_.assign(gltf_.nodes.size(), -1);
        for (std::size_t node = 0; node < gltf_.nodes.size(); ++node)
            for (int child : gltf_.nodes[node].children) {
                if (!valid_node(child) || parents_[static_cast<std::size_t>(child)] >= 0) {
                    problems_.error(
                        indexed("nodes", node) + ".children",
                        "names node " + std::to_string(child) + ", which is missing or has a parent");
                    return;
                }
                parents_[static_cast<std::size_t>(child)] = static_cast<int>(node);
            }
    }

    // The skins' joints and every node that holds an unskinned mesh, with all their ancestors;
    // a file without skins animates its nodes, so all of them are bones.
    std::vector<bool> wanted_nodes() const {
        // Without skins every node starts out wanted, and the two loops below change nothing.
        std::vector<bool> wanted(gltf_.nodes.size(), gltf_.skins.empty());
        // Climbs from the node towards its root and stops at the first node already marked, whose
        // ancestors were marked when it was.
        auto want = [&](int node) {
            for (; node >= 0 && !wanted[static_cast<std::size_t>(node)];
                 node = parents_[static_cast<std::size_t>(node)])
                wanted[static_cast<std::size_t>(node)] = true;
        };
        for (const tinygltf::Skin& skin : gltf_.skins)
            for (int joint : skin.joints)
                if (valid_node(joint)) want(joint);
        for (std::size_t node = 0; node < gltf_.nodes.size(); ++node)
            if (gltf_.nodes[node].mesh >= 0 && gltf_.nodes[node].skin < 0) want(static_cast<int>(node));
        return wanted;
    }

    // Walks depth first and adds a parent before its children, so a bone's parent has the lower
    // index. The ancestors of a wanted node are wanted too, so no bone hangs below a node that was
    // passed over.
    void add_bone_tree(int node, int parent_bone, const std::vector<bool>& wanted) {
        const auto index = static_cast<std::size_t>(node);
        int bone = parent_bone;
        if (wanted[index]) {
            const tinygltf::Node& source = gltf_.nodes[index];
            // The size before the push is the index the new bone will get.
            bone = static_cast<int>(model_.skeleton.bones.size());
            model_.skeleton.bones.push_back(
                {source.name.empty() ? indexed("node", index) : source.name, parent_bone, node_pose(source)});
            node_bones_[index] = bone;
        }
        for (int child : gltf_.nodes[index].children) add_bone_tree(child, bone, wanted);
    }

    // Node-to-bone links are filled before the skins are read, as these look their joints up
    // there. Nodes outside the chosen scene keep no_bone.
    void choose_bones() {
        node_bones_.assign(gltf_.nodes.size(), Skeleton::no_bone);
        const std::vector<bool> wanted = wanted_nodes();
        for (int root : scene_nodes())
            if (valid_node(root)) add_bone_tree(root, Skeleton::no_bone, wanted);
        // The limit also keeps bone indices within the 8 bits a vertex has for each.
        if (model_.skeleton.bones.size() > Model::max_bones) {
            problems_.error("(file)", "has " + std::to_string(model_.skeleton.bones.size()) +
                                          " bones; at most " + std::to_string(Model::max_bones) +
                                          " can be drawn");
            return;
        }
        // Gives each bone an inverse bind matrix taken from its rest pose. It remains for bones
        // that no skin names, such as those carrying unskinned meshes; read_skin replaces the
        // others.
        std::vector<glm::mat4> rest;
        model_.skeleton.model_matrices(model_.skeleton.rest_pose(), rest);
        for (std::size_t bone = 0; bone < rest.size(); ++bone)
            model_.skeleton.bones[bone].inverse_bind = glm::inverse(rest[bone]);
        for (std::size_t skin = 0; skin < gltf_.skins.size(); ++skin) read_skin(skin);
    }

    // Files the skin only when it is complete. A skin that fails would shift the numbers of those
    // after it, but its error ends the build before meshes use them.
    void read_skin(std::size_t index) {
        const tinygltf::Skin& skin = gltf_.skins[index];
        const std::string field = indexed("skins", index);
        Skin made;
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
            const int node = skin.joints[joint];
            // The order of the tests matters: the node number must be valid before it can index
            // the table.
            if (!valid_node(node) || node_bones_[static_cast<std::size_t>(node)] == Skeleton::no_bone) {
                problems_.error(field + ".joints[" + std::to_string(joint) + "]",
                                "names node " + std::to_string(node) + ", which is not in the scene");
                return;
            }
            made.bones.push_back(node_bones_[static_cast<std::size_t>(node)]);
        }
        // In glTF, absent matrices stand for identity, meaning that the mesh was modelled in the
        // joints' own space. The matrix from the rest pose would be wrong for it.
        if (skin.inverseBindMatrices < 0) {
            for (int bone : made.bones)
                model_.skeleton.bones[static_cast<std::size_t>(bone)].inverse_bind = glm::mat4{1.0f};
        } else {
            std::vector<float> matrices;
            if (!accessors_.floats(skin.inverseBindMatrices, 16, field + ".inverseBindMatrices", matrices))
                return;
            // One matrix of 16 floats per joint, in the order of the joints.
            if (matrices.size() != 16 * made.bones.size()) {
                problems_.error(field + ".inverseBindMatrices",
                                "has " + std::to_string(matrices.size() / 16) + " matrices for " +
                                    std::to_string(made.bones.size()) + " joints");
                return;
            }
            for (std::size_t joint = 0; joint < made.bones.size(); ++joint) {
                glm::mat4 m;
                // Both sides hold the columns one after the other, so the 16 floats can be copied
                // as a block.
                std::memcpy(&m[0][0], &matrices[joint * 16], sizeof m);
                model_.skeleton.bones[static_cast<std::size_t>(made.bones[joint])].inverse_bind =
                    to_engine(m);
            }
        }
        skins_.push_back(std::move(made));
    }

    // Goes by nodes rather than by meshes, so a mesh that two nodes use is added twice, each time
    // with its own skin or placement.
    void add_meshes() {
        for (std::size_t node = 0; node < gltf_.nodes.size(); ++node) {
            const tinygltf::Node& source = gltf_.nodes[node];
            if (source.mesh < 0) continue;
            if (static_cast<std::size_t>(source.mesh) >= gltf_.meshes.size()) {
                problems_.error(indexed("nodes", node) + ".mesh", "names a mesh that is not in the file");
                return;
            }
            // The skins read so far stand in the file's order, so the file's number is the index.
            if (source.skin >= 0 && static_cast<std::size_t>(source.skin) >= skins_.size()) {
                problems_.error(indexed("nodes", node) + ".skin", "names a skin that is not in the file");
                return;
            }
            // An unskinned mesh rides its node's own bone: its vertices go where that bone's
            // inverse bind matrix brings them back to the node.
            glm::mat4 rigid{1.0f};
            // May be no_bone for a skinned mesh, whose vertices get their bones from the skin
            // instead.
            const int rigid_bone = node_bones_[node];
            if (source.skin < 0) {
                if (rigid_bone == Skeleton::no_bone) continue;  // not in the scene
                // For a bone resting at x = 2 the inverse bind matrix shifts by -2, so its inverse
                // shifts by +2: a vertex at x = 1 is stored at 3, and skinning brings it back to 1
                // before the bone moves it.
                rigid =
                    glm::inverse(model_.skeleton.bones[static_cast<std::size_t>(rigid_bone)].inverse_bind);
            }
            const Skin* skin = source.skin >= 0 ? &skins_[static_cast<std::size_t>(source.skin)] : nullptr;
            const auto& mesh = gltf_.meshes[static_cast<std::size_t>(source.mesh)];
            for (std::size_t primitive = 0; primitive < mesh.primitives.size(); ++primitive) {
                const std::string field = indexed("meshes", static_cast<std::size_t>(source.mesh)) + "." +
                                          indexed("primitives", primitive);
                if (!add_primitive(mesh.primitives[primitive], field, skin, rigid, rigid_bone)) return;
            }
        }
    }

    // The defaults draw plain white without an image. The image is the file's number until
    // image_index translates it.
    struct Material {
        glm::vec4 color{1.0f};
        int image = -1;
        int uv_set = 0;
    };

    // A primitive without a usable material gets the default look and no report. A texture leads
    // to an image by its source, and it also chooses which set of coordinates applies.
    Material material_of(const tinygltf::Primitive& primitive) const {
        Material made;
        if (primitive.material < 0 || static_cast<std::size_t>(primitive.material) >= gltf_.materials.size())
            return made;
        const auto& pbr = gltf_.materials[static_cast<std::size_t>(primitive.material)].pbrMetallicRoughness;
        if (pbr.baseColorFactor.size() == 4)
            made.color = to_display(glm::vec4{pbr.baseColorFactor[0], pbr.baseColorFactor[1],
                                              pbr.baseColorFactor[2], pbr.baseColorFactor[3]});
        const int texture = pbr.baseColorTexture.index;
        if (texture >= 0 && static_cast<std::size_t>(texture) < gltf_.textures.size()) {
            made.image = gltf_.textures[static_cast<std::size_t>(texture)].source;
            made.uv_set = pbr.baseColorTexture.texCoord;
        }
        return made;
    }

    // Copies an image into the model when it is first used, so images that no drawn primitive
    // names are left out. Failures are remembered as -1 too, which keeps the warning to one per
    // image.
    int image_index(int source) {
        if (source < 0 || static_cast<std::size_t>(source) >= gltf_.images.size()) return -1;
        if (auto found = images_.find(source); found != images_.end()) return found->second;
        const tinygltf::Image& image = gltf_.images[static_cast<std::size_t>(source)];
        int made = -1;
        // Negative sizes count as 0 and so fail the test for pixels.
        const std::size_t pixels = static_cast<std::size_t>(std::max(image.width, 0)) *
                                   static_cast<std::size_t>(std::max(image.height, 0));
        // The byte count must match the size as well: a 2 by 2 image needs 2 * 2 * 4 = 16 bytes.
        if (image.component == 4 && image.bits == 8 && pixels > 0 && image.image.size() == pixels * 4) {
            made = static_cast<int>(model_.images.size());
            model_.images.push_back({image.width, image.height, image.image});
        } else {
            problems_.warning(indexed("images", static_cast<std::size_t>(source)),
                              "cannot be decoded as 8-bit colour; drawn without it");
        }
        images_[source] = made;
        return made;
    }

    // Tells a missing attribute from a present one only; the accessor number it returns is checked
    // when it is read.
    std::optional<int> attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::nullopt;
        return found->second;
    }

    // Gathers everything in local lists and appends them at the very end, so a primitive that
    // fails leaves no half behind in the model. False means that an error was noted; a primitive
    // skipped with a warning returns true.
    bool add_primitive(const tinygltf::Primitive& primitive, const std::string& field, const Skin* skin,
                       const glm::mat4& rigid, int rigid_bone) {
        // A mode of -1 means none was given, which glTF treats as triangles.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            problems_.warning(field + ".mode", "is not triangles; left out");
            return true;
        }
        const auto position = attribute(primitive, "POSITION");
        if (!position) {
            problems_.error(field + ".attributes", "has no POSITION");
            return false;
        }
        std::vector<float> positions;
        if (!accessors_.floats(*position, 3, field + ".attributes.POSITION", positions)) return false;
        // The positions settle the number of vertices that the other attributes must match.
        const std::size_t count = positions.size() / 3;
        std::vector<ModelVertex> vertices(count);
        for (std::size_t v = 0; v < count; ++v)
            vertices[v].position =
                to_engine(glm::vec3{positions[v * 3], positions[v * 3 + 1], positions[v * 3 + 2]});

        if (!read_normals(primitive, field, vertices)) return false;
        const Material material = material_of(primitive);
        if (!read_colors(primitive, field, material, vertices)) return false;
        int image = material.image >= 0 ? image_index(material.image) : -1;
        // Coordinates are asked for only when there is an image to draw, so an untextured
        // primitive, or one whose image failed, may lack them.
        if (image >= 0 && !read_uvs(primitive, field, material.uv_set, vertices)) return false;
        if (skin) {
            if (!read_skinning(primitive, field, *skin, vertices)) return false;
        } else {
            for (ModelVertex& vertex : vertices) {
                // A w of 1 lets the matrix move the point; the normal uses the 3 by 3 part, which
                // turns without moving.
                vertex.position = glm::vec3{rigid * glm::vec4{vertex.position, 1.0f}};
                vertex.normal = glm::normalize(glm::mat3{rigid} * vertex.normal);
                // The vertex's default weights, 1 and three zeros, give this bone the whole
                // vertex.
                vertex.bones = glm::u8vec4{static_cast<std::uint8_t>(rigid_bone), 0, 0, 0};
            }
        }

        std::vector<std::uint32_t> indices;
        if (!read_indices(primitive, field, count, indices)) return false;
        // Needs the checked indices and the final positions, so it comes after both and replaces
        // the placeholder normals.
        if (!attribute(primitive, "NORMAL")) smooth_normals(vertices, indices);
        append(vertices, indices, image);
        return true;
    }

    // Missing normals are no failure; add_primitive computes them later.
    bool read_normals(const tinygltf::Primitive& primitive, const std::string& field,
                      std::vector<ModelVertex>& vertices) {
        const auto normal = attribute(primitive, "NORMAL");
        if (!normal) return true;
        std::vector<float> normals;
        if (!same_count(accessors_.floats(*normal, 3, field + ".attributes.NORMAL", normals), normals, 3,
                        vertices.size(), field + ".attributes.NORMAL"))
            return false;
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const glm::vec3 n = to_engine(glm::vec3{normals[v * 3], normals[v * 3 + 1], normals[v * 3 + 2]});
            // A normal without length has no direction to normalize, so it points up.
            vertices[v].normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3{0.0f, 1.0f, 0.0f};
        }
        return true;
    }

    // Starts from the material's colour, which stands alone when the mesh has no vertex colours.
    bool read_colors(const tinygltf::Primitive& primitive, const std::string& field, const Material& material,
                     std::vector<ModelVertex>& vertices) {
        for (ModelVertex& vertex : vertices) vertex.color = material.color;
        const auto color = attribute(primitive, "COLOR_0");
        if (!color) return true;
        const bool known = *color >= 0 && static_cast<std::size_t>(*color) < gltf_.accessors.size();
        // glTF allows colours with or without alpha, and the reader must be told which to expect.
        // For an unknown accessor the guess of 4 does not matter, since the read then fails on its
        // number.
        const int components =
            known && gltf_.accessors[static_cast<std::size_t>(*color)].type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
        std::vector<float> colors;
        if (!same_count(accessors_.floats(*color, components, field + ".attributes.COLOR_0", colors), colors,
                        components, vertices.size(), field + ".attributes.COLOR_0"))
            return false;
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const float* c = &colors[v * static_cast<std::size_t>(components)];
            const glm::vec4 linear{c[0], c[1], c[2], components == 4 ? c[3] : 1.0f};
            // Multiplying two encoded colours equals encoding their product, because both use the
            // same power, so this is right in display space too. Three-part colours bring alpha 1
            // and leave the material's alpha alone.
            vertices[v].color *= to_display(linear);
        }
        return true;
    }

    // The set number is part of the attribute's name, so set 1 reads TEXCOORD_1.
    bool read_uvs(const tinygltf::Primitive& primitive, const std::string& field, int set,
                  std::vector<ModelVertex>& vertices) {
        const std::string name = "TEXCOORD_" + std::to_string(set);
        const auto uv = attribute(primitive, name);
        if (!uv) {
            problems_.error(field + ".attributes", "has a texture but no " + name);
            return false;
        }
        std::vector<float> uvs;
        if (!same_count(accessors_.floats(*uv, 2, field + ".attributes." + name, uvs), uvs, 2,
                        vertices.size(), field + ".attributes." + name))
            return false;
        // Taken unflipped: glTF counts v from the top, as the image rows do.
        for (std::size_t v = 0; v < vertices.size(); ++v) vertices[v].uv = {uvs[v * 2], uvs[v * 2 + 1]};
        return true;
    }

    // Translates joints to skeleton bones and scales the weights to a sum of 1: weights 2, 1, 1, 0
    // become 0.5, 0.25, 0.25, 0.
    bool read_skinning(const tinygltf::Primitive& primitive, const std::string& field, const Skin& skin,
                       std::vector<ModelVertex>& vertices) {
        const auto joints = attribute(primitive, "JOINTS_0");
        const auto weights = attribute(primitive, "WEIGHTS_0");
        if (!joints || !weights) {
            problems_.error(field + ".attributes", "is skinned but lacks JOINTS_0 or WEIGHTS_0");
            return false;
        }
        std::vector<std::uint32_t> joint_list;
        std::vector<float> weight_list;
        // Joints are read as whole numbers and weights as floats. The second read is skipped if
        // the first fails, so one fault gives one report.
        if (!same_count(accessors_.integers(*joints, 4, field + ".attributes.JOINTS_0", joint_list),
                        joint_list, 4, vertices.size(), field + ".attributes.JOINTS_0") ||
            !same_count(accessors_.floats(*weights, 4, field + ".attributes.WEIGHTS_0", weight_list),
                        weight_list, 4, vertices.size(), field + ".attributes.WEIGHTS_0"))
            return false;
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            glm::vec4 weight{weight_list[v * 4], weight_list[v * 4 + 1], weight_list[v * 4 + 2],
                             weight_list[v * 4 + 3]};
            const float total = weight.x + weight.y + weight.z + weight.w;
            // Also true when the total is NaN; dividing by such a total would ruin the vertex.
            if (!(total > 0.0f)) {
                problems_.error(field + ".attributes.WEIGHTS_0",
                                "vertex " + std::to_string(v) + " has no weight");
                return false;
            }
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t joint = joint_list[v * 4 + static_cast<std::size_t>(i)];
                if (joint >= skin.bones.size()) {
                    // A slot of weight 0 has no influence, so whatever joint it names is ignored
                    // and its bone stays 0.
                    if (weight[i] == 0.0f) continue;
                    problems_.error(field + ".attributes.JOINTS_0",
                                    "vertex " + std::to_string(v) + " names joint " + std::to_string(joint) +
                                        " of a skin with " + std::to_string(skin.bones.size()));
                    return false;
                }
                vertices[v].bones[i] = static_cast<std::uint8_t>(skin.bones[joint]);
            }
            vertices[v].weights = weight / total;
        }
        return true;
    }

    // Without an index list, each three vertices in a row form a triangle: 8 vertices give the
    // indices 0 to 5, and the last two are not drawn.
    bool read_indices(const tinygltf::Primitive& primitive, const std::string& field,
                      std::size_t vertex_count, std::vector<std::uint32_t>& indices) {
        if (primitive.indices < 0) {
            indices.resize(vertex_count - vertex_count % 3);
            for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint32_t>(i);
            return true;
        }
        if (!accessors_.integers(primitive.indices, 1, field + ".indices", indices)) return false;
        if (indices.size() % 3 != 0) {
            problems_.error(field + ".indices",
                            "holds " + std::to_string(indices.size()) + " indices, not whole triangles");
            return false;
        }
        // smooth_normals uses these numbers to index the vertices directly, so each must be tested
        // here.
        for (std::uint32_t index : indices)
            if (index >= vertex_count) {
                problems_.error(field + ".indices", "names vertex " + std::to_string(index) + " of " +
                                                        std::to_string(vertex_count));
                return false;
            }
        return true;
    }

    // Takes the result of the read so that a failed one, which has been reported already, is not
    // reported again as a wrong count. The list is passed by reference and measured only inside,
    // after the read has filled it.
    template <class T>
    bool same_count(bool read, const std::vector<T>& values, int components, std::size_t expected,
                    const std::string& field) {
        if (!read) return false;
        const std::size_t count = values.size() / static_cast<std::size_t>(components);
        if (count == expected) return true;
        problems_.error(field, "has " + std::to_string(count) + " elements for " + std::to_string(expected) +
                                   " vertices");
        return false;
    }

    // Adds each triangle's normal to its three corners. The cross product is as long as twice the
    // triangle's area, so large faces weigh more than small ones. Vertices are smoothed together
    // where they share an index.
    static void smooth_normals(std::vector<ModelVertex>& vertices,
                               const std::vector<std::uint32_t>& indices) {
        // The sums must start at zero, and the vertices still carry a default normal.
        for (ModelVertex& vertex : vertices) vertex.normal = glm::vec3{0.0f};
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            ModelVertex& a = vertices[indices[i]];
            ModelVertex& b = vertices[indices[i + 1]];
            ModelVertex& c = vertices[indices[i + 2]];
            // Mirrored out of the file's axes, a front face now turns clockwise.
            const glm::vec3 face = glm::cross(c.position - a.position, b.position - a.position);
            a.normal += face;
            b.normal += face;
            c.normal += face;
        }
        // A vertex that no triangle uses, or whose faces cancel out, has no direction and points
        // up.
        for (ModelVertex& vertex : vertices)
            vertex.normal =
                glm::length(vertex.normal) > 0.0f ? glm::normalize(vertex.normal) : glm::vec3{0, 1, 0};
    }

    // Indices count within their primitive, so they are raised by the vertices already there: with
    // 100 in the model, index 2 becomes 102.
    void append(const std::vector<ModelVertex>& vertices, const std::vector<std::uint32_t>& indices,
                int image) {
        const auto base = static_cast<std::uint32_t>(model_.vertices.size());
        const auto first = static_cast<std::uint32_t>(model_.indices.size());
        model_.vertices.insert(model_.vertices.end(), vertices.begin(), vertices.end());
        for (std::uint32_t index : indices) model_.indices.push_back(base + index);
        const auto count = static_cast<std::uint32_t>(indices.size());
        // New indices follow directly on those of the last part, so with the same image that part
        // just grows and one draw covers both. Parts with another image between them are not
        // merged.
        if (!model_.parts.empty() && model_.parts.back().image == image)
            model_.parts.back().index_count += count;
        else
            model_.parts.push_back({first, count, image});
    }

    void add_clips() {
        for (std::size_t animation = 0; animation < gltf_.animations.size(); ++animation) {
            AnimationClip clip;
            if (!read_clip(animation, clip)) return;
            model_.clips.clips.push_back(std::move(clip));
        }
    }

    // glTF animates translation, rotation and scale of a node in separate channels; here they meet
    // in one track per bone. Channels may come in any order, so the map remembers which track a
    // bone already has.
    bool read_clip(std::size_t index, AnimationClip& clip) {
        const tinygltf::Animation& animation = gltf_.animations[index];
        const std::string field = indexed("animations", index);
        clip.name = animation.name.empty() ? indexed("animation", index) : animation.name;
        std::map<int, std::size_t> track_of_bone;
        for (std::size_t channel = 0; channel < animation.channels.size(); ++channel) {
            const tinygltf::AnimationChannel& source = animation.channels[channel];
            const std::string where = field + "." + indexed("channels", channel);
            // These channels drive morph targets, which the model does not carry.
            if (source.target_path == "weights") continue;
            if (!valid_node(source.target_node)) {
                problems_.error(where + ".target.node", "names a node that is not in the file");
                return false;
            }
            const int bone = node_bones_[static_cast<std::size_t>(source.target_node)];
            if (bone == Skeleton::no_bone) continue;  // moves something that is no bone here
            if (source.sampler < 0 || static_cast<std::size_t>(source.sampler) >= animation.samplers.size()) {
                problems_.error(where + ".sampler", "names a sampler that is not in the animation");
                return false;
            }
            // Offers the index the next track would get. If the bone has a track, its old index
            // comes back and nothing is added.
            auto [found, added] = track_of_bone.try_emplace(bone, clip.tracks.size());
            if (added) clip.tracks.push_back({.bone = bone});
            // Taken after the push, which may move the tracks in memory.
            BoneTrack& track = clip.tracks[found->second];
            const auto& sampler = animation.samplers[static_cast<std::size_t>(source.sampler)];
            const std::string sampler_field =
                field + "." + indexed("samplers", static_cast<std::size_t>(source.sampler));
            // Stays true for an unknown path, so such a channel costs a warning and not the clip.
            bool read = true;
            if (source.target_path == "translation")
                read = read_keys(sampler, sampler_field, track.translation);
            else if (source.target_path == "rotation")
                read = read_keys(sampler, sampler_field, track.rotation);
            else if (source.target_path == "scale")
                read = read_keys(sampler, sampler_field, track.scale, false);
            else
                problems_.warning(where + ".target.path",
                                  "\"" + source.target_path + "\" is not animated here");
            if (!read) return false;
            // Key times do not fall, so the last one is the latest. Tracks ending at 0.8 s and 1.2
            // s make a clip of 1.2 s, which becomes the length of a state that plays it.
            for (const auto* times : {&track.translation.times, &track.rotation.times, &track.scale.times})
                if (!times->empty()) clip.duration = std::max(clip.duration, times->back());
        }
        // Comes last because markers are checked against the finished duration.
        return read_markers(animation.extras, field, clip);
    }

    // Reads the times first, since the number of values is judged by them. Scales pass false for
    // mirrored, as they have no side.
    template <class T>
    bool read_keys(const tinygltf::AnimationSampler& sampler, const std::string& field, Keys<T>& keys,
                   bool mirrored = true) {
        if (!accessors_.floats(sampler.input, 1, field + ".input", keys.times)) return false;
        // Equal neighbours are accepted, and only a step back is refused. The test for finite
        // numbers comes first because NaN would slip through the comparison.
        for (std::size_t key = 0; key < keys.times.size(); ++key)
            if (!std::isfinite(keys.times[key]) || (key > 0 && keys.times[key] < keys.times[key - 1])) {
                problems_.error(field + ".input", "key times do not rise at key " + std::to_string(key));
                return false;
            }
        if (keys.times.empty()) {
            problems_.error(field + ".input", "has no keys");
            return false;
        }
        // Whatever is neither of the two names counts as linear, which is glTF's default.
        keys.interpolation = sampler.interpolation == "STEP"          ? Interpolation::Step
                             : sampler.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline
                                                                      : Interpolation::Linear;
        // 3 for a vector and 4 for a quaternion; this relies on T being nothing but packed floats.
        constexpr int components = sizeof(T) / sizeof(float);
        std::vector<float> values;
        if (!accessors_.floats(sampler.output, components, field + ".output", values)) return false;
        // A cubic key stores three values: the tangent coming in, the value, and the tangent going
        // out. Five cubic rotation keys thus need 5 * 3 * 4 = 60 floats.
        const std::size_t per_key = keys.interpolation == Interpolation::CubicSpline ? 3 : 1;
        if (values.size() != keys.times.size() * per_key * components) {
            problems_.error(field + ".output", "has " + std::to_string(values.size() / components) +
                                                   " values for " + std::to_string(keys.times.size()) +
                                                   " keys");
            return false;
        }
        keys.values.resize(values.size() / components);
        // Tangents are converted like values, which works because mirroring only flips signs.
        for (std::size_t v = 0; v < keys.values.size(); ++v)
            keys.values[v] = value_at<T>(values, v, mirrored);
        return true;
    }

    // Here v counts whole values, not floats: rotation 2 starts at float 8. Quaternions are not
    // normalized, since cubic tangents pass through too and are no unit rotations.
    template <class T>
    static T value_at(const std::vector<float>& values, std::size_t v, bool mirrored) {
        if constexpr (std::is_same_v<T, glm::quat>) {
            const glm::quat q{values[v * 4 + 3], values[v * 4], values[v * 4 + 1], values[v * 4 + 2]};
            return to_engine(q);
        } else {
            const glm::vec3 value{values[v * 3], values[v * 3 + 1], values[v * 3 + 2]};
            return mirrored ? to_engine(value) : value;
        }
    }

    // The animation's extras may hold {"markers": {"<name>": <seconds>, ...}}.
    bool read_markers(const tinygltf::Value& extras, const std::string& field, AnimationClip& clip) {
        // Markers are optional, so extras without them are no error.
        if (!extras.IsObject() || !extras.Has("markers")) return true;
        const tinygltf::Value& markers = extras.Get("markers");
        if (!markers.IsObject()) {
            problems_.error(field + ".extras.markers", "expected an object of names and seconds");
            return false;
        }
        for (const std::string& name : markers.Keys()) {
            const tinygltf::Value& time = markers.Get(name);
            // Anything that is not a number becomes -1 and fails the range test below.
            const double seconds = time.IsNumber() ? time.GetNumberAsDouble() : -1.0;
            // The slack absorbs rounding: a duration of 0.7 stored as a float is slightly less
            // than the 0.7 read from the text, and a marker on the last key must still pass.
            if (!(seconds >= 0.0 && seconds <= clip.duration + 1e-4)) {
                problems_.error(field + ".extras.markers." + name, "is not a time within the clip");
                return false;
            }
            clip.markers.push_back({name, static_cast<float>(seconds)});
        }
        // The names come out of the object without regard to time.
        std::sort(clip.markers.begin(), clip.markers.end(),
                  [](const ClipMarker& a, const ClipMarker& b) { return a.time < b.time; });
        return true;
    }

    const tinygltf::Model& gltf_;
    AssetProblems& problems_;
    AccessorReader accessors_;
    // Grows from stage to stage and is moved out by build.
    Model model_;
    // Parent node of each node, -1 for one without.
    std::vector<int> parents_;
    // Bone of each node, or no_bone; meshes, skins and clips all find their bones through it.
    std::vector<int> node_bones_;
    std::vector<Skin> skins_;
    // From the file's image number to the model's, with -1 for one that could not be used.
    std::map<int, int> images_;
};

// The extension alone picks the loader: .glb is read as binary, anything else as text. Warnings
// are passed on even when the parse succeeds, and a failure always leaves an error, if need be
// with a text of its own.
bool parse(const std::filesystem::path& file, tinygltf::Model& gltf, AssetProblems& problems) {
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    const bool binary = file.extension() == ".glb";
    const bool parsed = binary ? loader.LoadBinaryFromFile(&gltf, &error, &warning, file.string())
                               : loader.LoadASCIIFromFile(&gltf, &error, &warning, file.string());
    if (!warning.empty()) problems.warning("(file)", warning);
    if (!parsed) problems.error("(file)", error.empty() ? "is not a glTF 2.0 file" : error);
    return parsed;
}

}  // namespace

// An empty result comes with an error in problems. Exceptions thrown while parsing or building are
// turned into such errors, so they do not reach the caller.
std::optional<Model> read_model_file(const std::filesystem::path& file, AssetProblems& problems) {
    if (!std::filesystem::exists(file)) {
        problems.error("(file)", "does not exist");
        return std::nullopt;
    }
    tinygltf::Model gltf;
    try {
        if (!parse(file, gltf, problems)) return std::nullopt;
        // The builder keeps references to the parsed file and the problems, and both outlive it
        // here. The model holds copies, so the parsed file may go afterwards.
        std::optional<Model> model = ModelBuilder{gltf, problems}.build();
        if (model) {
            // The clips get the name as well because a controller that holds only them reports it
            // when a clip is missing.
            model->source = file.string();
            model->clips.source = file.string();
        }
        return model;
    } catch (const std::exception& failure) {
        problems.error("(file)", failure.what());
        return std::nullopt;
    }
}

// Looks for the binary file first, so it wins if both exist. If neither does, the .glb path is
// returned and reading it reports the missing file.
std::filesystem::path model_file(const Assets& assets, std::string_view path) {
    const std::filesystem::path base = assets.root() / std::filesystem::path{path};
    std::filesystem::path binary = base;
    // Appended instead of replacing an extension, so a name with a dot survives: gate.old becomes
    // gate.old.glb.
    binary += ".glb";
    if (std::filesystem::exists(binary)) return binary;
    std::filesystem::path text = base;
    text += ".gltf";
    return std::filesystem::exists(text) ? text : binary;
}

// Each path is read once, and the static map holds its model until the program ends. A failure is
// stored as null, so later calls return null without reading or logging again. The key is the path
// as written, so two spellings of one file make two entries.
std::shared_ptr<const Model> shared_model(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::shared_ptr<const Model>> read;
    if (auto found = read.find(file); found != read.end()) return found->second;
    AssetProblems problems;
    std::optional<Model> model = read_model_file(file, problems);
    const std::vector<std::string> lines = problems.lines(file);
    // Relies on lines giving one line per problem, in the order of found.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (problems.found[i].warning)
            log::warn("{}", lines[i]);
        else
            log::error("{}", lines[i]);
    }
    std::shared_ptr<const Model> shared = model ? std::make_shared<const Model>(std::move(*model)) : nullptr;
    read.emplace(file, shared);
    return shared;
}

std::shared_ptr<const Model> shared_model(const Assets& assets, std::string_view path) {
    return shared_model(model_file(assets, path));
}

}  // namespace hg::engine
