/*
 * Builds the band shown over a match and runs its animations: the entrance, score and subtitle
 * changes, the serve marker and the change to the boost look. Build makes the parts and hides
 * them. ReadyNextEntrancePart makes the entrance's tweens one part at a time, either ahead of time
 * or from AnimateIn, which then shows the parts and waits for the scores. FinishIntro runs on
 * after that and ends by moving parts from their intro materials to the common one. Both players'
 * parts come from the same code, mirrored through ScorerSide.
 */
#include "Presentation/Game/Hud/Scorer.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Game/Hud/IconPanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxStrings.h"

#include <algorithm>
#include <array>

namespace Quandrel::Games::Vtx {

namespace {

constexpr float BandHeight = 143;
// Resting height of both subtitles, from the capsule's centre. BlendSubtitles slides them around
// it.
constexpr float SubtitleY = -15;
constexpr Label::UnderlayArgs SoftShadow{.Color = VtxColors::StrokeBlack_20, .OffsetY = -0.6f};

// An exception for one character in one skin. A pair needs a row here when its portrait must sit
// at another height than UsualPortraitY, and the first matching row wins.
struct PortraitDrop {
    CharacterId Character;
    SkinId Skin;
    float Y;
};

constexpr float UsualPortraitY = -106;

// clang-format off
constexpr PortraitDrop PortraitDrops[] = {
    {CharacterId::Marva,   SkinId::Default,     -115},
    {CharacterId::Marva,   SkinId::School,      -107},
    {CharacterId::Marva,   SkinId::Winter,      -107.5f},
    {CharacterId::Brody,   SkinId::Default,     -115},
    {CharacterId::Nana,    SkinId::Default,     -115},
    {CharacterId::Sherman, SkinId::Default,     -115},
    {CharacterId::Sherman, SkinId::Tennis,      -110},
    {CharacterId::Sherman, SkinId::Halloween,   -107},
    {CharacterId::Sherman, SkinId::Anniversary, -108.5f},
    {CharacterId::Jatt,    SkinId::Default,     -115},
    {CharacterId::Jatt,    SkinId::School,      -115},
    {CharacterId::Jatt,    SkinId::Halloween,   -115},
    {CharacterId::Jatt,    SkinId::Tennis,      -116.5f},
    {CharacterId::Jatt,    SkinId::Winter,      -116.5f},
    {CharacterId::Jatt,    SkinId::Anniversary, -110},
    {CharacterId::Jiyu,    SkinId::Winter,      -110},
    {CharacterId::Kosmo,   SkinId::Halloween,   -114},
    {CharacterId::Kosmo,   SkinId::Anniversary, -111},
};
// clang-format on

void AddNameLabel(const Ref<Image>& panel, ScorerSide side, const std::string& name) {
    // The offset of -4 is written for player 1; Place turns it into +4 for player 2.
    Label::Create(
        {.Control = {.Parent = panel, .Layout = side.Place(Anchor::MC, Pivot::MiddleCenter, {-4, 0}), .Name = "lblName"},
         .Text = VtxStrings::ColorDelineate(name, VtxColors::TextYellow, ""),
         .Alignment = TextAlignment::MiddleCenter,
         .AutoSizing = true,
         .CharacterSpacing = -2.3f,
         .Color = VtxColors::TextWhite,
         .Face = {1},
         .Font = &FontType::Principal,
         .FontSizeMax = 10,
         .FontSizeMin = 6, // small enough for the longest name a player can type
         .Outline = {VtxColors::CharacterStroke(side.PlayerNum), 4},
         .Style = FontStyleFlags::Bold | FontStyleFlags::Italic | FontStyleFlags::UpperCase,
         .Width = 115});
}

// Makes the two scores and the hyphen alike. The box has a fixed width, so wrapping is off and
// overflow is allowed: a wide score runs past the box instead of breaking into two lines.
Ref<Label> CreateScoreLabel(const ControlArgs& control, const Text& text, TextAlignment alignment, float fontSize) {
    return Label::Create({.Control = control,
                          .Text = text,
                          .Alignment = alignment,
                          .CharacterSpacing = 5,
                          .Color = VtxColors::TextWhite,
                          .Font = &FontType::Principal,
                          .FontSize = fontSize,
                          .Height = 57,
                          .OverflowMode = TextOverflowMode::Overflow,
                          .Underlay = SoftShadow,
                          .Width = 33,
                          .WordWrapping = false});
}

// Both subtitles are made in the same place, so their alpha and enabled state must keep them from
// being read over each other.
Ref<Label> CreateSubtitle(const Ref<Control>& capsule, const char* name, const Text& text) {
    return Label::Create({.Control = {.Parent = capsule, .Layout = MiddleCenter().Offset(0, SubtitleY), .Name = name},
                          .Text = text,
                          .Alignment = TextAlignment::MiddleCenter,
                          .AutoSizing = true,
                          .CharacterSpacing = 0,
                          .Color = VtxColors::TextWhite,
                          .Font = &FontType::Principal,
                          .FontSizeMax = 9,
                          .FontSizeMin = 7,
                          .Height = 14,
                          .Style = FontStyleFlags::UpperCase,
                          .Underlay = SoftShadow,
                          .Width = 74});
}

} // namespace

// Marva in Winter finds a row and gives {0, -107.5}; Jiyu in Default has none and gives {0, -106}.
Engine::Vector2 Scorer::PlayerModel::GetCharacterOffset(CharacterId character, SkinId skin) {
    const auto* drop = std::ranges::find_if(
        PortraitDrops, [&](const PortraitDrop& row) { return row.Character == character && row.Skin == skin; });
    return {0, drop == std::end(PortraitDrops) ? UsualPortraitY : drop->Y};
}

// Score is left out because it is a child of the capsule, which SetPartsEnabled switches
// separately.
void Scorer::PlayerArea::SetEnabled(bool enabled) const {
    for (const Ref<Control>& part : std::array<Ref<Control>, 6>{Crawler, Boost, NamePanel, Health, Portrait, Icons}) {
        part->SetEnabled(enabled);
    }
}

// Moves the side's parts to where they start and makes their tweens. The name panel arrives at
// 0.07 + 0.1 = 0.17 s and the portrait at 0.12 + 0.05 = 0.17 s, which is also the value passed to
// the health meter.
void Scorer::PlayerArea::ReadyEntrance() const {
    for (const Ref<Image>& part : {Portrait, Crawler, NamePanel}) {
        if (Side.IsMirrored()) {
            MoveOffScreenRight(part);
        } else {
            MoveOffScreenLeft(part);
        }
    }
    Boost->Prepare();
    Health->Prepare();

    // Zero is the resting x of these three parts on both sides, because BuildPlayerArea lays them
    // out with an x offset of 0. Giving one of them another offset there means changing its target
    // here.
    Crawler->MoveTo(0.3f, {.x = 0}, {.Easing = Ease::OutQuint});
    NamePanel->MoveTo(0.1f, {.x = 0}, {.Delay = 0.07f});
    Portrait->MoveTo(0.05f, {.x = 0}, {.Delay = 0.12f, .Easing = Ease::OutQuad});
    Health->AnimateIn(0.17f);
    Boost->AnimateIn(0.2f);
}

Ref<Scorer> Scorer::Create(const CreateArgs& args) {
    auto scorer = Control::Create<Scorer>(args.Control);
    scorer->Build(args);
    return scorer;
}

// The order matters. The materials must exist before the parts that take them, and p1 and p2 must
// be assigned before BuildCapsule, which stores the score labels in them; assigning an area
// afterwards would lose its label.
void Scorer::Build(const CreateArgs& args) {
    SetHeight(BandHeight);

    sfxClash = AddAudioEmitter(AudioClipLibrary().Match_Scorer_Clash());
    sfxPanelSweep = AddAudioEmitter(AudioClipLibrary().Match_Scorer_PanelSweep());

    commonMaterial = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultFAlpha(), TextureLibrary().Match());
    // With their own copies, the capsule and the sparkle can fade while the crawlers and name
    // panels on the common material stay opaque. ConsolidateMaterials disposes of both copies.
    capsuleMaterial = commonMaterial->Clone(this);
    sparkleMaterial = commonMaterial->Clone(this);

