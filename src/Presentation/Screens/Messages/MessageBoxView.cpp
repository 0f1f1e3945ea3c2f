#include "Presentation/Screens/Messages/MessageBoxView.h"

#include "Presentation/Atlases/Popups.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Messages {

namespace {

const auto& atlas = Atlases::Popups::Instance;

constexpr float TextWidth = 300;
constexpr float ButtonWidth = 110;
constexpr float ButtonSpread = 63;   // of each of two buttons from the middle
constexpr float ButtonMargin = 44;   // above and below their centres
constexpr float PriceMargin = 41;    // on either side of the amount
constexpr float ProgressOverlap = 7; // of the progress bar over the panel

struct IconModel {
    Games::Sprite Sprite;
    Engine::Vector2 Position;
};

IconModel IconOf(MessageBox::Icon icon) {
    using enum MessageBox::Icon;
    switch (icon) {
    case Alert: return {atlas.PopUp_TopLeft_Alert(), {7, 12}};
    case Bolt: return {atlas.PopUp_TopLeft_Bolt(), {10, 4}};
    case Coach: return {atlas.PopUp_TopLeft_Coach(), {5, 12}};
    case Cog: return {atlas.PopUp_TopLeft_Cog(), {14, -1}};
    case Coins: return {atlas.PopUp_TopLeft_Coins(), {14, 10}};
    case Credits: return {atlas.PopUp_TopLeft_Credits(), {1.5f, 24}};
    case Gems: return {atlas.PopUp_TopLeft_Gems(), {8, 11}};
    case Stopwatch: return {atlas.PopUp_TopLeft_Stopwatch(), {13, 5}};
    case Tokens: return {atlas.PopUp_TopLeft_Tokens(), {13, 6}};
    case WiFi: return {atlas.PopUp_TopLeft_WiFi(), {12, 6}};
    default: return {atlas.PopUp_TopLeft_Paddle(), {9, 16}};
    }
}

Sprite ButtonIconOf(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Soft: return atlas.PopUp_ButtonIcon_Coin();
    case CurrencyType::Hard: return atlas.PopUp_ButtonIcon_Gem();
    default: return Sprite::None;
    }
}

ButtonLabelArgs ButtonTextArgs(const ButtonModel& button) {
    const Layout layout = button.Currency ? Layout(MiddleCenter().Offset(0, 3)) : StretchMiddle().Rect(7, 3, 12, 31);
    LabelStyle style = VtxLabelStyles::DisplayXS();
    style.CharacterSpacing = 0;
    return Button::DisplayM({.Text = button.Text, .QdStyle = style, .Layout = layout, .WordWrapping = false});
}

std::vector<Engine::Vector2> QuadUVs() {
    const auto corners = UvBuilder::Quad();
    return {corners.begin(), corners.end()};
}

float HeightOf(const Ref<Label>& label) {
    return RoundToInt(2 * label->TextBounds().Extents.y);
}

} // namespace

Task<> MessageBoxView::BuildOverFrames() {
    // A box often opens on a tap, whose frame has the handler's work to do too (a refused purchase throws, and the box is
    // told of it as the throw is handled), so the box makes nothing in it: the header goes in the next frame, with the first
    // text's shaping. Shaping the texts is the most of the rest, so each text has a frame of its own, the last of them
    // shaping the buttons' texts too, and the frame after lays them out, finding them shaped, and makes the buttons below
    // them. The panel's end waits for the frame after that, which also fills the meshes of all of it, laying out the
    // buttons' texts, and writes the glyphs that its texts lack into the atlas: the one that shows the box would otherwise
    // write them amid drawing it all. A box of two texts makes its header ready to draw beside the second one's shaping,
    // which is lighter than that last frame. What the box readies for what follows it goes in the frames that shape its
    // texts and the one that lays them out.
    co_await NextBuildFrame();
    commonMat = CreateMaterial(TextureLibrary().Popups());
    BuildPopup({.Size = {atlas.PopUp_Confirmation_TopBar().Size().x, 500}, .CreateContainers = false});
    CreateHeader();
    for (bool first = true; const Label::CreateArgs& text : PanelTextsOf(model->Content)) {
        if (!std::exchange(first, false)) {
            co_await NextBuildFrame();
            PrepareChildrenToDraw(0);
        }
        Label::PrepareText(text);
        ReadyNextAhead();
    }
    PrepareButtonTexts();
    co_await NextBuildFrame();
    CreateContent(CreateContentContainer());
    ReadyNextAhead();
    co_await NextBuildFrame();
    CreateRest();
    PrepareToDraw({}, true);
}

