// Layout records: controls that name their screen's actions, text fields, layout groups and named
// values, and the errors that name the file and the field.
#include "tests/support/TempFolder.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// A screen's controller: counts what its controls call.
class ScreenController : public Engine::Component {
public:
	int hits = 0;
	int steps = 0;
	int done = 0;
	void Hit() { ++hits; }
	// Takes an argument, unlike the other two, so the action table is tried with both kinds of
	// method.
	void Step(int by) { steps += by; }
	void Done() { ++done; }
};

using ControllerActions = Engine::LayoutActions<ScreenController>;

// The names a record may use, each tied to a method but not yet to an object; For() supplies the
// controller when a layout is bound.
const ControllerActions &ScreenActions()
{
	static const ControllerActions actions{{"Hit", ControllerActions::Of(&ScreenController::Hit)}, {"Step", ControllerActions::Of(&ScreenController::Step)},
		{"Done", ControllerActions::Of(&ScreenController::Done)}};
	return actions;
}

// Gives each test an empty assets folder and a world that reads from it. The folders are declared
// before the world, so the world is destroyed first, while they still exist.
class Layout : public ::testing::Test {
protected:
	TestSupport::TempFolder assets{"assets"};
	TestSupport::TempFolder data{"data"};
	std::unique_ptr<Engine::World> world;

	Layout()
	{
		Engine::WorldOptions options;
		options.assetsDir = assets.path;
		options.dataDir = data.path;
		world = std::make_unique<Engine::World>(options);
		world->GetLog().SetEcho(false);
		// ErrorOf counts messages in the captured log, so capture must be on before a record is
		// read.
		world->GetLog().SetCapture(true);
		// An ofstream does not create missing folders, so without this Read would write nothing.
		std::filesystem::create_directories(assets.path / "Layouts");
	}

	// Reads a record written as Layouts/ScreenRecord.json.
	Engine::Layout Read(const std::string &json)
	{
		// The temporary stream closes at the end of this statement, so the text is on disk before
		// the next line loads it. Each call overwrites the previous record.
		std::ofstream(assets.path / "Layouts" / "ScreenRecord.json") << json;
		return Engine::Layout::Read(Engine::ContentNode::Load(world->GetResources(), world->GetLog(), "Layouts/ScreenRecord.json"), {});
	}

	// The message of the content error that reading the record (and checking it against the counter's
	// actions) throws, or "" when it reads.
	std::string ErrorOf(const std::string &json)
	{
		try {
			// Either half may throw: Read for a malformed field, RequireActions for a well-formed
			// record that names an action the screen lacks.
			Read(json).RequireActions(ScreenActions().Names());
		} catch (const Engine::ContentError &error) {
			// Exactly one entry is expected and the log is not cleared between calls, so the cases
			// run in one test need messages that differ.
			EXPECT_EQ(world->GetLog().Count(error.what(), Engine::Log::Level::Error), 1) << "the error is also logged";
			return error.what();
		}
		return "";
	}
};

// A valid record shared by two tests. It has two siblings of the same name with different
// arguments, and an input field whose "text" names its own child.
constexpr const char *ScreenRecord = R"({"name": "ScreenRecord", "children": [
  {"name": "Go", "size": [100, 50], "image": {"sprite": "go"}, "button": true, "onClick": "Hit"},
  {"name": "Row", "children": [
    {"name": "Back", "button": true, "onClick": {"action": "Step", "argument": -2}},
    {"name": "Back", "button": true, "onClick": {"action": "Step", "argument": 5}}
  ]},
  {"name": "Field", "size": [200, 60], "input": {"content": "integer", "characterLimit": 4, "text": "Shown", "onEndEdit": "Done"}, "children": [
    {"name": "Shown", "text": {"text": "", "fontSize": 30}}
  ]}
]})";

