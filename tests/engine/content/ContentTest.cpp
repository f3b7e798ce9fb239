/*
 * Checks how XML content becomes scene objects and shared assets, and how mistakes in it are
 * reported. Texts are registered under a path with Resources::AddFile and then instantiated,
 * loaded or listed by that path. Pantry is the behaviour that the attributes are written into,
 * through the names its Describe gives out. Errors are ContentErrors whose message starts with
 * file and line.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"

namespace engine {
namespace {

// A test behaviour with one field of each kind that content can fill: a reference, a list, a list
// of records, a number and a handler call.
struct Pantry : Behaviour {
    struct Stock {
        int Count = 0;
        Ref<SceneObject> Place;
        void Describe(Fields& fields) { fields.Add("Count", Count).Add("Place", Place); }
    };

    Ref<SceneObject> Door;
    std::vector<Ref<SceneObject>> Places;
    std::vector<Stock> Stocks;
    int MaxJars = 0;
    HandlerCall Opened;
    // Left out of Describe, so content cannot set it; only the handler changes it.
    int openings = 0;

    void Describe(Fields& fields) override {
        fields.Add("Door", Door).Add("Places", Places).Add("Stocks", Stocks).Add("MaxJars", MaxJars);
        // Makes the method known by name, so that Opened="Count" in a file can be bound to it.
        fields.Add("Opened", Opened).Handler("Count", [this](const Args&) { ++openings; });
    }
};
REGISTER_BEHAVIOUR(Pantry);

TEST(Content, TemplatesTakeParametersEditsAndChildren) {
    // With count 3 and size.y 4 the places stand at x = 2, 4 and 6, with y = -1 for odd i. Top
    // exists because 3 > 2, and its slot takes in the children that the user of the template adds.
    Resources::AddFile("test/Shelf", R"(<object>
        <param name="count"/> <param name="size" default="3 4"/>
        <repeat count="${count}"><object name="Place${i}" at="${(i + 1) * size.y / 2} ${i % 2 == 1 ? -1 : 0}"/></repeat>
        <object name="Top" if="${count > 2}"><slot/></object>
        <Pantry MaxJars="1" Places="Place*"/>
    </object>)");
    // The loop makes two resources, ShelfA with 5 jars and ShelfB with 6. The max-jars attribute
    // reaches the Pantry inside the template and replaces its value of 1.
    Resources::AddFile("test/All", R"(<library><each as="id jars" in="A 5; B 6">
        <use resource="test/Shelf${id}" template="test/Shelf" count="3" max-jars="${jars}">
          <Pantry Opened="Count"><Stocks Count="2" Place="Place1"/><Stocks Count="7" Place="Top/Door"/></Pantry>
          <edit name="Place0" active="false"/>
          <object name="Door"/>
        </use>
    </each></library>)");

    // The path is written in another case on purpose: the lookup ignores it, while the object
    // keeps the spelling of the library.
    const Ref<Pantry> pantry = Resources::Instantiate("TEST/shelfB")->Get<Pantry>();
    EXPECT_EQ(pantry->MaxJars, 6);
    // No attribute names a Door here; the reference is filled with the object of the same name,
    // even though that comes in through the slot.
    EXPECT_EQ(pantry->Door->Path(), "ShelfB(Clone)/Top/Door");
    ASSERT_EQ(pantry->Places.size(), 3u);
    // An object switched off by the edit still matches the pattern "Place*" and keeps its position
    // in the list.
    EXPECT_FALSE(pantry->Places[0]->ActiveSelf());
    EXPECT_EQ(pantry->Places[1]->LocalPosition(), Vec3(4, -1, 0));
    EXPECT_TRUE(pantry->Stocks.at(0).Place == pantry->Places[1] && pantry->Stocks.at(1).Place == pantry->Door);
    pantry->Opened();
    EXPECT_EQ(pantry->openings, 1);
    // Only the library's entries are listed, not the template or the library itself.
    EXPECT_THAT(Resources::List("test/"), testing::ElementsAre("test/ShelfA", "test/ShelfB"));
}

TEST(Content, AMistakeGivesFileAndLine) {
    // Door="." points at the object itself, which satisfies the required reference, so the
    // attribute after it is the one that fails. The last row is broken XML and has no expected
    // wording, only the place.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Pantry/>)", "needs a SceneObject for \"Door\""},
        {R"(<Pantry Door="Gate"/>)", "cannot use Door=\"Gate\""},
        {R"(<Pantry Door="." MaxJars="1.5"/>)", "cannot use MaxJars"},
        {R"(<Pantry Door="." Opened="Cuont"/>)", "cannot use Opened"},
        {R"(<Pantry Door="." Colour="red"/>)", "has no attribute \"Colour\""},
        {R"(<Larder/>)", "unknown element <Larder>"},
        {R"(<object at="1 two"/>)", "cannot use at"},
        {R"(<object name="${nobody + 1}"/>)", "unknown name \"nobody\""},
        {R"(<use template="test/Nothing"/>)", "no template"},
        {R"(<use template="test/SELF"/>)", "uses itself"},
        {R"(<object name="x></object>)", ""},
    };
    int number = 0;
    for (const auto& [line, message] : cases) {
        // A new path for each case, so that no case meets a text registered by the one before.
        const std::string path = Format("test/Bad{}", ++number);
        // Before C++20 a lambda cannot capture a structured binding by reference, hence the copy
        // under the same name.
        const auto load = [&, line = line] {
            Resources::AddFile(path, "<object>\n" + ReplaceAll(line, "test/SELF", path) + "</object>");
            Resources::LoadTemplate(path);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                              testing::AllOf(testing::StartsWith(path + ".xml:2: "), testing::HasSubstr(message))));
    }
}

TEST(Content, ElementsKeepTheNameOfTheirFileOnceTheTextThatGaveItIsGone) {
    std::string file = "test/Gone.xml";
    const ContentNode node = ContentNode::Parse("<a>\n<b/></a>", file);
    // Overwrites the characters in place at the same length, so a node that merely pointed into
    // this string would now read question marks.
    file.assign(file.size(), '?');
    EXPECT_EQ(node.Children.at(0).File, "test/Gone.xml");
    EXPECT_EQ(ContentNode::Parse("<c/>", "test/Gone.xml").File.data(), node.File.data()) << "one name for the file";
    EXPECT_THAT([&] { node.Children[0].Fail("mistake"); },
                testing::ThrowsMessage<ContentError>(testing::StrEq("test/Gone.xml:2: mistake")));
}

// The least an asset type needs to be loaded: a FromContent that returns a shared pointer. It
// ignores the element, since the tests compare only identity.
struct Flavour {
    static std::shared_ptr<Flavour> FromContent(const ContentNode&) { return std::make_shared<Flavour>(); }
};

TEST(Content, AssetsAreSharedUntilNothingHoldsThemAndMissingOnesAreFaults) {
    Resources::AddFile("test/Mint", "<flavour/>");
    std::shared_ptr<Flavour> held = Resources::Load<Flavour>("test/Mint");
    // Watches the asset without keeping it alive, so the test can tell when the cache has let go
    // as well.
    const std::weak_ptr<Flavour> watched = held;
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<Flavour>("test/Mint"), held);
    held.reset();
    Resources::UnloadUnused();
    EXPECT_TRUE(watched.expired());

    // Discards faults logged earlier, so that the list below holds only the one from Load. Find
    // returns null for a missing asset without logging.
    Log::TakeFaults();
    EXPECT_FALSE(Resources::Find<Flavour>("test/Lime"));
    EXPECT_FALSE(Resources::Load<Flavour>("test/Plum"));
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("test/Plum")));
}

}  // namespace
}  // namespace engine