    BuildBackboard();
    p1 = BuildPlayerArea({1}, args.Player1, args.HealthThresholds);
    p2 = BuildPlayerArea({2}, args.Player2, args.HealthThresholds);
    BuildCapsule(args);
    imgSparkle = Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -62), .Name = "imgSparkle"},
         .Material = sparkleMaterial,
         .Sprite = Atlases::Match::Instance.BoostMeter_Sparkle()});

    // Comes last because it uses parts from each of the build steps above.
    SetPartsEnabled(false);
}

void Scorer::BuildBackboard() {
    const Ref<QdTexture> texture = TextureLibrary().Match_Backboard();
    const Engine::Vector2 tile = texture->BaseSize();

    imgBackboard = Image::Create(
        {.Control = {.Parent = this, .Layout = StretchTop().Pivot_TopLeft().Rect(0, 0, 0, tile.y), .Name = "imgBackboard"},
         .Texture = texture});
    // Repeats the texture across the band instead of stretching it: a screen 1200 wide with a tile
    // 100 wide gives 12 repeats. The width is read once, when the band is built.
    imgBackboard->Material()->SetMainTextureTiling({DeviceScreen::Instance()->ScreenSizeScaled.x / tile.x, 1});
}

// The returned area has no Score yet; BuildCapsule fills it in.
Scorer::PlayerArea Scorer::BuildPlayerArea(ScorerSide side, const PlayerModel& player, const Game::HealthThresholds& thresholds) {
    const auto& atlas = Atlases::Match::Instance;
    // Offsets are given for player 1, from the left edge. For player 2, Place flips anchor, pivot
    // and x, so the health meter's 138 becomes -138 from the right edge.
    const auto at = [&](const char* nameFormat, const Pivot& pivot, Engine::Vector2 offset) {
        return ControlArgs{
            .Parent = this, .Layout = side.Place(Anchor::TL, pivot, offset), .Name = Format(nameFormat, side.PlayerNum)};
    };

    PlayerArea area{.Side = side};
    area.Crawler = Image::Create({.Control = at("imgCrawlerP{0}", Pivot::TopLeft, {0, -52}),
                                  .Flop = side.IsMirrored(),
                                  .Material = commonMaterial,
                                  .Sprite = atlas.Scorer_Crawler(side.PlayerNum)});
    area.Boost = BoostMeter::Create(
        {.Control = at("BoostMeterP{0}", Pivot::MiddleLeft, {0, -65}), .Material = commonMaterial, .Side = side});
    area.NamePanel = Image::Create({.Control = at("imgNamePanelP{0}", Pivot::TopLeft, {0, -105}),
                                    .Flop = side.IsMirrored(),
                                    .Material = commonMaterial,
                                    .Sprite = atlas.Scorer_NamePanel(side.PlayerNum)});
    AddNameLabel(area.NamePanel, side, player.Name);

    // On both sides the health meter is built rightwards from its origin.
    area.Health = HealthMeter::Create({.Control = at("HealthMeterP{0}", Pivot::TopLeft, {side.IsMirrored() ? 138 : 73, -103}),
                                       .HealthThresholds = thresholds,
                                       .HealthyShotsRemaining = player.HealthyShotsRemaining,
                                       .Material = commonMaterial,
                                       .Side = side});
    // The portrait has its own texture and shader, so it takes no part in the common material or
    // in ConsolidateMaterials.
    area.Portrait = Image::Create(
        {.Control = at("imgCharacterP{0}", Pivot::BottomLeft, PlayerModel::GetCharacterOffset(player.Character, player.Skin)),
         .Flop = side.IsMirrored(),
         .Shader = ShaderStore::AlphaSelfIllum(),
         .Texture = TextureLibrary().Character_MatchScorer(player.Character, player.Skin)});
    // Gets the common material's texture here; the material itself is handed over in
    // ConsolidateMaterials, once the icons have animated in.
    area.Icons = IconPanel::Create({.Control = at("p{0}CapabilitiesIconPanel", Pivot::TopLeft, {0, -130}),
                                    .Capabilities = player.ShotCapabilities,
                                    .MatchTexture = commonMaterial->MainTexture(),
                                    .Number = side.PlayerNum});
    return area;
}