// Follows a record from text to calls: Build makes the objects, and Bind then connects their
// controls to one controller. The controller may be created after the controls, but must exist
// before Bind.
TEST_F(Layout, ControlsCallTheActionsTheirRecordNames)
{
	const Engine::Layout layout = Read(ScreenRecord);
	Engine::Object &root = layout.Build(*world, nullptr, {});
	auto &counter = world->CreateObject("Controller").AddComponent<ScreenController>();
	layout.Bind(root, ScreenActions().For(counter));

	auto &go = layout.Get<Engine::Button>(root, "Go");
	EXPECT_EQ(go.action, "Hit");
	go.Click();
	EXPECT_EQ(counter.hits, 1);
	// Siblings of one name are bound in the record's order, each with its own argument.
	const auto &row = layout.Find(root, "Row").Children();
	ASSERT_EQ(row.size(), 2u);
	row[0]->GetComponent<Engine::Button>()->Click();
	row[1]->GetComponent<Engine::Button>()->Click();
	// The sum -2 + 5 would also be 3 with the arguments swapped, so the next check pins -2 to the
	// first sibling.
	EXPECT_EQ(counter.steps, 3);
	EXPECT_EQ(row[0]->GetComponent<Engine::Button>()->actionArgument, -2);

	auto &field = layout.Get<Engine::InputField>(root, "Field");
	EXPECT_EQ(field.contentType, Engine::InputField::ContentType::IntegerNumber);
	EXPECT_EQ(field.characterLimit, 4);
	// The record's "Shown" is looked up among the field's children, hence the path Field/Shown
	// from the root.
	EXPECT_EQ(field.textComponent.Get(), &layout.Get<Engine::Text>(root, "Field/Shown"));
	field.ActivateInputField();
	field.SetText("12");
	// Ending the edit is what calls Done; setting the text beforehand must not, or the count would
	// be 2.
	field.DeactivateInputField();
	EXPECT_EQ(counter.done, 1);

	// A control of a controller that is gone does nothing.
	world->Destroy(counter.GetObject());
	// The step lets the destruction finish before the click. From here the counter reference may
	// dangle, so the test checks no count and just needs the click to return.
	world->Step(1.0f / 60);
	go.Click();
}

// Covers both group types and the values attached to nodes. The same "spacing" key takes one
// number in a vertical layout and an x, y pair in a grid.
TEST_F(Layout, GroupsAndNamedValuesAreBuilt)
{
	const Engine::Layout layout = Read(R"({"name": "ScreenRecord", "values": {"speed": 2.5, "home": [1, 2, 3]}, "children": [
	  {"name": "Stack", "layoutGroup": {"type": "vertical", "spacing": 10, "padding": [1, 2, 3, 4], "controlChildWidth": false, "fitHeight": true}},
	  {"name": "Grid", "layoutGroup": {"type": "grid", "cellSize": [120, 84], "spacing": [16, 8], "columns": 6}, "values": {"name": "flags"}}
	]})");
	Engine::Object &root = layout.Build(*world, nullptr, {});
	auto &stack = layout.Get<Engine::VerticalLayout>(root, "Stack");
	EXPECT_EQ(stack.spacing, 10);
	EXPECT_FALSE(stack.controlChildWidth);
	EXPECT_TRUE(stack.fitHeight);
	// Padding is written as left, right, top, bottom, so checking the first and last numbers
	// catches a changed order.
	EXPECT_EQ(stack.padding.left, 1);
	EXPECT_EQ(stack.padding.bottom, 4);
	auto &grid = layout.Get<Engine::GridLayout>(root, "Grid");
	EXPECT_EQ(grid.cellSize.x, 120);
	EXPECT_EQ(grid.spacing.y, 8);
	EXPECT_EQ(grid.columns, 6);

	// An empty path means the root node; other values are found by their node's path.
	EXPECT_FLOAT_EQ(layout.Value("", "speed").Number(), 2.5f);
	EXPECT_FLOAT_EQ(layout.Value("", "home").Vector3().z, 3);
	EXPECT_EQ(layout.Value("Grid", "name").String(), "flags");
	// "speed" exists on the root, yet asking Grid for it throws: a node does not inherit the
	// values of those above it.
	EXPECT_THROW(layout.Value("Grid", "speed"), Engine::ContentError);
	try {
		layout.Value("", "home").Number();
		// Reached only if Number() failed to throw; without it the test would pass without ever
		// comparing the message.
		ADD_FAILURE() << "a vector read as a number";
	} catch (const Engine::ContentError &error) {
		EXPECT_STREQ(error.what(), "assets/Layouts/ScreenRecord.json: values.home: expected a number, found array");
	}
}