void MessageBoxView::ReadyNextAhead() {
    readiedAhead = readiedAhead || !model->ReadyAhead || !model->ReadyAhead();
}

void MessageBoxView::CreateHeader() {
    const IconModel icon = IconOf(model->Content.Icon);

    header = Image::Create({.Control = {.Parent = this, .Layout = TopCenter(), .Name = "header"},
                            .Material = commonMat,
                            .Sprite = atlas.PopUp_Confirmation_TopBar()});
    Image::Create({.Control = {.Parent = header, .Layout = TopLeft().Offset(icon.Position), .Name = "icon"},
                   .Material = commonMat,
                   .Sprite = icon.Sprite});
    const Label::CreateArgs text = HeaderTextArgs(model->Content, header);
    Label::Create(text);
    Label::PrepareText(text);

    if (model->ShowCloseButton) {
        ImageButton::Create(
            {.Control = {.Parent = header, .Layout = TopRight().Pivot_MiddleCenter().Offset(-18, -19), .Name = "btnClose"},
             .Material = commonMat,
             .Sprite = atlas.PopUp_CloseBtn()},
            [this] { Interact(MessageBoxResult::Close); });
    }
}

void MessageBoxView::CreateContent(const Ref<Control>&) {
    const auto* shader = model->ShowProgressBar ? nullptr : ShaderStore::Custom_Popups_ContentArea();
    contentArea = Image::Create({.Control = {.Parent = this,
                                             .Layout = TopCenter().Offset(0, -header->Height()).Width(header->Width()),
                                             .Name = "content"},
                                 .Material = CreateMaterial(TextureLibrary().Popups_TileVertical(), shader),
                                 .UVs1 = QuadUVs()});
    contentEnd = CreateButtons(CreateTexts(-13));
}

void MessageBoxView::CreateRest() {
    FitContentArea(-contentEnd + 4 + (model->ShowProgressBar && !model->Button1 ? ProgressOverlap : 0));

    const float bottom = contentArea->AnchoredPosY() - contentArea->Height();
    SetHeight(CreateFooter(bottom)->Height() - bottom);
}

Label::CreateArgs MessageBoxView::HeaderTextArgs(const MessageBox::Content& content, Ref<IControlContainer> parent) {
    return {.Control = {.Parent = std::move(parent), .Layout = TopLeft().Offset(96, -6).Size(212, 61), .Name = "lblHeader"},
            .Text = content.Header,
            .QdStyle = VtxLabelStyles::DisplayXSItalic(),
            .CharacterSpacing = -3,
            .Face = {1},
            .Outline = {VtxColors::StrokeDkGrey, 3.7f},
            .VerticalAlignment = VerticalTextAlignment::Middle,
            .WordWrapping = true};
}

void MessageBoxView::PrepareButtonTexts() const {
    for (const std::optional<ButtonModel>* button : {&model->Button1, &model->Button2}) {
        if (*button) {
            Label::PrepareText(Button::LabelArgs(ButtonTextArgs(**button)));
        }
    }
}

Label::CreateArgs MessageBoxView::TitleArgs(const MessageBox::Content& content, float y, Ref<IControlContainer> parent) {
    return {.Control = {.Parent = std::move(parent), .Layout = TopCenter().Offset(0, y).Width(TextWidth), .Name = "lblTitle"},
            .Text = content.Title,
            .QdStyle = VtxLabelStyles::HeadingXXL(),
            .Alignment = TextAlignment::TopCenter,
            .LineSpacing = 10,
            .WordSpacing = -3,
            .WordWrapping = true};
}

Label::CreateArgs MessageBoxView::BodyArgs(const MessageBox::Content& content, float y, Ref<IControlContainer> parent) {
    return {.Control = {.Parent = std::move(parent), .Layout = TopCenter().Offset(0, y).Width(TextWidth), .Name = "lblBody"},
            .Text = content.Body,
            .QdStyle = VtxLabelStyles::HeadingL(),
            .Alignment = TextAlignment::TopCenter,
            .Color = QdColor::FromHex("B3B3B3"),
            .LineSpacing = 25,
            .WordWrapping = true};
}

