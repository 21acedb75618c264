/*
 * Writes JSON templates into a temporary asset folder, instantiates them by key and inspects the
 * resulting objects and the log. The fixture registers two component types with the factory: Tint,
 * filled through the record mapping, and Marker, filled by a hand-written builder. Tint also notes
 * what it could see in Awake, which shows when the library wakes components relative to reading
 * fields and making children. Broken templates must give null and leave no objects in the scene,
 * while smaller mistakes are logged and the tree is still made.
 */
#include "engine/templates/TemplateLibrary.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fields read through the JSON record mapping; Awake records what it could see.
class Tint : public Engine::Component {
public:
    std::string sprite;
    float alpha = 1.f;
    // Stays at -1 if Awake never ran, which differs from 0, an Awake that found no children.
    int seenChildren = -1;
    float alphaAtAwake = -1.f;

protected:
    void Awake() override
    {
        seenChildren = transform().childCount();
        alphaAtAwake = alpha;
    }
};
// Only sprite and alpha are mapped. The two fields written by Awake are left out, so a template
// cannot set them.
ENGINE_JSON_RECORD(Tint, sprite, alpha)

class Marker : public Engine::Component {
public:
    int value = 0;
};

// Mixes the accepted spellings on purpose: a position with and without z, a number given as a
// string, a layer given by name and by number. "Glow" is never registered, to show that an unknown
// type costs only that component.
constexpr const char* kBoard = R"({
  "name": "Board", "layer": "Item", "position": [1, 2], "rotation": 90, "scale": [2, 2, 1],
  "components": [ { "type": "Tint", "sprite": "bg", "alpha": "0.5" }, { "type": "Glow" } ],
  "children": [
    { "name": "Tween", "position": [0, 1, -1],
      "children": [ { "name": "Icon", "components": [ { "type": "Marker", "value": 7 } ] } ] },
    { "name": "Off", "active": false, "layer": 5, "components": [ { "type": "Tint" } ] }
  ]
})";

class TemplateLibraryTest : public TestSupport::EngineFixture {
protected:
    TemplateLibraryTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        auto& factory = Engine::ComponentFactory::Instance();
        factory.Register<Tint>("Tint");
        // The second way to register: the builder adds the component and reads the fields itself,
        // with 0 when "value" is absent.
        factory.Register("Marker", [](Engine::GameObject& object, const nlohmann::json& fields) {
            object.AddComponent<Marker>()->value = fields.value("value", 0);
        });
    }
    Engine::TemplateLibrary& library = Engine::TemplateLibrary::Instance();
    Engine::SceneGraph& scene = Engine::SceneGraph::Instance();
    TestSupport::LogCapture log;

    bool Logged(std::initializer_list<std::string_view> parts) const
    {
        return log.Has(Engine::LogType::Error, parts);
    }
};

} // namespace

TEST_F(TemplateLibraryTest, InstantiatesTheWholeTreeBeforeAwake)
{
    WriteAsset("Prefabs/Board.json", kBoard);
    auto* holder = scene.CreateGameObject("holder");
    // Moved away from the origin so that a placement in world space would give a different local
    // position than the template's.
    holder->transform().SetLocalPosition({ 100.f, 0.f, 0.f });

    Engine::GameObject* board = library.Instantiate("Prefabs/Board", holder);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->name(), "Board");
    // Passing a holder parents the root to it; the second instance further down passes none and
    // has no parent.
    EXPECT_EQ(board->transform().parent(), &holder->transform());
    EXPECT_EQ(board->transform().localPosition(), Engine::Vector3(1.f, 2.f, 0.f))
        << "template placement is local";
    EXPECT_EQ(board->transform().localRotation(), 90.f);
    EXPECT_EQ(board->transform().localScale(), Engine::Vector3(2.f, 2.f, 1.f));
    EXPECT_EQ(board->layer(), Engine::Layers::kItem);

    Tint* tint = board->GetComponent<Tint>();
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->sprite, "bg");
    EXPECT_EQ(tint->alphaAtAwake, 0.5f) << "fields are read before Awake";
    EXPECT_EQ(tint->seenChildren, 2) << "Awake runs after the children exist";

    Engine::Transform* icon = board->transform().Find("Tween/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject().GetComponent<Marker>()->value, 7);
    EXPECT_EQ(board->transform().Find("Tween")->localPosition(), Engine::Vector3(0.f, 1.f, -1.f));

    Engine::GameObject& off = board->transform().Find("Off")->gameObject();
    EXPECT_FALSE(off.activeSelf());
    EXPECT_EQ(off.layer(), Engine::Layers::kUI);
    EXPECT_EQ(off.GetComponent<Tint>()->seenChildren, -1) << "no Awake on an inactive object";

    EXPECT_TRUE(Logged({ "Prefabs/Board", "Board", "\"Glow\"", "unknown component type" }));
    // Exactly one error, the unknown "Glow": the string alpha and the numeric layer pass without
    // complaint.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

    // A second instance is a separate tree from the cached template, even after the file changed.
    WriteAsset("Prefabs/Board.json", "{}");
    // The file now holds an empty object, so finding two children again shows that the template
    // parsed the first time was used.
    Engine::GameObject* again = library.Instantiate("Prefabs/Board");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, board);
    EXPECT_EQ(again->transform().childCount(), 2);
    EXPECT_EQ(again->transform().parent(), nullptr);
}

