/*
 * Builds a challenge panel once from its model, as layers of sprites and labels at fixed
 * positions. Build first picks the base by lock and status, then adds the parts for the status,
 * then the title, the price of a locked challenge and an optional remark. The Add helpers at the
 * end do the shared work and rely on the material and sprites that Build stores first. Three
 * things outlive the building: the ready arrow and its width, for the movement, and the token
 * icon, whose position callers can ask for.
 */
#include "Presentation/Controls/Panels/ChallengePanel.h"

#include "Presentation/Atlases/Interfaces/IChallengePanelSprites.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {
namespace {

using State = ChallengePanelModel::State;

constexpr float ActionX = 308; ///< The middle of the box at the right end.

// Uses at most two arguments; a third or later one is ignored. Without arguments the text is
// fetched as it is and not formatted.
Text TitleOf(const ChallengePanelModel& model) {
    const TextProvider& texts = Control::Texts();

    switch (model.TitleArgs.size()) {
    case 0: return texts.Get(model.TitleT9NId);
    case 1: return texts.Format(model.TitleT9NId, model.TitleArgs[0]);
    default: return texts.Format(model.TitleT9NId, model.TitleArgs[0], model.TitleArgs[1]);
    }
}

} // namespace

Ref<ChallengePanel> ChallengePanel::Create(const CreateArgs& args, const ChallengePanelModel& model) {
    auto panel = Control::Create<ChallengePanel>(args.Control);
    panel->Build(args, model);
    return panel;
}

void ChallengePanel::Build(const CreateArgs& args, const ChallengePanelModel& model) {
    material = args.Material;
    sprites = args.Sprites;
    SetSizeDelta({355, 46});

    const bool isReady = model.Status == State::ReadyToCollect;
    // The lock comes before the status, so a locked challenge that is ready still gets the locked
    // base and no collect action. One that is ready where collection is not allowed shares the
    // plain base with those in progress.
    if (model.IsLocked) {
        BuildBase_Locked();
    } else if (isReady && args.AllowCollection) {
        BuildBase_CollectAction();
    } else {
        BuildBase_NoAction(model.Status == State::Done);
    }

    switch (model.Status) {
    case State::InProgress:
        BuildProgressArrow(model);
        BuildCounter(model);
        BuildEarnBox(model);
        break;
    case State::ReadyToCollect:
        BuildReadyArrow(model.IsLocked, args.HoldsStill);
        BuildCounter(model);
        // Each of the three branches adds a token amount, so a ready panel has a token icon
        // whichever one is taken.
        if (model.IsLocked) {
            BuildEarnBox(model);
        } else if (args.AllowCollection) {
            BuildCollectAction(model.Tokens);
        } else {
            BuildCollectMarker(model.Tokens);
        }
        break;
    case State::Done: BuildDoneStamp(); break;
    }

    BuildTitle(model);
    if (model.IsLocked) {
        // A locked challenge without a cost shows a price of 0.
        BuildUnlockBox(model.Cost.value_or(0));
    }
    if (model.RemarkT9NId) {
        BuildRemark(*model.RemarkT9NId);
    }

    if (args.Tappable) {
        // The pivot moves to the middle so that the panel swells evenly instead of out of a
        // corner.
        UpdatePivot(Pivot::MiddleCenter);
        MakeInteractable();
        SwellOnTap(this);
    }
}

// The left piece is cut short to make room for a white section: 0.8091603 is 212/262, so what
// would reach the connector at 262 ends at 212. The white section then runs through 227 and 262 to
// the rose end at 277.
void ChallengePanel::BuildBase_Locked() {
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "baseLeft"},
                   .Material = material,
                   .Reveal = {0.8091603f, 1},
                   .Sprite = sprites->ChallengePanel_Base_Left_White()});
    AddImage("baseconnectorBlueWhite", TopLeft().Offset(212, 0), sprites->ChallengePanel_Base_Connector_BlueWhite());
    AddImage("baseExtenderWhite", TopLeft().Offset(227, 0), sprites->ChallengePanel_Base_Extender_White_White(), {{35, 52}});
    AddImage("baseConnectorWhiteRose", TopLeft().Offset(262, 0), sprites->ChallengePanel_Base_Connector_WhiteRose());
    BuildRoseEnd();
}

