/*
 * Runs one clip at a time and writes its sampled values onto the object or its children. Play and
 * CrossFade pick the clip by name and apply it at once; after that Update advances the time and
 * the fade, applies the pose and stops a once clip that has run out. Apply resolves a track's
 * path, samples it at the normalised time and, during a fade, mixes the result with what the
 * object already shows.
 */
#include "engine/AnimationPlayer.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PathParts.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Goes down one child per path part; a missing child ends the walk with null, and a path without
// parts gives the root.
Object *FindPath(Object &root, const std::string &path)
{
	Object *at = &root;
	std::string part;
	for (PathParts parts(path); at && parts.Next(part);)
		at = at->FindChild(part);
	return at;
}

float Normalised(const AnimationClip &clip, float seconds)
{
	if (clip.length <= 0)
		return 1;
	const float t = seconds / clip.length;
	// A loop keeps only the fraction: 5 seconds into a 2 second clip is 2.5, so 0.5. A once clip
	// holds at 1.
	return clip.loop ? t - std::floor(t) : std::min(t, 1.0f);
}

float Read(Object &o, AnimationClip::Property p)
{
	const Transform &tr = o.GetTransform();
	using P = AnimationClip::Property;
	switch (p) {
	case P::PositionX: return tr.LocalPosition().x;
	case P::PositionY: return tr.LocalPosition().y;
	case P::PositionZ: return tr.LocalPosition().z;
	case P::ScaleX: return tr.LocalScale().x;
	case P::ScaleY: return tr.LocalScale().y;
	case P::ScaleZ: return tr.LocalScale().z;
	// One axis stands for all three, as Write sets them alike.
	case P::UniformScale: return tr.LocalScale().x;
	case P::RotationZ: return tr.LocalEulerAngles().z;
	case P::Alpha: {
		auto *sprite = o.GetComponent<SpriteRenderer>();
		return sprite ? sprite->color.a : 1.0f;
	}
	case P::Sprite: return 0;
	}
	return 0;
}

void Write(Object &o, AnimationClip::Property p, float v)
{
	Transform &tr = o.GetTransform();
	using P = AnimationClip::Property;
	Vec3 pos = tr.LocalPosition();
	Vec3 scale = tr.LocalScale();
	switch (p) {
	case P::PositionX:
		pos.x = v;
		tr.SetLocalPosition(pos);
		break;
	case P::PositionY:
		pos.y = v;
		tr.SetLocalPosition(pos);
		break;
	case P::PositionZ:
		pos.z = v;
		tr.SetLocalPosition(pos);
		break;
	case P::ScaleX:
		scale.x = v;
		tr.SetLocalScale(scale);
		break;
	case P::ScaleY:
		scale.y = v;
		tr.SetLocalScale(scale);
		break;
	case P::ScaleZ:
		scale.z = v;
		tr.SetLocalScale(scale);
		break;
	case P::UniformScale: tr.SetLocalScale({v, v, v}); break;
	case P::RotationZ: {
		const Vec3 e = tr.LocalEulerAngles();
		tr.SetLocalEulerAngles({e.x, e.y, v});
		break;
	}
	case P::Alpha:
		if (auto *sprite = o.GetComponent<SpriteRenderer>())
			sprite->color.a = v;
		break;
	case P::Sprite: break;
	}
}
}  // namespace

void AnimationPlayer::AddClip(AnimationClipRef clip)
{
	if (!clip)
		return;
	for (auto &c : clips)
		if (c->name == clip->name) {
			// If the old clip is playing, current still holds it until another is started or it
			// stops.
			c = std::move(clip);
			return;
		}
	clips.push_back(std::move(clip));
}

bool AnimationPlayer::HasClip(const std::string &name) const
{
	return std::any_of(clips.begin(), clips.end(), [&](const AnimationClipRef &c) { return c->name == name; });
}

