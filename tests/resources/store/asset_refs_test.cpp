/*
 * Builds small packages of JSON templates, loads them through the store and checks that the assets
 * a template names end up in its components. A test adds its templates and textures first, then
 * starts the store, and only then loads; the helpers write the reference records and the complete
 * rock that two of the tests compare. Both the direct path and the request path are exercised, the
 * latter by running a request to its end before its data is read. Broken and circular references
 * are judged by the exact problems they leave in the log.
 */
#include "resources/store/asset_refs.h"

#include <gmock/gmock.h>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/object_template.h"
#include "platform/render/mesh.h"
#include "platform/render/particles/particle_system.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/store_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* kMesh =
    R"({"type": "Mesh", "mPositions": [[0, 0], [1, 0], [0, 1]], "mTriangles": [0, 1, 2]})";

// The doubled braces come out of Format as single ones. Nothing is escaped, so the arguments must
// not contain quotes or backslashes.
std::string Reference(std::string_view type, std::string_view target, std::string_view file) {
  return Format(R"({{"m_Type": "{0}", "m_Obj": "{1}", "m_FileUrl": "{2}"}})", type, target, file);
}

class AssetRefsTest : public StoreTest {
 protected:
  // The components text is spliced in just before the PrefabRef entry, so a value that is not
  // empty must end with a comma or the JSON breaks. A MeshFilter and a MeshRenderer are present in
  // any case, which is why references can aim at them without further setup.
  void AddReferring(std::string name, const std::string& references, const std::string& components = "") {
    AddTemplate(std::move(name),
                R"({"components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}, )" + components +
                    R"({"type": "PrefabRef", "m_ObjData": [)" + references + "]}]}",
                LoadType::PrefabRef);
  }

  // The references use the short names moss and rock.fbx while the templates lie under _Material
  // and _Mesh, so a complete rock also proves that these folders are searched. The material needs
  // png/moss in turn, which makes the chain two steps deep.
  void AddRock() {
    AddTexture("png/moss");
    AddTemplate("Assets/Artists/Scene/_Material/moss",
                R"({"type": "MaterialRef", "m_Material": {"type": "Material"},
        "m_Textures": [{"mKey": "_MainTex", "mValue": "png/moss"}]})");
    AddTemplate("Assets/Artists/Scene/_Mesh/rock.fbx",
                R"({"components": [{"type": "MeshFilter", "mMesh": )" + std::string(kMesh) + "}]}");
    AddReferring("rock", Reference("Material", ".:MeshRenderer", "moss") + "," +
                             Reference("MeshFilter", ".:MeshFilter", "rock.fbx"));
  }

  // Looks at an instance rather than at the template, so the attached assets must also reach
  // copies. No PrefabRef may be left on the instance.
  static void ExpectCompleteRock(const LoadedObject& loaded) {
    const Ref<SceneObject> rock = loaded.As<ObjectTemplate>()->Instantiate();
    EXPECT_EQ(rock->GetComponent<MeshRenderer>()->SharedMaterial()->MainTexture()->Name(), "png/moss");
    EXPECT_EQ(rock->GetComponent<MeshFilter>()->SharedMesh()->Name(), "Assets/Artists/Scene/_Mesh/rock.fbx");
    EXPECT_FALSE(rock->GetComponent<PrefabRef>());
  }
};

TEST_F(AssetRefsTest, ASynchronousLoadAttachesEverything) {
  AddRock();
  StartStore();
  ExpectCompleteRock(PkgBundleMgr::Load("rock"));
}

TEST_F(AssetRefsTest, ARequestWaitsForItsDependenciesHoweverOftenItIsBoosted) {
  AddRock();
  StartStore();
  PkgBundleMgr::LoadAsyncBoost("rock");
  const RequestPtr request = PkgBundleMgr::LoadAsyncBoost("rock");
  EXPECT_FALSE(request->IsDone());
  // This fits rock and the two assets it refers to: 1 + 2 = 3. A second boost that started a
  // request of its own would raise the count.
  EXPECT_EQ(PkgBundleMgr::RequestCount(), 3);

  Await(request);
  ExpectCompleteRock(request->data());
  // Only the local pointer may still hold the request; a higher count would mean that something
  // kept it after completion.
  EXPECT_EQ(request->RefCount, 1);
  EXPECT_EQ(PkgBundleMgr::RequestCount(), 0);
}

