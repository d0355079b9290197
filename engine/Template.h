#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Object;
class World;

// A named builder of an object tree. Copies are made through World::Instantiate; templates are
// compared by identity, so hold them as TemplateRef.
class Template {
public:
	using Builder = std::function<Object &(World &)>;

	Template(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}

	const std::string &Name() const { return name; }
	// Builds a fresh tree and returns its root (lifecycle calls are the caller's business).
	Object &Build(World &world) const { return builder(world); }

private:
	std::string name;
	Builder builder;
};

using TemplateRef = std::shared_ptr<const Template>;

// Makes a template from a name and a builder.
inline TemplateRef MakeTemplate(std::string name, Template::Builder builder)
{
	return std::make_shared<const Template>(std::move(name), std::move(builder));
}

}  // namespace Engine