AnimationClipRef AnimationPlayer::Find(const std::string &name) const
{
	for (const auto &c : clips)
		if (c->name == name)
			return c;
	GetWorld().GetLog().Warning("Animation clip not found: " + name + " on " + GetObject().Name());
	return nullptr;
}

bool AnimationPlayer::Play(const std::string &name)
{
	AnimationClipRef clip = Find(name);
	if (!clip)
		return false;
	current = std::move(clip);
	time = 0;
	fadingFrom.reset();
	Apply();
	return true;
}

bool AnimationPlayer::CrossFade(const std::string &name, float seconds)
{
	AnimationClipRef clip = Find(name);
	if (!clip)
		return false;
	// Fading to the clip already playing keeps its time and just drops a running fade.
	if (current && current != clip && seconds > 0) {
		fadingFrom = current;
		fadeLength = seconds;
		fadeElapsed = 0;
	} else {
		fadingFrom.reset();
	}
	if (current != clip)
		time = 0;
	current = std::move(clip);
	Apply();
	return true;
}

void AnimationPlayer::Stop()
{
	current.reset();
	fadingFrom.reset();
}

bool AnimationPlayer::IsPlaying(const std::string &name) const
{
	return current && current->name == name;
}

float AnimationPlayer::NormalizedTime() const
{
	return current ? Normalised(*current, time) : 0;
}

void AnimationPlayer::OnEnable()
{
	if (!defaultClip.empty())
		Play(defaultClip);
}

void AnimationPlayer::Update()
{
	if (!current)
		return;
	const float dt = GetWorld().GetTime().deltaTime;
	// Speed scales the clip's time only; the fade runs in plain game seconds.
	time += dt * current->speed;
	if (fadingFrom) {
		fadeElapsed += dt;
		if (fadeElapsed >= fadeLength)
			fadingFrom.reset();
	}
	const bool ended = !current->loop && time >= current->length;
	// Stop clears current, which Apply needs, so the end pose at time 1 has to be written first.
	Apply();
	if (ended)
		Stop();
}

float AnimationPlayer::Sample(const AnimationClip::Track &track, float t)
{
	const auto &keys = track.keys;
	if (keys.empty())
		return 0;
	if (t <= keys.front().time)
		return keys.front().value;
	for (std::size_t i = 1; i < keys.size(); ++i)
		if (t <= keys[i].time) {
			// Keys (0.2, 10) and (0.6, 30) at 0.3 give f = 0.25 and so 15.
			const float span = keys[i].time - keys[i - 1].time;
			const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
			return Lerp(keys[i - 1].value, keys[i].value, f);
		}
	return keys.back().value;
}

std::string AnimationPlayer::SampleSprite(const AnimationClip::Track &track, float t)
{
	std::string sprite;
	// Names do not blend; the last key reached wins. With "A" at 0.2 and "B" at 0.5, time 0.4
	// gives "A", and so does 0.1, before the first key.
	for (const auto &key : track.keys)
		if (key.time <= t || sprite.empty())
			sprite = key.sprite;
	return sprite;
}

void AnimationPlayer::Apply()
{
	if (!current)
		return;
	const float t = Normalised(*current, time);
	const float weight = fadingFrom && fadeLength > 0 ? std::clamp(fadeElapsed / fadeLength, 0.0f, 1.0f) : 1.0f;
	for (const auto &track : current->tracks) {
		Object *target = FindPath(GetObject(), track.path);
		if (!target)
			continue;
		if (track.property == AnimationClip::Property::Sprite) {
			if (auto *sprite = target->GetComponent<SpriteRenderer>())
				sprite->sprite = SampleSprite(track, t);
			continue;
		}
		float value = Sample(track, t);
		// The mix starts from the object's present value, not from a sample of the old clip, so it
		// builds on the frame before: from 0 towards 10, weights 0.25 and 0.5 give 2.5 and then
		// 6.25.
		if (weight < 1)
			value = Lerp(Read(*target, track.property), value, weight);
		Write(*target, track.property, value);
	}
}

}  // namespace Engine