// The scores, hyphen, subtitles and serve indicator are all children of imgScoreCapsule. They
// therefore swell with it in the entrance, and SwapToBoostCapsule can move them together.
void Scorer::BuildCapsule(const CreateArgs& args) {
    const auto& atlas = Atlases::Match::Instance;

    imgScoreCapsule = Image3Patch::Create(
        {.Control = {.Parent = this, .Layout = BottomCenter().Pivot_MiddleCenter().Offset(-1, 27), .Name = "imgScoreCapsule"},
         .Material = capsuleMaterial,
         .Sprites = atlas.Scorer_Capsule(),
         .Width = 108});
    imgScoreCapsuleBoost = Image3Patch::Create({.Control = {.Parent = this,
                                                            .Enabled = false,
                                                            .Layout = BottomCenter().Pivot_MiddleCenter().Offset(-0.5f, 27.5f),
                                                            .Name = "imgScoreCapsuleBoost"},
                                                .Material = commonMaterial,
                                                .Sprites = atlas.Scorer_Capsule_Boost(),
                                                .Width = 127});

    // Player 1's score has its right edge at -11 and player 2's its left edge at 11, so longer
    // scores grow away from the hyphen.
    const auto inCapsule = [&](const char* name, const Pivot& pivot, float x) {
        return ControlArgs{.Parent = imgScoreCapsule, .Layout = MiddleCenter().Pivot(pivot).Offset(x, 0), .Name = name};
    };
    // One size serves both scores: 9 and 7 give 35, while 10 and 3 give ScoreMinFontSize for both.
    const float size = std::max(args.Player1.Score, args.Player2.Score) < 10 ? 35 : ScoreMinFontSize;
    p1.Score = CreateScoreLabel(inCapsule("lblScoreP1", Pivot::MiddleRight, -11), Text(args.Player1.Score),
                                TextAlignment::MiddleRight, size);
    lblHyphen = CreateScoreLabel(inCapsule("lblHyphen", Pivot::MiddleCenter, 0), "-", TextAlignment::MiddleCenter, size);
    p2.Score = CreateScoreLabel(inCapsule("lblScoreP2", Pivot::MiddleLeft, 11), Text(args.Player2.Score),
                                TextAlignment::MiddleLeft, size);

    lblMatchPoint = CreateSubtitle(imgScoreCapsule, "lblMatchPoint", Texts().Get("match.matchPoint"));
    lblFirstTo = CreateSubtitle(imgScoreCapsule, "lblFirstTo", Texts().Format("match.matchIntro.firstTo", args.FirstTo));

    imgServeIndicator = Image::Create({.Control = {.Parent = imgScoreCapsule,
                                                   .Enabled = false,
                                                   .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -2),
                                                   .Name = "imgServeIndicator"},
                                       .Material = capsuleMaterial,
                                       .Sprite = atlas.Scorer_ServeIndicator()});
}