void ChallengePanel::BuildBase_CollectAction() {
    AddImage("baseLeft", TopLeft(), sprites->ChallengePanel_Base_Left_White());
    AddImage("baseConnector", TopLeft().Offset(262, 0), sprites->ChallengePanel_Base_Connector_BlueRose());
    BuildRoseEnd();
}

// The right end shared by the locked and the collect base. It holds the unlock price on the one
// and the collect amount on the other, never both.
void ChallengePanel::BuildRoseEnd() {
    AddImage("baseExtenderRose", TopLeft().Offset(277, 0), sprites->ChallengePanel_Base_Extender_Rose(), {{62, 52}});
    AddImage("baseRight", TopRight(), sprites->ChallengePanel_Base_Right_Rose());
}

// The pieces keep their places in both cases; being done only turns the connector, extender and
// right end green.
void ChallengePanel::BuildBase_NoAction(bool isDone) {
    AddImage("baseLeft", TopLeft(), sprites->ChallengePanel_Base_Left_Black());
    AddImage("baseConnector", TopLeft().Offset(262, 0),
             isDone ? sprites->ChallengePanel_Base_Connector_Green() : sprites->ChallengePanel_Base_Connector_White());
    AddImage("baseExtender", TopLeft().Offset(277, 0),
             isDone ? sprites->ChallengePanel_Base_Extender_Green() : sprites->ChallengePanel_Base_Extender_White_Black(),
             {{63, 46}});
    AddImage("baseRight", TopRight().Offset(-3, 0),
             isDone ? sprites->ChallengePanel_Base_Right_Green() : sprites->ChallengePanel_Base_Right_White());
}

void ChallengePanel::BuildProgressArrow(const ChallengePanelModel& model) {
    if (!model.IsLocked) {
        AddImage("arrowStroke", TopLeft().Offset(95, -44.5f), sprites->ChallengePanel_Arrow_Stroke());
    }

    // On a locked challenge the arrow starts further right and hides about 52 percent of its base,
    // and the range of the fill shrinks to match.
    Image::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Offset(model.IsLocked ? 101 : 16.7f, -23), .Name = "arrowBase"},
         .Conceal = {model.IsLocked ? 0.52362204f : 0, 0},
         .Material = material,
         .Sprite = sprites->ChallengePanel_Arrow_Base()});

    // The fill starts at 98 and the counter's plate ends at 106, so the extra 8 units make up for
    // the overlap. At 40 percent an open challenge gets 58 + 8 = 66, and at 50 percent a locked
    // one gets 48 + 8 = 56.
    const int width = RoundToInt(model.ProgressPct() * (model.IsLocked ? 96 : 145) + 8);
    Image3Patch::Create(
        {.Control = {.Parent = this, .Enabled = model.Progress > 0, .Layout = TopLeft().Offset(98, -30), .Name = "arrowFill"},
         .Material = material,
         .Sprites = sprites->ChallengePanel_Arrow_Fill_Off(),
         .Width = width});
}

void ChallengePanel::BuildReadyArrow(bool isLocked, bool holdsStill) {
    // The width is also kept in the member, as the resting width that StartMoving works from.
    const float width = readyArrowWidth = isLocked ? 135 : 183;
    arrow =
        Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(92, -17.5f), .Name = "arrowReadyToCollect"},
                             .Material = material,
                             .Sprites = sprites->ChallengePanel_Arrow_Fill_On(),
                             .Width = width});
    // Hung on the arrow's right end, so the text moves along when the width is animated.
    Label::Create({.Control = {.Parent = arrow, .Layout = TopRight().Offset(-29, -10), .Name = "progress"},
                   .Text = Texts().Get("general.actions.collect!"),
                   .QdStyle = VtxLabelStyles::HeadingLItalic(),
                   .Alignment = TextAlignment::MiddleRight,
                   .AutoSizing = false});

    if (!holdsStill) {
        StartMoving();
    }
}

// Stretches the arrow by 5 units and back without end, for instance between 183 and 188, until
// StopCollectAnim. The check skips panels that never got a ready arrow.
void ChallengePanel::StartMoving() {
    if (readyArrowWidth > 0) {
        arrow->Tween(0.6f, [this](float value) { arrow->SetWidth(value); }, readyArrowWidth, readyArrowWidth + 5,
                     {.Looper = BackAndForth()});
    }
}

