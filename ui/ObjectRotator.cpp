/*
 * Turns a transform every frame by speed times frame time: at 90, a 0.02 s frame gives -1.8
 * degrees.
 */
#include "ui/ObjectRotator.h"

#include "engine/World.h"

namespace Game {

void ObjectRotator::Awake()
{
	if (!transformToRotate)
		transformToRotate = GetTransform();
}

void ObjectRotator::Update()
{
	if (Engine::Transform *t = transformToRotate.Get())
		t->Rotate({0, 0, -(GetWorld().GetTime().deltaTime * rotationSpeed)});
}

}  // namespace Game