TEST_F(AssetRefsTest, ClipsAndParticleMeshesReachTheirComponents) {
  AddTemplate("clips/idle", R"({"type": "AnimationClip"})");
  AddTemplate("clips/jump", R"({"type": "AnimationClip"})");
  AddTemplate("Assets/Artists/Scene/_Mesh/shard", kMesh);
  AddReferring("mage",
               Reference("Animation", ".:Animator", "clips/idle") + "," +
                   Reference("AnimationAdd", ".:Animator", "clips/jump") + "," +
                   Reference("ParticleMesh", ".:ParticleSystem", "shard") + "," +
                   Reference("ParticleShapeMesh", ".:ParticleSystem", "shard"),
               R"({"type": "Animator"}, {"type": "ParticleSystem"},)");
  StartStore();

  const SceneObject& mage = PkgBundleMgr::Load<ObjectTemplate>("mage")->Root();
  // The clip given as Animation becomes the default, and the later AnimationAdd must not take its
  // place. The clip is named by the last part of its path, idle for clips/idle.
  EXPECT_EQ(mage.GetComponent<Animator>()->DefaultClip()->Name(), "idle");
  EXPECT_TRUE(mage.GetComponent<ParticleSystem>()->ParticleMesh());
  EXPECT_TRUE(mage.GetComponent<ParticleSystem>()->Shape().mesh);
}

TEST_F(AssetRefsTest, BadReferencesAreLoggedAndTheRestCompleted) {
  AddTemplate("Assets/Artists/Scene/_Mesh/ball",
              R"({"type": "MeshRef", "mMesh": )" + std::string(kMesh) + "}");
  // The usable reference stands last, so it is reached only if the missing texture and the mesh
  // aimed at a MeshRenderer have both been passed over.
  AddReferring("thing", Reference("Texture", ".", "missing") + "," +
                            Reference("SkinnedMesh", ".:MeshRenderer", "ball") + "," +
                            Reference("MeshFilter", ".:MeshFilter", "ball"));
  StartStore();
  const RequestPtr request = PkgBundleMgr::LoadAsync("thing");
  Await(request);

  EXPECT_TRUE(request->data().As<ObjectTemplate>()->Root().GetComponent<MeshFilter>()->SharedMesh());
  EXPECT_THAT(TakeProblems(),
              ElementsAre("Asset Error : Commit null missing", "PrefabRef thing: bad asset missing",
                          StartsWith("PrefabRef: Assets/Artists/Scene/_Mesh/ball does not fit")));
}

TEST_F(AssetRefsTest, ACycleCountsAsAMissingAsset) {
  // Each pair is a template's name followed by the name it refers to. So a and b refer to each
  // other, c and d do the same, and e refers to itself.
  for (const char* pair : {"ab", "ba", "cd", "dc", "ee"}) {
    AddReferring({pair[0]}, Reference("Texture", ".", {pair + 1}));
  }
  StartStore();

  EXPECT_TRUE(PkgBundleMgr::Load("a"));
  // Loading a leads to b, and b finds a still unfinished. The complaint therefore comes from b,
  // while a completes.
  EXPECT_THAT(TakeProblems(), ElementsAre("PrefabRef b: bad asset a"));
  for (const char* name : {"c", "e"}) {
    const RequestPtr request = PkgBundleMgr::LoadAsync(name);
    Await(request);
    EXPECT_TRUE(request->asset());
  }
  // With requests the complaint comes from the name that was asked for: c gives up on d, not d on
  // c.
  EXPECT_THAT(TakeProblems(), ElementsAre("PrefabRef c: bad asset d", "PrefabRef e: bad asset e"));
}

// The ring runs through a material here: outer needs inner for its renderer, and inner names outer
// as a texture. Only that texture may be given up; marking outer as failed because of it would
// leave the request without its asset.
TEST_F(AssetRefsTest, ACycleThatClosesWhileARequestReadsDoesNotFailItsName) {
  AddTemplate("outer", R"({"components": [{"type": "MeshRenderer", "mMaterial": "inner"}]})");
  AddTemplate("inner", R"({"type": "MaterialRef", "m_Material": {"type": "Material"},
      "m_Textures": [{"mKey": "_MainTex", "mValue": "outer"}]})");
  StartStore();

  const RequestPtr request = PkgBundleMgr::LoadAsync("outer");
  Await(request);
  EXPECT_TRUE(request->asset());
  EXPECT_THAT(TakeProblems(), ElementsAre("MaterialRef texture _MainTex is bad : inner"));
}

// Both entries are found but yield nothing to commit. One goes through a request and the other
// through a direct load, and both must end in the Commit Verify message.
TEST_F(AssetRefsTest, ARecordWithoutItsContentFailsTheName) {
  AddTemplate("material", R"({"type": "MaterialRef"})");
  AddTemplate("model", "{}", LoadType::Fbx);
  StartStore();

  Await(PkgBundleMgr::LoadAsync("material"));
  EXPECT_FALSE(PkgBundleMgr::Load("model"));
  EXPECT_THAT(TakeProblems(), ElementsAre("bad MaterialRef.mMaterial : material ",
                                          "Asset error : Commit Verify null material",
                                          "Asset error : Commit Verify null model"));
}

}  // namespace
}  // namespace zambro::test
