/*
 * Gives tests a component whose hooks pass through one helper that appends the label, a dot and
 * the event to a list the test supplies. Several recorders can share a list, which then shows the
 * order of calls between them.
 */
#pragma once

#include "engine/CircleCollider.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

// A component that writes every lifecycle and contact call it gets into a shared journal.
class Recorder : public Engine::Component {
public:
	// Not owned, and null means nothing is written. It must outlive the component, since OnDestroy
	// writes to it too.
	std::vector<std::string> *journal = nullptr;
	std::string label = "r";
	// Contacts open now: entering adds one, leaving takes one away, with or without a journal.
	int contacts = 0;

	std::string Last() const { return journal && !journal->empty() ? journal->back() : ""; }

protected:
	void Note(const std::string &what)
	{
		if (journal)
			journal->push_back(label + "." + what);
	}
	void Awake() override { Note("Awake"); }
	void OnEnable() override { Note("OnEnable"); }
	void Start() override { Note("Start"); }
	void Update() override { Note("Update"); }
	void OnDisable() override { Note("OnDisable"); }
	void OnDestroy() override { Note("OnDestroy"); }
	void OnTriggerEnter(Engine::CircleCollider &other) override
	{
		++contacts;
		Note("Enter:" + other.GetObject().Name());
	}
	void OnTriggerStay(Engine::CircleCollider &other) override { Note("Stay:" + other.GetObject().Name()); }
	void OnTriggerExit(Engine::CircleCollider &other) override
	{
		--contacts;
		Note("Exit:" + other.GetObject().Name());
	}
};