// The boost capsule is left out on purpose of the entrance: it stays disabled until
// SwapToBoostCapsule.
void Scorer::SetPartsEnabled(bool enabled) {
    imgBackboard->SetEnabled(enabled);
    p1.SetEnabled(enabled);
    p2.SetEnabled(enabled);
    imgScoreCapsule->SetEnabled(enabled);
    imgSparkle->SetEnabled(enabled);
}

bool Scorer::ReadyNextEntrancePart() {
    // The counter moves on with each call, so no part is readied twice. The first two calls return
    // true, the third readies the centre and returns false, and later calls do nothing and return
    // false.
    switch (entrancePartsReadied++) {
    case 0: p1.ReadyEntrance(); return true;
    case 1: p2.ReadyEntrance(); return true;
    case 2: ReadyCentreEntrance(); return false;
    default: return false;
    }
}

// Must have run before AnimateIn awaits scoresIn, which is set here. The backboard is the slowest
// to settle, together with the scores, at 0.6 + 0.4 = 1 s.
void Scorer::ReadyCentreEntrance() {
    AnimateSparkle();

    imgBackboard->SetAlpha(0);
    imgBackboard->FadeTo(0.4f, 1, {.Delay = 0.6f, .Easing = Ease::InOutQuad});

    scoresIn = AnimateInCapsule();
}

