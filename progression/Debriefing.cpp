/*
 * Runs the results screen after a match: it works out the final score, updates the record, fills
 * and animates the table, and banks score and coins. Start computes finalScore, which is banked
 * once in ShowBonusMultiplier as the screen opens, if the bonus is at least 1, and once in
 * AddScore on leaving or quitting. RepaintPlayerTable resumes from its counter, so it can run
 * again as killedList grows. The flags scoresAdded and continued keep the last banking and the
 * exit from happening twice. On leaving, banking comes first, then the save, the restart and the
 * analytics report.
 */
#include "progression/Debriefing.h"

#include "common/LiveInstance.h"
#include "content/Economy.h"
#include "data/DataController.h"
#include "data/Saturating.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/match/ControllerPvE.h"
#include "progression/ProgressController.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/CoinCountSound.h"
#include "ui/Restart.h"

#include <cmath>

namespace Game {

namespace {
using Engine::NumberText::General;
using Engine::NumberText::Integer;
using Engine::NumberText::RoundUp;

constexpr Engine::Color RecordColor{1, 0.64f, 0, 1};
constexpr Engine::Color PlayerColor{0.15f, 0.73f, 0.98f, 1};
// A row's coin badge pops and counts up this long after the row shows.
constexpr float BadgeDelay = 1;
constexpr float BadgeCountSeconds = 0.8f;

// An index out of range and an empty handle both give null. Callers rely on this for place - 1,
// which is -1 when the place is 0.
template <class T>
T *At(const std::vector<Engine::Handle<T>> &list, int index)
{
	return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Rows are reached through one of their labels; scaling the parent pops the whole row and not just
// that text.
Engine::Object *ParentOf(Engine::Component *component)
{
	return component ? component->GetObject().Parent() : nullptr;
}

void SetScale(Engine::Object *object, float scale)
{
	if (object)
		object->GetTransform().SetLocalScale(Engine::Vec3{scale, scale, scale});
}

// Appends a uniform scale step, or a wait of the same length when the object is missing.
void AppendScale(Engine::World &world, Engine::Sequence &seq, Engine::Object *object, float scale, float seconds)
{
	if (object)
		seq.Append(Engine::Tween::Scale(world, object->GetTransform(), scale, seconds));
	else
		seq.AppendInterval(seconds);
}

// The font size of a text from one size to another (whole sizes shown).
Engine::Tween FontSize(Engine::World &world, Engine::Text &text, float from, float to, float seconds)
{
	// The tween runs on a float while fontSize is whole, so each step is rounded to the nearest
	// size: 40.6 sets 41. The start is passed in, which lets a step up and a step back be chained
	// before either has run.
	Engine::Handle<Engine::Text> target(text);
	return Engine::Tween::To(
		world, text, [target] { return static_cast<float>(target->fontSize); }, [target](float size) { target->fontSize = static_cast<int>(std::lround(size)); }, to,
		seconds)
		.From(from);
}

void SetText(const Engine::Handle<Engine::Text> &text, const std::string &value)
{
	if (Engine::Text *t = text.Get())
		t->text = value;
}
}  // namespace

Debriefing *Debriefing::Instance()
{
	return LiveInstance<Debriefing>();
}

// The window's own config wins when one is set; otherwise the shared constants supply the value.
float Debriefing::Threshold() const
{
	return config ? config->allPlayersThreshold : DataController::Instance().Constants().allPlayersThreshold;
}

void Debriefing::Awake()
{
	GetWorld().SetInstance<Debriefing>(this);
}

void Debriefing::Start()
{
	Engine::World &world = GetWorld();
	DataController &data = DataController::Instance();

	// 1.
	doubling = true;
	scoresAdded = false;
	// The next index of killedList to draw; zero makes the repaint at the end of Start walk the
	// list from its beginning.
	repaintCounter = 0;
	gameController = ControllerPvE::Instance();
	ControllerPvE *match = gameController.Get();
	// Without a match there is no score or bonus to show. The empty gameController also makes
	// ShowBonusMultiplier, RepaintPlayerTable and the quit handler return early.
	if (!match) {
		world.GetLog().Error("The results window opened without a match");
		return;
	}

	// 2. The continue control grows in while the match screen's info button fades out.
	Engine::Object *grow = continueButton.Get();
	SetScale(grow, 0);
	{
		// One second of waiting, half a second of fade and half a second of growth bring the
		// button to full size at 2.0 s. Without an info button an equal wait keeps that timing.
		Engine::Sequence seq = Engine::Sequence::Create(world);
		seq.AppendInterval(1);
		if (Engine::Image *info = match->infoButton.Get()) {
			seq.Append(Engine::UiTween::Fade(world, *info, 0.0f, 0.5f));
		} else {
			seq.AppendInterval(0.5f);
		}
		AppendScale(world, seq, grow, 1, 0.5f);
		seq.SetTarget(GetObject());
	}

	// 3. The score with the place bonus, rounded up, doubled.
	const float score = match->Score();
	// Rounding comes before doubling. A score of 101 with a bonus of 1.5 gives 151.5, rounded up
	// to 152, so finalScore is 304.
	finalScore = static_cast<float>(RoundUp(static_cast<double>(score) * static_cast<double>(match->bonus))) * 2;

	// 4. The record.
	newRecord = finalScore > data.highscore;
	// Equalling the record does not count as a new one. Both branches leave match->highscore equal
	// to data.highscore, and the record label below reads it.
	if (newRecord) {
		data.highscore = finalScore;
		match->highscore = finalScore;
		if (Engine::Text *record = resultMaxDistance.Get())
			record->color = RecordColor;
	} else {
		match->highscore = data.highscore;
	}

	// 5. The three-runner layout, for a match of three runners (a PvP match has five whatever the total).
	if (match->startEnemyCount < 5) {
		for (const auto &row : hiddenPlayers)
			if (Engine::Object *object = row.Get())
				object->SetActive(false);
		if (Engine::RectTransform *table = playerTable.Get())
			table->sizeDelta = {0, 200};
	}

	// 6. to 9.
	const int place = data.realPlayerPlace;
	// Places start at 1 and rows at 0, so place 3 colours row 2.
	if (Engine::Text *own = At(playerName, place - 1))
		own->color = PlayerColor;
	data.totalKills = Saturating::Add(data.totalKills, match->currentKills);
	if (Engine::Image *badge = resultPlace.Get(); badge && !placeImage.empty()) {
		// Clamped to the pictures available: with five of them, places 0 and 1 take index 0, place
		// 3 takes 2 and place 7 takes 4. An empty list has no valid index, hence the check in the
		// condition.
		const int index = place <= 0 ? 0 : std::min(place - 1, static_cast<int>(placeImage.size()) - 1);
		badge->sprite = placeImage[static_cast<std::size_t>(index)].name;
	}
	// The plain match score, without the bonus; the sequence in ShowBonusMultiplier replaces it
	// later.
	SetText(resultDistance, General(score));
	SetText(resultMaxDistance, General(match->highscore));
	SetText(resultCurrentKills, Integer(match->currentKills));

	// 10. and 11. The rows pop in one after another.
	Engine::Object *killsRow = ParentOf(resultCurrentKills.Get());
	Engine::Object *recordRow = ParentOf(resultMaxDistance.Get());
	Engine::Object *scoreRow = ParentOf(resultDistance.Get());
	Engine::Object *badgeObject = resultPlace ? &resultPlace->GetObject() : nullptr;
	for (Engine::Object *object : {killsRow, recordRow, scoreRow, badgeObject, progressBar.Get()})
		SetScale(object, 0);
	{
		// The badge settles at 0.6 s, then the kills, record, score and progress bar are in at
		// 0.8, 1.0, 1.2 and 1.4. The score row is thus in place before its text changes at 1.7. A
		// new record pops its text from 1.5 to 1.8.
		Engine::Sequence seq = Engine::Sequence::Create(world);
		seq.AppendInterval(0.3f);
		AppendScale(world, seq, badgeObject, 1.2f, 0.15f);
		AppendScale(world, seq, badgeObject, 1, 0.15f);
		AppendScale(world, seq, killsRow, 1, 0.2f);
		AppendScale(world, seq, recordRow, 1, 0.2f);
		AppendScale(world, seq, scoreRow, 1, 0.2f);
		AppendScale(world, seq, progressBar.Get(), 1, 0.2f);
		if (newRecord) {
			Engine::Object *recordText = resultMaxDistance ? &resultMaxDistance->GetObject() : nullptr;
			seq.AppendInterval(0.1f);
			AppendScale(world, seq, recordText, 1.2f, 0.15f);
			AppendScale(world, seq, recordText, 1, 0.15f);
		}
		seq.SetTarget(GetObject());
	}

	// 12. to 14.
	ShowBonusMultiplier();
	// An endless pulse marks the player's own row. RepaintPlayerTable skips its pop for this row,
	// since both would drive the same scale.
	if (Engine::Object *row = At(playerNameBlock, place - 1))
		Engine::Tween::Scale(world, row->GetTransform(), 1.1f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
	RepaintPlayerTable();
}

// Call it once per match, after finalScore is set: each call with a bonus of at least 1 adds
// finalScore to the total.
void Debriefing::ShowBonusMultiplier()
{
	Engine::World &world = GetWorld();
	ControllerPvE *match = gameController.Get();
	if (!match)
		return;
	DataController &data = DataController::Instance();

	if (match->bonus >= 1) {
		// The first of the two bankings of this screen.
		data.SetTotalScore(data.TotalScore() + finalScore);
		if (Engine::Text *bonusText = resultBonus.Get()) {
			// Doubled to agree with the doubling in finalScore: a bonus of 1.5 reads x3.
			bonusText->text = std::string("x").append(General(match->bonus * 2));
			const float size = static_cast<float>(bonusText->fontSize);
			Engine::Handle<Engine::Text> target(bonusText);
			Engine::Sequence::Create(world)
				.AppendInterval(1)
				.AppendCallback([target] {
					if (Engine::Text *t = target.Get())
						t->GetObject().SetActive(true);
				})
				.Append(FontSize(world, *bonusText, size, size + 15, 0.15f))
				.Append(FontSize(world, *bonusText, size + 15, size, 0.15f))
				.SetTarget(GetObject());
		}
	}

	if (ProgressController *progress = ProgressController::Instance()) {
		progress->UpdateCharacterPreview();
		progress->SetProgressbarText();
	}

	// The score switches to twice the banked value; then the bar fills by the match's points.
	Engine::Handle<Debriefing> self(this);
	Engine::Sequence seq = Engine::Sequence::Create(world);
	seq.AppendInterval(1.7f);
	// In the example from Start the label goes from 101 to 608, which is 304 from this banking and
	// 304 from AddScore. The handle is checked because the window may be gone by then.
	seq.AppendCallback([self] {
		if (Debriefing *window = self.Get())
			SetText(window->resultDistance, General(window->finalScore * 2));
	});
	if (Engine::Text *scoreText = resultDistance.Get()) {
		const float size = static_cast<float>(scoreText->fontSize);
		seq.Append(FontSize(world, *scoreText, size, size + 10, 0.15f));
		seq.Append(FontSize(world, *scoreText, size + 10, size, 0.15f));
	}
	// With a score label this runs at 2.0 s, after the bar itself has appeared.
	seq.AppendCallback([self] {
		if (Debriefing *window = self.Get())
			if (ProgressController *progress = ProgressController::Instance())
				progress->OnGameFinished(window->finalScore);
	});
	seq.SetTarget(GetObject());
}

void Debriefing::RepaintPlayerTable()
{
	ControllerPvE *match = gameController.Get();
	if (!match)
		return;
	const int place = DataController::Instance().realPlayerPlace;
	const int count = static_cast<int>(match->killedList.size());
	Engine::World &world = GetWorld();
	// Rows that show up together count up together: one run of ticks for them all.
	bool audible = true;
	for (int k = repaintCounter; k < count; ++k) {
		const std::string &name = match->killedList[static_cast<std::size_t>(k)];
		// The first name in the list takes the last place. With five runners, entry 0 goes to row
		// 4 and entry 4 to row 0.
		const int r = match->startEnemyCount - 1 - k;
		if (!name.empty()) {
			if (Engine::Text *label = At(playerName, r))
				label->text = name;
			if (r + 1 != place)
				if (Engine::Object *row = At(playerNameBlock, r)) {
					Engine::Transform &transform = row->GetTransform();
					SetScale(row, 0);
					Engine::Sequence::Create(world)
						.Append(Engine::Tween::Scale(world, transform, 0.0f, 0))
						.Append(Engine::Tween::Scale(world, transform, 1.2f, 0.15f))
						.Append(Engine::Tween::Scale(world, transform, 1.0f, 0.15f))
						.SetTarget(*row);
				}
			ShowCoins(r, audible);
			audible = false;
		}
		if (repaintCounter < 5)
			++repaintCounter;
	}
}

void Debriefing::ShowCoins(int r, bool audible)
{
	Engine::Object *block = At(playerCoinsBlock, r);
	if (!block)
		return;
	// The table pays by place, counted from 1. The player's badge shows double: if a place pays
	// 30, it reads 60.
	int coins = Economy::Of(GetWorld()).PlaceCoins(r + 1);
	if (r + 1 == DataController::Instance().realPlayerPlace)
		coins *= 2;
	Engine::World &world = GetWorld();
	Engine::Transform &transform = block->GetTransform();
	SetScale(block, 0);
	block->SetActive(true);
	Engine::Sequence seq = Engine::Sequence::Create(world);
	seq.AppendInterval(BadgeDelay).Append(Engine::Tween::Scale(world, transform, 1.3f, 0.3f)).Append(Engine::Tween::Scale(world, transform, 1.0f, 0.6f));
	if (Engine::Text *text = block->GetComponentInChildren<Engine::Text>(true)) {
		Engine::Handle<Engine::Text> target(text);
		// Inserted beside the scaling and not after it: the count runs from 1.0 to 1.8 s while the
		// badge grows until 1.3 and settles at 1.9. Rounding up keeps the passing values whole.
		seq.Insert(BadgeDelay,
			Engine::Tween::Value(world, *text, 0, static_cast<float>(coins), BadgeCountSeconds, [target](float value) { target->text = Integer(RoundUp(value)); }));
		if (audible) {
			const Engine::Handle<CoinCountSound> sound(CoinCountSound::On(text->GetObject()));
			// Begin and End are queued as a pair around the count, so the ticking stops when the
			// number does.
			seq.InsertCallback(BadgeDelay, [sound] {
				if (CoinCountSound *s = sound.Get())
					s->Begin();
			});
			seq.InsertCallback(BadgeDelay + BadgeCountSeconds, [sound] {
				if (CoinCountSound *s = sound.Get())
					s->End();
			});
		}
	}
	seq.SetTarget(*block);
}

void Debriefing::ContinueToLobby()
{
	// A second tap must not lengthen the losing streak or restart again.
	if (continued)
		return;
	continued = true;
	DataController &data = DataController::Instance();
	data.firstDayGamePlayed = true;
	if (data.haveFreeGift)
		data.isRateManagerActive = true;
	// Only first place resets the streak; a place of 0 counts as a loss.
	if (data.realPlayerPlace != 1)
		data.losingStreak = Saturating::Add(data.losingStreak, 1);
	else
		data.losingStreak = 0;
	// The quit handler may have banked already, and the flag keeps score and coins from being
	// added again.
	if (!scoresAdded)
		AddScore();
	// The match is the player's from here on: a phone may end the app in the lobby without a pause or a
	// quit, so the banked score, coins, unlock and streak reach the settings file now, in one save.
	data.SaveProgress();
	Restart::RestartLevel();
	SendAnalyticsCorrectEndLevelEvent();
}

// Clearing finalScore does not cover the coins, which depend on the bonus alone, so callers check
// scoresAdded before calling.
void Debriefing::AddScore()
{
	DataController &data = DataController::Instance();
	data.SetTotalScore(data.TotalScore() + finalScore);
	finalScore = 0;
	// Compared after the addition, so this match's points count: a total of 900 plus 304 reaches a
	// threshold of 1200.
	if (data.nextMilestone && data.TotalScore() >= data.nextMilestone->scoreThreshold)
		if (ProgressController *progress = ProgressController::Instance())
			progress->UnlockCharacter();
	if (ControllerPvE *match = gameController.Get())
		data.SetCurrentCoins(Saturating::Add(data.CurrentCoins(), Economy::Of(GetWorld()).BankedCoins(match->bonus)));
	scoresAdded = true;
}

void Debriefing::SendAnalyticsCorrectEndLevelEvent()
{
	DataController &data = DataController::Instance();
	EndLevelReport report;
	// AddScore has cleared finalScore by now, so the score is taken from the label's text; a
	// missing label sends an empty string.
	report.scoreText = resultDistance ? resultDistance->text : std::string();
	report.doubling = doubling;
	report.totalScore = data.TotalScore();
	report.place = data.realPlayerPlace;
	report.killsText = resultCurrentKills ? resultCurrentKills->text : std::string();
	report.allPlayersThreshold = Threshold();
	AnalyticsEvents::SendEndLevel(report);
}

void Debriefing::OnApplicationQuit()
{
	// Nothing is left to bank after ContinueToLobby, and nothing was won without a match.
	if (scoresAdded || !gameController)
		return;
	AddScore();
	// The data hub saves on quit too, but it may have heard the quit first: save again so the banked
	// score and coins reach the settings file whichever order the two handlers run in.
	DataController::Instance().SaveProgress();
}

// Null when no window is open or the player has already continued; otherwise TappableButton has
// the last word.
Engine::Button *Debriefing::ShownContinueButton()
{
	const Debriefing *window = Instance();
	return window && !window->continued ? window->TappableButton(window->_continueButton.Get()) : nullptr;
}

}  // namespace Game