// Each case breaks one child node and expects an error that leads to the exact field, with array
// positions counted from 0, as in children[0].pos[1] for the second number of a position.
TEST_F(Layout, ABadActionOrFieldNamesItsFileAndField)
{
	struct Case {
		const char *node;
		const char *message;
	};
	// The first two messages include the file's path and the rest start at the field, which is
	// enough because they are searched for as parts. The listed actions come out sorted (Done,
	// Hit, Step), not in table order. 1e39 is a valid JSON number but exceeds the largest float,
	// about 3.4e38. With two unknown members, the first one written is reported.
	const Case cases[] = {
		{R"({"name": "A", "onClick": "Hit"})", "assets/Layouts/ScreenRecord.json: children[0].onClick: a control with an action needs \"button\": true"},
		{R"({"name": "A", "button": true, "onClick": "Fly"})",
			"assets/Layouts/ScreenRecord.json: children[0].onClick: no action \"Fly\" on this screen (Done, Hit, Step)"},
		{R"({"name": "A", "button": true, "onClick": {"action": "Step", "arg": 1}})", "children[0].onClick.arg: unknown member of an action"},
		{R"({"name": "A", "button": true, "onClick": ""})", "children[0].onClick: an action needs a name"},
		{R"({"name": "A", "button": true, "onClick": 3})", "children[0].onClick: expected a string, found number"},
		{R"({"name": "A", "input": {"onEndEdit": "Land"}})", "children[0].input.onEndEdit: no action \"Land\" on this screen"},
		{R"({"name": "A", "input": {"content": "hex"}})", "children[0].input.content: unknown name \"hex\" (standard, integer, decimal)"},
		{R"({"name": "A", "input": {"text": "Nope"}})", "children[0].input.text: no child \"Nope\" with a text"},
		{R"({"name": "A", "input": {"characterLimit": -1}})", "children[0].input.characterLimit: must be 0 or more"},
		{R"({"name": "A", "layoutGroup": {"type": "row"}})", "children[0].layoutGroup.type: unknown name \"row\" (vertical, grid)"},
		{R"({"name": "A", "layoutGroup": {"type": "vertical", "columns": 2}})", "children[0].layoutGroup.columns: unknown member of a vertical layout"},
		{R"({"name": "A", "layoutGroup": {"type": "grid", "padding": [1, 2]}})", "children[0].layoutGroup.padding: expected [left, right, top, bottom]"},
		{R"({"name": "A", "values": [1]})", "children[0].values: expected an object, found array"},
		{R"({"name": "A", "pos": 3})", "children[0].pos: expected an array, found number"},
		{R"({"name": "A", "size": [1, 2, 3]})", "children[0].size: expected [x, y]"},
		{R"({"name": "A", "pos": [1, "2"]})", "children[0].pos[1]: expected a number, found string"},
		{R"({"name": "A", "scale": [1, 1e39, 1]})", "children[0].scale[1]: number out of range"},
		{R"({"name": "A", "colour": 1, "tint": 2})", "children[0].colour: unknown member of a layout node"},
	};
	for (const Case &c : cases) {
		// Wraps the node as the single child of a record, which is why the expected fields start
		// with children[0].
		const std::string message = ErrorOf(std::string(R"({"name": "ScreenRecord", "children": [)") + c.node + "]}");
		EXPECT_NE(message.find(c.message), std::string::npos) << c.node << " gave: " << message;
	}
	// The counterpart to the table: a correct record must pass both the reading and the action
	// check, so the errors above come from the broken nodes and not from the setup.
	EXPECT_EQ(ErrorOf(ScreenRecord), "");
}

}  // namespace
