/*
 * Shows the score as it stood before the point, then switches it to the new one on Reveal. Build
 * derives the old score from the point, which Create has to store first. Reveal prepares the
 * winner's new digits and the sound while its delay runs, then changes the label and places the
 * serve indicator. A point without a winner goes the same way, but with no highlight and no sound.
 */
#include "Presentation/Game/Hud/UmpireScore.h"

#include "Engine/Text/GlyphAtlas.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"

#include <array>

namespace Quandrel::Games::Vtx {

namespace {

/// Nudges of the serve indicator, by score, that put it over the top of the digit.
using Nudges = std::array<float, 8>;
constexpr Nudges NudgesP1{0, 4.33f, 0, -3.25f, 11, 6, 5.4f, 6.5f};
constexpr Nudges NudgesP2{0, 0, -2.8f, -3.6f, 7, 3.6f, 5.1f, 0};

// A score outside the table gets no nudge: for player 1, a score of 3 gives -3.25 and a score of 8
// gives 0.
float NudgeFor(const Nudges& nudges, int score) {
    return score >= 0 && score < std::ssize(nudges) ? nudges[score] : 0;
}

// Shared by the labels and by the layout prepared for a new score, so that both have the same
// style, width and overflow.
Label::CreateArgs LabelArgs(const ControlArgs& control, const Text& text, TextAlignment alignment) {
    return {.Control = control,
            .Text = text,
            .QdStyle = VtxLabelStyles::UmpireL(),
            .Alignment = alignment,
            .OverflowMode = TextOverflowMode::Overflow,
            .Width = 100};
}

Ref<Label> CreateLabel(const ControlArgs& control, const Text& text, TextAlignment alignment) {
    return Label::Create(LabelArgs(control, text, alignment));
}

/// Lays out the winner's new score in its label's rectangle, among the recent texts, for the label to find as it is given it,
/// and writes the glyphs that it lacks into the atlas where they will stand.
void PrepareNewScore(const Ref<Label>& label, int score) {
    const Label::PreparedText prepared =
        Label::PrepareText(LabelArgs({}, Text(score), label->Alignment()), label->Transform().Rectangle());
    Engine::GlyphAtlas::Shared().PlaceAhead(*prepared.Layout);
}

} // namespace

Ref<UmpireScore> UmpireScore::Create(const ControlArgs& args, const Point& point, const Ref<QdMaterial>& material) {
    auto score = Control::Create<UmpireScore>(args);
    score->point = point;
    score->Build(material);
    return score;
}

void UmpireScore::Build(const Ref<QdMaterial>& material) {
    // The point holds the scores after it, so the winner's is taken back by one: 3-2 won by player
    // 1 is first shown as 2-2.
    const Text p1Before(point.P1Score - (point.PointWinner == 1 ? 1 : 0));
    const Text p2Before(point.P2Score - (point.PointWinner == 2 ? 1 : 0));

    lblPlayer1 = CreateLabel({.Parent = this, .Layout = MiddleRight().Offset(-17, 0), .Name = "lblScoreP1"}, p1Before,
                             TextAlignment::MiddleRight);
    CreateLabel({.Parent = this, .Name = "lblScoreHyphen"}, "-", TextAlignment::MiddleCenter);
    lblPlayer2 = CreateLabel({.Parent = this, .Layout = MiddleLeft().Offset(17, 0), .Name = "lblScoreP2"}, p2Before,
                             TextAlignment::MiddleLeft);

    const auto& atlas = Atlases::Match::Instance;
    // Stays disabled until the score is revealed, as its place depends on the width of the new
    // digits. It is yellow, like the highlighted score, when the winner of the point serves next.
    imgServeIndicator = Image::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = BottomCenter().Offset(0, 35), .Name = "imgServeIndicator"},
         .Material = material,
         .Sprite = point.PointWinner == point.Server ? atlas.UmpireMessaging_Score_Ellipse_Yellow()
                                                     : atlas.UmpireMessaging_Score_Ellipse_White()});
}

Engine::Bounds UmpireScore::Bounds() const {
    return BoundsHelpers::CreateFrom(std::array<const IBounded*, 2>{lblPlayer1.Get(), lblPlayer2.Get()}, Engine::Vector2(20, 0));
}

IPromise<> UmpireScore::Reveal(float delay) {
    // Started before the preparation, so that the frames spent on it count towards the delay
    // instead of adding to it. Even with a delay of zero, the score changes no earlier than the
    // next frame.
    const IPromise<> waited = Wait(delay);
    // The frames before show the score as they showed it: one lays out the new score, the next loads its sound.
    if (point.PointWinner == 1) {
        PrepareNewScore(lblPlayer1, point.P1Score);
    } else if (point.PointWinner == 2) {
        PrepareNewScore(lblPlayer2, point.P2Score);
    }
    co_await WaitForNextFrame();
    const Ref<QdAudioClip> sound = PointSound();
    co_await waited;

    // The order matters: the indicator is placed by the bounds of the label's text, which must
    // already be the new score.
    UpdateScore(sound);
    ShowServeIndicator();
}

// The sounds take player 1's side: a point for player 2 is a lost one. Without a winner the clip
// is null, and UpdateScore then never gets to playing it.
Ref<QdAudioClip> UmpireScore::PointSound() const {
    if (point.PointWinner == 1) {
        return AudioClipLibrary().Match_Point_Win();
    }
    return point.PointWinner == 2 ? AudioClipLibrary().Match_Point_Lose() : nullptr;
}

void UmpireScore::UpdateScore(const Ref<QdAudioClip>& sound) {
    if (point.PointWinner == 1) {
        Highlight(lblPlayer1, point.P1Score, sound);
    } else if (point.PointWinner == 2) {
        Highlight(lblPlayer2, point.P2Score, sound);
    }
}

void UmpireScore::Highlight(const Ref<Label>& label, int score, const Ref<QdAudioClip>& sound) {
    label->SetColor(VtxColors::TextYellow);
    label->SetText(Text(score));
    PlayAudioClip(sound, {.Volume = 0.3f});
}

void UmpireScore::ShowServeIndicator() {
    // Goes half the text's width from the server's label position, left for player 1 and right for
    // player 2, then adds the nudge for that digit. A server other than 1 counts as player 2.
    const float x = point.Server == 1
                        ? lblPlayer1->AnchoredPosX() - lblPlayer1->Bounds().Extents.x + NudgeFor(NudgesP1, point.P1Score)
                        : lblPlayer2->AnchoredPosX() + lblPlayer2->Bounds().Extents.x + NudgeFor(NudgesP2, point.P2Score);
    imgServeIndicator->SetAnchoredPosX(x);
    imgServeIndicator->Enable();
}

} // namespace Quandrel::Games::Vtx