std::vector<Label::CreateArgs> MessageBoxView::PanelTextsOf(const MessageBox::Content& content) {
    std::vector<Label::CreateArgs> texts;
    if (content.HasTitle()) {
        texts.push_back(TitleArgs(content, 0));
    }
    if (content.HasBody()) {
        texts.push_back(BodyArgs(content, 0));
    }
    return texts;
}

std::vector<Label::CreateArgs> MessageBoxView::TextsOf(const MessageBox::Content& content) {
    std::vector<Label::CreateArgs> texts = PanelTextsOf(content);
    texts.insert(texts.begin(), HeaderTextArgs(content));
    return texts;
}

float MessageBoxView::CreateTexts(float y) {
    if (model->HasTitle()) {
        y -= HeightOf(Label::Create(TitleArgs(model->Content, y, contentArea)));
    }
    if (model->HasBody()) {
        y -= model->HasTitle() ? 11 : 0;
        y -= HeightOf(Label::Create(BodyArgs(model->Content, y, contentArea)));
    }
    return y;
}

float MessageBoxView::CreateButtons(float y) {
    if (!model->Button1) {
        return y - 16;
    }

    y -= ButtonMargin;
    if (model->Button2) {
        CreateButton("btnTwo", {-ButtonSpread, y}, *model->Button2, MessageBoxResult::Button2);
    }
    CreateButton("btnOne", {model->Button2 ? ButtonSpread : 0, y}, *model->Button1, MessageBoxResult::Button1);
    return y - ButtonMargin;
}

void MessageBoxView::CreateButton(std::string name, Engine::Vector2 position, const ButtonModel& button,
                                  MessageBoxResult choice) {
    const auto control = Button::Create(
        {.Control = {.Parent = contentArea, .Layout = TopCenter().Pivot_MiddleCenter().Offset(position), .Name = std::move(name)},
         .Material = commonMat,
         .Sprites = button.Color == ButtonColor::Red ? atlas.Button_Red() : atlas.Button_Blue(),
         .Text = ButtonTextArgs(button),
         .Width = ButtonWidth});
    control->Tapped().Add(this, [this, choice] { Interact(choice); });

    if (button.Currency) {
        control->SetWidth(control->TextLabel()->PreferredSize().x + 2 * PriceMargin);
        Image::Create({.Control = {.Parent = control, .Layout = BottomRight().Offset(-10, -7), .Name = "ccyIcon"},
                       .Material = commonMat,
                       .Sprite = ButtonIconOf(*button.Currency)});
    }
}

void MessageBoxView::FitContentArea(float height) {
    const Ref<QdMaterial>& material = contentArea->Material();
    contentArea->SetHeight(height);
    material->SetMainTextureTiling({1, height / material->MainTexture()->BaseSize().y});

    if (!model->ShowProgressBar) {
        const float width = contentArea->Width();
        material->SetFloat("_AspectRatio", height / width)
            ->SetFloat("_PosX", 6.6f / width)
            ->SetFloat("_PosY", 6.7f / width)
            ->SetFloat("_Radius", 0.016f);
    }
}

Ref<Image> MessageBoxView::CreateFooter(float posY) {
    if (model->ShowProgressBar) {
        const auto material = CreateMaterial(TextureLibrary().Popups(), ShaderStore::Custom_Popups_ProgressBar());
        material->SetTexture("_ProgressBarTexture", TextureLibrary().Popups_ProgressBar());
        return Image::Create(
            {.Control = {.Parent = this, .Layout = TopCenter().Offset(0, posY + ProgressOverlap), .Name = "footer"},
             .Material = material,
             .Sprite = atlas.PopUp_ProgressCover(),
             .UVs1 = QuadUVs()});
    }

    const Sprite bevel = atlas.PopUp_LowerBevel();
    return Image::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Offset(0, posY + bevel.Size().y - 3), .Name = "footer"},
         .Material = commonMat,
         .Sprite = bevel});
}

void MessageBoxView::Interact(MessageBoxResult choice) {
    if (std::exchange(interacted, true)) {
        return;
    }

    DisableTouchInput();
    if (!model->OnInteraction || model->OnInteraction(choice)) {
        Close();
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Messages