Task<> Scorer::AnimateIn() {
    // Readies whatever was not readied ahead. If all three parts were, the single call returns
    // false and changes nothing. This has to finish before the parts are enabled, or they would
    // appear at their resting places.
    while (ReadyNextEntrancePart()) {
    }
    SetPartsEnabled(true);

    PlayOnce(sfxPanelSweep, 0);
    PlayOnce(sfxClash, 0.2f);

    co_await scoresIn;
    // Not awaited, so score updates may arrive while the icons and subtitle are still animating
    // and the materials are not yet consolidated.
    FinishIntro();
}

// The callback holds its own reference, which keeps the emitter until the sound ends and it is
// disposed of. Each emitter can thus be used for one play.
void Scorer::PlayOnce(const Ref<QdAudioEmitter2D>& emitter, float delay) {
    emitter->Play({.Delay = delay}).Then([emitter] { emitter->Dispose(); });
}

// Stays invisible until the turn starts at 0.35 s, swells from 2.03 to 2.4 by 0.48 s, then shrinks
// to 1 by 0.55 s. The fade covers 0.5 to 0.55 s and disables the image as the shrinking ends.
IPromise<> Scorer::AnimateSparkle() {
    imgSparkle->SetAlpha(0);
    imgSparkle->SetScaleF(2.03f);

    imgSparkle->RotateBy(0.2f, -45, {.Delay = 0.35f, .OnStart = [this] { imgSparkle->SetAlpha(1); }});
    imgSparkle->FadeTo(0.05f, 0, {.Delay = 0.5f, .DisableOnComplete = true});
    co_await imgSparkle->ScaleTo(0.13f, 2.4f, {.Delay = 0.35f});
    co_await imgSparkle->ScaleTo(0.07f, 1);
}

// The returned promise covers the label fades alone. The capsule is full at 0.58 + 0.3 = 0.88 s,
// the labels start at 0.9 s, and so the promise completes at about 1 s.
IPromise<> Scorer::AnimateInCapsule() {
    imgScoreCapsule->SetAlpha(0);
    imgScoreCapsule->SetScaleF(0);
    imgScoreCapsule->FadeTo(0.3f, 1, {.Delay = 0.58f});
    imgScoreCapsule->ScaleTo(0.3f, 1, {.Delay = 0.58f, .Easing = Ease::OutBack});

    // The two subtitles are hidden differently. This one stays enabled, so FinishIntro needs just
    // to raise its alpha; the other is disabled, which UpdateScore reads as no match point
    // showing.
    lblFirstTo->SetAlpha(0);
    lblMatchPoint->Disable();

    std::vector<IPromise<>> fades;
    for (const Ref<Label>& label : {p1.Score, lblHyphen, p2.Score}) {
        label->SetAlpha(0);
        fades.push_back(label->FadeTo(0.1f, 1, {.Delay = 0.9f}));
    }
    return Promise<>::All(fades);
}

IPromise<> Scorer::FinishIntro() {
    co_await Promise<>::All(p1.Icons->AnimateIn(), p2.Icons->AnimateIn());

    // The score makes room for the subtitle.
    co_await Tween(0.2f, [this](float value) {
        // At value 0.5 the scores are at scale 0.925 and raised by 3; at 1 they rest at 0.85 and
        // 6.
        lblFirstTo->SetAlpha(value);
        for (const Ref<Label>& label : {p1.Score, lblHyphen, p2.Score}) {
            label->SetScaleF(1 - 0.15f * value);
            label->SetAnchoredPosY(6 * value);
        }
    });
    // Waits for the fades to be over, because afterwards the capsule, serve indicator and sparkle
    // share one material.
    ConsolidateMaterials();
}

// All users of the two copies must be switched before the copies are disposed of. That includes
// the sparkle, although it is disabled by now. The boost capsule was built on the common material
// and needs no change.
void Scorer::ConsolidateMaterials() {
    for (const PlayerArea* area : {&p1, &p2}) {
        area->Boost->ConsolidateMaterials(commonMaterial);
        area->Icons->ConsolidateMaterial(commonMaterial);
    }
    imgScoreCapsule->SetMaterial(commonMaterial);
    imgServeIndicator->SetMaterial(commonMaterial);
    imgSparkle->SetMaterial(commonMaterial);

    capsuleMaterial->Dispose();
    sparkleMaterial->Dispose();
}