void ChallengePanel::BuildCounter(const ChallengePanelModel& model) {
    const auto plate =
        Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(11, -30), .Name = "fixedProgress"},
                             .Material = material,
                             .Sprites = {sprites->ChallengePanel_Fixed_Left(), sprites->ChallengePanel_Fixed_Mid(),
                                         sprites->ChallengePanel_Fixed_Right()},
                             .Width = 95});
    Label::Create({.Control = {.Parent = plate, .Layout = TopRight().Offset(-10, 2.5f), .Name = "progress"},
                   // A match can count past the target, as 2 of 1; the panel shows it complete.
                   .Text = Format("{0}/{1}", std::min(model.Progress, model.Target), model.Target),
                   .QdStyle = VtxLabelStyles::HeadingLItalic(),
                   .Alignment = TextAlignment::MiddleRight});
}

// The amount moves 2 units to the left once it has two digits: 9 tokens stand at 242 and 10 at
// 240. An open challenge uses the box at the right end instead, for any amount.
void ChallengePanel::BuildEarnBox(const ChallengePanelModel& model) {
    // On a locked challenge it makes way for the price.
    const float lockedValueX = model.Tokens < 10 ? 242 : 240;
    AddCaption("earnTitle", "general.actions.earn", VtxColors::TextChallengeGrey, model.IsLocked ? 247 : ActionX,
               model.IsLocked ? 42 : 60);
    AddTokens("earnValue", model.Tokens, VtxColors::TextOrange, model.IsLocked ? lockedValueX : ActionX);
}

void ChallengePanel::BuildCollectAction(int tokens) {
    AddCaption("collect", "general.actions.collect", VtxColors::TextWhite, ActionX, 65);
    AddTokens("collectValue", tokens, VtxColors::TextBlack, ActionX);
}

// For a reward that is ready but cannot be collected here: the caption stays grey and a lasso
// marks the amount, in place of the rose end.
void ChallengePanel::BuildCollectMarker(int tokens) {
    AddCaption("collectTitle", "general.actions.collect", VtxColors::TextChallengeGrey, ActionX, 60);
    Image::Create({.Control = {.Parent = this,
                               .Layout = TopLeft().Pivot_MiddleCenter().Offset(310, -23),
                               .Name = "lasso",
                               .RotationZ = 5,
                               .ScaleF = 0.9f},
                   .Material = material,
                   .Sprite = sprites->ChallengePanel_Lasso()});
    AddTokens("collectValue", tokens, VtxColors::TextOrange, ActionX);
}

// The stamp depends on the locale, while the tick is the same for all. No token amount is added,
// so a panel that is done has no token icon.
void ChallengePanel::BuildDoneStamp() {
    AddImage("done", TopLeft().Pivot_TopCenter().Offset(257, -26.5f), sprites->ChallengePanel_Done(CurrentLocale()));
    AddImage("tick", TopLeft().Pivot_MiddleCenter().Offset(313, -20), sprites->ChallengePanel_Tick());
}

void ChallengePanel::BuildTitle(const ChallengePanelModel& model) {
    if (model.IsLocked) {
        AddImage("icon", TopLeft().Offset(-6, 4), sprites->ChallengePanel_Padlock());
    } else {
        AddImage("icon", TopLeft().Offset(2, -2), sprites->GetIcon(model.Type, model.Id, model.RequiredCharId));
    }

    // The box stops close to where the next section of the base begins: a locked title ends at 30
    // + 183 = 213, next to the connector at 212, and an open one at 70 + 188 = 258, before the
    // connector at 262.
    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(model.IsLocked ? 30 : 70, -1), .Name = "title"},
                   .Text = TitleOf(model),
                   .QdStyle = VtxLabelStyles::TextS(),
                   .Alignment = {HorizontalTextAlignment::Left, VerticalTextAlignment::Geometry},
                   .Height = 28,
                   .Style = FontStyleFlags::UpperCase,
                   .Width = model.IsLocked ? 183 : 188,
                   .WordWrapping = true});
}

