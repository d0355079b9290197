#pragma once

#include "engine/Handle.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The actions of one screen bound to one controller: a control's event calls the action that its
// layout record names, with the record's argument (0 when it gives none).
using BoundActions = std::map<std::string, std::function<void(int argument)>, std::less<>>;

// The actions that a screen's layout record may name ("onClick": "Play"), each a call of the screen's
// controller C. A screen keeps one table: it checks the record against the names when the screen is
// registered, and binds each copy's controls to that copy's controller.
template <class C>
class LayoutActions {
public:
	using Call = std::function<void(C &, int argument)>;

	LayoutActions(std::initializer_list<std::pair<const std::string, Call>> calls) : calls(calls) {}

	// A method that takes no argument (the record's argument is not used).
	static Call Of(void (C::*method)())
	{
		return [method](C &controller, int) { (controller.*method)(); };
	}
	// A method that takes the record's argument.
	static Call Of(void (C::*method)(int))
	{
		return [method](C &controller, int argument) { (controller.*method)(argument); };
	}

	// The action names, in order.
	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for (const auto &[name, call] : calls)
			names.push_back(name);
		return names;
	}

	// Every action calling the controller while it lives (a control of a destroyed one does nothing).
	BoundActions For(C &controller) const
	{
		const Handle<C> target(controller);
		BoundActions bound;
		for (const auto &[name, call] : calls)
			bound.emplace(name, [target, call = call](int argument) {
				if (C *c = target.Get())
					call(*c, argument);
			});
		return bound;
	}

private:
	std::map<std::string, Call, std::less<>> calls;
};

}  // namespace Engine