TEST_F(TemplateLibraryTest, KeysOutsideThePackageFolderAreRefused)
{
    // A valid template really exists at this place, so a null result comes from refusing the key
    // and not from a missing file.
    WriteAsset("../outside.json", R"({"name": "x"})");
    // Three ways out: climbing at once, climbing after an ordinary folder name, and an absolute
    // path.
    for (const char* key : { "../outside", "Prefabs/../../outside", "/etc/passwd" }) {
        log.lines.clear();
        EXPECT_EQ(library.Instantiate(key), nullptr) << key;
        EXPECT_TRUE(Logged({ "refused", key })) << key;
    }
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateLibraryTest, BadTemplatesAreLoggedWithKeyAndWhat)
{
    struct Case {
        const char* text;
        // The loop reads entries 0 and 1, so each case must list two texts.
        std::vector<std::string_view> expected;
    };
    // The messages name the key and then the path of the node within the tree. The root has no
    // name here and takes the key's, so a fault in child A is reported at "Bad/A".
    const Case cases[] = {
        { "{\"name\": ", { "Bad", "not valid JSON" } },
        { "[1, 2]", { "Bad: Bad: malformed template", "not an object" } },
        { R"({"children": {"name": "x"}})", { "Bad: Bad: malformed template", "children is not an array" } },
        { R"({"children": [{"name": "A", "children": [3]}]})", { "Bad/A", "children holds number 3" } },
        { R"({"components": [{"sprite": "x"}]})", { "Bad: Bad", "has no \"type\"" } },
    };
    for (const Case& c : cases) {
        log.lines.clear();
        // The same key is used for every case. Each expects its own message, so a failed template
        // must not be remembered.
        WriteAsset("Bad.json", c.text);
        EXPECT_EQ(library.Instantiate("Bad"), nullptr) << c.text;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { c.expected[0], c.expected[1] })) << c.text;
    }
    EXPECT_EQ(library.Instantiate("Missing"), nullptr);
    EXPECT_TRUE(Logged({ "no template \"Missing\"" }));

    std::string deep = R"({"name": "n"})";
    // 70 wrappers around the innermost object make 71 levels, past the limit of 64.
    for (int i = 0; i < 70; ++i)
        deep = R"({"name": "n", "children": [)" + deep + "]}";
    WriteAsset("Deep.json", deep);
    EXPECT_EQ(library.Instantiate("Deep"), nullptr);
    EXPECT_TRUE(Logged({ "Deep", "nested deeper than 64" }));
    // Holds for all the cases above: no failed template may leave part of a tree in the scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateLibraryTest, WrongFieldKindsKeepDefaultsAndAreLogged)
{
    // Each field is wrong in its own way except the rotation, where the string "15" is read as a
    // number. A scale needs more than the one value given.
    WriteAsset("Loose.json", R"({"position": "left", "layer": "Nope", "scale": [1], "rotation": "15",
        "children": [{"name": "Kid", "active": "maybe"}]})");
    Engine::GameObject* loose = library.Instantiate("Loose");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->name(), "Loose") << "the root is named after the key by default";
    EXPECT_EQ(loose->transform().localPosition(), Engine::Vector3());
    EXPECT_EQ(loose->transform().localScale(), Engine::Vector3(1.f, 1.f, 1.f));
    EXPECT_EQ(loose->transform().localRotation(), 15.f);
    EXPECT_EQ(loose->layer(), 0);
    // Objects are active by default, so the unreadable "maybe" leaves the child on.
    EXPECT_TRUE(loose->transform().Find("Kid")->gameObject().activeSelf());
    EXPECT_TRUE(Logged({ "Loose: Loose: position: expected [x, y] or [x, y, z]" }));
    EXPECT_TRUE(Logged({ "Loose: Loose: layer: no such layer" }));
    EXPECT_TRUE(Logged({ "Loose: Loose: scale" }));
    EXPECT_TRUE(Logged({ "Loose: Loose/Kid: active" }));
}

TEST_F(TemplateLibraryTest, ThrowingBuilderIsLoggedAndTheTreeIsStillMade)
{
    // at() throws when the key is absent, and the template gives none, so this builder fails after
    // it has been found and called.
    Engine::ComponentFactory::Instance().Register(
        "Broken", [](Engine::GameObject&, const nlohmann::json& fields) { (void)fields.at("missing"); });
    // The fixture's constructor has registered this name already, so the second attempt returns
    // false and is logged.
    EXPECT_FALSE(Engine::ComponentFactory::Instance().Register<Tint>("Tint"));
    EXPECT_TRUE(Logged({ "\"Tint\" is registered already" }));
    WriteAsset("Broken.json", R"({"components": [{"type": "Broken"}, {"type": "Tint"}]})");
    Engine::GameObject* object = library.Instantiate("Broken");
    ASSERT_NE(object, nullptr);
    // Tint is listed after the broken component, so its presence shows that the exception did not
    // end the loop over components.
    EXPECT_NE(object->GetComponent<Tint>(), nullptr);
    EXPECT_TRUE(Logged({ "Broken: Broken: component \"Broken\" threw" }));
}