// Calls AddAmount and not AddTokens, because the latter would replace the token icon of the earn
// box, which a locked panel also shows.
void ChallengePanel::BuildUnlockBox(int cost) {
    AddCaption("unlock", "general.actions.unlock", VtxColors::TextWhite, ActionX, 65);
    const auto amount = AddAmount("unlockCost", cost, VtxColors::TextBlack, ActionX);
    Image::Create({.Control = {.Parent = amount, .Layout = TopRight().Pivot_TopLeft().Offset(1, -10), .Name = "gems"},
                   .Material = material,
                   .Sprite = sprites->ChallengePanel_Gems()});
}

void ChallengePanel::BuildRemark(const std::string& textId) {
    // The width of 100 is provisional. The label needs the lozenge as its parent, and only the
    // finished label tells how wide the text is.
    const auto lozenge = Image3Patch::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(-1, 9), .Name = "remark"},
                                              .Material = material,
                                              .Sprites = sprites->ChallengePanel_Lozenge(),
                                              .Width = 100});
    const auto label = Label::Create({.Control = {.Parent = lozenge, .Layout = TopLeft().Offset(7.5f, -0.5f), .Name = "text"},
                                      .Text = Texts().Get(textId),
                                      .QdStyle = VtxLabelStyles::HeadingXSItalic(),
                                      .Alignment = {HorizontalTextAlignment::Left, VerticalTextAlignment::Geometry},
                                      .Color = VtxColors::TextBlack_50,
                                      .Face = {-0.5f}});
    // A text 60 wide gives a lozenge of 74: 7.5 units before the text, where the label is placed,
    // and 6.5 after it.
    lozenge->SetWidth(label->Bounds().Size().x + 14);
}

// Returns nothing, so parts that need a parent other than the panel, or a reveal, conceal or
// rotation, are created directly instead.
void ChallengePanel::AddImage(std::string name, const Layout& layout, Sprite sprite, std::optional<Engine::Vector2> size) {
    Image::Create({.Control = {.Parent = this, .Layout = layout, .Name = std::move(name)},
                   .Material = material,
                   .Size = size,
                   .Sprite = sprite});
}

// The caption is centred on x in a box 19 high. The width matters for longer translations, for
// which the font size may go down to 6.5. Japanese gets tighter lines.
void ChallengePanel::AddCaption(std::string name, std::string_view textId, Engine::Color color, float x, float width) {
    Label::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopCenter().Offset(x, -5), .Name = std::move(name)},
                   .Text = Texts().Get(textId),
                   .QdStyle = VtxLabelStyles::HeadingL(),
                   .Alignment = TextAlignment::MiddleCenter,
                   .Color = color,
                   .Face = {1},
                   .FontSizeMin = 6.5f,
                   .Height = 19,
                   .LineSpacing = Select(0.0f, {.jp = -30}),
                   .Outline = {VtxColors::StrokeBlack_80, 3.5f},
                   .Width = width});
}

// Returns the label so that the caller can hang an icon on its right edge, where it follows the
// width of the number.
Ref<Label> ChallengePanel::AddAmount(std::string name, int amount, Engine::Color color, float x) {
    return Label::Create(
        {.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopCenter().Offset(x, -13), .Name = std::move(name)},
         .Text = Text(amount),
         .QdStyle = VtxLabelStyles::DisplayXXS(),
         .Alignment = TextAlignment::TopCenter,
         .Color = color});
}

void ChallengePanel::AddTokens(std::string name, int tokens, Engine::Color color, float x) {
    const auto amount = AddAmount(std::move(name), tokens, color, x);
    // Remembers the icon for GetTokenIconPositionInSpaceOf. A second call would replace it, so
    // Build takes only one path that leads here.
    tokenIcon = Image::Create({.Control = {.Parent = amount, .Layout = TopRight().Offset(14, -4), .Name = "token"},
                               .Material = material,
                               .Sprite = sprites->ChallengePanel_Token()});
}

// The panel must have a token amount, which rules out one that is done. The point lies 7.8 to the
// left of the icon's pivot and 9.8 below it.
Engine::Vector2 ChallengePanel::GetTokenIconPositionInSpaceOf(const Engine::Transform& target) const {
    return tokenIcon->GetPositionInSpaceOf(target, {-7.8f, -9.8f, 0});
}

// Does nothing unless the challenge was ready when the panel was built. The arrow is not set back
// to its resting width.
void ChallengePanel::StopCollectAnim() {
    if (arrow) {
        arrow->DestroyAllTweens();
    }
}

} // namespace Quandrel::Games::Vtx
