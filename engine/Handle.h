#pragma once

#include <memory>

namespace Engine {

// The liveness token of an object or component: handles watch it to know when the owner is gone.
class Lifetime {
public:
	Lifetime() : token(std::make_shared<char>(0)) {}
	Lifetime(const Lifetime &) = delete;
	Lifetime &operator=(const Lifetime &) = delete;

	// A weak view of the token, for handles.
	std::weak_ptr<char> Watch() const { return token; }
	// Ends the owner's life: every handle on it now reads empty.
	void End() { token.reset(); }
	// Whether End() has not been called yet.
	bool Alive() const { return token != nullptr; }

private:
	std::shared_ptr<char> token;
};

// A weak reference to an object, a component or a transform: reads empty once the target is destroyed.
template <class T>
class Handle {
public:
	Handle() = default;
	Handle(std::nullptr_t) {}
	// Watches target; a null target gives an empty handle.
	Handle(T *target) : ptr(target), token(target ? target->Watch() : std::weak_ptr<char>()) {}
	Handle(T &target) : Handle(&target) {}
	// Converts from a handle of a derived type.
	template <class U>
	Handle(const Handle<U> &other) requires std::is_convertible_v<U *, T *> : ptr(other.Get()), token(other.Token())
	{
	}

	// The target, or null once it is gone.
	T *Get() const { return token.expired() ? nullptr : ptr; }
	T *operator->() const { return Get(); }
	T &operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	// Whether both handles were made from the same target (alive or not).
	bool operator==(const Handle &other) const { return ptr == other.ptr; }
	bool operator==(const T *other) const { return Get() == other; }
	// Forgets the target.
	void Reset()
	{
		ptr = nullptr;
		token.reset();
	}
	// The watched token, for conversions.
	const std::weak_ptr<char> &Token() const { return token; }

private:
	T *ptr = nullptr;
	std::weak_ptr<char> token;
};

}  // namespace Engine