Task<> Scorer::UpdateScore(const PlayerArea& area, int score, bool matchPoint) {
    // Both labels shrink when either score reaches 10, so that they keep matching; a score of 9
    // leaves the size alone.
    if (score > 9) {
        p1.Score->SetFontSize(ScoreMinFontSize);
        p2.Score->SetFontSize(ScoreMinFontSize);
    }
    area.Score->SetText(Text(score));
    if (matchPoint) {
        return ShowMatchPoint();
    }
    // Without deuce, only the point that ends the match follows a match point without being one.
    if (lblMatchPoint->Enabled()) {
        HideMatchPoint();
    }
    // The way back to the first subtitle is not awaited: the caller gets a completed task while it
    // still runs.
    return Task<>::CompletedTask();
}

// Both subtitles slide down by 5 as they cross over. At 0 the target is at -15 and opaque, with
// match point at -10 and clear; at 0.5 they are at -17.5 and -12.5, both half shown; at 1 they are
// at -20 and -15.
void Scorer::BlendSubtitles(float matchPoint) const {
    constexpr float Slide = 5;
    lblFirstTo->SetAnchoredPosY(SubtitleY - Slide * matchPoint);
    lblFirstTo->SetAlpha(1 - matchPoint);
    lblMatchPoint->SetAnchoredPosY(SubtitleY + Slide * (1 - matchPoint));
    lblMatchPoint->SetAlpha(matchPoint);
}

Task<> Scorer::ShowMatchPoint() {
    // Sets the state of BlendSubtitles(0) by hand, because the tween waits 0.2 s before its first
    // step and the label is enabled already.
    lblMatchPoint->SetAnchoredPosY(SubtitleY + 5);
    lblMatchPoint->SetAlpha(0);
    lblMatchPoint->Enable();
    co_await Tween(0.3f, [this](float value) { BlendSubtitles(value); }, 0, 1, {.Delay = 0.2f, .Kind = TweenKind::Scale});
    lblFirstTo->Disable();
}

void Scorer::HideMatchPoint() {
    // Replaces a match-point change that is still running, and goes back from wherever that had come to.
    const float shown = lblMatchPoint->Alpha();
    // ShowMatchPoint disables this label when it completes, so it must be enabled again before it
    // can fade in.
    lblFirstTo->Enable();
    // The time shrinks with the way left to go, which keeps the speed the same: from an alpha of
    // 0.4 it takes 0.12 s, from 1 the full 0.3 s.
    Tween(0.3f * shown, [this](float value) { BlendSubtitles(value); }, shown, 0, {.Kind = TweenKind::Scale}).Then([this] {
        lblMatchPoint->Disable();
    });
}

// Any number other than 1 puts the marker on player 2's side. It is built disabled, so the first
// call is what reveals it.
void Scorer::UpdateServer(int server) {
    imgServeIndicator->SetAnchoredPosX(server == 1 ? -20 : 20);
    imgServeIndicator->Enable();
}

void Scorer::EnterBoostMode() {
    p1.Boost->AnimateToFull(0, 0.7f);
    p2.Boost->AnimateToFull(0, 0.7f);
    // Swaps the capsule slightly before the 0.7 passed to both meters.
    Wait(0.65f).Then([this] { SwapToBoostCapsule(); });
}

// Moves the existing children instead of building new ones, so the label and indicator fields stay
// valid and later score and server updates reach the boost capsule. They leave before the old
// capsule is disabled.
void Scorer::SwapToBoostCapsule() {
    imgScoreCapsuleBoost->Enable();
    // A part disposed in this frame is still a child, but no longer a control: it goes with the old capsule.
    for (const Control* child : imgScoreCapsule->GetComponentsInImmediateChildren<Control>()) {
        if (child) {
            imgScoreCapsuleBoost->AddChild(child->Owner(), true);
        }
    }
    imgScoreCapsule->Disable();
    imgServeIndicator->SetSprite(Atlases::Match::Instance.Scorer_ServeIndicator_Boost());
}

} // namespace Quandrel::Games::Vtx
