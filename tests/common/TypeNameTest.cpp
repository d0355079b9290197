/*
 * Checks how a type's name is written: plain classes get dots between their namespaces, while
 * templates and standard types keep the name typeid gives.
 */
#include "common/TypeName.h"

#include <gtest/gtest.h>

#include <map>

struct GlobalThing {};
namespace Game {
struct Hub {};
namespace Inner::Deep {
struct Thing {};
}  // namespace Inner::Deep
namespace {
struct Hidden {};
}  // namespace
template <class T>
struct Box {
};
}  // namespace Game

TEST(TypeName, DotsTheNamespacesOfAClass)
{
	EXPECT_EQ(Game::DottedTypeName(typeid(GlobalThing)), "GlobalThing");
	EXPECT_EQ(Game::DottedTypeName(typeid(Game::Hub)), "Game.Hub");
	EXPECT_EQ(Game::DottedTypeName(typeid(Game::Inner::Deep::Thing)), "Game.Inner.Deep.Thing");
	EXPECT_EQ(Game::DottedTypeName(typeid(Game::Hidden)), "Game.(anonymous namespace).Hidden");
}

TEST(TypeName, KeepsTheMangledNameOfTemplatesAndStandardTypes)
{
	// Box is in Game, and one argument is too, so neither its own namespace nor its argument's
	// gets a template dotted.
	for (const std::type_info *type : {&typeid(Game::Box<int>), &typeid(Game::Box<Game::Hub>), &typeid(std::map<int, int>), &typeid(int)})
		EXPECT_EQ(Game::DottedTypeName(*type), type->name());
}
